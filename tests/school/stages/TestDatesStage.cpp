/*
 * Exercises the dated periods attached to sessions, to internships and to offers: their bounds,
 * the order in which they are listed, the filters by date and the references checked on creation.
 * Dates are day counts whose fraction is the time of day. The fixture adds two creation shortcuts
 * to the base with one session and one internship. The tests create overlapping or unordered
 * periods, so that the expected lists tell one sort order or bound from another.
 */
#include "school/stages/DatesSession.h"
#include "school/stages/DatesStage.h"

#include "school/stages/StagesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/stages/GenreNatureStage.h"
#include "school/types/ListeIntervalDateTime.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {
struct TDatesStageEssai : TStagesBaseEssai {
    TXiDatesSession &DS = *Base->XiDatesSession;
    TXiDatesStage &D = *Base->XiDatesStage;

    // The leading 0 is the number field of a row not yet created; the number to use afterwards is
    // the one Creer returns.
    uint32_t Periode(uint32_t ASession, TDateTime ADebut, TDateTime AFin) {
        return DS.Creer(TypeDatesSession{0, ASession, ADebut, AFin});
    }
    // ANumero is read according to AGenre: the number of an internship for GNS_Stage, and 0 for
    // the offers created here.
    uint32_t Dates(TypeGenreNatureStage AGenre, uint32_t ANumero, TDateTime ADebut,
                   TDateTime AFin) {
        return D.Creer(TypeDatesStage{0, AGenre, ANumero, ADebut, AFin});
    }
};
} // namespace

TEST_F(TDatesStageEssai, PeriodesDeSession) {
    using TBornes = std::pair<TDateTime, TDateTime>;
    // A session without periods gives zeros and an empty list instead of an exception.
    const uint32_t vide = NouvelleSession(u"Mars"_s);
    EXPECT_EQ(DS.BornesDeSession(vide), (TBornes{0, 0}));
    EXPECT_EQ(DS.PremiereDateDebutDeSession(vide), 0);
    EXPECT_EQ(DS.DerniereDateFinDeSession(vide), 0);
    EXPECT_TRUE(DS.NumerosDatesDeSession(vide).isEmpty());

    const uint32_t premiere = Periode(Session, 45000, 45010);
    const uint32_t seconde = Periode(Session, 45020, 45030);
    // Overlaps both other periods without moving the bounds, which stay at 45000 and 45030.
    const uint32_t longue = Periode(Session, 45005, 45025);
    EXPECT_EQ(DS.BornesDeSession(Session), (TBornes{45000, 45030}));
    EXPECT_EQ(DS.PremiereDateDebutDeSession(Session), 45000);
    EXPECT_EQ(DS.DerniereDateFinDeSession(Session), 45030);
    // The latest period comes first: the starts are 45020, 45005 and 45000, although the middle
    // one was created last.
    EXPECT_EQ(DS.NumerosDatesDeSession(Session), (TCardinalDynArray{seconde, longue, premiere}));

    EXPECT_THROW(Periode(0, 45000, 45001), EExceptionReferencementInvalide);
    EXPECT_THROW(Periode(999, 45000, 45001), EExceptionReferencementInvalide);
}

TEST_F(TDatesStageEssai, PeriodesDeStageEtDOffre) {
    const uint32_t tot = Dates(GNS_Stage, Stage, 45000, 45010);
    const uint32_t tard = Dates(GNS_Stage, Stage, 45020, 45030.5);
    const uint32_t offre = Dates(GNS_Offre, 0, 45000, 45040);
    // The offer covers the same days but stays out of the internship's list: the kind separates
    // them.
    EXPECT_EQ(D.NumerosDatesDeStage(Stage), (TCardinalDynArray{tard, tot}));
    EXPECT_EQ(D.NumerosDatesDOffre(0), TCardinalDynArray{offre});
    // These two return the number of a period, not a date as their session counterparts do, and 0
    // when the internship has none.
    EXPECT_EQ(D.DerniereDateDeStage(Stage), tard);
    EXPECT_EQ(D.PremiereDateDeStage(Stage), tot);
    EXPECT_EQ(D.PremiereDateDeStage(999), 0u);

    // The intervals run the other way from the numbers above: index 0 is the earliest period and
    // index 1 the latest.
    const TypeListeIntervalDatetime intervalles = D.IntervallesDeStage(Stage);
    ASSERT_EQ(intervalles.Count(), 2);
    EXPECT_EQ(intervalles[0].DateDebut, 45000);
    EXPECT_EQ(intervalles[1].DateFin, 45030.5);

    // A period ending on the date's day is over, whatever the hours.
    const struct {
        TDateTime Date;
        TCardinalDynArray Attendu;
    } apres[] = {{44999, {tard, tot}},
                 {45010.75, {tard}},
                 {45009.9, {tard, tot}},
                 {45030.1, {}},
                 {45031, {}}};
    // At 45030.1 the period ending at 45030.5 still has hours to run, yet it is left out since
    // both fall on day 45030. At 45009.9 the one ending at 45010 is kept, its last day being still
    // to come.
    for (const auto &cas : apres)
        EXPECT_EQ(D.DatesDeStageApres(Stage, cas.Date), cas.Attendu) << cas.Date;

    EXPECT_THROW(Dates(GNS_Stage, 999, 45000, 45001), EExceptionReferencementInvalide);
}

TEST_F(TDatesStageEssai, CommencantEntre) {
    const uint32_t autre = NouveauStage(Session);
    const uint32_t avant = Dates(GNS_Stage, Stage, 44990, 45000);
    const uint32_t debut = Dates(GNS_Stage, autre, 45000.25, 45010);
    const uint32_t offre = Dates(GNS_Offre, 0, 45003, 45004);
    const uint32_t finSoir = Dates(GNS_Stage, Stage, 45005.8, 45008);
    const uint32_t repris = Dates(GNS_Stage, autre, 45004, 45006);
    // Starts exactly at the midnight that closes day 45005, so the windows ending on that day
    // leave it out.
    Dates(GNS_Stage, Stage, 45006, 45009);

    const TypeEnsembleGenreNatureStage tous{GNS_Stage, GNS_Offre};
    // The end date's day counts up to midnight; the start date is compared with its hour.
    EXPECT_EQ(D.DatesCommencantEntre(tous, 45000, 45005.1),
              (TCardinalDynArray{debut, offre, repris, finSoir}));
    // Raising the lower bound to 45000.5 drops debut, which starts at 45000.25 on the same day.
    // finSoir, at 45005.8, stays because the upper bound 45005 covers its whole day.
    EXPECT_EQ(D.DatesCommencantEntre({GNS_Stage}, 45000.5, 45005),
              (TCardinalDynArray{repris, finSoir}));
    EXPECT_EQ(D.DatesCommencantEntre({GNS_Offre}, 44000, 46000), TCardinalDynArray{offre});
    EXPECT_TRUE(D.DatesCommencantEntre(tous, 45011, 46000).isEmpty());
    EXPECT_EQ(D.DatesCommencantEntre({GNS_Stage}, 44990, 44990), TCardinalDynArray{avant});

    // autre is listed once for its two periods, at 45000.25 and 45004, and after Stage although it
    // starts earlier: the list does not follow the dates.
    EXPECT_EQ(D.StagesCommencantEntre(45000, 45005), (TCardinalDynArray{Stage, autre}));
    // The offer starting at 45003 lies in the window too, but contributes no internship.
    EXPECT_EQ(D.StagesCommencantEntre(45003, 45004), TCardinalDynArray{autre});
}
