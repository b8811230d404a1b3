#pragma once

#include "school/cours/Cours.h"
#include "school/cours/ListesRessources.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenreRessource.h"
#include "school/types/PrecisionDroit.h"

#include "data/tables/references/XiClientServeur.h"

#include "core/conteneurs/Domaine.h"

#include <cstdint>

class TBaseViVur;

// Temporary courses and relations: rows that live in the in-memory base only while a
// placement, a replacement or a free slot is tried. Their identifiers are taken from the
// top of the range, counting down, so that they never meet those of real rows; courses go
// through the base's local course service (IServiceCoursLocal).

// The highest identifier and the lowest that is still temporary: 100,000 in all.
inline constexpr uint32_t IdentTemporaireMax = 4294967295u;
inline constexpr uint32_t IdentTemporaireMin = 4294867296u;

// The highest identifier not used in the table (in neither table for the second form).
// Raises EErreurAnormale when every temporary identifier is taken: the next one down would
// be a real row's.
uint32_t IdentTemporaireLibre(const TXiClientServeur_ &ATable);
uint32_t IdentTemporaireLibreCommun(const TXiClientServeur_ &ATable1,
                                    const TXiClientServeur_ &ATable2);

// ACours gets a temporary identifier (free in the father-child table as well for a child)
// and is created by the local course service; its number.
uint32_t CreerCoursLocalTemporaire(TBaseViVur &ABase, TypeCours &ACours);
bool EstCoursTemporaire(const TBaseViVur &ABase, uint32_t ANumeroCours);
void SupprimerCoursLocal(TBaseViVur &ABase, uint32_t ANumeroCours);
// The course must exist (EExceptionArticleInexistant).
void ModifierMatiereCoursLocal(TBaseViVur &ABase, uint32_t ANumeroCours, uint32_t AMatiere);
void ModifierSiteCoursLocal(TBaseViVur &ABase, uint32_t ANumeroCours, uint32_t ASite);
void ModifierDureeCoursLocal(TBaseViVur &ABase, uint32_t ANumeroCours, uint32_t ADuree);

// ARelation gets a temporary identifier and is added to the table as it is; its number.
uint32_t CreerRelationTemporaire(TBaseViVur &ABase, TypeRelationCoursRessource &ARelation);
uint32_t CreerRelationCoursRessource(TBaseViVur &ABase, uint32_t ANumeroCours,
                                     uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                     TypeDomaine ADomaine);
void SupprimerRelation(TBaseViVur &ABase, uint32_t ANumeroRelation);

// The same pair for the other tables whose rows a trial makes for a while (the
// unavailabilities and wishes, the temporary substitution records, the council
// convocations): ARecord is added with a temporary identifier; its number.
template <class T> uint32_t CreerArticleTemporaire(TXiClientServeur<T> &ATable, T &ARecord) {
    ATable.SetIdentDe(&ARecord, IdentTemporaireLibre(ATable));
    return ATable.Ajouter(ARecord);
}
template <class T> void SupprimerArticleTemporaire(TXiClientServeur<T> &ATable, uint32_t ANumero) {
    ATable.SupprimerNumero(ANumero);
}

bool ExisteRelation(const TBaseViVur &ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                    uint32_t ANumero);

// For a relation with a group: a relation of the course with each component it lacks, on
// the relation's weeks. Nothing for another genre or a relation that does not exist.
void CompleterRelationsGroupe(TBaseViVur &ABase, const TypeRelationCoursRessource &ARelation);
void CompleterRelationsGroupeDeRelation(TBaseViVur &ABase, uint32_t ANumeroRelation);

// Deletes the relation and, unless ASansDependantes, those it brought: a group's take its
// components' relations of the course with them, a class's or class part's the course's
// relations with the groups holding it.
void SupprimerRelationEtDependantes(TBaseViVur &ABase, uint32_t ANumeroRelation,
                                    bool ASansDependantes);
void SupprimerRelationsDuGenre(TBaseViVur &ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre);
// The relations of the course on ADomaine whose resource is in the set of its genre.
void SupprimerRelationsDeRessources(TBaseViVur &ABase, uint32_t ANumeroCours,
                                    const TypeEnsemblesRessources &ARessourcesParGenre,
                                    TypeDomaine ADomaine, bool ASansDependantes);

// A temporary course made by the substitute service on ADomaine, given those of the
// resources that are free there (rooms of ASalles in place of those of ARessources when it
// is not empty; subjects never); the busy ones come back in ARessourcesOccupees.
uint32_t CreerCoursTemporaireAvecRessources(
    TBaseViVur &ABase, const TCardinalDynArray &ASalles,
    const TypeListeGenreRessourceEtNumero &ARessources, bool AAvecDroitSuppression,
    const TypePrecisionDroitPour &ADroitPour, TypeDomaine ADomaine, uint32_t ADuree,
    TypeEnsembleGenreRessourceEtNumero &ARessourcesOccupees);
