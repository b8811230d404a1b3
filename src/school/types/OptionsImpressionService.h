#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// Services or sub-services of a report card or a mark statement. A scoped enumeration:
// the bare name Service is too common to stand alone.
enum class TypeGenreImpressionService : uint8_t { Service, SousService };
TAV_INFO_TYPE_ENUMERATION(TypeGenreImpressionService, u"Service", u"SousService")

// Which services are printed: all, or those with a zero coefficient or with at least one
// mark, appraisal or annotation of a kind; the last one hides the annotations.
enum TypeOptionImpressionService : uint8_t {
    OIS_Tout,
    OIS_AvecServicesCoeffNul,
    OIS_AuMoinsUneNote,
    OIS_AuMoinsUneAppreciation,
    OIS_AuMoinsUneAnnoAbsent,
    OIS_AuMoinsUneAnnoNonNote,
    OIS_AuMoinsUneAnnoDispense,
    OIS_AuMoinsUneAnnoInapte,
    OIS_AuMoinsUneAnnoNonRendu,
    OIS_MasquerAnnotation
};
TAV_INFO_TYPE_ENUMERATION(TypeOptionImpressionService, u"OIS_Tout", u"OIS_AvecServicesCoeffNul",
                          u"OIS_AuMoinsUneNote", u"OIS_AuMoinsUneAppreciation",
                          u"OIS_AuMoinsUneAnnoAbsent", u"OIS_AuMoinsUneAnnoNonNote",
                          u"OIS_AuMoinsUneAnnoDispense", u"OIS_AuMoinsUneAnnoInapte",
                          u"OIS_AuMoinsUneAnnoNonRendu", u"OIS_MasquerAnnotation")
// Two bytes.
using TypeOptionsImpressionService =
    TEnsembleDe<TypeOptionImpressionService, OIS_Tout, OIS_MasquerAnnotation>;
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsImpressionService, TypeOptionImpressionService, 0, 9)

// The whole 16 bits both ways: the six bits above the options come back as they were read.
using TMethodesOptionsImpressionService = TMethodesSetOfSansMasque<TypeOptionsImpressionService>;
