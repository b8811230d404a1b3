#pragma once

#include "core/conteneurs/TableauxDynamiques.h"

#include <QStringList>

class TCustomXi;

// Listings of a table for the developer tools: its columns and its rows as texts.
class TDbgXi {
public:
    // "Numero @0 : tkInteger", then the description text of every simple field (a record
    // field with a text form of its own stands for its sub-fields).
    static QStringList DescriptionsChamps(const TCustomXi &ATable);
    // For each number in order: its decimal text, then the text of each simple field of
    // its row, or "<>" per field when the row is absent; one flat list.
    static QStringList ValeursArticles(const TCustomXi &ATable, const TCardinalDynArray &ANumeros);
};
