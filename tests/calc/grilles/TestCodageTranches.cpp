/*
 * Checks how grid bands are packed into integers and unpacked again: a resource as kind and
 * number, a cycle alone, or a cycle with a day. It then covers the table that links the grid's day
 * columns to days of a cycle, the column titles, and the conversion of a date range into bands.
 * The codecs are created on a shared dimension, and the tests use them through plain pointers or
 * interfaces, so that dimension has to stay alive as long as they do. Domains are sets of weeks
 * held in 64 bits, which explains the limits tested around 62 to 64.
 */
#include "calc/grilles/CodageTranches.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/grilles/GrillesEssai.h"
#include "core/dates/DateHeure.h"
#include "core/socle/Locale.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace grilles_essai;
using namespace Qt::StringLiterals;

TEST(CodageTranches, Ressources) {
    struct Cas {
        TypeRessourceEx ressource;
        TypeCodeTranche tranche;
        TypeRessourceEx retour;
    };
    // The kind sits above bit 27 and the number in the 27 bits below. In the last case the number
    // is cut to 7; without the cut, its high bit would carry into the kind and turn 2 into 3.
    const Cas cas[] = {
        {{SalleEx, 12}, (4u << 27) + 12, {SalleEx, 12}},
        {{InvalideEx, 0}, 1476395008u, {InvalideEx, 0}},
        // A number of 2^27 or more loses its high bits.
        {{ClasseEx, (1u << 27) + 7}, (2u << 27) + 7, {ClasseEx, 7}},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(TInfoCommune_ImplCodageMaster::_RessourceExEnTranche(c.ressource), c.tranche);
        EXPECT_EQ(TInfoCommune_ImplCodageMaster::_TrancheEnRessourceEx(c.tranche), c.retour);
    }
    EXPECT_EQ(TInfoCommune_ImplCodageMaster::_TrancheEnRessourceEx((7u << 27) + 5).Numero, 5u);

    // A holder of a grid whose bands are resources answers the band's resource.
    const TRessourcesGrilleMultiEnTranche m(TypeRessourceExDynArray{{ClasseEx, 1}}, {});
    // The answer comes from decoding the band: the holder was built with class 1 and still returns
    // room 12.
    EXPECT_EQ(m.PourTranche(int32_t((4u << 27) + 12)), TypeRessourceEx(SalleEx, 12));
}

TEST(CodageTranches, Cycles) {
    TPtr<TCommuneDix> commune = Creer<TCommuneDix>();
    // The returned pointer is dropped at once; the codec is then reached by asking the dimension
    // for its interface.
    Creer<TInfoCommune_ImplCodageCycle>(commune.get());
    const TPtr<IInfoCommuneCodageCycle> c =
        Interroger<IInfoCommuneCodageCycle>(CommeCommune(commune.get()));
    ASSERT_TRUE(c);
    // Only 1 to 62 are valid cycles here. Anything else gives an empty domain and not an error.
    for (const TypeCodeTranche t : {0u, 63u, 70u, cTrancheNulle})
        EXPECT_TRUE(c->TrancheEnDomaine(t).EstVide()) << t;
    EXPECT_EQ(c->TrancheEnDomaine(62), TypeDomaine::FromArray({62}));
    // The bands come out in ascending order, whatever the order of the input.
    EXPECT_EQ(c->DomaineEnTranches(TypeDomaine::FromArray({9, 2, 5})),
              (QList<TypeCodeTranche>{2, 5, 9}));
    const TypeCodeTranche tranches[] = {3, 0, 7};
    EXPECT_EQ(c->TranchesEnDomaine(tranches), TypeDomaine::FromArray({3, 7}));
}

TEST(CodageTranches, CyclesEtJours) {
    using T = TInfoCommune_ImplCodageCycleEtJour;
    // The cycle goes in the high 16 bits and the day in the low ones: 3 * 65536 + 2 = 196610.
    EXPECT_EQ(T::_CycleEtJourEnTranche(3, 2), 196610u);
    struct Cas {
        TypeCodeTranche tranche;
        int32_t cycle, jour;
        TypeDomaine domaine;
    };
    const Cas cas[] = {
        {196610u, 3, 2, TypeDomaine::FromArray({3})},
        {cTrancheNulle, 1, 0, {}},
        // No 1..62 check here; week 64 and above give nothing.
        {(63u << 16) + 1, 63, 1, TypeDomaine(uint64_t(1) << 63)},
        {(64u << 16) + 1, 64, 1, {}},
    };
    for (const Cas &c : cas) {
        // Starting from -1 shows that both outputs are written in every case, including the null
        // band, which gives cycle 1 and day 0 with an empty domain.
        int32_t cycle = -1, jour = -1;
        EXPECT_EQ(T::_TrancheEnCycleEtJour(c.tranche, cycle, jour), c.domaine) << c.tranche;
        EXPECT_EQ(cycle, c.cycle);
        EXPECT_EQ(jour, c.jour);
    }
    TPtr<TCommuneDix> commune = Creer<TCommuneDix>();
    T *codage = Creer<T>(commune.get()).get();
    const TypeCodeTranche liste[] = {T::_CycleEtJourEnTranche(2, 1), T::_CycleEtJourEnTranche(3, 0),
                                     T::_CycleEtJourEnTranche(70, 1),
                                     T::_CycleEtJourEnTranche(4, 1)};
    // Week 70 is left out although its day is 1, since it has no place in a 64-bit domain.
    EXPECT_EQ(codage->TranchesDuJour(liste, 1), (QList<TypeCodeTranche>{liste[0], liste[3]}));
    EXPECT_EQ(codage->TranchesEnDomaine(liste), TypeDomaine::FromArray({2, 3, 4}));
}

namespace {

// AHebdo is the column in the grid, ACycle the week it belongs to and AIndice the zero-based day
// of the cycle.
TypeJourDeCycleGrille Jour(int32_t AHebdo, int32_t ACycle, int32_t AIndice, bool AHorsCycle = false,
                           TDateTime ADate = 0.0) {
    TypeJourDeCycleGrille j;
    j.Date = ADate;
    j.IndiceHebdo = AHebdo;
    j.Cycle = ACycle;
    j.Indice = AIndice;
    if (AHorsCycle) j.Infos = {IJC_HorsCycle};
    return j;
}

} // namespace

TEST(CodageTranches, JoursHebdoEtJoursDeCycle) {
    // Weeks 1 and 2 of two days; the second day of week 2 lies outside the cycle.
    const TypeJoursDeCycleGrille jours{Jour(0, 1, 0), Jour(1, 1, 1), Jour(2, 2, 2),
                                       Jour(3, 2, 0, true)};
    TPtr<TCommuneDix> commune = Creer<TCommuneDix>();
    auto *m =
        Creer<TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle>(commune.get(), nullptr, jours)
            .get();
    TypeJourDeCycleGrille j;
    EXPECT_TRUE(m->GetTypeJourDeCycle(3, j, false));
    EXPECT_EQ(j.Cycle, 2);
    // The last argument restricts the search to days inside the cycle, which excludes column 3.
    // Column 4 does not exist, so it fails either way.
    EXPECT_FALSE(m->GetTypeJourDeCycle(3, j, true));
    EXPECT_FALSE(m->GetTypeJourDeCycle(4, j, false));

    QList<int32_t> l;
    EXPECT_TRUE(m->GetJoursHebdoDeJourCycle(0, l));
    // Column 3 is listed too: it carries cycle day 0, and this lookup does not filter out days
    // outside the cycle.
    EXPECT_EQ(l, (QList<int32_t>{0, 3}));
    // A cycle day no column shows: [0], not an empty list.
    EXPECT_FALSE(m->GetJoursHebdoDeJourCycle(5, l));
    // The list alone looks like a valid answer for column 0, so callers must test the returned
    // value.
    EXPECT_EQ(l, QList<int32_t>{0});

    TypeJoursDeCycleGrille duCycle;
    EXPECT_TRUE(m->GetJoursCycleDeCycle(2, duCycle));
    ASSERT_EQ(duCycle.size(), 1);
    EXPECT_EQ(duCycle[0].IndiceHebdo, 2);
    EXPECT_FALSE(m->GetJoursCycleDeCycle(3, duCycle));

    const int32_t hebdo[] = {3, 9, 2, 0};
    // Of the four candidates, 3 lies outside the cycle, 9 has no column and 0 belongs to week 1.
    EXPECT_EQ(m->FiltreJoursHebdoDuCycle(hebdo, 2), QList<int32_t>{2});
    int32_t jour = -1;
    EXPECT_TRUE(m->JourHebdoDeJoursHebdoPourCycle(hebdo, 1, jour));
    EXPECT_EQ(jour, 0);
    EXPECT_FALSE(m->JourHebdoDeJoursHebdoPourCycle(hebdo, 5, jour));
    EXPECT_EQ(jour, 0);
    EXPECT_TRUE(m->EstJourCycleDeCycleDansJoursHebdo(1, 1, jour));
    EXPECT_EQ(jour, 1);
    // Column 3 has cycle day 0 and week 2 but does not match, because it lies outside the cycle.
    EXPECT_FALSE(m->EstJourCycleDeCycleDansJoursHebdo(0, 2, jour));
    EXPECT_EQ(m->GetJoursHebdo(true), (QList<int32_t>{0, 1, 2}));
    const int32_t tous[] = {0, 1, 2, 3, 1};
    // The result holds neither column 3 nor the repeated 1.
    EXPECT_EQ(
        TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle::JoursHebdoDeJoursCycleEnJoursBase(
            tous, jours),
        (QList<int32_t>{0, 1, 2}));

    // The same array again is not a change; a copy with the same content made apart is.
    EXPECT_FALSE(m->SetJoursDeCycle(jours));
    TypeJoursDeCycleGrille autre = jours;
    // Assigning a Qt list shares its storage, so without this call the next check would pass the
    // same array and see no change.
    autre.detach();
    EXPECT_TRUE(m->SetJoursDeCycle(autre));
}

TEST(CodageTranches, TitresDesJours) {
    // The time of day is dropped so that the column's date is the whole day.
    const TDateTime aujourdhui = std::floor(Maintenant());
    const QDate date = DateTimeEnQDateTime(aujourdhui).date();
    const TypeJoursDeCycleGrille jours{Jour(0, 1, 2, false, aujourdhui),
                                       Jour(1, 1, 0, true, aujourdhui + 1)};
    TPtr<TCommuneDix> commune = Creer<TCommuneDix>();
    auto *m =
        Creer<TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle>(commune.get(), nullptr, jours)
            .get();
    const QChar sep = ParametresLocale().SeparateurDate;
    QString court, long_;
    TypeStylesPolice style;
    m->GetTexteCourtLong(0, court, long_, style);
    // The label is the cycle day plus one, so index 2 reads J3. Day and month are padded to two
    // digits: 5 March with "/" ends in " 05/03(J3)".
    EXPECT_TRUE(long_.endsWith(u" %1%2%3(J3)"_s.arg(date.day(), 2, 10, QChar(u'0'))
                                   .arg(sep)
                                   .arg(date.month(), 2, 10, QChar(u'0'))))
        << long_.toStdString();
    EXPECT_TRUE(court.endsWith(u"(J3)"_s));
    EXPECT_TRUE(style.Contient(TypeStylePolice::fsBold));

    // Outside the cycle: no bracketed label; not today: no bold added.
    TypeStylesPolice autre;
    m->GetTexteCourtLong(1, court, long_, autre);
    EXPECT_FALSE(long_.contains(u'('));
    EXPECT_TRUE(autre.EstVide());

    // Outside the columns: empty texts, style kept.
    m->GetTexteCourtLong(7, court, long_, style);
    EXPECT_TRUE(court.isEmpty() && long_.isEmpty());
    EXPECT_TRUE(style.Contient(TypeStylePolice::fsBold));
}

namespace {

// The year from Monday 1 September 2025.
struct CodageTranchesDates : TEcoleCalculEssai {
    void SetUp() override {
        SemainesAB(44);
        // The year spans 306 days, both ends included, which 44 weeks cover.
        Annee(45901, 46206);
    }
};

} // namespace

TEST_F(CodageTranchesDates, DatesEnTranches) {
    TPtr<TCommuneDix> commune = Creer<TCommuneDix>();
    auto *codage = Creer<TInfoCommune_ImplCodageCycleEtJour>(commune.get()).get();
    // From two days before the year to its second day: the days before it are skipped.
    const QList<TypeCodeTranche> t = codage->DatesTimesEnTranches(*Base, 45899.7, 45902.2);
    ASSERT_EQ(t.size(), 2);
    int32_t cycle = 0, jour = 0;
    TInfoCommune_ImplCodageCycleEtJour::_TrancheEnCycleEtJour(t[0], cycle, jour);
    int32_t semaine = -1, jourAttendu = -1;
    ASSERT_TRUE(Base->RequetesDatesCycles->SemaineDeDate(45901, 2, semaine, jourAttendu));
    EXPECT_EQ(cycle, semaine);
    EXPECT_EQ(jour, jourAttendu);
    // The day is in the low bits, so the next day of the same week is the code plus one.
    EXPECT_EQ(t[1], t[0] + 1);
    // An end before the start: nothing.
    EXPECT_TRUE(codage->DatesTimesEnTranches(*Base, 45910, 45905).isEmpty());
}
