// Compiled as a source of the data layer: the school layer's headers must be out of its sight.
#include "school/types/Note.h"
