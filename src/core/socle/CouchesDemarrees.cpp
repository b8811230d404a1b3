#include "core/socle/CouchesDemarrees.h"

namespace {
QStringList &Couches() {
    static QStringList couches;
    return couches;
}
} // namespace

void DeclarerCoucheDemarree(const QString &ACouche) {
    if (!Couches().contains(ACouche)) Couches() << ACouche;
}

QStringList CouchesDemarrees() { return Couches(); }
