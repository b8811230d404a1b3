/*
 * Checks how a class's courses are placed in half-day zones under subject constraints, first
 * through whole placements and then through the occupation of single zones and the store of
 * constraints. The placement tests build a small grid, hand over courses and constraints, then
 * read from the same verifier what could not be placed, so those reads must follow the placement
 * call. The zone tests skip the verifier: they post a constraint and occupy places on an
 * occupation object, then ask whether one more course fits. The last two tests cover which
 * constraints a class keeps and the checking of them one kind at a time.
 */
#include "calc/coherence/PlacementZonalMatiere.h"

#include "calc/coherence/ZonesEssai.h"

#include <gtest/gtest.h>

namespace {

using F = TypeGenrePeriode;

// Days of 8 places cut 4 + 4 with no half-board, on consecutive weekdays.
struct ZonesMatiere {
    explicit ZonesMatiere(uint32_t AJours, bool AbCycle = false)
        : parametres(Parametres(AJours, AbCycle)), combis(parametres) {
        zones.Creation(parametres);
    }
    // Static because the constructor calls it in its initialiser list, before any member exists.
    static TypeParametresZones Parametres(uint32_t AJours, bool AbCycle) {
        TypeParametresZones p = GrilleZonesEssai(AJours, 8, 4, 4);
        p.EnCycle = AbCycle;
        return p;
    }
    // The limits stay at their defaults, so within a given grid only the courses and the subject
    // constraints can change the answer. Details beyond the bool are read from verif afterwards.
    bool Placer(const std::vector<TypeCoursZonal> &AListe,
                const std::vector<TypeContrainteZonaleMatiere> &AContraintes) {
        return verif.PZSPlacementZonal(TypeLimitesZonales{}, AListe, AContraintes, false);
    }
    // Members are initialised in declaration order: combis reads parametres, and verif is built on
    // zones and combis, so these four lines cannot be reordered freely. The zones are created only
    // in the constructor's body, after verif has been given them.
    TypeParametresZones parametres;
    TCombi2Jours combis;
    TVZones zones;
    TVZonesMatiere verif{zones, combis};
};

TypeCoursZonal CoursM(uint32_t ADuree, std::vector<uint32_t> AMatieres) {
    TypeCoursZonal c = CoursZ(ADuree);
    c.Matieres = std::move(AMatieres);
    return c;
}

// Giving the same subject twice constrains it against itself. AMax matters only for the maximum
// kinds, where 0 means no limit.
TypeContrainteZonaleMatiere Contrainte(uint32_t A, uint32_t B, TypeIncompatibiliteMatiereClasse G,
                                       uint32_t AMax = 0) {
    return {A, B, G, AMax};
}

} // namespace

TEST(PlacementZonalMatiere, ContraintesDeLaClasse) {
    struct Cas {
        const char *nom;
        uint32_t jours;
        std::vector<TypeCoursZonal> cours;
        std::vector<TypeContrainteZonaleMatiere> contraintes;
        bool ok;
        // A subject is listed once however many of its courses are left over: the 12 hour case
        // leaves two courses of subject 1 and expects {1}.
        std::vector<uint32_t> matieresNonPlacees;
    };
    // Five days at 2 places give 10 places for subject 1, so ten courses of 1 fit and twelve leave
    // two.
    const auto maxJour1 = Contrainte(1, 1, MaxHJournee, 2);
    // Lengths are chosen against halves of 4 places: a course of 6 or 7 must run over both halves,
    // while 2 or 4 fit in one. With courses every other day in a 5-day week, days 0, 2 and 4 hold
    // three courses and a fourth has nowhere to go.
    const Cas cas[] = {
        {"12 heures a 2 par jour sur 5 jours",
         5,
         RepeterZ(12, CoursM(1, {1})),
         {maxJour1},
         false,
         {1}},
        {"10 heures a 2 par jour sur 5 jours",
         5,
         RepeterZ(10, CoursM(1, {1})),
         {maxJour1},
         true,
         {}},
        // Once one subject took the morning, neither half of the day takes the other.
        {"meme journee sur un jour",
         1,
         {CoursM(2, {1}), CoursM(2, {2})},
         {Contrainte(1, 2, MemeJournee)},
         false,
         {2}},
        // The row may name the later course's subject first.
        {"meme journee, cours etale de l'autre matiere",
         1,
         {CoursM(7, {1}), CoursM(1, {2})},
         {Contrainte(2, 1, MemeJournee)},
         false,
         {2}},
        {"meme journee sur deux jours",
         2,
         {CoursM(2, {1}), CoursM(2, {2})},
         {Contrainte(1, 2, MemeJournee)},
         true,
         {}},
        {"meme demi-journee: l'autre moitie du jour",
         1,
         {CoursM(4, {1}), CoursM(4, {2})},
         {Contrainte(1, 2, MemeDemiJournee)},
         true,
         {}},
        // A course spread over the day closes both of its halves.
        {"meme demi-journee d'un cours etale",
         1,
         {CoursM(6, {1}), CoursM(2, {2})},
         {Contrainte(1, 2, MemeDemiJournee)},
         false,
         {2}},
        {"sans contrainte le cours etale laisse la place",
         1,
         {CoursM(6, {1}), CoursM(2, {2})},
         {},
         true,
         {}},
        // Two subjects sharing 3 places a day: 2 + 2 never share a day.
        {"maximum partage sur un jour",
         1,
         {CoursM(2, {1}), CoursM(2, {2})},
         {Contrainte(1, 2, MaxHJournee, 3)},
         false,
         {2}},
        {"maximum partage sur deux jours",
         2,
         {CoursM(2, {1}), CoursM(2, {2})},
         {Contrainte(1, 2, MaxHJournee, 3)},
         true,
         {}},
        {"maximum de demi-journee",
         1,
         RepeterZ(3, CoursM(2, {1})),
         {Contrainte(1, 1, MaxHDemiJournee, 2)},
         false,
         {1}},
        {"un maximum de 0 ne limite pas",
         1,
         RepeterZ(4, CoursM(2, {1})),
         {Contrainte(1, 1, MaxHJournee, 0)},
         true,
         {}},
        {"les successions ne ferment rien",
         1,
         {CoursM(2, {1}), CoursM(2, {2})},
         {Contrainte(1, 2, SuccessionInterdite)},
         true,
         {}},
        {"deux jours entre matieres, jours voisins",
         2,
         {CoursM(1, {1}), CoursM(1, {2})},
         {Contrainte(1, 2, DeuxJours)},
         false,
         {2}},
        {"deux jours entre matieres, un jour entre",
         3,
         {CoursM(1, {1}), CoursM(1, {2})},
         {Contrainte(1, 2, DeuxJours)},
         true,
         {}},
        {"trois cours un jour sur deux",
         5,
         RepeterZ(3, CoursM(1, {1})),
         {Contrainte(1, 1, DeuxJours)},
         true,
         {}},
        {"quatre cours un jour sur deux",
         5,
         RepeterZ(4, CoursM(1, {1})),
         {Contrainte(1, 1, DeuxJours)},
         false,
         {1}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // A new grid for each case, so no occupation or result carries over from the previous one.
        ZonesMatiere z(c.jours);
        EXPECT_EQ(z.Placer(c.cours, c.contraintes), c.ok);
        EXPECT_EQ(z.verif.MatieresNonPlacees(), c.matieresNonPlacees);
    }
}

TEST(PlacementZonalMatiere, FratrieChaqueMatiereSaPart) {
    // Children of one father in one zone: each subject counts its own children's places,
    // at most the father's length, not the places of the whole group.
    auto fils = [](uint32_t ADuree, uint32_t AMatiere, uint32_t ADureePere) {
        TypeCoursZonal c = CoursM(ADuree, {AMatiere});
        // The shared father number is what makes the children one group.
        c.Pere = 7;
        c.DureePere = ADureePere;
        return c;
    };
    struct Cas {
        const char *nom;
        std::vector<TypeCoursZonal> cours;
        uint32_t max;
        bool ok;
    };
    // With a maximum of 3, two children of 2 under a father of 2 count min(2 + 2, 2) = 2. One more
    // hour gives 3 and fits, while two more give 4 and do not. The courses total at most 6 places
    // in a day of 8, so a refusal comes from the maximum and not from lack of room.
    const Cas cas[] = {
        // Subject 1 takes 1 of the group's 3: another hour of it still fits its 2 a day.
        {"la fratrie puis la matiere", {fils(1, 1, 3), fils(2, 2, 3), CoursM(1, {1})}, 2, true},
        {"la matiere puis la fratrie", {CoursM(1, {1}), fils(1, 1, 3), fils(2, 2, 3)}, 2, true},
        {"sa part depasse le maximum", {fils(2, 1, 4), fils(2, 2, 4), CoursM(1, {1})}, 2, false},
        // Two children of subject 1 side by side take the father's 2, not 4.
        {"part bornee par le pere", {fils(2, 1, 2), fils(2, 1, 2), CoursM(1, {1})}, 3, true},
        {"part bornee, maximum atteint", {fils(2, 1, 2), fils(2, 1, 2), CoursM(2, {1})}, 3, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        ZonesMatiere z(1);
        // Only subject 1 is limited, so a failure must name it and not subject 2.
        EXPECT_EQ(z.Placer(c.cours, {Contrainte(1, 1, MaxHJournee, c.max)}), c.ok);
        EXPECT_EQ(z.verif.MatieresNonPlacees(),
                  c.ok ? std::vector<uint32_t>{} : std::vector<uint32_t>{1});
    }
}

TEST(PlacementZonalMatiere, EchecRetenuEtCombinaisons) {
    ZonesMatiere z(5);
    // No two-day constraint: the day sets are never walked.
    EXPECT_TRUE(z.Placer(RepeterZ(3, CoursM(1, {1})), {Contrainte(1, 1, MemeJournee)}));
    EXPECT_EQ(z.verif.CombinaisonsEssayees(), 0u);

    // Every set fails; the one kept leaves the least charge over: one course of 1, weekly.
    EXPECT_FALSE(z.Placer(RepeterZ(4, CoursM(1, {1})), {Contrainte(1, 1, DeuxJours)}));
    // The count starts again at each placement: 0 above, every set here, then 1 below. The last
    // index is zero-based, hence the + 1.
    EXPECT_EQ(z.verif.CombinaisonsEssayees(), uint32_t(z.combis.DernierIndice() + 1));
    EXPECT_EQ(z.verif.ChargesNonPlacees(), (std::array<uint32_t, 4>{0, 0, 1, 0}));
    const auto &places = z.verif.CoursPlaces();
    // Three of the four courses stay placed, which agrees with the single place left over in the
    // charges.
    EXPECT_EQ(std::count(places.begin(), places.end(), true), 3);

    // The first set that places everything ends the search.
    EXPECT_TRUE(z.Placer(RepeterZ(2, CoursM(1, {1})), {Contrainte(1, 1, DeuxJours)}));
    EXPECT_EQ(z.verif.CombinaisonsEssayees(), 1u);
    // An empty course list succeeds even with a two-day constraint present.
    EXPECT_TRUE(z.Placer({}, {Contrainte(1, 1, DeuxJours)}));
}

TEST(PlacementZonalMatiere, DeuxJoursFermeLesJoursVoisins) {
    struct Cas {
        const char *nom;
        bool cycle;
        uint32_t jour;
        std::vector<uint32_t> fermes;
    };
    const Cas cas[] = {
        {"dernier jour d'une semaine", false, 4, {3, 4}},
        {"premier jour d'une semaine", false, 0, {0, 1}},
        {"milieu de semaine", false, 2, {1, 2, 3}},
        {"dernier jour d'un cycle", true, 4, {0, 3, 4}},
        {"premier jour d'un cycle", true, 0, {0, 1, 4}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        ZonesMatiere z(5, c.cycle);
        TVOccupationSimple o(z.zones, 1, false);
        // Zones go two to a day, 2 * j and 2 * j + 1. The constraint is posted from the second
        // half only, yet both halves of the day and of its neighbours must close. In a cycle, day
        // 4 is also next to day 0.
        o.MiseAjourLimitesEtInterdictions(2 * c.jour + 1, Contrainte(1, 1, DeuxJours), false);
        std::vector<uint32_t> fermes;
        for (uint32_t j = 0; j < 5; ++j) {
            EXPECT_EQ(o.EstInterdite(2 * j), o.EstInterdite(2 * j + 1));
            if (o.EstInterdite(2 * j)) fermes.push_back(j);
        }
        EXPECT_EQ(fermes, c.fermes);
    }
}

TEST(PlacementZonalMatiere, HeuresDeQuinzaine) {
    // A fortnight course counts half its length against the subject maximum, unless strict.
    ZonesMatiere z(1);
    TypeCoursZonal quinzaine = CoursM(2, {1});
    quinzaine.Frequence = F::SemaineA;
    TVOccupationSimple souple(z.zones, 1, false), strict(z.zones, 1, true);
    for (TVOccupationSimple *o : {&souple, &strict}) {
        o->MiseAjourLimitesEtInterdictions(0, Contrainte(1, 1, MaxHJournee, 3), false);
        // Two of the 3 places are taken in zone 0 and the courses are tried in zone 1, because a
        // day maximum spans both halves.
        o->Occuper(0, 2);
    }
    // The fortnight course of 2 counts 1, so 2 + 1 = 3 fits. Counted in full, as when strict or
    // weekly, 2 + 2 = 4 exceeds the maximum.
    EXPECT_TRUE(souple.PossibleCours(1, quinzaine, nullptr));
    EXPECT_FALSE(strict.PossibleCours(1, quinzaine, nullptr));
    EXPECT_FALSE(souple.PossibleCours(1, CoursM(2, {1}), nullptr));
}

TEST(PlacementZonalMatiere, CoursEtaleSurLaJournee) {
    // A course spread over the day takes in a half only what the subject's half limit leaves.
    ZonesMatiere z(1);
    TVOccupationSimple o(z.zones, 1, false);
    o.MiseAjourLimitesEtInterdictions(0, Contrainte(1, 1, MaxHDemiJournee, 3), false);
    o.Occuper(0, 2);
    TVUniteDeCalculPlacementZonal::TypeRepartition room{2, 4};
    // The morning has 2 free places but the limit of 3 less the 2 occupied leaves 1. With 4 in the
    // afternoon that makes 5, enough for this course.
    EXPECT_TRUE(o.PossibleCours(0, CoursM(5, {1}), &room));
    EXPECT_EQ(room.Matin, 1u);
    EXPECT_EQ(room.ApresMidi, 4u);
    // The call above lowered room in place, so it is reset. A course of 6 would fit the raw 2 + 4
    // but not the reduced 1 + 4.
    room = {2, 4};
    EXPECT_FALSE(o.PossibleCours(0, CoursM(6, {1}), &room));
}

TEST(PlacementZonalMatiere, ContraintesRetenuesDeLaClasse) {
    struct Cas {
        TypeContrainteZonaleMatiere contrainte;
        bool retenue;
    };
    const Cas cas[] = {
        {Contrainte(1, 2, MemeJournee), true},
        {Contrainte(2, 1, MemeJournee), false}, // the same pair of subjects
        {Contrainte(1, 2, MaxHJournee, 3), true},
        {Contrainte(1, 2, SuccessionInterdite), false},
        {Contrainte(1, 2, OrdreHebdo), false},
        {Contrainte(3, 3, EcartDj), false},
        {Contrainte(1, 1, DeuxJours), true},
        {Contrainte(1, 1, DeuxJours), false},
        {Contrainte(1, 2, DeuxJours), true}, // two subjects, not one
    };
    TVContraintesMatiereClasse classe;
    // The rows go into one store in table order, and a repeat is refused only because its twin was
    // kept earlier.
    for (const Cas &c : cas) EXPECT_EQ(classe.Ajouter(c.contrainte), c.retenue);
    EXPECT_EQ(classe.Presentes(),
              (TypeIncompatibilitesMatiereClasse{MemeJournee, DeuxJours, MaxHJournee}));
    EXPECT_EQ(classe.DuGenre(DeuxJours).size(), 2u);
    EXPECT_TRUE(classe.EstMatiereContrainte(2));
    // Subject 3 appeared only in a refused row, which leaves no trace.
    EXPECT_FALSE(classe.EstMatiereContrainte(3));
}

TEST(PlacementZonalMatiere, GenreParGenre) {
    // One day: the half-day incompatibility holds (morning and afternoon), the day one cannot.
    ZonesMatiere z(1);
    const std::vector<TypeCoursZonal> cours{CoursM(2, {1}), CoursM(2, {2}), CoursM(2, {3})};
    TVContraintesMatiereClasse classe;
    auto genre = Rien;
    // With no constraint kept there is nothing to fail, and genre stays at Rien.
    EXPECT_TRUE(classe.TesterParGenre(z.verif, TypeLimitesZonales{}, cours, false, genre));
    for (const auto &c : {Contrainte(3, 3, MaxHJournee, 4), Contrainte(1, 2, MemeDemiJournee)})
        classe.Ajouter(c);
    EXPECT_TRUE(classe.TesterParGenre(z.verif, TypeLimitesZonales{}, cours, false, genre));
    EXPECT_EQ(genre, Rien);
    // The constraints already added remain. The three courses need only 6 of the 8 places, so it
    // is this new kind that leaves subject 2 without a zone.
    classe.Ajouter(Contrainte(1, 2, MemeJournee));
    EXPECT_FALSE(classe.TesterParGenre(z.verif, TypeLimitesZonales{}, cours, false, genre));
    EXPECT_EQ(genre, MemeJournee);
    // The verifier still holds the result of the kind that failed, so its unplaced subjects can be
    // read after the call.
    EXPECT_EQ(z.verif.MatieresNonPlacees(), std::vector<uint32_t>{2});
}
