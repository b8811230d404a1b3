#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/InfoTypeDuree.h"
#include "school/types/Type3Etats.h"
#include "school/viescolaire/PlaceDuJour.h"

#include <QString>
#include <cstdint>
#include <span>

class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiPunition;
class TXiReportPunition;

// One occurrence of a schedulable punishment: when, where, how long, who supervises, whether
// it took place, and its postponement.
struct TypeProgrammationPunition {
    uint32_t Ident;
    uint32_t NumeroPunition; // never 0
    double DateExecution;    // the day; 0: not yet set
    uint32_t PlaceExecution; // place of the day plus one; 0: none
    TypeDuree DureeExecution;
    uint32_t NumeroLieuDossier;           // 0: none
    uint32_t NumeroPersonnelSurveillant;  // 0: none
    uint32_t NumeroProfesseurSurveillant; // 0: none
    double DateRealisation;
    Type3Etats Etat; // TE_Oui: carried out
    QString Commentaire;
    uint32_t NumeroReportPunition; // 0: not postponed
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeProgrammationPunition, TAV_CHAMP(Ident), TAV_CHAMP(NumeroPunition),
                             TAV_CHAMP_DATE(DateExecution), TAV_CHAMP(PlaceExecution),
                             TAV_CHAMP(DureeExecution), TAV_CHAMP(NumeroLieuDossier),
                             TAV_CHAMP(NumeroPersonnelSurveillant),
                             TAV_CHAMP(NumeroProfesseurSurveillant),
                             TAV_CHAMP_DATE(DateRealisation), TAV_CHAMP(Etat),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(NumeroReportPunition))

class TXiProgrammationPunition : public TXiClientServeur<TypeProgrammationPunition> {
    TAV_CLASSE_XI(TXiProgrammationPunition, TXiClientServeur_)
public:
    TXiProgrammationPunition(TXiLieuDossier &ALieux, TXiPersonnel &APersonnels,
                             TXiProfesseur &AProfesseurs, TXiPunition &APunitions,
                             TXiReportPunition &AReports);
    void DeclarerReferencements() override;

    TCardinalDynArray ProgrammationsDeLieu(uint32_t ALieu) const;
    TCardinalDynArray ProgrammationsDePersonnelSurveillant(uint32_t APersonnel) const;
    TCardinalDynArray ProgrammationsDeProfesseurSurveillant(uint32_t AProfesseur) const;
    TCardinalDynArray ProgrammationsDeReport(uint32_t AReport) const;
    // By day, then stored place.
    TCardinalDynArray ProgrammationsDePunition(uint32_t APunition) const;
    // The punishment's only programming, else 0; APlusieurs when it has more than one.
    uint32_t ProgrammationUniqueDePunition(uint32_t APunition, bool &APlusieurs) const;
    // By day, then stored place, those dated from the day of ADebut to the day of AFin.
    TCardinalDynArray ProgrammationsEntreJours(double ADebut, double AFin) const;
    // The first programming pointing at the report; 0 when none.
    uint32_t ProgrammationDeReport(uint32_t AReport) const;
    // APlaceStockee is the stored place (place of the day plus one).
    uint32_t ProgrammationDePunitionALaPlace(uint32_t APunition, double ADate,
                                             uint32_t APlaceStockee) const;
    bool NumeroReportDeProgrammation(uint32_t ANumero, uint32_t &AReport) const;
    bool EstReportee(uint32_t ANumero) const;
    bool AUneDateDExecution(uint32_t ANumero) const;

    double GetDateExecution(uint32_t ANumero) const;
    // The place of the day; PlaceDuJourAucune when none or for a missing row.
    uint32_t GetPlaceExecution(uint32_t ANumero) const;
    TypeDuree GetDureeExecution(uint32_t ANumero) const;
    uint32_t GetNumeroPunition(uint32_t ANumero) const;
    uint32_t GetNumeroLieuDossier(uint32_t ANumero) const;
    QString GetCommentaire(uint32_t ANumero) const;
    // The supervising teacher when there is one, else the staff member (possibly 0); the
    // administration for a missing row.
    TypeIndividuAuteur GetSurveillant(uint32_t ANumero) const;

    // A schedulable punishment's programming, postponed or dated.
    bool EstPlanifiee(uint32_t ANumero) const;
    // Dated, placed, located or supervised; a duration alone is not enough.
    bool EstRenseignee(uint32_t ANumero) const;
    // The punishment's first programming, by day, that is not filled in; 0 when none.
    uint32_t ProgrammationVideDePunition(uint32_t APunition) const;
    bool EstRealisee(uint32_t ANumero) const;
    // Among AProgrammations[0..AIndiceHaut].
    bool UneDesProgrammationsEstRealisee(std::span<const uint32_t> AProgrammations,
                                         int32_t AIndiceHaut) const;

private:
    TXiLieuDossier &FLieux;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiPunition &FPunitions;
    TXiReportPunition &FReports;
    TIndexComparaison<TypeProgrammationPunition> *FIndexPunitionDatePlace;
    TIndexComparaison<TypeProgrammationPunition> *FIndexDatePlace;
    TIndexComparaison<TypeProgrammationPunition> *FIndexLieu;
    TIndexComparaison<TypeProgrammationPunition> *FIndexPersonnel;
    TIndexComparaison<TypeProgrammationPunition> *FIndexProfesseur;
    TIndexComparaison<TypeProgrammationPunition> *FIndexReport;
};
