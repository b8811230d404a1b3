/*
 * Defines the resolver's live options record and its constant defaults.
 */
#include "calc/resolution/OptionsResoluteur.h"

const TypeOptionsResoluteur DefautsOptionsResoluteur{};
TypeOptionsResoluteur OptionsResoluteur{};
