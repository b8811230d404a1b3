#pragma once

// The start-up of the parameter blocks' units: the parameter classes and the formats'
// interfaces by name.
void InitialiserParametres();
