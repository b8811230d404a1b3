#pragma once

#include "school/requetes/RequetesEleveClasse.h"
#include "school/types/GAEV.h"

// The pupil queries' membership tests and presence periods. A resource is a class, a part or
// a group; any other genre is never a membership.
class TRequetesEleveAppartenance : public TRequetesEleveClasse {
    TAV_CLASSE(TRequetesEleveAppartenance, TRequetesEleveClasse)
public:
    using TRequetesEleveClasse::TRequetesEleveClasse;

    // At some moment of the period.
    bool EstEleveDansRessourceEntreDates(uint32_t AEleve, TypeGenreRessource AGenre,
                                         uint32_t ANumero, TDateTime ADebut, TDateTime AFin,
                                         TypeOptionElevesGAEV AOption) const;
    // With AEntier, on every day of the period: memberships that touch count as one.
    bool EstEleveDansClasseEntreDates(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                      TDateTime AFin, bool AEntier) const;
    bool EstEleveDansClasseALaDate(uint32_t AEleve, uint32_t AClasse, TDateTime ADate) const {
        return EstEleveDansClasseEntreDates(AEleve, AClasse, ADate, ADate, false);
    }
    bool EstEleveDansPartieEntreDates(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                      TDateTime AFin, TypeOptionElevesGAEV AOption) const;
    bool EstEleveDansGroupeEntreDates(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                      TDateTime AFin, TypeOptionElevesGAEV AOption) const;
    bool EstEleveDansGroupeALaDate(uint32_t AEleve, uint32_t AGroupe, TDateTime ADate) const {
        return EstEleveDansGroupeEntreDates(AEleve, AGroupe, ADate, ADate, GAEV_SansImportance);
    }
    bool EstEleveDansClassePendantGroupe(uint32_t AEleve, uint32_t AClasse, uint32_t AGroupe,
                                         TDateTime ADebut, TDateTime AFin) const;
    // False for an empty list.
    bool TousLesElevesDansRessourceALaDate(std::span<const uint32_t> AEleves, uint32_t ANumero,
                                           TypeGenreRessource AGenre, TDateTime ADate) const;

    // No class membership at all, whatever the dates.
    bool EstEleveSansClasse(uint32_t AEleve) const;
    bool EstEleveSansClasseADateDansIntervalles(
        uint32_t AEleve, TDateTime ADate, std::span<const TypeIntervalDateTime> AIntervalles) const;
    bool EstEleveSortiSansClasseADateDansIntervalles(
        uint32_t AEleve, TDateTime ADate, std::span<const TypeIntervalDateTime> AIntervalles) const;
    bool EstEleveSortiSansClasseADateSurDomaine(uint32_t AEleve, TDateTime ADate,
                                                TypeDomaine ADomaine) const;
    bool EstEleveSortiSansClasseAujourdhuiSurDomaine(uint32_t AEleve, TypeDomaine ADomaine) const;
    TCardinalDynArray ElevesSansClasseSurAnnee(std::span<const uint32_t> AEleves) const;

    // Normalised presence periods; with AClip cut to the period.
    TIntervalDatetimeDynArray IntervallesDEleveDansRessource(uint32_t AEleve,
                                                             TypeGenreRessource AGenre,
                                                             uint32_t ANumero, TDateTime ADebut,
                                                             TDateTime AFin, bool AClip) const;
    // Class 0: any class.
    TIntervalDatetimeDynArray IntervallesDEleveDansClasse(uint32_t AEleve, uint32_t AClasse,
                                                          TDateTime ADebut, TDateTime AFin,
                                                          bool AClip) const;
    // The end of the last of those intervals, unclipped; 0 when none.
    TDateTime DateFinDerniereAppartenanceClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                                TDateTime AFin) const;
    TIntervalDatetimeDynArray IntervallesDEleveEnClasse(uint32_t AEleve, TDateTime ADebut,
                                                        TDateTime AFin, bool AClip) const {
        return IntervallesDEleveDansClasse(AEleve, 0, ADebut, AFin, AClip);
    }
    // Real memberships only.
    TIntervalDatetimeDynArray IntervallesDEleveDansPartie(uint32_t AEleve, uint32_t APartie,
                                                          TDateTime ADebut, TDateTime AFin,
                                                          bool AClip) const;
    // Without AClip, each merged period meeting the period is kept whole.
    TIntervalDatetimeDynArray IntervallesDEleveDansGroupe(uint32_t AEleve, uint32_t AGroupe,
                                                          TDateTime ADebut, TDateTime AFin,
                                                          bool AClip) const;
    TIntervalDatetimeDynArray IntervallesCommunsDeParties(uint32_t APartie,
                                                          uint32_t AAutrePartie) const;
    bool PartieCommuneToutelAnnee(uint32_t APartie, uint32_t AAutrePartie) const;

    // Bounds of the presence; false when there is none.
    bool BornesDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ANumero,
                                   TDateTime ADebut, TDateTime AFin, bool AClip,
                                   TDateTime &APremier, TDateTime &ADernier) const;
    TDateTime DerniereDateDEleveDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                           TDateTime AFin) const;
    TDateTime DerniereDateCommuneDesElevesDansRessource(std::span<const uint32_t> AEleves,
                                                        TypeGenreRessource AGenre, uint32_t ANumero,
                                                        TDateTime ADebut, TDateTime AFin,
                                                        bool AClip) const;
    // The start of the last run of touching class memberships; AFin + 1 without one.
    TDateTime DebutDerniereSuiteDeClasses(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    // The end of the first run; ADebut - 1 without one.
    TDateTime FinPremiereSuiteDeClasses(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    // 0 when none.
    TDateTime DebutDernierLienDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                         TDateTime AFin) const;
    TDateTime DerniereDateDEleveEnClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;

    // Weeks of the presence; for a group without AClip, the run of weeks around the period.
    TypeDomaine DomaineDEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                           uint32_t ANumero, TDateTime ADebut, TDateTime AFin,
                                           bool AClip, TypeOptionElevesGAEV AOption) const;
    TypeDomaine
    DomaineDEleveDansRessourceSurIntervalles(uint32_t AEleve, TypeGenreRessource AGenre,
                                             uint32_t ANumero,
                                             std::span<const TypeIntervalDateTime> AIntervalles,
                                             bool AClip, TypeOptionElevesGAEV AOption) const;

protected:
    // The periods of the pupil's memberships of that genre and resource (any resource for 0)
    // meeting the period, cut to it with AClip; normalised.
    TIntervalDatetimeDynArray IntervallesDeRelations(uint32_t AEleve, TypeGenreRessource AGenre,
                                                     uint32_t ARessource, TDateTime ADebut,
                                                     TDateTime AFin, bool AClip) const;
    // The memberships of the pupil in that resource (any for 0) meeting the period.
    TCardinalDynArray RelationsDansRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                             uint32_t ARessource, TDateTime ADebut,
                                             TDateTime AFin) const;
    bool EstPartieGaev(uint32_t APartie) const;
};
