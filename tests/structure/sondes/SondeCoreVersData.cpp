// Compiled as a source of the core: the data layer's headers must be out of its sight.
#include "data/tables/coeur/CustomXi.h"
