/*
 * Declares the four narrow interfaces through which the checks on subject-MEF relations ask for
 * their changes, so that this layer names operations and not the wider services that carry them
 * out. Each interface is a macro listing its methods through a METHODE parameter, handed to
 * TAV_INTERFACE_DECRITE with the interface name, its parent IInterface and its identifier. Rows
 * are designated by their uint32_t numbers, never by a record, so a caller needs nothing but the
 * number it is checking. The single-row operations return nothing and answer a refusal by raising,
 * while the two that take an array and a TypeOptionOperationTableau also hand back an IResultat.
 */
#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/previsionnel/GenreDureePrev.h"

#include "core/numerique/Duree.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// What the subject-MEF relation checks ask of the services above: the relation's mother,
// durations, forecast structures and deletion, the mother-daughter links, the attached
// structures and the forecast services. Each raises when refused. The services layer's
// services keep their own wider interfaces and implement these beside them.

#define TAV_METHODES_IServiceRelationMatiereMEFVerifiee(METHODE)                                   \
    METHODE(void, ModifierRelationMere, (ENTREE, uint32_t, ANumeroRelationMatiereMEF),             \
            (ENTREE, uint32_t, ANumeroRelationMere))                                               \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationMatiereMEF))                        \
    METHODE(void, ModifierDureeMinimum, (ENTREE, uint32_t, ANumeroRelationMatiereMEF),             \
            (ENTREE, TypeDuree, ADuree))                                                           \
    METHODE(void, ModifierDureeMaximum, (ENTREE, uint32_t, ANumeroRelationMatiereMEF),             \
            (ENTREE, TypeDuree, ADuree))                                                           \
    METHODE(void, ModifierDureeDedoublee, (ENTREE, uint32_t, ANumeroRelationMatiereMEF),           \
            (ENTREE, TypeDuree, ADuree))                                                           \
    METHODE(void, ModifierDureeClasseEtablissement, (ENTREE, uint32_t, ANumeroRelationMatiereMEF), \
            (ENTREE, TypeDuree, ADuree))                                                           \
    METHODE(void, ModifierDureeDedoubleeEtablissement,                                             \
            (ENTREE, uint32_t, ANumeroRelationMatiereMEF), (ENTREE, TypeDuree, ADuree))            \
    METHODE(void, ModifierDureeReduiteEtablissement,                                               \
            (ENTREE, uint32_t, ANumeroRelationMatiereMEF), (ENTREE, TypeDuree, ADuree))            \
    METHODE(void, CreerSiNecessaireStructurePRVPourDureesDuGenre,                                  \
            (ENTREE, uint32_t, ANumeroRelationMatiereMEF),                                         \
            (ENTREE, TypeGenresDureePrev, AGenresDureePrev))
// The method list is passed by its bare name, so it is expanded only where a METHODE macro is
// supplied, and one list can serve several expansions. Each parameter stays within its own
// parentheses, which keeps its commas from splitting the macro's arguments. A remark added inside
// a list must use the slash-star form: the backslashes join the lines before comments are removed,
// so a double slash would swallow all the methods after it. Each of the six durations has its own
// method, taking the relation's number and one TypeDuree, so a check that corrects the minimum
// passes no value for the other five.
TAV_INTERFACE_DECRITE(IServiceRelationMatiereMEFVerifiee, IInterface,
                      "{D9D94367-30D9-48ED-83FD-15A53D37B877}",
                      TAV_METHODES_IServiceRelationMatiereMEFVerifiee)

#define TAV_METHODES_IServiceRelationRelationsMatiereMEFVerifiee(METHODE)                          \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationRelationsMatiereMEF))               \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroRelationMere),                                  \
            (ENTREE, uint32_t, ANumeroRelationFille))
TAV_INTERFACE_DECRITE(IServiceRelationRelationsMatiereMEFVerifiee, IInterface,
                      "{0208C462-8D68-4DC6-8E57-1806D65EB713}",
                      TAV_METHODES_IServiceRelationRelationsMatiereMEFVerifiee)

#define TAV_METHODES_IServiceRelationStructureMatiereMEFVerifiee(METHODE)                          \
    METHODE(TPtr<IResultat>, DetacherStructuresTableau, (OUVERT, uint32_t, ATableauRelations),     \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroStructurePRV),                                  \
            (ENTREE, uint32_t, ANumeroRelationMatiereMEF))
TAV_INTERFACE_DECRITE(IServiceRelationStructureMatiereMEFVerifiee, IInterface,
                      "{996BC3B5-D5C0-4191-9EDC-AD9BE296C557}",
                      TAV_METHODES_IServiceRelationStructureMatiereMEFVerifiee)

// The forecast services: several deleted, one made for a forecast class from a subject-MEF
// relation (also what the forecast-class checks ask).
#define TAV_METHODES_IServiceServicePrevisionnelVerifie(METHODE)                                   \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauServices),               \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, CreerSelonRelationMatiereMEFPourClassePrev,                                      \
            (ENTREE, uint32_t, ANumeroRelationMatiereMEF), (ENTREE, uint32_t, ANumeroClassePrev),  \
            (ENTREE, bool, ADesactive), (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceServicePrevisionnelVerifie, IInterface,
                      "{1C607DC7-FE10-4A56-A920-688C317EF83A}",
                      TAV_METHODES_IServiceServicePrevisionnelVerifie)
