#pragma once

// What the class service asks of the marking-period links beyond the checks' interface
// (verify's IServiceRelationPeriodeNotationClasse): deleting a link and giving links a report
// template. The link service implements both.

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// Supprimer: the link goes, checked like every deletion. ModifierBulletinDuTableau: each link
// takes the template (a row of TXiBulletin, 0 allowed), by the array rule, counting successes.
#define TAV_METHODES_IServiceRelationPeriodeNotationClasseVuz(METHODE)                             \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelation))                                  \
    METHODE(TPtr<IResultat>, ModifierBulletinDuTableau, (OUVERT, uint32_t, ATableauRelations),     \
            (ENTREE, uint32_t, ANumeroBulletin), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationPeriodeNotationClasseVuz, IInterface,
                      "{1C0899F8-4C9E-4B66-A2D0-2529A1EE7D1F}",
                      TAV_METHODES_IServiceRelationPeriodeNotationClasseVuz)
