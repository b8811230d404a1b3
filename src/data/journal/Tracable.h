#pragma once

// Where a long calculation writes the lines that let a developer follow it: the caller hands
// the calculation a tracer, which says for which items lines are wanted and takes them.

#include "core/objets/Interface.h"
#include "core/objets/ObjetInterfacable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <set>
#include <utility>

struct ITracable : IInterface {
    TAV_GUID("{6AAD4BA7-AE31-4272-B299-A1995726191F}")
    // Whether lines about the item are wanted; -1 asks for any item.
    virtual bool Actif(int64_t AItem) = 0;
    virtual void Tracer(const QString &ALigne) = 0;
    // AFormat's %1, %2, ... replaced by AArguments in order.
    virtual void TracerFormat(const QString &AFormat, const QStringList &AArguments) = 0;
};

// A prefix put before every following line until it is popped (the depth of a recursion).
struct ITracablePrefixe : IInterface {
    TAV_GUID("{D70A7D6F-74B8-4DF2-B2E0-B4CC75E7E23D}")
    virtual void EmpilerPrefixe(const QString &APrefixe) = 0;
    virtual void DepilerPrefixe() = 0;
};

// Active for a set of items (-1 in it: every item); keeps its lines, each after the
// prefixes pushed.
class TTraceurItems : public TObjetInterfacable, public ITracable, public ITracablePrefixe {
    TAV_INTERFACES(TTraceurItems, TObjetInterfacable, ITracable, ITracablePrefixe)
public:
    explicit TTraceurItems(std::set<int64_t> AItems)
        : TObjetInterfacable(true), FItems(std::move(AItems)) {}
    bool Actif(int64_t AItem) override {
        return FItems.count(-1) || (AItem >= 0 && FItems.count(AItem));
    }
    void Tracer(const QString &ALigne) override {
        Lignes.append(FPrefixes.join(QString()) + ALigne);
    }
    void TracerFormat(const QString &AFormat, const QStringList &AArguments) override {
        QString ligne = AFormat;
        for (const QString &a : AArguments) ligne = ligne.arg(a);
        Tracer(ligne);
    }
    void EmpilerPrefixe(const QString &APrefixe) override { FPrefixes.append(APrefixe); }
    void DepilerPrefixe() override {
        if (!FPrefixes.isEmpty()) FPrefixes.removeLast();
    }
    QStringList Lignes;

private:
    std::set<int64_t> FItems;
    QStringList FPrefixes;
};

// Wants no line.
class TTraceurNul : public TObjetInterfacable, public ITracable {
    TAV_INTERFACES(TTraceurNul, TObjetInterfacable, ITracable)
public:
    TTraceurNul() : TObjetInterfacable(true) {}
    bool Actif(int64_t) override { return false; }
    void Tracer(const QString &) override {}
    void TracerFormat(const QString &, const QStringList &) override {}
};
