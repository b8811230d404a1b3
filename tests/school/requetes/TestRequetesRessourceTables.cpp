/*
 * Checks resource queries against stored rows: occurrences, room groups, weeks in which two
 * resources share pupils, calendars, colours, the analysis of a partition and values looked up by
 * kind. TRessourcesEssai adds helpers that create or alter rows through Base; TElevesEnCommunEssai
 * builds on it with a full school year and a pupil whose memberships vary. Tests write their rows
 * first and ask R afterwards, often from a table of arguments and expected answers. One
 * shared-pupil test runs two computations, chosen by a global option, which is why its fixture
 * resets that option at the end.
 */
#include "school/requetes/RequetesRessource.h"

#include "school/requetes/ElevesEssai.h"

#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/classes/ModeleCalendrier.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesRessourceTables.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"
#include "school/types/RessourceEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

// The small school of the pupil queries (weeks 1 to 3, classes 6A and 6B halved, group G
// of 6A and B1), with rooms and teachers.
struct TRessourcesEssai : TElevesEssai {
    // Null until SetUp has run, so a derived fixture must call this SetUp before it uses R.
    TRequetesRessource *R = nullptr;

    void SetUp() override {
        TElevesEssai::SetUp();
        R = &*Base->RequetesRessource;
    }
    uint32_t Salle(const QString &ANom, int32_t AOccurrences, const QString &AInfos = {}) {
        // The leading 0 is the row's own number, not known yet; callers must use the one that
        // Creer returns.
        return Base->XiSalle->Creer(TypeSalle{0, ANom, AOccurrences, 0, 0, false, AInfos, 0});
    }
    void LierSalle(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
        Base->XiRelationSalles->Creer(TypeRelationSalles{0, AGroupe, ASalle, APriorite});
    }
    // Reads a row, lets AChanger alter the copy, then writes the whole row back, so fields the
    // callback does not touch keep their values. T appears only in the body and cannot be deduced:
    // callers name it, as in Changer<TypeClasse>, while X and F follow from the arguments.
    template <class T, class X, class F> void Changer(X &ATable, uint32_t ANumero, F AChanger) {
        T r;
        ATable.LireExistant(ANumero, r);
        AChanger(r);
        ATable.Modifier(ANumero, r);
    }
    void LierParties(uint32_t APartie1, uint32_t APartie2) {
        Base->XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, APartie1, APartie2, false});
    }
};

using Paires = QList<TypeGenreRessourceEtNumero>;

} // namespace

TEST_F(TRessourcesEssai, OccurrencesEtMultiplicite) {
    const uint32_t salle3 = Salle(u"Gymnase"_s, 3), supprimee = Salle(u"Vieille"_s, 1);
    Base->XiSalle->Supprimer(TCardinalDynArray{supprimee});
    TypeProfesseur p = Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s);
    p.NombreDOccurences = 2;
    const uint32_t prof = Base->XiProfesseur->Creer(p);
    const uint32_t materiel =
        Base->XiMateriel->Creer(TypeMateriel{0, u"Projecteur"_s, 4, {}, false});
    // A deleted room and an unknown class both count 0. A resource is multiple from two
    // occurrences up: 3, 2 and 4 give true, 1 and 0 give false.
    const struct {
        GR genre;
        uint32_t numero;
        int32_t occurrences;
        bool multiple;
    } cas[] = {
        {GR::Salle, supprimee, 0, false}, {GR::Salle, salle3, 3, true},
        {GR::Classe, A, 1, false},        {GR::PartieDivision, A1, 1, false},
        {GR::Professeur, prof, 2, true},  {GR::Materiel, materiel, 4, true},
        {GR::Classe, 999, 0, false},      {GR::Eleve, Anne, 1, false},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(R->NombreOccurrencesRessource(c.genre, c.numero), c.occurrences)
            << int(c.genre) << " " << c.numero;
        // The count also comes back through the third argument; its value is checked after the
        // loop, for a class.
        int32_t nombre = -1;
        EXPECT_EQ(R->EstRessourceMultiple(c.genre, c.numero, nombre), c.multiple) << c.numero;
    }
    // A class counts once whatever the table says; the extended genres above Materiel are teachers.
    int32_t nombre = 0;
    EXPECT_FALSE(R->EstRessourceMultiple(GR::Classe, A, nombre));
    EXPECT_EQ(nombre, 1);
    EXPECT_EQ(R->NombreOccurrencesRessource(TypeGenreRessourceEx(40), prof), 2);
    // Being multiple is not enough, the kind must be a room: prof has 2 occurrences as well and
    // still gives false.
    EXPECT_TRUE(R->EstSalleMultiple(GR::Salle, salle3));
    EXPECT_FALSE(R->EstSalleMultiple(GR::Professeur, prof));
}

// Group S (2 occurrences) holds rooms s2 and s1 and group T, which holds t1; "seule" is in
// no group.
TEST_F(TRessourcesEssai, SallesConcernees) {
    // The expected lists below follow the creation order S, T, s1, s2, t1. The links put s2 ahead
    // of s1 on purpose of contrast: their priority does not order the results.
    const uint32_t S = Salle(u"S"_s, 2), T = Salle(u"T"_s, 2);
    const uint32_t s1 = Salle(u"s1"_s, 1), s2 = Salle(u"s2"_s, 1), t1 = Salle(u"t1"_s, 1);
    const uint32_t seule = Salle(u"seule"_s, 1);
    LierSalle(S, s2, 1);
    LierSalle(S, s1, 2);
    LierSalle(S, T, 3);
    LierSalle(T, t1, 1);
    const auto salles = [](std::initializer_list<uint32_t> ANumeros) {
        Paires r;
        for (const uint32_t n : ANumeros) r.append({GR::Salle, n});
        return r;
    };
    // With locale set, a room stays near its own place: T gives its group S, itself and t1, but
    // not s1 and s2, which are its neighbours in S. Without it, t1 climbs past T up to S and gives
    // the whole tree. Dropping the sub-resources leaves s1 with S and itself; dropping the parents
    // leaves s1 alone, but changes nothing for S, which has no group above it.
    const struct {
        uint32_t salle;
        bool sansSous, sansParents, locale;
        Paires attendu;
    } cas[] = {
        {seule, false, false, true, salles({seule})},
        {seule, false, false, false, salles({seule})},
        // The group first, then every room of the group, ascending (the room among them).
        {s1, false, false, true, salles({S, T, s1, s2, t1})},
        {s1, true, false, true, salles({S, s1})},
        {s1, false, true, true, salles({s1})},
        {S, false, true, true, salles({S, T, s1, s2, t1})},
        {S, true, true, true, salles({S})},
        {T, false, false, true, salles({S, T, t1})},
        // Not local: the top group, then every room under it.
        {t1, false, false, false, salles({S, T, s1, s2, t1})},
    };
    for (const auto &c : cas) {
        TypeListeGenreRessourceEtNumero liste;
        R->RessourcesConcernees(liste, TypeDateEffet::MakeAnnuel, GR::Salle, c.salle, c.sansSous,
                                c.sansParents, false, c.locale);
        EXPECT_EQ(liste.Items(), c.attendu)
            << c.salle << " " << c.sansSous << c.sansParents << c.locale;
    }
    // From t1, one step up is T and the top is S. A room in no group is its own root, while a
    // class has no room group and gives 0.
    EXPECT_EQ(R->GroupeDeSalleDeRessource(GR::Salle, t1), T);
    EXPECT_EQ(R->SalleRacineDeRessource(GR::Salle, t1), S);
    EXPECT_EQ(R->SalleRacineDeRessource(GR::Salle, seule), seule);
    EXPECT_EQ(R->GroupeDeSalleDeRessource(GR::Classe, A), 0u);
    // The same group gives 2 or 5 depending on which members the last argument lets in.
    EXPECT_EQ(R->NombreOccurrencesSallesDeGroupe(GR::Salle, S, MembresSallesSimples), 2);
    EXPECT_EQ(R->NombreOccurrencesSallesDeGroupe(GR::Salle, S, MembresTous), 5);
    // S is the number of a real room, but it is passed with the kind of a class, so there is
    // nothing to list.
    EXPECT_TRUE(R->SallesDeGroupeDeRessource(GR::Classe, S, MembresTous).isEmpty());
}

TEST_F(TRessourcesEssai, EnsemblesParGenreSeChevauchent) {
    const auto ensembles = [](std::initializer_list<uint32_t> AClasses,
                              std::initializer_list<uint32_t> AParties) {
        TypeEnsemblesRessources e;
        InitialiserEnsemblesParGenreRessource(e);
        e[GR::Classe].AddNotSorted(AClasses);
        e[GR::PartieDivision].AddNotSorted(AParties);
        return e;
    };
    EXPECT_TRUE(R->EnsemblesParGenreSeChevauchent(ensembles({A}, {}), ensembles({A}, {})));
    EXPECT_TRUE(R->EnsemblesParGenreSeChevauchent(ensembles({}, {B1}), ensembles({}, {B1})));
    // B1 is brought up to 6B, which the second set holds. The next check swaps the two sides and
    // gives false, so the order of the arguments matters in this query.
    EXPECT_TRUE(R->EnsemblesParGenreSeChevauchent(ensembles({}, {B1}), ensembles({B}, {})));
    // Only a part of the first set is brought to its class.
    EXPECT_FALSE(R->EnsemblesParGenreSeChevauchent(ensembles({B}, {}), ensembles({}, {B1})));
    // 6A faces 6B and A1 faces A2, so no number is shared within a kind. Bringing A1 to its class
    // gives 6A, which the second set does not hold either.
    EXPECT_FALSE(R->EnsemblesParGenreSeChevauchent(ensembles({A}, {A1}), ensembles({B}, {A2})));
}

// Whichever the resources, the answer for a resource with itself, a class with its part or
// two parts declared linked is the whole domain, whatever their pupils.
TEST_F(TRessourcesEssai, DomaineElevesEnCommunSansEleves) {
    LierParties(A2, A1);
    TypeDomaine domaine;
    domaine.AjouterIntervalle(1, 3);
    // The numbers are held as pointers to fixture members and read when the loop runs. A room set
    // against a class also keeps the whole domain, even though its number is that of 6A. 6A and 6B
    // give an empty domain, exact or not.
    const struct {
        GR genre1;
        uint32_t *numero1;
        GR genre2;
        uint32_t *numero2;
        bool exact;
        TypeDomaine attendu;
    } cas[] = {
        {GR::Classe, &A, GR::Classe, &A, true, domaine},
        {GR::Classe, &A, GR::PartieDivision, &A2, true, domaine},
        {GR::PartieDivision, &A2, GR::Classe, &A, true, domaine},
        {GR::PartieDivision, &A1, GR::PartieDivision, &A2, true, domaine},
        {GR::PartieDivision, &A2, GR::PartieDivision, &A1, false, domaine},
        {GR::Salle, &A, GR::Classe, &B, true, domaine},
        // Not exact, only two parts are compared.
        {GR::Classe, &A, GR::Classe, &B, false, TypeDomaine()},
        {GR::Classe, &A, GR::Classe, &B, true, TypeDomaine()},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R->DomaineElevesEnCommun(c.genre1, *c.numero1, 0, c.genre2, *c.numero2, 3,
                                           domaine, 0, c.exact),
                  c.attendu)
            << int(c.genre1) << " " << *c.numero1 << " " << *c.numero2 << " " << c.exact;
}

namespace {

// The small school moved to a whole school year (2021–2022), with part P1 of 6A and part
// Q1 of 6B; Zoé is in P1 all year and in Q1 only over the period a case gives.
struct TElevesEnCommunEssai : TRessourcesEssai {
    uint32_t P1 = 0, Q1 = 0, Zoe = 0;

    void SetUp() override {
        TRessourcesEssai::SetUp();
        Annee(J(2021, 9, 1), J(2022, 7, 1));
        P1 = CreerPartie(A, CreerPartition(A, GAPDedoublement), u"P1"_s);
        Q1 = CreerPartie(B, CreerPartition(B, GAPDedoublement), u"Q1"_s);
        Zoe = Base->CreerEleve(u"Zoé"_s);
    }
    // OptionsDizudo is global and outlives the fixture. Without this reset, the last value set by
    // a test would still hold for the tests run after it in the same process.
    void TearDown() override { OptionsDizudo = DefautsOptionsDizudo; }
};

} // namespace

// Over weeks 3, 4, 5 and 8 the whole-week runs are [3..5] and [8..8]: a membership falling
// between them (weeks 6 and 7) meets neither. Both computations agree on every case.
TEST_F(TElevesEnCommunEssai, DomaineElevesEnCommun) {
    TypeDomaine domaine;
    for (const uint32_t w : {3u, 4u, 5u, 8u}) domaine.AjouterCycle(w);
    // Places per cycle divided by places per day gives the number of days in the cycle. Days are
    // numbered from 0, so this value is one past the last day and asks for the whole week instead
    // of a single day.
    const uint32_t semaineEntiere =
        Base->ParametresGrille->GetPlacesParCycle() / Base->ParametresGrille->GetPlacesParJour();
    const auto semaines = [](std::initializer_list<uint32_t> ASemaines) {
        TypeDomaine d;
        for (const uint32_t w : ASemaines) d.AjouterCycle(w);
        return d;
    };
    const TDateTime lundi5 = Dates.PremierJourSemaine(5), mardi5 = lundi5 + 1;
    // debut and fin bound Zoé's time in Q1, and jour1 and jour2 are the days asked for P1 and Q1.
    // From week 4 to week 8, only 4, 5 and 8 are in the domain, so 6 and 7 drop out. When she is
    // in Q1 on Tuesday of week 5 only, two Mondays find nothing, but Monday for P1 and Tuesday for
    // Q1 find her in both, since each resource is read on its own day. If one side asks for the
    // whole week, Tuesday counts too.
    const struct {
        const char *nom;
        TDateTime debut, fin;
        uint32_t jour1, jour2;
        TypeDomaine exact;
        bool unEleveDansLAnnee; // not exact, the whole year's weeks are looked at
    } cas[] = {
        {"semaine 5", lundi5, Dates.DernierJourSemaine(5), semaineEntiere, semaineEntiere,
         semaines({5}), true},
        {"semaines 6 et 7", Dates.PremierJourSemaine(6), Dates.DernierJourSemaine(7),
         semaineEntiere, semaineEntiere, TypeDomaine(), true},
        {"de la 4 à la 8", Dates.PremierJourSemaine(4), Dates.DernierJourSemaine(8), semaineEntiere,
         semaineEntiere, semaines({4, 5, 8}), true},
        {"mardi 5, les lundis", mardi5, mardi5, 0, 0, TypeDomaine(), false},
        {"mardi 5, les mardis", mardi5, mardi5, 1, 1, semaines({5}), true},
        {"mardi 5, un seul jour entier", mardi5, mardi5, 0, semaineEntiere, semaines({5}), true},
        {"mardi 5, lundi et mardi", mardi5, mardi5, 0, 1, semaines({5}), true},
    };
    for (const auto &c : cas) {
        // The memberships of the previous case must go, otherwise Zoé would still be in Q1 over
        // the earlier period and add weeks to this one.
        Base->XiRelationRessourceEleve->Vider();
        Lier(Zoe, GR::PartieDivision, P1, J(2021, 9, 1));
        Lier(Zoe, GR::PartieDivision, Q1, c.debut, c.fin);
        // The answer that is not exact is all or nothing. For weeks 6 and 7 the exact answer is
        // empty, yet this one is the whole domain, because Zoé is in both parts at some time in
        // the year.
        const TypeDomaine rien = c.unEleveDansLAnnee ? domaine : TypeDomaine();
        for (const bool intervalles : {false, true}) {
            // Both settings must give the same result, so each case runs once with the option off
            // and once with it on.
            OptionsDizudo.ElevesEnCommunParIntervalles = intervalles;
            EXPECT_EQ(R->DomaineElevesEnCommun(GR::PartieDivision, P1, c.jour1, GR::PartieDivision,
                                               Q1, c.jour2, domaine, 0, true),
                      c.exact)
                << c.nom << " " << intervalles;
            EXPECT_EQ(R->DomaineElevesEnCommun(GR::PartieDivision, P1, c.jour1, GR::PartieDivision,
                                               Q1, c.jour2, domaine, 0, false),
                      rien)
                << c.nom << " " << intervalles;
        }
        // The interval computation is also called directly, without going through the method that
        // the option governs.
        EXPECT_EQ(R->DomaineElevesEnCommunParIntervalles(GR::PartieDivision, P1, c.jour1,
                                                         GR::PartieDivision, Q1, c.jour2, domaine,
                                                         0, true),
                  c.exact)
            << c.nom;
    }
    // With no week to look at, the result is empty, whatever the memberships left by the last
    // case.
    EXPECT_EQ(R->DomaineElevesEnCommunParIntervalles(GR::PartieDivision, P1, 0, GR::PartieDivision,
                                                     Q1, 0, TypeDomaine(), 0, true),
              TypeDomaine());
}

// Pupils leaving and coming back, in two classes and in a part of another, several pupils per
// resource: every pair of days gives, week by week, what the pupils read at each week's
// dates give.
TEST_F(TElevesEnCommunEssai, DomaineElevesEnCommunMembresSuccessifs) {
    const uint32_t Lea = Base->CreerEleve(u"Léa"_s), Max = Base->CreerEleve(u"Max"_s);
    // Offsets below count days from this Monday of week 3. Take Mondays for both P1 and 6B: in
    // week 3 (offset 0) Zoé is in P1 but enters 6B only at 1; in week 4 (7) she is in both; in
    // week 5 (14) she has left P1; in week 6 (21) she is back. In week 8 (35) Max is in P1 but
    // joins 6B only at 36. The shared weeks are therefore 4 and 6.
    const TDateTime lundi = Dates.PremierJourSemaine(3);
    Lier(Zoe, GR::PartieDivision, P1, lundi, lundi + 8);
    Lier(Zoe, GR::PartieDivision, P1, lundi + 15, lundi + 22);
    Lier(Zoe, GR::Classe, B, lundi + 1, lundi + 30);
    Lier(Lea, GR::Classe, B, lundi, lundi + 2);
    Lier(Lea, GR::PartieDivision, Q1, lundi + 21, lundi + 50);
    Lier(Max, GR::PartieDivision, P1, lundi + 35, lundi + 50);
    Lier(Max, GR::Classe, B, lundi + 36, lundi + 36);
    Lier(Lea, GR::PartieDivision, P1, lundi + 43, lundi + 43);
    Lier(Max, GR::Classe, A, lundi + 29, lundi + 50);
    TypeDomaine domaine;
    domaine.AjouterIntervalle(1, 12);
    const uint32_t jours =
        Base->ParametresGrille->GetPlacesParCycle() / Base->ParametresGrille->GetPlacesParJour();
    // Reads the pupils of a resource between two dates. This is the plain reference against which
    // the computed domain is checked.
    const auto eleves = [&](GR AGenre, uint32_t ANumero, TDateTime ADebut, TDateTime AFin) {
        return Base->RequetesEleve->ElevesDeRessourceEntreDates(AGenre, ANumero, ADebut, AFin,
                                                                GAEV_SansImportance);
    };
    // P1 and 6B come in both orders, so the two sides are also tested with their roles exchanged;
    // the other pairs set two parts and two classes against each other.
    const std::pair<GR, uint32_t> paires[][2] = {
        {{GR::PartieDivision, P1}, {GR::Classe, B}},
        {{GR::Classe, B}, {GR::PartieDivision, P1}},
        {{GR::PartieDivision, P1}, {GR::PartieDivision, Q1}},
        {{GR::Classe, B}, {GR::Classe, A}}};
    // Four pairs, four first days and three second days make 48 comparisons. The value jours, one
    // past the last day, asks for the whole week.
    for (const auto &p : paires)
        for (const uint32_t j1 : {0u, 1u, 3u, jours})
            for (const uint32_t j2 : {0u, 2u, jours}) {
                TypeDomaine attendu;
                for (uint32_t w = 1; w <= 12; ++w) {
                    // A whole week on either side widens both sides to the whole week. Otherwise
                    // each resource is read on its own single day, with the same date as start and
                    // end.
                    const bool entiere = j1 >= jours || j2 >= jours;
                    const TDateTime d1 = entiere
                                             ? Dates.PremierJourSemaine(int32_t(w))
                                             : Dates.DateDuJourDeSemaine(int32_t(j1), int32_t(w));
                    const TDateTime f1 = entiere ? Dates.DernierJourSemaine(int32_t(w)) : d1;
                    const TDateTime d2 = entiere
                                             ? Dates.PremierJourSemaine(int32_t(w))
                                             : Dates.DateDuJourDeSemaine(int32_t(j2), int32_t(w));
                    const TDateTime f2 = entiere ? Dates.DernierJourSemaine(int32_t(w)) : d2;
                    const TCardinalDynArray a = eleves(p[0].first, p[0].second, d1, f1),
                                            b = eleves(p[1].first, p[1].second, d2, f2);
                    // One shared pupil is enough for the week to count. With whole weeks, the
                    // pupil need not be in both resources on the same day, since the two lists
                    // cover the week separately.
                    if (std::ranges::any_of(a, [&](uint32_t e) { return b.contains(e); }))
                        attendu.AjouterCycle(w);
                }
                EXPECT_EQ(R->DomaineElevesEnCommun(p[0].first, p[0].second, j1, p[1].first,
                                                   p[1].second, j2, domaine, 0, true),
                          attendu)
                    << int(p[0].first) << " " << int(p[1].first) << " " << j1 << " " << j2;
            }
}

TEST_F(TRessourcesEssai, Calendriers) {
    const uint32_t c4 = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C4"_s, Trimestriel, 1});
    const uint32_t c7 = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C7"_s, Semestriel, 2});
    const uint32_t C = Base->CreerClasse(u"6C"_s);
    Changer<TypeClasse>(*Base->XiClasse, A,
                        [&](TypeClasse &c) { c.NumeroCalendrierPreferentiel = c4; });
    Changer<TypeClasse>(*Base->XiClasse, B,
                        [&](TypeClasse &c) { c.NumeroCalendrierPreferentiel = c4; });
    Changer<TypeClasse>(*Base->XiClasse, C,
                        [&](TypeClasse &c) { c.NumeroCalendrierPreferentiel = c7; });
    // The calendar held by most resources wins: 6A and 6B against 6C give c4 by two to one, while
    // 6A against 6C is a tie and gives 0. plusieurs tells whether more than one calendar was met,
    // even when one of them wins. A part takes the calendar of its class; a room or an unknown
    // class brings none.
    const struct {
        Paires ressources;
        uint32_t calendrier;
        bool plusieurs;
    } cas[] = {
        {{{GR::Classe, A}, {GR::Classe, B}, {GR::Classe, C}}, c4, true},
        {{{GR::Classe, A}, {GR::Classe, C}}, 0, true},
        {{{GR::PartieDivision, A1}, {GR::Classe, B}}, c4, false},
        {{{GR::Salle, 1}, {GR::Classe, 999}}, 0, false},
        {{}, 0, false},
    };
    for (const auto &c : cas) {
        // Starts at the opposite of the expected value, so the check fails if the call does not
        // set it.
        bool plusieurs = !c.plusieurs;
        EXPECT_EQ(R->CalendrierDeRessources(c.ressources, plusieurs), c.calendrier);
        EXPECT_EQ(plusieurs, c.plusieurs);
    }
    // G is 6A and B1: one calendar; with 6C in it, none.
    EXPECT_EQ(R->CalendrierDeRessource(GR::Groupe, G), c4);
    // For a single group there is no majority: 6A and B1 still point to c4, yet the one different
    // calendar of 6C is enough to give 0.
    Base->XiRelationGroupeComposante->Creer(TypeRelationGroupeComposante{0, G, C, GR::Classe});
    EXPECT_EQ(R->CalendrierDeRessource(GR::Groupe, G), 0u);
    EXPECT_EQ(R->CalendrierDeRessource(GR::PartieDivision, B2), c4);
    EXPECT_EQ(R->CalendrierDeRessource(GR::Classe, 999), 0u);

    // A course's preference: its classes and groups vote, its parts and teachers do not.
    TypeEnsemblesRessources cours;
    InitialiserEnsemblesParGenreRessource(cours);
    cours[GR::Classe].AddNotSorted({C});
    // If parts voted, A1 and B2 would bring two votes for c4 against the one of 6C, and the result
    // would not be c7.
    cours[GR::PartieDivision].AddNotSorted({A1, B2});
    cours[GR::Professeur].AddNotSorted({1});
    EXPECT_EQ(R->CalendrierPrefereDesRessources(cours), c7);
    cours[GR::Groupe].AddNotSorted({G}); // G has no calendar now: still 6C's
    EXPECT_EQ(R->CalendrierPrefereDesRessources(cours), c7);
    cours[GR::Classe].AddNotSorted({A});
    EXPECT_EQ(R->CalendrierPrefereDesRessources(cours), 0u) << "a tie";
    // 6A and 6B now make two votes for c4 against one for c7, which breaks the tie.
    cours[GR::Classe].AddNotSorted({B});
    EXPECT_EQ(R->CalendrierPrefereDesRessources(cours), c4);
}

TEST_F(TRessourcesEssai, CouleurDeRessources) {
    // mixte is the default colour of groups. It is also the answer when no single colour can be
    // kept, or when there is nothing to colour.
    constexpr TColor rouge = 0x0000FF, vert = 0x00FF00, mixte = TXiGroupe::CouleurParDefaut;
    Changer<TypeClasse>(*Base->XiClasse, A, [&](TypeClasse &c) { c.Couleur = rouge; });
    Changer<TypeClasse>(*Base->XiClasse, B, [&](TypeClasse &c) { c.Couleur = vert; });
    Changer<TypeGroupe>(*Base->XiGroupe, G, [&](TypeGroupe &g) { g.Couleur = rouge; });
    TypeGroupe autre;
    Base->XiGroupe->ValeursParDefautDe(autre);
    autre.NomTav = autre.NomDorvane = u"H"_s;
    autre.Couleur = vert;
    const uint32_t H = Base->XiGroupe->Creer(autre);
    const auto ensembles = [](std::initializer_list<uint32_t> AGroupes,
                              std::initializer_list<uint32_t> AClasses,
                              std::initializer_list<uint32_t> AParties) {
        TypeEnsemblesRessources e;
        InitialiserEnsemblesParGenreRessource(e);
        e[GR::Groupe].AddNotSorted(AGroupes);
        e[GR::Classe].AddNotSorted(AClasses);
        e[GR::PartieDivision].AddNotSorted(AParties);
        return e;
    };
    // A group speaks for its own components: with G, 6A and B1 the result stays red, although B1
    // belongs to green 6B. G with the whole of 6B is mixed, because only B1 is in G and the class
    // adds its own green. Two groups of different colours are mixed as well.
    const struct {
        const char *nom;
        TypeEnsemblesRessources ensembles;
        TColor couleur;
    } cas[] = {
        {"une classe", ensembles({}, {A}, {}), rouge},
        {"une partie", ensembles({}, {}, {B2}), vert},
        {"deux classes", ensembles({}, {A, B}, {}), mixte},
        {"le groupe et ses composantes", ensembles({G}, {A}, {B1}), rouge},
        {"le groupe et une autre classe", ensembles({G}, {B}, {}), mixte},
        {"deux groupes", ensembles({G, H}, {}, {}), mixte},
        {"rien", ensembles({}, {}, {}), mixte},
    };
    for (const auto &c : cas) EXPECT_EQ(R->CouleurDeRessources(c.ensembles), c.couleur) << c.nom;
}

// 6A's halves hold Anne (A1) and Bruno (A2) in week 1; David joins A2 in week 3.
TEST_F(TRessourcesEssai, AnalyserPartition) {
    const uint32_t moities = Base->XiPartieDeClasse->GetNumeroPartition(A1);
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 3);
    int32_t appels = 0;
    TDateTime date = J(2018, 9, 4);
    // Both variables are captured by reference: appels counts how often a date is asked for, and
    // changing date later moves the next analysis to another day without a new supplier.
    const TFournisseurDate fournisseur = [&] {
        ++appels;
        return date;
    };
    // The two results come back through these variables, which start at values other than the ones
    // expected from the first call.
    int32_t genre = -1;
    bool complete = false;
    R->AnalyserPartition(moities, annee, fournisseur, genre, complete);
    EXPECT_EQ(genre, 0);
    EXPECT_TRUE(complete);
    EXPECT_EQ(appels, 3); // once per part, once for the class

    // Week 2: A2 has nobody and no head count.
    date = J(2018, 9, 11);
    R->AnalyserPartition(moities, annee, fournisseur, genre, complete);
    EXPECT_EQ(genre, 2);
    EXPECT_FALSE(complete);

    // A link between two parts of the partition makes them dependent.
    date = J(2018, 9, 4);
    LierParties(A1, A2);
    // Both halves have pupils again on 4 September, so genre goes back to 0. Only the completeness
    // is lost to the link.
    R->AnalyserPartition(moities, annee, fournisseur, genre, complete);
    EXPECT_EQ(genre, 0);
    EXPECT_FALSE(complete);

    // Head counts, without pupils: the parts' sum against the class's.
    const uint32_t C = Base->CreerClasse(u"6C"_s);
    const uint32_t partition = CreerPartition(C, GAPDedoublement);
    const uint32_t c1 = CreerPartie(C, partition, u"C1"_s), c2 = CreerPartie(C, partition, u"C2"_s);
    // The parts add up to 10 + 15 = 25. The loop below changes only the head count of the class:
    // 25 matches and the partition is complete, 24 does not.
    for (const auto &[partie, effectif] : {std::pair{c1, 10u}, std::pair{c2, 15u}})
        Changer<TypePartieDeClasse>(*Base->XiPartieDeClasse, partie,
                                    [&](TypePartieDeClasse &p) { p.Effectif = effectif; });
    for (const auto &[effectifClasse, attendu] : {std::pair{25u, true}, std::pair{24u, false}}) {
        Changer<TypeClasse>(*Base->XiClasse, C,
                            [&](TypeClasse &c) { c.Effectif = effectifClasse; });
        R->AnalyserPartition(partition, annee, fournisseur, genre, complete);
        EXPECT_EQ(genre, 1);
        EXPECT_EQ(complete, attendu) << effectifClasse;
    }

    // A Gaev partition is complete by definition.
    const uint32_t gaev = CreerPartition(B, GAPDedoublement, true);
    // This part receives neither pupils nor a head count in the test, and genre is 1 all the same,
    // where the plain partition with an empty half gave 2.
    CreerPartie(B, gaev, u"Gaev 1"_s);
    R->AnalyserPartition(gaev, annee, fournisseur, genre, complete);
    EXPECT_EQ(genre, 1);
    EXPECT_TRUE(complete);

    // An unknown partition sets both results as well, to the same values as a partition with an
    // empty half.
    R->AnalyserPartition(999, annee, fournisseur, genre, complete);
    EXPECT_EQ(genre, 2);
    EXPECT_FALSE(complete);
}

TEST_F(TRessourcesEssai, PartieEleveDesynchronisee) {
    const uint32_t individuelles = CreerPartition(A, GAPEleve);
    // Creates a part of 6A that belongs to one pupil. The tie is made by the two generation
    // fields, GAPEleve and the pupil's number, and not by a membership, which is added separately
    // below.
    const auto partiePour = [&](uint32_t AEleve, const QString &ANom) {
        const uint32_t partie = CreerPartie(A, individuelles, ANom);
        Changer<TypePartieDeClasse>(*Base->XiPartieDeClasse, partie, [&](TypePartieDeClasse &p) {
            p.GenerationAutomatique = GAPEleve;
            p.ValeurGeneration = AEleve;
        });
        return partie;
    };
    const uint32_t deAnne = partiePour(Anne, u"Anne"_s);
    const uint32_t deBruno = partiePour(Bruno, u"Bruno"_s);
    partiePour(Emma, u"Emma"_s);
    Lier(Anne, GR::PartieDivision, deAnne, Debut, Fin);
    Lier(Bruno, GR::PartieDivision, deBruno, Debut, Fin); // his class ends in week 1
    // The pupil's own part and the class must cover the same time. Anne has both all year, so she
    // is in step; Bruno's part runs to the end of the year while his class stops in week 1. Having
    // one without the other is also out of step, but having neither, as Emma in 6B, is not.
    EXPECT_FALSE(R->PartieEleveDesynchronisee(A, Anne));
    EXPECT_TRUE(R->PartieEleveDesynchronisee(A, Bruno));
    EXPECT_TRUE(R->PartieEleveDesynchronisee(A, Emma));  // her own part, no class
    EXPECT_TRUE(R->PartieEleveDesynchronisee(A, David)); // in 6A, no own part
    EXPECT_FALSE(R->PartieEleveDesynchronisee(B, Emma)); // neither part nor class
}

TEST_F(TRessourcesEssai, ValeursDerivees) {
    const uint32_t salle = Salle(u"Labo"_s, 1, u"Hotte"_s), nue = Salle(u"Nue"_s, 1);
    const uint32_t materiel =
        Base->XiMateriel->Creer(TypeMateriel{0, u"Four"_s, 1, u"Chaud"_s, false});
    // Teachers, classes and rooms each have a reserved number, supplied by their own table. Pupils
    // have none and give 0.
    EXPECT_EQ(R->NumeroRessourceReservee(GR::Professeur),
              Base->XiProfesseur->NumeroProfesseurVide());
    EXPECT_EQ(R->NumeroRessourceReservee(GR::Classe), Base->XiClasse->NumeroClasseVide());
    EXPECT_EQ(R->NumeroRessourceReservee(GR::Salle), Base->XiSalle->NumeroSalleVide());
    EXPECT_EQ(R->NumeroRessourceReservee(GR::Eleve), 0u);

    Changer<TypeClasse>(*Base->XiClasse, A,
                        [&](TypeClasse &c) { c.NumeroSallePreferentielle = salle; });
    // The preferred room is read from the class. An unknown class gives 0, and so does a room,
    // even though its number is valid.
    EXPECT_EQ(R->SallePreferentielleDeRessource(GR::Classe, A), salle);
    EXPECT_EQ(R->SallePreferentielleDeRessource(GR::Classe, 999), 0u);
    EXPECT_EQ(R->SallePreferentielleDeRessource(GR::Salle, salle), 0u);

    // One resource with a text is enough, and an unknown number in the list is passed over: 999
    // and nue have none, but salle does. A class and an empty list give false.
    const struct {
        GR genre;
        TCardinalDynArray numeros;
        bool infos;
    } cas[] = {
        {GR::Salle, {nue}, false},        {GR::Salle, {999, nue, salle}, true},
        {GR::Materiel, {materiel}, true}, {GR::Classe, {A}, false},
        {GR::Salle, {}, false},
    };
    for (const auto &c : cas) EXPECT_EQ(R->RessourcesOntDesInfos(c.genre, c.numeros), c.infos);

    EXPECT_EQ(R->ClassesDeRessource({GR::Classe, A}), TCardinalDynArray{A});
    // G yields 6A directly and 6B through B1. Asked about a part on its own, as in the next check,
    // the query gives no class at all.
    EXPECT_EQ(R->ClassesDeRessource({GR::Groupe, G}), (TCardinalDynArray{A, B}));
    EXPECT_TRUE(R->ClassesDeRessource({GR::PartieDivision, A1}).isEmpty());
}

TEST_F(TRessourcesEssai, OrdreNomDeGenre) {
    // Zeta is created first, so finding Alpha ahead of it shows that the index goes by name and
    // not by creation.
    const uint32_t zeta = Salle(u"Zeta"_s, 1), alpha = Salle(u"Alpha"_s, 1);
    const TIndexComparaison_ *salles = R->OrdreNomDeGenre(GR::Salle);
    // Stops the test here if there is no index, because the next line dereferences the pointer.
    ASSERT_NE(salles, nullptr);
    const TCardinalDynArray ordre = salles->Numeros();
    EXPECT_LT(ordre.indexOf(alpha), ordre.indexOf(zeta));

    // Addresses are compared, not contents: the query must hand back the very index owned by the
    // table of that kind. The kinds listed with nullptr have no name order here, so a caller has
    // to test the pointer before using it.
    const struct {
        GR genre;
        const TIndexComparaison_ *index;
    } cas[] = {
        {GR::Professeur, &Base->XiProfesseur->IndexOrdreNom()},
        {GR::Groupe, &Base->XiGroupe->IndexOrdreNom()},
        {GR::Classe, &Base->XiClasse->IndexOrdreNom()},
        {GR::PartieDivision, &Base->XiPartieDeClasse->IndexOrdreNom()},
        {GR::Salle, &Base->XiSalle->IndexOrdreNom()},
        {GR::Personnel, &Base->XiPersonnel->IndexOrdreNom()},
        {GR::Materiel, &Base->XiMateriel->IndexOrdreNom()},
        {GR::Eleve, nullptr},
        {GR::Responsable, nullptr},
        {GR::Matiere, nullptr},
        {GR::Partition, nullptr},
    };
    for (const auto &c : cas) EXPECT_EQ(R->OrdreNomDeGenre(c.genre), c.index) << int(c.genre);
}
