// Compiled as a source of the stored forms: the calculation's headers must be out of its sight.
#include "calc/Calc.h"
