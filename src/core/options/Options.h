#pragma once

#include "core/objets/Classe.h"

#include <initializer_list>

// Reads the saved files of the core's option sets (libraries, common products) into their
// global records, each set asking first when the program was started without parameters.
// Called by main once the command line is known and the messages can be shown, before the
// application runs; without saved files the records keep their defaults. A file that cannot
// be read is reported as an error message, and the other set is still read.
void ChargerOptionsCore();
// The same for the sets of the given wrapper classes, in their order: what each layer's
// own reading of its sets calls.
void ChargerJeuxOptions(std::initializer_list<TClass> AClasses);
