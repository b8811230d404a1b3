/*
 * Provides a TracerModule with an empty body, which ignores its argument.
 */
#include "core/application/Trace.h"

void TracerModule(const QString &) {}
