#pragma once

// The automatic placement of the extracted courses as the calculation in a loop asks for it,
// registered in the base's extension dictionary with the base's calculation caches.

class TBaseViVur;

// Adds the placement under ICalculCoursExtraits unless the base already has one (a test's or
// an earlier caches object's); answers whether this call added it.
bool EnregistrerCalculCoursExtraits(TBaseViVur &ABase);
// Removes it when the registered one is this module's.
void RetirerCalculCoursExtraits(TBaseViVur &ABase);
