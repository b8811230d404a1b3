#pragma once

#include "core/containers/Ensemble.h"

#include <QString>

// The order of string sets: the user locale's case-sensitive comparison. The text layer
// installs it at start-up; until then (and in programs without it) the order is ordinal.
// Strings the comparison finds equal are one element.
struct TOrdreTexteUtilisateur {
    using TComparaison = int32_t (*)(const QString &, const QString &);

    static void InstallerComparaison(TComparaison AComparaison) { FComparaison = AComparaison; }

    static int32_t Comparer(const QString &A, const QString &B) {
        if (FComparaison) {
            const int32_t c = FComparaison(A, B);
            return (c > 0) - (c < 0);
        }
        return TOrdreTexteOrdinal::Comparer(A, B);
    }
    static bool Egal(const QString &A, const QString &B) { return Comparer(A, B) == 0; }

private:
    static inline TComparaison FComparaison = nullptr;
};

using TypeEnsembleString = TypeEnsemble<QString, TOrdreTexteUtilisateur>;

extern template class TypeEnsemble<QString, TOrdreTexteUtilisateur>;
