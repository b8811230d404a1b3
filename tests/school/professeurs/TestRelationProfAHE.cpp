/*
 * Tests the hours that a teacher receives through links to AHE codes, summed by genre and by
 * origin. The fixture creates two establishment codes, one imported and one local, and one academy
 * code. The tests link them to teachers with hours, then check the sums, the effect of a code that
 * has disappeared, and which references are accepted.
 */
#include "school/professeurs/RelationProfAHE.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/personnels/AHE.h"
#include "school/personnels/GenreAHE.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TProfAHEEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationProfAHE &R = *Base->XiRelationProfAHE;
    // The codes share the text 61, so they are told apart by label, genre and origin.
    uint32_t Code(const QString &ALibelle, TypeGenreAHE AGenre, bool ADepuisGEP) {
        return Base->XiAHE->Creer(TypeAHE{0, u"61"_s, ALibelle, {}, AGenre, ADepuisGEP});
    }
    uint32_t Prof(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"Ana"_s));
    }
    // Takes the teacher first, while the record stores the AHE code first. Both are plain numbers,
    // so the compiler would not notice a swap.
    uint32_t Lier(uint32_t AProf, uint32_t AAHE, double AHeures) {
        return R.Creer(TypeRelationProfAHE{0, AAHE, AProf, {AHeures}});
    }
    uint32_t EImporte = Code(u"E importé"_s, TypeGenreAHE::Etablissement, true);
    uint32_t ELocal = Code(u"E local"_s, TypeGenreAHE::Etablissement, false);
    uint32_t AAcad = Code(u"A"_s, TypeGenreAHE::Academie, true);
};
} // namespace

TEST_F(TProfAHEEssai, Sommes) {
    const uint32_t p = Prof(u"Martin"_s), sans = Prof(u"Sans"_s);
    // Links are made in the reverse order of the codes, so the list checked below cannot be plain
    // creation order.
    Lier(p, AAcad, 3);
    Lier(p, EImporte, 2);
    Lier(p, ELocal, 1);
    // Different hours do not make a new link. The 4 hours are refused and must not reach the sums.
    EXPECT_THROW(Lier(p, ELocal, 4), EExceptionCreationImpossible);

    // For p, establishment is 2 + 1 = 3, academy is 3 and the total is 6. By origin, the 3
    // establishment hours split into 2 imported and 1 local. A teacher without links gets 0
    // everywhere.
    const struct {
        uint32_t prof;
        double etablissement, academie, totale, importee, locale;
    } cas[] = {{p, 3, 3, 6, 2, 1}, {sans, 0, 0, 0, 0, 0}};
    for (const auto &c : cas) {
        EXPECT_EQ(R.DureeAHEEtablissement(c.prof).Valeur, c.etablissement);
        EXPECT_EQ(R.DureeAHEAcademie(c.prof).Valeur, c.academie);
        EXPECT_EQ(R.DureeAHETotale(c.prof).Valeur, c.totale);
        EXPECT_EQ(R.DureeAHEEtablissementSelonOrigine(c.prof, true).Valeur, c.importee);
        EXPECT_EQ(R.DureeAHEEtablissementSelonOrigine(c.prof, false).Valeur, c.locale);
    }
    EXPECT_EQ(R.AHEDuProfesseur(p), TCardinalDynArray({EImporte, ELocal, AAcad}));
    EXPECT_EQ(R.RelationsDeLAHE(ELocal).size(), 1);
    EXPECT_TRUE(R.AHEDuProfesseur(sans).isEmpty());
}

TEST_F(TProfAHEEssai, CodeSupprimeSansSesLiens) {
    const uint32_t p = Prof(u"Martin"_s);
    Lier(p, EImporte, 2);
    Lier(p, AAcad, 3);
    // The unchecked deletion leaves its links behind, as a damaged file may.
    Base->XiAHE->SupprimerNumeros(TCardinalDynArray{EImporte});
    // The 2 hours of the orphan link are ignored: the total is 3 and not 5. The genre is held by
    // the code, so without it the link counts for no genre either.
    EXPECT_EQ(R.DureeAHETotale(p).Valeur, 3);
    EXPECT_EQ(R.DureeAHEEtablissement(p).Valeur, 0);
}

TEST_F(TProfAHEEssai, References) {
    const uint32_t p = Prof(u"Martin"_s);
    // The first reserved teacher is refused, yet the undesignated one below is accepted, so being
    // a placeholder is not in itself the reason for refusal.
    EXPECT_THROW(Lier(Base->XiProfesseur->PremierProfesseurReserve(), AAcad, 1),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(p, 0, 1), EExceptionReferencementInvalide);
    EXPECT_NE(Lier(Base->XiProfesseur->NumeroProfesseurNonDesigne(), AAcad, 1), 0u);
}
