/*
 * Keeps tables in a hash of arrays, one array per enumeration, indexed by ordinal. Only Associer
 * creates an array; the lookups leave the hash as it is.
 */
#include "data/tables/references/AssocParGenreValeurEtTable.h"

void TAssocParGenreValeurEtTable::Associer(const TInfoType *AGenre, int32_t AOrdinal,
                                           TXiClientServeur_ *ATable) {
    if (!AGenre || AOrdinal < 0 || AOrdinal > AGenre->Maximum) return;
    auto it = FTables.find(AGenre);
    // Maximum is itself a valid ordinal, hence the extra slot: a Maximum of 3 gives four slots, 0
    // to 3.
    if (it == FTables.end())
        it = FTables.insert(AGenre,
                            QList<TXiClientServeur_ *>(qsizetype(AGenre->Maximum) + 1, nullptr));
    (*it)[AOrdinal] = ATable;
}

TXiClientServeur_ *TAssocParGenreValeurEtTable::Table(const TInfoType *AGenre,
                                                      int32_t AOrdinal) const {
    const auto it = FTables.constFind(AGenre);
    if (it == FTables.cend() || AOrdinal < 0 || AOrdinal >= it->size()) return nullptr;
    return it->at(AOrdinal);
}

QList<TXiClientServeur_ *>
TAssocParGenreValeurEtTable::TablesDeGenre(const TInfoType *AGenre) const {
    return FTables.value(AGenre);
}
