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

// The sorted string set of the base's table editors (sets of field names): ordinal order,
// exact equality, as the default string comparer.
using TEnsembleTrieChaines = TypeEnsemble<QString, TOrdreTexteOrdinal>;

extern template class TypeEnsemble<QString, TOrdreTexteOrdinal>;
