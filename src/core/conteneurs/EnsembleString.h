#pragma once

#include "core/conteneurs/Ensemble.h"
#include "core/socle/Locale.h"

#include <QString>

// The order of string sets: the program locale's case-sensitive comparison. Strings it
// finds equal are one element.
struct TOrdreTexteUtilisateur {
    static int32_t Comparer(const QString &A, const QString &B) {
        return ComparerTexteLocale(A, B, 0);
    }
    static bool Egal(const QString &A, const QString &B) { return Comparer(A, B) == 0; }
};

using TypeEnsembleString = TypeEnsemble<QString, TOrdreTexteUtilisateur>;

extern template class TypeEnsemble<QString, TOrdreTexteUtilisateur>;
