/*
 * Lets calculation code poll for a stop without testing its optional progress sink.
 */
#include "calc/contrats/InterfacesCalculateur.h"

bool EstInterrompu(IInterruptible *AInterruptible) {
    return AInterruptible && AInterruptible->InterruptionDemandee();
}
