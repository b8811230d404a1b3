/*
 * Declares the display query for a sanction's request date, answered from the sanctions table by
 * row number.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"
#include "school/viescolaire/Sanction.h"

#include <QString>

#include <cstdint>

class TRequetesVisuPersonnel;
class TXiNatureSanction;
class TXiStructureAccueil;
class TRequetesSanction;
class TRequetesRegimeEleve;
class TRequetesVisuProfesseur;
class TRequetesVisuEleve;
class TXiObjetDossier;
class TXiRelationIncidentSanction;
class TXiIncident;
class TRequetesVisuIncident;
class TXiRelationDocJointEleveEvenementVS;
class TXiLibelleHoraire;

// The texts of a sanction request.
class TRequetesVisuSanction : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuSanction, TRequetesViVUR)
public:
    // Just the sanctions table is kept, as a reference: it must outlive this object, while the
    // unnamed arguments are not stored.
    TRequetesVisuSanction(TRequetesVisuPersonnel &, TXiNatureSanction &, TXiSanction &ASanctions,
                          TXiStructureAccueil &, TRequetesSanction &, TRequetesRegimeEleve &,
                          TRequetesVisuProfesseur &, TRequetesVisuEleve &, TXiObjetDossier &,
                          TXiRelationIncidentSanction &, TXiIncident &, TRequetesVisuIncident &,
                          TXiRelationDocJointEleveEvenementVS &, TXiLibelleHoraire &)
        : FSanctions(ASanctions) {}

    // The request's date in the user's short date format.
    QString StrDateDemande(uint32_t ASanction) const;

private:
    // Not owned. It is read afresh at each StrDateDemande call, so a changed date needs no refresh
    // here.
    TXiSanction &FSanctions;
};
