#pragma once

#include "core/serialisation/InfoType.h"
#include "core/socle/ClasseFinalisable.h"

#include <QHash>

#include <utility>

// Process-wide registries that answer, for a type, its default comparison routine,
// serialisation routine and text-representation class: a table filled at start-up
// (InitialiserTypes) for the common types, then the type's declared routine
// (TAttributsTypeDe), then a rule by kind and size. Every answer, empty ones included, is
// kept: each type is resolved once.
template <class T, class D> class TSingletonInfosGlobales : public TClasseFinalisable {
public:
    static T GetInfo(const TInfoType *AInfo, int32_t ATaille) {
        QHash<const TInfoType *, T> &d = Dictionnaire();
        const auto trouve = d.constFind(AInfo);
        if (trouve != d.cend()) return trouve.value();
        const T r = D::CalculerInfo(AInfo, ATaille);
        d.insert(AInfo, r);
        return r;
    }
    static void Enregistrer(const TInfoType *AInfo, T AValeur) {
        Dictionnaire().insert(AInfo, AValeur);
    }
    // Whether the type has been resolved.
    static bool Contient(const TInfoType *AInfo) {
        return FDictionnaire && FDictionnaire->contains(AInfo);
    }
    static void Finaliser() { delete std::exchange(FDictionnaire, nullptr); }

private:
    static QHash<const TInfoType *, T> &Dictionnaire() {
        if (!FDictionnaire) {
            FDictionnaire = new QHash<const TInfoType *, T>;
            EnregistrerClasse<D>();
        }
        return *FDictionnaire;
    }
    static inline QHash<const TInfoType *, T> *FDictionnaire = nullptr;
};

class TInfosGlobalesComparateurs
    : public TSingletonInfosGlobales<TComparaisonAdresses, TInfosGlobalesComparateurs> {
public:
    static TComparaisonAdresses CalculerInfo(const TInfoType *AInfo, int32_t ATaille);
};

class TInfosGlobalesSerialiseurs
    : public TSingletonInfosGlobales<TSerialiseur, TInfosGlobalesSerialiseurs> {
public:
    static TSerialiseur CalculerInfo(const TInfoType *AInfo, int32_t ATaille);
};

class TInfosGlobalesStringRepr
    : public TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr> {
public:
    static TClassStringReprDecl CalculerInfo(const TInfoType *AInfo, int32_t ATaille);
};

TComparaisonAdresses ComparateurParDefaut(const TInfoType *AInfo, int32_t ATaille);
TSerialiseur SerialiseurParDefaut(const TInfoType *AInfo, int32_t ATaille);
TClassStringReprDecl StringReprParDefaut(const TInfoType *AInfo, int32_t ATaille);

// Fills the start-up tables. Called by InitialiserCore.
void InitialiserTypes();
