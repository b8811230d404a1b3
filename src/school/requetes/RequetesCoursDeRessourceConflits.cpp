/*
 * Finds the relations that clash with a course over given weeks, and tells whether a resource is
 * busy at a course's slot. The public conflict queries share one worker, which goes from each
 * resource of the course to its associated resources, then to their relations, and merges what it
 * meets into one row per relation. In those rows DomaineRelation holds the clashing weeks, not the
 * weeks stored for the relation. The busy questions turn a resource into a list of resources and
 * let CoursSurPlace look for courses that hold one of them at that time.
 */
#include "school/requetes/RequetesCoursDeRessource.h"

#include "school/enseignements/RelationCoursRessource.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RelationsParJour.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/DateEffet.h"

#include <algorithm>
#include <climits>
#include <map>
#include <utility>
#include <vector>

using G = TypeGenreRessource;

namespace {

constexpr int32_t CapaciteRelations = 300;

// Classes and parts are the genres made of pupils: a clash between two of them can be narrowed to
// the weeks in which they share some.
bool EstClasseOuPartie(G AGenre) { return AGenre == G::Classe || AGenre == G::PartieDivision; }

// The (relation, weeks) pairs one conflict query gathers, in the order found; kept between
// calls so that the query allocates nothing once the buffer is large enough. A nested call
// takes an empty one.
using TypeConflits = std::vector<std::pair<uint32_t, TypeDomaine>>;
// One buffer per thread, so queries running in different threads do not touch each other's pairs.
thread_local TypeConflits TamponConflits;

// The weeks already gathered for a relation.
TypeDomaine DomaineDe(const TypeConflits &AConflits, uint32_t ARelation) {
    TypeDomaine d;
    for (const auto &[relation, domaine] : AConflits)
        if (relation == ARelation) d.AjouterDomaine(domaine);
    return d;
}

} // namespace

// --- conflicting relations of a course ---

QList<TypeRelationCoursRessource> &TRequetesCoursDeRessource::RelationsEnConflitAvecCours(
    QList<TypeRelationCoursRessource> &ARelations, const TypeDateEffet &ADateEffet, uint32_t ACours,
    TypeEnsembleStatut AStatuts, uint32_t APlace, TypeDomaine ADomaine, bool AFamilleSalles,
    bool AHorsPotentiel) const {
    // Without the same-day restriction, relations of courses placed on any day are returned.
    return RelationsEnConflit(ARelations, ADateEffet, ACours, AStatuts, APlace, ADomaine,
                              AFamilleSalles, AHorsPotentiel, false, 0);
}

QList<TypeRelationCoursRessource> &TRequetesCoursDeRessource::RelationsCoursRessourceEnConflit(
    QList<TypeRelationCoursRessource> &ARelations, const TypeDateEffet &ADateEffet, uint32_t ACours,
    TypeEnsembleStatut AStatuts, uint32_t APlace, TypeDomaine ADomaine, bool AFamilleSalles,
    bool AHorsPotentiel, uint32_t ADuree) const {
    // Keeps to the day of APlace. A length of 0 takes in the whole day, any other length just the
    // places from APlace onwards.
    return RelationsEnConflit(ARelations, ADateEffet, ACours, AStatuts, APlace, ADomaine,
                              AFamilleSalles, AHorsPotentiel, true, ADuree);
}

// Does the work for both queries above. Keys made of a course resource and an associated one are
// examined one by one; the matches pile up in conflits and are sorted and united at the end. The
// caller's list is emptied first, so an unknown course gives an empty answer.
QList<TypeRelationCoursRessource> &TRequetesCoursDeRessource::RelationsEnConflit(
    QList<TypeRelationCoursRessource> &ARelations, const TypeDateEffet &ADateEffet, uint32_t ACours,
    TypeEnsembleStatut AStatuts, uint32_t APlace, TypeDomaine ADomaine, bool AFamilleSalles,
    bool AHorsPotentiel, bool AMemeJour, uint32_t ADuree) const {
    ARelations.clear();
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours) return ARelations;

    // Weeks asked but outside the course's potential are later added to each of its relations, as
    // if its resources were needed there too. With weeks 1 to 10 asked and a potential of 1 to 8,
    // weeks 9 and 10 are added.
    const TypeDomaine horsPotentiel =
        AHorsPotentiel ? ADomaine - cours->DomainePotentiel : TypeDomaine();
    // Replacement and historical courses, whether as the course itself or among the statuses
    // searched, call for the exact comparison of pupils.
    const bool exact = cours->StatutCours == EnseignementRemplacement ||
                       cours->StatutCours == EnseignementHistorique ||
                       AStatuts.Contient(EnseignementRemplacement) ||
                       AStatuts.Contient(EnseignementHistorique);
    // At least 1, because it is used as a divisor below.
    const uint32_t placesParJour = std::max(F.Grille.GetPlacesParJour(), 1u);
    // A place equal to the number of places in the cycle stands for no slot; the day is then set
    // to a value beyond any real day. With 12 places per day, place 30 falls on day 2, counted
    // from 0.
    const bool avecJour = APlace != F.Grille.GetPlacesParCycle();
    const uint32_t jour = avecJour ? APlace / placesParJour : uint32_t(INT_MAX);
    const uint32_t calendrier = cours->NumeroCalendrier;
    const bool parSemaine = OptionsDizudo.ElevesParSemaineDansConflits;

    // The rooms and equipment met, by pair, with their united weeks: a handful, so a list.
    thread_local std::vector<std::pair<UTypeDeuxRessources, TypeDomaine>> tamponPaires;
    std::vector<std::pair<UTypeDeuxRessources, TypeDomaine>> paires =
        std::exchange(tamponPaires, {});
    paires.clear();
    // Hands the buffer back on every way out, exceptions included. It is declared after the vector
    // it refers to, so it is destroyed first, while that vector is still alive.
    struct TRendrePaires {
        std::vector<std::pair<UTypeDeuxRessources, TypeDomaine>> &P;
        ~TRendrePaires() { tamponPaires = std::move(P); }
    } rendrePaires{paires};
    TypeConflits conflits = std::exchange(TamponConflits, {});
    conflits.clear();
    struct TRendre {
        TypeConflits &C;
        ~TRendre() { TamponConflits = std::move(C); }
    } rendre{conflits};

    const uint32_t joursParCycle = F.Grille.GetPlacesParCycle() / placesParJour;
    const uint32_t pere = cours->Parente == CoursFils ? cours->NumeroCoursPere : 0;
    // The places asked, the whole day without a length.
    const uint32_t debut = ADuree ? APlace : 0;
    // The end is exclusive: place 30 with length 2 gives 30 to 32. The sum is made in 64 bits and
    // capped, since in 32 bits it could wrap round to a small place.
    const uint32_t fin =
        ADuree ? uint32_t(std::min<uint64_t>(uint64_t(APlace) + ADuree, UINT32_MAX)) : UINT32_MAX;
    // Only another course placed on another day, or on none of the places asked, is left out:
    // the course's own children or siblings stand where the trial puts them.
    const auto autreJour = [&](uint32_t ACoursCousin) {
        if (!AMemeJour || !avecJour || ACoursCousin == ACours) return false;
        const TypeCours *c = F.Cours.Get(ACoursCousin);
        if (!c) return false;
        // Children of this course, its siblings, and children whose father cannot be found are
        // kept whatever their place.
        if (c->Parente == CoursFils &&
            (c->NumeroCoursPere == ACours || (pere != 0 && c->NumeroCoursPere == pere) ||
             !F.Cours.Get(c->NumeroCoursPere)))
            return false;
        const TypeEtatCours etat = F.Cours.GetEtat(ACoursCousin);
        // A course that is neither imposed nor placed has no slot to compare, so it is not left
        // out on account of its day.
        if (etat != Impose && etat != Pose) return false;
        const uint32_t place = F.Cours.GetPlace(ACoursCousin);
        // The overlap is tested on half-open ranges. For places 30 to 32, a course at 28 with
        // length 2 ends at 30 and is left out, while with length 3 it is kept.
        return place / placesParJour != jour || place >= fin || uint64_t(place) + c->Duree <= debut;
    };

    TRelationsParJour *const parJourSeul =
        AMemeJour && avecJour ? &TRelationsParJour::De(F.RelationsCours, F.Cours) : nullptr;
    // Handles one key over its weeks: finds the relations of the cousin resource and passes those
    // that qualify to retenir, either from the day index or from the full table.
    const auto traiter = [&](const UTypeDeuxRessources &ACle, TypeDomaine ADomaineCle) {
        const G origine = G(ACle.GenreOrg), cousine = G(ACle.GenreCousine);
        // Without a day for the course, or for a pair that is not made of classes or parts, the
        // shared weeks are kept as they are.
        const bool affiner = avecJour && EstClasseOuPartie(origine) && EstClasseOuPartie(cousine);
        // The exact comparison decides week by week on two given days: the weeks shared on
        // a cousin's day are computed once for the key, then cut to each relation's weeks.
        const bool parJour = exact && jour < joursParCycle;
        std::map<uint32_t, TypeDomaine> communsParJour;
        const auto retenir = [&](uint32_t s, TypeDomaine ADomaineRelation, uint32_t ACoursCousin) {
            TypeDomaine e = ADomaineRelation * ADomaineCle;
            if (affiner) {
                // Weeks already gathered for this relation under an earlier key need no second
                // comparison of pupils; if nothing new is left, the relation is done.
                if (parSemaine) e = e - DomaineDe(conflits, s);
                if (e.EstVide()) return;
                const uint32_t jourCousine = F.Cours.GetPlace(ACoursCousin) / placesParJour;
                if (parJour && jourCousine < joursParCycle) {
                    auto [it, nouveau] = communsParJour.try_emplace(jourCousine);
                    if (nouveau)
                        it->second = F.Ressources.DomaineElevesEnCommun(
                            cousine, ACle.NumeroCousine, jourCousine, origine, ACle.NumeroOrg, jour,
                            ADomaineCle, calendrier, true);
                    e = e * it->second;
                } else {
                    // Here the comparison covers the weeks of this one relation and cannot be
                    // reused for the next, unlike the result stored by day above.
                    e = F.Ressources.DomaineElevesEnCommun(cousine, ACle.NumeroCousine, jourCousine,
                                                           origine, ACle.NumeroOrg, jour, e,
                                                           calendrier, exact);
                }
            }
            if (!e.EstVide()) conflits.emplace_back(s, e);
        };
        // On one day only that day's relations are read. The order of the visits does not
        // change the answer: each relation comes once per key, and the weeks are united and
        // sorted below.
        if (parJourSeul && parJourSeul->PourJour(
                               cousine, ACle.NumeroCousine, placesParJour, jour, ACours, pere,
                               [&](const TRelationsParJour::TypeEntree &AEntree) {
                                   // PourJour is given neither the weeks nor the statuses, so both
                                   // are checked here before an entry is kept.
                                   if (!AEntree.Domaine.EstDisjoint(ADomaineCle) &&
                                       AStatuts.Contient(AEntree.Statut))
                                       retenir(AEntree.Relation, AEntree.Domaine, AEntree.Cours);
                               },
                               debut, fin))
            return;
        // Reached when no single day is asked or when PourJour returns false. The table filters by
        // status and weeks, and autreJour then applies the restriction of day and places.
        for (const uint32_t s : F.RelationsCours.RelationsDeRessourceParStatut(
                 cousine, ACle.NumeroCousine, AStatuts, ADomaineCle, false)) {
            const TypeRelationCoursRessource &relation = F.RelationsCours.GetExistant(s);
            if (!autreJour(relation.NumeroCours))
                retenir(s, relation.DomaineRelation, relation.NumeroCours);
        }
    };

    for (const uint32_t n : F.RelationsCours.RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource &relation = F.RelationsCours.GetExistant(n);
        // Groups raise no key of their own; clashes are sought from the other relations of the
        // course.
        if (relation.GenreRessource == G::Groupe) continue;
        const TypeDomaine d = (relation.DomaineRelation * ADomaine) + horsPotentiel;
        if (d.EstVide()) continue;
        // A room or equipment met through several relations is walked once, over their
        // united weeks.
        const bool regrouper =
            relation.GenreRessource == G::Salle || relation.GenreRessource == G::Materiel;
        for (const TypeGenreRessourceEtNumero &c :
             RessourcesAssocieesAvecSalles(ADateEffet, relation.GenreRessource,
                                           relation.NumeroRessource, AFamilleSalles, true)) {
            // The origin is the course's own resource and the cousin the associated one; traiter
            // reads the two sides differently, so they must not be swapped.
            const UTypeDeuxRessources cle{relation.GenreRessource, c.Genre,
                                          relation.NumeroRessource, c.Numero};
            if (regrouper) {
                auto it = std::find_if(paires.begin(), paires.end(),
                                       [&](const auto &APaire) { return APaire.first == cle; });
                if (it == paires.end())
                    paires.emplace_back(cle, d);
                else
                    it->second.AjouterDomaine(d);
            } else
                traiter(cle, d);
        }
    }
    // These wait until all the relations have been read, because their weeks are complete only
    // then. A room held on weeks 1 to 4 and again on 5 to 8 is walked once, over 1 to 8.
    for (const auto &[cle, d] : paires) traiter(cle, d);

    // In ascending relation number, each once with its united weeks.
    std::sort(conflits.begin(), conflits.end(),
              [](const auto &A, const auto &B) { return A.first < B.first; });
    // Sorting has put the pairs of one relation side by side, so one pass unites them: relation 7
    // on weeks 1 to 3 and again on 3 to 5 becomes a single row on 1 to 5.
    for (size_t i = 0; i < conflits.size();) {
        TypeDomaine d = conflits[i].second;
        const uint32_t relation = conflits[i].first;
        for (++i; i < conflits.size() && conflits[i].first == relation; ++i)
            d.AjouterDomaine(conflits[i].second);
        ARelations.append(F.RelationsCours.GetExistant(relation));
        // The row is a copy, so writing the clashing weeks into it leaves the stored relation as
        // it was.
        ARelations.back().DomaineRelation = d;
    }
    return ARelations;
}

// For each part held by ACoursB, looks up the parts linked to it, then the relations through which
// the other children of APere hold one of those on the same weeks. A relation met through several
// parts ends up as one row.
QList<TypeRelationCoursRessource> &TRequetesCoursDeRessource::RelationsDesFilsAvecPartiesLiees(
    QList<TypeRelationCoursRessource> &ARelations, uint32_t APere, uint32_t ACoursB,
    TypeDomaine ADomaine) const {
    ARelations.clear();
    const TCardinalDynArray fils = F.Cours.CoursFilsDe(APere);
    TDomainePar<uint32_t> conflits(CapaciteRelations);
    TypeListeGenreRessourceEtNumero liees;
    for (const uint32_t n : F.RelationsCours.RelationsDuCoursDeGenre(ACoursB, G::PartieDivision)) {
        const TypeRelationCoursRessource &relation = F.RelationsCours.GetExistant(n);
        const TypeDomaine d = relation.DomaineRelation * ADomaine;
        if (d.EstVide()) continue;
        // The part itself, then the parts linked to it.
        liees.Clear();
        F.Ressources.RessourcesConcernees(liees, TypeDateEffet::MakeAnnuel, G::PartieDivision,
                                          relation.NumeroRessource, false, true, true, true);
        for (const TypeGenreRessourceEtNumero &q : liees) {
            // A sibling holding the very same part is not reported here; the search is for linked
            // parts that differ from it.
            if (q.Genre != G::PartieDivision || q.Numero == relation.NumeroRessource) continue;
            for (const uint32_t c : fils) {
                if (c == ACoursB) continue;
                for (const uint32_t s : F.RelationsCours.RelationsDuCoursEtRessourceSurDomaine(
                         c, G::PartieDivision, q.Numero, d))
                    conflits.AddDomaine(s, F.RelationsCours.GetExistant(s).DomaineRelation * d);
            }
        }
    }
    LignesDesRelations(ARelations, conflits);
    return ARelations;
}

// In ascending relation number, so that the answer does not hang on the map's order.
void TRequetesCoursDeRessource::LignesDesRelations(QList<TypeRelationCoursRessource> &ARelations,
                                                   const TDomainePar<uint32_t> &ADomaines) const {
    QList<std::pair<uint32_t, TypeDomaine>> entrees = ADomaines.ToArray();
    std::sort(entrees.begin(), entrees.end(),
              [](const auto &A, const auto &B) { return A.first < B.first; });
    // Rows are appended to whatever the list holds, so the caller must have emptied it.
    ARelations.reserve(entrees.size());
    for (const auto &[relation, domaine] : entrees) {
        ARelations.append(F.RelationsCours.GetExistant(relation));
        ARelations.back().DomaineRelation = domaine;
    }
}

// --- a resource busy at a course's time ---

TypeEnsembleCardinal TRequetesCoursDeRessource::CoursSurPlace(
    const TypeListeGenreRessourceEtNumero &AListe, uint32_t ACours, TypeDomaine ADomaine,
    std::span<const uint32_t> AExclues, bool AAuPremier) const {
    // Collects the courses that hold a resource of the list during the slot of ACours, over the
    // weeks of ADomaine. With AAuPremier the search stops at the first one, which is enough for a
    // yes or no; the set is then not complete. An unknown course or an empty set of weeks gives an
    // empty set.
    TypeEnsembleCardinal res;
    const TypeCours *cours = F.Cours.Get(ACours);
    if (!cours || ADomaine.EstVide()) return res;
    const auto estPlace = [](TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; };
    // A child counts as placed when its father is, even if its own state does not say so.
    const bool place = estPlace(cours->Etat) || (cours->Parente == CoursFils &&
                                                 estPlace(F.Cours.GetEtat(cours->NumeroCoursPere)));
    if (!place) {
        // Without a slot only the course itself can hold the resource: its own relations are
        // read, not the resource's over the whole base.
        uint32_t relation = 0;
        for (const TypeGenreRessourceEtNumero &r : AListe)
            if (TrouverRelationDansCours(r.Genre, r.Numero, ACours, ADomaine, AExclues, relation)) {
                res.Add(ACours);
                // The set can contain nothing but ACours in this branch, so one match settles it.
                break;
            }
        return res;
    }
    TypePlaceEtDuree emplacement = F.Cours.GetPlaceEtDuree(ACours);
    // The overlap is judged over the weeks asked, not over those of the course.
    emplacement.Domaine = ADomaine;
    for (const TypeGenreRessourceEtNumero &r : AListe) {
        for (const uint32_t rel :
             F.RelationsCours.RelationsDeRessourceSurDomaine(r.Genre, r.Numero, ADomaine)) {
            // AExclues lists relations, not courses: a course can still be found through another
            // of its relations.
            if (std::find(AExclues.begin(), AExclues.end(), rel) != AExclues.end()) continue;
            const uint32_t autre = F.RelationsCours.GetNumeroCours(rel);
            // A course already found need not go through the overlap test again for a second
            // relation.
            if (res.Contains(autre)) continue;
            // The course itself counts as soon as it holds the resource through a relation that is
            // not excluded; status and overlap are checked for the others alone.
            if (autre != ACours) {
                // A father holds its children's resources at no time of its own.
                const TypeCours *y = F.Cours.Get(autre);
                if (!y || y->StatutCours != EnseignementNormal || y->Parente == CoursPere ||
                    !F.Cours.ChevaucheCours(autre, emplacement))
                    continue;
            }
            res.Add(autre);
            if (AAuPremier) return res;
        }
    }
    return res;
}

// Tells whether the resource, or one associated with it, is busy at the slot of ACours. A room is
// looked up alone; other genres are first widened by Associees, as far as the two flags allow.
bool TRequetesCoursDeRessource::CoursDeRessourceEtendus(const TypeDateEffet &ADateEffet, G AGenre,
                                                        uint32_t ANumero, uint32_t ACours,
                                                        TypeDomaine ADomaine, bool AAvecGroupes,
                                                        bool AAvecParties,
                                                        std::span<const uint32_t> AExclues) const {
    TypeListeGenreRessourceEtNumero liste;
    if (AGenre == G::Salle) {
        liste.Append({AGenre, ANumero});
    } else {
        // A group's components are what it is made of; a class's or part's, its parts.
        const bool sansSous = AGenre == G::Groupe ? !AAvecGroupes : !AAvecParties;
        // The last flags are negated because Associees is told what to leave out, whereas this
        // method is told what to include.
        Associees(liste, ADateEffet, AGenre, ANumero, sansSous, !AAvecParties, !AAvecGroupes, true);
    }
    return !CoursSurPlace(liste, ACours, ADomaine, AExclues, true).IsEmpty();
}

// Counts courses, not relations: one that holds the resource through two relations counts once.
// The resource is not widened, and ACours itself is counted if it holds it.
int32_t TRequetesCoursDeRessource::NombreCoursDeRessourceSurPlace(
    G AGenre, uint32_t ANumero, uint32_t ACours, TypeDomaine ADomaine,
    std::span<const uint32_t> AExclues) const {
    TypeListeGenreRessourceEtNumero liste;
    liste.Append({AGenre, ANumero});
    return CoursSurPlace(liste, ACours, ADomaine, AExclues, false).Count();
}

// The group is judged busy through the resources that RessourcesLiees gives for it: one of them
// held at that slot is enough, and the search stops there.
bool TRequetesCoursDeRessource::GroupeOccupeSurPlace(const TypeDateEffet &ADateEffet,
                                                     uint32_t AGroupe, uint32_t ACours,
                                                     TypeDomaine ADomaine,
                                                     std::span<const uint32_t> AExclues) const {
    TypeListeGenreRessourceEtNumero liste;
    F.Ressources.RessourcesLiees(liste, ADateEffet, G::Groupe, AGroupe, true, true, true, false);
    return !CoursSurPlace(liste, ACours, ADomaine, AExclues, true).IsEmpty();
}
