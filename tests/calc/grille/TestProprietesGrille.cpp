/*
 * Checks the bag of grid properties: defaults, bounds, memory of what changed, answers per grid
 * family, days with a date, grid dimensions, and reading and writing. A small fake base supplies
 * the shape of the day and the cycle; it is passed to the calls that need it, so a test can change
 * its mode between two calls. Setters note a property as modified only when its value really
 * changes, and the family queries are built on that record. The last two tests go through the bag
 * shared by the whole program, which they reset or replace by reading a stream.
 */
#include "calc/grille/ProprietesGrille.h"

#include "calc/grille/SauvegardeurTLV.h"
#include "core/serialisation/Flux.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Ten places a day in five sequences of two, five working days a cycle and a week; cycle 2
// has no date on day 4.
class TBaseEssai : public TBaseGrille {
public:
    int32_t GetPlacesParJour() override { return 10; }
    int32_t GetPlacesParSequence() override { return 2; }
    int32_t GetSequencesParJour() override { return 5; }
    int32_t GetJoursOuvresParCycle() override { return 5; }
    int32_t GetNbJoursOuvresSemaine() override { return 5; }
    TypeModeGrillesTav GetGrillesTavEnCycle() override { return Mode; }
    // A day has a date only in cycles 1 to 62, on days 0 to 4, and when the pair is not listed in
    // SansDate. The filtering tests rest on the single pair (2, 4).
    bool JourDeCycleADate(int32_t ACycle, int32_t AJour) override {
        return ACycle >= 1 && ACycle <= 62 && AJour >= 0 && AJour <= 4 &&
               !SansDate.contains({ACycle, AJour});
    }
    // Mode and SansDate are public so that a test can change them midway; the next call that
    // receives the base sees the new value.
    TypeModeGrillesTav Mode = TMG_CycleAvecferies;
    std::set<std::pair<int32_t, int32_t>> SansDate{{2, 4}};
};

TypeDomaine Domaine(std::initializer_list<int32_t> ACycles) {
    return TypeDomaine::FromArray(ACycles);
}

QStringList Modifiees(const TProprietesGrille &AProprietes) {
    QStringList r;
    for (const QString &n : AProprietes.GetPropsModifiees()) r.append(n);
    // Sorted so that the comparisons do not depend on the order in which the bag gives its names.
    r.sort();
    return r;
}

} // namespace

TEST(ProprietesGrille, DefautsEtMemoireDesJours) {
    TBaseEssai base;
    TProprietesGrille p;
    // With nothing stored, the answers come from the base: five working days give 0 to 4, ten
    // places a day give a last place of 9, and five days a week give a last day of 4.
    EXPECT_EQ(p.GetPlanningJoursOuvres(base), (QList<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(p.GetTavPlaceFinJour(base), 9);
    EXPECT_EQ(p.GetTavAHDBCDernierJourOuvre(base), 4);
    EXPECT_TRUE(p.GetAffichageHebdoDeBaseCycle(base));
    EXPECT_EQ(p.GetPlanningSallesAffichees(), TypeSallesAfficheesPlanning::Toutes());
    EXPECT_FALSE(p.SontPropsModifieesDe(TPDG_Planning));

    // A new first day drops the stored list.
    const std::array<int32_t, 2> joursStockes{0, 4};
    p.SetPlanningJoursOuvres(base, joursStockes);
    // The stored list {0, 4} would contradict a first day of 2. Once it is dropped, the days are
    // computed from first to last, hence 2, 3, 4 and not just 4.
    p.SetPlanningPremierJourOuvre(2);
    EXPECT_EQ(p.GetPlanningJoursOuvres(base), (QList<int32_t>{2, 3, 4}));
    EXPECT_TRUE(p.SontPropsModifieesDe(TPDG_Planning));
    EXPECT_FALSE(p.SontPropsModifieesDe(TPDG_Tav));

    // A list sets its first and last day and stays.
    const std::array<int32_t, 2> jours{1, 3};
    // Day 2 is absent from the list. Reading {1, 3} back shows that the list wins over the range 1
    // to 3 deduced from its ends.
    p.SetPlanningJoursOuvres(base, jours);
    EXPECT_EQ(p.GetPlanningPremierJourOuvre(), 1);
    EXPECT_EQ(p.GetPlanningDernierJourOuvre(base), 3);
    EXPECT_EQ(p.GetPlanningJoursOuvres(base), (QList<int32_t>{1, 3}));
    EXPECT_TRUE(p.JoursOuvresModifies(TPDG_PlanningJour));

    // The same list again remembers nothing.
    p.EffacerMemorisationPropsModifiees();
    p.SetPlanningJoursOuvres(base, jours);
    EXPECT_TRUE(Modifiees(p).isEmpty());
    // Nor does a value equal to its default.
    p.SetTavTrancheVerticale(true);
    p.SetPlanningSallesAffichees(TypeSallesAfficheesPlanning{1});
    EXPECT_TRUE(Modifiees(p).isEmpty());
    EXPECT_EQ(p.GetPlanningSallesAffichees().Bits, 1);
}

TEST(ProprietesGrille, SettersBornesEtRefuses) {
    TBaseEssai base;
    TProprietesGrille p;
    // The request for 9 is cut to 5 instead of being refused.
    p.SetTavNbHorairesVisibles(base, 9);
    EXPECT_EQ(p.GetTavNbHorairesVisibles(base), 5);
    // Read from a file above the bound: still capped.
    p.SetValeur(u"NbHorairesVisibles"_s, TValeurProp::Create(int32_t(40)));
    EXPECT_EQ(p.GetTavNbHorairesVisibles(base), 5);
    int32_t lignes = 0;
    EXPECT_TRUE(p.GetNbHorairesVisibles(base, TPDG_TavIndispo, lignes));
    EXPECT_EQ(lignes, 10);
    // This family has no such setting. The call answers false and still writes its output: lignes
    // held 10 from the previous call and becomes 0.
    EXPECT_FALSE(p.GetNbHorairesVisibles(base, TPDG_TavFixe, lignes));
    EXPECT_EQ(lignes, 0);

    // True refused in weekly cycles.
    base.Mode = TMG_CycleHebdomadaire;
    EXPECT_FALSE(p.GetAffichageHebdoDeBaseCycle(base));
    p.SetAffichageHebdoDeBaseCycle(base, true);
    EXPECT_FALSE(p.ProprieteExiste(u"AffichageHebdoDeBaseCycle"_s));
    EXPECT_FALSE(p.GetAffichageHebdoDeBaseCycle(base));

    // A colour is stored only with its flag; either change is remembered.
    p.EffacerMemorisationPropsModifiees();
    // With the flag off, the colour passed is ignored: the standard one is read and no colour
    // entry is created. The later call with the flag on changes both properties, which is why two
    // names are remembered.
    p.SetCouleurFondPersonnalisee(false, 0x123456);
    EXPECT_EQ(p.CouleurDe(TPCG_Fond), TProprietesGrille::cCouleurFondStandard);
    EXPECT_FALSE(p.ProprieteExiste(u"FondGrilleCouleur"_s));
    p.SetCouleurFondPersonnalisee(true, 0x123456);
    TColor c = 0;
    // This form returns whether the colour is custom and fills c in both cases, with the standard
    // colour when it is not.
    EXPECT_TRUE(p.CouleurDe(TPCG_Fond, c));
    EXPECT_EQ(c, 0x123456);
    EXPECT_FALSE(p.CouleurDe(TPCG_Ligne, c));
    EXPECT_EQ(c, TProprietesGrille::cCouleurLigneStandard);
    EXPECT_EQ(Modifiees(p), (QStringList{u"FondGrilleCouleur"_s, u"PersoFondGrilleCouleur"_s}));
    // The background colour also counts as a change for this family, although no property of its
    // own was set.
    EXPECT_TRUE(p.SontPropsModifieesDe(TPDG_MiseEnAttente));

    // A value of another kind reads as the default.
    p.SetValeur(u"PlaceFinJourTav"_s, TValeurProp::Create(u"9"_s));
    EXPECT_EQ(p.GetTavPlaceFinJour(base), 9);
}

TEST(ProprietesGrille, QuestionsParFamille) {
    TProprietesGrille p;
    // Only two properties are changed, one for the daily planning and one for the timetable. Each
    // row below then states the value a family must read and whether that family must report it as
    // modified, so a property wired to the wrong family shows up.
    p.SetPlanningTrancheVerticaleJour(false);
    p.SetTavNbTranchesVisibles(3);
    struct TCas {
        TypePropDeGrille famille;
        bool verticale, verticaleModifiee;
        int32_t tranches;
        bool tranchesModifiees;
    };
    const TCas cas[] = {
        {TPDG_Tav, true, false, 3, true},
        {TPDG_TavAHDBC, true, false, 3, true},
        {TPDG_TavFixe, true, false, 0, false},
        {TPDG_TavIndispo, true, false, 0, false},
        {TPDG_Planning, false, false, 0, false},
        {TPDG_PlanningJour, false, true, 0, false},
        {TPDG_PlanningMultiCycleJour, false, true, 0, false},
        {TPDG_PlanningCumul, false, false, 0, false},
        {TPDG_PlanningJourAccueil, false, false, 0, false},
        {TPDG_MiseEnAttente, true, false, 0, false},
    };
    for (const TCas &c : cas) {
        bool verticale = false;
        // Starts at a value no row expects, so a 0 read afterwards was written by the call.
        int32_t tranches = -1;
        EXPECT_EQ(p.GetTrancheVerticale(c.famille, verticale), c.verticaleModifiee) << c.famille;
        EXPECT_EQ(verticale, c.verticale) << c.famille;
        EXPECT_EQ(p.GetNbTranchesVisibles(c.famille, tranches), c.tranchesModifiees) << c.famille;
        EXPECT_EQ(tranches, c.tranches) << c.famille;
    }
    // This query and GetTrancheVerticale differ for the same family: the change to the daily
    // planning is reported here, while the table above expects false from the other one.
    EXPECT_TRUE(p.TrancheVerticaleModifiee(TPDG_PlanningJourAccueil));
    EXPECT_FALSE(p.TrancheVerticaleModifiee(TPDG_Planning));
    bool horaire = false;
    EXPECT_FALSE(p.GetAvecAffichageHoraire(TPDG_PlanningJour, horaire));
    EXPECT_TRUE(horaire);
    // The number of bands was changed for the timetable, but this family does not use it, so it
    // reports no change.
    EXPECT_FALSE(p.SontPropsModifieesDe(TPDG_TavFixe));
}

TEST(ProprietesGrille, JoursDUnDomaine) {
    TBaseEssai base;
    TProprietesGrille p;
    const std::array<int32_t, 5> tous{0, 1, 2, 3, 4};
    bool filtre = false;
    // Day 4 has no date in cycle 2: it goes when the domain is cycle 2 only.
    EXPECT_EQ(p.FiltrerJoursOuvresPourDomaine(base, tous, Domaine({2}), filtre),
              (QList<int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(filtre);
    // One cycle with a date is enough to keep a day: cycle 3 has day 4, so all five days stay
    // although cycle 2 lacks it.
    EXPECT_EQ(p.FiltrerJoursOuvresPourDomaine(base, tous, Domaine({2, 3}), filtre).size(), 5);
    EXPECT_FALSE(filtre);
    EXPECT_TRUE(p.JoursOuvresModifiesPourDomaine(base, tous, Domaine({2})));
    EXPECT_FALSE(p.JoursOuvresModifiesPourDomaine(base, tous, Domaine({2, 3})));
    // In weekly cycles the dates are not consulted, so even cycle 2 alone keeps its five days.
    base.Mode = TMG_CycleHebdomadaire;
    EXPECT_EQ(p.FiltrerJoursOuvresPourDomaine(base, tous, Domaine({2}), filtre).size(), 5);
    EXPECT_FALSE(filtre);
    base.Mode = TMG_CycleSansFeries;

    // An invalid day is replaced through the same variable that carried it. Day 6 lies beyond the
    // cycle and becomes 0; so does day 4 below, which exists but has no date in cycle 2. The
    // variable must be set again before each call.
    int32_t jour = 6;
    EXPECT_FALSE(p.JourOuvreValide(base, TPDG_Tav, Domaine({1}), jour));
    EXPECT_EQ(jour, 0);
    jour = 4;
    EXPECT_FALSE(p.JourOuvreValide(base, TPDG_Planning, Domaine({2}), jour));
    EXPECT_EQ(jour, 0);
    jour = 4;
    // These two families accept day 4 in cycle 2: they check the day against the cycle, not
    // against dates.
    EXPECT_TRUE(p.JourOuvreValide(base, TPDG_TavAHDBC, Domaine({2}), jour));
    EXPECT_TRUE(p.JourOuvreValide(base, TPDG_TavFixe, Domaine({2}), jour));

    // A day without a date leaves the bands, and the dimensions say so.
    TypeInfosDimensionnementGrille infos;
    EXPECT_TRUE(p.MajInfosDimensionnement(base, nullptr, TPDG_Tav, Domaine({2}), infos));
    EXPECT_EQ(infos.FTranches, (QList<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(infos.FPlages, (QList<TypePlage>{0}));
    EXPECT_EQ(infos.FDuree, 10);
    // Cycle 1 has a date on each of the five days, so nothing is dropped and the answer is false,
    // even though infos still holds the four bands of the previous call. The result is about the
    // days dropped, not about a difference from the old content.
    EXPECT_FALSE(p.MajInfosDimensionnement(base, nullptr, TPDG_Tav, Domaine({1}), infos));
}

namespace {

class TTranchesEssai : public TObjetInterfacable, public IFournisseurTranchesPlanning {
    TAV_INTERFACES(TTranchesEssai, TObjetInterfacable, IFournisseurTranchesPlanning)
public:
    TTranchesEssai() : TObjetInterfacable(true) {}
    QList<int32_t> GetValeursTranches() override { return {7, 3}; }
};

} // namespace

TEST(ProprietesGrille, DimensionsParFamille) {
    TBaseEssai base;
    TProprietesGrille p;
    p.SetPlanningPlaceDebutJour(4);
    // Counting from 4 to 2 would give 2 - 4 + 1 = -1 rows. The duration is held at 1 and the start
    // stays at 4.
    p.SetPlanningPlaceFinJour(base, 2); // before the first: one row
    p.SetMEALigneDebut(1);
    const TPtr<TTranchesEssai> source = Creer<TTranchesEssai>();
    TypeInfosDimensionnementGrille infos;
    // A value that the daily planning could not produce here, to show that this family does not
    // touch the field.
    infos.FPlages = {9};
    EXPECT_TRUE(p.MajInfosDimensionnement(base, source.get(), TPDG_PlanningJour, {}, infos));
    EXPECT_EQ(infos.FPlages, (QList<TypePlage>{9})); // left as it was
    // The bands come from the supplier in its own order, 7 before 3, without sorting.
    EXPECT_EQ(infos.FTranches, (QList<int32_t>{7, 3}));
    EXPECT_EQ(infos.FHoraireDebut, 4);
    EXPECT_EQ(infos.FDuree, 1);
    EXPECT_TRUE(p.MajInfosDimensionnement(base, nullptr, TPDG_Planning, {}, infos));
    EXPECT_EQ(infos.FPlages, (QList<TypePlage>{0, 1, 2, 3, 4}));
    // Without a supplier the bands are emptied; infos is reused, so {7, 3} would still be there if
    // the field had been skipped.
    EXPECT_TRUE(infos.FTranches.isEmpty());
    EXPECT_FALSE(p.MajInfosDimensionnement(base, nullptr, TPDG_TavFixe, {}, infos));
    EXPECT_EQ(infos.FDuree, 10);
    EXPECT_EQ(infos.FTranches.size(), 5);
    EXPECT_FALSE(p.MajInfosDimensionnement(base, nullptr, TPDG_MiseEnAttente, {}, infos));
    // Ten places less the first line, set to 1 above, leave nine rows.
    EXPECT_EQ(infos.FDuree, 9);
    EXPECT_EQ(infos.FTranches, (QList<int32_t>{0}));
}

TEST(ProprietesGrille, LectureEcritureDuSacDuProgramme) {
    TBaseEssai base;
    TPropAffVuzGrille::InitPropGrille();
    TProprietesGrille &p = TPropAffVuzGrille::GetPropGrille();
    p.SetTavPlaceDebutJour(2);
    p.SetCouleurLignePersonnalisee(true, 0x00FF00);

    TMemoryStream flux;
    // The second argument chooses the direction: false writes the shared bag, true reads into it.
    EXPECT_TRUE(TPropAffVuzGrille::LireEcrirePropGrille(flux, false, &base));
    // Writing leaves the position at the end. Reading needs it back at the start, and the reset
    // that follows ensures that the 2 found later comes from the stream.
    flux.SetPosition(0);
    TPropAffVuzGrille::InitPropGrille();
    EXPECT_TRUE(TPropAffVuzGrille::LireEcrirePropGrille(flux, true, &base));
    EXPECT_EQ(TPropAffVuzGrille::GetPropGrille().GetTavPlaceDebutJour(), 2);
    // Values read from a stream are not changes made by the user, so none is noted as modified.
    EXPECT_TRUE(TPropAffVuzGrille::GetPropGrille().GetPropsModifiees().IsEmpty());

    // Not the format's header: false, no exception, the bag in use kept.
    TBytesStream mauvais(QByteArrayLiteral("XLVtlv\0\0\0\0"));
    EXPECT_FALSE(TPropAffVuzGrille::LireEcrirePropGrille(mauvais, true, &base));
    EXPECT_EQ(TPropAffVuzGrille::GetPropGrille().GetTavPlaceDebutJour(), 2);
    TBytesStream tronque(QByteArrayLiteral("TLV"));
    EXPECT_FALSE(TPropAffVuzGrille::LireEcrirePropGrille(tronque, true, nullptr));

    // A bag with a skipped property is ignored.
    TMemoryStream inconnu;
    const QByteArray octets = QByteArrayLiteral("TLVtlv\x01\0\0\0\x01\0\0\0x\x0C\0\0\0\0");
    // The length comes from the array because the data holds zero bytes, at which a C string would
    // stop.
    inconnu.WriteBuffer(octets.constData(), octets.size());
    inconnu.SetPosition(0);
    EXPECT_FALSE(TPropAffVuzGrille::LireEcrirePropGrille(inconnu, true, &base));
    EXPECT_EQ(TPropAffVuzGrille::GetPropGrille().GetTavPlaceDebutJour(), 2);
}

TEST(ProprietesGrille, UnSacIncoherentEstReinitialiseSaufSesCouleurs) {
    TBaseEssai base;
    struct TCas {
        const char *nom;
        std::function<void(TProprietesGrille &)> abimer;
    };
    // Each case breaks one rule of the base: a last place of 10 when places run from 0 to 9, a
    // negative place, a day beyond the cycle, a day 5 in a week of days 0 to 4, and six ranges for
    // five days.
    const TCas cas[] = {
        {"fin du jour au-delà", [&](TProprietesGrille &P) { P.SetTavPlaceFinJour(base, 10); }},
        {"première place négative", [](TProprietesGrille &P) { P.SetTavPlaceDebutJour(-1); }},
        {"jour de liste au-delà du cycle",
         [&](TProprietesGrille &P) {
             // Day 0 is valid and day 9 is not: one bad element condemns the whole bag.
             const std::array<int32_t, 2> j{0, 9};
             P.AffecterIntegers(u"JoursTav"_s, j);
         }},
        {"jour AHDBC au-delà de la semaine",
         [&](TProprietesGrille &P) {
             const std::array<int32_t, 1> j{5};
             P.AffecterIntegers(u"JoursTavAHDBC"_s, j);
         }},
        {"trop de plages", [](TProprietesGrille &P) { P.SetPlanningNbPlagesVisibles(6); }},
    };
    for (const TCas &c : cas) {
        TProprietesGrille ecrit;
        ecrit.SetCouleurFondPersonnalisee(true, 0x0000FF);
        // A valid choice that differs from the default. Finding true after reading shows that the
        // reset covers sound properties too, not just the damaged one.
        ecrit.SetTavTrancheVerticale(false);
        c.abimer(ecrit);
        TMemoryStream flux;
        // Written directly, not through the shared bag, so the damaged values can only reach that
        // bag by being read.
        TSauvegardeurTLV::EcrireTLV(ecrit, flux);
        flux.SetPosition(0);
        // True, unlike the unreadable streams of the previous test: an incoherent bag is accepted
        // and repaired, not refused.
        EXPECT_TRUE(TPropAffVuzGrille::LireEcrirePropGrille(flux, true, &base)) << c.nom;
        const TProprietesGrille &p = TPropAffVuzGrille::GetPropGrille();
        EXPECT_TRUE(p.EstCoherentAvec(base)) << c.nom;
        EXPECT_EQ(p.CouleurDe(TPCG_Fond), 0x0000FF) << c.nom;
        EXPECT_TRUE(p.GetTavTrancheVerticale()) << c.nom;
        // The two colour choices: a custom background and its colour, lines not custom.
        EXPECT_EQ(p.NbProprietes(), 3) << c.nom;
        // What the reset changed is remembered.
        EXPECT_TRUE(p.EstModifiee(u"TrancheVerticaleTav"_s)) << c.nom;
    }
}
