#pragma once

#include "core/conteneurs/Liste.h"
#include "core/numerique/Duree.h"
#include "core/serialisation/InfoType.h"
#include "school/types/InfoTypeDuree.h"

#include <cstdint>

// One line of a forecast course's composition: NombreCours weekly courses of DureeCours.
struct TypeCompositionCoursPrev {
    uint32_t NombreCours = 0;
    TypeDuree DureeCours;
    bool Quinzaine = false;    // one week in two
    bool Dedoublement = false; // split between two groups

    // Same length, fortnight and split flags; the counts may differ. Lengths compare as
    // plain doubles, exactly: two lines are summed into one only when nothing but their
    // counts tells them apart.
    bool Compatible(const TypeCompositionCoursPrev &AAutre) const {
        return DureeCours.Valeur == AAutre.DureeCours.Valeur && Quinzaine == AAutre.Quinzaine &&
               Dedoublement == AAutre.Dedoublement;
    }

    // What the list's searches and equality use: every field, lengths in the total order of
    // doubles, so that the order and the equality agree.
    friend bool operator==(const TypeCompositionCoursPrev &A, const TypeCompositionCoursPrev &B);
    friend bool operator<(const TypeCompositionCoursPrev &A, const TypeCompositionCoursPrev &B);
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCompositionCoursPrev, TAV_CHAMP(NombreCours),
                             TAV_CHAMP(DureeCours), TAV_CHAMP(Quinzaine), TAV_CHAMP(Dedoublement))

// The lines of one forecast course, in insertion order.
using TypeListeCompositionCoursPrev = TypeListe<TypeCompositionCoursPrev>;
extern template class TypeListe<TypeCompositionCoursPrev>;

// The storage's length becomes ALongueur (new slots cleared); a shorter one drops the lines
// past it. A negative length raises ERangeError.
void Grow(TypeListeCompositionCoursPrev &AListe, int32_t ALongueur);
