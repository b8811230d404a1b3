/*
 * Defines the live record and its defaults, and hands both to the wrapper.
 */
#include "core/options/OptionsLibrairies.h"

TypeOptionsLibrairies OptionsLibrairies;
const TypeOptionsLibrairies DefautsOptionsLibrairies;

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies()
    : TParent(OptionsLibrairies, DefautsOptionsLibrairies) {}
