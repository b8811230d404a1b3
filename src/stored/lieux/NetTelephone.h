#pragma once

#include "school/types/Telephone.h"

// A telephone as a file holds it, through the telephone's setters: the code keeps its digits
// only, the number its digits and of those its last 12, whatever the file held.
inline TypeTelephone TelephoneNormalise(const TypeTelephone &ADe) {
    TypeTelephone t;
    t.SetIndicatif(ADe.Indicatif());
    t.SetNumero(ADe.Numero());
    return t;
}
