/*
 * Creates the table's two indexes; the unique one allows a single row per Onglet, Espace and Date.
 */
#include "school/communication/StatsPageInternet.h"

using namespace Qt::StringLiterals;

TXiStatsPageInternet_Base::TXiStatsPageInternet_Base()
    : TXiClientServeur(u"TXiStatsPageInternet"_s) {
    FIndexOngletEspaceDate = CreerIndex(true, {u"Onglet"_s, u"Espace"_s, u"Date"_s});
    FIndexEspaceDate = CreerIndex(false, {u"Espace"_s, u"Date"_s});
}
