#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RequetesCPCalculMoyenne.h"
#include "school/types/GenreNotation.h"
#include "school/types/ParametresSelonPays.h"
#include "school/types/TypesNotation.h"

#include <cstdint>
#include <functional>
#include <span>

class TInfosAcquisitions;
class TParametresNotation;
class TRequetesCoefficient;
class TRequetesEleve;
class TRequetesServiceNotation;
class TXiClasse;
class TXiCoefficientGeneral;
class TXiMoyenneEleveSaisie;
class TXiMoyenneSousMatiere;
class TXiNiveau;
class TXiNiveauDAcquisition;
class TXiNoteDEleve;
class TXiRelationDevoirService;
class TXiRelationEleveJeuCoefficient;
class TXiRelationPeriodeNotationClasse;
class TXiRelationProfMetaMatiere;
class TXiService;
class TXrEverer;
struct TypeMoyenneSousMatiere;

// Adds a pupil's competence results to a tally of levels (each weighed by its evaluation's
// coefficient when asked). The yearly general average falls back on it; empty, it adds
// nothing.
using TAcquisitionsDEleve =
    std::function<void(uint32_t AEleve, TInfosAcquisitions &AInfos, bool AAvecCoefficients)>;

// The averages of the school base: a pupil's four averages in a service (brute, net, hyper,
// deliberated) for a period or the year, the hyper-note of a mark, the scales of classes and
// levels, and what combines them over services, meta-subjects, classes and the general
// average. Reads only; every working table is local to one call. An average for which
// nothing counts is NoteVide.
class TRequetesCalculMoyenne : public TRequetesCPCalculMoyenne {
    TAV_CLASSE(TRequetesCalculMoyenne, TRequetesCPCalculMoyenne)
public:
    // The country parameters are copied: a later change of them is not seen.
    TRequetesCalculMoyenne(TXiClasse &AClasses, TXiCoefficientGeneral &ACoefficients,
                           TXrEverer &ADevoirs, TXiMoyenneEleveSaisie &AMoyennesSaisies,
                           TXiNiveau &ANiveaux, TXiNiveauDAcquisition &ANiveauxAcquisition,
                           TXiNoteDEleve &ANotes, TXiPeriodeNotation &APeriodes,
                           TXiRelationDevoirService &ADevoirsServices,
                           TXiRelationEleveJeuCoefficient &AJeux,
                           TXiRelationPeriodeNotationClasse &APeriodesClasses,
                           TXiRelationProfMetaMatiere &AProfsMetaMatieres, TXiService &AServices,
                           TParametresAnnee &AAnnee, TParametresNotation &ANotation,
                           const TypeParametresSelonPays &APays,
                           TRequetesCoefficient &ARequetesCoefficient,
                           TAcquisitionsDEleve AAcquisitions, TRequetesEleve &ARequetesEleve,
                           TRequetesServiceNotation &AServicesNotation);

    int32_t GetInvPrecisionNotation() const override;

    // --- scales ---
    TypeNote BaremeParDefaut() const { return FBaremeParDefaut; }
    // 1 for level 0 or an absent level.
    TypeNote BaremeDeNiveau(uint32_t ANiveau) const;
    TypeNote BaremeDeClasse(uint32_t AClasse) const;

    // --- one pupil in one service ---
    // A subject service with active sub-services or attached services is averaged from them
    // alone. With AAvecListe, AListe receives the pupil's marks (net or brute table), by date
    // (ascending with AOrdreCroissant, else most recent first); otherwise AListe is kept.
    void CalculerMoyennesEleveDansService(
        uint32_t AEleve, uint32_t AService, const TypeFiltrePeriodeNotation &AFiltre,
        uint32_t AProfesseur, uint32_t AClasse, TDateTime ADateLimite, bool AAvecSousServices,
        bool AAvecRattaches, TypeGenreHyperNote AGenreHyperNote, bool AOrdreCroissant,
        bool AAvecListe, bool AListeNette, TypeNote &ABrute, TypeNote &ANette, TypeNote &AHyper,
        TypeNote &ADeliberee, TypeNote &ABareme, TypeTableauDeNotes &AListe) const;
    void MoyennesEleveDansServiceSurPeriode(uint32_t AEleve, uint32_t AService,
                                            uint8_t AGenreFiltre, uint32_t APeriode,
                                            uint32_t AProfesseur, uint32_t AClasse,
                                            TDateTime ADateLimite,
                                            TypeGenreHyperNote AGenreHyperNote, TypeNote &ABrute,
                                            TypeNote &ANette, TypeNote &AHyper,
                                            TypeNote &ABareme) const;
    // Over the official periods of the class's notation kind, weighed by the class's period
    // coefficients (the brute average unweighted).
    void CalculerMoyennesAnnuellesEleveService(
        uint32_t AEleve, uint32_t AService, TypeGenreNotation AGenreNotation, uint32_t AProfesseur,
        uint32_t AClasse, TDateTime ADateLimite, bool ASurPeriodesCloturees,
        TypeGenreHyperNote AGenreHyperNote, bool AAvecListe, bool AOrdreCroissant, bool AListeNette,
        TypeNote &ABrute, TypeNote &ANette, TypeNote &AHyper, TypeNote &ADeliberee,
        TypeNote &ABareme, TypeTableauDeNotes &AMoyennesNettes, TypeTableauDeNotes &AListe) const;
    void MoyennesAnnuellesEleveService(uint32_t AEleve, uint32_t AService,
                                       TypeGenreNotation AGenreNotation, uint32_t AProfesseur,
                                       uint32_t AClasse, TypeGenreHyperNote AGenreHyperNote,
                                       TypeNote &ABrute, TypeNote &ANette, TypeNote &AHyper,
                                       TypeNote &ADeliberee) const;

    // The mark carried against the results of the other teachers of the homework's
    // meta-subject; ANote itself when it is no number or nothing compares.
    TypeNote HyperNoteDuDevoir(uint32_t ADevoir, TypeNote ANote,
                               TypeGenreHyperNote AGenreHyperNote) const;

    // --- combined averages ---
    // Only subject services count; an optional one adds its points above half the scale to
    // the weighted averages, unless every service is optional.
    void MoyennesEleveDansServices(uint32_t AEleve, std::span<const uint32_t> AServices,
                                   const TypeFiltrePeriodeNotation &AFiltre,
                                   TypeGenreNotation AGenreNotation, uint32_t AProfesseur,
                                   uint32_t AClasse, TDateTime ADateLimite,
                                   bool ASurPeriodesCloturees, TypeGenreHyperNote AGenreHyperNote,
                                   TypeArrondi AArrondi, TypeNote &ABrute, TypeNote &ANette,
                                   TypeNote &AHyper, TypeNote &ADeliberee, TypeNote &ABareme) const;
    void MoyennesEleveDansMetaMatiere(uint32_t AEleve, uint32_t AMetaMatiere,
                                      const TypeFiltrePeriodeNotation &AFiltre,
                                      TypeGenreNotation AGenreNotation, uint32_t AProfesseur,
                                      uint32_t AClasse, TDateTime ADateLimite,
                                      bool ASurPeriodesCloturees,
                                      TypeGenreHyperNote AGenreHyperNote, TypeNote &ABrute,
                                      TypeNote &ANette, TypeNote &AHyper, TypeNote &ADeliberee,
                                      TypeNote &ABareme) const;
    // The plain mean of the class's pupils' averages in the meta-subject.
    void MoyennesClasseDansMetaMatiere(uint32_t AClasse, uint32_t AMetaMatiere,
                                       const TypeFiltrePeriodeNotation &AFiltre,
                                       uint32_t AProfesseur, TDateTime ADateLimite,
                                       bool ASurPeriodesCloturees,
                                       TypeGenreHyperNote AGenreHyperNote, TypeNote &ABrute,
                                       TypeNote &ANette, TypeNote &AHyper) const;
    void MoyenneAnnuelleClasseDansMetaMatiere(uint32_t AClasse, uint32_t AMetaMatiere,
                                              TDateTime ADateLimite, bool ASurPeriodesCloturees,
                                              TypeNote &ANette) const;
    // The net averages of the pupil's subject services without attachment, weighed by the
    // general coefficients, rounded as the class's period says.
    void MoyenneGeneraleEleve(uint32_t AEleve, const TypeFiltrePeriodeNotation &AFiltre,
                              TypeGenreNotation AGenreNotation, uint32_t AProfesseur,
                              uint32_t AClasse, TDateTime ADateLimite, bool ASurPeriodesCloturees,
                              TypeNote &AMoyenne, TypeNote &ABareme) const;
    // Without any average, the mean of the points of the pupil's competence results, on the
    // expert level's points.
    void MoyenneGeneraleAnnuelleEleve(uint32_t AEleve, TypeNote &AMoyenne, TypeNote &ABareme) const;

private:
    struct TTablesMoyennes;
    struct TContexteNotes;

    TypeEnsembleCardinal ServicesDeCalcul(uint32_t AEleve, uint32_t AService, uint32_t AClasse,
                                          const TypeFiltrePeriodeNotation &AFiltre,
                                          bool AAvecSousServices, bool AAvecRattaches) const;
    void AjouterNotesDansMoyenneSousMatiere(const TContexteNotes &AContexte, uint32_t AService,
                                            TXiMoyenneSousMatiere &ATable) const;
    void AjouterNotesDuService(const TContexteNotes &AContexte, uint32_t AService,
                               TypeMoyenneSousMatiere &ALigne,
                               TypeEnsembleCardinal &AComptes) const;
    void AjouterNoteDuDevoir(const TContexteNotes &AContexte, uint32_t ADevoir,
                             TypeMoyenneSousMatiere &ALigne, TypeEnsembleCardinal &AComptes) const;
    void CalculerMoyennesSousMatieres(const TXiMoyenneSousMatiere &ATable, TypeNote ABareme,
                                      TypeGenreHyperNote AGenreHyperNote,
                                      TTablesMoyennes &ATables) const;
    // An average appended as a mark on ABareme: never optional, a bonus mark with ABonus.
    void AjouterMoyenne(TypeNote ANote, TypeCoefficient ACoefficient, bool ABonus, TypeNote ABareme,
                        TypeTableauDeNotes &ATableau) const;
    TypeFiltrePeriodeNotation FiltreAnnee(uint8_t AGenre, uint32_t APeriode) const;

    TXiClasse &FClasses;
    TXiCoefficientGeneral &FCoefficients;
    TXrEverer &FDevoirs;
    TXiMoyenneEleveSaisie &FMoyennesSaisies;
    TXiNiveau &FNiveaux;
    TXiNiveauDAcquisition &FNiveauxAcquisition;
    TXiNoteDEleve &FNotes;
    TXiPeriodeNotation &FPeriodes;
    TXiRelationDevoirService &FDevoirsServices;
    TXiRelationEleveJeuCoefficient &FJeux;
    TXiRelationPeriodeNotationClasse &FPeriodesClasses;
    TXiRelationProfMetaMatiere &FProfsMetaMatieres;
    TXiService &FServices;
    TParametresAnnee &FAnnee;
    TParametresNotation &FNotation;
    TypeNote FBaremeParDefaut;
    TRequetesCoefficient &FRequetesCoefficient;
    TAcquisitionsDEleve FAcquisitions;
    TRequetesEleve &FRequetesEleve;
    TRequetesServiceNotation &FServicesNotation;
};
