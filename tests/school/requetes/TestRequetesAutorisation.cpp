/*
 * Checks that a teacher's right to validate competences depends on the kind of application asking,
 * and that the queries can tell which application they run in. Two teachers with opposite rights
 * show which half of the profile is read. The kind of application comes from the dictionary of
 * extensions, and stays undefined without one or with an empty one.
 */
#include "school/requetes/RequetesAutorisation.h"

#include "school/BaseEcoleEssai.h"

#include "school/personnels/AutorisationProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A teacher whose profile lets him validate competences in the teachers' application only,
// and one whose profile lets him on the web only.
struct TAutorisationEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Local = 0, Web = 0;

    void SetUp() override {
        Local = Professeur(u"Local"_s, true, false);
        Web = Professeur(u"Web"_s, false, true);
    }
    // The profile is created first because the teacher's record holds its number. Each teacher
    // gets a profile of his own, so changing one does not touch the other.
    uint32_t Professeur(const QString &ANom, bool AModeEnseignant, bool AInternet) {
        TypeAutorisationProfesseur a;
        Base->XiAutorisationProfesseur->ValeursParDefautDe(a);
        a.Libelle = ANom;
        a.AutModeEnseignant.AutCompetence.ValiderCompetences = AModeEnseignant;
        a.AutInternet.AutCompetence.ValiderCompetences = AInternet;
        TypeProfesseur p = Base->NouveauProfesseur(ANom, u"Jean"_s);
        p.NumeroAutorisation = Base->XiAutorisationProfesseur->Creer(a);
        return Base->XiProfesseur->Creer(p);
    }
};

} // namespace

TEST_F(TAutorisationEssai, SelonLeGenreDApplication) {
    TRequetesAutorisation &r = *Base->RequetesAutorisation;
    // The first two kinds read the teachers' application right and the HTTP server reads the web
    // right. The last three refuse both teachers, whatever their profile.
    const struct {
        TypeGenreApplicationOrlek genre;
        bool local, web;
    } cas[] = {
        {GAI_Dodudadiv, true, false},   {GAI_Client, true, false},
        {GAI_ServeurHttp, false, true}, {GAI_Indefini, false, false},
        {GAI_Relais, false, false},     {GAI_ServeurDonnees, false, false},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(r.ProfesseurAutoriseSurPiliers(Local, c.genre), c.local) << int(c.genre);
        EXPECT_EQ(r.ProfesseurAutoriseSurPiliers(Web, c.genre), c.web) << int(c.genre);
    }
}

TEST_F(TAutorisationEssai, GenreDeLApplicationDeLaBase) {
    // The test services say the client.
    EXPECT_EQ(Base->RequetesAutorisation->GenreApplication(), GAI_Client);
    // Built on the teachers' table alone, outside the base, so it has no dictionary yet.
    TRequetesAutorisation seule(*Base->XiProfesseur);
    EXPECT_EQ(seule.GenreApplication(), GAI_Indefini);
    TDictionnaireExtensions vide;
    seule.SetDictionnaireExtensions(&vide);
    EXPECT_EQ(seule.GenreApplication(), GAI_Indefini);
}
