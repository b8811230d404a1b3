#pragma once

// The owning services of rows that name a class, by the operations its deletion and its change
// of notation genre call of them. None of them is built yet: the class service asks the base for
// each and, while none is registered, writes plain rows through their tables and refuses rows
// whose change carries more.

#include "calc/contrats/OptionOperationTableau.h"

#include "school/notation/Appreciation.h"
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
TAV_INTERFACE_DECRITE(IServiceListeDiffusion, IInterface, "{FB6BA8C9-A1EA-4746-9E3C-4718D2E8CB3C}",
                      TAV_METHODES_IServiceListeDiffusion)

// The published news's audience rows by entity.
#define TAV_METHODES_IServiceInternetRelationActualitePublicEntite(METHODE)                        \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceInternetRelationActualitePublicEntite, IInterface,
                      "{1EC54A60-C7D1-4510-ACAA-90BAC10F8610}",
                      TAV_METHODES_IServiceInternetRelationActualitePublicEntite)

// The published events' recipient rows by entity.
#define TAV_METHODES_IServiceInternetEvenementDestinataireEntite(METHODE)                          \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauDestinataires),          \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceInternetEvenementDestinataireEntite, IInterface,
                      "{EC5F57C2-E0A5-4F0A-B28C-285F0D7BE67B}",
                      TAV_METHODES_IServiceInternetEvenementDestinataireEntite)

// A coefficient set goes with the general coefficients filed under it.
#define TAV_METHODES_IServiceJeuCoefficient(METHODE)                                               \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroJeuCoefficient))
TAV_INTERFACE_DECRITE(IServiceJeuCoefficient, IInterface, "{81851C5E-C517-441A-8333-64B3EB7AAEBC}",
                      TAV_METHODES_IServiceJeuCoefficient)

// AForcerSuppression: an evaluation with results goes with them. ModifierPeriodeNotation
// refuses an evaluation of a closed period and a period the evaluation cannot lie in.
#define TAV_METHODES_IServiceEvaluation(METHODE)                                                   \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauEvaluations),            \
            (ENTREE, bool, AForcerSuppression), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, ModifierPeriodeNotation, (ENTREE, uint32_t, ANumeroEvaluation),                  \
            (ENTREE, uint32_t, ANumeroPeriodeNotation))
TAV_INTERFACE_DECRITE(IServiceEvaluation, IInterface, "{7DCD553A-50F2-4783-AE5A-0A8BA0CC7B7A}",
                      TAV_METHODES_IServiceEvaluation)

// The correspondences of resources with the sibling program's (kind, IdentDVN).
#define TAV_METHODES_IServiceCorrespondance(METHODE)                                               \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauCorrespondances),        \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceCorrespondance, IInterface, "{A6F23639-EDA0-4B80-B993-A19FE9B4EA85}",
                      TAV_METHODES_IServiceCorrespondance)

// AForcerSiCloture: also an appreciation of a closed period. Modifier writes the record (given
// back with its Ident), refusing it in a closed period or without text or trend mark.
#define TAV_METHODES_IServiceAppreciation(METHODE)                                                 \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauAppreciations),          \
            (ENTREE, bool, AForcerSiCloture), (ENTREE, TypeOptionOperationTableau, AOption))       \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroAppreciation),                               \
            (VAR, TypeAppreciation, AAppreciation))                                                \
    METHODE(void, Supprimer, (OUVERT, uint32_t, ANumerosAppreciation),                             \
            (ENTREE, bool, AForcerSiCloture))
TAV_INTERFACE_DECRITE(IServiceAppreciation, IInterface, "{573B8596-E97E-421C-B832-377AF69FEBBD}",
                      TAV_METHODES_IServiceAppreciation)

#define TAV_METHODES_IServiceAppreciationBulletinCompetence(METHODE)                               \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauAppreciations),          \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroAppreciation))
TAV_INTERFACE_DECRITE(IServiceAppreciationBulletinCompetence, IInterface,
                      "{BD5F04AB-4EE1-4CF6-B084-DE98F5EE3CE0}",
                      TAV_METHODES_IServiceAppreciationBulletinCompetence)

// Takes a document out of one recipient's locker; the document itself is the service's.
#define TAV_METHODES_IServiceDocumentCasier(METHODE)                                               \
    METHODE(void, RetirerLeDocumentDuCasierDuDestinataire, (ENTREE, uint32_t, ANumeroDocument),    \
            (ENTREE, TypeDestinataireDocsCasiers, AGenreDestinataire),                             \
            (ENTREE, uint32_t, ANumeroDestinataire))
TAV_INTERFACE_DECRITE(IServiceDocumentCasier, IInterface, "{47E324CB-A1D1-4705-A63F-2726AEBD767B}",
                      TAV_METHODES_IServiceDocumentCasier)

// The educational-path events of resources.
#define TAV_METHODES_IServiceParcoursEducatif(METHODE)                                             \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ADesEvenements),                 \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceParcoursEducatif, IInterface,
                      "{97604467-E2B8-4E9E-8CC2-F3A88C7EB0B3}",
                      TAV_METHODES_IServiceParcoursEducatif)

// A pupil's mastery level in a service, deleted checked like every deletion.
#define TAV_METHODES_IServiceNiveauMaitriseEleveService(METHODE)                                   \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroNiveauMaitrise))
TAV_INTERFACE_DECRITE(IServiceNiveauMaitriseEleveService, IInterface,
                      "{B8896CEF-84FE-465E-804E-C08C671A837F}",
                      TAV_METHODES_IServiceNiveauMaitriseEleveService)

// What the class service asks of the homework links beyond the checks' interface (verify's
// IServiceRelationDevoirService, which sets the main period): the second period, 0 allowed, left
// as it is when it would equal the main one. The homework-link service implements both.
#define TAV_METHODES_IServiceRelationDevoirServiceVuz(METHODE)                                     \
    METHODE(void, ModifierPeriodeSecondaire, (ENTREE, uint32_t, ANumeroRelationDevoirService),     \
            (ENTREE, uint32_t, ANumeroPeriodeNotation))
TAV_INTERFACE_DECRITE(IServiceRelationDevoirServiceVuz, IInterface,
                      "{3E9B61D4-7A25-4C8F-B0D3-58F2A6C1E947}",
                      TAV_METHODES_IServiceRelationDevoirServiceVuz)
