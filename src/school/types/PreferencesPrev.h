#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The columns of the forecast's services list that may be hidden.
enum TypeOptionColService : uint8_t { ColServicePond, ColServiceME, ColServiceHeuresGEP };
TAV_INFO_TYPE_ENUMERATION(TypeOptionColService, u"ColServicePond", u"ColServiceME",
                          u"ColServiceHeuresGEP")
// One byte.
using TypeOptionsColService =
    TEnsembleDe<TypeOptionColService, ColServicePond, ColServiceHeuresGEP>;
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsColService, TypeOptionColService, 0, 2)

// The whole byte both ways: the five bits above the columns come back as they were read.
using TMethodesOptionsColService = TMethodesSetOfSansMasque<TypeOptionsColService>;
