// Compiled as a source of the calculation: the business services' headers must be out of its
// sight.
#include "services/Services.h"
