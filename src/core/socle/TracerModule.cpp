/*
 * The body is empty and the text ignored, so calls have no effect.
 */
#include "core/socle/TracerModule.h"

void TracerModule(const QString &) {}
