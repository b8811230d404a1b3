#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/familles/Entreprise.h"
#include "school/stages/Devise.h"
#include "school/stages/EnumerationsStage.h"
#include "school/stages/HorairesStages.h"
#include "school/stages/OffreDeStage.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/SessionDeStageHistorique.h"
#include "school/stages/SujetDeStage.h"

#include <QString>
#include <cstdint>

class TParametresGrille;

// One pupil's internship in a company.
struct TypeStage {
    uint32_t Ident;
    uint32_t NumeroEleve;          // never 0
    uint32_t NumeroSessionDeStage; // this year's session; 0: none
    uint32_t NumeroOffreDeStage;   // 0: none
    uint32_t NumeroEntreprise;     // 0 while none is found
    uint32_t NumeroSujetDeStage;   // 0: none
    QString SujetDetaille;
    QString ModalitesConcertation;
    QString Objectifs;
    QString ActivitesPrevues;
    QString CompetencesVisees;
    QString ModalitesEvaluation;
    QString Commentaire;
    TDateTime DateInterruption;            // 0.0 unless broken off
    uint32_t NumeroSessionStageHistorique; // an earlier year's session; 0: none
    TypeOptionsStage Options;
    TypeHoraireHebdomadaireStage HorairesHebdomadaires;
    bool ParticipationFraisStage;
    bool Derogation;
    bool EstExtrait;
    double Remuneration;
    uint32_t NumeroDevise; // 0: none
    QString ObservationEvaluationEleve;
    TypesEtatConventionStage EtatsConvention;
    TypesDocumentsReceptionnes DocumentsReceptionnes;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeStage, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroSessionDeStage), TAV_CHAMP(NumeroOffreDeStage),
                             TAV_CHAMP(NumeroEntreprise), TAV_CHAMP(NumeroSujetDeStage),
                             TAV_CHAMP(SujetDetaille), TAV_CHAMP(ModalitesConcertation),
                             TAV_CHAMP(Objectifs), TAV_CHAMP(ActivitesPrevues),
                             TAV_CHAMP(CompetencesVisees), TAV_CHAMP(ModalitesEvaluation),
                             TAV_CHAMP(Commentaire), TAV_CHAMP_DATE(DateInterruption),
                             TAV_CHAMP(NumeroSessionStageHistorique), TAV_CHAMP(Options),
                             TAV_CHAMP(HorairesHebdomadaires), TAV_CHAMP(ParticipationFraisStage),
                             TAV_CHAMP(Derogation), TAV_CHAMP(EstExtrait), TAV_CHAMP(Remuneration),
                             TAV_CHAMP(NumeroDevise), TAV_CHAMP(ObservationEvaluationEleve),
                             TAV_CHAMP(EtatsConvention), TAV_CHAMP(DocumentsReceptionnes))

class TXiStage_Base : public TXiClientServeur<TypeStage> {
    TAV_CLASSE_XI(TXiStage_Base, TXiClientServeur_)
public:
    // AGrille may be nil: every day is then worked.
    TXiStage_Base(TParametresGrille *AGrille, TXiDevise &ADevises, TXiEleve &AEleves,
                  TXiEntreprise &AEntreprises, TXiOffreDeStage &AOffres,
                  TXiSessionDeStage &ASessions, TXiSessionDeStageHistorique &ASessionsHistoriques,
                  TXiSujetDeStage &ASujets);
    void DeclarerReferencements() override;

protected:
    TParametresGrille *FGrille;
    TXiDevise &FDevises;
    TXiEleve &FEleves;
    TXiEntreprise &FEntreprises;
    TXiOffreDeStage &FOffres;
    TXiSessionDeStage &FSessions;
    TXiSessionDeStageHistorique &FSessionsHistoriques;
    TXiSujetDeStage &FSujets;
    using TIndex = TIndexComparaison<TypeStage>;
    TIndex *FIndexSessionEleve, *FIndexEntrepriseEleve, *FIndexOffre, *FIndexEleve,
        *FIndexHistoriqueExtrait, *FIndexEntrepriseSessions, *FIndexEntrepriseHistorique,
        *FIndexExtraitHistorique, *FIndexEtatsConvention, *FIndexDocumentsReceptionnes,
        *FIndexSessionHistorique, *FIndexDevise, *FIndexSujet;
};

class TXiStage : public TXiStage_Base {
    TAV_CLASSE_XI(TXiStage, TXiStage_Base)
public:
    using TXiStage_Base::TXiStage_Base;

    // The grid's working days 08:00-12:00 and 14:00-17:00, the currency "EUR" (read at the
    // call), extracted.
    void ValeursParDefautDe(TypeStage &ARecord) const override;

    TCardinalDynArray StagesDeEleve(uint32_t AEleve) const;
    // By earlier year's session.
    TCardinalDynArray StagesDeEntreprise(uint32_t AEntreprise) const;
    TCardinalDynArray StagesDeOffre(uint32_t AOffre) const;
    // By earlier year's session.
    TCardinalDynArray StagesDeSession(uint32_t ASession) const;
    TCardinalDynArray StagesDeSessionHistorique(uint32_t ASessionHistorique) const;
    TCardinalDynArray StagesDeDevise(uint32_t ADevise) const;
    TCardinalDynArray StagesDeSujet(uint32_t ASujet) const;
    TCardinalDynArray StagesDeSessionEtEleve(uint32_t ASession, uint32_t AEleve) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    uint32_t GetNumeroSessionDeStage(uint32_t ANumero) const;
    uint32_t NumeroSessionDeStageDeStage(uint32_t ANumero) const {
        return GetNumeroSessionDeStage(ANumero);
    }
    // Of an earlier year's session and of none of this year.
    bool EstStageHistorique(uint32_t ANumero) const;
    // In the pupil's order, the historical ones only when asked.
    TCardinalDynArray StagesDeEleveFiltres(uint32_t AEleve, bool AAvecHistoriques) const;
    // Ascending: those not broken off, the historical ones only when asked.
    TCardinalDynArray StagesEnCoursDeEleve(uint32_t AEleve, bool AAvecHistoriques) const;
    // Ascending.
    TCardinalDynArray StagesAvecSession() const;
    // The company's internships with both an offer and a session of this year, by pupil.
    TCardinalDynArray StagesDeEntrepriseAvecOffreEtSession(uint32_t AEntreprise) const;
    // Ascending; empty for session 0. Each filter: 1 with, 2 without (a company, an earlier
    // year's session), anything else all.
    TCardinalDynArray StagesFiltresDeSession(uint32_t ASession, int32_t AFiltreEntreprise,
                                             int32_t AFiltreHistorique) const;
};
