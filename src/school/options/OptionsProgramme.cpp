/*
 * Defines the one shared record, which starts with its members' compiled-in values.
 */
#include "school/options/OptionsProgramme.h"

TypeOptionsProgramme OptionsProgramme;
