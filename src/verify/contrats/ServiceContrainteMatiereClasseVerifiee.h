#pragma once

#include "school/cours/IncompatibiliteMatiereClasse.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the subject-couple constraint checks ask of the constraint service above: its hour
// limit, its kind of imposed succession, its deletion with or without the mirrored row. Each
// makes its change or raises. The services layer's constraint service implements it beside
// its own interface, which has no change of the succession kind.
#define TAV_METHODES_IServiceContrainteMatiereClasseVerifiee(METHODE)                              \
    METHODE(void, ModifierMaxHeures, (ENTREE, uint32_t, ANumeroContrainteMatiereClasse),           \
            (ENTREE, uint32_t, AMaxHeures))                                                        \
    METHODE(void, ModifierGenreSuccessionImposee,                                                  \
            (ENTREE, uint32_t, ANumeroContrainteMatiereClasse),                                    \
            (ENTREE, TypeGenreSuccessionImposee, AGenreSuccessionImposee))                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroContrainteMatiereClasse),                   \
            (ENTREE, bool, ASupprimerSymetrique))
TAV_INTERFACE_DECRITE(IServiceContrainteMatiereClasseVerifiee, IInterface,
                      "{7240EFCB-8FCA-4309-A4B1-5EC09B63683A}",
                      TAV_METHODES_IServiceContrainteMatiereClasseVerifiee)
