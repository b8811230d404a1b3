/*
 * Checks period groupings and the relation that places calendar periods in them. A grouping's
 * label is unique, a period may belong to several groupings, and a pair may be stored only once.
 * The fixture creates the periods and pairs, and the searches then read the relation from the
 * grouping's side. The last test inspects the relation table's own indexes rather than its rows.
 */
#include "school/horaires/RegroupementPeriode.h"
#include "school/horaires/RelationRegroupementPeriodePeriodeCalendrier.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/calendrier/PeriodeCalendrier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TRegroupementsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRegroupementPeriode &G = *Base->XiRegroupementPeriode;
    TXiRelationRegroupementPeriodePeriodeCalendrier &R =
        *Base->XiRelationRegroupementPeriodePeriodeCalendrier;
    uint32_t Periode(const QString &ALibelle) {
        TypePeriodeCalendrier r;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiPeriodeCalendrier->Creer(r);
    }
    // Both numbers must name existing rows: a 0 on either side makes the creation throw.
    uint32_t Lier(uint32_t ARegroupement, uint32_t APeriode) {
        return R.Creer(
            TypeRelationRegroupementPeriodePeriodeCalendrier{0, ARegroupement, APeriode});
    }
};
} // namespace

TEST_F(TRegroupementsEssai, PeriodesDesRegroupements) {
    const uint32_t annee = G.Creer(TypeRegroupementPeriode{0, u"Année"_s});
    const uint32_t hiver = G.Creer(TypeRegroupementPeriode{0, u"Hiver"_s});
    EXPECT_THROW(G.Creer(TypeRegroupementPeriode{0, u"Hiver"_s}), EExceptionCreationImpossible);
    const uint32_t t1 = Periode(u"T1"_s), t2 = Periode(u"T2"_s);
    // T2 is linked before T1, so the expected lists show that the order follows the period and not
    // the creation.
    const uint32_t a2 = Lier(annee, t2);
    const uint32_t a1 = Lier(annee, t1);
    const uint32_t h2 = Lier(hiver, t2); // one period in two groupings
    EXPECT_EQ(R.PeriodesDeRegroupement(annee), TableauCardinal({t1, t2}));
    EXPECT_EQ(R.RelationsDeRegroupement(annee), TableauCardinal({a1, a2}));
    // The pair is looked up as a whole: t2 is also in annee, but only h2 may come back, and a pair
    // never created gives 0.
    EXPECT_EQ(R.NumeroRelation(hiver, t2), h2);
    EXPECT_EQ(R.NumeroRelation(hiver, t1), 0u);
    EXPECT_THROW(Lier(annee, t1), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(0, t1), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(hiver, 0), EExceptionReferencementInvalide);
    // Relation h2 still names hiver, which is enough to block its deletion.
    EXPECT_THROW(G.Supprimer({hiver}), EExceptionReferencementArticleSurSuppression);
}

// Both keys are unique, so that a repeated pair is refused whichever of them meets it first.
TEST_F(TRegroupementsEssai, LesDeuxClesRefusentUnePaireRepetee) {
    QStringList cles;
    // Hooks of other kinds make the cast return null and are skipped, as are the ident index and
    // non-unique indexes. The comparison below covers the order too, so the grouping-first key
    // must come before the period-first one.
    for (TAccrocheXi *accroche : R.Accroches())
        if (const auto *index = dynamic_cast<const TIndexComparaison_ *>(accroche);
            index && index != R.IndexIdent() && index->EstUnique())
            cles << QString(index->Comparateur().ToString());
    EXPECT_EQ(cles, QStringList({u"[NumeroRegroupementPeriode, NumeroPeriodeCalendrier]"_s,
                                 u"[NumeroPeriodeCalendrier, NumeroRegroupementPeriode]"_s}));
}
