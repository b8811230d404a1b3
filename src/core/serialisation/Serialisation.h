#pragma once

// The start-up of the serialisation units: the interfaces and classes that readers must
// know by name from the start (format interfaces, instantiators, the serialisable stream
// and exceptions).
void InitialiserSerialisation();
