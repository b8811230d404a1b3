/*
 * Carries five references from its constructor to its accessors, giving the display queries one
 * object through which to reach marks, averages and marking services.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

class TRequetesCalculMoyenne;
class TRequetesServiceNotation;
class TRequetesVisuCalculMoyenne;
class TXiNoteDEleve;
class TXrEverer;

// The pupils' marks with the texts of marks and averages, held for the display queries that
// write them; no operation of its own.
class TRequetesVisuNoteDEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuNoteDEleve, TRequetesViVUR)
public:
    // Nothing is copied or created here, so the caller keeps ownership and must keep the five
    // objects alive as long as this one.
    TRequetesVisuNoteDEleve(TXrEverer &AXrEverer, TXiNoteDEleve &AXiNoteDEleve,
                            TRequetesVisuCalculMoyenne &ARequetesVisuCalculMoyenne,
                            TRequetesCalculMoyenne &ARequetesCalculMoyenne,
                            TRequetesServiceNotation &ARequetesServiceNotation)
        : FXrEverer(AXrEverer), FXiNoteDEleve(AXiNoteDEleve),
          FRequetesVisuCalculMoyenne(ARequetesVisuCalculMoyenne),
          FRequetesCalculMoyenne(ARequetesCalculMoyenne),
          FRequetesServiceNotation(ARequetesServiceNotation) {}

    // These accessors return the object bound at construction, the same one at each call, and let
    // the caller modify it even through a const holder.
    TXrEverer &XrEverer() const { return FXrEverer; }
    TXiNoteDEleve &XiNoteDEleve() const { return FXiNoteDEleve; }
    TRequetesVisuCalculMoyenne &RequetesVisuCalculMoyenne() const {
        return FRequetesVisuCalculMoyenne;
    }
    TRequetesCalculMoyenne &RequetesCalculMoyenne() const { return FRequetesCalculMoyenne; }
    TRequetesServiceNotation &RequetesServiceNotation() const { return FRequetesServiceNotation; }

private:
    // Reference members can't be bound again after construction, so pointing to other tables takes
    // a new holder.
    TXrEverer &FXrEverer;
    TXiNoteDEleve &FXiNoteDEleve;
    TRequetesVisuCalculMoyenne &FRequetesVisuCalculMoyenne;
    TRequetesCalculMoyenne &FRequetesCalculMoyenne;
    TRequetesServiceNotation &FRequetesServiceNotation;
};
