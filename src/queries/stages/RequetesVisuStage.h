/*
 * Declares the queries that word internships for display. The constructor takes a wide set of
 * tables and queries but keeps the few that the texts read, and the methods are const lookups over
 * them with no cached result. StrPeriode is static because it needs nothing but the period, which
 * lets it be used without an instance.
 */
#pragma once

#include "queries/eleves/RequetesVisuEleve.h"
#include "school/familles/Entreprise.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/stages/RequetesSessionDeStage.h"
#include "school/stages/Stage.h"
#include "school/stages/SuiviStage.h"
#include "school/viescolaire/LieuDossier.h"

#include <QString>

#include <cstdint>

// These types appear only as reference parameters, most of them unnamed, so their headers are not
// needed here.
class TRequetesStage;
class TXiFonctionEntreprise;
class TXiMaitreDeStage;
class TXiSessionDeStage;
class TXiObjetDossier;
class TXiTypeDeStage;
class TXiRelationStageMaitreDeStage;
class TXiRelationStageProfesseur;
class TRequetesMessage;
class TRequetesVisuProfesseur;
class TRequetesVisuPersonnel;
class TXiSessionDeStageHistorique;
class TXiPeriodeNotation;
class TXiRelationStagePeriodeNotation;
class TXiDatesStage;
class TXiSujetDeStage;
class TRequetesVisuClasse;
class TRequetesVisuEntreprise;
class TRequetesVisuMaitreDeStage;
class TXiNatureFrais;
class TXiFraisStage;
class TXiDevise;
class TRequetesVisuProfesseurHistorique;

// The texts of internships: their periods and sessions, the place of a follow-up, the company
// and the pupil.
class TRequetesVisuStage : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuStage, TRequetesViVUR)
public:
    // The unnamed parameters are accepted but not stored, so no text can depend on them. To use
    // one, name it, add a reference member and initialise it in the order of the member
    // declarations.
    TRequetesVisuStage(TRequetesStage &, TXiEntreprise &AEntreprises, TXiFonctionEntreprise &,
                       TXiMaitreDeStage &, TXiSessionDeStage &, TXiStage &AStages,
                       TXiSuiviStage &ASuivis, TXiObjetDossier &, TXiLieuDossier &ALieux,
                       TXiTypeDeStage &, TXiRelationStageMaitreDeStage &,
                       TXiRelationStageProfesseur &, TRequetesMessage &,
                       TRequetesSessionDeStage &ASessions, TRequetesVisuProfesseur &,
                       TParametresAnnee &AAnnee, TRequetesVisuPersonnel &,
                       TXiSessionDeStageHistorique &, TXiPeriodeNotation &,
                       TXiRelationStagePeriodeNotation &, TXiDatesStage &, TXiSujetDeStage &,
                       TRequetesVisuEleve &AEleves, TRequetesVisuClasse &,
                       TRequetesVisuEntreprise &, TRequetesVisuMaitreDeStage &, TXiNatureFrais &,
                       TXiFraisStage &, TXiDevise &, TRequetesVisuProfesseurHistorique &)
        : FEntreprises(AEntreprises), FStages(AStages), FSuivis(ASuivis), FLieux(ALieux),
          FSessions(ASessions), FAnnee(AAnnee), FEleves(AEleves) {}

    // "du %s au %s" with both dates in the short numeric format.
    static QString StrPeriode(const TypeIntervalDateTime &APeriode, bool AAvecAnnee);
    // The session's periods from the school year's first date on, joined by "; ".
    QString StrDatesSessionDeStage(uint32_t ASession, bool AAvecAnnee) const;
    // The name of the place the follow-up refers to; "" when either the follow-up or the place is
    // not found.
    QString StrLieuSuivi(uint32_t ASuivi) const;
    // The company name of the internship, "" when the internship is not found.
    QString StrEntreprise(uint32_t AStage) const;
    // AMode is handed on to the pupil texts, which do the formatting.
    QString StrEleve(uint32_t AStage, TypeModeNomEtPrenom AMode) const;

private:
    // None of these objects is owned; each must outlive this one.
    TXiEntreprise &FEntreprises;
    TXiStage &FStages;
    // Gives the place's number, which is then looked up in FLieux.
    TXiSuiviStage &FSuivis;
    TXiLieuDossier &FLieux;
    TRequetesSessionDeStage &FSessions;
    // Supplies the first date, below which StrDatesSessionDeStage drops a period.
    TParametresAnnee &FAnnee;
    TRequetesVisuEleve &FEleves;
};
