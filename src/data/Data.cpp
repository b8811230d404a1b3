#include "data/Data.h"

void InitialiserData() {}
