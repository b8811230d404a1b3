/*
 * Checks the date at which a resource was last changed, as derived from the modification records
 * of its courses. A first test asks for resources with no course; the fixture then gives one
 * teacher courses whose records carry small plain numbers as dates, so that the expected latest
 * date can be read from the calls. Each question is put with and without substitutions, the third
 * argument.
 */
#include "school/requetes/RequetesModificationRessource.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ModificationCours.h"
#include "school/cours/StatutCours.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Resources without timetable, and resources without courses, never changed.
TEST(RequetesModificationRessource, SansCoursAucuneDate) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const TRequetesModificationRessource &r = *base->RequetesModificationRessource;
    const TypeDomaine annee = TypeDomaine::FromArray({1, 2, 3});
    for (const TypeGenreRessource genre :
         {TypeGenreRessource::Responsable, TypeGenreRessource::Matiere,
          TypeGenreRessource::Professeur, TypeGenreRessource::Eleve})
        for (const bool sans : {false, true}) {
            // 0.0 is the answer for no change found, and since the comparison is strict, nothing
            // counts as changed since 0.0.
            EXPECT_EQ(r.DateDerniereModification(genre, 1, sans, annee), 0.0);
            EXPECT_FALSE(r.ModifieeDepuis(genre, 1, sans, annee, 0.0));
        }
}

namespace {
struct TModificationRessourceEssai : TAnneeScolaireEssai {
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));

    uint32_t CoursDuProf(TypeStatutCours AStatut, TypeDomaine ASemaines, double AModifie) {
        const uint32_t c = CreerCours(*Base, ASemaines, [&](TypeCours &r) {
            r.StatutCours = AStatut;
            r.Place = 32;
            r.DomaineCours = ASemaines;
            r.Etat = Pose;
        });
        // The course must exist first, because the link and the modification record both carry its
        // number.
        LierAuCours(*Base, c, TypeGenreRessource::Professeur, Prof);
        TypeModificationCours m;
        Base->XiModificationCours->ValeursParDefautDe(m);
        m.NumeroCours = c;
        m.OperationCours = opcDomaine;
        m.DateModification = AModifie;
        Base->XiModificationCours->Creer(m);
        return c;
    }
};
} // namespace

// Without substitutions, a replacement course and a weekly cancellation move no date.
TEST_F(TModificationRessourceEssai, SansSubstitutionsIgnoreRemplacements) {
    const TRequetesModificationRessource &r = *Base->RequetesModificationRessource;
    const uint32_t normal = CoursDuProf(EnseignementNormal, Semaines(1, 30), 50);
    // Week 5 lies inside the weeks asked, 1 to 30, so only the course's status can keep 200 out of
    // the second answer.
    CoursDuProf(EnseignementRemplacement, Semaines(5, 5), 200);
    const TypeDomaine annee = Semaines(1, 30);
    EXPECT_EQ(r.DateDerniereModification(TypeGenreRessource::Professeur, Prof, false, annee), 200);
    EXPECT_EQ(r.DateDerniereModification(TypeGenreRessource::Professeur, Prof, true, annee), 50);

    AnnulerCours(*Base, normal, cacManuelle, Semaines(6, 6), 0, 300);
    EXPECT_EQ(r.DateDerniereModification(TypeGenreRessource::Professeur, Prof, false, annee), 300);
    EXPECT_EQ(r.DateDerniereModification(TypeGenreRessource::Professeur, Prof, true, annee), 50);
    // Strictly later than the date given: 50 is after 49 but not after 50.
    EXPECT_TRUE(r.ModifieeDepuis(TypeGenreRessource::Professeur, Prof, true, annee, 49));
    EXPECT_FALSE(r.ModifieeDepuis(TypeGenreRessource::Professeur, Prof, true, annee, 50));
}
