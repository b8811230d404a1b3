#pragma once

// The ordered start-up of the data layer's units (what they register), called once by
// main and by the layer's tests, after InitialiserCore.
void InitialiserData();
