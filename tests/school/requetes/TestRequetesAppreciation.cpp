/*
 * Checks the queries that list a pupil's appreciations in a service and the one that tells whether
 * a service has any. The helpers write rows straight into the base's tables and return their
 * numbers, which the tests compare with the sets the queries fill. The expected answers follow the
 * tree of services, from a sub-service up to its subject and between the class parts of a group.
 */
#include "school/requetes/RequetesAppreciation.h"

#include "school/requetes/MoyennesEssai.h"

#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/notation/Appreciation.h"
#include "school/notation/AppreciationAnnuelle.h"
#include "school/types/GenreNotation.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

namespace {

struct TRequetesAppreciationEssai : TMoyennesEssai {
    TRequetesAppreciation *R2 = nullptr;
    uint32_t Oral = 0;

    void SetUp() override {
        TMoyennesEssai::SetUp();
        R2 = &*Base->RequetesAppreciation;
        Oral = Service(GS_SousMatiere, SousMatiere(Maths, QStringLiteral("ORAL")), A, 0, MathsA);
    }
    // A period of 0 stands for T1, so this helper cannot write a row without a period.
    uint32_t Appreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                          uint32_t APeriode = 0) {
        TypeAppreciation r{};
        r.NumeroEleve = AEleve;
        r.NumeroClasse = AClasse;
        r.NumeroService = AService;
        r.NumeroPeriodeNotation = APeriode ? APeriode : T1;
        r.Rang = 1;
        r.Intitule = QStringLiteral("Bien");
        return Base->XiAppreciation->Creer(r);
    }
    uint32_t Annuelle(uint32_t AEleve, uint32_t AService) {
        TypeAppreciationAnnuelle r{};
        r.NumeroEleve = AEleve;
        r.NumeroNiveau = Niveau;
        r.NumeroService = AService;
        r.Libelle = QStringLiteral("Année sérieuse");
        return Base->XiAppreciationAnnuelle->Creer(r);
    }
};

TEST_F(TRequetesAppreciationEssai, AppreciationsDEleve) {
    const uint32_t service = Appreciation(Anne, A, MathsA);
    const uint32_t oral = Appreciation(Anne, A, Oral);
    Appreciation(Bruno, A, MathsA);
    // The 999 must be gone after the first call: the query replaces the content of the set, it
    // does not add to it.
    TypeEnsembleCardinal e{999};
    R2->AppreciationsDEleveDansService(e, Anne, MathsA, false);
    EXPECT_EQ(e, (TypeEnsembleCardinal{service}));
    // True also takes the rows of the sub-services, here the one on Oral.
    R2->AppreciationsDEleveDansService(e, Anne, MathsA, true);
    EXPECT_EQ(e, (TypeEnsembleCardinal{service, oral}));
    // Chloe has no row, so the two numbers still in the set must be cleared.
    R2->AppreciationsDEleveDansService(e, Chloe, MathsA, true);
    EXPECT_TRUE(e.IsEmpty());

    const uint32_t annuelle = Annuelle(Anne, MathsA);
    const uint32_t annuelleOral = Annuelle(Anne, Oral);
    R2->AppreciationsAnnuellesDEleveDansService(e, Anne, MathsA, false);
    EXPECT_EQ(e, (TypeEnsembleCardinal{annuelle}));
    R2->AppreciationsAnnuellesDEleveDansService(e, Anne, MathsA, true);
    EXPECT_EQ(e, (TypeEnsembleCardinal{annuelle, annuelleOral}));
}

TEST_F(TRequetesAppreciationEssai, ServiceAAppreciations) {
    EXPECT_FALSE(R2->ServiceAAppreciations(999));
    EXPECT_FALSE(R2->ServiceAAppreciations(EspA));
    // A class part finds its group service's appreciation, and its sibling's.
    Appreciation(Anne, A, EspG);
    EXPECT_TRUE(R2->ServiceAAppreciations(EspA));
    EXPECT_TRUE(R2->ServiceAAppreciations(EspB));
    // With the EspG row gone, the next answer for EspA can come only from its sibling EspB.
    Base->XiAppreciation->Vider();
    Appreciation(Chloe, B, EspB);
    EXPECT_TRUE(R2->ServiceAAppreciations(EspA));
    EXPECT_FALSE(R2->ServiceAAppreciations(MathsA));
    // A sub-service answers for its subject service, through a yearly appreciation too.
    Annuelle(Anne, Oral);
    // The periodic table holds only the EspB row by now, so the yearly row on Oral alone makes
    // both answers true.
    EXPECT_TRUE(R2->ServiceAAppreciations(MathsA));
    EXPECT_TRUE(R2->ServiceAAppreciations(Oral));
    // A service whose father is missing looks at the rows of service 0.
    TypeService sansPere = *S->Get(MathsB);
    sansPere.IdentServicePere = 0;
    S->Modifier(MathsB, sansPere);
    // The rows present belong to EspB and Oral, none to service 0. The one created next does, and
    // turns the answer to true.
    EXPECT_FALSE(R2->ServiceAAppreciations(MathsB));
    Appreciation(Chloe, B, 0);
    EXPECT_TRUE(R2->ServiceAAppreciations(MathsB));
}

} // namespace
