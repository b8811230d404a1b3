#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/PlaceDuJour.h"

#include <cstdint>

class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;

// Where and when a postponed punishment programming now takes place.
struct TypeReportPunition {
    uint32_t Ident;
    double DateReport;
    uint32_t PlaceReport;                 // place of the day plus one; 0: none
    uint32_t NumeroLieuDossier;           // 0: none
    uint32_t NumeroPersonnelSurveillant;  // 0: none
    uint32_t NumeroProfesseurSurveillant; // 0: none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeReportPunition, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateReport),
                             TAV_CHAMP(PlaceReport), TAV_CHAMP(NumeroLieuDossier),
                             TAV_CHAMP(NumeroPersonnelSurveillant),
                             TAV_CHAMP(NumeroProfesseurSurveillant))

class TXiReportPunition : public TXiClientServeur<TypeReportPunition> {
    TAV_CLASSE_XI(TXiReportPunition, TXiClientServeur_)
public:
    TXiReportPunition(TXiLieuDossier &ALieux, TXiPersonnel &APersonnels,
                      TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

    TCardinalDynArray ReportsDeLieu(uint32_t ALieu) const;
    TCardinalDynArray ReportsDePersonnelSurveillant(uint32_t APersonnel) const;
    TCardinalDynArray ReportsDeProfesseurSurveillant(uint32_t AProfesseur) const;
    // By date, then place, from the first report on or after the day of ADebut up to the
    // first whose day falls before ADebut or after AFin, both compared as given.
    TCardinalDynArray ReportsEntreDates(double ADebut, double AFin) const;
    double GetDateReport(uint32_t ANumero) const;
    // The place of the day; PlaceDuJourAucune when none or for a missing row.
    uint32_t GetPlaceReport(uint32_t ANumero) const;

private:
    TXiLieuDossier &FLieux;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeReportPunition> *FIndexDatePlace;
    TIndexComparaison<TypeReportPunition> *FIndexLieu;
    TIndexComparaison<TypeReportPunition> *FIndexPersonnel;
    TIndexComparaison<TypeReportPunition> *FIndexProfesseur;
};
