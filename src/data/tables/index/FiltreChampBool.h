#pragma once

#include "data/tables/index/IndexComparaison.h"

#include <QString>

class TCustomXi;
class TInfoChamp;

// Index declarations over a Boolean field of the table's record, named by its path
// ("FVisible", "InfosCategories.EstVisible"); a leading "!" keeps the rows where it is
// false. A name the record lacks, or a field that is not a Boolean, raises
// EExceptionErreurCreationIndex.

// The filter that keeps the rows the field selects; with no name (or an empty one), no
// filter: every row is a candidate.
TFiltreArticle CreerFiltreChampBool(const TCustomXi &ATable, const QString &AChamp);
// The rows the field selects are held as unique or non-unique as asked, the others are
// left out; with no name (or an empty one) every row is held so.
TAuxDeclIndex CreerFiltreChampBool(const TCustomXi &ATable, const QString &AChamp, bool AUnique);

// The fields that index filters, sort fields and computed fields name.
enum class TypeChampDeclare : uint8_t { cdBooleen, cdEntier };
// The description of the field, a Boolean or a 4-byte integer; raises
// EExceptionErreurCreationIndex when the record lacks it or its type is another.
const TInfoChamp *ChampDeclare(const TCustomXi &ATable, const QString &AChamp,
                               TypeChampDeclare AType);
void VerifierChampDeclare(const TInfoChamp *AChamp, const QString &ANom, TypeChampDeclare AType);
