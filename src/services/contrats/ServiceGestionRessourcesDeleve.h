#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/IntervalDateTime.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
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
