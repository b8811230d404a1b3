#pragma once

#include "core/comparaisons/Comparaisons.h"

#include <QString>

#include <type_traits>

class TCustomXi;

// What every school table shares beyond the table layer.

// Gives one field of ATable's own field descriptions the comparer AComparateur, so that the
// indexes declared after it on that field use it; other tables of the same record keep the
// type's comparer. Raises EExceptionErreurCreationIndex when the record has no such field.
void DefinirComparateurChamp(TCustomXi &ATable, const QString &AChamp,
                             TComparaisonAdresses AComparateur);

// The repair of a stored row refused as a duplicate: the colliding text becomes
// "<text>_<braced new GUID>", which no other row holds.
QString TexteDedoublonne(const QString &ATexte);

// One field of a record a table lookup returned, or ASiAbsent when the row does not exist.
template <class T, class V>
V ChampOu(const T *ARecord, V T::*AChamp, std::type_identity_t<V> ASiAbsent = V{}) {
    return ARecord ? ARecord->*AChamp : ASiAbsent;
}
