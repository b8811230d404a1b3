#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/cahierdetextes/CahierDeTexte.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the homework-book checks ask of the homework-book services above: each operation makes
// its change or raises. The services layer's homework-book and progression-folder services
// implement these beside their own interfaces, whose names they cannot share.

#define TAV_METHODES_IServiceDetachementCDTVerifie(METHODE)                                        \
    /* Deletes the detachments no entry points at, all or none. */                                 \
    METHODE(void, SupprimerDetachementsCDTsOrphelins, (CONST, TCardinalDynArray, ANumeros))
TAV_INTERFACE_DECRITE(IServiceDetachementCDTVerifie, IInterface,
                      "{2E9A64C1-7B3F-4D08-A5C2-91F7D3E0B846}",
                      TAV_METHODES_IServiceDetachementCDTVerifie)

#define TAV_METHODES_IServiceDossierProgressionVerifie(METHODE)                                    \
    /* Without AGestionContinuiteOrdre the other folders keep their orders. */                     \
    METHODE(void, ModifierOrdre, (ENTREE, uint32_t, ANumeroDossier), (ENTREE, int32_t, AOrdre),    \
            (ENTREE, bool, AGestionContinuiteOrdre))
TAV_INTERFACE_DECRITE(IServiceDossierProgressionVerifie, IInterface,
                      "{B41D07E8-3C95-4A6F-8E21-5D0A9C7F3B62}",
                      TAV_METHODES_IServiceDossierProgressionVerifie)

#define TAV_METHODES_IServiceCahierDeTexteVerifie(METHODE)                                         \
    /* Rewrites the entry as it stands in ACahierDeTexte. */                                       \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroCahierDeTexte),                              \
            (CONST, TypeCahierDeTexte, ACahierDeTexte))                                            \
    METHODE(void, RattacherAuCours, (ENTREE, uint32_t, ANumeroCahier),                             \
            (ENTREE, uint32_t, ANumeroCours), (ENTREE, bool, AActualiserDateTAF),                  \
            (ENTREE, bool, AVerifierRelationsTAFEleve))                                            \
    /* Detaches the course's entries of the weeks of ADomaine, or only those of                    \
       ATableauCahierDeTexte when it is not empty. */                                              \
    METHODE(void, DetacherCDTsDuCours, (ENTREE, uint32_t, ANumeroCours),                           \
            (CONST, TypeDomaine, ADomaine), (CONST, TCardinalDynArray, ATableauCahierDeTexte))     \
    METHODE(void, Supprimer, (CONST, TCardinalDynArray, ANumerosCahierDeTexte),                    \
            (ENTREE, bool, ASuppressionFichierExterne))
TAV_INTERFACE_DECRITE(IServiceCahierDeTexteVerifie, IInterface,
                      "{5C8E21A7-94D3-4B6E-A017-3F62D9B8E4C5}",
                      TAV_METHODES_IServiceCahierDeTexteVerifie)

#define TAV_METHODES_IServiceContenuDeCoursVerifie(METHODE)                                        \
    METHODE(void, SupprimerTableau, (CONST, TCardinalDynArray, ATableauContenusDeCours),           \
            (ENTREE, bool, ASuppressionFichierExterne),                                            \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceContenuDeCoursVerifie, IInterface,
                      "{A9F3406B-2D71-4E85-B6C8-0E5D17A2F934}",
                      TAV_METHODES_IServiceContenuDeCoursVerifie)

#define TAV_METHODES_IServiceRelationCahierDeTexteElementVerifie(METHODE)                          \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelation))
TAV_INTERFACE_DECRITE(IServiceRelationCahierDeTexteElementVerifie, IInterface,
                      "{3E7B95D2-C048-4A1F-9D63-B28E0F5C71A4}",
                      TAV_METHODES_IServiceRelationCahierDeTexteElementVerifie)

#define TAV_METHODES_IServiceRelationDossierProgressionElementVerifie(METHODE)                     \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelation))
TAV_INTERFACE_DECRITE(IServiceRelationDossierProgressionElementVerifie, IInterface,
                      "{D61A08F4-7B25-4C9E-8E3D-5A94C2B70F16}",
                      TAV_METHODES_IServiceRelationDossierProgressionElementVerifie)
