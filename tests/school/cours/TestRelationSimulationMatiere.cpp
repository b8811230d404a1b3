/*
 * Checks the table that ties subjects to the criteria of a pupil distribution simulation. The
 * fixture creates three subjects and two simulations, and Lier adds rows made of a simulation, a
 * criterion and a subject. The single test covers the uniqueness of that triple, the refused
 * references, and the order of the lists.
 */
#include "school/cours/RelationSimulationMatiere.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/Matiere.h"
#include "school/eleves/GenreAnnee.h"
#include "school/previsionnel/ParametresRepartiteurEleves.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TSimulationsMatieresEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationSimulationMatiere &R = *Base->XiRelationSimulationMatiere;
    uint32_t M1 = Matiere(u"LATIN"_s), M2 = Matiere(u"GREC"_s), M3 = Matiere(u"ALLEMAND"_s);
    uint32_t S1 = Simulation(u"S1"_s), S2 = Simulation(u"S2"_s);

    uint32_t Matiere(const QString &ALibelle) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = m.Code = ALibelle;
        return Base->XiMatiere->Creer(m);
    }
    uint32_t Simulation(const QString &ANom) {
        return Base->XiSimulationRepartitionEleve->Creer(TypeSimulationRepartitionEleve{
            0, ANom, ParametresRepartitionParDefaut(), IA_Previsionnelle});
    }
    // Takes the criterion before the subject, while the record stores them the other way round.
    uint32_t Lier(uint32_t ASimulation, TypeCritereRepartition ACritere, uint32_t AMatiere) {
        return R.Creer(TypeRelationSimulationMatiere{0, ASimulation, AMatiere, ACritere});
    }
};
} // namespace

// One subject may serve two criteria of a simulation, but one criterion once.
TEST_F(TSimulationsMatieresEssai, CriteresEtMatieres) {
    // Created out of order on purpose: a has the later criterion and b the later subject, so
    // sorting must move both in the list of S1.
    const uint32_t a = Lier(S1, crOptions2, M1), b = Lier(S1, crOptions1, M3),
                   c = Lier(S1, crOptions1, M1), d = Lier(S2, crOptions1, M1);
    EXPECT_THROW(Lier(S1, crOptions2, M1), EExceptionCreationImpossible);
    // This triple is new, so only the simulation 0 can cause the refusal.
    EXPECT_THROW(Lier(0, crOptions1, M2), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(S1, crOptions1, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(R.NumeroRelation(S1, crOptions2, M1), a);
    EXPECT_EQ(R.NumeroRelation(S1, crOptions2, M3), 0u);
    // Criterion, then subject.
    EXPECT_EQ(R.RelationsDeSimulation(S1), (TCardinalDynArray{c, b, a}));
    EXPECT_EQ(R.MatieresDeCritere(S1, crOptions1), (TCardinalDynArray{M1, M3}));
    EXPECT_TRUE(R.MatieresDeCritere(S2, crOptions2).isEmpty());
    // Here a comes before c although its criterion sorts later, so the criterion does not lead
    // this list. Row d shows that other simulations are included.
    EXPECT_EQ(R.RelationsDeMatiere(M1), (TCardinalDynArray{a, c, d}));
    EXPECT_TRUE(R.RelationsDeMatiere(M2).isEmpty());
}
