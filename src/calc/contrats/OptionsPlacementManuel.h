#pragma once

// The manual-placement preferences the free-room search reads, kept by the preference
// windows' layer, which implements IOptionsPlacementManuel and registers it in the base's
// extension dictionary.

#include "data/base/BaseXi.h"
#include "school/cours/EtatCours.h"

#include "core/objets/Interface.h"

struct TypeOptionsPlacementManuel {
    // "Verrouiller à leur place les cours posés à la main": Impose when on, Pose otherwise.
    TypeEtatCours EtatCoursPosesALaMain = Pose;
    // "Permettre le déplacement des cours verrouillés".
    bool DeplacementCoursVerrouilles = false;
};

struct IOptionsPlacementManuel : IInterface {
    TAV_GUID("{6F2D9A41-3B7C-4E85-A1D0-58C2E7B49F16}")
    virtual TypeOptionsPlacementManuel OptionsPlacementManuel() = 0;
};

// The registered preferences; without them, nothing locked and no locked course moved.
inline TypeOptionsPlacementManuel OptionsPlacementManuelDeBase(const TBaseXi &ABase) {
    TPtr<IOptionsPlacementManuel> options;
    if (ABase.TryGetExtension(options) && options) return options->OptionsPlacementManuel();
    return {};
}
