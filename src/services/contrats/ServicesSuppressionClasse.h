#pragma once

// The owning services of rows that name a class, by the operations its deletion calls of them.
// None of them is built yet: the deletion asks the base for each and, while none is
// registered, deletes plain link rows through their tables and refuses rows that carry more.

#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/DestinataireDocsCasiers.h"
#include "school/types/GenresInternet.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// Takes entities (classes or groups, by AGenreEntite) out of one distribution list.
#define TAV_METHODES_IServiceListeDiffusion(METHODE)                                               \
    METHODE(void, RetirerEntiteTableau, (ENTREE, uint32_t, ANumeroListeDiffusion),                 \
            (ENTREE, TypeGenreInternetEntite, AGenreEntite), (OUVERT, uint32_t, AEntites))
TAV_INTERFACE_DECRITE(IServiceListeDiffusion, IInterface, "{5C4C7551-EF20-4B5E-A3F9-9661D8E693E1}",
                      TAV_METHODES_IServiceListeDiffusion)

// The published news's audience rows by entity.
#define TAV_METHODES_IServiceInternetRelationActualitePublicEntite(METHODE)                        \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceInternetRelationActualitePublicEntite, IInterface,
                      "{B7145197-B269-4EE6-A5CE-66519B84ECB0}",
                      TAV_METHODES_IServiceInternetRelationActualitePublicEntite)

// The published events' recipient rows by entity.
#define TAV_METHODES_IServiceInternetEvenementDestinataireEntite(METHODE)                          \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauDestinataires),          \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceInternetEvenementDestinataireEntite, IInterface,
                      "{5D5A8D66-61DF-4B25-9A38-3F40D104B6FD}",
                      TAV_METHODES_IServiceInternetEvenementDestinataireEntite)

// A coefficient set goes with the general coefficients filed under it.
#define TAV_METHODES_IServiceJeuCoefficient(METHODE)                                               \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroJeuCoefficient))
TAV_INTERFACE_DECRITE(IServiceJeuCoefficient, IInterface, "{76C26E53-4260-44D0-9D3B-C0419D15D0FE}",
                      TAV_METHODES_IServiceJeuCoefficient)

// AForcerSuppression: an evaluation with results goes with them.
#define TAV_METHODES_IServiceEvaluation(METHODE)                                                   \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauEvaluations),            \
            (ENTREE, bool, AForcerSuppression), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceEvaluation, IInterface, "{A715D12B-86F8-485F-A755-CEEBB24FF1C5}",
                      TAV_METHODES_IServiceEvaluation)

// The correspondences of resources with the sibling program's (kind, IdentDVN).
#define TAV_METHODES_IServiceCorrespondance(METHODE)                                               \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauCorrespondances),        \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceCorrespondance, IInterface, "{A6F23639-EDA0-4B80-B993-A19FE9B4EA85}",
                      TAV_METHODES_IServiceCorrespondance)

// AForcerSiCloture: also an appreciation of a closed period.
#define TAV_METHODES_IServiceAppreciation(METHODE)                                                 \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauAppreciations),          \
            (ENTREE, bool, AForcerSiCloture), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceAppreciation, IInterface, "{34C64DFA-EA1C-483F-9DCF-2FEEB861691E}",
                      TAV_METHODES_IServiceAppreciation)

#define TAV_METHODES_IServiceAppreciationBulletinCompetence(METHODE)                               \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauAppreciations),          \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceAppreciationBulletinCompetence, IInterface,
                      "{FDAE6A57-320E-425C-811E-E4DE8558248B}",
                      TAV_METHODES_IServiceAppreciationBulletinCompetence)

// Takes a document out of one recipient's locker; the document itself is the service's.
#define TAV_METHODES_IServiceDocumentCasier(METHODE)                                               \
    METHODE(void, RetirerLeDocumentDuCasierDuDestinataire, (ENTREE, uint32_t, ANumeroDocument),    \
            (ENTREE, TypeDestinataireDocsCasiers, AGenreDestinataire),                             \
            (ENTREE, uint32_t, ANumeroDestinataire))
TAV_INTERFACE_DECRITE(IServiceDocumentCasier, IInterface, "{220CBA61-5397-45E4-8A0C-B0181199DBA3}",
                      TAV_METHODES_IServiceDocumentCasier)

// The educational-path events of resources.
#define TAV_METHODES_IServiceParcoursEducatif(METHODE)                                             \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ADesEvenements),                 \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceParcoursEducatif, IInterface,
                      "{C49D766B-73B7-49F2-8A56-9A2FEDAC9666}",
                      TAV_METHODES_IServiceParcoursEducatif)
