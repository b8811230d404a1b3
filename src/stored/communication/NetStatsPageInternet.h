#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/communication/StatsPageInternet.h"

#include <cstdint>

// "STATSPAGEINTERNET": the visits of the web pages, by tab, space and day, every field copied.
struct TypeNetStatsPageInternet {
    uint32_t Ident;
    TypeGenreOngletInternet Onglet;
    TypeGenreEspace Espace;
    double Date;
    uint32_t NombreDAcces;
    uint32_t NombreDeVisualisation;
    double TempsSurPage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetStatsPageInternet, TAV_CHAMP(Ident), TAV_CHAMP(Onglet),
                             TAV_CHAMP(Espace), TAV_CHAMP_DATE(Date), TAV_CHAMP(NombreDAcces),
                             TAV_CHAMP(NombreDeVisualisation), TAV_CHAMP_DATE(TempsSurPage))

struct TCopieStatsPageInternet {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Onglet = ADe.Onglet;
        AVers.Espace = ADe.Espace;
        AVers.Date = ADe.Date;
        AVers.NombreDAcces = ADe.NombreDAcces;
        AVers.NombreDeVisualisation = ADe.NombreDeVisualisation;
        AVers.TempsSurPage = ADe.TempsSurPage;
    }
};

class TNetStatsPageInternet : public TNetCopieVuz<TypeStatsPageInternet, TypeNetStatsPageInternet,
                                                  TCopieStatsPageInternet> {
    TAV_CLASSE(TNetStatsPageInternet, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, always in the others.
struct TInstanciateurStatsPageInternet {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
