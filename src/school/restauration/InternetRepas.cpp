/*
 * Indexes menus by date then meal, refusing a second row for a pair.
 */
#include "school/restauration/InternetRepas.h"

using namespace Qt::StringLiterals;

TXiInternetRepas_Base::TXiInternetRepas_Base() : TXiClientServeur(u"TXiInternetRepas"_s) {
    FIndexDateGenre = CreerIndex(true, {u"Date"_s, u"GenreRepas"_s});
}
