#pragma once

// The ordered start-up of the units of the calculation (what they register), called once by
// main and by the layer's tests, after the layers below.
void InitialiserCalc();
