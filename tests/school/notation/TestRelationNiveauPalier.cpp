#include "school/notation/RelationNiveauPalier.h"

#include "school/notation/ArbreCompetencesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/etablissement/GenreFiliere.h"
#include "school/notation/OrigineCreationPalier.h"
#include "school/types/ParametresSelonPays.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The national levels of the test base, the cycle 3 stage of the tree and the other
// national stages.
struct TRelationNiveauPalierEssai : TArbreCompetencesEssai {
    TXiRelationNiveauPalier &R = *Base->XiRelationNiveauPalier;
    TXiNiveau &Niveaux = *Base->XiNiveau;
    uint32_t Cycle2 = Palier(u"Cycle 2"_s, 2, OCPA_Cycle2);
    uint32_t Cycle4 = Palier(u"Cycle 4"_s, 4, OCPA_Cycle4);
    uint32_t Lycee = Palier(u"Lycée"_s, 5, OCPA_Lycee);

    uint32_t Lier(uint32_t ANiveau, uint32_t APalier) {
        return R.Creer(TypeRelationNiveauPalier{0, ANiveau, APalier});
    }
    uint32_t NiveauUtilisateur() {
        TypeNiveau n;
        Niveaux.ValeursParDefautDe(n);
        n.OrigineCreation = OCN_Utilisateur;
        n.Libelle = u"Mon niveau"_s;
        return Niveaux.Creer(n);
    }
};

// Each national level gives its cycle's stage, whatever the links say.
TEST_F(TRelationNiveauPalierEssai, PalierDeNiveauNational) {
    const struct {
        TypeOrigineCreationNiveau niveau;
        uint32_t TRelationNiveauPalierEssai::*palier;
    } cas[] = {
        {OCN_Pre_CP, &TRelationNiveauPalierEssai::Cycle2},
        {OCN_Pre_CE2, &TRelationNiveauPalierEssai::Cycle2},
        {OCN_Pre_CM1, &TRelationNiveauPalierEssai::Cycle3},
        {OCN_Pre_6EME, &TRelationNiveauPalierEssai::Cycle3},
        {OCN_Pre_5EME, &TRelationNiveauPalierEssai::Cycle4},
        {OCN_Pre_3EME, &TRelationNiveauPalierEssai::Cycle4},
        {OCN_Pre_2ND, &TRelationNiveauPalierEssai::Lycee},
        {OCN_Pre_TERMINALE, &TRelationNiveauPalierEssai::Lycee},
    };
    for (const auto &c : cas) {
        const uint32_t niveau = Niveaux.NumeroNiveauDOrigine(c.niveau);
        ASSERT_NE(niveau, 0u);
        EXPECT_EQ(R.PalierDeNiveau(niveau), this->*c.palier) << int(c.niveau);
    }
    // A national level outside the table, and level 0.
    EXPECT_EQ(R.PalierDeNiveau(Niveaux.NumeroNiveauDOrigine(OCN_Pre_ULIS)), 0u);
    EXPECT_EQ(R.PalierDeNiveau(0), 0u);
}

// A user level gives 0 even when linked; a missing national stage gives 0.
TEST_F(TRelationNiveauPalierEssai, PalierDeNiveauHorsTable) {
    const uint32_t niveau = NiveauUtilisateur();
    Lier(niveau, Cycle3);
    EXPECT_EQ(R.PalierDeNiveau(niveau), 0u);
    Paliers.Supprimer({Lycee});
    EXPECT_EQ(R.PalierDeNiveau(Niveaux.NumeroNiveauDOrigine(OCN_Pre_1ERE)), 0u);
}

// Without the CP level, level 0 still matches nothing.
TEST_F(TRelationNiveauPalierEssai, NiveauZeroSansCP) {
    Niveaux.Supprimer({Niveaux.NumeroNiveauDOrigine(OCN_Pre_CP)});
    ASSERT_EQ(Niveaux.NumeroNiveauDOrigine(OCN_Pre_CP), 0u);
    EXPECT_EQ(R.PalierDeNiveau(0), 0u);
}

// One link per level and stage; the lookups by level and by stage.
TEST_F(TRelationNiveauPalierEssai, Liens) {
    const uint32_t niveau = NiveauUtilisateur();
    const uint32_t sixieme = Niveaux.NumeroNiveauDOrigine(OCN_Pre_6EME);
    const uint32_t lien4 = Lier(niveau, Cycle4);
    const uint32_t lien3 = Lier(niveau, Cycle3);
    const uint32_t lien6 = Lier(sixieme, Cycle3);
    EXPECT_THROW(Lier(niveau, Cycle3), EExceptionCreationImpossible);
    EXPECT_EQ(R.NumeroRelationNiveauPalier(niveau, Cycle3), lien3);
    EXPECT_EQ(R.NumeroRelationNiveauPalier(sixieme, Cycle4), 0u);
    TCardinalDynArray attendus{Cycle3, Cycle4};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(R.PaliersDuNiveau(niveau), attendus);
    TCardinalDynArray liens = R.NumerosRelationsDePalier(Cycle3);
    std::sort(liens.begin(), liens.end());
    TCardinalDynArray liensAttendus{lien3, lien6};
    std::sort(liensAttendus.begin(), liensAttendus.end());
    EXPECT_EQ(liens, liensAttendus);
    EXPECT_EQ(R.NumerosRelationsDePalier(Cycle4), TCardinalDynArray{lien4});
    EXPECT_TRUE(R.PaliersDuNiveau(0).isEmpty());
}

// A link needs an existing level and stage.
TEST_F(TRelationNiveauPalierEssai, References) {
    EXPECT_THROW(Lier(0, Cycle3), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(NiveauUtilisateur(), 9999), EExceptionReferencementInvalide);
}

} // namespace
