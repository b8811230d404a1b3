#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "school/personnels/OrigineCreationAutorisationProfesseur.h"

#include <QByteArray>

#include <cstdint>

// The timetable-client rights of a teacher profile, as the 80-byte block of the functional
// rights: the default block of a new profile, and the upgrade of blocks older versions wrote.
struct IConversionDroitProfDeTAV : IInterface {
    TAV_GUID("{63189D93-CA25-4B8F-BD42-761E3BA0EE7C}")
    // The head-teacher profile has its own default; every other origin shares one.
    virtual QByteArray DroitsParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) = 0;
    // Version 27 gets the whole upgrade, 2017 its last step; any other comes back as it is.
    // A short block reads its missing bytes as zero.
    virtual QByteArray Convertir(uint32_t AVersion, const QByteArray &ADroits) = 0;
};

class TConvertisseurDroitProfDeTAV : public TObjetInterfacable, public IConversionDroitProfDeTAV {
    TAV_INTERFACES(TConvertisseurDroitProfDeTAV, TObjetInterfacable, IConversionDroitProfDeTAV)
public:
    TConvertisseurDroitProfDeTAV() : TObjetInterfacable(true) {}
    QByteArray DroitsParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) override;
    QByteArray Convertir(uint32_t AVersion, const QByteArray &ADroits) override;
};
