#pragma once

#include "core/objets/Classe.h"
#include "core/socle/Exceptions.h"

#include <QHash>
#include <QList>

class TObjetInterfacable;

// One object per class. The dictionary frees only the objects registered as owned, last
// registered first; the others stay their owner's.
class TDictionnaireObjetParClasse {
public:
    explicit TDictionnaireObjetParClasse(bool ATolererAbsence);
    virtual ~TDictionnaireObjetParClasse();
    TDictionnaireObjetParClasse(const TDictionnaireObjetParClasse &) = delete;
    TDictionnaireObjetParClasse &operator=(const TDictionnaireObjetParClasse &) = delete;

    // A second object for the same class raises EListError.
    void EnregistrerObjet(TClass AClasse, TObjetInterfacable *AObjet, bool APossede);
    void DeEnregistrerObjet(TClass AClasse, bool ALiberer);
    // The object of AClasse; an unregistered class raises "Classe non recensée %s" unless
    // the dictionary or the call tolerates it, in which case the answer is empty.
    TObjetInterfacable *PrmGet(TClass AClasse, bool ATolerer) const;

    template <class T> T *Get(bool ATolerer = false) const {
        return static_cast<T *>(PrmGet(T::ClassType(), ATolerer));
    }

private:
    QHash<TClass, TObjetInterfacable *> FObjets;
    QList<TClass> FPossedees;
    bool FTolererAbsence;
};

class TDictionnaireObjetParClasseEx : public TDictionnaireObjetParClasse {
public:
    using TDictionnaireObjetParClasse::TDictionnaireObjetParClasse;
};
