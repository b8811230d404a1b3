/*
 * Checks the queries that tell which sanctions a pupil is under on a date, a half-day or a range
 * of places, and what those sanctions carry: days, suspended time and motives. Rows are written
 * through the fixture's helpers, then the query object is called and its numbers, sets or out
 * parameters are compared. A sanction and its periods are separate rows, so a sanction without a
 * period has neither start nor end. Dates count days with the time as fraction, while places
 * number the slots, ten to a day.
 */
#include "school/viescolaire/RequetesSanction.h"

#include "school/viescolaire/DisciplineEssai.h"

#include "school/types/DemiJournee.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/GenreRessourcePunitionSanction.h"
#include "school/viescolaire/GenreSanction.h"
#include "school/viescolaire/ProgrammationSanction.h"
#include "school/viescolaire/RelationSanctionSanctionsPrecedentes.h"
#include "school/viescolaire/Sanction.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr TypeDemiJournee Matin = TypeDemiJournee::Matin;
constexpr TypeDemiJournee ApresMidi = TypeDemiJournee::ApresMidi;
// The empty set is a case of its own: depending on the genre, it either matches nothing or sets no
// condition, as the genre table below shows.
const TypeSetDemiJournee SansDemiJournee{}, M{Matin}, A{ApresMidi}, MA{Matin, ApresMidi};

// The base fixture is built first, so Base is ready when Q is bound and Anne is created. Anne is
// new for each test and has no sanction until the test adds one.
struct TRequetesSanctionEssai : TDisciplineEssai {
    TRequetesSanction &Q = *Base->RequetesSanction;
    uint32_t Anne = Eleve(u"Anne"_s);

    // A sanction programmed over [ADebut, AFin].
    uint32_t Programmee(TypeGenreSanction AGenre, TDateTime ADebut, TDateTime AFin,
                        float AJours = 1, TypeDemiJournee ADemiJournee = Matin) {
        // ADebut serves twice, as the date the sanction is asked and as the start of its period. A
        // test that needs the two apart has to call Sanction and Periode itself.
        const uint32_t s = Sanction(Anne, AGenre, ADebut, AJours, ADemiJournee);
        Periode(s, ADebut, AFin);
        return s;
    }
    // Edits a copy and writes the whole record back under the same number, so fields the callback
    // leaves alone keep their values. The number has to exist, since the result of Get is
    // dereferenced at once.
    void Changer(uint32_t ASanction, const std::function<void(TypeSanction &)> &AChanger) {
        TypeSanction r = *Base->XiSanction->Get(ASanction);
        AChanger(r);
        Base->XiSanction->Modifier(ASanction, r);
    }
};

} // namespace

TEST_F(TRequetesSanctionEssai, DatesEtProgrammations) {
    const uint32_t s = Sanction(Anne, GS_Blame, Lundi);
    EXPECT_FALSE(Q.EstSanctionProgrammee(s));
    EXPECT_EQ(Q.DateDebutSanction(s), 0);
    EXPECT_EQ(Q.DateFinSanction(s), 0);
    // The later period is created first, so the expected start shows that the earliest day is
    // taken, whatever the order of creation.
    const uint32_t jeudi = Periode(s, Lundi + 3, Lundi + 4 + 0.75);
    const uint32_t lundi = Periode(s, Lundi, Lundi + 1);
    EXPECT_TRUE(Q.EstSanctionProgrammee(s));
    // The first day of the first period, the whole last day of the last.
    EXPECT_EQ(Q.DateDebutSanction(s), Lundi);
    // The last period was given an end of Lundi + 4 + 0.75; the answer drops the time.
    EXPECT_EQ(Q.DateFinSanction(s), Lundi + 4);
    // Compared by day: 0.9 into Lundi + 1 is still inside the period that ends on Lundi + 1. Lundi
    // + 2 falls in the gap between the two periods and gives 0.
    EXPECT_EQ(Q.ProgrammationDeSanctionALaDate(s, Lundi + 1 + 0.9), lundi);
    EXPECT_EQ(Q.ProgrammationDeSanctionALaDate(s, Lundi + 2), 0u);
    EXPECT_EQ(Q.ProgrammationDeSanctionALaDate(s, Lundi + 4 + 0.5), jeudi);
    EXPECT_FALSE(Q.EstSanctionProgrammee(0));
}

TEST_F(TRequetesSanctionEssai, JoursDeSanction) {
    const uint32_t s = Programmee(GS_ExclusionTemporaireEtablissement, Lundi, Lundi + 2);
    EXPECT_EQ(Q.JoursDeSanction(s, false), (TDoubleDynArray{Lundi, Lundi + 1, Lundi + 2}));
    // The flag drops days without an open half-day. Set, it removes the holiday Lundi + 1; unset,
    // the three calendar days still come back.
    Ferie(Lundi + 1);
    EXPECT_EQ(Q.JoursDeSanction(s, true), (TDoubleDynArray{Lundi, Lundi + 2}));
    EXPECT_EQ(Q.JoursDeSanction(s, false).size(), 3);
    // Overlapping periods repeat days, in period order; a given list is appended to, and the
    // weekend has no open half-day.
    Periode(s, Lundi + 1, Lundi + 1);
    // With the flag set, Lundi + 5 and Lundi + 6 fall away, so two of these four days remain.
    const uint32_t t = Programmee(GS_ExclusionTemporaireEtablissement, Lundi + 4, Lundi + 7);
    EXPECT_EQ(Q.JoursDeSanction(s, false),
              (TDoubleDynArray{Lundi, Lundi + 1, Lundi + 2, Lundi + 1}));
    TDoubleDynArray jours{42};
    Q.JoursDeSanction(t, true, jours);
    EXPECT_EQ(jours, (TDoubleDynArray{42, Lundi + 4, Lundi + 7}));
    EXPECT_TRUE(Q.JoursDeSanction(0, false).isEmpty());
}

// What counts is the rank of the place in its day. PlaceApresMidi - 1 is the last morning place,
// PlaceApresMidi the first of the afternoon, p + 9 ends the day and p + 10 opens the next one, in
// the morning again.
TEST_F(TRequetesSanctionEssai, DemiJourneeDePlace) {
    const uint32_t p = PremierePlace(Lundi);
    const struct {
        uint32_t Place;
        TypeSetDemiJournee Attendu;
    } cas[] = {
        {p, M}, {p + PlaceApresMidi - 1, M}, {p + PlaceApresMidi, A}, {p + 9, A}, {p + 10, M}};
    for (const auto &c : cas) EXPECT_EQ(Q.DemiJourneeDePlace(c.Place), c.Attendu) << c.Place;
}

// At 0.5 days the half-days asked have to include the afternoon: A and MA find the sanction, M
// does not. The empty set is where the genres part. At 1 day the starting half-day no longer
// matters, so M finds it too. GS_Blame and GS_Avertissement are not found even with a full day and
// both half-days.
TEST_F(TRequetesSanctionEssai, SanctionDeGenreALaDateSurDemiJournees) {
    // Half-day sanctions starting in the afternoon of Monday, and full-day ones.
    struct Cas {
        TypeGenreSanction Genre;
        float Jours;
        TypeSetDemiJournee DemiJournees;
        bool Trouvee;
    };
    const Cas cas[] = {
        {GS_ExclusionTemporaireEtablissement, 0.5f, A, true},
        {GS_ExclusionTemporaireEtablissement, 0.5f, MA, true},
        {GS_ExclusionTemporaireEtablissement, 0.5f, M, false},
        // Not "both": the half-day must match, even an empty set.
        {GS_ExclusionTemporaireEtablissement, 0.5f, SansDemiJournee, false},
        {GS_ExclusionTemporaireEtablissement, 1, M, true},
        {GS_ExclusionTemporaireClasse, 0.5f, A, true},
        {GS_ExclusionTemporaireClasse, 0.5f, M, false},
        {GS_Responsabilisation, 0.5f, M, false},
        {GS_Responsabilisation, 0.5f, MA, true},
        {GS_Autre_Exclusion, 0.5f, A, true},
        {GS_Autre_Exclusion, 0.5f, M, false},
        // Only one named half-day is checked for these genres.
        {GS_Autre_Exclusion, 0.5f, SansDemiJournee, true},
        {GS_ExclusionInternat, 0.5f, MA, true},
        {GS_ExclusionInternat, 0.5f, M, false},
        {GS_ExclusionDP, 0.5f, A, true},
        {GS_ExclusionDP, 0.5f, M, false},
        {GS_ExclusionDP, 1, M, true},
        {GS_Blame, 1, MA, false},
        {GS_Avertissement, 1, MA, false},
    };
    for (const Cas &c : cas) {
        const uint32_t s = Programmee(c.Genre, Lundi, Lundi, c.Jours, ApresMidi);
        EXPECT_EQ(Q.SanctionDeLEleveDeGenreALaDate(Anne, c.Genre, Lundi, c.DemiJournees),
                  c.Trouvee ? s : 0u)
            << int(c.Genre) << " " << c.Jours;
        // Several rows reuse a genre on the same Monday. Left in place, the first row's exclusion
        // would also match MA in the second row, and the expected number would no longer be the
        // sole candidate.
        Base->XiProgrammationSanction->Supprimer(
            Base->XiProgrammationSanction->ProgrammationsDeSanction(s));
        Base->XiSanction->Supprimer({s});
    }
}

// Three sanctions start on the same Monday, so the date alone cannot tell them apart and the genre
// has to pick the right number.
TEST_F(TRequetesSanctionEssai, SanctionDeGenreALaDateDansLeTemps) {
    const uint32_t definitive = Programmee(GS_ExclusionDefinitive, Lundi, Lundi);
    const uint32_t temporaire = Programmee(GS_ExclusionTemporaireEtablissement, Lundi, Lundi + 1);
    const uint32_t autre = Programmee(GS_Autre_Exclusion, Lundi, Lundi + 1);
    struct Cas {
        TypeGenreSanction Genre;
        TDateTime Date;
        uint32_t Attendue;
    };
    // Lundi + 1.5 misses the temporary exclusion because its period ends at exactly Lundi + 1 and
    // the time is not cut off. ProgrammationDeSanctionALaDate differs: there, Lundi + 1 + 0.9 is
    // inside a period ending on Lundi + 1.
    const Cas cas[] = {
        // A final exclusion runs from its first day on, whatever its end.
        {GS_ExclusionDefinitive, Lundi, definitive},
        {GS_ExclusionDefinitive, Jour(2025, 3, 1), definitive},
        {GS_ExclusionDefinitive, Lundi - 1, 0},
        {GS_ExclusionTemporaireEtablissement, Lundi + 1, temporaire},
        // The date is compared as given: an instant of the last day lies after it.
        {GS_ExclusionTemporaireEtablissement, Lundi + 1.5, 0},
        {GS_ExclusionTemporaireEtablissement, Lundi - 1, 0},
        {GS_Autre_Exclusion, Lundi + 0.5, autre},
        {GS_Autre_Exclusion, Lundi + 2, 0},
        // Only the kinds of the genre asked are looked at.
        {GS_ExclusionInternat, Lundi, 0},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Q.SanctionDeLEleveDeGenreALaDate(Anne, c.Genre, c.Date, MA), c.Attendue)
            << int(c.Genre) << " " << c.Date - Lundi;
    // Anne's final exclusion is running on Lundi + 1, but Bruno has no sanction, so the answer has
    // to depend on the pupil.
    EXPECT_EQ(
        Q.SanctionDeLEleveDeGenreALaDate(Eleve(u"Bruno"_s), GS_ExclusionDefinitive, Lundi + 1, MA),
        0u);
}

TEST_F(TRequetesSanctionEssai, SanctionsEntrePlaces) {
    const uint32_t lundi = Programmee(GS_ExclusionTemporaireEtablissement, Lundi, Lundi);
    const uint32_t mardi = Programmee(GS_ExclusionDP, Lundi + 1, Lundi + 1);
    const uint32_t pL = PremierePlace(Lundi), pM = PremierePlace(Lundi + 1);
    // An empty genre set lets these exclusions through unfiltered. It does not bring in
    // conservatory measures, which have to be named, as the MesuresConservatoires test shows.
    const TypeGenresSanction tous{};
    EXPECT_EQ(Q.SanctionsDeLEleveEntrePlaces(Anne, pL + 2, pM + 7, false, tous),
              (TypeEnsembleCardinal{lundi, mardi}));
    // The first day that holds one ends the walk.
    EXPECT_EQ(Q.SanctionsDeLEleveEntrePlaces(Anne, pL + 2, pM + 7, true, tous),
              (TypeEnsembleCardinal{lundi}));
    // Monday's sanction is of another genre, so it does not end the walk: the filter applies
    // before the stop, and Tuesday is reached.
    EXPECT_EQ(Q.SanctionsDeLEleveEntrePlaces(Anne, pL + 2, pM + 7, true, {GS_ExclusionDP}),
              (TypeEnsembleCardinal{mardi}));
    EXPECT_EQ(Q.SanctionsDeLEleveEntrePlaces(Anne, pM, pM + 9, false, tous),
              (TypeEnsembleCardinal{mardi}));
    EXPECT_EQ(Q.SanctionDeLEleveEntre(Anne, pL, pM + 9, {GS_ExclusionDP}), mardi);
    // Both bounds are inclusive, so a range of one place is enough to find Monday's exclusion.
    EXPECT_TRUE(Q.EstSanctionneEntre(Anne, pL, pL, tous));
    // Neither the exclusion from the school nor GS_ExclusionDP counts as an exclusion from class.
    // The answer turns true once one is added on Wednesday and the range reaches that day's first
    // place.
    EXPECT_FALSE(Q.EstExcluDeClasseEntre(Anne, pL, pM + 9));
    const uint32_t classe = Programmee(GS_ExclusionTemporaireClasse, Lundi + 2, Lundi + 2);
    EXPECT_TRUE(Q.EstExcluDeClasseEntre(Anne, pL, PremierePlace(Lundi + 2)));
    EXPECT_EQ(Q.SanctionDeLEleveEntre(Anne, pL, PremierePlace(Lundi + 2) + 9, tous), lundi);
    // Places 70 to 80 after Monday's first lie beyond Wednesday, the last day with a sanction.
    EXPECT_EQ(Q.SanctionDeLEleveEntre(Anne, pL + 10 * 7, pL + 10 * 8, tous), 0u);
    (void)classe;
}

TEST_F(TRequetesSanctionEssai, SanctionsEntrePlacesSelonDemiJourneesDesBornes) {
    // A morning half-day on Monday and an afternoon half-day on Wednesday.
    const uint32_t matin = Programmee(GS_ExclusionTemporaireEtablissement, Lundi, Lundi, 0.5f);
    const uint32_t apresMidi =
        Programmee(GS_ExclusionTemporaireEtablissement, Lundi + 2, Lundi + 2, 0.5f, ApresMidi);
    const uint32_t pL = PremierePlace(Lundi), pW = PremierePlace(Lundi + 2);
    const TypeGenresSanction tous{};
    struct Cas {
        uint32_t PlaceA, PlaceB;
        TypeEnsembleCardinal Attendu;
    };
    // The bounds cut by half-day, not by exact place: {pL + 1, pL + 3} starts after the first
    // place yet finds the morning sanction. Ending at pW + PlaceApresMidi takes in Wednesday's
    // afternoon, ending one place earlier leaves it out.
    const Cas cas[] = {
        {pL, pW + 9, {matin, apresMidi}},
        // From Monday afternoon, its morning is left out; up to Wednesday morning, its
        // afternoon.
        {pL + PlaceApresMidi, pW + 9, {apresMidi}},
        {pL, pW + 2, {matin}},
        {pL + PlaceApresMidi, pW + PlaceApresMidi - 1, {}},
        // Within one day, the half-days of both ends.
        {pL + 1, pL + 3, {matin}},
        {pL + PlaceApresMidi, pL + 9, {}},
        {pW + 1, pW + PlaceApresMidi, {apresMidi}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(Q.SanctionsDeLEleveEntrePlaces(Anne, c.PlaceA, c.PlaceB, false, tous), c.Attendu)
            << c.PlaceA - pL << " " << c.PlaceB - pL;
}

TEST_F(TRequetesSanctionEssai, MesuresConservatoires) {
    // From Monday's place 6 to Wednesday's end.
    const uint32_t mesure = Programmee(GS_MesureConservatoire, Lundi, Lundi + 2);
    // The start place is a rank within the first day, not an absolute place number: 6 means pL + 6
    // here.
    Changer(mesure, [](TypeSanction &r) { r.PlaceDebutMesureConservatoire = 6; });
    const uint32_t pL = PremierePlace(Lundi), pW = PremierePlace(Lundi + 2);
    struct Cas {
        uint32_t PlaceA, PlaceB;
        bool Trouvee;
    };
    // pL + 5 stops one place short and pL + 6 touches the start. pW + 9, Wednesday's last place,
    // still counts; pW + 10 opens the next day.
    const Cas cas[] = {{pL, pL + 5, false},    {pL, pL + 6, true},        {pL + 7, pL + 7, true},
                       {pW + 9, pW + 9, true}, {pW + 10, pW + 19, false}, {pL - 10, pL - 1, false}};
    // The message widens PlaceA to a signed type before subtracting, because the last row starts
    // ten places before pL and an unsigned difference would wrap.
    for (const Cas &c : cas)
        EXPECT_EQ(Q.MesuresConservatoiresEntre(Anne, c.PlaceA, c.PlaceB),
                  c.Trouvee ? TypeEnsembleCardinal{mesure} : TypeEnsembleCardinal{})
            << int64_t(c.PlaceA) - pL;

    // The set is an output. It starts as MA so that the answer A proves it is rewritten: with a
    // start at place 6, the first day has its afternoon left.
    TypeSetDemiJournee demiJournees = MA;
    EXPECT_EQ(Q.MesureConservatoireDuJour(Anne, Lundi, demiJournees), mesure);
    EXPECT_EQ(demiJournees, A);
    EXPECT_EQ(Q.MesureConservatoireDuJour(Anne, Lundi + 1 + 0.4, demiJournees), mesure);
    EXPECT_EQ(demiJournees, MA);
    // With no measure on the day, the set is emptied rather than left at the previous MA.
    EXPECT_EQ(Q.MesureConservatoireDuJour(Anne, Lundi + 3, demiJournees), 0u);
    EXPECT_EQ(demiJournees, SansDemiJournee);
    // Starting in the morning, its first day is whole.
    Changer(mesure, [](TypeSanction &r) { r.PlaceDebutMesureConservatoire = 4; });
    EXPECT_EQ(Q.MesureConservatoireDuJour(Anne, Lundi, demiJournees), mesure);
    EXPECT_EQ(demiJournees, MA);

    // Measures count only when asked for, and the smallest sanction wins.
    const uint32_t exclusion = Programmee(GS_ExclusionTemporaireEtablissement, Lundi, Lundi);
    // Both sanctions cover pL + 7, the measure alone covers pW. An empty genre set therefore gives
    // the exclusion, then 0; naming both genres gives the measure, which was created first.
    EXPECT_EQ(Q.SanctionDeLEleveEntre(Anne, pL + 7, pL + 7, {}), exclusion);
    EXPECT_EQ(Q.SanctionDeLEleveEntre(Anne, pW, pW, {}), 0u);
    EXPECT_EQ(Q.SanctionDeLEleveEntre(Anne, pW, pW, {GS_MesureConservatoire}), mesure);
    EXPECT_EQ(
        Q.SanctionDeLEleveEntre(Anne, pL + 7, pL + 7,
                                {GS_ExclusionTemporaireEtablissement, GS_MesureConservatoire}),
        mesure);
}

// With the flag false, the query proposes earlier suspended sanctions that a new one can still
// revoke; with true, it gives those already recorded against it. The total is the sum of
// DureeSursis over the answer.
TEST_F(TRequetesSanctionEssai, SanctionsPrecedentesAvecSursis) {
    TXiRelationSanctionSanctionsPrecedentes &R = *Base->XiRelationSanctionSanctionsPrecedentes;
    const TypeGenreSanction genre = GS_ExclusionTemporaireEtablissement;
    // The suspension is held in fields of the sanction, so no period is created. An AFinSursis of
    // 0 does not count as ended: a has it and is still proposed.
    const auto avecSursis = [&](TypeGenreSanction AGenre, TDateTime ADemande, float ADuree,
                                TDateTime AFinSursis) {
        const uint32_t s = Sanction(Anne, AGenre, ADemande);
        Changer(s, [&](TypeSanction &r) {
            r.DureeSursis = ADuree;
            r.DateDeFinDeSursis = AFinSursis;
        });
        return s;
    };
    const uint32_t a = avecSursis(genre, Lundi - 30, 2, 0);
    const uint32_t b = avecSursis(genre, Lundi - 20, 3, Lundi + 10);
    const uint32_t dejaRevoquee = avecSursis(genre, Lundi - 10, 1, 0);
    avecSursis(GS_Autre_Exclusion, Lundi - 10, 1, 0);
    avecSursis(genre, Lundi - 10, 1, Lundi);     // ended before the new one starts
    avecSursis(genre, Lundi + 1, 1, 0);          // asked later
    avecSursis(genre, Lundi - 5, 0, 0);          // not suspended
    avecSursis(GS_Autre_Exclusion, Lundi, 1, 0); // asked the same day, but of another genre
    const uint32_t revoquante = Sanction(Anne, genre, Lundi - 1);
    // The revoking sanction comes before the revoked one. This link alone takes dejaRevoquee out
    // of the answer, as its genre, date and duration would let it in.
    R.Creer(TypeRelationSanctionSanctionsPrecedentes{0, revoquante, dejaRevoquee});
    const uint32_t nouvelle = Sanction(Anne, genre, Lundi);
    // The period starts one day after the request. A suspension ending on Lundi is over by then,
    // while b, ending on Lundi + 10, is still running.
    Periode(nouvelle, Lundi + 1, Lundi + 2);

    // No sum can be -1, so a total left unwritten would show. a and b give 2 + 3 = 5.
    float total = -1;
    EXPECT_EQ(Q.SanctionsPrecedentesAvecSursis(nouvelle, total, false),
              (TypeEnsembleCardinal{a, b}));
    EXPECT_FLOAT_EQ(total, 5);
    EXPECT_EQ(Q.SanctionsPrecedentesAvecSursis(nouvelle, total, true), TypeEnsembleCardinal{});
    EXPECT_FLOAT_EQ(total, 0);
    // Once recorded, a stays with the new one only.
    R.Creer(TypeRelationSanctionSanctionsPrecedentes{0, nouvelle, a});
    // The 5 is now split: b's 3 stay proposed, a's 2 move to the recorded side.
    EXPECT_EQ(Q.SanctionsPrecedentesAvecSursis(nouvelle, total, false), TypeEnsembleCardinal{b});
    EXPECT_FLOAT_EQ(total, 3);
    EXPECT_EQ(Q.SanctionsPrecedentesAvecSursis(nouvelle, total, true), TypeEnsembleCardinal{a});
    EXPECT_FLOAT_EQ(total, 2);
    // A sanction that is no temporary exclusion gives its recorded ones.
    const uint32_t blame = Sanction(Anne, GS_Blame, Lundi);
    R.Creer(TypeRelationSanctionSanctionsPrecedentes{0, blame, b});
    EXPECT_EQ(Q.SanctionsPrecedentesAvecSursis(blame, total, false), TypeEnsembleCardinal{b});
    EXPECT_FLOAT_EQ(total, 3);
    EXPECT_EQ(Q.SanctionsPrecedentesAvecSursis(0, total, false), TypeEnsembleCardinal{});
    EXPECT_FLOAT_EQ(total, 0);
}

TEST_F(TRequetesSanctionEssai, Motifs) {
    // ancien is the one motive created with both flags set; the historised and published answers
    // below rest on it.
    const uint32_t insulte = Objet(u"Insulte"_s), ancien = Objet(u"Ancien"_s, true, true),
                   vol = Objet(u"Vol"_s);
    const uint32_t seule = Sanction(Anne, GS_Blame, Lundi);
    // The 2020 date puts this sanction outside the year, which is why it comes back in horsAnnee.
    const uint32_t liee = Sanction(Anne, GS_Blame, Jour(2020, 5, 4));
    Motif(MD_Sanction, seule, insulte);
    Motif(MD_Sanction, liee, insulte);
    const uint32_t bagarre = Incident(Lundi), menace = Incident(Lundi + 1);
    Motif(MD_Incident, bagarre, ancien);
    Motif(MD_Incident, menace, vol);
    Mesure(bagarre, GRPS_Sanction, liee);
    Mesure(menace, GRPS_Sanction, liee);

    EXPECT_TRUE(Q.EstSanctionSansIncident(seule));
    EXPECT_TRUE(Q.EstSanctionLieeAUnIncident(liee));
    EXPECT_EQ(Q.MotifsDeSanction(seule), TypeEnsembleCardinal{insulte});
    // Linked to incidents, its own motive rows are not read.
    EXPECT_EQ(Q.MotifsDeSanction(liee), (TypeEnsembleCardinal{ancien, vol}));
    EXPECT_EQ(Q.MotifsHistorisesDeSanction(liee).Items(), TCardinalDynArray{ancien});
    EXPECT_TRUE(Q.SanctionAUnMotifPublie(liee));
    EXPECT_FALSE(Q.SanctionAUnMotifPublie(seule));
    TCardinalDynArray horsAnnee{99};
    // The reverse lookup reads the sanctions' own motive rows: insulte finds liee although
    // MotifsDeSanction does not report it. vol reaches liee through an incident, so
    // SanctionsDeMotif gives nothing for it. The 99 in horsAnnee is replaced, not kept.
    EXPECT_EQ(Q.SanctionsDeMotifAvecHorsAnnee(insulte, horsAnnee),
              (TypeEnsembleCardinal{seule, liee}));
    EXPECT_EQ(horsAnnee, TCardinalDynArray{liee});
    EXPECT_EQ(Q.SanctionsDeMotif(vol), TypeEnsembleCardinal{});
}
