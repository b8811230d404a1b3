/*
 * Exercises the visas that authors put on entries of the lesson book. The fixture creates one
 * entry and one author each among inspectors, staff and teachers, and a visa then joins an entry
 * to an author given by kind and number. The first test checks which authors are accepted and how
 * visas are found again; the second checks which visa comes first once inspectors are set aside,
 * and the flag read from it.
 */
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/VisaCahierDeTexte.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/restauration/GenrePlat.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TVisaEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiVisaCahierDeTexte &V = *Base->XiVisaCahierDeTexte;
    // This initialiser and the ones below run helpers that use Base, so they must stay declared
    // after it.
    uint32_t Entree = CreerEntree();
    uint32_t Inspecteur = CreerInspecteur(u"Leroy"_s);
    uint32_t Personnel = CreerPersonnel(u"Durand"_s);
    uint32_t Professeur = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Pic"_s, u"A"_s));

    uint32_t CreerEntree() {
        TypeCahierDeTexte r;
        Base->XiCahierDeTexte->ValeursParDefautDe(r);
        return Base->XiCahierDeTexte->Creer(r);
    }
    uint32_t CreerInspecteur(const QString &ANom) {
        TypeInspecteurPedagogique i;
        Base->XiInspecteurPedagogique->ValeursParDefautDe(i);
        i.Nom = ANom;
        i.NumeroAuthentifiant = i.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        return Base->XiInspecteurPedagogique->Creer(i);
    }
    uint32_t CreerPersonnel(const QString &ANom) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        return Base->XiPersonnel->Creer(p);
    }
    // AIndividu has a meaning only together with AGenre: the same number under two kinds stands
    // for two different authors.
    uint32_t Visa(uint32_t AEntree, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu,
                  bool ANonRempli = false) {
        return V.Creer(
            TypeVisaCahierDeTexte{0, AEntree, AGenre, AIndividu, 45000, QString(), ANonRempli});
    }
};
} // namespace

TEST_F(TVisaEssai, AuteursParGenre) {
    // The administration has no table: any number goes.
    const uint32_t administration = Visa(Entree, GIA_Administratif, 12345);
    EXPECT_NE(administration, 0u);
    EXPECT_THROW(Visa(Entree, GIA_Personnel, 999), EExceptionReferencementInvalide);
    // Its stored form keeps the administration, inspectors and staff alone: a teacher's or a
    // pupil's visa would be lost at the next save and read.
    EXPECT_THROW(Visa(Entree, GIA_Professeur, Professeur), EExceptionReferencementInvalide);
    EXPECT_THROW(Visa(Entree, GIA_Eleve, 0), EExceptionReferencementInvalide);
    // The sum is larger than either number, so it matches no inspector made here.
    EXPECT_THROW(Visa(Entree, GIA_Inspecteur, Personnel + Inspecteur + 999),
                 EExceptionReferencementInvalide);
    // The free author number of the administration does not lift the check on the entry, which
    // must exist.
    EXPECT_THROW(Visa(999, GIA_Administratif, 1), EExceptionReferencementInvalide);
    const uint32_t inspecteur = Visa(Entree, GIA_Inspecteur, Inspecteur);
    // One visa per author and entry.
    EXPECT_THROW(Visa(Entree, GIA_Inspecteur, Inspecteur), EExceptionCreationImpossible);
    // The same inspector may sign another entry, because the key joins entry and author.
    const uint32_t autreEntree = Visa(CreerEntree(), GIA_Inspecteur, Inspecteur);
    EXPECT_EQ(V.NumeroDeVisa(Entree, GIA_Inspecteur, Inspecteur), inspecteur);
    // The kind is part of the key too: the inspector's number finds nothing under the staff kind.
    EXPECT_EQ(V.NumeroDeVisa(Entree, GIA_Personnel, Inspecteur), 0u);
    EXPECT_EQ(V.NumerosDeIndividu(Inspecteur, GIA_Inspecteur),
              TableauCardinal({inspecteur, autreEntree}));
    EXPECT_THROW(Base->XiInspecteurPedagogique->Supprimer(TableauCardinal({Inspecteur})),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TVisaEssai, PremierVisaHorsInspecteur) {
    EXPECT_FALSE(V.AUnVisa(Entree));
    EXPECT_EQ(V.PremierVisaHorsInspecteur(Entree), 0u);
    const uint32_t inspecteur = Visa(Entree, GIA_Inspecteur, Inspecteur);
    EXPECT_TRUE(V.AUnVisa(Entree));
    // Inspectors only: none.
    EXPECT_EQ(V.PremierVisaHorsInspecteur(Entree), 0u);
    EXPECT_FALSE(V.VisaHorsInspecteurSurCDTNonRempli(Entree));

    // A teacher's visa, which no checked creation makes any more, as an older file may hold it.
    const uint32_t professeur = V.Ajouter(TypeVisaCahierDeTexte{
        V.DernierIdent() + 1, Entree, GIA_Professeur, Professeur, 45000, QString(), false});
    const uint32_t personnel = Visa(Entree, GIA_Personnel, Personnel, true);
    // The teacher's visa was added earlier, yet the staff one wins: the rank comes from the author
    // kind, not from the order of creation.
    EXPECT_EQ(V.PremierVisaHorsInspecteur(Entree), personnel);
    EXPECT_TRUE(V.VisaHorsInspecteurSurCDTNonRempli(Entree));
    // The administration comes first in author-kind order.
    const uint32_t administration = Visa(Entree, GIA_Administratif, 7);
    EXPECT_EQ(V.NumerosDuCahierDeTexte(Entree),
              TableauCardinal({administration, inspecteur, personnel, professeur}));
    EXPECT_EQ(V.PremierVisaHorsInspecteur(Entree), administration);
    // The answer comes from the first non-inspector visa alone. That is now the administration's,
    // made with the flag false, so the result turns false although the staff visa keeps its own
    // flag true.
    EXPECT_FALSE(V.VisaHorsInspecteurSurCDTNonRempli(Entree));
    EXPECT_TRUE(V.GetSurCDTNonRempli(personnel));
    EXPECT_FALSE(V.GetSurCDTNonRempli(999));

    // Within one kind, by author number, whatever the order of the visas.
    const uint32_t entree2 = CreerEntree();
    const uint32_t apres = CreerPersonnel(u"Martin"_s);
    // The case proves something only if author numbers and visa numbers run in opposite orders, so
    // this assertion and the one on the visas stop the test otherwise.
    ASSERT_GT(apres, Personnel);
    Visa(entree2, GIA_Inspecteur, Inspecteur);
    const uint32_t visaApres = Visa(entree2, GIA_Personnel, apres, true);
    const uint32_t visaAvant = Visa(entree2, GIA_Personnel, Personnel);
    ASSERT_GT(visaAvant, visaApres);
    EXPECT_EQ(V.PremierVisaHorsInspecteur(entree2), visaAvant);
    // visaApres carries the flag true and visaAvant false, so a true here would mean that the
    // wrong visa had been picked.
    EXPECT_FALSE(V.VisaHorsInspecteurSurCDTNonRempli(entree2));
}
