/*
 * Describes the contract through which the availability rows of resources and courses are created,
 * changed, copied and deleted. One group of operations takes row numbers, singly or as an array;
 * another takes an article's kind and number with a kind of availability, a range of places and a
 * domain, so the caller need not know which rows are concerned. A third group adapts the rows when
 * the school year, the periods or the frequency domains change, and several of these operations
 * receive the former domains as arguments, so a caller must keep the old values before replacing
 * them. The operations returning IResultat report through that object, and most take an option for
 * the whole batch.
 */
#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/occupation/Disponibilite.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/types/GenreArticleDispo.h"

#include "core/conteneurs/Domaine.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The unavailabilities, wishes and replacement priorities of resources and courses, the only
// writer of their table; in slot order. Domains are the 64-bit week sets of TypeDomaine; a
// set of frequency domains is an array of three (the year, week A, week B).
#define TAV_METHODES_IServiceDisponibilite(METHODE)                                                \
    METHODE(void, CreerSurModele, (VAR, TypeDisponibilite, ADisponibilite),                        \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, TypeGenreArticleDispo, AGenreArticle),                           \
            (ENTREE, uint32_t, ANumeroArticle),                                                    \
            (ENTREE, TypeGenreDisponibilite, AGenreDisponibilite),                                 \
            (ENTREE, uint32_t, APlaceDebut), (ENTREE, uint32_t, APlaceFin),                        \
            (CONST, TypeDomaine, ADomaineDisponibilite), (SORTIE, uint32_t, ANumeroCree))          \
    METHODE(void, ModifierPlaces, (ENTREE, uint32_t, ANumeroDisponibilite),                        \
            (ENTREE, uint32_t, APlaceDebut), (ENTREE, uint32_t, APlaceFin))                        \
    METHODE(TPtr<IResultat>, ModifierPlacesTableau, (OUVERT, uint32_t, ATableauDisponibilites),    \
            (ENTREE, uint32_t, APlaceDebut), (ENTREE, uint32_t, APlaceFin),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierDomaine, (ENTREE, uint32_t, ANumeroDisponibilite),                       \
            (CONST, TypeDomaine, ADomaine))                                                        \
    METHODE(TPtr<IResultat>, CopierArticle, (ENTREE, TypeGenreArticleDispo, AGenreArticle),        \
            (ENTREE, uint32_t, ANumeroArticleSrc), (ENTREE, uint32_t, ANumeroArticleDest),         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, AffecterStandardsATousLesArticles,                                               \
            (ENTREE, TypeGenreArticleDispo, AGenreArticle))                                        \
    METHODE(void, AffecterValeursStandards, (ENTREE, TypeGenreArticleDispo, AGenre),               \
            (OUVERT, TypeDisponibilite, ATableauArticles))                                         \
    METHODE(void, EnleverArticleNumero, (ENTREE, TypeGenreArticleDispo, AGenreArticle),            \
            (ENTREE, uint32_t, ANumeroArticle), (ENTREE, TypeGenreDisponibilite, AGenreDispo),     \
            (ENTREE, uint32_t, ADebut), (ENTREE, uint32_t, AFin), (CONST, TypeDomaine, ADomaine))  \
    METHODE(void, AjouterArticleNumero, (ENTREE, TypeGenreArticleDispo, AGenreArticle),            \
            (ENTREE, uint32_t, ANumeroArticle), (ENTREE, TypeGenreDisponibilite, AGenreDispo),     \
            (ENTREE, uint32_t, ADebut), (ENTREE, uint32_t, AFin), (CONST, TypeDomaine, ADomaine))  \
    METHODE(void, MAJDisposRessourcesSurChangementAnneeScolaire,                                   \
            (ENTREE, bool, AConserverPeriodes), (OUVERT, TypeDomaine, ADomaineReference),          \
            (CONST, TypeDomaine, AAncienDomaineCalcul), (ENTREE, int32_t, ADernierCycle),          \
            (ENTREE, int32_t, AAncienDernierCycle), (OUVERT, TypeDomaine, ADomaineFrequences))     \
    METHODE(void, MAJDisposRessourcesSurModifAnneeScolaireEnCours, (ENTREE, int32_t, ADecalage),   \
            (CONST, TypeDomaine, ANouveauCyclesFeries),                                            \
            (OUVERT, TypeDomaine, AAncienDomainesFrequences))                                      \
    METHODE(void, MAJDomainesDisposRessourcesSurModificationPeriode,                               \
            (ENTREE, uint32_t, ANumeroCalendrier), (ENTREE, bool, AOnDeplaceVersLaDroite),         \
            (ENTREE, uint32_t, ACycleDepart), (ENTREE, uint32_t, AOffset))                         \
    METHODE(void, MettreAJourIndisponibilitesSurChangementDomainesFrequences,                      \
            (OUVERT, TypeDomaine, AAncienDomainesFrequences),                                      \
            (OUVERT, TypeDomaine, ANouveauDomainesFrequences))                                     \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroDisponibilite))                             \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauDisponibilites),         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerAvantSuppressionPeriode,                                     \
            (ENTREE, uint32_t, ANumeroCalendrier))                                                 \
    METHODE(void, AjouterArticleNumeroSaufSurCours,                                                \
            (ENTREE, TypeGenreArticleDispo, AGenreArticle), (ENTREE, uint32_t, ANumeroArticle),    \
            (ENTREE, TypeGenreDisponibilite, AGenreDispo), (ENTREE, uint32_t, ADebut),             \
            (ENTREE, uint32_t, AFin), (CONST, TypeDomaine, ADomaine),                              \
            (ENTREE, bool, ASelonTavActualisee))
// The entries stand in slot order: one inserted between Creer and ModifierPlaces would move
// ModifierPlaces from third to fourth and shift all those after it. EnleverArticleNumero and
// AjouterArticleNumero have the same parameter list, and the two bounds are neighbouring uint32_t
// values, so the compiler catches neither a swapped call nor swapped bounds. ADecalage is signed
// and can hold a shift either way, whereas AOffset is unsigned and leaves the direction to
// AOnDeplaceVersLaDroite; passing -2 as AOffset would arrive as 4294967294. ModifierPlaces takes
// both bounds, so moving one means passing the other again unchanged.
TAV_INTERFACE_DECRITE(IServiceDisponibilite, IInterface, "{44FF7194-DD74-4476-B970-8A62B0C76A7B}",
                      TAV_METHODES_IServiceDisponibilite)
