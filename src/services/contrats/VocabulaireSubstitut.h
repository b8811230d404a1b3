#pragma once

#include "calc/contrats/ServiceSubstitut.h"

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The enumerations of the substitution operations that the calculation's contracts do not
// already hold (forcing, roles, the option sets and the resource replacement's are in
// calc/contrats/ServiceSubstitut.h, the arrangement transfers in FacadeCours.h). Declared
// beside the substitution interface whose operations take them.

// How the postponement of a day's courses treats the courses lying only partly inside the
// selected places.
enum TypeReportCours : uint8_t { cReporterEntierement, cTronquerEtReporter, cNePasReporter };
TAV_INFO_TYPE_ENUMERATION(TypeReportCours, u"cReporterEntierement", u"cTronquerEtReporter",
                          u"cNePasReporter")

// What the postponement does with the courses of groups of variable headcount: not decided
// yet (the operation refuses and asks), cancel them, or postpone them too.
enum TypeReportGAEV : uint8_t { cReportGAEVinconnu, cAnnulerGAEVaReporter, cReporterAussiGAEV };
TAV_INFO_TYPE_ENUMERATION(TypeReportGAEV, u"cReportGAEVinconnu", u"cAnnulerGAEVaReporter",
                          u"cReporterAussiGAEV")
