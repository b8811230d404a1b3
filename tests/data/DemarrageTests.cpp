/*
 * Prepares the layers under test through a single call to InitialiserData.
 */
#include "data/Data.h"

void DemarrerCouchesTestees() { InitialiserData(); }
