/*
 * Checks the session queries that turn stored periods into dates, lists of periods and sets of
 * sessions. The fixture fixes the school year, against which starts are bounded and periods are
 * kept or cut, and each test adds its own periods through one helper. Table-driven loops then
 * compare the answers around the limits: first day, last day, a time within a day, and sessions
 * lying outside the year.
 */
#include "school/stages/RequetesSessionDeStage.h"

#include "school/stages/StagesEssai.h"

#include "core/dates/Calendrier.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/stages/DatesSession.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/ListeIntervalDateTime.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {
TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

// Copying into a vector lets a single EXPECT_EQ compare the count, the order and the bounds.
std::vector<TypeIntervalDateTime> EnVecteur(const TypeListeIntervalDatetime &AListe) {
    std::vector<TypeIntervalDateTime> r;
    for (const TypeIntervalDateTime &i : AListe) r.push_back(i);
    return r;
}

// The year from Wednesday 1 September 2021 to Friday 1 July 2022.
struct TRequetesSessionDeStageEssai : TStagesBaseEssai {
    TRequetesSessionDeStage &Q = *Base->RequetesSessionDeStage;
    void SetUp() override {
        Base->ParametresAnnee->SetPremiereDate(J(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(J(2022, 7, 1));
    }
    void Periode(uint32_t ASession, TDateTime ADebut, TDateTime AFin) {
        Base->XiDatesSession->Creer(TypeDatesSession{0, ASession, ADebut, AFin});
    }
};
} // namespace

TEST_F(TRequetesSessionDeStageEssai, DebutDeSession) {
    // Without a period the start is 0 and is not raised to the first day of the year, even when
    // bounding is asked for; an unknown session gives 0 too.
    EXPECT_EQ(Q.DateDebutDeSession(Session, false), 0);
    EXPECT_EQ(Q.DateDebutDeSession(Session, true), 0);
    EXPECT_EQ(Q.DateDebutDeSession(999, true), 0);
    EXPECT_TRUE(Q.PeriodesDeSession(Session).Count() == 0);

    const uint32_t avant = NouvelleSession(u"Avant"_s), apres = NouvelleSession(u"Après"_s);
    // Starts at noon, while the expected start is midnight of 14 June: the time of day is dropped.
    // The earliest of the two periods gives the start, which bounding raises to 1 September 2021;
    // for the session of September 2022 it lowers the start to 1 July 2022.
    Periode(avant, J(2021, 6, 14) + 0.5, J(2021, 9, 10));
    Periode(avant, J(2022, 1, 10), J(2022, 1, 14));
    Periode(apres, J(2022, 9, 5), J(2022, 9, 9));
    Periode(Session, J(2022, 3, 7), J(2022, 3, 11));
    struct TCas {
        uint32_t Session;
        bool Bornee;
        TDateTime Debut;
    } cas[] = {
        {avant, false, J(2021, 6, 14)}, {avant, true, J(2021, 9, 1)},
        {apres, false, J(2022, 9, 5)},  {apres, true, J(2022, 7, 1)},
        {Session, true, J(2022, 3, 7)},
    };
    for (const TCas &c : cas)
        EXPECT_EQ(Q.DateDebutDeSession(c.Session, c.Bornee), c.Debut) << c.Session << c.Bornee;
}

TEST_F(TRequetesSessionDeStageEssai, PeriodesDansLAnnee) {
    Periode(Session, J(2022, 6, 20), J(2022, 9, 9));
    Periode(Session, J(2021, 6, 1), J(2021, 9, 1));
    // One day longer than the period above, which is enough for it to be kept.
    Periode(Session, J(2021, 6, 1), J(2021, 9, 2));
    Periode(Session, J(2022, 7, 4), J(2022, 7, 8));
    // Expected at the head of the lists, before the period of 1 June 2021, even though its 0 start
    // is given back as 1 September 2021.
    Periode(Session, 0, 0);
    using TListe = std::vector<TypeIntervalDateTime>;
    EXPECT_EQ(Q.PeriodesDeSession(Session).Count(), 5);
    // A period ending on the year's first day is left out; 0 bounds are the year's.
    EXPECT_EQ(EnVecteur(Q.PeriodesDeSessionDansLAnnee(Session, true)),
              (TListe{{J(2021, 9, 1), J(2022, 7, 1)},
                      {J(2021, 6, 1), J(2021, 9, 2)},
                      {J(2022, 6, 20), J(2022, 9, 9)},
                      {J(2022, 7, 4), J(2022, 7, 8)}}));
    // With false, an end past the year is cut, 9 September 2022 becoming 1 July, and the period
    // starting on 4 July disappears. The start of 1 June 2021 is left uncut in both modes.
    EXPECT_EQ(EnVecteur(Q.PeriodesDeSessionDansLAnnee(Session, false)),
              (TListe{{J(2021, 9, 1), J(2022, 7, 1)},
                      {J(2021, 6, 1), J(2021, 9, 2)},
                      {J(2022, 6, 20), J(2022, 7, 1)}}));
}

TEST_F(TRequetesSessionDeStageEssai, SessionsCommenceesEtNonTerminees) {
    const uint32_t automne = NouvelleSession(u"Automne"_s),
                   printemps = NouvelleSession(u"Printemps"_s);
    Periode(automne, J(2021, 10, 4), J(2021, 10, 8));
    Periode(printemps, J(2022, 4, 4), J(2022, 4, 8));
    // Lies before the school year, so it is expected in none of the sets although it started
    // before every date tried.
    Periode(Session, J(2020, 4, 4), J(2020, 4, 8));
    // Both comparisons are strict: on 4 October autumn has not yet started before the date, and on
    // 8 April spring no longer ends after it, whereas on 7 April it does.
    struct TCas {
        TDateTime Date;
        TypeEnsembleCardinal Commencees, NonTerminees;
    } cas[] = {
        {J(2021, 10, 4), {}, {automne, printemps}},
        {J(2021, 10, 5) + 0.5, {automne}, {automne, printemps}},
        {J(2022, 4, 8), {automne, printemps}, {}},
        {J(2022, 4, 7), {automne, printemps}, {printemps}},
    };
    for (const TCas &c : cas) {
        EXPECT_EQ(Q.SessionsCommenceesAvantDate(c.Date), c.Commencees) << c.Date;
        EXPECT_EQ(Q.SessionsNonTermineesApresDate(c.Date), c.NonTerminees) << c.Date;
    }
}
