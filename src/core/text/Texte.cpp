#include "core/text/Texte.h"

#include "core/text/Times.h"

void InitialiserTexte() { TCustomTime::Initialiser(); }
