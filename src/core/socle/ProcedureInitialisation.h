#pragma once

#include <functional>

// The runtime's initialisation hook, run once when the application object initialises.
// A unit that wants a say at that moment chains onto it and runs the previous procedure
// first.
using TProcedureInitialisation = std::function<void()>;

TProcedureInitialisation &ProcedureInitialisation();

// Runs the hook when one is set; its exceptions go to the caller.
void ExecuterProcedureInitialisation();
