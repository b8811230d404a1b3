/*
 * Keeps the hook in a function-local static, so it exists whenever a unit first chains onto it,
 * and runs a copy, so the procedure may replace the hook meanwhile.
 */
#include "core/socle/ProcedureInitialisation.h"

TProcedureInitialisation &ProcedureInitialisation() {
    static TProcedureInitialisation procedure;
    return procedure;
}

void ExecuterProcedureInitialisation() {
    if (const TProcedureInitialisation procedure = ProcedureInitialisation()) procedure();
}
