/*
 * Defines the process-wide developer switches with the values they start with.
 */
#include "core/options/Interrupteurs.h"

bool AvecDebogageHTML = false;
bool AvecScriptsMinifies = true;
TypeInterrupteursDiagnostic InterrupteursDiagnostic;
