#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/dates/Times.h"
#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// When a base is archived: at every opening, daily at a fixed hour, at the first opening
// of the day.
enum TypeOptionArchivage : uint8_t { oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture };
TAV_INFO_TYPE_ENUMERATION(TypeOptionArchivage, u"oaAChaqueOuverture", u"oaQuotidien",
                          u"oaAPremiereOuverture")
// One byte.
using TypeOptionsArchivage =
    TEnsembleDe<TypeOptionArchivage, oaAChaqueOuverture, oaAPremiereOuverture>;
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsArchivage, TypeOptionArchivage, 0, 2)
// The whole byte both ways: the bits above the options come back as they were read.
using TMethodesOptionsArchivage = TMethodesSetOfSansMasque<TypeOptionsArchivage>;

// The nine settings of an archiving block, as one record.
struct TypeParametresArchivage {
    bool ArchivageActif = false;
    TypeOptionsArchivage OptionsArchivage;
    // A time of day.
    TDateTime HeureArchivage = 0;
    int32_t NombreArchivesMax = 0;
    QString RepertoireArchivage;
    TDateTime DateProchainArchivage = 0;
    bool AvecPhoto = false;
    bool AvecDocJoint = false;
    bool AvecLettreEnvoyee = false;
    friend bool operator==(const TypeParametresArchivage &,
                           const TypeParametresArchivage &) = default;
};
