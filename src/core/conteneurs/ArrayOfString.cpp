/*
 * Compiles the string array once, matching the header's extern template declaration.
 */
#include "core/conteneurs/ArrayOfString.h"

template class TArrayTypee<QString, TMethodesString>;
