/*
 * Checks the search for free rooms, and the booking and placing that follow it, against a small
 * base built anew for each test. The first tests use a search whose room occupation is set by
 * hand. Later ones read the rows of the base, either for a new booking or for a course already in
 * it. Each test builds its rows, chooses duration, period kind and weeks, runs Rechercher, then
 * compares the lists per place with the grid. Service doubles put in the base's extension
 * dictionary log their calls, so that the order of writes, their undoing and refusals can be
 * checked too.
 */
#include "calc/salles/RechercheSallesLibres.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServicesCours.h"
#include "calc/analyse/SelectionDomaine.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OptionsPlacementManuel.h"
#include "calc/contrats/SuitesPlacementCours.h"
#include "calc/occupations/TavAnnuel.h"
#include "calc/salles/SallesEssai.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresGEP.h"
#include "school/requetes/CoursEssai.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The occupation each room is given by the test: (week, place) -> cell value.
class TReservationEssai : public TReservationSalle {
public:
    using TReservationSalle::TReservationSalle;
    // Keyed by room number first. A room that was never filled gets an empty map on first reading,
    // and so a table with no value set by the test.
    std::map<uint32_t, std::map<std::pair<int32_t, uint32_t>, uint32_t>> Occupations;
    // Builds a new table from the map at each call and hands it to the caller. The weeks asked for
    // are ignored: every cell recorded for the room is written. Occuper must therefore be called
    // before the search runs, since a table already built does not follow later changes to the
    // map.
    std::unique_ptr<TTavAnnuel> CreerOccupation(uint32_t ASalle, TypeDomaine) override {
        auto t = std::make_unique<TTavAnnuel>(FBase.ParametresGrille->GetPlacesParCycle());
        for (const auto &[cle, valeur] : Occupations[ASalle])
            t->SetValeur(cle.first, cle.second, valeur);
        return t;
    }
    // Records one value at a place for each week of the domain. A second call on the same room,
    // week and place replaces the value instead of adding to it, so an occupation count has to be
    // given whole.
    void Occuper(uint32_t ASalle, TypeDomaine ASemaines, uint32_t APlace, uint32_t AValeur) {
        // Weeks 1 to 62 are tested; bits 0 and 63 of a domain would be ignored.
        for (uint32_t w = 1; w < 63; ++w)
            if (ASemaines.Contient(w)) Occupations[ASalle][{int32_t(w), APlace}] = AValeur;
    }
};

} // namespace

// Fixture shared by all the tests: it prepares the alternating weeks, gives a search with usual
// settings and turns its results into room numbers, which tests can compare with the rooms they
// created.
struct TRechercheSallesLibresEssai : TEcoleCalculEssai {
    // Places in one day. Places are numbered through the whole cycle, so place 3 of day 1 is Ppj +
    // 3.
    uint32_t Ppj = 0;
    TypeDomaine A, B;
    // A and B are copies taken once, after SemainesAB has run. A test changing the alternation
    // later would have to read them again.
    void SetUp() override {
        SemainesAB(10);
        Ppj = Base->ParametresGrille->GetPlacesParJour();
        A = Base->ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineA);
        B = Base->ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineB);
    }
    std::unique_ptr<TReservationEssai>
    Recherche(uint32_t ADuree = 1, TypeGenrePeriode AGenre = TypeGenrePeriode::SemaineQ) {
        // By default the search is for one place, kind SemaineQ, over weeks 1 to 10. The source of
        // rooms is left as the constructor sets it; tests that want one room alone set
        // cSallesSelectionnees themselves.
        auto r = std::make_unique<TReservationEssai>(*Base, TypeDateEffet::MakeAnnuel);
        r->SetDuree(ADuree);
        r->SetGenrePeriode(AGenre);
        r->SetDomaine(Semaines(1, 10));
        return r;
    }
    // The rooms listed at a place for a half, as room numbers.
    QList<uint32_t> Listees(const TRechercheSalleLibre &AR, int32_t AMoitie, uint32_t APlace) {
        QList<uint32_t> r;
        // The lists hold creation ranks, not numbers, hence the conversion. Order and duplicates
        // are kept: a room with several free occurrences appears once for each, and tests count on
        // that.
        for (uint32_t rang : AR.Liste(AMoitie, APlace))
            r.append(Base->XiSalle->NumeroDeRangCreation(int32_t(rang)));
        return r;
    }
};

// A required capacity of 30 drops the room of 25 and keeps the room of exactly 30. The room
// created with 0 also stays, as 0 means that no capacity is known rather than that it holds
// nobody.
TEST_F(TRechercheSallesLibresEssai, CapaciteEtDureeDeLaJournee) {
    uint32_t sans = 0, petite = 0, grande = 0;
    Construire([&] {
        sans = CreerSalleEssai(*Base, u"Sans"_s, 1, 0);
        petite = CreerSalleEssai(*Base, u"Petite"_s, 1, 25);
        grande = CreerSalleEssai(*Base, u"Grande"_s, 1, 30);
    });
    // The duration is the full day, so that a single place per day is long enough to start from.
    auto r = Recherche(Ppj);
    r->SetCapacite(30);
    const TCardinalDynArray candidates = r->SallesCandidates();
    EXPECT_TRUE(candidates.contains(sans));
    EXPECT_FALSE(candidates.contains(petite));
    EXPECT_TRUE(candidates.contains(grande));
    // Two days are read afterwards. Places 0 and Ppj must list rooms; place 1 must not, since a
    // block of Ppj places begun there would run into the next day.
    r->Rechercher();
    // A whole day: only the first place of each day can start it.
    for (uint32_t p = 0; p < 2 * Ppj; ++p) EXPECT_EQ(r->Liste(0, p).isEmpty(), p % Ppj != 0) << p;
}

// Rooms that exist several times, and groups whose members share the group's occupation. The value
// put in a cell for such rooms is the number of occurrences in use.
TEST_F(TRechercheSallesLibresEssai, GroupesEtOccurrences) {
    uint32_t triple = 0, membre = 0, groupe = 0, autre = 0;
    Construire([&] {
        // Three interchangeable occurrences, with no capacity given.
        triple = CreerSalleEssai(*Base, u"Triple"_s, 3, 0);
        membre = CreerSalleEssai(*Base, u"M1"_s, 1, 0);
        autre = CreerSalleEssai(*Base, u"M2"_s, 1, 0);
        // The group has two occurrences, one for each member, so an occupation of 2 fills it.
        groupe = CreerGroupeSallesEssai(*Base, u"G"_s, 2, 0, {membre, autre});
    });
    auto r = Recherche();
    // Two of the three occurrences used at place 0; the group full at place 1 although M1 is
    // empty there.
    r->Occuper(triple, Semaines(1, 10), 0, 2);
    // Only the group is filled; nothing is recorded for M1 itself. M1 must still vanish from place
    // 1, which shows that a member is checked against its group as well.
    r->Occuper(groupe, Semaines(1, 10), 1, 2);
    r->Rechercher();
    // Three occurrences less the two in use leave one entry in the list; at place 2, where none is
    // in use, all three appear.
    EXPECT_EQ(Listees(*r, 0, 0).count(triple), 1);
    EXPECT_EQ(Listees(*r, 0, 2).count(triple), 3);
    EXPECT_FALSE(Listees(*r, 0, 1).contains(membre));
    EXPECT_TRUE(Listees(*r, 0, 2).contains(membre));
    // The group is listed where its members are: they count once, through it.
    const TInfosGrille_SallesLibres grille(r->RemplirGrille());
    // Read at day 0, place 2, where every room is free, so the full set of lines is present.
    const TypeInfosListe_SallesLibres lignes =
        r->ListeSallesLibres(0, 2, TypeGenrePeriode::SemaineA);
    // The cell's count is two below the number of lines: M1 and M2 each have a line of their own,
    // but they are already counted through the group.
    EXPECT_EQ(grille.Cellule(0, 2, TypeGenrePeriode::SemaineA).Nombre, uint32_t(lignes.size()) - 2);
    TInfoListeSalles liste(lignes);
    // Asserted before the loop below, which would otherwise check no name at all and pass if M1
    // were absent.
    ASSERT_TRUE(liste.Contient(membre));
    EXPECT_EQ(liste.NombreLignesDeSalle(triple), 3);
    // Lines are numbered from 1, so the last index is Nombre() itself.
    for (int32_t k = 1; k <= liste.Nombre(); ++k) {
        if (liste.NumeroSalle(k) == membre) {
            // A member's line carries its group's name in brackets, which sets it apart from a
            // plain room.
            EXPECT_EQ(liste.Ligne(k).NomSalle, u"M1 (G)"_s);
        }
    }
}

// The same occupation gives different answers by period kind: a weekly search needs the room in
// both kinds of week, a fortnightly one judges each half by itself.
TEST_F(TRechercheSallesLibresEssai, HebdomadaireOuQuinzaine) {
    uint32_t s = 0;
    Construire([&] { s = CreerSalleEssai(*Base, u"S"_s, 1, 0); });
    // Busy at place 0 on the weeks B only.
    for (TypeGenrePeriode genre : {TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineQ}) {
        // A new search for each kind, so no result of the first pass can remain in the second.
        auto r = Recherche(1, genre);
        // With the source limited to the selection, the lists can hold s and nothing else, which
        // allows comparing them whole.
        r->SetSource(cSallesSelectionnees);
        // The selection is a callback holding s by reference; s is declared outside the loop and
        // outlives each search.
        r->SetSelection([&] { return TCardinalDynArray{s}; });
        r->Occuper(s, B, 0, 77);
        r->Rechercher();
        const TInfosGrille_SallesLibres grille(r->RemplirGrille());
        if (genre == TypeGenrePeriode::SemaineAB) {
            // Free on weeks A but taken on weeks B: one busy half is enough to refuse a weekly
            // start, and the cell is in state 2.
            EXPECT_TRUE(r->Liste(0, 0).isEmpty());
            EXPECT_EQ(grille.Cellule(0, 0, TypeGenrePeriode::SemaineAB).Etat, 2);
        } else {
            // Half 0 stands for weeks A and half 1 for weeks B, so the room is listed in the first
            // and missing from the second.
            EXPECT_EQ(Listees(*r, 0, 0), QList<uint32_t>{s});
            EXPECT_TRUE(r->Liste(1, 0).isEmpty());
            // The grid repeats this per half: state 0 where the room can be had, state 2 where it
            // cannot.
            EXPECT_EQ(grille.Cellule(0, 0, TypeGenrePeriode::SemaineA).Etat, 0);
            EXPECT_EQ(grille.Cellule(0, 0, TypeGenrePeriode::SemaineB).Etat, 2);
        }
    }
}

// The states a cell can take without soft diagnostics, and what the grid answers when asked for a
// cell it does not have.
TEST_F(TRechercheSallesLibresEssai, EtatsDeLaGrille) {
    uint32_t s = 0;
    Construire([&] { s = CreerSalleEssai(*Base, u"S"_s, 1, 0); });
    // Two places long, which is what makes a place covered by a solution differ from a place where
    // one starts.
    auto r = Recherche(2);
    r->SetSource(cSallesSelectionnees);
    r->SetSelection([&] { return TCardinalDynArray{s}; });
    // Blocked at place 2: starts at 0 only (1 and 2 would cover it).
    r->Occuper(s, Semaines(1, 10), 2, BitIndispoDureTav);
    r->Rechercher();
    const TInfosGrille_SallesLibres grille(r->RemplirGrille());
    struct Cas {
        int32_t Jour, Place;
        TypeGenrePeriode Genre;
        uint8_t Etat;
        uint32_t Nombre;
    };
    // With place 2 blocked, a start at 0 covers places 0 and 1. Place 0 is thus in state 0 with
    // one room; place 1 is in state 1, covered by that solution but not a start itself; place 2 is
    // in state 2. The last four rows ask for a kind other than a half, a place past the end of the
    // day, a day too far and a negative day: each must answer state 2 with no room instead of
    // reading outside the grid.
    const Cas cas[] = {
        {0, 0, TypeGenrePeriode::SemaineA, 0, 1},
        {0, 1, TypeGenrePeriode::SemaineA, 1, 0},
        {0, 2, TypeGenrePeriode::SemaineA, 2, 0},
        {0, 0, TypeGenrePeriode::SemaineQ, 2, 0},
        {0, int32_t(Ppj), TypeGenrePeriode::SemaineA, 2, 0},
        {99, 0, TypeGenrePeriode::SemaineA, 2, 0},
        {-1, 0, TypeGenrePeriode::SemaineA, 2, 0},
    };
    for (const Cas &c : cas) {
        const TypeEtatSallesLibres e = grille.Cellule(c.Jour, c.Place, c.Genre);
        EXPECT_EQ(e.Etat, c.Etat) << c.Jour << " " << c.Place;
        EXPECT_EQ(e.Nombre, c.Nombre) << c.Jour << " " << c.Place;
    }
    // The list follows the same rule as the grid: a day out of range gives no line.
    EXPECT_TRUE(r->ListeSallesLibres(-1, 0, TypeGenrePeriode::SemaineA).isEmpty());
    EXPECT_TRUE(r->AUneSolution());
    // AUneSolution follows the results held, so emptying them makes it false although the settings
    // are unchanged.
    r->Vider();
    EXPECT_FALSE(r->AUneSolution());
}

// Here the occupation is not given by hand: it comes from a course of the base tied to the room.
TEST_F(TRechercheSallesLibresEssai, OccupationDesCoursDeLaBase) {
    uint32_t s = 0;
    Construire([&] {
        s = CreerSalleEssai(*Base, u"S"_s, 1, 0);
        // One place long, at place 3, over all the weeks searched. The neighbouring place 2 must
        // therefore stay free.
        Lier(CoursPlace(1, 3, Semaines(1, 10)), TypeGenreRessource::Salle, s);
    });
    TReservationSalleAnnuelle r(*Base, TypeDateEffet::MakeAnnuel);
    r.SetDuree(1);
    r.SetGenrePeriode(TypeGenrePeriode::SemaineAB);
    r.SetDomaine(Semaines(1, 10));
    r.SetSource(cSallesSelectionnees);
    r.SetSelection([&] { return TCardinalDynArray{s}; });
    r.Rechercher();
    EXPECT_TRUE(r.Liste(0, 3).isEmpty());
    EXPECT_FALSE(r.Liste(0, 2).isEmpty());
}

namespace {

// Makes the course of a booking as the service would (a course row and one relation per
// room), then makes none or raises when told.
class TCreationReservation : public TFauxServicesCours {
public:
    // The base is given to the parent and also kept here, as the overrides below write rows
    // directly.
    explicit TCreationReservation(TBaseEcoleEssai &ABase)
        : TFauxServicesCours(ABase), FEcole(ABase) {}
    // What CreerCoursSimples does once its rows are written. A test may change it between two
    // calls.
    enum TypeIssue { cAucunCours, cCoursFait, cExceptionApresEcritures } Issue = cCoursFait;
    TCardinalDynArray CreerCoursSimples(int32_t, TypeGenrePeriode APeriode,
                                        const TypeDomaine &APotentiel, uint32_t ADuree,
                                        uint32_t ANumeroMatiere, std::span<const uint32_t> ASalles,
                                        TypeGenreRessource, uint32_t, bool, uint32_t,
                                        std::span<const uint32_t>) override {
        TBaseEcoleEssai &base = FEcole;
        // The weeks go to CreerCours as the course's potential; duration, period and subject are
        // copied from the request, so a test can read back what was asked.
        const uint32_t cours = CreerCours(base, APotentiel, [&](TypeCours &r) {
            r.Duree = ADuree;
            r.Periode = APeriode;
            r.NumeroMatiere = ANumeroMatiere;
        });
        // Rooms are linked before Issue is looked at. Even when no course is announced or an
        // exception leaves, rows are already in the base, and whoever called has something to
        // undo.
        for (uint32_t s : ASalles) LierAuCours(base, cours, TypeGenreRessource::Salle, s);
        Appels.append(QStringLiteral("CreerCoursSimples"));
        if (Issue == cExceptionApresEcritures) throw EEtapeRefusee(QStringLiteral("refus"));
        // An empty list although the course row exists: the caller cannot learn its number from
        // the answer.
        if (Issue == cAucunCours) return {};
        return {cours};
    }
    // The bracket of a user operation, the lock and the rooms added, as calls.
    void NotifierDebutOperation(TypeOperationCours, const TypeIndividuAuteur &,
                                bool &APrimaire) override {
        // Every operation is declared the outermost one; nesting is not followed by this double.
        APrimaire = true;
        Appels.append(QStringLiteral("Debut"));
    }
    void NotifierFinOperation(TypeOperationCours, bool) override {
        Appels.append(QStringLiteral("Fin"));
    }
    TypeRefus ModifierVerrouUnique(uint32_t ACours, TypeVerrou AVerrou) override {
        TBaseEcoleEssai &base = FEcole;
        TypeCours c = base.XiCours->GetExistant(ACours);
        // VerrouilleMemePlace becomes the state Impose, and any other lock becomes Pose. The row
        // is really modified, so tests can check the state as well as the call.
        c.Etat = AVerrou == VerrouilleMemePlace ? Impose : Pose;
        base.XiCours->Modifier(ACours, c);
        Appels.append(QStringLiteral("Verrou %1").arg(ACours));
        return {};
    }
    // When true, ModifierRessources logs its call and then refuses for the course at index 0,
    // before any room is linked.
    bool RefuserSalles = false;
    TypeRefusMultiple ModifierRessources(const TypeDateEffet &, std::span<const uint32_t> ACours,
                                         TypeGenreRessource AGenre, std::span<const uint32_t>,
                                         std::span<const uint32_t> ANouvelles,
                                         const TypeDomaine &ADomaine,
                                         const TypeOptionsModifRessource &, TCardinalDynArray &,
                                         TCardinalDynArray &) override {
        // Only the first course is logged and served, so the list given must hold at least one.
        Appels.append(QStringLiteral("Salles %1").arg(ACours[0]));
        if (RefuserSalles) return {TypeRefusIndices{CODE_REFUS_COURS_VERROUILLE, {0}}};
        TBaseEcoleEssai &base = FEcole;
        // Rooms are added over the weeks asked for; those the course already holds are not
        // removed.
        for (uint32_t s : ANouvelles) LierAuCours(base, ACours[0], AGenre, s, ADomaine);
        return {};
    }

private:
    // Not owned: the base must outlive the service.
    TBaseEcoleEssai &FEcole;
};

} // namespace

// The trial of a booking writes a course, and whatever comes of it the base is left as it
// was; a course held on part of its weeks only is warned about.
TEST_F(TRechercheSallesLibresEssai, VerificationReservationToujoursAnnulee) {
    // A period number of 0 means that the base has no predefined period; one covering weeks 1 to
    // 10 is then created below.
    uint32_t salle = 0, matiere = 0, annee = Base->XiPeriodeCalendrier->NumeroPeriodePredefinie(),
             debut = 0;
    Construire([&] {
        salle = CreerSalleEssai(*Base, u"S"_s, 1, 0);
        matiere = Matiere(u"RES"_s);
        if (!annee) annee = Periode(Semaines(1, 10));
        debut = Periode(Semaines(1, 5));
    });
    Base->XiPeriodeCalendrier->SetNumeroPeriodePredefinie(annee);
    TPtr<TCreationReservation> service = Creer<TCreationReservation>(*Base);
    // The dictionary is how the search reaches the service. The local pointer is kept to set the
    // outcome and read the calls.
    Base->DictionnaireExtensions().AjouterExtension(
        IServiceCours::IID, TPtr<IInterface>(static_cast<IServiceCours *>(service.get())));
    // Counts taken once, before any trial. Each case is compared with them, so rows left behind by
    // one case would also fail those after it.
    const int32_t coursAvant = Base->XiCours->NombreArticles();
    const int32_t relationsAvant = Base->XiRelationCoursRessource->NombreArticles();
    const uint32_t salles[] = {salle};
    struct Cas {
        TCreationReservation::TypeIssue Issue;
        uint32_t Periode;
        uint8_t Drapeaux;
    };
    // No course made, a course over the whole year, a course over weeks 1 to 5 only, and a service
    // that raises. Only the third sets a flag: the search covers weeks 1 to 10, of which the
    // active period keeps half.
    const Cas cas[] = {
        {TCreationReservation::cAucunCours, annee, 0},
        {TCreationReservation::cCoursFait, annee, 0},
        {TCreationReservation::cCoursFait, debut,
         TReservationSalleAnnuelle::cDrapeauPeriodesPartielles},
        {TCreationReservation::cExceptionApresEcritures, annee, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Issue) << " " << c.Periode);
        service->Issue = c.Issue;
        service->Appels.clear();
        // The active period is selected before the booking is created, as it decides between a
        // full and a partial trial.
        TSelectionDomaine::DeBase(*Base).SetPeriodes({c.Periode});
        TReservationSalleAnnuelle r(*Base, TypeDateEffet::MakeAnnuel);
        r.SetDuree(1);
        r.SetDomaine(Semaines(1, 10));
        // One call shared by both branches, so the raising case is tried with the very same
        // arguments as the others.
        const auto verifier = [&] {
            return r.VerifierReservation(salles, matiere, 0, 0, TypeGenrePeriode::SemaineAB);
        };
        // The exception must reach the caller, and the undoing must have taken place on the way.
        if (c.Issue == TCreationReservation::cExceptionApresEcritures)
            EXPECT_THROW(verifier(), EEtapeRefusee);
        else
            EXPECT_EQ(verifier(), c.Drapeaux != 0);
        // The trial makes the course and stops there: no operation is opened, and nothing is
        // placed or locked.
        EXPECT_EQ(service->Appels, QStringList{u"CreerCoursSimples"_s});
        EXPECT_EQ(r.Drapeaux(), c.Drapeaux);
        EXPECT_EQ(r.TexteAvertissement().isEmpty(), c.Drapeaux == 0);
        // Both tables are counted, since the double writes a course row and a relation for each
        // room.
        EXPECT_EQ(Base->XiCours->NombreArticles(), coursAvant);
        EXPECT_EQ(Base->XiRelationCoursRessource->NombreArticles(), relationsAvant);
    }
}

namespace {

// Gives the manual placement preferences held in Options. They are returned by value at each call,
// so a change made by a test is seen at the next reading.
class TOptionsPlacementEssai : public TObjetInterfacable, public IOptionsPlacementManuel {
    TAV_INTERFACES(TOptionsPlacementEssai, TObjetInterfacable, IOptionsPlacementManuel)
public:
    TOptionsPlacementEssai() : TObjetInterfacable(true) {}
    TypeOptionsPlacementManuel Options;
    TypeOptionsPlacementManuel OptionsPlacementManuel() override { return Options; }
};

} // namespace

// Whether a course's rooms may be searched for: in the order of the refusals, and the
// course's values kept when it may.
TEST_F(TRechercheSallesLibresEssai, StatutDUnCoursAPlacer) {
    uint32_t annee = Base->XiPeriodeCalendrier->NumeroPeriodePredefinie(), debut = 0, close = 0;
    uint32_t simple = 0, fixe = 0, pere = 0, impose = 0, salle = 0;
    Construire([&] {
        salle = CreerSalleEssai(*Base, u"S"_s, 1, 0);
        if (!annee) annee = Periode(Semaines(1, 10));
        debut = Periode(Semaines(1, 5));
        close = Periode(Semaines(6, 10));
        TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->GetExistant(close);
        p.EstCloturee = true;
        Base->XiPeriodeCalendrier->Modifier(close, p);
        // Makes courses alike in all but the three properties that the status depends on: two
        // places at place 3, weeks A, over weeks 1 to 10.
        const auto cours = [&](bool AFractionnable, TypeParenteCours AParente,
                               TypeEtatCours AEtat) {
            return CreerCours(*Base, Semaines(1, 10), [&](TypeCours &c) {
                c.Duree = 2;
                c.Place = 3;
                c.Periode = TypeGenrePeriode::SemaineA;
                c.Fractionnable = AFractionnable;
                c.Parente = AParente;
                c.Etat = AEtat;
                c.DomaineCours = Semaines(1, 10);
            });
        };
        simple = cours(true, CoursSimple, Pose);
        fixe = cours(false, CoursSimple, Pose);
        pere = cours(true, CoursPere, Pose);
        impose = cours(true, CoursSimple, Impose);
    });
    Base->XiPeriodeCalendrier->SetNumeroPeriodePredefinie(annee);
    // Created once, but put in the dictionary only for the cases that allow locked courses to
    // move.
    const TPtr<TOptionsPlacementEssai> options = Creer<TOptionsPlacementEssai>();
    using P = TPlacementSalleAnnuelle;
    // The father is refused even with moving allowed, so parentage does not depend on the
    // preference, whereas the imposed course passes once it is set. A course that cannot be split
    // is refused on weeks 1 to 5, since its other five weeks would be left behind; it passes on
    // all ten, and a splittable one passes on both.
    const struct {
        const char *nom;
        uint32_t cours;
        uint32_t periode;
        bool deplacerVerrouilles;
        uint8_t statut;
    } cas[] = {
        {"no course", 0, annee, false, P::cStatutSansCours},
        {"no such course", 9999, annee, false, P::cStatutSansCours},
        {"closed period", simple, close, false, P::cStatutPeriodeCloturee},
        {"father", pere, annee, true, P::cStatutComplexeOuVerrouille},
        {"locked", impose, annee, false, P::cStatutComplexeOuVerrouille},
        {"locked, moving allowed", impose, annee, true, 0},
        {"fixed on part of its weeks", fixe, debut, false, P::cStatutNonFractionnable},
        {"fixed on all its weeks", fixe, annee, false, 0},
        {"split on part of its weeks", simple, debut, false, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TSelectionDomaine::DeBase(*Base).SetPeriodes({c.periode});
        // Removed for each case, so that the preference of an earlier one does not last. With no
        // extension present, locked courses are not to be moved.
        Base->DictionnaireExtensions().SupprimerExtension(IOptionsPlacementManuel::IID);
        if (c.deplacerVerrouilles) {
            options->Options.DeplacementCoursVerrouilles = true;
            Base->DictionnaireExtensions().AjouterExtension(
                IOptionsPlacementManuel::IID,
                TPtr<IInterface>(static_cast<IOptionsPlacementManuel *>(options.get())));
        }
        P p(*Base, TypeDateEffet::MakeAnnuel);
        p.DefinirCours(c.cours);
        EXPECT_EQ(p.StatutCours(), c.statut);
        // A status other than 0 is a refusal and comes with a text; 0 leaves the text empty.
        EXPECT_EQ(p.AUnStatut(), c.statut != 0);
        EXPECT_EQ(p.TexteStatut().isEmpty(), c.statut == 0);
        // The values are compared only for accepted courses. The weeks kept are those common to
        // the course and the active period: 1 to 5 for the short period, although the course runs
        // over 1 to 10.
        if (c.statut == 0) {
            EXPECT_EQ(p.Cours(), c.cours);
            EXPECT_EQ(p.Duree(), 2u);
            EXPECT_EQ(p.Place(), 3u);
            EXPECT_EQ(p.GenrePeriode(), TypeGenrePeriode::SemaineA);
            EXPECT_EQ(p.Domaine(), c.periode == debut ? Semaines(1, 5) : Semaines(1, 10));
        }
    }
    P p(*Base, TypeDateEffet::MakeAnnuel);
    p.DefinirCours(0);
    EXPECT_EQ(p.TexteStatut(), u"Sélectionnez un cours pour pouvoir rechercher une salle libre."_s);
    const uint32_t salles[] = {salle};
    // With no course defined, the trial has nothing to warn about and answers false.
    EXPECT_FALSE(p.VerifierPlacement(salles, 0, 0, TypeGenrePeriode::SemaineA));

    // The trial of a placement adds the room and is always undone; on part of the course's
    // weeks it is warned about, the active period named when the year is not selected.
    const TPtr<TFauxServicesCours> faux = TFauxServicesCours::Installer(*Base);
    // Counted after the courses are built, so any difference comes from the trials.
    const int32_t relationsAvant = Base->XiRelationCoursRessource->NombreArticles();
    // The same object serves both periods: DefinirCours is called again after each selection so
    // that the weeks kept follow it.
    for (const uint32_t periode : {annee, debut}) {
        SCOPED_TRACE(periode);
        TSelectionDomaine::DeBase(*Base).SetPeriodes({periode});
        p.DefinirCours(simple);
        ASSERT_EQ(p.StatutCours(), 0);
        // As for a booking, true means a warning: none for the full year, one when only weeks 1 to
        // 5 of the ten would be placed.
        EXPECT_EQ(p.VerifierPlacement(salles, 1, 0, TypeGenrePeriode::SemaineA), periode == debut);
        EXPECT_EQ(p.Drapeaux(), periode == debut ? P::cDrapeauPeriodesPartielles : 0);
        EXPECT_EQ(p.TexteAvertissement(),
                  periode == debut ? u"Le cours va être placé uniquement sur la période active."_s
                                   : QString());
        EXPECT_EQ(Base->XiRelationCoursRessource->NombreArticles(), relationsAvant);
    }
}

// The course's own search: a room it holds there is not offered, a place its teacher is busy
// at has nothing, a room busy there is left out, and a place carrying a soft diagnostic for
// the course is offered in the soft states of the grid.
TEST_F(TRechercheSallesLibresEssai, RechercheDUnCoursAPlacer) {
    uint32_t cours = 0, s1 = 0, s2 = 0, s3 = 0;
    Construire([&] {
        const uint32_t prof = Prof(u"T"_s);
        s1 = CreerSalleEssai(*Base, u"S1"_s, 1, 0);
        s2 = CreerSalleEssai(*Base, u"S2"_s, 1, 0);
        s3 = CreerSalleEssai(*Base, u"S3"_s, 1, 0);
        // Weekly courses of one place over the ten weeks.
        const auto hebdo = [&](uint32_t APlace) {
            // CoursPlace makes the course; its row is then read back and rewritten to make it
            // weekly and splittable.
            const uint32_t n = CoursPlace(1, APlace, Semaines(1, 10));
            TypeCours c = Base->XiCours->GetExistant(n);
            c.Periode = TypeGenrePeriode::SemaineAB;
            c.Fractionnable = true;
            Base->XiCours->Modifier(n, c);
            return n;
        };
        // The course to place sits at place 0 with its teacher and room s1. The two others each
        // take one thing away elsewhere: the teacher at place 2, room s3 at place 3.
        cours = hebdo(0);
        Lier(cours, TypeGenreRessource::Professeur, prof);
        Lier(cours, TypeGenreRessource::Salle, s1);
        Lier(hebdo(2), TypeGenreRessource::Professeur, prof);
        Lier(hebdo(3), TypeGenreRessource::Salle, s3);
        TypeDisponibilite d{};
        d.GenreArticle = GA_Professeur;
        d.NumeroArticle = prof;
        // Start and end are equal: the soft unavailability covers the single place 4, in every
        // week.
        d.PlaceDebut = d.PlaceFin = 4;
        d.GenreDisponibilite = GD_IndisponibiliteSouple;
        d.DomaineDisponibilite = DomainePlein;
        Base->XiDisponibilite->Creer(d);
    });
    TSelectionDomaine::DeBase(*Base).SetPeriodes({Periode(Semaines(1, 10))});
    // The calculation is opened first, then the constraints of the base, both before the search is
    // created. The constraints are closed again at the end of the test.
    OuvrirCalcul();
    OuvrirContraintesCoursDeBase(*Base, nullptr);
    TPlacementSalleAnnuelle p(*Base, TypeDateEffet::MakeAnnuel);
    p.DefinirCours(cours);
    ASSERT_EQ(p.StatutCours(), 0);
    p.Rechercher();
    // s1 appears nowhere, as the course already holds it. Place 1 is free for both other rooms;
    // place 2 has none because of the teacher; place 3 loses s3; place 4 offers both rooms, but in
    // state 3 instead of 0 because of the teacher's soft unavailability.
    const struct {
        uint32_t Place;
        QList<uint32_t> Salles;
        uint8_t Etat;
    } cas[] = {
        {1, {s2, s3}, 0},
        {2, {}, 2},
        {3, {s2}, 0},
        {4, {s2, s3}, 3},
    };
    const TypeInfosGrille_SallesLibres g = p.RemplirGrille();
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Place);
        // The course is weekly, so both halves must give the same list.
        for (int32_t h = 0; h < 2; ++h) EXPECT_EQ(Listees(p, h, c.Place), c.Salles) << h;
        EXPECT_EQ(g[0][c.Place].Moities[0].Etat, c.Etat);
        // The count is the number of rooms offered, soft states included: 2 at place 4, and 0 at
        // place 2.
        EXPECT_EQ(g[0][c.Place].Moities[0].Nombre, uint32_t(c.Salles.size()));
    }
    FermerContraintesCoursDeBase(*Base);
}

namespace {

// Notes the number of each course whose national links are asked to be removed; a repeated request
// would show as a second entry.
class TCorrespondancesEssai : public TObjetInterfacable, public ICorrespondancesNationalesCours {
    TAV_INTERFACES(TCorrespondancesEssai, TObjetInterfacable, ICorrespondancesNationalesCours)
public:
    TCorrespondancesEssai() : TObjetInterfacable(true) {}
    TCardinalDynArray Enleves;
    void EnleverCorrespondancesCoursNumero(uint32_t ACours) override { Enleves.append(ACours); }
};

} // namespace

// A booking makes its course and lays it inside one operation of the user, locked as the
// preference says; the operation ends also when the service raises.
TEST_F(TRechercheSallesLibresEssai, ReservationDansUneOperation) {
    uint32_t salle = 0, matiere = 0;
    Construire([&] {
        salle = CreerSalleEssai(*Base, u"S"_s, 1, 0);
        matiere = Matiere(u"RES"_s);
    });
    TSelectionDomaine::DeBase(*Base).SetPeriodes({Periode(Semaines(1, 10))});
    const TPtr<TCreationReservation> service = Creer<TCreationReservation>(*Base);
    Base->DictionnaireExtensions().AjouterExtension(
        IServiceCours::IID, TPtr<IInterface>(static_cast<IServiceCours *>(service.get())));
    const TPtr<TOptionsPlacementEssai> options = Creer<TOptionsPlacementEssai>();
    // A value other than Pose, so that obeying the preference requires a lock call and leaves a
    // trace in the row.
    options->Options.EtatCoursPosesALaMain = Impose;
    Base->DictionnaireExtensions().AjouterExtension(
        IOptionsPlacementManuel::IID,
        TPtr<IInterface>(static_cast<IOptionsPlacementManuel *>(options.get())));
    const uint32_t salles[] = {salle};
    TReservationSalleAnnuelle r(*Base, TypeDateEffet::MakeAnnuel);
    r.SetDuree(2);
    r.SetGenrePeriode(TypeGenrePeriode::SemaineQ);
    r.SetDomaine(Semaines(1, 10));
    r.Rechercher();
    // Place Ppj + 3 is day 1, place 3: the very place booked next, as Reserver takes the day and
    // the place within it.
    ASSERT_EQ(Listees(r, 0, Ppj + 3), QList<uint32_t>{salle}) << "found free first";
    // The search was fortnightly for either half; the booking asks for weeks A, and the course
    // must carry that kind.
    const uint32_t cours = r.Reserver(salles, matiere, 1, 3, TypeGenrePeriode::SemaineA);
    ASSERT_NE(cours, 0u);
    EXPECT_EQ(Base->XiRelationCoursRessource->RessourcesDuCours(cours, TypeGenreRessource::Salle,
                                                                DomainePlein, false, true),
              TCardinalDynArray{salle})
        << "the room is booked";
    const QString n = QString::number(cours);
    // The course exists before it is placed, is placed before it is locked, and all of it happens
    // between the start and the end of one operation.
    EXPECT_EQ(service->Appels, (QStringList{u"Debut"_s, u"CreerCoursSimples"_s, u"Placer "_s + n,
                                            u"Verrou "_s + n, u"Fin"_s}));
    const TypeCours c = Base->XiCours->GetExistant(cours);
    // The day and place given are stored as a single place of the cycle: 1 * Ppj + 3.
    EXPECT_EQ(c.Place, Ppj + 3);
    EXPECT_EQ(c.Periode, TypeGenrePeriode::SemaineA);
    EXPECT_EQ(c.Etat, Impose);

    service->Appels.clear();
    // With no course number returned there is nothing to place or lock: the answer is 0, and the
    // operation is still closed.
    service->Issue = TCreationReservation::cAucunCours;
    EXPECT_EQ(r.Reserver(salles, matiere, 1, 3, TypeGenrePeriode::SemaineA), 0u);
    EXPECT_EQ(service->Appels, (QStringList{u"Debut"_s, u"CreerCoursSimples"_s, u"Fin"_s}));
    service->Appels.clear();
    service->Issue = TCreationReservation::cExceptionApresEcritures;
    // The end is logged before the exception reaches the test, so a raising service does not leave
    // the operation open.
    EXPECT_THROW(r.Reserver(salles, matiere, 1, 3, TypeGenrePeriode::SemaineA), EEtapeRefusee);
    EXPECT_EQ(service->Appels, (QStringList{u"Debut"_s, u"CreerCoursSimples"_s, u"Fin"_s}));
}

// Moving a course into a free room: the room joins it, its group is marked extracted and the
// national links go (not for a base made from the national import); an imposed course stays
// imposed; a refused placement adds, marks and removes nothing.
TEST_F(TRechercheSallesLibresEssai, PlacementDUnCoursDansUneSalle) {
    uint32_t cours = 0, membre = 0, groupe = 0;
    Construire([&] {
        membre = CreerSalleEssai(*Base, u"M"_s, 1, 0);
        // A group of one occurrence around M. Placing the course in M must mark this group, not M.
        groupe = CreerGroupeSallesEssai(*Base, u"G"_s, 1, 0, {membre});
        cours = CoursPlace(1, 0, Semaines(1, 10));
    });
    TSelectionDomaine::DeBase(*Base).SetPeriodes({Periode(Semaines(1, 10))});
    const TPtr<TCreationReservation> service = Creer<TCreationReservation>(*Base);
    Base->DictionnaireExtensions().AjouterExtension(
        IServiceCours::IID, TPtr<IInterface>(static_cast<IServiceCours *>(service.get())));
    const TPtr<TCorrespondancesEssai> liens = Creer<TCorrespondancesEssai>();
    Base->DictionnaireExtensions().AjouterExtension(
        ICorrespondancesNationalesCours::IID,
        TPtr<IInterface>(static_cast<ICorrespondancesNationalesCours *>(liens.get())));
    const TPtr<TOptionsPlacementEssai> options = Creer<TOptionsPlacementEssai>();
    // Needed by the imposed cases: without it, DefinirCours would refuse the course and the status
    // would not be 0.
    options->Options.DeplacementCoursVerrouilles = true;
    Base->DictionnaireExtensions().AjouterExtension(
        IOptionsPlacementManuel::IID,
        TPtr<IInterface>(static_cast<IOptionsPlacementManuel *>(options.get())));
    const uint32_t salles[] = {membre};
    const QString n = QString::number(cours);
    // An imposed course gets one more call, the lock, after the rooms. When the placement is
    // refused no call is logged at all. When only the rooms are refused, the course has already
    // been placed and its lock is still put back, yet the answer is false.
    const struct {
        const char *Cas;
        TypeEtatCours Etat;
        bool Refuse, RefuseSalles, Import;
        QStringList Appels;
        bool Reussi;
    } cas[] = {
        {"posed", Pose, false, false, false, {u"Placer "_s + n, u"Salles "_s + n}, true},
        {"from the import", Pose, false, false, true, {u"Placer "_s + n, u"Salles "_s + n}, true},
        {"imposed",
         Impose,
         false,
         false,
         false,
         {u"Placer "_s + n, u"Salles "_s + n, u"Verrou "_s + n},
         true},
        {"placement refused", Pose, true, false, false, {}, false},
        {"rooms refused",
         Impose,
         false,
         true,
         false,
         {u"Placer "_s + n, u"Salles "_s + n, u"Verrou "_s + n},
         false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        // State, extraction mark, import flag, refusals and logs are set again for each case,
        // because the one before may have changed them.
        TypeCours k = Base->XiCours->GetExistant(cours);
        k.Etat = c.Etat;
        Base->XiCours->Modifier(cours, k);
        Base->XiSalle->ModifierEstExtraite(groupe, false);
        Base->ParametresGEP->SetBaseCreeeAPartirDePROECO(c.Import);
        service->Refuses = c.Refuse ? QList<uint32_t>{cours} : QList<uint32_t>{};
        service->RefuserSalles = c.RefuseSalles;
        service->Appels.clear();
        liens->Enleves.clear();
        // Created after the row is rewritten, so that the course is read in the state the case
        // wants.
        TPlacementSalleAnnuelle p(*Base, TypeDateEffet::MakeAnnuel);
        p.DefinirCours(cours);
        ASSERT_EQ(p.StatutCours(), 0);
        EXPECT_EQ(p.PlacerCours(salles, 0, 4, TypeGenrePeriode::SemaineAB), c.Reussi);
        EXPECT_EQ(service->Appels, c.Appels);
        EXPECT_EQ(Base->XiCours->GetEtat(cours), c.Etat) << "the lock is kept";
        // The mark follows success: it goes on the group when the room has joined the course, and
        // stays off after either refusal.
        EXPECT_EQ(Base->XiSalle->GetEstExtraite(groupe), c.Reussi);
        EXPECT_FALSE(Base->XiSalle->GetEstExtraite(membre));
        // The links are removed once for a successful placement in an ordinary base; a base made
        // from the import keeps them even on success.
        if (c.Reussi && !c.Import)
            EXPECT_EQ(liens->Enleves, TCardinalDynArray{cours});
        else
            EXPECT_TRUE(liens->Enleves.isEmpty());
        if (c.Reussi) {
            EXPECT_EQ(Base->XiCours->GetExistant(cours).Place, 4u);
        }
    }
}

// A course holding one occurrence of a group of two takes it along: at a place where another
// course holds the other occurrence, neither the group nor its room is free for it.
TEST_F(TRechercheSallesLibresEssai, RechercheAvecLeGroupeDuCours) {
    uint32_t cours = 0, membre = 0, groupe = 0;
    Construire([&] {
        membre = CreerSalleEssai(*Base, u"M1"_s, 1, 0);
        // Two occurrences, so that two courses may hold the group at the same place, but not
        // three.
        groupe = CreerGroupeSallesEssai(*Base, u"G"_s, 2, 0,
                                        {membre, CreerSalleEssai(*Base, u"M2"_s, 1, 0)});
        const auto hebdo = [&](uint32_t APlace) {
            const uint32_t n = CoursPlace(1, APlace, Semaines(1, 10));
            TypeCours c = Base->XiCours->GetExistant(n);
            c.Periode = TypeGenrePeriode::SemaineAB;
            Base->XiCours->Modifier(n, c);
            // The group itself is linked, not one of its members: the course uses one occurrence
            // without saying which room.
            Lier(n, TypeGenreRessource::Salle, groupe);
            return n;
        };
        cours = hebdo(0);
        hebdo(3);
    });
    TSelectionDomaine::DeBase(*Base).SetPeriodes({Periode(Semaines(1, 10))});
    OuvrirCalcul();
    OuvrirContraintesCoursDeBase(*Base, nullptr);
    TPlacementSalleAnnuelle p(*Base, TypeDateEffet::MakeAnnuel);
    p.SetSource(cSallesSelectionnees);
    // The member and its group are both offered for selection, to see each judged against the
    // group's occupation.
    p.SetSelection([&] { return TCardinalDynArray{membre, groupe}; });
    p.DefinirCours(cours);
    ASSERT_EQ(p.StatutCours(), 0);
    p.Rechercher();
    // At place 1 nobody else uses the group: even with the occurrence the course brings along, one
    // of the two is left.
    EXPECT_EQ(Listees(p, 0, 1), (QList<uint32_t>{membre, groupe}));
    // At place 3 the other course holds one occurrence and the moved course brings its own: 1 + 1
    // fills the group, and nothing remains to add.
    EXPECT_TRUE(Listees(p, 0, 3).isEmpty());
    FermerContraintesCoursDeBase(*Base);
}

// The week masks of a room of one occurrence give the lists its annual table gives: drawn
// courses of every period, status and parentage, and availability rows of every kind, over
// plain rooms and the members of a group.
TEST_F(TRechercheSallesLibresEssai, MasquesCommeTablesAnnuelles) {
    std::vector<uint32_t> salles;
    Construire([&] {
        for (int i = 0; i < 6; ++i) salles.push_back(CreerSalleEssai(*Base, u"S%1"_s.arg(i), 1, 0));
        // Put last, at index 6. Rooms 4 and 5 are its members, while 0 to 3 stay plain.
        salles.push_back(CreerGroupeSallesEssai(*Base, u"G"_s, 2, 0, {salles[4], salles[5]}));
        // The fixed seed makes a build draw the same rows at each run, so a failure can be
        // repeated.
        std::mt19937 alea(7);
        const uint32_t ppc = Base->ParametresGrille->GetPlacesParCycle();
        const TypeDomaine domaines[] = {Semaines(1, 10), A, B, Semaines(3, 6)};
        // Listed twice, so a normal course is drawn two times out of three.
        const TypeStatutCours statuts[] = {EnseignementNormal, EnseignementNormal,
                                           EnseignementRemplacement};
        for (int i = 0; i < 60; ++i) {
            const TypeDomaine d = domaines[alea() % 4];
            const uint32_t cours = CreerCours(*Base, d, [&](TypeCours &c) {
                c.Place = alea() % ppc;
                c.Duree = 1 + alea() % 2;
                c.DomaineCours = d;
                c.Etat = Pose;
                c.StatutCours = statuts[alea() % 3];
                // About one course in ten becomes a father, a parentage that both ways of counting
                // must treat alike.
                if (alea() % 10 == 0) c.Parente = CoursPere;
            });
            // The weeks of the link are drawn apart from those of the course, so a room may be
            // held on part of the course's weeks, or on none when one draws A and the other B.
            Lier(cours, TypeGenreRessource::Salle, salles[alea() % salles.size()],
                 domaines[alea() % 4]);
        }
        const TypeGenreDisponibilite genres[] = {GD_IndisponibiliteDure, GD_IndisponibiliteSouple,
                                                 GD_Voeu};
        for (int i = 0; i < 8; ++i) {
            TypeDisponibilite d{};
            d.GenreArticle = GA_Salle;
            // The remainder by 6 leaves out the group at index 6: availability rows go to single
            // rooms only.
            d.NumeroArticle = salles[alea() % 6];
            d.PlaceDebut = alea() % ppc;
            // One to three places, both ends included.
            d.PlaceFin = d.PlaceDebut + alea() % 3;
            d.GenreDisponibilite = genres[alea() % 3];
            d.DomaineDisponibilite = domaines[alea() % 4];
            Base->XiDisponibilite->Creer(d);
        }
    });
    for (const TypeGenrePeriode genre : {TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineQ})
        for (const uint32_t duree : {1u, 2u}) {
            SCOPED_TRACE(testing::Message() << int(genre) << " " << duree);
            // Two searches on the same base, one through the masks and one through the annual
            // tables, given identical settings by the loop below.
            TReservationSalleAnnuelle masques(*Base, TypeDateEffet::MakeAnnuel);
            TReservationParTables tables(*Base, TypeDateEffet::MakeAnnuel);
            for (TReservationSalleAnnuelle *r :
                 {&masques, static_cast<TReservationSalleAnnuelle *>(&tables)}) {
                r->SetDuree(duree);
                r->SetGenrePeriode(genre);
                r->SetDomaine(Semaines(1, 10));
                r->Rechercher();
            }
            // Two searches that find nothing would also agree, so a solution is required before
            // the lists are compared.
            ASSERT_TRUE(masques.AUneSolution());
            // Every start of the cycle is compared for both halves, with order and repeats
            // counting, since whole lists are compared.
            for (int32_t h = 0; h < 2; ++h)
                for (uint32_t p = 0; p < Base->ParametresGrille->GetPlacesParCycle(); ++p)
                    EXPECT_EQ(masques.Liste(h, p), tables.Liste(h, p)) << h << " " << p;
        }
}

namespace {

// Writes the relations as the service does and raises once the second is written.
class TRelationsPuisRefus : public TFauxServicesCours {
public:
    using TFauxServicesCours::TFauxServicesCours;
    // Relations written so far; it is never reset, so one instance raises once only.
    int32_t Ecrites = 0;
    uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource &ARelation) override {
        const uint32_t n = TFauxServicesCours::DoCreerRelationCoursRessource(ARelation);
        // The row is written by the parent before the count is checked. At the second call both
        // rows are thus in the base when the exception leaves.
        if (++Ecrites == 2) throw EEtapeRefusee(QStringLiteral("refus"));
        return n;
    }
};

} // namespace

// A placement trial whose service raises after writing leaves the rows as they were.
TEST_F(TRechercheSallesLibresEssai, VerificationPlacementQuiLeve) {
    // Two rooms are needed, as the service raises on the second relation.
    uint32_t cours = 0, s1 = 0, s2 = 0;
    Construire([&] {
        s1 = CreerSalleEssai(*Base, u"S1"_s, 1, 0);
        s2 = CreerSalleEssai(*Base, u"S2"_s, 1, 0);
        cours = CoursPlace(1, 0, Semaines(1, 10));
    });
    TSelectionDomaine::DeBase(*Base).SetPeriodes({Periode(Semaines(1, 10))});
    const TPtr<TRelationsPuisRefus> service = Creer<TRelationsPuisRefus>(*Base);
    // Registered under the low-level interface, the one through which the trial's relations are
    // written here.
    Base->DictionnaireExtensions().AjouterExtension(
        IServiceCoursBasNiveau::IID,
        TPtr<IInterface>(static_cast<IServiceCoursBasNiveau *>(service.get())));
    TPlacementSalleAnnuelle p(*Base, TypeDateEffet::MakeAnnuel);
    p.DefinirCours(cours);
    ASSERT_EQ(p.StatutCours(), 0);
    // Takes number, course and resource of each row, not just a count: a row deleted and another
    // made in its place would be noticed.
    const auto relations = [&] {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> r;
        for (uint32_t n : Base->XiRelationCoursRessource->TousLesNumeros()) {
            const auto &l = Base->XiRelationCoursRessource->GetExistant(n);
            r.emplace_back(n, l.NumeroCours, l.NumeroRessource);
        }
        return r;
    };
    const auto avant = relations();
    const uint32_t salles[] = {s1, s2};
    EXPECT_THROW(p.VerifierPlacement(salles, 0, 3, TypeGenrePeriode::SemaineA), EEtapeRefusee);
    // Shows that both relations were really written, so the comparison that follows checks an
    // undoing and not a trial that stopped early.
    EXPECT_EQ(service->Ecrites, 2);
    EXPECT_EQ(relations(), avant);
}
