#pragma once

#include "core/services/InterfaceDecrite.h"

#include <QString>

class TBaseXi;

// The listeners of a base told that a long treatment starts (with its title) and ends, so
// that a window can show it is busy. Reached through the base's multi-cast invokers: a base
// without listener tells no one.
#define TAV_METHODES_INotifieurCSTraitementLong(METHODE)                                           \
    METHODE(void, DebutTraitementLong, (ENTREE, QString, AMsg))                                    \
    METHODE(void, FinTraitementLong)
TAV_INTERFACE_DECRITE(INotifieurCSTraitementLong, IInterface,
                      "{5B0E7C21-94A3-4F6D-8E12-3C7A9D0B4E66}",
                      TAV_METHODES_INotifieurCSTraitementLong)

// Announces a long treatment for its lifetime; the end is told whichever way it ends.
class TTraitementLong {
public:
    TTraitementLong(TBaseXi &ABase, const QString &ATitre);
    ~TTraitementLong();
    TTraitementLong(const TTraitementLong &) = delete;
    TTraitementLong &operator=(const TTraitementLong &) = delete;

private:
    TBaseXi &FBase;
};
