#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QString>
#include <cstdint>

// What the system's objects made under these rights may be opened by. This platform has no
// security descriptors: the record gives the modes and the owner that the creating call
// passes on (open, mkdir), so that an object is never made wider and narrowed afterwards.
struct TypeDescripteurSecurite {
    uint32_t ModeFichier;  // 0600: the owner only
    uint32_t ModeDossier;  // 0700
    uint32_t Proprietaire; // the effective user
};

// The block the system's object-creation calls take, in its 24-byte layout.
struct TypeAttributsSecurite {
    uint32_t Longueur = sizeof(TypeAttributsSecurite);
    TypeDescripteurSecurite *DescripteurSecurite = nullptr;
    bool HeriterHandle = false;
};
static_assert(sizeof(TypeAttributsSecurite) == 24);

struct IDroitsWindows : IInterface {
    TAV_GUID("{9BAC2093-84CC-42D6-861C-0E9B8FE9867B}")
    virtual TypeAttributsSecurite *GetAttributsSecurite() = 0;
    virtual TypeDescripteurSecurite *GetDescripteurSecurite() = 0;
};

// The rights of one security-descriptor text, held while a reference remains.
class TDroitsWindows : public TObjetInterfacable, public IDroitsWindows {
    TAV_INTERFACES(TDroitsWindows, TObjetInterfacable, IDroitsWindows)
public:
    TDroitsWindows(const QString &ADescripteur, bool AHeritable);

    TypeAttributsSecurite *GetAttributsSecurite() override { return &FAttributs; }
    TypeDescripteurSecurite *GetDescripteurSecurite() override { return &FDescripteur; }

private:
    TypeDescripteurSecurite FDescripteur{};
    TypeAttributsSecurite FAttributs;
};

// Every text that is accepted gives the owner's rights only: "D:NO_ACCESS_CONTROL" (open to
// every account where descriptors exist) included, since any local account could otherwise
// open or take over what it guards; so does a DACL text ("D:P(A;;GA;;;OW)...") whose entries
// name only the owner or the system (OW, CO, SY, BA). Any other text raises
// "Le descripteur de sécurité n'a pas pu être créé [0x%0:.8x] : %1:s" with EINVAL.
TPtr<IDroitsWindows> CreerDroitsWindows(const QString &ADescripteur, bool AHeritable);
