/*
 * Checks three tables about school meals: absences and presences, with one row per pupil and day,
 * and controls, with one row per day. A row covers both midday and evening, and in the first two
 * tables each meal has its own set of states, so many tests fill one meal and ask about the other.
 * Some methods compare the date as given while others first cut it to the day; adding 0.5 to a
 * date tells the two apart. The fixture creates the default reason before any absence, since a row
 * without one is refused.
 */
#include "school/viescolaire/AbsenceRepas.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/ControleDemiPension.h"
#include "school/viescolaire/EtatAbsenceRepas.h"
#include "school/viescolaire/GenreAbsenceRepas.h"
#include "school/viescolaire/PresenceEleveRepas.h"

using namespace Qt::StringLiterals;

namespace {
// A date at midnight, so adding 1 moves to the next day and adding 0.5 gives noon of the same day.
const double Lundi = Jour(2017, 9, 11);
const TypeSetEtatAbsenceRepas Prevue{EAR_Prevue}, Effective{EAR_Effective}, Validee{EAR_Validee},
    Aucun{};

struct TAbsencesRepasEssai : TVieScolaireEssai {
    TXiAbsenceRepas &R = *Base->XiAbsenceRepas;
    // Initialised before any test body runs, so ValeursParDefautDe finds a reason to put in each
    // row.
    uint32_t NonConnu = MotifNonEncoreConnu();
    uint32_t Eleve1 = Eleve(u"Durand"_s), Eleve2 = Eleve(u"Petit"_s);

    uint32_t Absence(uint32_t AEleve, double ADate, TypeSetEtatAbsenceRepas AMidi,
                     TypeSetEtatAbsenceRepas ASoir, bool AReglee = false) {
        TypeAbsenceRepas r;
        R.ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.DateRepas = ADate;
        // The order of the braces matters: midday comes first and evening second, as the indexes
        // RepasMidi and RepasSoir expect.
        r.GenreAbsenceRepas = {AMidi, ASoir};
        r.Reglee = AReglee;
        return R.Creer(r);
    }
};
} // namespace

TEST_F(TAbsencesRepasEssai, ParDefautEtRefus) {
    TypeAbsenceRepas r;
    R.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroMotif, NonConnu);
    EXPECT_EQ(r.NumeroLettreType, 0u);
    EXPECT_EQ(r.NumeroSMSType, 0u);
    EXPECT_TRUE(r.GenreAbsenceRepas[RepasMidi].EstVide());
    EXPECT_TRUE(r.GenreAbsenceRepas[RepasSoir].EstVide());
    EXPECT_FALSE(r.SaisieManuellePrev[RepasMidi] || r.SaisieManuellePrev[RepasSoir]);
    // Each meal's set of states takes one byte; a set that outgrew it would stop the build here.
    static_assert(sizeof(TypeGenreAbsenceRepas) == 2);

    const uint32_t soir = Absence(Eleve1, Lundi, Aucun, Prevue);
    EXPECT_EQ(R.Get(soir)->NumeroMotif, NonConnu);
    EXPECT_TRUE(R.GetGenreAbsenceRepas(soir)[RepasMidi].EstVide());
    EXPECT_EQ(R.GetGenreAbsenceRepas(soir)[RepasSoir], Prevue);
    EXPECT_FALSE(R.EstMidiPrevu(soir));
    EXPECT_TRUE(R.EstSoirPrevu(soir));

    // One row per pupil and day, both meals in it.
    EXPECT_THROW(Absence(Eleve1, Lundi, Prevue, Aucun), EExceptionCreationImpossible);
    // Changing either half of the key, the pupil or the day, is enough for a new row.
    EXPECT_NE(Absence(Eleve2, Lundi, Prevue, Aucun), 0u);
    EXPECT_NE(Absence(Eleve1, Lundi + 1, Prevue, Aucun), 0u);
    EXPECT_THROW(Absence(0, Lundi + 2, Prevue, Aucun), EExceptionReferencementInvalide);
    r.NumeroEleve = Eleve1;
    r.DateRepas = Lundi + 3;
    // r keeps the defaults apart from the pupil and the day, so the reason is what gets it
    // refused.
    r.NumeroMotif = 0;
    EXPECT_THROW(R.Creer(r), EExceptionReferencementInvalide);

    // An unknown number reads as empty sets, date 0 and false, with no exception.
    EXPECT_TRUE(R.GetGenreAbsenceRepas(999)[RepasSoir].EstVide());
    EXPECT_EQ(R.GetDateRepas(999), 0.0);
    EXPECT_FALSE(R.EstSoirPrevu(999));
    EXPECT_FALSE(R.EstValidee(999));
}

TEST_F(TAbsencesRepasEssai, JourExactOuJourEntier) {
    const uint32_t a = Absence(Eleve1, Lundi, Prevue, Aucun);
    EXPECT_EQ(R.AbsenceRepasDeLEleveALaDate(Eleve1, Lundi), a);
    // The stored day against the date as given: a time of day finds nothing, where the
    // expected-absence test cuts to the day.
    EXPECT_EQ(R.AbsenceRepasDeLEleveALaDate(Eleve1, Lundi + 0.5), 0u);
    EXPECT_TRUE(R.EstAbsenceRepasPrevue(Eleve1, RepasMidi, Lundi + 0.5));
    EXPECT_FALSE(R.EstAbsenceRepasPrevue(Eleve1, RepasSoir, Lundi + 0.5));
    EXPECT_FALSE(R.EstAbsenceRepasPrevue(Eleve2, RepasMidi, Lundi));
    EXPECT_FALSE(R.EstAbsenceRepasPrevue(Eleve1, RepasMidi, Lundi + 1));
}

TEST_F(TAbsencesRepasEssai, AvecEtats) {
    const uint32_t a = Absence(Eleve1, Lundi, Prevue, Effective);
    const TypeSetEtatAbsenceRepas prevueEtEffective{EAR_Prevue, EAR_Effective};
    // The midday set holds Prevue and the evening set Effective. An empty request matches any row
    // of that pupil and day, even when all states are required. With two states asked for, one is
    // enough if tous is false, but both are needed if it is true, which the midday set does not
    // meet.
    const struct {
        TypeSetEtatAbsenceRepas etats;
        TypeGenreRepasEleve repas;
        bool tous;
        uint32_t attendu;
    } cas[] = {
        {Aucun, RepasMidi, false, a},
        {Aucun, RepasSoir, true, a},
        {prevueEtEffective, RepasMidi, false, a},
        {prevueEtEffective, RepasMidi, true, 0},
        {Prevue, RepasMidi, true, a},
        {Validee, RepasMidi, false, 0},
        {Prevue, RepasSoir, false, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.AbsenceRepasAvecEtats(Eleve1, Lundi, c.repas, c.etats, c.tous), c.attendu)
            << int(c.repas) << " " << c.tous;
    // An empty request still needs a row: this pupil has none that day, so the answer is 0.
    EXPECT_EQ(R.AbsenceRepasAvecEtats(Eleve2, Lundi, RepasMidi, Aucun, false), 0u);
    EXPECT_EQ(R.AbsenceRepasAvecEtats(Eleve2, Lundi, RepasMidi, Prevue, false), 0u);
}

TEST_F(TAbsencesRepasEssai, AvantEtApres) {
    const uint32_t j0 = Absence(Eleve1, Lundi, Prevue, Aucun);
    const uint32_t j1 = Absence(Eleve1, Lundi + 1, Aucun, Effective);
    const uint32_t j1b = Absence(Eleve2, Lundi + 1, Prevue, Aucun);
    const uint32_t j2 = Absence(Eleve1, Lundi + 2, Validee, Aucun);
    const uint32_t j3 = Absence(Eleve2, Lundi + 3, Prevue, Prevue);
    const TypeSetEtatAbsenceRepas tous = TypeSetEtatAbsenceRepas::Plein();
    // Rows before come by rising date and rows after by falling date, and two rows of the same day
    // are reversed too. The date is cut to its day, so Lundi + 1.5 without inclus leaves out the
    // whole of Tuesday on both sides; with inclus, Tuesday's rows appear in both lists. A row
    // matches when either meal holds one of the states.
    const struct {
        double date;
        bool inclus;
        TypeSetEtatAbsenceRepas etats;
        TCardinalDynArray avant, apres;
    } cas[] = {
        {Lundi + 1.5, false, tous, {j0}, {j3, j2}},
        {Lundi + 1, true, tous, {j0, j1, j1b}, {j3, j2, j1b, j1}},
        {Lundi + 2, false, Prevue, {j0, j1b}, {j3}},
        {Lundi + 2, true, Effective, {j1}, {}},
        {Lundi, false, tous, {}, {j3, j2, j1b, j1}},
        {Lundi + 9, true, Validee, {j2}, {}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(R.AbsencesRepasAvant(c.date, c.inclus, c.etats), c.avant)
            << c.date << " " << c.inclus;
        EXPECT_EQ(R.AbsencesRepasApres(c.date, c.inclus, c.etats), c.apres)
            << c.date << " " << c.inclus;
    }
    // With Wednesday as today, yesterday is Tuesday. Tuesday's rows are left out, so Monday's is
    // the only one remaining.
    const TAujourdhuiEssai aujourdhui(Lundi + 2);
    EXPECT_EQ(R.AbsencesRepasAnterieuresAHier(), TCardinalDynArray{j0});
}

TEST_F(TAbsencesRepasEssai, ParEleve) {
    const uint32_t j0 = Absence(Eleve1, Lundi, Prevue, Aucun, true);
    const uint32_t j1 = Absence(Eleve1, Lundi + 1, Aucun, Validee);
    const uint32_t j2 = Absence(Eleve1, Lundi + 2, Effective, Prevue);
    const uint32_t j3 = Absence(Eleve1, Lundi + 3, Validee, Aucun, true);
    Absence(Eleve2, Lundi + 1, Prevue, Prevue);

    EXPECT_EQ(R.AbsencesRepasDeLEleve(Eleve1), (TCardinalDynArray{j0, j1, j2, j3}));
    // Both end days count. The last argument, when true, keeps the rows with a validated meal:
    // from Monday to Wednesday that is j1 alone, by its evening.
    EXPECT_EQ(R.AbsencesRepasDeLEleveEntre(Eleve1, Lundi + 1, Lundi + 3, false).Items(),
              (TCardinalDynArray{j1, j2, j3}));
    EXPECT_EQ(R.AbsencesRepasDeLEleveEntre(Eleve1, Lundi, Lundi + 2, true).Items(),
              TCardinalDynArray{j1});
    // j2 counts because its evening is expected, although its midday is already Effective; the
    // search limited to midday therefore drops it.
    EXPECT_EQ(R.AbsencesRepasPrevuesDeLEleveDepuis(Eleve1, Lundi), (TCardinalDynArray{j0, j2}));
    EXPECT_EQ(R.AbsencesRepasPrevuesDeLEleveDepuis(Eleve1, Lundi + 1), TCardinalDynArray{j2});
    EXPECT_EQ(R.AbsencesRepasPrevuesDeLEleveDepuisPourRepas(Eleve1, RepasMidi, Lundi),
              TCardinalDynArray{j0});
    EXPECT_EQ(R.AbsencesRepasDeLEleveReglees(Eleve1, true).Items(), (TCardinalDynArray{j0, j3}));
    EXPECT_EQ(R.AbsencesRepasDeLEleveReglees(Eleve1, false).Items(), (TCardinalDynArray{j1, j2}));
    EXPECT_TRUE(R.EstSoirValide(j1));
    EXPECT_FALSE(R.EstMidiValide(j1));
    EXPECT_TRUE(R.EstMidiValide(j3));
    // One validated meal makes the row validated: j1 has it in the evening and nothing at midday.
    EXPECT_TRUE(R.EstValidee(j1));
    EXPECT_FALSE(R.EstValidee(j2));
    // The four rows of the first pupil plus the one of the second, as all five kept the default
    // reason.
    EXPECT_EQ(R.AbsencesRepasDeMotif(NonConnu).size(), 5);
}

TEST_F(TAbsencesRepasEssai, PresencesEtControles) {
    TXiPresenceEleveRepas &P = *Base->XiPresenceEleveRepas;
    // Fills the midday meal alone; the braces leave the rest of the row at its initial values.
    const auto presence = [&](uint32_t AEleve, double ADate) {
        TypePresenceEleveRepas r{};
        r.NumeroEleve = AEleve;
        r.Date = ADate;
        r.GenrePresenceRepas[RepasMidi] = Prevue;
        return P.Creer(r);
    };
    // The second pupil's presence is created first, so that creation order and pupil order can
    // differ in the list for the day.
    const uint32_t p2 = presence(Eleve2, Lundi);
    const uint32_t p1 = presence(Eleve1, Lundi);
    const uint32_t p1b = presence(Eleve1, Lundi + 1);
    EXPECT_THROW(presence(Eleve1, Lundi), EExceptionCreationImpossible);
    // The date comes before the pupil here, the reverse of the similar search on absences. The
    // date is compared as given, so noon finds nothing.
    EXPECT_EQ(P.PresenceRepasDeLEleveALaDate(Lundi, Eleve1), p1);
    EXPECT_EQ(P.PresenceRepasDeLEleveALaDate(Lundi + 0.5, Eleve1), 0u);
    EXPECT_EQ(P.PresencesRepasDeLEleve(Eleve1), (TCardinalDynArray{p1, p1b}));
    // The rows of a day come in order of pupil number. The expected list is built from the actual
    // numbers, so the test does not depend on how the pupils were numbered.
    const TCardinalDynArray jour =
        Eleve1 < Eleve2 ? TCardinalDynArray{p1, p2} : TCardinalDynArray{p2, p1};
    EXPECT_EQ(P.PresencesRepasDuJour(Lundi + 0.5), jour);
    EXPECT_TRUE(P.PresencesRepasDuJour(Lundi + 2).isEmpty());

    TXiControleDemiPension &C = *Base->XiControleDemiPension;
    TypeControleDemiPension c{};
    c.Date = Lundi;
    c.Verrouille[RepasMidi] = true;
    c.NombreInscrits = {120, 40};
    const uint32_t controle = C.Creer(c);
    // The day alone is the key, so even an identical control is refused.
    EXPECT_THROW(C.Creer(c), EExceptionCreationImpossible);
    EXPECT_EQ(C.ControleDuJour(Lundi), controle);
    EXPECT_EQ(C.ControleDuJour(Lundi + 0.5), 0u);
    // Starting from 7 shows that the call writes the number in both outcomes: the row's number
    // when found, 0 when not.
    uint32_t numero = 7;
    // True for the evening although midday is the locked meal: what counts is that the day has a
    // row, whatever the meal's state.
    EXPECT_TRUE(C.ControleDuJourExiste(Lundi, RepasSoir, numero));
    EXPECT_EQ(numero, controle);
    EXPECT_FALSE(C.ControleDuJourExiste(Lundi + 1, RepasMidi, numero));
    EXPECT_EQ(numero, 0u);
    // The lock test cuts the date to its day, whereas ControleDuJour above found nothing at noon.
    EXPECT_TRUE(C.EstRepasVerrouille(Lundi + 0.5, RepasMidi));
    EXPECT_FALSE(C.EstRepasVerrouille(Lundi, RepasSoir));
    // A day without a control counts as not locked.
    EXPECT_FALSE(C.EstRepasVerrouille(Lundi + 1, RepasMidi));
}
