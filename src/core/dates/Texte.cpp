/*
 * Passes the start-up of the time texts on to TCustomTime::Initialiser.
 */
#include "core/dates/Texte.h"

#include "core/dates/Times.h"

void InitialiserTexte() { TCustomTime::Initialiser(); }
