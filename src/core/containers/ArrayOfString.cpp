/*
 * Compiles the string array template's members once, in this unit.
 */
#include "core/containers/ArrayOfString.h"

template class TArrayTypee<QString, TMethodesString>;
