#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// What the progression check asks of the progression-teacher link service above: the
// ownership of several links. Raises when refused.
#define TAV_METHODES_IServiceRelationProgressionProfesseurVerifiee(METHODE)                        \
    METHODE(TPtr<IResultat>, ModifierProprieteTableau, (OUVERT, uint32_t, ATableauRelations),      \
            (ENTREE, bool, AProprietaire), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationProgressionProfesseurVerifiee, IInterface,
                      "{4C9B5A0A-DD5B-4BCB-928F-FE2206D1C517}",
                      TAV_METHODES_IServiceRelationProgressionProfesseurVerifiee)
