#pragma once

#include "school/cours/StatutCours.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"

#include <cstdint>
#include <functional>
#include <optional>

class TBaseViVur;

// Walks from a resource or a course to what hangs on it, on the current articles of the
// school tables: the visited item is the current article of its table while the visitor
// runs, a visitor answering true stops the walk (which then answers true), and every table a
// walk moves is back on its former article when the walk returns, stopped or not, or raises.
// Articles that cannot be reached are skipped.

// A visited resource: the caller's value, passed through; its kind, number and occurrences
// (a teacher's, room's or equipment's own count, 1 for the other kinds); its weeks.
struct TypeRessourceParcourue {
    uint64_t Valeur = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t Numero = 0;
    int32_t NombreOccurrences = 0;
    TypeDomaine Domaine;
};
using TypeVisiteurRessource = std::function<bool(TBaseViVur &, const TypeRessourceParcourue &)>;
using TypeVisiteur = std::function<bool(TBaseViVur &)>;

struct TypeOptionsParcoursRessource {
    bool AvecComposantes = false;
    bool AvecEnglobants = false;
    bool AvecGroupes = false;
    bool AvecGroupesSalles = false;
};

// The current article of the kind's table and what the options bring with it; a part of a
// class is visited once. Kinds without a walk visit nothing.
bool ParcourirRessource(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                        TypeGenreRessource AGenre, const TypeVisiteurRessource &AVisiteur,
                        uint64_t AValeur, const TypeOptionsParcoursRessource &AOptions);
// The same from a number; false when it names no resource.
bool ParcourirRessourceNumero(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                              TypeGenreRessource AGenre, uint32_t ANumero,
                              const TypeVisiteurRessource &AVisiteur, uint64_t AValeur,
                              const TypeOptionsParcoursRessource &AOptions);

// The members of a room group, by priority: 1 the simple rooms, 2 the room groups, 4 the
// simple rooms of those groups too.
inline constexpr uint8_t PGS_Salles = 1, PGS_Groupes = 2, PGS_SallesDesGroupes = 4;
bool ParcourirGroupesDeSalle(TBaseViVur &ABase, uint32_t AGroupe, uint8_t AOptions,
                             const TypeVisiteurRessource &AVisiteur, uint64_t AValeur);

bool ParcourirPartiesDeClasse(TBaseViVur &ABase, uint32_t AClasse, const TypeVisiteur &AVisiteur);
// Each class or part of the group, with one occurrence and no weeks.
bool ParcourirComposantesDeGroupe(TBaseViVur &ABase, uint32_t AGroupe,
                                  const TypeVisiteurRessource &AVisiteur, uint64_t AValeur);
// The groups holding a class or a part; nothing for another kind.
bool ParcourirGroupesDeComposante(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                  const TypeVisiteur &AVisiteur);
bool ParcourirPartiesLiees(TBaseViVur &ABase, uint32_t APartie, const TypeDateEffet &ADateEffet,
                           const TypeVisiteur &AVisiteur);
// The course's relations whose weeks meet ADomaine.
bool ParcourirRelationsDuCours(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                               const TypeVisiteur &AVisiteur);

struct TypeOptionsParcoursRelations {
    bool RelationsSeparees = false; // no merging of a multi-occurrence resource's relations
    bool SansDomaine = false;       // no test of the weeks
    bool AvecDomainesVides = false; // a relation without weeks is visited too
};
// The courses of the resource of the given statuses, through its relations in the order of
// its relation list: the course table on the course, the relation table on the relation
// (the last of merged ones).
bool ParcourirCoursDeRessource(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                               TypeEnsembleStatut AStatuts, TypeDomaine ADomaine,
                               const TypeOptionsParcoursRelations &AOptions,
                               const TypeVisiteur &AVisiteur);
// The resources of the course (of AGenre only, unless AToutGenre), each with its relation's
// weeks within ADomaine; the kind's table on the resource.
bool ParcourirRessourcesDuCours(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                                const TypeOptionsParcoursRelations &AOptions,
                                const TypeVisiteurRessource &AVisiteur, uint64_t AValeur,
                                bool AToutGenre = true,
                                TypeGenreRessource AGenre = TypeGenreRessource::Professeur);
// Of the current course, a father: its normal children in which the resource takes part on
// ADomaine, the relation table on that relation.
bool ParcourirCoursFilsDeRessource(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                   TypeGenreRessource AGenre, uint32_t ANumero,
                                   TypeDomaine ADomaine, const TypeVisiteur &AVisiteur);
// Each class of the course once, ascending: of its class relations and of its parts' ones.
bool ParcourirClassesDuCours(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                             const TypeVisiteur &AVisiteur);
// Each child of the course, from the father-child relations.
bool ParcourirCoursLies(TBaseViVur &ABase, uint32_t ACours, const TypeVisiteur &AVisiteur);

// The availability rows of an article, of one kind (every kind without AGenre), whose weeks
// meet ADomaine (all of them with ASansDomaine), in the table's key order; the availability
// table on the row.
bool ParcourirDisponibilites(TBaseViVur &ABase, TypeGenreArticleDispo AGenreArticle,
                             uint32_t ANumero, std::optional<TypeGenreDisponibilite> AGenre,
                             TypeDomaine ADomaine, bool ASansDomaine,
                             const TypeVisiteur &AVisiteur);
// Of the current course.
bool ParcourirDisponibilitesCoursCourant(TBaseViVur &ABase,
                                         std::optional<TypeGenreDisponibilite> AGenre,
                                         TypeDomaine ADomaine, bool ASansDomaine,
                                         const TypeVisiteur &AVisiteur);
// Of a resource: a part has its class's rows, a room in a room group the outermost group's;
// a group has none of its own, and with AAvecComposantes its classes' and parts' in turn.
bool ParcourirDisponibilitesDeRessource(TBaseViVur &ABase, TypeGenreRessource AGenreRessource,
                                        uint32_t ANumero,
                                        std::optional<TypeGenreDisponibilite> AGenre,
                                        TypeDomaine ADomaine, bool ASansDomaine,
                                        bool AAvecComposantes, const TypeVisiteur &AVisiteur);

// Ready-made visitors adding the current course, part, relation, teacher or class to a set.
TypeVisiteur CollecteurCours(TypeEnsembleCardinal &AEnsemble);
TypeVisiteur CollecteurParties(TypeEnsembleCardinal &AEnsemble);
TypeVisiteur CollecteurRelations(TypeEnsembleCardinal &AEnsemble);
TypeVisiteur CollecteurProfesseurs(TypeEnsembleCardinal &AEnsemble);
TypeVisiteur CollecteurClasses(TypeEnsembleCardinal &AEnsemble);
