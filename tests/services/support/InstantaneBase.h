#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

class TBaseXi;

// What a base holds, taken at one moment: every table's live numbers and each row's fields
// (written field by field through the record's description), each parameter block's values
// and the store's transaction depth. Two snapshots compare equal when the base came back.
struct TInstantaneBase {
    struct TTable {
        QString Nom;
        QList<uint32_t> Numeros;
        // Per row, per field, the field's bytes.
        QList<QList<QByteArray>> Champs;
        QStringList NomsChamps;
    };
    QList<TTable> Tables;
    QList<QByteArray> Blocs;
    QStringList NomsBlocs;
    int32_t NiveauTransaction = 0;

    static TInstantaneBase Prendre(const TBaseXi &ABase);
    // Empty when equal; otherwise the first difference: the table, the row and the field, the
    // block, or the depth.
    static QString Difference(const TInstantaneBase &AAvant, const TInstantaneBase &AApres);
};
