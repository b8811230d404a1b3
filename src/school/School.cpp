#include "school/School.h"

#include "school/types/TypesScolaires.h"

void InitialiserSchool() { InitialiserTypesScolaires(); }
