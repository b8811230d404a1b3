#pragma once

#include "core/graphisme/Couleurs.h"
#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// The colour set of one kind of skin data.
struct TJeuxCouleurs {
    TColor CouleurClaire = 0;
    TColor CouleurMoyen = 0;
    TColor CouleurFoncee = 0;
    TColor CouleurSombre = 0;
    QString Nom;
};

// The skin's colours the grid options follow; implemented by the skin service of the
// windows, registered in the program-wide extension dictionary. Without it the options take
// the skin's start values.
struct ICouleursSkinGrille : IInterface {
    TAV_GUID("{77DF3490-47CE-4941-BCD6-4B478EF7A87F}")
    virtual TJeuxCouleurs GetJeuxCouleurs(int32_t ATypeSkinData) = 0;
    // One of the skin's two panel colours, as its switch chooses.
    virtual TColor GetCouleurFondPanel() = 0;
    virtual TColor GetCouleurTexte() = 0;
    virtual TColor GetCouleurClaire() = 0;
};
