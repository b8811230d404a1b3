#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the attached-document checks ask of the document services above: each operation makes
// its change or raises.

// The teachers' attached documents of the homework book.
#define TAV_METHODES_IServiceDocumentJointVerifie(METHODE)                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroDocument),                                  \
            (ENTREE, bool, ASuppressionFichierExterne), (ENTREE, bool, ASuppressionElementCDT))    \
    /* Goes on after a refused document with AOption OOT_ContinuerSiErreur. */                     \
    METHODE(void, SupprimerTableau, (CONST, TCardinalDynArray, ANumeros),                          \
            (ENTREE, bool, ASuppressionFichierExterne), (ENTREE, bool, ASuppressionElementCDT),    \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceDocumentJointVerifie, IInterface,
                      "{13A4471E-D048-413D-B709-164A7B5EE015}",
                      TAV_METHODES_IServiceDocumentJointVerifie)

// The establishment's attached documents.
#define TAV_METHODES_IServiceDocJointEtablissementVerifie(METHODE)                                 \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroDocument))
TAV_INTERFACE_DECRITE(IServiceDocJointEtablissementVerifie, IInterface,
                      "{ADB646EC-1406-4ED6-9476-E54330910DE7}",
                      TAV_METHODES_IServiceDocJointEtablissementVerifie)
