#pragma once

#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>
#include <functional>

class TCustomXi;

// A Boolean field of the table's record that a rule computes for every row.
struct IMajChampBool : IInterface {
    TAV_GUID("{CD5E830A-6DAA-45F4-8E2D-FC23700CF26A}")
    // Computes the field of every live row and writes, through the table's modify
    // operation, only the rows whose value changed (the indexes it filters follow).
    virtual void Calculer() = 0;
};

// The field's value for the live row ANumero, whose record is ARecord.
using TCalculChampBool = std::function<bool(uint32_t ANumero, const void *ARecord)>;

// Rows computed in ascending numbers.
TPtr<IMajChampBool> CreerCalculChampBool(TCustomXi &ATable, const QString &AChamp,
                                         TCalculChampBool ACalcul);
// Each parent (AChampParent: its number, 0 at the top) computed and written before its
// children, so the rule reads the parent's new value from the table.
TPtr<IMajChampBool> CreerCalculChampBoolAvecParente(TCustomXi &ATable, const QString &AChamp,
                                                    const QString &AChampParent,
                                                    TCalculChampBool ACalcul);
