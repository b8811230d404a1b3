#include "calc/Calc.h"
#include "data/Data.h"
#include "queries/Queries.h"
#include "school/School.h"
#include "stored/Stored.h"
#include "verify/Verify.h"

// Called by the tests' main after InitialiserCore: the layers above the core, bottom first.
void DemarrerCouchesTestees() {
    InitialiserData();
    InitialiserSchool();
    InitialiserQueries();
    InitialiserStored();
    InitialiserCalc();
    InitialiserVerify();
}
