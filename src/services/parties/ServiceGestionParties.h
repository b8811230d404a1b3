#pragma once

#include "services/contrats/ServicesGestionParties.h"
#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServicePartieDeClasseVerifiee.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/IntervalDateTime.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QList>

#include <cstdint>
#include <map>
#include <memory>
#include <span>

// What the link check asks of the overlap analyser: a seam so that the check can be run over
// another analyser.
class IAnalyseurLienParties {
public:
    virtual ~IAnalyseurLienParties() = default;
    // The father of the child under analysis; 0 for none.
    virtual void DefinirPere(uint32_t APere) = 0;
    virtual TypeObstaclesSuperposition
    ChercherGenants(uint32_t ANumeroCours, const TypePlaceEtDuree &AEmplacement,
                    TypeObstaclesSuperposition AConditionsArret) = 0;
    // False when no search there can find a course in the way but, maybe, courses of
    // AIgnores that are no one's child; true when it cannot tell.
    virtual bool GenantsPossibles(uint32_t, const TypePlaceEtDuree &,
                                  const TypeEnsembleCardinal * /*AIgnores*/) {
        return true;
    }
    virtual void GetDetailGenantsSimples(TypeEnsembleCardinal &ANormaux,
                                         TypeEnsembleCardinal &ASubstituts,
                                         TypeEnsembleCardinal &AHisto,
                                         TypeEnsembleCardinal &AFreresNormaux) const = 0;
};

// Links between class parts under the school model's rules: only parts of one class, never a
// part with itself, never two GAEV parts of one partition; a link is obligatory only when one
// of its parts is GAEV, and a GAEV part's link with a part of another partition stays. Every
// row goes through the link-row service.
// The link checks reach the same linking and unlinking through IServiceGestionPartiesVerifiee.
class TServiceGestionParties : public TServiceDizudo,
                               public IServiceGestionParties,
                               public IServiceIntegriteGestionParties,
                               public IServiceGestionPartiesVerifiee {
    TAV_INTERFACES(TServiceGestionParties, TServiceDizudo, IServiceGestionParties,
                   IServiceIntegriteGestionParties, IServiceGestionPartiesVerifiee)
    TAV_CLASSE(TServiceGestionParties, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Already linked: only Obligatoire is rewritten on both rows.
    void LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                        bool AForcerSuppressionSubstituts) override;
    TPtr<IResultat> LierLaPartieAuxParties(uint32_t ANumeroPartie,
                                           std::span<const uint32_t> ATableauPartiesDeClasse,
                                           bool AObligatoire, bool AForcerSuppressionSubstituts,
                                           TypeOptionOperationTableau AOption) override;
    // Unlinked parts: nothing. One row only: EErreurLienPartiesAsymetrique, nothing removed.
    void DelierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) override;
    void RendreObligatoireOuPasLeLienEntreLesParties(uint32_t ANumeroPartie1,
                                                     uint32_t ANumeroPartie2,
                                                     bool AObligatoire) override;
    // No transaction of its own: the links made before a refusal stay.
    void RetablirLesLiensParDefautDeLaPartie(uint32_t ANumeroPartie,
                                             bool AForcerSuppressionSubstituts) override;
    TPtr<IResultat>
    RetablirLesLiensParDefautDesParties(std::span<const uint32_t> ATableauPartiesDeClasse,
                                        bool AForcerSuppressionSubstituts,
                                        TypeOptionOperationTableau AOption) override;

    TypeMotifsRefusLien TesterLienParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                          TCardinalDynArray &AGroupesGenants,
                                          TCardinalDynArray &ACoursNormauxCommuns,
                                          TCardinalDynArray &ACoursNormauxSimultanes) override;
    TypeMotifsRefusLien TesterLienPartiesComplet(uint32_t ANumeroPartie1,
                                                 uint32_t ANumeroPartie2) override;
    bool PeutLierLesPartiesAvantDate(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                     TDateTime ADate) override;
    TypeMotifsRefusLien TesterLienPartiesEntreDates(uint32_t ANumeroPartie1,
                                                    uint32_t ANumeroPartie2, TDateTime ADateDebut,
                                                    TDateTime ADateFin) override;
    TypeMotifsRefusLien
    TesterLienPartiesEntreDatesDetail(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                      TDateTime ADateDebut, TDateTime ADateFin,
                                      TIntervalDatetimeDynArray &APeriodesSubstituts) override;
    void VerifierLienPartiesEntreDates(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                       TDateTime ADateDebut, TDateTime ADateFin,
                                       bool AForcerSuppressionSubstituts) override;
    TCardinalDynArray PartiesIncompatiblesEntreDates(uint32_t ANumeroPartie, TDateTime ADateDebut,
                                                     TDateTime ADateFin,
                                                     TypeMotifsRefusLien AMotifsIgnores) override;
    TTypeInfosErreurRetablissementLiensDefautArray
    ErreursLiensParDefautDeLaPartie(uint32_t ANumeroPartie) override;
    bool
    TesterLiensParDefautDesParties(std::span<const uint32_t> ATableauPartiesDeClasse,
                                   TDictionnaireErreursLiensDefaut *ADictionnaireErreurs) override;

    // The core check. Refuses the structural impossibilities, then simulates the link inside
    // a nested transaction, always rolled back, and compares what the analyser finds in the
    // way of each course before and after. The year-wide form simulates by the two link
    // rows, the dated form by a temporary pupil in both parts over the period. Without
    // ACollecter the first conflict raises; with it every course is examined and the
    // normal-course refusal, when there is one, wins. Forced (and not collecting), the
    // substitute and history courses in the way lose the conflicting weeks after the
    // rollback, inside the caller's transaction.
    void TesterLien(uint32_t APartie1, uint32_t APartie2, bool AAvecDates, TDateTime ADateDebut,
                    TDateTime ADateFin, bool ACollecter, bool AForcerSuppressionSubstituts);

protected:
    void DefinirProxies() override;
    // The analyser of one check run.
    virtual std::unique_ptr<IAnalyseurLienParties>
    CreerAnalyseur(TypeModeAnalyseSuperposition AMode);

private:
    struct TCompteRendu;
    TTypeInfosErreurRetablissementLiensDefautArray
    CalculerLiensParDefaut(uint32_t APartie, bool ASimulation, bool AForcerSuppressionSubstituts);
    // The refusal bits of one check run inside a level always rolled back.
    TypeMotifsRefusLien Motifs(uint32_t APartie1, uint32_t APartie2, bool AAvecDates,
                               TDateTime ADateDebut, TDateTime ADateFin, bool ACollecter,
                               TCompteRendu *ACompteRendu);
    void VerifierLienExistant(uint32_t APartie1, uint32_t APartie2);
    void VerifierObligatoire(uint32_t APartie1, uint32_t APartie2, bool AObligatoire);
    void VerifierSuppressionLienGAEV(uint32_t APartie1, uint32_t APartie2);
    void VerifierPasMemePartie(uint32_t APartie1, uint32_t APartie2);
};
