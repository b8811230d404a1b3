#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QList>

class TDictionnaireExtensions;
class TObjetTransactionnel;

// The base of a base's query objects: computations over tables, parameter blocks and
// other query objects that it is given at construction and owns none of. The base makes
// it after the tables, hands it its extension dictionary, and enlists the transactional
// objects it declares in its transactions.
class TRequetesXi : public TObjetInterfacable {
    TAV_CLASSE(TRequetesXi, TObjetInterfacable)
public:
    TRequetesXi() : TObjetInterfacable(true) {}

    // Kept, not owned: the base's dictionary outlives its query objects.
    virtual void SetDictionnaireExtensions(TDictionnaireExtensions *ADictionnaire) {
        FExtensions = ADictionnaire;
    }
    // The objects whose state must follow the base's transactions; owned by this object,
    // alive as long as it is. None here.
    virtual QList<TObjetTransactionnel *> GetObjetsTransactionnels() const { return {}; }

    TDictionnaireExtensions *DictionnaireExtensions() const { return FExtensions; }

private:
    TDictionnaireExtensions *FExtensions = nullptr;
};
