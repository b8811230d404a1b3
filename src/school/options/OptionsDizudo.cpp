/*
 * Defines the live option record and its constant defaults, binds both to the wrapper and loads
 * the set.
 */
#include "school/options/OptionsDizudo.h"

#include "core/options/Options.h"

TypeOptionsDizudo OptionsDizudo;
const TypeOptionsDizudo DefautsOptionsDizudo;

TOptionsWrapperDizudo::TOptionsWrapperDizudo() : TParent(OptionsDizudo, DefautsOptionsDizudo) {}

void ChargerOptionsDizudo() { ChargerJeuxOptions({TOptionsWrapperDizudo::ClassType()}); }
