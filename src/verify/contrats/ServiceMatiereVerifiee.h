#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the subject checks ask of the subject services above: each operation makes its change
// or raises. The services layer's subject service, whose interface is wider, implements the
// first beside its own.
#define TAV_METHODES_IServiceMatiereVerifiee(METHODE)                                              \
    METHODE(void, ModifierCodeEtLibelle, (ENTREE, uint32_t, ANumeroMatiere),                       \
            (CONST, QString, ACode), (CONST, QString, ALibelle))
TAV_INTERFACE_DECRITE(IServiceMatiereVerifiee, IInterface, "{E3A7C610-5B2D-4F98-8C14-0D6F29B7A35E}",
                      TAV_METHODES_IServiceMatiereVerifiee)

// The links of subjects to the national subject rows.
#define TAV_METHODES_IServiceRelationMatiereMatiereGEP(METHODE)                                    \
    METHODE(void, SupprimerTableau, (CONST, TCardinalDynArray, ANumeros),                          \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationMatiereMatiereGEP, IInterface,
                      "{1D84F2B9-6E03-4A71-B5C8-93A0E7D16F24}",
                      TAV_METHODES_IServiceRelationMatiereMatiereGEP)
