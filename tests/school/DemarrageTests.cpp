#include "school/School.h"

// Called by the tests' main after InitialiserCore.
void DemarrerCouchesTestees() { InitialiserSchool(); }
