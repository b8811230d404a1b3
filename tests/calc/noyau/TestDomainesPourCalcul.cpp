#include "calc/noyau/DomainesPourCalcul.h"

#include "calc/noyau/EcoleCalculEssai.h"

#include "school/occupation/RequetesCacheOccupation.h"

namespace {
struct TDomainesEssai : TEcoleCalculEssai {
    void SetUp() override { OublierDomaineCalculateur(); }
    int32_t Jumelle(const TypeIntegerParCycle &AAutre, uint32_t ACycle) {
        return AAutre[ACycle - 1];
    }
};
} // namespace

// Without periods: the first week A and the first week B, twins of each other.
TEST_F(TDomainesEssai, SansPeriodeDeuxCyclesJumeaux) {
    SemainesAB(36);
    TDomainesPourCalcul &d = TDomainesPourCalcul::DeBase(*Base);
    EXPECT_EQ(d.DomaineCalculateur(), TypeDomaine::FromArray({1, 2}));
    EXPECT_EQ(Jumelle(d.AutreCycleMemeQuinzaine(), 1), 2);
    EXPECT_EQ(Jumelle(d.AutreCycleMemeQuinzaine(), 2), 1);
    EXPECT_EQ(Jumelle(d.AutreCycleMemeQuinzaine(), 3), 0);
    EXPECT_EQ(d.CompleterJumelles(TypeDomaine::FromArray({1})), TypeDomaine::FromArray({1, 2}));
    // The occupation cache is told to recompute the representative cycles.
    EXPECT_TRUE(d.DomaineCalculateur() <= Base->RequetesCacheOccupation->SemainesARecalculer());
    EXPECT_EQ(&TDomainesPourCalcul::DeBase(*Base), &d);
    EXPECT_EQ(&DomainesPourCalcul(*Base), &d);
}

// A course is evaluated on its calculation weeks among the representative cycles.
TEST_F(TDomainesEssai, DomainePourEvaluationCours) {
    SemainesAB(36);
    TDomainesPourCalcul &d = TDomainesPourCalcul::DeBase(*Base);
    const uint32_t tout = Cours(1, Semaines(1, 36));
    for (bool automatique : {false, true})
        EXPECT_EQ(d.DomainePourEvaluationCours(tout, Semaines(1, 36), automatique),
                  TypeDomaine::FromArray({1, 2}));
    EXPECT_TRUE(d.DomainePourEvaluationCours(tout, TypeDomaine(), false).EstVide());
    EXPECT_TRUE(d.DomainePourEvaluationCours(999, Semaines(1, 36), false).EstVide());
}

// A group of week-A cycles only is represented by one, its own twin; a period change is
// taken at the next read.
TEST_F(TDomainesEssai, GroupeDeSemainesAUniquement) {
    Frequences(Semaines(1, 4), TypeDomaine::FromArray({1, 2}), TypeDomaine::FromArray({3, 4}));
    TDomainesPourCalcul &d = TDomainesPourCalcul::DeBase(*Base);
    EXPECT_EQ(d.DomaineCalculateur(), TypeDomaine::FromArray({1, 3}));
    EXPECT_EQ(Jumelle(d.AutreCycleMemeQuinzaine(), 1), 3);
    Periode(Semaines(1, 2));
    EXPECT_TRUE(d.ARecalculer());
    EXPECT_EQ(d.DomaineCalculateur(), TypeDomaine::FromArray({1, 3}));
    EXPECT_EQ(Jumelle(d.AutreCycleMemeQuinzaine(), 1), 1);
    EXPECT_EQ(Jumelle(d.AutreCycleMemeQuinzaine(), 3), 3);
}

// Periods that leave weeks out, or reach past the year: the computation ends, and every
// week of the year lies in a group that has its representatives (the weeks in no period
// that holds the group's first week go with it).
TEST_F(TDomainesEssai, PeriodesQuiNeCouvrentPasToutesLesSemaines) {
    SemainesAB(36);
    Periode(Semaines(1, 10));
    Periode(Semaines(30, 40));
    TypeDomaine domaine;
    TypeIntegerParCycle autre;
    CalculerDomaineCalculateur(*Base, true, domaine, autre);
    EXPECT_EQ(domaine, TypeDomaine::FromArray({1, 2, 11, 12}));
    EXPECT_EQ(Jumelle(autre, 11), 12);
    EXPECT_EQ(Jumelle(autre, 1), 2);
    // The cache answers for the same base without recomputing.
    EXPECT_EQ(DomaineCalculateurDeBase(*Base), domaine);
}

TEST_F(TDomainesEssai, RelationsDesRessourcesDuCours) {
    SemainesAB(4);
    const uint32_t classe = Base->CreerClasse(QStringLiteral("6A"));
    const uint32_t c1 = Cours(1, Semaines(1, 4)), c2 = Cours(1, Semaines(1, 4));
    const uint32_t r1 = LierAuCours(*Base, c1, TypeGenreRessource::Classe, classe, Semaines(1, 2));
    const uint32_t r2 = LierAuCours(*Base, c2, TypeGenreRessource::Classe, classe, Semaines(2, 4));
    const TypeEnsembleStatut normaux{EnseignementNormal};
    const TypeRelationsEtDomaines r =
        RelationsDesRessourcesDuCours(*Base, TypeDateEffet(), c1, Semaines(1, 3), normaux, false);
    EXPECT_EQ(r, (TypeRelationsEtDomaines{{r1, Semaines(1, 2)}, {r2, Semaines(2, 2)}}));
    const TDomaineParRessource &parRessource =
        DomainesParRessourceDuCours(*Base, c2, Semaines(1, 3));
    EXPECT_EQ(parRessource.value({TypeGenreRessource::Classe, classe}), Semaines(2, 3));
}
