#pragma once

// The ordered start-up of the school layer's units (what they register and set up),
// called once by main and by the layer's tests, after InitialiserCore.
void InitialiserSchool();
