/*
 * Checks the table of boarders' absences, whose spans run between two moments, stored as a day
 * plus a fraction for the hour, with both ends included. The tests create the default reason
 * before the first absence, because a row without a reason is refused. They then cover the key,
 * searches by moment, by pupil and by reason, and the limits that count in whole days. The last
 * test checks that the query object holds the tables of the same base.
 */
#include "school/viescolaire/AbsenceInternat.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Eleve.h"
#include "school/eleves/RegimeEleve.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/RequetesAbsenceInternat.h"

using namespace Qt::StringLiterals;

namespace {
// Monday 2017-09-11.
const double Lundi = Jour(2017, 9, 11);
// 18 hours gives AJour + 0.75, and 7.5 means 07:30. Expected and stored moments go through the
// same sum, so they can be compared exactly.
double A(double AJour, double AHeure) { return AJour + AHeure / 24; }

// Holds no default reason, because the first test needs to see the table before that reason
// exists. Each test must therefore call MotifNonEncoreConnu before it uses Absence.
struct TAbsencesInternatEssai : TVieScolaireEssai {
    TXiAbsenceInternat &I = *Base->XiAbsenceInternat;
    uint32_t Eleve1 = Eleve(u"Durand"_s), Eleve2 = Eleve(u"Petit"_s);

    uint32_t Absence(uint32_t AEleve, double ADebut, double AFin, bool AReglee = false) {
        TypeAbsenceInternat r;
        I.ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.DateDebut = ADebut;
        r.DateFin = AFin;
        r.Reglee = AReglee;
        return I.Creer(r);
    }
};
} // namespace

TEST_F(TAbsencesInternatEssai, ParDefautEtRefus) {
    TypeAbsenceInternat r;
    I.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroMotif, 0u);
    // The reason is read at each call, not when the table was made.
    const uint32_t nonConnu = MotifNonEncoreConnu();
    I.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroMotif, nonConnu);
    EXPECT_EQ(r.NumeroLettreType, 0u);
    EXPECT_EQ(r.DateDebut, 0.0);

    const uint32_t a = Absence(Eleve1, A(Lundi, 18), A(Lundi + 1, 8));
    EXPECT_EQ(I.Get(a)->NumeroMotif, nonConnu);
    // The key is the pupil and the start: a later end does not make a second row acceptable,
    // another pupil does.
    EXPECT_THROW(Absence(Eleve1, A(Lundi, 18), A(Lundi + 2, 8)), EExceptionCreationImpossible);
    EXPECT_NE(Absence(Eleve2, A(Lundi, 18), A(Lundi + 1, 8)), 0u);
    EXPECT_THROW(Absence(0, A(Lundi, 20), A(Lundi, 21)), EExceptionReferencementInvalide);
    r.NumeroEleve = Eleve1;
    r.DateDebut = A(Lundi, 20);
    // The other fields of r are valid by now, so the refusal comes from the missing reason.
    r.NumeroMotif = 0;
    EXPECT_THROW(I.Creer(r), EExceptionReferencementInvalide);
    EXPECT_EQ(I.GetNumeroEleve(a), Eleve1);
    EXPECT_EQ(I.GetDateFin(a), A(Lundi + 1, 8));
    // An unknown number reads as 0 or false and does not throw.
    EXPECT_EQ(I.GetDateDebut(999), 0.0);
    EXPECT_FALSE(I.GetReglee(999));
}

TEST_F(TAbsencesInternatEssai, EntreDates) {
    MotifNonEncoreConnu();
    const uint32_t nuit = Absence(Eleve1, A(Lundi, 18), A(Lundi + 1, 8));
    const uint32_t jeudi = Absence(Eleve1, A(Lundi + 3, 12), A(Lundi + 3, 14));
    const uint32_t autre = Absence(Eleve2, A(Lundi + 1, 7), A(Lundi + 1, 7.5));
    // Spans of a single moment test the ends: 18:00 on Monday and 08:00 on Tuesday both still
    // belong to nuit. The span from Tuesday 08:30 to Thursday 11:00 falls in the gap before jeudi
    // starts at 12:00.
    const struct {
        double debut, fin;
        TCardinalDynArray eleve1;
        TCardinalDynArray tous;
    } cas[] = {
        {A(Lundi + 1, 7), A(Lundi + 1, 9), {nuit}, {nuit, autre}},
        {A(Lundi, 23), A(Lundi, 23), {nuit}, {nuit}},
        {A(Lundi + 1, 8), A(Lundi + 1, 8), {nuit}, {nuit}},
        {A(Lundi, 18), A(Lundi, 18), {nuit}, {nuit}},
        {A(Lundi + 1, 8.5), A(Lundi + 3, 11), {}, {}},
        {A(Lundi, 0), A(Lundi, 17), {}, {}},
        {A(Lundi, 0), A(Lundi + 6, 0), {nuit, jeudi}, {nuit, autre, jeudi}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(I.AbsencesDeLEleveEntreDates(Eleve1, c.debut, c.fin), c.eleve1) << c.debut;
        TCardinalDynArray tous = c.tous;
        // The cases list the absences by start, but the set gives its items by number, and autre
        // was created after jeudi; sorting brings both to the same order.
        std::sort(tous.begin(), tous.end());
        EXPECT_EQ(I.AbsencesEntreDates(c.debut, c.fin).Items(), tous) << c.debut;
    }
    EXPECT_EQ(I.AbsenceDeLEleveALaDate(Eleve1, A(Lundi, 23)), nuit);
    EXPECT_EQ(I.AbsenceDeLEleveALaDate(Eleve1, A(Lundi + 1, 9)), 0u);
    EXPECT_EQ(I.AbsenceDeLEleveALaDate(Eleve2, A(Lundi, 23)), 0u);
}

TEST_F(TAbsencesInternatEssai, ParEleveMotifEtReglee) {
    const uint32_t nonConnu = MotifNonEncoreConnu();
    TypeMotifAbsenceEleve m;
    Base->XiMotifAbsenceEleve->ValeursParDefautDe(m);
    m.Libelle = u"Maladie"_s;
    const uint32_t maladie = Base->XiMotifAbsenceEleve->Creer(m);

    // Started later, ended earlier: by end.
    const uint32_t longue = Absence(Eleve1, A(Lundi, 18), A(Lundi + 4, 8), true);
    const uint32_t courte = Absence(Eleve1, A(Lundi + 1, 18), A(Lundi + 2, 8));
    TypeAbsenceInternat r = *I.Get(courte);
    r.NumeroMotif = maladie;
    I.Modifier(courte, r);
    const uint32_t autre = Absence(Eleve2, A(Lundi, 18), A(Lundi + 1, 8), true);

    // courte ends on Wednesday and longue on Friday, so courte comes first although it started a
    // day later and was created second.
    EXPECT_EQ(I.AbsencesDeLEleve(Eleve1), (TCardinalDynArray{courte, longue}));
    EXPECT_EQ(I.AbsencesDeLEleveSelonReglee(Eleve1, true).Items(), TCardinalDynArray{longue});
    EXPECT_EQ(I.AbsencesDeLEleveSelonReglee(Eleve1, false).Items(), TCardinalDynArray{courte});
    EXPECT_EQ(I.AbsencesDeMotif(maladie), TCardinalDynArray{courte});
    EXPECT_EQ(I.AbsencesDeMotif(nonConnu).size(), 2);
    // No letter type was set on the three absences, so asking for 0 returns them all; the same
    // goes for the SMS type.
    EXPECT_EQ(I.AbsencesDeLettreType(0).size(), 3);
    EXPECT_EQ(I.AbsencesDeSMSType(0).size(), 3);
    EXPECT_TRUE(I.AbsencesDeLEleve(Eleve(u"Sans"_s)).isEmpty());
    (void)autre;
}

TEST_F(TAbsencesInternatEssai, PremiereAvantDateEtPlusDUnAn) {
    MotifNonEncoreConnu();
    EXPECT_TRUE(I.PremiereAbsenceAvantDate(Lundi, true).isEmpty());
    const uint32_t lundi = Absence(Eleve1, A(Lundi, 18), A(Lundi + 1, 8));
    Absence(Eleve2, A(Lundi + 2, 18), A(Lundi + 3, 8));
    // The date is cut to its day. Monday 23:00 without inclus finds nothing although the absence
    // began at 18:00, and Monday 09:00 with inclus finds it although it had not begun yet.
    const struct {
        double date;
        bool inclus;
        TCardinalDynArray attendu;
    } cas[] = {
        {A(Lundi, 23), false, {}},
        {A(Lundi, 9), true, {lundi}},
        {Lundi + 1, false, {lundi}},
        {Lundi - 1, true, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(I.PremiereAbsenceAvantDate(c.date, c.inclus), c.attendu)
            << c.date << " " << c.inclus;

    // Seen from 1 March 2018 the limit is 1 March 2017. This absence starts one hour before that
    // day and is found even though it ends after it, so the start decides; the next one starts
    // exactly at the limit and is left out.
    const uint32_t veille = Absence(Eleve1, A(Jour(2017, 2, 28), 23), A(Jour(2017, 3, 2), 8));
    Absence(Eleve2, Jour(2017, 3, 1), A(Jour(2017, 3, 1), 20));
    // The object has to stay alive during the query, which takes its current day from it.
    const TAujourdhuiEssai aujourdhui(Jour(2018, 3, 1));
    EXPECT_EQ(I.AbsencesDePlusDUnAn().Items(), TCardinalDynArray{veille});
}

TEST_F(TAbsencesInternatEssai, RequetesTiennentLesTables) {
    const TRequetesAbsenceInternat &q = *Base->RequetesAbsenceInternat;
    // Addresses are compared, not contents: the queries must work on the base's own tables and not
    // on copies.
    EXPECT_EQ(&q.AbsencesInternat(), Base->XiAbsenceInternat);
    EXPECT_EQ(&q.Eleves(), Base->XiEleve);
    EXPECT_EQ(&q.Regimes(), Base->XiRegimeEleve);
    EXPECT_EQ(&q.DatesCycles(), Base->RequetesDatesCycles);
}
