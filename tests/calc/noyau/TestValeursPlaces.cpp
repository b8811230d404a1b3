/*
 * Checks how start places are forbidden, weighted, diagnosed, copied and reused on a small grid,
 * through the public calls of TValeursPlaces. The fixture sets a course duration in a shared
 * context and initialises the values for a domain of cycles; a test then writes prohibitions or
 * increments and reads back what each cycle and place holds. Initialising again clears the
 * previous evaluation, so many tests loop over cases on one object. Later tests link the values to
 * pooled counters, and compare the base class with subclasses whose writers must leave the same
 * state.
 */
#include "calc/noyau/ValeursPlaces.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/EcoleCalculEssai.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/cours/Alternance.h"

#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresCalculateur.h"

#include <set>

namespace {

// Takes cycle numbers, not a bit mask: Dom({1, 2}) means cycles 1 and 2, held as bits 1 and 2 of
// the 64-bit value, which is 6.
TypeDomaine Dom(std::initializer_list<int32_t> ACycles) { return TypeDomaine::FromArray(ACycles); }

// Five days of 10 places.
TypeInfoGrilleCalcul Grille10() {
    // The three counts must agree, since nothing here derives one from another: 10 places times 5
    // days gives 50. Place p then lies on day p / 10 at position p % 10, so place 14 is position 4
    // of day 1, and 49 is the last valid place.
    TypeInfoGrilleCalcul g;
    g.PlacesParJour = 10;
    g.JoursOuvresParCycle = 5;
    g.PlacesParCycle = 50;
    return g;
}

// Collects the forbidden places of one cycle by asking Possible for each place of the grid.
// Comparing whole sets also catches a place forbidden by mistake next to the expected ones. It
// only makes sense for cycles up to 63, because Possible answers true for higher ones and the set
// would come back empty.
std::set<int32_t> Interdites(const TValeursPlaces &AValeurs, uint32_t ACycle) {
    std::set<int32_t> r;
    for (int32_t p = 0; p < AValeurs.NombrePlaces(); ++p)
        if (!AValeurs.Possible(ACycle, p)) r.insert(p);
    return r;
}

// GoogleTest builds a new fixture for each test, so options left in Contexte do not leak from one
// test to the next, though they do stay from one case to the next within a loop. V is handed the
// address of Contexte; declaring Contexte first means it is destroyed after V.
struct ValeursPlacesEssai : TEcoleCalculEssai {
    TContexteContraintes Contexte{Grille10()};
    TValeursPlaces V{Grille10()};

    void Evaluer(uint32_t ADuree, TypeDomaine ADomaine, TDiagnostics *ADiagnostics = nullptr,
                 bool AAvecSurdiagnostic = false) {
        // The duration must be in the context before Initialiser runs, because initialisation
        // itself forbids the starts from which a course of that length would run past the end of
        // the day. With a duration of 1 it forbids nothing, which gives a test a blank grid.
        Contexte.CoursAEvaluer.Duree = ADuree;
        V.Initialiser(&Contexte, ADiagnostics, nullptr, ADomaine, AAvecSurdiagnostic);
    }
};

} // namespace

// The start places a range touches on a day of 10 places.
TEST_F(ValeursPlacesEssai, FenetreDesPlacesDeDepart) {
    struct Cas {
        uint32_t Debut, Fin, Duree;
        std::set<int32_t> Attendues;
    };
    // A start s touches the range when s <= Fin and s + Duree - 1 >= Debut. For 5..5 and 3 places
    // that gives 3 to 5. The window is cut at the start of the first day, so 0..0 gives only 0,
    // and at the last start that fits in the last day, so 9..9 gives only 7. A duration of 0
    // counts as 1, a reversed range is empty, and an end past the grid stops at 49.
    const Cas cas[] = {
        {5, 5, 3, {3, 4, 5}},
        {9, 9, 3, {7}},
        {0, 0, 3, {0}},
        {1, 1, 3, {0, 1}},
        {5, 6, 0, {5, 6}},
        {5, 5, 1, {5}},
        // Across two days the window runs from the first day to the second.
        {8, 12, 2, {7, 8, 9, 10, 11, 12}},
        {6, 5, 1, {}},
        {45, 70, 1, {45, 46, 47, 48, 49}},
    };
    for (const Cas &c : cas) {
        // A duration of 1 here keeps initialisation from forbidding places of its own; the
        // duration under test is passed to Interdire separately.
        Evaluer(1, Dom({1}));
        V.Interdire(1u, c.Debut, c.Fin, c.Duree, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours);
        EXPECT_EQ(Interdites(V, 1), c.Attendues) << c.Debut << ".." << c.Fin << " d" << c.Duree;
        // The domain form must yield the same window as the cycle form. It writes on cycle 2 so
        // that the prohibitions just made on cycle 1 cannot hide a difference, and it returns the
        // cycles it forbade, which is empty when the window is.
        const TypeDomaine d = V.Interdire(Dom({2}), c.Debut, c.Fin, c.Duree, nullptr, nullptr,
                                          DiagVoeuCours, DiagnoPourCours);
        EXPECT_EQ(Interdites(V, 2), c.Attendues) << c.Debut << ".." << c.Fin << " d" << c.Duree;
        EXPECT_EQ(d.EstVide(), c.Attendues.empty());
    }
}

// Each start place takes the domain of the first offset of the course that falls in the range
// and holds a cycle concerned.
TEST_F(ValeursPlacesEssai, MasqueParDecalage) {
    SemainesAB(4);
    const uint32_t cours = Cours(3, Semaines(1, 4));
    TMasqueCours masque(*Base, TypeDateEffet(), cours, 0, 0, TypeGenreRessource::Professeur,
                        TypeGenreRessource::Professeur, false, TypeDomaine());
    // Offset 1 of the course concerns cycle 1 and offset 2 concerns cycle 2, while offset 0
    // concerns no cycle. The expected results below all follow from this layout.
    masque.Ajouter(Dom({1}), 1, cours, 1);
    masque.Ajouter(Dom({2}), 2, cours, 1);
    Evaluer(1, Semaines(1, 4));
    V.Interdire(Semaines(1, 4), 5, 7, 3, &masque, nullptr, DiagVoeuCours, DiagnoPourCours);
    // On the range 5..7, start 7 touches only by offset 0, which holds nothing. Starts 4, 5 and 6
    // reach the range with offset 1 (places 5, 6 and 7) and take {1}; for start 4 offset 2 falls
    // on 6 as well, but the first match wins. Start 3 touches only by offset 2, on place 5, and
    // takes {2}. Start 2 would need an offset 3 that a course of 3 places does not have.
    EXPECT_TRUE(V.DomaineImpossible(7).EstVide());
    for (int32_t p : {4, 5, 6}) EXPECT_EQ(V.DomaineImpossible(p), Dom({1})) << p;
    EXPECT_EQ(V.DomaineImpossible(3), Dom({2}));
    EXPECT_TRUE(V.DomaineImpossible(2).EstVide());

    // The cycle form looks for an offset holding that cycle: offset 2 for the starts 3 to 5.
    Evaluer(1, Semaines(1, 4));
    EXPECT_TRUE(V.Interdire(2u, 5, 7, 3, &masque, nullptr, DiagVoeuCours, DiagnoPourCours));
    EXPECT_EQ(Interdites(V, 2), (std::set<int32_t>{3, 4, 5}));
    // No offset holds cycle 3, so nothing is forbidden and the answer is false although the range
    // itself is valid.
    EXPECT_FALSE(V.Interdire(3u, 5, 7, 3, &masque, nullptr, DiagVoeuCours, DiagnoPourCours));
    // A single-place range reads the offset of the place directly.
    Evaluer(1, Semaines(1, 4));
    // With only place 5 in the range, the offset is 5 - start: start 3 gives offset 2, start 4
    // gives offset 1, and start 5 gives offset 0, whose domain is empty.
    V.Interdire(Semaines(1, 4), 5, 5, 3, &masque, nullptr, DiagVoeuCours, DiagnoPourCours);
    EXPECT_EQ(V.DomaineImpossible(3), Dom({2}));
    EXPECT_EQ(V.DomaineImpossible(4), Dom({1}));
    EXPECT_TRUE(V.DomaineImpossible(5).EstVide());
}

// Initialisation forbids the last Duree - 1 places of each day: a course of 3 places cannot start
// at 8 or 9, since from 8 it would need place 10, on the next day. The option oeAvecPlaceUnique
// turns this off, and cycles outside the evaluated domain are left untouched.
TEST_F(ValeursPlacesEssai, HorsGrilleALInitialisation) {
    struct Cas {
        uint32_t Duree;
        bool PlaceUnique;
        std::set<int32_t> Attendues;
    };
    const Cas cas[] = {
        {2, false, {9, 19, 29, 39, 49}},
        {3, false, {8, 9, 18, 19, 28, 29, 38, 39, 48, 49}},
        {1, false, {}},
        {2, true, {}},
    };
    for (const Cas &c : cas) {
        // The option is set or removed explicitly for each case, because the context is shared by
        // the whole loop and would otherwise keep the previous case's choice.
        if (c.PlaceUnique)
            Contexte.OptionsEvaluation.Inclure(oeAvecPlaceUnique);
        else
            Contexte.OptionsEvaluation.Exclure(oeAvecPlaceUnique);
        Evaluer(c.Duree, Dom({1, 2}));
        EXPECT_EQ(Interdites(V, 1), c.Attendues) << c.Duree;
        EXPECT_EQ(Interdites(V, 2), c.Attendues) << c.Duree;
        EXPECT_TRUE(Interdites(V, 3).empty());
        for (int32_t p : c.Attendues)
            EXPECT_EQ(V.DiagnosticsALaPlace(p, Dom({1})), TypeDiagnostics{DiagHorsGrille});
    }
}

// An evaluation on {2} after one on {1} sees nothing of the first.
TEST_F(ValeursPlacesEssai, CycleDUneEvaluationPrecedenteEfface) {
    // The first evaluation leaves a value, a prohibition with a course in the way, and a range on
    // cycle 1. The second works on cycle 2 only, so stale data would show up if clearing were
    // limited to the cycles being evaluated.
    Evaluer(1, Dom({1}));
    V.IncrementerPlace(1u, 4, 7, DiagVoeuCours, DiagnoPourCours);
    V.InterdirePlace(1u, 5, DiagOccupe, DiagnoPourRessource, false, TGenants::CreateSolo(12));
    V.Interdire(Dom({1}), 20, 22, 1, nullptr, nullptr, DiagVoeuRessource, DiagnoPourCours);

    Evaluer(1, Dom({2}));
    V.IncrementerPlace(2u, 6, 3, DiagVoeuCours, DiagnoPourCours);
    V.InterdirePlace(2u, 7, DiagOccupe, DiagnoPourRessource);
    for (uint32_t cycle : {1u, 2u})
        for (int32_t p = 0; p < V.NombrePlaces(); ++p) {
            // After the second evaluation two cells hold something: place 6 has the value 3 and a
            // diagnostic but stays possible, because an increment does not forbid, and place 7 is
            // forbidden with its value still 0.
            const bool marque = cycle == 2 && (p == 6 || p == 7);
            EXPECT_EQ(V.GetValeur(cycle, p), cycle == 2 && p == 6 ? 3 : 0) << cycle << " " << p;
            EXPECT_EQ(V.Possible(cycle, p), !(cycle == 2 && p == 7)) << cycle << " " << p;
            // The cast is needed because Dom takes a braced list of int32_t, and an unsigned
            // variable inside the braces would be a narrowing conversion that does not compile.
            EXPECT_EQ(V.DiagnosticsALaPlace(p, Dom({int32_t(cycle)})).EstVide(), !marque)
                << cycle << " " << p;
            EXPECT_TRUE(V.GenantsParPlace().GetGenants(p, DomainePlein).Count() == 0);
        }
}

// Covers the inputs on which the writers must do nothing. The cause DiagAucun forbids nothing, in
// the cycle form, the domain form and the range form alike, and the return value says so with
// false or an empty domain.
TEST_F(ValeursPlacesEssai, CauseAucuneEtPlacesHorsGrille) {
    Evaluer(1, Dom({1}));
    EXPECT_FALSE(V.InterdirePlace(1u, 3, DiagAucun, DiagnoPourCours));
    EXPECT_TRUE(V.InterdirePlace(Dom({1}), 3, DiagAucun, DiagnoPourCours).EstVide());
    EXPECT_FALSE(V.Interdire(1u, 0, 9, 1, nullptr, nullptr, DiagAucun, DiagnoPourCours));
    EXPECT_TRUE(
        V.Interdire(Dom({1}), 0, 9, 1, nullptr, nullptr, DiagAucun, DiagnoPourCours).EstVide());
    EXPECT_TRUE(Interdites(V, 1).empty());
    EXPECT_TRUE(V.DiagnosticsALaPlace(3, DomainePlein).EstVide());

    // Beyond the grid every writer refuses and a read answers forbidden.
    for (int32_t p : {-1, 50, 1000}) {
        EXPECT_FALSE(V.InterdirePlace(1u, p, DiagVoeuCours, DiagnoPourCours));
        EXPECT_TRUE(V.InterdirePlace(Dom({1}), p, DiagVoeuCours, DiagnoPourCours).EstVide());
        V.IncrementerPlace(1u, p, 5, DiagVoeuCours, DiagnoPourCours);
        V.IncrementerPlace(Dom({1}), p, 5, DiagVoeuCours, DiagnoPourCours);
        EXPECT_FALSE(V.Possible(1u, p));
        EXPECT_TRUE(V.DiagnosticsALaPlace(p, DomainePlein).EstVide());
    }
    // Reads the real grid again after the out-of-range writes, so that an index falling outside
    // and landing on another cell would be seen.
    EXPECT_TRUE(Interdites(V, 1).empty());
    // A cycle above 63 is always possible.
    EXPECT_TRUE(V.Possible(64u, 3));
    // The two readers answer differently for an empty domain: Possible says no,
    // PossibleSansAssouplissement says yes. A caller that may hold an empty domain cannot swap one
    // for the other.
    EXPECT_FALSE(V.Possible(TypeDomaine(), 3));
    EXPECT_TRUE(V.PossibleSansAssouplissement(TypeDomaine(), 3));
}

// An exclusion table spares some cycles at some positions of the day. It has 10 entries, one per
// position, so its entry 4 applies to place 14 on day 1. The exclusion is ignored, and 14
// forbidden, only when overdiagnosis was both allowed at initialisation and activated afterwards;
// either one alone leaves 14 open. Its neighbours 13 and 15 are forbidden in each case.
TEST_F(ValeursPlacesEssai, ExclusionsEtSurdiagnostic) {
    TTableauDomaine exclus(10);
    exclus.SetDomaine(4, Dom({1}));
    struct Cas {
        bool SiActif, Activer;
        bool QuatreInterdite;
    };
    for (const Cas &c : {Cas{false, false, false}, Cas{false, true, false}, Cas{true, false, false},
                         Cas{true, true, true}}) {
        Evaluer(1, Dom({1}), nullptr, c.SiActif);
        V.ActiverSurdiagnostic(c.Activer);
        V.Interdire(1u, 13, 15, 1, nullptr, &exclus, DiagVoeuCours, DiagnoPourCours);
        EXPECT_EQ(V.Possible(1u, 14), !c.QuatreInterdite) << c.SiActif << c.Activer;
        EXPECT_FALSE(V.Possible(1u, 13));
        EXPECT_FALSE(V.Possible(1u, 15));
    }
}

// Diagnostics are gathered over the cycles asked for, and one can mask another:
// DiagDemiPensionMaximaDepasses disappears from the result when either of the two no-service
// diagnostics is present too. Another cause, such as DiagVoeuCours, does not mask it.
TEST_F(ValeursPlacesEssai, DiagnosticsALaPlaceEtDemiPension) {
    struct Cas {
        TypeDiagnostic Service;
        bool MaximaVisibles;
    };
    for (const Cas &c : {Cas{DiagDemiPensionPasDeService, false},
                         Cas{DiagDemiPensionPasDeServiceSeul, false}, Cas{DiagVoeuCours, true}}) {
        Evaluer(1, Dom({1, 2}));
        V.InterdirePlace(1u, 3, DiagDemiPensionMaximaDepasses, DiagnoPourCours);
        V.IncrementerPlace(2u, 3, -4, c.Service, DiagnoPourCours);
        const TypeDiagnostics d = V.DiagnosticsALaPlace(3, Dom({1, 2}));
        EXPECT_EQ(d.Contient(DiagDemiPensionMaximaDepasses), c.MaximaVisibles);
        EXPECT_TRUE(d.Contient(c.Service));
        // The masking happens when reading, not when recording: asked for cycle 1 alone, where no
        // service diagnostic was written, the same place still reports the exceeded maxima.
        EXPECT_TRUE(V.DiagnosticsALaPlace(3, Dom({1})).Contient(DiagDemiPensionMaximaDepasses));
        EXPECT_TRUE(V.DiagnosticsALaPlace(3, Dom({3})).EstVide());
    }
}

// A kind recorded at a place reads back alone, whichever word of the cell holds it; a value
// beyond the kinds records nothing.
TEST_F(ValeursPlacesEssai, GenresLusCommeEnregistres) {
    const int kinds[] = {1, 7, 8, 41, 63, 64, 71, 77, 78, 79};
    for (const int k : kinds) {
        Evaluer(1, Dom({1, 62}));
        const TypeDiagnostic g = TypeDiagnostic(k);
        // Uses the last place with a high cycle, then the first place with a low one, so that a
        // wrong offset into the stored cells shows at either end. At place 0 the kind is written
        // by an increment and by a prohibition, and must still read as a single kind.
        V.InterdirePlace(62u, 49, g, DiagnoPourCours);
        V.IncrementerPlace(1u, 0, -1, g, DiagnoPourCours);
        V.InterdirePlace(Dom({1}), 0, g, DiagnoPourCours);
        const TypeDiagnostics attendu =
            TypeDiagnostics::EstMembre(g) ? TypeDiagnostics{g} : TypeDiagnostics();
        EXPECT_EQ(V.DiagnosticsALaPlace(49, Dom({62})), attendu) << k;
        EXPECT_EQ(V.DiagnosticsALaPlace(0, Dom({1, 62})), attendu) << k;
        EXPECT_EQ(V.DiagnosticsALaPlace(49, Dom({1})), TypeDiagnostics()) << k;
        // The place is forbidden even when the value is not a valid kind: only the diagnostic is
        // dropped, not the prohibition.
        EXPECT_FALSE(V.Possible(62u, 49)) << k;
    }
}

// Courses in the way are kept in two places: a single one goes to GenantsParPlace, while a group
// given as a domain goes to GenantsCollectifsParPlace and is not visible in the first. Code that
// wants them all has to read both.
TEST_F(ValeursPlacesEssai, GenantsUniqueOuCollectifs) {
    TGenantsParPlace source(50);
    source.AjouterGenant(31, 0, Dom({1}), true);
    source.AjouterGenant(32, 0, Dom({1}), true);
    Evaluer(1, Dom({1}));
    V.InterdirePlace(1u, 4, DiagOccupe, DiagnoPourRessource, false, TGenants::CreateSolo(30));
    V.InterdirePlace(Dom({1}), 5, DiagOccupe, DiagnoPourRessource, false,
                     TGenants::CreateDomaine(source.Tete(0), Dom({1}), false));
    V.InterdirePlace(1u, 6, DiagVoeuCours, DiagnoPourRessource, false, TGenants::CreateSolo(33));
    EXPECT_EQ(V.GenantsParPlace().GetGenants(4, Dom({1})), TypeEnsembleCardinal{30});
    EXPECT_TRUE(V.GenantsParPlace().GetTGenants(4, 1).GetEnumerator().MoveNext());
    EXPECT_TRUE(V.GenantsParPlace().GetGenants(5, Dom({1})).Count() == 0);
    EXPECT_EQ(V.GenantsCollectifsParPlace().GetGenants(5, Dom({1})),
              (TypeEnsembleCardinal{31, 32}));
    // Only an occupation makes the course directly in the way.
    TGenants directs = V.GenantsParPlace().GetGenantsDirects(6, Dom({1}));
    EXPECT_EQ(directs.GetUnique(), 0u);
    EXPECT_EQ(V.GenantsParPlace().GetGenants(6, Dom({1})), TypeEnsembleCardinal{33});
}

// A grid place is reported blue on the cycles where every start covering it was just forbidden.
TEST_F(ValeursPlacesEssai, PlageBleue) {
    std::unique_ptr<TDiagnostics> diags = TDiagnostics::CreateNonStd(*Base, 50, DomainePlein);
    Evaluer(3, Dom({1}), diags.get());
    // Starts 3, 4 and 5 become forbidden. A course of 3 covers place q from the starts q - 2 to q,
    // so only place 5, covered by exactly 3, 4 and 5, turns blue. Place 4 could still be covered
    // from start 2, and place 6 from start 6.
    V.Interdire(1u, 5, 5, 3, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours, true);
    for (uint32_t q = 3; q <= 7; ++q)
        EXPECT_EQ(diags->GetDiagnosticsPlage(Dom({1}), q).Contient(DiagVoeuCours), q == 5) << q;
    // An unavailability reports its whole range.
    V.Interdire(1u, 20, 21, 3, nullptr, nullptr, DiagIndisponibiliteCours, DiagnoPourCours, true);
    for (uint32_t q : {20u, 21u})
        EXPECT_TRUE(diags->GetDiagnosticsPlage(Dom({1}), q).Contient(DiagIndisponibiliteCours));
    EXPECT_TRUE(V.DiagnosticsALaPlace(20, Dom({1})).Contient(DiagIndisponibiliteCours));
    // The window stops at the beginning of day 2, which is place 20, so a range starting there
    // does not reach back to 19 on the day before.
    EXPECT_FALSE(V.DiagnosticsALaPlace(19, Dom({1})).Contient(DiagIndisponibiliteCours));
}

// Raffiner adds a bonus to a place that is the only possible one of its day, when the parameter
// asks for it. The bonus is read from the options, so the test does not depend on its current
// setting.
TEST_F(ValeursPlacesEssai, Raffiner) {
    SemainesAB(4);
    Base->ParametresCalculateur->SetPrioritePlaceUnique(true);
    const int32_t bonus = OptionsDizudo.evaluateur.coeff_place_unique;
    Evaluer(1, Semaines(1, 4));
    // Day 0 keeps place 3 only, day 1 keeps 12 and 15, day 2 keeps nothing.
    V.Interdire(Semaines(1, 4), 0, 9, 1, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours);
    V.Interdire(Semaines(1, 4), 10, 19, 1, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours);
    V.Interdire(Semaines(1, 4), 20, 29, 1, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours);
    V.Interdire(Semaines(1, 4), 30, 49, 1, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours);
    TValeursPlaces libre(Grille10());
    libre.Initialiser(&Contexte, nullptr, nullptr, Semaines(1, 4), false);
    // The whole grid was forbidden above; copying from values where nothing is forbidden reopens
    // just these places. Day 0 gets one place, days 1 and 3 get two each, and days 2 and 4 get
    // none, so place 3 alone qualifies for the bonus.
    for (int32_t p : {3, 12, 15, 31, 33}) V.CopierValeursDe(libre, Semaines(1, 4), p);
    V.Raffiner(*Base, Semaines(1, 4), TypeGenrePeriode::SemaineAB);
    EXPECT_EQ(V.GetValeur(1, 3), bonus);
    EXPECT_EQ(V.GetValeur(4, 3), bonus);
    for (int32_t p : {12, 15, 31, 33}) EXPECT_EQ(V.GetValeur(1, p), 0) << p;
    Base->ParametresCalculateur->SetPrioritePlaceUnique(false);
    V.Raffiner(*Base, Semaines(1, 4), TypeGenrePeriode::SemaineAB);
    // With the priority off, a second pass adds nothing: the value remains one bonus, not two.
    // With the priority on, this check could not tell a skipped bonus from a value that is set
    // rather than added.
    EXPECT_EQ(V.GetValeur(1, 3), bonus);
}

// An evaluation may be reused only for the same course, for cycles within the evaluated domain and
// with the same inactive diagnostics. If it was made for one place, the place asked for must match
// too. With 50, the first number past the grid, a request for place 12 is accepted. Domain {1, 3}
// is refused because only {1, 2} was evaluated.
TEST_F(ValeursPlacesEssai, ValiditePourUnePlaceUnique) {
    Contexte.CoursAEvaluer.Numero = 7;
    Contexte.SetDiagnosticsInactifs({DiagVoeuCours});
    struct Cas {
        uint32_t PlaceEvaluee;
        uint32_t Cours, PlaceDemandee;
        TypeDomaine Domaine;
        bool Valide;
    };
    const Cas cas[] = {
        {50, 7, 12, Dom({1}), true}, {50, 7, 12, Dom({1, 3}), false}, {50, 8, 12, Dom({1}), false},
        {12, 7, 12, Dom({1}), true}, {12, 7, 13, Dom({1}), false},
    };
    for (const Cas &c : cas) {
        Contexte.CoursAEvaluer.PlaceUnique = c.PlaceEvaluee;
        Evaluer(1, Dom({1, 2}));
        // Validation detaches the values from the context, as the next check shows, so the answers
        // below rest on what the values kept for themselves. The next turn of the loop attaches
        // the context again through Evaluer.
        V.ValiderSurContexte();
        EXPECT_EQ(V.Contexte, nullptr);
        EXPECT_EQ(V.EstValidePourCoursSurPlaceUnique(c.Cours, c.Domaine, Semaines(1, 4),
                                                     TypeDiagnostics{DiagVoeuCours},
                                                     c.PlaceDemandee),
                  c.Valide)
            << c.PlaceEvaluee << " " << c.Cours << " " << c.PlaceDemandee;
        // The same request with an empty set of inactive diagnostics is refused even in the cases
        // that are otherwise valid, since the evaluation was made with DiagVoeuCours inactive.
        EXPECT_FALSE(V.EstValidePourCoursSurPlaceUnique(7, Dom({1}), Semaines(1, 4),
                                                        TypeDiagnostics(), c.PlaceDemandee));
    }
    V.InvaliderSaufCours(7);
    // Naming the evaluated course leaves its number in place; naming another resets it to 0.
    EXPECT_EQ(V.CoursEvalue.Numero, 7u);
    V.InvaliderSaufCours(8);
    EXPECT_EQ(V.CoursEvalue.Numero, 0u);
}

TEST_F(ValeursPlacesEssai, Copies) {
    Evaluer(1, Dom({1, 2}));
    V.IncrementerPlace(Dom({1, 2}), 4, 10, DiagVoeuCours, DiagnoPourCours);
    // A cause of DiagAucun blocks a prohibition but not an increment: the value still rises,
    // without adding a diagnostic. Place 4 therefore holds 10 on cycle 1 and 20 on cycle 2.
    V.IncrementerPlace(2u, 4, 10, DiagAucun, DiagnoPourCours);
    V.InterdirePlace(2u, 4, DiagOccupe, DiagnoPourRessource, false, TGenants::CreateSolo(9));
    V.NombreJoursASucrer = 3;
    TValeursPlaces copie(&V);
    copie.Copier(V);
    EXPECT_EQ(copie.GetValeur(1, 4), 10);
    EXPECT_EQ(copie.GetValeur(2, 4), 20);
    EXPECT_EQ(copie.DomaineImpossible(4), Dom({2}));
    EXPECT_EQ(copie.DiagnosticsALaPlace(4, Dom({2})), (TypeDiagnostics{DiagVoeuCours, DiagOccupe}));
    EXPECT_EQ(copie.GenantsParPlace().GetGenants(4, Dom({2})), TypeEnsembleCardinal{9});
    EXPECT_EQ(copie.NombreJoursASucrer, 3);

    // One place and some cycles: the average over the domain, the prohibitions of those cycles.
    TValeursPlaces cible(&V);
    cible.Initialiser(&Contexte, nullptr, nullptr, Dom({1, 2, 3}), false);
    cible.InterdirePlace(Dom({1, 3}), 4, DiagVoeuRessource, DiagnoPourCours);
    cible.CopierValeursDe(V, Dom({1, 2}), 4);
    // Both cycles receive the average of the source, (10 + 20) / 2 = 15, and not their own values.
    EXPECT_EQ(cible.GetValeur(1, 4), 15);
    EXPECT_EQ(cible.GetValeur(2, 4), 15);
    // Cycle 1 was forbidden in the target but is open in the source, so it opens; cycle 2 becomes
    // forbidden as in the source; cycle 3 is outside the copied domain and keeps its prohibition.
    // The recorded cause is treated differently: cycle 3 stays forbidden, yet its
    // DiagVoeuRessource is gone from the place.
    EXPECT_EQ(cible.DomaineImpossible(4), Dom({2, 3}));
    EXPECT_FALSE(cible.DiagnosticsALaPlace(4, Dom({3})).Contient(DiagVoeuRessource));
}

// The counters taken through the values forbid in them: the courses in the way, the
// diagnostics and the places just forbidden are the values' own.
TEST_F(ValeursPlacesEssai, CompteursLiesAuxValeurs) {
    TDiagnostics diagnostics(*Base, Dom({1, 2}));
    Evaluer(1, Dom({1, 2}), &diagnostics);
    TValeursIntermediaires *vi = V.InstancierValeursIntermediaires();
    ASSERT_NE(vi, nullptr);
    EXPECT_EQ(vi->ValeursPlaces(), &V);
    // The counters start at 1 on both cycles, so one decrement is enough to exhaust them and
    // forbid the starts touching the range: 3, 4 and 5 for the range 5..5 with 3 places.
    vi->InitialiserValeurs(1, Dom({1, 2}));
    const TGenants genant = TGenants::CreateSolo(42);
    EXPECT_EQ(vi->DecrementerVal(Dom({1}), 5, 5, 3, nullptr, 1, nullptr, DiagOccupe,
                                 DiagnoPourCours, true, genant),
              Dom({1}));
    EXPECT_EQ(Interdites(V, 1), (std::set<int32_t>{3, 4, 5}));
    EXPECT_TRUE(Interdites(V, 2).empty());
    EXPECT_TRUE(V.DomaineJusteImpossible(4).Contient(1));
    EXPECT_EQ(V.GenantsParPlace().GetTGenants(4, 1).GetUnique(), 42u);
    EXPECT_TRUE(V.DiagnosticsALaPlace(4, Dom({1})).Contient(DiagOccupe));
    // Just forbidden: a further decrement in the same period forbids nothing again.
    EXPECT_FALSE(vi->DecrementerValPlace(1, 4, 1, DiagOccupe, DiagnoPourCours, false));
    // On 9..9 only start place 7 keeps a course of 3 inside the day.
    EXPECT_EQ(vi->DecrementerVal(Dom({2}), 9, 9, 3, nullptr, 1, nullptr, DiagVoeuCours,
                                 DiagnoPourCours, true),
              Dom({2}));
    EXPECT_EQ(Interdites(V, 2), (std::set<int32_t>{7}));
    // The second range decrement starts a new set of places just forbidden, so place 4 is no
    // longer in it, while its prohibition on cycle 1 remains.
    EXPECT_TRUE(V.DomaineJusteImpossible(4).EstVide());
    // Given back, then found again for the same values.
    TValeursIntermediaires *garde = vi;
    V.LibererValeursIntermediaires(vi);
    EXPECT_EQ(vi, nullptr);
    EXPECT_EQ(garde->ValeursPlaces(), nullptr);
    TValeursIntermediaires *encore = V.InstancierValeursIntermediaires();
    EXPECT_EQ(encore, garde);
    // The object is given back before the pool is emptied, and the count of 0 confirms that
    // nothing remains in it. The pool is reached through a shared instance, so objects left there
    // would outlast this test.
    V.LibererValeursIntermediaires(encore);
    TValeursPlaces::ViderValeursIntermediaires();
    EXPECT_EQ(TReserveVI::Instance()->Count(), 0);
}

// The cycles of evaluation at a place and over every place; weeks 1 to 4, A odd, B even,
// periods {1, 2} and {3, 4} in the default calendar.
TEST_F(ValeursPlacesEssai, DomainePourEvaluation) {
    SemainesAB(4);
    for (const TypeDomaine d : {Dom({1, 2}), Dom({3, 4})})
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
            TypeRelationAlternancePeriodeCalendrierCalendrier{
                0, OCRAPCC_Utilisateur, Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H),
                Periode(d), 0});
    struct Cas {
        const char *nom;
        TypeDomaine impossibles; // at every place but place 9 when partout is false
        bool quinzaine, fractionnable, partout;
        TypeDomaine aLaPlace, surToutes;
    };
    const TypeDomaine tout = Dom({1, 2, 3, 4});
    // Forbidding week 3 shows the differences. At one place the free weeks {1, 2, 4} remain, but
    // over all places a weekly course gets nothing, because no place has its four weeks free. A
    // course that can be split keeps the whole period {1, 2} and loses {3, 4}. A fortnightly one
    // needs a complete alternation: with week 2 forbidden A = {1, 3} is intact, and with 1 and 2
    // forbidden neither A nor B is.
    const Cas cas[] = {
        {"rien d'interdit", {}, false, false, true, tout, tout},
        {"tout interdit", tout, false, true, true, {}, {}},
        {"hebdomadaire", Dom({3}), false, false, true, Dom({1, 2, 4}), {}},
        {"fractionnable", Dom({3}), false, true, true, Dom({1, 2}), Dom({1, 2})},
        {"une place libre", Dom({3}), false, false, false, Dom({1, 2, 4}), tout},
        {"quinzaine, B gêné", Dom({2}), true, false, true, Dom({1, 3}), Dom({1, 3})},
        {"quinzaine, A et B gênés", Dom({1, 2}), true, false, true, Dom({3, 4}), {}},
    };
    for (const Cas &c : cas) {
        Evaluer(1, tout);
        // Leaving place 9 open when partout is false makes the two queries differ: the first looks
        // at place 0 alone, the second finds the four weeks free at place 9.
        for (int32_t p = 0; p < V.NombrePlaces(); ++p)
            if (c.partout || p != 9)
                V.InterdirePlace(c.impossibles, p, DiagOccupe, DiagnoPourCours);
        EXPECT_EQ(V.DomainePourEvaluation(*Base, 0, tout, c.quinzaine, 0, c.fractionnable),
                  c.aLaPlace)
            << c.nom;
        EXPECT_EQ(V.DomainePourEvaluation(*Base, tout, c.quinzaine, 0, c.fractionnable),
                  c.surToutes)
            << c.nom;
    }
}

namespace {

// Relaxed-like values counting the per-place prohibitions they receive.
class TValeursComptees : public TValeursPlaces {
public:
    using TValeursPlaces::TValeursPlaces;
    int Appels = 0;

    bool InterdireCycleALaPlace(uint32_t ACycle, int32_t APlace, TypeDiagnostic ACauseDiagno,
                                TypeGenreDiagnostic AGenreDiagno,
                                const TypeArgsEtendus *AArgs) override {
        // Counts the call and then delegates to the base class, so the prohibition is still
        // recorded and the resulting places can be checked along with the count.
        ++Appels;
        return TValeursPlaces::InterdireCycleALaPlace(ACycle, APlace, ACauseDiagno, AGenreDiagno,
                                                      AArgs);
    }
    TypeDomaine InterdireDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                         TypeDiagnostic ACauseDiagno,
                                         TypeGenreDiagnostic AGenreDiagno,
                                         const TypeArgsEtendus *AArgs) override {
        ++Appels;
        return TValeursPlaces::InterdireDomaineALaPlace(ADomaine, APlace, ACauseDiagno,
                                                        AGenreDiagno, AArgs);
    }
};

} // namespace

// The writers of the base class call a subclass's per-place prohibitions, not their own.
TEST_F(ValeursPlacesEssai, InterdictionsParPlaceDUneSousClasse) {
    TValeursComptees v(Grille10());
    Contexte.CoursAEvaluer.Duree = 1;
    v.Initialiser(&Contexte, nullptr, nullptr, Dom({1, 2}), false);
    v.InterdirePlace(1u, 3, DiagVoeuCours, DiagnoPourCours);
    v.InterdirePlace(Dom({2}), 4, DiagVoeuCours, DiagnoPourCours);
    v.Interdire(1u, 5, 6, 1, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours);
    v.Interdire(Dom({1, 2}), 7, 8, 1, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours);
    // Two single places give two calls, and each of the two ranges covers two places, which gives
    // four more. The range on {1, 2} counts once per place and not once per cycle; otherwise the
    // total would be 8. The duration of 1 matters too, as initialisation then has no place to
    // forbid.
    EXPECT_EQ(v.Appels, 6);
    EXPECT_EQ(Interdites(v, 1), (std::set<int32_t>{3, 5, 6, 7, 8}));
    EXPECT_EQ(Interdites(v, 2), (std::set<int32_t>{4, 7, 8}));
    EXPECT_EQ(v.DiagnosticsALaPlace(4, Dom({2})), TypeDiagnostics{DiagVoeuCours});
}

namespace {
// Overrides nothing, yet is another class: its writers take the per-place action where the
// base class's plain prohibitions take their short path.
class TValeursParAction : public TValeursPlaces {
public:
    using TValeursPlaces::TValeursPlaces;
};

// Every kind of plain prohibition, edge cases included; the answers in order.
std::vector<uint64_t> InterdictionsVariees(TValeursPlaces &AV) {
    // Booleans are stored as 0 or 1 and domains as their bit value, so one list can hold both
    // kinds of answer. The calls build on each other's state, so both objects must receive them in
    // this same order for the comparison to mean anything.
    std::vector<uint64_t> r;
    r.push_back(AV.InterdirePlace(1u, 3, DiagVoeuCours, DiagnoPourCours));
    // Cycles 0 and 63 are the two ends of the 64-bit domain, the usual cycles being 1 to 62. The
    // full and empty domains further down probe the same limits in the domain form.
    r.push_back(AV.InterdirePlace(0u, 4, DiagVoeuCours, DiagnoPourCours));
    r.push_back(AV.InterdirePlace(63u, 5, DiagRecreation, DiagnoPourCours));
    r.push_back(AV.InterdirePlace(2u, 6, DiagAucun, DiagnoPourCours));
    r.push_back(AV.InterdirePlace(2u, 60, DiagVoeuCours, DiagnoPourCours));
    r.push_back(AV.InterdirePlace(Dom({1, 2, 62}), 8, DiagOccupe, DiagnoPourCours).Valeur);
    r.push_back(
        AV.InterdirePlace(TypeDomaine(~uint64_t(0)), 9, DiagOccupe, DiagnoPourCours).Valeur);
    r.push_back(AV.InterdirePlace(TypeDomaine(), 10, DiagOccupe, DiagnoPourCours).Valeur);
    // A duration of 0 must behave like 1, and 3 widens the window backwards. The range 27..31 also
    // crosses from day 2 to day 3.
    for (uint32_t duree : {0u, 1u, 3u}) {
        r.push_back(AV.Interdire(2u, 12, 14, duree, nullptr, nullptr, DiagSuccessionMatiere,
                                 DiagnoPourCours));
        r.push_back(AV.Interdire(Dom({2, 3}), 27, 31, duree, nullptr, nullptr, DiagRecreation,
                                 DiagnoPourCours)
                        .Valeur);
    }
    r.push_back(AV.Interdire(1u, 45, 70, 2, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours));
    r.push_back(AV.Interdire(1u, 6, 5, 1, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours));
    r.push_back(
        AV.Interdire(Dom({1}), 70, 80, 1, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours).Valeur);
    r.push_back(
        AV.Interdire(Dom({1, 3}), 40, 44, 2, nullptr, nullptr, DiagAucun, DiagnoPourCours).Valeur);
    // A blue range first clears the places just forbidden.
    r.push_back(
        AV.Interdire(3u, 33, 34, 1, nullptr, nullptr, DiagVoeuCours, DiagnoPourCours, true));
    r.push_back(AV.InterdirePlace(Dom({3}), 36, DiagVoeuCours, DiagnoPourCours, true).Valeur);
    return r;
}
} // namespace

// The short path of the plain prohibitions writes what the per-place action writes, and the
// next evaluation clears all of it.
TEST_F(ValeursPlacesEssai, RaccourciCommeLActionParPlace) {
    TValeursParAction parAction(Grille10());
    // Sets the duration in the shared context first, so that both objects are then initialised
    // with the same duration and domain and begin with the same places forbidden at the ends of
    // the days.
    Evaluer(3, Dom({1, 2, 3}));
    parAction.Initialiser(&Contexte, nullptr, nullptr, Dom({1, 2, 3}), false);
    EXPECT_EQ(InterdictionsVariees(V), InterdictionsVariees(parAction));
    for (int32_t p = 0; p < 50; ++p) {
        EXPECT_EQ(V.DomaineImpossible(p).Valeur, parAction.DomaineImpossible(p).Valeur) << p;
        EXPECT_EQ(V.DomaineSuspect(p).Valeur, parAction.DomaineSuspect(p).Valeur) << p;
        EXPECT_EQ(V.DomaineJusteImpossible(p).Valeur, parAction.DomaineJusteImpossible(p).Valeur)
            << p;
        EXPECT_EQ(V.DiagnosticsALaPlace(p, DomainePlein),
                  parAction.DiagnosticsALaPlace(p, DomainePlein))
            << p;
        // Reads the cycles one by one, because the union over the full domain would not show a
        // diagnostic filed under the wrong cycle. The 64-bit 1 is required: shifting a 32-bit one
        // by 32 or more is undefined.
        for (uint32_t c = 1; c <= 62; ++c)
            EXPECT_EQ(V.DiagnosticsALaPlace(p, TypeDomaine(uint64_t(1) << c)),
                      parAction.DiagnosticsALaPlace(p, TypeDomaine(uint64_t(1) << c)))
                << p << " sem " << c;
    }
    EXPECT_EQ(V.DiagnosticsALaPlace(8, Dom({62})), TypeDiagnostics{DiagOccupe});
    // Evaluates a single cycle with a duration of 1, so initialisation adds nothing and anything
    // found afterwards would be left over from the prohibitions above, including those written on
    // cycles far from 4.
    Evaluer(1, Dom({4}));
    for (int32_t p = 0; p < 50; ++p) {
        EXPECT_TRUE(V.DiagnosticsALaPlace(p, DomainePlein).EstVide()) << p;
        EXPECT_EQ(V.DomaineImpossible(p).Valeur, 0u) << p;
    }
}
