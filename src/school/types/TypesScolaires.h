#pragma once

// The start-up of the school value types: the shared settings of the units to their
// first values, and the classes that streams name. Called by InitialiserSchool.
void InitialiserTypesScolaires();
