#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The study-hall subject that substitutes turned into study halls take, created when missing;
// 0 when it cannot be had. The subject service implements it (the undesignated subject is
// IServiceMatiereNonDesignee's, calc/contrats).
#define TAV_METHODES_IServiceMatierePermanence(METHODE) METHODE(uint32_t, ChercherOuCreerPermanence)
TAV_INTERFACE_DECRITE(IServiceMatierePermanence, IInterface,
                      "{FC544F92-D973-4730-AB49-C33D60CB571C}",
                      TAV_METHODES_IServiceMatierePermanence)
