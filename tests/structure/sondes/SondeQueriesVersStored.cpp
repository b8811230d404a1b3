// Compiled as a source of the display queries: the stored forms' headers must be out of its
// sight.
#include "stored/Stored.h"
