#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/GenreRessource.h"
#include "school/types/IntervalDateTime.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/objets/Interface.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// How a change of a pupil's classes, parts and groups may go. The bit of each option is its
// position: callers of other processes send the set as its 16 bits.
enum TypeOptionChangementRessourcesDEleve : uint8_t {
    // A class change may cover part only of the asked dates (after the last mark; failing
    // weeks skipped); without it the change covers the asked dates exactly or is refused.
    OCRE_AccepterAjoutPartielDansLaClasse,
    // A group assignment may create the part it needs.
    OCRE_AutoriserCreationParties,
    // A group assignment reports its refusal causes instead of raising.
    OCRE_SansRemonteeErreursAjoutEleveAuGroupe,
    // A class change also takes the pupil's delegate status away.
    OCRE_AvecGestionEleveDelegue,
    // Marks and evaluations in the way are deleted instead of refusing.
    OCRE_ForcerSuppressionNotes,
    // Substitute courses do not block a part assignment.
    OCRE_SubstitutsNonBloquants,
    // The combined assignment keeps GAEV groups when the class does not change.
    OCRE_ConserverGroupesGAEVSiPasChangementClasse,
    // A part removal starts the day after the pupil's last mark in the part.
    OCRE_EnleverAPartirDerniereNote,
    // A part left empty by a removal goes when the sibling program generated it.
    OCRE_AvecSuppressionPartiesVidesDv,
    // Per-pupil parts may be changed by a part removal.
    OCRE_ForcerModificationGAPEleve,
    // A part assignment first puts a pupil without class into the part's class.
    OCRE_AffecterEleveSiSansClasse
};
using TypeOptionsChangementRessourcesDEleve =
    TEnsembleDe<TypeOptionChangementRessourcesDEleve, OCRE_AccepterAjoutPartielDansLaClasse,
                OCRE_AffecterEleveSiSansClasse>;

// The refusals of the membership changes, a message each.
TAV_EXCEPTION_SERIALISABLE(EErreurDatesIncoherentes, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurEleveSortieEtablissement, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurSansClasse, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurClasse, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurCoursSubstitutsBloquants, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurCoursAnnulablesBloquants, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurNote, EExceptionSerialisable)

// A pupil and parts of his.
struct TypePartiesDEleve {
    uint32_t NumeroEleve = 0;
    TCardinalDynArray ListeParties;
};
using TypePartiesDEleveDynArray = QList<TypePartiesDEleve>;

// Why a pupil could not be put into a group (or not on every asked day).
enum TypeCauseRefusAjoutEleveGroupe : uint8_t {
    craeg_EleveSansClasse,              // no class on some asked days
    craeg_EleveOccupe,                  // another non-GAEV part of his is in the way
    craeg_PasUnicitePartieDeClasse,     // the group has several parts in his class
    craeg_CreationPartiePasAutorisee,   // no part in his class, and none may be made
    craeg_ClasseEntiereEleveDansGroupe, // his whole class is a component of the group
    craeg_CoursSubstituts,              // substitute courses are in the way
    craeg_PresenceNotes,                // a mark or evaluation is in the way
    craeg_Exception,                    // a refusal while treating one class
    craeg_Autre                         // not (wholly) in the part's class
};
using TypeCausesRefusAjoutEleveGroupe =
    TEnsembleDe<TypeCauseRefusAjoutEleveGroupe, craeg_EleveSansClasse, craeg_Autre>;

// The one place where a pupil's membership of classes, class parts and groups changes over
// dated ranges or week domains. Dates are whole days, both ends included.
struct IServiceGestionRessourcesDeleve : IInterface {
    TAV_GUID("{C5D28A94-71E3-4B0F-9E6A-2F84B1D7C039}")

    // --- classes ---
    // ANumeroClasse 0 takes the pupil out of his classes. ADatesAjoutees: the days the change
    // gave (the days removed, for class 0).
    virtual void
    AffecterLEleveALaClasseEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                         TDateTime ADateDebut, TDateTime ADateFin,
                                         TypeOptionsChangementRessourcesDEleve AOptionsChangement,
                                         TIntervalDatetimeDynArray &ADatesAjoutees) = 0;
    virtual TPtr<IResultat> AffecterTableauDElevesALaClasseEntreLesDates(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroClasse, TDateTime ADateDebut,
        TDateTime ADateFin, TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        TypeOptionOperationTableau AOption) = 0;
    // The class change, the leaving of the parts tied to nothing kept, and the entry into
    // the chosen groups (AGenreRessources Groupe) or parts (PartieDivision), as one change.
    virtual void AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
        uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
        std::span<const uint32_t> ATableauRessources, TDateTime ADateDebut, TDateTime ADateFin,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        std::span<const uint32_t> ATableauRessourcesNonGAEVAConserver,
        TIntervalDatetimeDynArray &ADatesAjoutees) = 0;
    // Interval by interval in one transaction; ADatesAjoutees: what the last one gave.
    virtual void AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
        uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
        std::span<const uint32_t> ATableauRessources,
        std::span<const TypeIntervalDateTime> ATableauIntervalles,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        std::span<const uint32_t> ATableauRessourcesNonGAEVAConserver,
        TIntervalDatetimeDynArray &ADatesAjoutees) = 0;
    virtual void AffecterLEleveALaClasseSurLeDomaine(
        uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeNumerosCycles ADomaine,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement) = 0;
    virtual TPtr<IResultat> AffecterTableauElevesALaClasseSurLeDomaine(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroClasse,
        TypeNumerosCycles ADomaine, TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        TypeOptionOperationTableau AOption) = 0;
    virtual void EnleverLEleveDeSesClassesEntreLesDates(
        uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement) = 0;
    virtual TPtr<IResultat> EnleverTableauDElevesDeSesClassesEntreLesDates(
        std::span<const uint32_t> ATableauEleves, TDateTime ADateDebut, TDateTime ADateFin,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        TypeOptionOperationTableau AOption) = 0;
    virtual void EnleverLEleveDeSesClassesSurLeDomaine(
        uint32_t ANumeroEleve, TypeNumerosCycles ADomaine,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement) = 0;

    // --- class parts ---
    // Guarded: the pupil must be in the part's class on those days, his other parts must
    // allow it (a GAEV part takes him out of its siblings) and his marks must not stand in
    // the way.
    virtual void AffecterLEleveALaPartieEntreLesDates(
        uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut, TDateTime ADateFin,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement) = 0;
    virtual TPtr<IResultat> AffecterLEleveAuxPartiesEntreLesDates(
        uint32_t ANumeroEleve, std::span<const uint32_t> ATableauParties, TDateTime ADateDebut,
        TDateTime ADateFin, TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        TypeOptionOperationTableau AOption) = 0;
    // Run by run of consecutive weeks.
    virtual void AffecterLEleveALaPartieSurLeDomaine(
        uint32_t ANumeroEleve, uint32_t ANumeroPartie, TypeNumerosCycles ADomaine,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement) = 0;
    virtual TPtr<IResultat> AffecterTableauElevesALaPartieSurLeDomaine(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPartie,
        TypeNumerosCycles ADomaine, TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat> EnleverLesElevesDesPartiesEntreLesDates(
        const TypePartiesDEleveDynArray &APartiesEleves, TDateTime ADateDebut, TDateTime ADateFin,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        TypeOptionOperationTableau AOption) = 0;
    // Every pupil of the part over the dates leaves it, each in his own frame.
    virtual TPtr<IResultat>
    ViderLaPartieEntreLesDates(uint32_t ANumeroPartieDeClasse, TDateTime ADateDebut,
                               TDateTime ADateFin, TypeOptionsChangementRessourcesDEleve AOptions,
                               TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat>
    ViderLaPartieSurLeDomaine(uint32_t ANumeroPartieDeClasse, TypeNumerosCycles ADomaine,
                              TypeOptionsChangementRessourcesDEleve AOptions,
                              TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat> ViderTableauPartiesSurLeDomaine(
        std::span<const uint32_t> ATableauParties, TypeNumerosCycles ADomaine,
        TypeOptionsChangementRessourcesDEleve AOptions, TypeOptionOperationTableau AOption) = 0;
    // The parts hold no pupil from ADebut to AFin.
    virtual TPtr<IResultat>
    ViderTableauPartiesEntreLesDates(std::span<const uint32_t> ATableauParties, TDateTime ADebut,
                                     TDateTime AFin, TypeOptionsChangementRessourcesDEleve AOptions,
                                     TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat> AffecterTableauDEleveALaPartieEntreLesDates(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPartie, TDateTime ADebut,
        TDateTime AFin, TypeOptionsChangementRessourcesDEleve AOptions,
        TypeOptionOperationTableau AOption) = 0;
    // The pupil leaves the part from ADebut to AFin.
    virtual void
    EnleverLEleveDeLaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                         TDateTime ADebut, TDateTime AFin,
                                         TypeOptionsChangementRessourcesDEleve AOptions) = 0;
    // The pupil leaves ANumeroPartieAvant for ANumeroPartieApres (0: for none) over the dates.
    virtual void ChangerLEleveDePartieEntreLesDates(
        uint32_t ANumeroEleve, uint32_t ANumeroPartieAvant, uint32_t ANumeroPartieApres,
        TDateTime ADebut, TDateTime AFin, TypeOptionsChangementRessourcesDEleve AOptions) = 0;
    // Week by week; with OCRE_EnleverAPartirDerniereNote from the day after the pupil's last
    // mark in the part over the domain.
    virtual void
    EnleverLEleveDeLaPartieSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                        TypeNumerosCycles ADomaine,
                                        TypeOptionsChangementRessourcesDEleve AOptions) = 0;
    virtual TPtr<IResultat>
    EnleverTableauDElevesDeLaPartieSurLeDomaine(std::span<const uint32_t> ATableauEleves,
                                                uint32_t ANumeroPartie, TypeNumerosCycles ADomaine,
                                                TypeOptionsChangementRessourcesDEleve AOptions,
                                                TypeOptionOperationTableau AOption) = 0;

    // --- groups, through their parts in each of the pupil's classes ---
    // ACausesRefus is written before any refusal is raised.
    virtual void
    AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                        TDateTime ADateEntree, TDateTime ADateSortie,
                                        TypeOptionsChangementRessourcesDEleve AOptionsChangement,
                                        TypeCausesRefusAjoutEleveGroupe &ACausesRefus) = 0;
    // ACausesRefus: the causes of the pupils that were not refused.
    virtual TPtr<IResultat> AffecterTableauDElevesAuGroupeEntreLesDates(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateEntree,
        TDateTime ADateSortie, TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        TypeCausesRefusAjoutEleveGroupe &ACausesRefus, TypeOptionOperationTableau AOption) = 0;
    virtual void AffecterLEleveAuGroupeSurLeDomaine(
        uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TypeNumerosCycles ADomaine,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement) = 0;
    virtual TPtr<IResultat> AffecterTableauElevesAuGroupeSurLeDomaine(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe,
        TypeNumerosCycles ADomaine, TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        TypeOptionOperationTableau AOption) = 0;
    // A GAEV group never has a part made for it.
    virtual TPtr<IResultat> AffecterLEleveAuxGroupesEntreLesDates(
        uint32_t ANumeroEleve, std::span<const uint32_t> ATableauGroupes, TDateTime ADateEntree,
        TDateTime ADateSortie, TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        TypeOptionOperationTableau AOption) = 0;
    // Refused whole when the pupil is in the group through his whole class on some day.
    virtual void EnleverLEleveDuGroupeEntreLesDates(
        uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement) = 0;
    virtual TPtr<IResultat> EnleverTableauDElevesDuGroupeEntreLesDates(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateDebut,
        TDateTime ADateFin, TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        TypeOptionOperationTableau AOption) = 0;
    virtual void
    EnleverLEleveDuGroupeSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                      TypeNumerosCycles ADomaine,
                                      TypeOptionsChangementRessourcesDEleve AOptionsChangement) = 0;
    virtual TPtr<IResultat> EnleverTableauDElevesDuGroupeSurLeDomaine(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe,
        TypeNumerosCycles ADomaine, TypeOptionsChangementRessourcesDEleve AOptionsChangement,
        TypeOptionOperationTableau AOption) = 0;

    // The pupil leaves ANumeroGroupeAvant for ANumeroGroupeApres (0: for none) over the
    // dates. With OCRE_EnleverAPartirDerniereNote, marks left behind refuse the change.
    virtual void
    ChangerLEleveDeGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupeAvant,
                                       uint32_t ANumeroGroupeApres, TDateTime ADateDebut,
                                       TDateTime ADateFin,
                                       TypeOptionsChangementRessourcesDEleve AOptionsChangement,
                                       TypeCausesRefusAjoutEleveGroupe &ACausesRefus) = 0;

    // --- GAEV courses ---
    // The pupils to remove leave, and those to add enter, the course's GAEV parts they follow
    // it through over the weeks; a class or another part in the way refuses the whole call.
    virtual void ModifierLesElevesDuCoursGAEVSurLeDomaine(
        uint32_t ANumeroCours, TypeNumerosCycles ADomaineModification,
        std::span<const uint32_t> AElevesAEnlever, std::span<const uint32_t> AElevesAAjouter,
        TypeOptionsChangementRessourcesDEleve AOptionsChangement) = 0;

    // --- sample base and generated parts ---
    // Every membership row shifted by ADecalage days for a sample base whose year now ends
    // on ADerniereDate (it ended on AAncienneDerniereDate).
    virtual void TraiterLesRessourcesDesElevesPourFabricationBaseExempleDv(
        TDateTime ADecalage, TDateTime AAncienneDerniereDate, TDateTime ADerniereDate) = 0;
    // The parts the sibling management program generated that hold no pupil and no course go.
    virtual void SupprimerLesPartiesVidesDv() = 0;

protected:
    ~IServiceGestionRessourcesDeleve() = default;
};

// What would stand in the way of putting a pupil into a part over dates.
struct TypeEvaluationAjoutDansPartie {
    bool Incoherent = false;     // the dates could not be normalised
    bool SansClasse = false;     // no class row over the range
    bool MauvaiseClasse = false; // not (or not only, or not wholly) in the part's class
    bool Partiel = false;        // in the part's class on some days only, partial accepted
    bool DatesReduites = false;  // the pupil is not present on every asked day
    // Non-GAEV parts whose link with the part has a conflict other than substitutes; for a
    // GAEV part, the siblings the pupil is in.
    TCardinalDynArray PartiesGenantes;
    TIntervalDatetimeDynArray PeriodesGenantes;
    // Parts in the way through substitute courses only, and the days of those conflicts.
    TCardinalDynArray PartiesSubstituts;
    TIntervalDatetimeDynArray PeriodesSubstituts;
    // The latest mark or evaluation of the pupil in either kind over the days to add; 0 if none.
    TDateTime DerniereNote = 0.0;
    TDateTime DerniereNoteSubstituts = 0.0;
};

// The trials behind the windows that fill groups and parts: nothing of them is kept. In
// process only.
struct IServiceIntegriteRessourcesDEleve : IInterface {
    TAV_GUID("{C298C115-C731-4716-BE33-5344AC98AEB9}")
    // The days on which the pupil could be put into the group over the intervals.
    virtual TIntervalDatetimeDynArray SimulerAffectationAuGroupe(
        uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
        std::span<const TypeIntervalDateTime> AIntervalles, bool AAutoriserCreationParties,
        bool ASubstitutsNonBloquants, bool AForcerSuppressionNotes, bool &APartiel,
        TypeCausesRefusAjoutEleveGroupe &ACausesRefus, TCardinalDynArray &APartiesGenantes,
        TCardinalDynArray &APartiesSubstituts) = 0;
    virtual TypeEvaluationAjoutDansPartie
    EvaluerAjoutDansPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut,
                           TDateTime ADateFin, bool AAccepterPartiel) = 0;

protected:
    ~IServiceIntegriteRessourcesDEleve() = default;
};
