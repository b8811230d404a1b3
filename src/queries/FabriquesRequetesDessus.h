#pragma once

// Registers with the school base's registry the factory of every DESSUS entry of its lists
// whose class is this layer's (FabriquesRequetesDessus.cpp, written by the build from the
// lists). Called by the layer's start-up.
void EnregistrerFabriquesRequetesDessus();
