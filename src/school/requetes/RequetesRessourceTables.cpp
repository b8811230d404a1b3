/*
 * Answers the timetable's questions about a resource by reading the tables: occurrences and rooms,
 * the weeks in which two resources share pupils, the calendar that applies, the common colour, and
 * whether a partition covers its class. A question starts from a genre and a number, and a switch
 * or the per-genre table pointers choose where to read; genres the question does not concern get a
 * neutral answer such as 0 or an empty list. The shared-pupil search is the longest path:
 * DomaineElevesEnCommun first settles the pairs that need no membership, then narrows the weeks
 * and runs one of three searches over the dated memberships.
 */
#include "school/requetes/RequetesRessourceTables.h"

#include "data/tables/references/AssocParGenreValeurEtTable.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesEleve.h"

#include <algorithm>
#include <map>
#include <vector>

using G = TypeGenreRessource;

// The table of each genre is looked up once here. An entry can be null, which is why
// NombreOccurrencesRessource tests it before use.
TRequetesRessourceTables::TRequetesRessourceTables(const TTablesRequetesRessource &ATables)
    : FTables(ATables) {
    for (int32_t g = 0; g < NombreGenresRessource; ++g)
        FTablesParGenre[size_t(g)] = FTables.Association.Table(G(g));
}

// Places in the cycle divided by places in a day: 240 places at 48 a day give 5 days. The lower
// bound of 1 prevents a division by zero when the grid has no places per day.
uint32_t TRequetesRessourceTables::JoursParCycle() const {
    return FTables.Grille.GetPlacesParCycle() / std::max(FTables.Grille.GetPlacesParJour(), 1u);
}

// Occurrences and room groups.

int32_t TRequetesRessourceTables::NombreOccurrencesRessource(G AGenre, uint32_t ANumero) const {
    const TXiClientServeur_ *table = FTablesParGenre[size_t(AGenre)];
    // A missing resource has 0 occurrences, not 1. The test must stay ahead of the switch, where
    // the result of Get is dereferenced without a check.
    if (!table || ANumero == 0 || !table->Existe(ANumero)) return 0;
    switch (AGenre) {
    case G::Professeur: return FTables.Professeurs.Get(ANumero)->NombreDOccurences;
    case G::Salle: return FTables.Salles.Get(ANumero)->NombreDOccurences;
    case G::Materiel: return FTables.Materiels.Get(ANumero)->NombreDOccurrences;
    default: return 1;
    }
}

bool TRequetesRessourceTables::EstRessourceMultiple(G AGenre, uint32_t ANumero,
                                                    int32_t &ANombre) const {
    // Only these three genres carry a count. The others get 1 without their table being read, even
    // for a number that does not exist, while a missing teacher, room or material gives 0; neither
    // value is multiple.
    const bool compte = AGenre == G::Professeur || AGenre == G::Salle || AGenre == G::Materiel;
    ANombre = compte ? NombreOccurrencesRessource(AGenre, ANumero) : 1;
    return ANombre > 1;
}

bool TRequetesRessourceTables::EstSalleMultiple(G AGenre, uint32_t ANumero) const {
    return AGenre == G::Salle && FTables.Salles.APlusieursOccurrences(ANumero);
}

uint32_t TRequetesRessourceTables::GroupeDeSalleDeRessource(G AGenre, uint32_t ANumero) const {
    return AGenre == G::Salle ? FTables.RelationsSalles.GetGroupeDeSalle(ANumero) : 0;
}

uint32_t TRequetesRessourceTables::SalleRacineDeRessource(G AGenre, uint32_t ANumero) const {
    return AGenre == G::Salle ? FTables.RelationsSalles.SalleOuGroupeRacine(ANumero) : 0;
}

TCardinalDynArray TRequetesRessourceTables::SallesDeGroupeDeRessource(G AGenre, uint32_t ANumero,
                                                                      uint32_t AOptions) const {
    if (AGenre != G::Salle) return {};
    return FTables.RelationsSalles.SallesDuGroupe(ANumero, AOptions);
}

// Adds up the occurrences of the rooms AOptions selects: rooms of 1 and 3 occurrences give 4. A
// genre other than Salle gives 0, as its list of rooms is empty.
int32_t TRequetesRessourceTables::NombreOccurrencesSallesDeGroupe(G AGenre, uint32_t ANumero,
                                                                  uint32_t AOptions) const {
    int32_t total = 0;
    for (const uint32_t salle : SallesDeGroupeDeRessource(AGenre, ANumero, AOptions))
        total += NombreOccurrencesRessource(AGenre, salle);
    return total;
}

void TRequetesRessourceTables::AjouterSallesDuGroupe(TypeListeGenreRessourceEtNumero &AListe,
                                                     uint32_t AGroupe) const {
    TCardinalDynArray salles = FTables.RelationsSalles.SallesDuGroupe(AGroupe, MembresTous);
    // Ascending numbers make the order of the list independent of the order in which the relations
    // are returned.
    std::sort(salles.begin(), salles.end());
    for (const uint32_t salle : salles) AListe.Append({G::Salle, salle});
}

// Appends the rooms occupied along with ASalle. Take room 12 in group 40, looked at locally: with
// both flags off the list gets 40, then the rooms of 40, 12 included; without sub-resources it
// gets 40 and 12; without parents, 12 alone.
void TRequetesRessourceTables::AjouterSallesConcernees(TypeListeGenreRessourceEtNumero &AListe,
                                                       uint32_t ASalle, bool ASansSousRessources,
                                                       bool ASansParents, bool ASalleLocale) const {
    const TypeGenresSalle genre = FTables.RelationsSalles.GenreSalle(ASalle);
    // An exact comparison: a room that also has another kind, such as being in a group, goes on to
    // the cases below.
    if (genre == TypeGenresSalle{GS_SalleSimple}) {
        AListe.Append({G::Salle, ASalle});
        return;
    }
    // Outside the local view both flags are ignored: the whole family is taken from its top group
    // down, whichever member was asked for.
    if (!ASalleLocale) {
        const uint32_t racine = FTables.RelationsSalles.SalleOuGroupeRacine(ASalle);
        AListe.Append({G::Salle, racine});
        AjouterSallesDuGroupe(AListe, racine);
        return;
    }
    if (!ASansParents && genre.Contient(GS_EstDansUnGroupe))
        AListe.Append({G::Salle, FTables.RelationsSalles.GetGroupeDeSalle(ASalle)});
    // ASalle stands alone here, after its group if that was added above. A room that is not a
    // group stops here too when parents are excluded, because its only other rooms would come from
    // the parent group.
    if (ASansSousRessources || (!genre.Contient(GS_Groupe) && ASansParents)) {
        AListe.Append({G::Salle, ASalle});
        return;
    }
    if (genre.Contient(GS_Groupe)) {
        AListe.Append({G::Salle, ASalle});
        AjouterSallesDuGroupe(AListe, ASalle);
    } else {
        // The parent group's rooms, the room itself among them.
        AjouterSallesDuGroupe(AListe, FTables.RelationsSalles.GetGroupeDeSalle(ASalle));
    }
}

bool TRequetesRessourceTables::EnsemblesParGenreSeChevauchent(
    const TypeEnsemblesRessources &A, const TypeEnsemblesRessources &B) const {
    const TypeEnsembleCardinal &classesB = B[G::Classe];
    for (const uint32_t classe : A[G::Classe])
        if (classesB.Contains(classe)) return true;
    for (const uint32_t partie : A[G::PartieDivision])
        if (B[G::PartieDivision].Contains(partie)) return true;
    for (const uint32_t partie : A[G::PartieDivision])
        if (classesB.Contains(FTables.Parties.GetNumeroClasse(partie))) return true;
    return false;
}

// Shared pupils.

namespace {

bool EstRessourceEleves(G AGenre) { return AGenre == G::Classe || AGenre == G::PartieDivision; }

// Both ends of each period count, so a period ending on the day the other begins does meet it.
bool SeRencontrent(TDateTime ADebut1, TDateTime AFin1, TDateTime ADebut2, TDateTime AFin2) {
    return ADebut1 <= AFin2 && ADebut2 <= AFin1;
}

// Advances whichever side holds the smaller number: {2, 5, 9} against {3, 9} passes 2, 3 and 5,
// then stops on 9. An unsorted list could step over a common number.
bool SeCroisent(const TCardinalDynArray &A, const TCardinalDynArray &B) {
    // Both ascending.
    auto a = A.begin(), b = B.begin();
    while (a != A.end() && b != B.end()) {
        if (*a == *b) return true;
        if (*a < *b)
            ++a;
        else
            ++b;
    }
    return false;
}

// A run of weeks and the dates each resource is looked at during it.
struct TypeTroncon {
    int32_t PremiereSemaine, DerniereSemaine;
    // Whole weeks give both resources the same dates. For single days, each Debut equals its Fin,
    // and the two resources may be looked at on different days.
    TDateTime Debut1, Fin1, Debut2, Fin2;
};

} // namespace

// With AExact the searches return the weeks in which some pupil is in both resources; without it
// the answer is all or nothing, ADomaine itself or an empty domain. The first tests return
// ADomaine in either mode, as the pair is then taken to share pupils by nature and no membership
// is read.
TypeDomaine TRequetesRessourceTables::DomaineElevesEnCommun(
    G AGenre1, uint32_t ANumero1, uint32_t AJour1, G AGenre2, uint32_t ANumero2, uint32_t AJour2,
    TypeDomaine ADomaine, uint32_t ACalendrier, bool AExact) const {
    if (!EstRessourceEleves(AGenre1)) return ADomaine;
    if (AGenre1 == AGenre2 && ANumero1 == ANumero2) return ADomaine;
    if (AGenre1 == G::Classe && AGenre2 == G::PartieDivision &&
        FTables.Parties.GetNumeroClasse(ANumero2) == ANumero1)
        return ADomaine;
    if (AGenre1 == G::PartieDivision && AGenre2 == G::Classe &&
        FTables.Parties.GetNumeroClasse(ANumero1) == ANumero2)
        return ADomaine;
    const bool deuxParties = AGenre1 == G::PartieDivision && AGenre2 == G::PartieDivision;
    // A declared link joins its two parts whichever was stored first.
    if (deuxParties && (FTables.LiensParties.EstRelation(ANumero1, ANumero2) ||
                        FTables.LiensParties.EstRelation(ANumero2, ANumero1)))
        return ADomaine;
    // Without AExact only two parts are worth a search: two different classes, or a class and a
    // part of another class, share nothing by this answer.
    if (!AExact && !deuxParties) return {};

    TypeDomaine semaines =
        AExact ? ADomaine : FTables.Domaines.DomaineDePeriodesCalendrier(ADomaine, ACalendrier);
    // Weeks outside the year are dropped before dates are asked for. ADomaine stays untouched,
    // since it is what the inexact mode must return.
    semaines = semaines * FTables.Domaines.DomaineAnnee();

    if (OptionsDizudo.ElevesEnCommunParIntervalles) {
        TypeDomaine r = DomaineElevesEnCommunParIntervalles(
            AGenre1, ANumero1, AJour1, AGenre2, ANumero2, AJour2, semaines, ACalendrier, AExact);
        // The interval search was given the narrowed weeks and returns those on success, so the
        // inexact answer is put back to the full domain the caller asked about.
        if (!AExact && !r.EstVide()) r = ADomaine;
        return r;
    }

    const uint32_t jours = JoursParCycle();
    // A day number past the cycle stands for the whole week: with 5 days per cycle, 0 to 4 are
    // days and 5 or more is the week. One such number is enough to switch both resources to whole
    // weeks.
    const bool semaineEntiere = AJour1 >= jours || AJour2 >= jours;
    const auto classeOuPartie = [](G AGenre) {
        return AGenre == G::Classe || AGenre == G::PartieDivision;
    };
    // AGenre1 is known to be a class or a part since the first test, so the loop below serves only
    // a second resource of another genre, whose pupils cannot be read from its memberships alone.
    if (classeOuPartie(AGenre1) && classeOuPartie(AGenre2))
        return ElevesEnCommunParSemaine(AGenre1, ANumero1, AJour1, AGenre2, ANumero2, AJour2,
                                        semaines, semaineEntiere, AExact, ADomaine);
    TypeDomaine r;
    for (int32_t w = 1; w <= 63; ++w) {
        if (!semaines.Contient(uint32_t(w))) continue;
        TDateTime debut1, fin1, debut2, fin2;
        if (semaineEntiere) {
            debut1 = debut2 = FTables.DatesCycles.PremierJourSemaine(w);
            fin1 = fin2 = FTables.DatesCycles.DernierJourSemaine(w);
        } else {
            debut1 = fin1 = FTables.DatesCycles.DateDuJourDeSemaine(int32_t(AJour1), w);
            debut2 = fin2 = FTables.DatesCycles.DateDuJourDeSemaine(int32_t(AJour2), w);
        }
        const TCardinalDynArray eleves1 = FTables.Eleves.ElevesDeRessourceEntreDates(
            AGenre1, ANumero1, debut1, fin1, GAEV_SansImportance);
        if (eleves1.isEmpty()) continue;
        const TCardinalDynArray eleves2 = FTables.Eleves.ElevesDeRessourceEntreDates(
            AGenre2, ANumero2, debut2, fin2, GAEV_SansImportance);
        if (!SeCroisent(eleves1, eleves2)) continue;
        // One shared week is enough in inexact mode, so the remaining weeks are not read.
        if (!AExact) return ADomaine;
        r.AjouterCycle(uint32_t(w));
    }
    return r;
}

namespace {
// A membership's pupil and period, for the weeks a pupil meets in two resources.
struct TAppartenanceLue {
    uint32_t Eleve;
    TDateTime Debut, Fin;
};

// True when some pupil has a membership of A meeting [ADebutA, AFinA] and one of B meeting
// [ADebutB, AFinB]; both sorted by pupil.
bool UnEleveDansLesDeux(const std::vector<TAppartenanceLue> &A, TDateTime ADebutA, TDateTime AFinA,
                        const std::vector<TAppartenanceLue> &B, TDateTime ADebutB,
                        TDateTime AFinB) {
    const auto rencontre = [](const TAppartenanceLue &L, TDateTime ADebut, TDateTime AFin) {
        return !(L.Debut > AFin) && !(L.Fin < ADebut);
    };
    size_t i = 0, j = 0;
    while (i < A.size() && j < B.size()) {
        const uint32_t ea = A[i].Eleve, eb = B[j].Eleve;
        // Moves past the pupil with the smaller number, who cannot appear further on in the other
        // list; this holds only because both are sorted by pupil.
        if (ea != eb) {
            (ea < eb ? i : j)++;
            continue;
        }
        // A pupil may have several memberships in one resource, and any one that meets the dates
        // is enough. Both loops run through all of this pupil's rows, so the next turn starts on a
        // new pupil.
        bool dansA = false, dansB = false;
        for (; i < A.size() && A[i].Eleve == ea; ++i)
            dansA = dansA || rencontre(A[i], ADebutA, AFinA);
        for (; j < B.size() && B[j].Eleve == ea; ++j)
            dansB = dansB || rencontre(B[j], ADebutB, AFinB);
        if (dansA && dansB) return true;
    }
    return false;
}
} // namespace

// A class's or part's pupils are those of its memberships: each resource's memberships over
// all the weeks asked are read once, then matched week by week, as a membership read for each
// week's dates would be.
TypeDomaine TRequetesRessourceTables::ElevesEnCommunParSemaine(
    G AGenre1, uint32_t ANumero1, uint32_t AJour1, G AGenre2, uint32_t ANumero2, uint32_t AJour2,
    TypeDomaine ASemaines, bool ASemaineEntiere, bool AExact, TypeDomaine ADomaine) const {
    struct TDates {
        TDateTime Debut1, Fin1, Debut2, Fin2;
    };
    std::vector<std::pair<uint32_t, TDates>> parSemaine;
    // The lowest start and highest end over the weeks kept, held separately for each resource
    // because their days can differ. The first week sets them; the initial 0 would otherwise
    // always win the minimum.
    TDateTime bas1 = 0, haut1 = 0, bas2 = 0, haut2 = 0;
    for (uint32_t w = 1; w <= 63; ++w) {
        if (!ASemaines.Contient(w)) continue;
        TDates d;
        if (ASemaineEntiere) {
            d.Debut1 = d.Debut2 = FTables.DatesCycles.PremierJourSemaine(int32_t(w));
            d.Fin1 = d.Fin2 = FTables.DatesCycles.DernierJourSemaine(int32_t(w));
        } else {
            d.Debut1 = d.Fin1 =
                FTables.DatesCycles.DateDuJourDeSemaine(int32_t(AJour1), int32_t(w));
            d.Debut2 = d.Fin2 =
                FTables.DatesCycles.DateDuJourDeSemaine(int32_t(AJour2), int32_t(w));
        }
        if (parSemaine.empty()) {
            bas1 = d.Debut1, haut1 = d.Fin1, bas2 = d.Debut2, haut2 = d.Fin2;
        } else {
            bas1 = std::min(bas1, d.Debut1), haut1 = std::max(haut1, d.Fin1);
            bas2 = std::min(bas2, d.Debut2), haut2 = std::max(haut2, d.Fin2);
        }
        parSemaine.emplace_back(w, d);
    }
    if (parSemaine.empty()) return {};
    const TXiRelationRessourceEleve &liens = FTables.Appartenances;
    // Every membership meeting one week's dates meets the span of all of them.
    const auto lire = [&](G AGenre, uint32_t ANumero, TDateTime ABas, TDateTime AHaut) {
        std::vector<TAppartenanceLue> r;
        for (const uint32_t n :
             liens.RelationsDeRessourceEntreDates(AGenre, ANumero, ABas, AHaut)) {
            const TypeRelationRessourceEleve &l = *liens.Get(n);
            r.push_back({l.NumeroEleve, l.DateDebut, l.DateFin});
        }
        // Sorting by pupil is what UnEleveDansLesDeux relies on. The order among one pupil's rows
        // does not matter, since it examines them all.
        std::sort(r.begin(), r.end(), [](const TAppartenanceLue &A, const TAppartenanceLue &B) {
            return A.Eleve < B.Eleve;
        });
        return r;
    };
    const std::vector<TAppartenanceLue> a1 = lire(AGenre1, ANumero1, bas1, haut1);
    if (a1.empty()) return {};
    const std::vector<TAppartenanceLue> a2 = lire(AGenre2, ANumero2, bas2, haut2);
    TypeDomaine r;
    // The span read can hold memberships that meet none of the weeks: for weeks 3 and 10 it also
    // brings one confined to week 6. Each week's own dates are therefore tested again.
    for (const auto &[w, d] : parSemaine) {
        if (!UnEleveDansLesDeux(a1, d.Debut1, d.Fin1, a2, d.Debut2, d.Fin2)) continue;
        if (!AExact) return ADomaine;
        r.AjouterCycle(w);
    }
    return r;
}

// Does the same search starting from memberships instead of weeks: each one of the first resource
// is matched with the runs it meets, then with the same pupil's memberships in the second.
// ADomaine is here the already narrowed set of weeks.
TypeDomaine TRequetesRessourceTables::DomaineElevesEnCommunParIntervalles(
    G AGenre1, uint32_t ANumero1, uint32_t AJour1, G AGenre2, uint32_t ANumero2, uint32_t AJour2,
    TypeDomaine ADomaine, uint32_t, bool AExact) const {
    // Past this test the list of runs has at least one entry, as PremierCycle belongs to the
    // domain; front() and back() below depend on it.
    if (ADomaine.EstVide()) return {};
    const uint32_t jours = JoursParCycle();
    const bool semaineEntiere = AJour1 >= jours || AJour2 >= jours;
    TRequetesDatesCycles &dates = FTables.DatesCycles;

    QList<TypeTroncon> troncons;
    const int32_t premiere = ADomaine.PremierCycle(), derniere = ADomaine.DernierCycle();
    for (int32_t w = premiere; w <= derniere; ++w) {
        if (!ADomaine.Contient(uint32_t(w))) continue;
        if (semaineEntiere) {
            // Consecutive weeks are merged into one run: weeks 2, 3, 4 and 7 give the runs 2 to 4
            // and 7 to 7. Setting w to the end of the run makes the loop resume after it.
            int32_t fin = w;
            while (fin < derniere && ADomaine.Contient(uint32_t(fin + 1))) ++fin;
            const TDateTime debut = dates.PremierJourSemaine(w),
                            finDate = dates.DernierJourSemaine(fin);
            troncons.append({w, fin, debut, finDate, debut, finDate});
            w = fin;
        } else {
            const TDateTime d1 = dates.DateDuJourDeSemaine(int32_t(AJour1), w);
            const TDateTime d2 = dates.DateDuJourDeSemaine(int32_t(AJour2), w);
            // Single days are not merged, because the dates between two of them were not asked
            // for.
            troncons.append({w, w, d1, d1, d2, d2});
        }
    }

    TypeDomaine r;
    QList<int32_t> vus;
    const TXiRelationRessourceEleve &liens = FTables.Appartenances;
    for (const uint32_t n1 : liens.RelationsDeRessourceEntreDates(
             AGenre1, ANumero1, troncons.front().Debut1, troncons.back().Fin1)) {
        const TypeRelationRessourceEleve &l1 = *liens.Get(n1);
        vus.clear();
        for (int32_t i = 0; i < troncons.size(); ++i) {
            const TypeTroncon &t = troncons[i];
            // Runs are in week order, so once one begins after the membership ends, the later ones
            // do too.
            if (t.Debut1 > l1.DateFin) break;
            if (SeRencontrent(l1.DateDebut, l1.DateFin, t.Debut1, t.Fin1)) vus.append(i);
        }
        if (vus.isEmpty()) continue;
        // One read covers the first to the last run met by the first membership. It may bring
        // memberships that fall between two runs, hence the new test against each run below.
        for (const uint32_t n2 : liens.RelationsDEleveEtRessourceEntreDates(
                 l1.NumeroEleve, AGenre2, ANumero2, troncons[vus.front()].Debut2,
                 troncons[vus.back()].Fin2)) {
            const TypeRelationRessourceEleve &l2 = *liens.Get(n2);
            for (const int32_t i : vus) {
                const TypeTroncon &t = troncons[i];
                if (!SeRencontrent(l2.DateDebut, l2.DateFin, t.Debut2, t.Fin2)) continue;
                if (!AExact) return ADomaine;
                // A run of one week was tested on its exact dates, so the week can be added
                // directly. In a longer run the two memberships may touch different weeks, which
                // calls for the check week by week.
                if (t.PremiereSemaine == t.DerniereSemaine) {
                    r.AjouterCycle(uint32_t(t.PremiereSemaine));
                    continue;
                }
                // Only the weeks of the run both memberships meet, as week by week.
                for (int32_t w = t.PremiereSemaine; w <= t.DerniereSemaine; ++w) {
                    const TDateTime debut = dates.PremierJourSemaine(w);
                    const TDateTime fin = dates.DernierJourSemaine(w);
                    if (SeRencontrent(l1.DateDebut, l1.DateFin, debut, fin) &&
                        SeRencontrent(l2.DateDebut, l2.DateFin, debut, fin))
                        r.AjouterCycle(uint32_t(w));
                }
            }
        }
    }
    return r;
}

// Calendars.

uint32_t TRequetesRessourceTables::CalendrierDeRessource(G AGenre, uint32_t ANumero) const {
    switch (AGenre) {
    case G::Classe: return FTables.Classes.GetNumeroCalendrierPreferentiel(ANumero);
    case G::PartieDivision:
        return FTables.Classes.GetNumeroCalendrierPreferentiel(
            FTables.Parties.GetNumeroClasse(ANumero));
    case G::Groupe: {
        const TypeListeGenreRessourceEtNumero composantes =
            FTables.Compositions.ListeComposantesDuGroupe(ANumero);
        bool plusieurs = false;
        const uint32_t calendrier = CalendrierDeRessources(composantes.Items(), plusieurs);
        // A group whose components have different calendars has none of its own, even if one
        // calendar is more frequent.
        return plusieurs ? 0 : calendrier;
    }
    default: return 0;
    }
}

// Returns the calendar held by the most resources, with APlusieurs telling whether more than one
// was found. Resources without a calendar have no vote.
uint32_t TRequetesRessourceTables::CalendrierDeRessources(
    std::span<const TypeGenreRessourceEtNumero> ARessources, bool &APlusieurs) const {
    std::map<uint32_t, int32_t> comptes;
    for (const TypeGenreRessourceEtNumero &r : ARessources)
        if (const uint32_t c = CalendrierDeRessource(r.Genre, r.Numero)) ++comptes[c];
    APlusieurs = comptes.size() > 1;
    uint32_t meilleur = 0;
    int32_t premier = 0, second = 0;
    // Keeps the two highest counts to detect a tie. Counts of 2, 3 and 1 end with 3 and 2, and the
    // calendar counted 3 times wins; counts of 2 and 2 end equal and give 0. No calendar at all
    // also gives 0, both counts being still 0.
    for (const auto &[calendrier, compte] : comptes) {
        if (compte > premier) {
            second = premier;
            premier = compte;
            meilleur = calendrier;
        } else if (compte > second) {
            second = compte;
        }
    }
    return premier == second ? 0 : meilleur;
}

uint32_t TRequetesRessourceTables::CalendrierPrefereDesRessources(
    const TypeEnsemblesRessources &ARessources) const {
    std::vector<TypeGenreRessourceEtNumero> liste;
    // Parts are left out, and each group votes once, whatever its size. Unlike for a single group,
    // several calendars do not cancel the answer: the most frequent is kept.
    for (const G genre : {G::Classe, G::Groupe})
        for (const uint32_t n : ARessources[genre]) liste.push_back({genre, n});
    bool plusieurs = false;
    return CalendrierDeRessources(liste, plusieurs);
}

// Derived values.

TCardinalDynArray
TRequetesRessourceTables::ClassesDeRessource(const TypeGenreRessourceEtNumero &ARessource) const {
    // A part gives an empty list, not the class it belongs to.
    switch (ARessource.Genre) {
    case G::Classe: return {ARessource.Numero};
    case G::Groupe: return FTables.Compositions.TableauClassesDuGroupe(ARessource.Numero);
    default: return {};
    }
}

uint32_t TRequetesRessourceTables::NumeroRessourceReservee(G AGenre) const {
    switch (AGenre) {
    case G::Professeur: return FTables.Professeurs.PremierProfesseurReserve();
    case G::Groupe: return FTables.Groupes.NumeroGroupeVide();
    case G::Classe: return FTables.Classes.ClasseReservee();
    case G::PartieDivision: return FTables.Parties.NumeroPartieParDefaut();
    case G::Salle: return FTables.Salles.NumeroSalleVide();
    default: return 0;
    }
}

// The index belongs to its table and must not be freed by the caller. Genres without a name order
// give nullptr, to be tested before use.
const TIndexComparaison_ *TRequetesRessourceTables::OrdreNomDeGenre(G AGenre) const {
    switch (AGenre) {
    case G::Professeur: return &FTables.Professeurs.IndexOrdreNom();
    case G::Groupe: return &FTables.Groupes.IndexOrdreNom();
    case G::Classe: return &FTables.Classes.IndexOrdreNom();
    case G::PartieDivision: return &FTables.Parties.IndexOrdreNom();
    case G::Salle: return &FTables.Salles.IndexOrdreNom();
    case G::Personnel: return &FTables.Personnels.IndexOrdreNom();
    case G::Materiel: return &FTables.Materiels.IndexOrdreNom();
    default: return nullptr;
    }
}

uint32_t TRequetesRessourceTables::SallePreferentielleDeRessource(G AGenre,
                                                                  uint32_t ANumero) const {
    switch (AGenre) {
    case G::Professeur: return FTables.Professeurs.NumeroSallePreferentielle(ANumero);
    case G::Classe: return FTables.Classes.GetNumeroSallePreferentielle(ANumero);
    default: return 0;
    }
}

TColor
TRequetesRessourceTables::CouleurDeRessources(const TypeEnsemblesRessources &AEnsembles) const {
    const TCardinalDynArray groupes = AEnsembles[G::Groupe].Items();
    bool differentes = false;
    const TColor couleurGroupes = FTables.Groupes.CouleurCommuneDesGroupes(groupes, differentes);
    if (differentes) return TXiGroupe::CouleurParDefaut;

    TypeEnsembleCardinal classes = AEnsembles[G::Classe];
    TypeEnsembleCardinal parties = AEnsembles[G::PartieDivision];
    // What the groups already contain is removed, so only classes and parts standing on their own
    // are compared with the groups' colour. With group 7 holding class 3, classes 3 and 5 leave
    // only 5.
    for (const uint32_t groupe : groupes) {
        for (const uint32_t c : FTables.Compositions.ComposantesDeGenreDuGroupe(G::Classe, groupe))
            classes.Remove(c);
        for (const uint32_t p :
             FTables.Compositions.ComposantesDeGenreDuGroupe(G::PartieDivision, groupe))
            parties.Remove(p);
    }
    // Remaining parts count through their class. This has to follow the removals: a class added
    // earlier for a lone part could be taken out again by a group that contains it.
    for (const uint32_t p : parties) classes.Add(FTables.Parties.GetNumeroClasse(p));
    if (classes.IsEmpty()) return couleurGroupes;
    const TColor couleurClasses = FTables.Classes.CouleurCommune(classes.Items());
    if (couleurClasses != couleurGroupes && !groupes.isEmpty()) return TXiGroupe::CouleurParDefaut;
    return couleurClasses;
}

// Tells whether the parts add up to the class and on what count. AGenreCompte is 0 when pupils
// were counted, 1 for the entered headcounts, and 2 when neither is available for all the parts.
void TRequetesRessourceTables::AnalyserPartition(uint32_t APartition, TypeDomaine ADomaine,
                                                 const TFournisseurDate &AFournisseurDate,
                                                 int32_t &AGenreCompte, bool &AComplete) const {
    AGenreCompte = 2;
    AComplete = false;
    const TCardinalDynArray parties = FTables.Parties.PartiesDeLaPartition(APartition);
    bool independantes = true;
    int32_t avecEleves = 0, avecEffectif = 0;
    int64_t elevesDesParties = 0, sommeEffectifs = 0;
    for (const uint32_t p : parties) {
        // A single part of this kind settles the result for the whole partition, and whatever was
        // counted before it is dropped.
        if (FTables.Parties.EstDePartitionGaev(p)) {
            AGenreCompte = 1;
            AComplete = true;
            return;
        }
        // Two linked parts of the same partition prevent it from being complete, whatever the
        // totals; links to parts of other partitions have no effect.
        for (const uint32_t liee : FTables.LiensParties.PartiesLiees(p))
            if (FTables.Parties.GetNumeroPartition(liee) == APartition) independantes = false;
        const TCardinalDynArray eleves = FTables.Eleves.ElevesDePartieSurDomaineALaDate(
            p, ADomaine, AFournisseurDate(), GAEV_SansImportance, false);
        if (!eleves.isEmpty()) {
            ++avecEleves;
            elevesDesParties += eleves.size(); // a pupil in two parts counts twice
        }
        if (const uint32_t effectif = FTables.Parties.GetEffectif(p); effectif > 0) {
            ++avecEffectif;
            sommeEffectifs += effectif;
        }
    }
    // A partition without parts covers nothing.
    if (parties.isEmpty()) return;
    const uint32_t classe = FTables.Partitions.GetNumeroClasse(APartition);
    int64_t totalParties = 0, totalClasse = 0;
    // Real pupils take precedence, but only if no part is empty; otherwise headcounts are used if
    // every part has one. Without parts, 0 would equal 0 here, so that case has to return earlier.
    if (avecEleves == parties.size()) {
        AGenreCompte = 0;
        totalParties = elevesDesParties;
        totalClasse =
            FTables.Eleves
                .ElevesDeClasseSurDomaineALaDate(classe, ADomaine, AFournisseurDate(), false)
                .size();
    } else if (avecEffectif == parties.size()) {
        AGenreCompte = 1;
        totalParties = sommeEffectifs;
        const TypeClasse *c = FTables.Classes.Get(classe);
        totalClasse = c ? c->Effectif : 0;
    }
    // Headcounts of 15 and 14 for a class of 30 give 29, hence not complete.
    AComplete = independantes && AGenreCompte != 2 && totalParties == totalClasse;
}

// Compares the pupil's memberships in the class with those in his own part of it: they must be
// equal in number and have the same dates. Having neither a part nor a class membership counts as
// synchronised.
bool TRequetesRessourceTables::PartieEleveDesynchronisee(uint32_t AClasse, uint32_t AEleve) const {
    const uint32_t partie = FTables.Parties.PartieEleveDeLaClasse(AClasse, AEleve);
    const TCardinalDynArray liensClasse =
        FTables.Appartenances.RelationsDEleveEtRessource(AEleve, G::Classe, AClasse);
    if (partie != 0 && liensClasse.isEmpty()) return true;
    const TCardinalDynArray liensPartie =
        partie != 0
            ? FTables.Appartenances.RelationsDEleveEtRessource(AEleve, G::PartieDivision, partie)
            : TCardinalDynArray{};
    // This also catches a pupil with class memberships but no part, whose second list is empty.
    // Equal sizes are needed for the loop below, which uses one index for both lists.
    if (liensClasse.size() != liensPartie.size()) return true;
    // Rows are paired by position, so the comparison depends on both lists coming in the same
    // order.
    for (qsizetype i = 0; i < liensClasse.size(); ++i) {
        TypeRelationRessourceEleve c, p;
        FTables.Appartenances.LireExistant(liensClasse[i], c);
        FTables.Appartenances.LireExistant(liensPartie[i], p);
        if (c.DateDebut != p.DateDebut || c.DateFin != p.DateFin) return true;
    }
    return false;
}

namespace {

// Works on any table whose rows have an Infos field. Numbers without a row are passed over, and an
// empty list of numbers gives false.
template <class X> bool UneLigneAInfos(const X &ATable, std::span<const uint32_t> ANumeros) {
    return std::any_of(ANumeros.begin(), ANumeros.end(), [&](uint32_t ANumero) {
        const auto *r = ATable.Get(ANumero);
        return r && !r->Infos.isEmpty();
    });
}

} // namespace

bool TRequetesRessourceTables::RessourcesOntDesInfos(G AGenre,
                                                     std::span<const uint32_t> ANumeros) const {
    switch (AGenre) {
    case G::Professeur: return UneLigneAInfos(FTables.Professeurs, ANumeros);
    case G::Salle: return UneLigneAInfos(FTables.Salles, ANumeros);
    case G::Materiel: return UneLigneAInfos(FTables.Materiels, ANumeros);
    default: return false;
    }
}
