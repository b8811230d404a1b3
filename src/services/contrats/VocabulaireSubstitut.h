#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The enumerations of the substitution operations that the calculation's contracts do not
// already hold (forcing, roles and the option sets are in calc/contrats/ServiceSubstitut.h,
// the arrangement transfers in FacadeCours.h). Declared beside the substitution interface
// whose operations take them.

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

// How the replacement of a resource makes room for the replacing one.
enum TypeOptionForcageRemplacement : uint8_t {
    cRemplacerSansForcer,
    cRemplacerJusteForcerRemplacantsDeRemplacants,
    cRemplacerForcerSansTrouer,
    cRemplacerForcerEtTrouer
};
TAV_INFO_TYPE_ENUMERATION(TypeOptionForcageRemplacement, u"cRemplacerSansForcer",
                          u"cRemplacerJusteForcerRemplacantsDeRemplacants",
                          u"cRemplacerForcerSansTrouer", u"cRemplacerForcerEtTrouer")

// What follows the replacement of a teacher over a zone: nothing, the new course cancelled,
// automatic substitutes for the absence, or a study hall.
enum TypeGenreAnnulationRemplacementProfesseur : uint8_t {
    GARPAucune,
    GARPAnnulerCours,
    GARPSubstitutAutomatique,
    GARPPermanence
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreAnnulationRemplacementProfesseur, u"GARPAucune",
                          u"GARPAnnulerCours", u"GARPSubstitutAutomatique", u"GARPPermanence")
