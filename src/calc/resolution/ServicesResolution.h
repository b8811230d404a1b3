#pragma once

#include "calc/violations/CoursComplices.h"

class TBaseViVur;

// The open places of a course, as the linked-courses search weighs how easily a course moves:
// its places possible without relaxation over the weeks, from a fresh evaluation.
TypeCompteurPlacesOuvertes CompteurPlacesOuvertesResolution();

// What the solver offers the base: the linked-courses search with the solver's counter of
// open places, and the arrangements of volatile children (IAgencementsFilsVolatiles) that the
// course placement asks for; both in the base's extension dictionary.
void EnregistrerServicesResolution(TBaseViVur &ABase);
