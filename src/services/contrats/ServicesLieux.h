#pragma once

// What the place lists ask of the services that own the rows naming a place or of the
// departments they may create.

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The contact details of the national pupil records, callable in the process only.
#define TAV_METHODES_IServiceCoordonneesMemoire(METHODE)                                           \
    METHODE(TPtr<IResultat>, ModifierVilleTableauMemoire,                                          \
            (OUVERT, uint32_t, ATableauCoordonneesMemoire), (ENTREE, uint32_t, ANumeroVille),      \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ModifierPaysTableauMemoire,                                           \
            (OUVERT, uint32_t, ATableauCoordonneesMemoire), (ENTREE, uint32_t, ANumeroPays),       \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceCoordonneesMemoire, IInterface,
                      "{1D33971E-4492-45CD-82A2-706F86228B28}",
                      TAV_METHODES_IServiceCoordonneesMemoire)

// The departments; a blank code or name is refused.
#define TAV_METHODES_IServiceDepartement(METHODE)                                                  \
    METHODE(void, Creer, (CONST, QString, ACode), (CONST, QString, ALibelle),                      \
            (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceDepartement, IInterface, "{4F8B2D17-9C3E-4A65-B1D0-7E26A5C9F384}",
                      TAV_METHODES_IServiceDepartement)
