/*
 * Describes a table that keeps, for each page, web space and day, the number of accesses and views
 * and the time spent there. The record's field list gives the table its columns, and the table
 * classes add two indexes over them.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreEspace.h"
#include "school/types/GenreOngletInternet.h"

#include <cstdint>

// The visits of one page of one web space on one day.
struct TypeStatsPageInternet {
    uint32_t Ident;
    TypeGenreOngletInternet Onglet;
    TypeGenreEspace Espace;
    double Date;
    uint32_t NombreDAcces;
    uint32_t NombreDeVisualisation;
    // Ninety seconds are stored as 90 / 86400, about 0.00104.
    double TempsSurPage; // a duration, as a fraction of a day
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeStatsPageInternet, TAV_CHAMP(Ident), TAV_CHAMP(Onglet),
                             TAV_CHAMP(Espace), TAV_CHAMP_DATE(Date), TAV_CHAMP(NombreDAcces),
                             TAV_CHAMP(NombreDeVisualisation), TAV_CHAMP_DATE(TempsSurPage))

class TXiStatsPageInternet_Base : public TXiClientServeur<TypeStatsPageInternet> {
    TAV_CLASSE_XI(TXiStatsPageInternet_Base, TXiClientServeur_)
public:
    TXiStatsPageInternet_Base();

protected:
    // It admits one row per tab, space and date, so the counts of one day accumulate in a single
    // row.
    TIndexComparaison<TypeStatsPageInternet> *FIndexOngletEspaceDate; // unique
    TIndexComparaison<TypeStatsPageInternet> *FIndexEspaceDate;
};

class TXiStatsPageInternet : public TXiStatsPageInternet_Base {
    TAV_CLASSE_XI(TXiStatsPageInternet, TXiStatsPageInternet_Base)
};
