#pragma once

// The start-up of the containers: the interfaces of the serialisable arrays by name, and
// the array classes with their element types, so that readers find them. Called by
// InitialiserCore after the serialisation start-up.
void InitialiserConteneurs();
