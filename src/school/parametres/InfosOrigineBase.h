#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QString>

#include <cstdint>

struct TypeInfosEtablissementSconet {
    QString FNumeroRNESconet;
    int32_t FAnneeScolaireSconet = 0;
    uint32_t FIdentEtab = 0;
};

struct TypeInfosOrigineBase {
    bool FOrigineClientServeur = false;
    QString FNumeroClient;
    bool FAvecExportSTS = false;
    QList<TypeInfosEtablissementSconet> FInfosEtablissementSconet;
};

// Where a base comes from. This class knows nothing; a program that knows more registers
// its own descendant in the base's objects by class, under TInfosOrigineBase, where its
// users look it up.
class TInfosOrigineBase : public TObjetInterfacable {
    TAV_CLASSE(TInfosOrigineBase, TObjetInterfacable)
public:
    TInfosOrigineBase() : TObjetInterfacable(true) {}
    // Fills AInfos; false when there is nothing to tell, AInfos emptied.
    virtual bool GetInfos(TypeInfosOrigineBase &AInfos);
};
