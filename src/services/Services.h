#pragma once

// The ordered start-up of the units of the business services (what they register), called
// once by main and by the layer's tests, after the layers below. (`InitialiserServices` is
// the core's service runtime.)
void InitialiserServicesMetier();
