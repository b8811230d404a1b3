#include "core/application/GestionGlobaleEvenements.h"

TGestionGlobaleEvenements::TGestionGlobaleEvenements() : TObjetInterfacable(true) {}
