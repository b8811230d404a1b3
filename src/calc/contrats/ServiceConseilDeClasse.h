#pragma once

// The class-council service, by the operations the calculation layer calls of it; the
// service layer's declaration is this one, and the council service implements it.

#include "core/conteneurs/EnsembleDe.h"
#include "core/objets/Interface.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

// What the service may do when it adds a resource to a council.
enum TypeOptionModificationConseil : uint8_t {
    omcAjoutRessource,             // add the resource when the council does not have it
    omcDepositionConseil,          // unplace the council when the change requires it
    omcAnnulationCoursPrioritaire, // accept that courses are cancelled
    omcTenterAjoutNonObligatoire
};
using TypeOptionsModificationConseil =
    TEnsembleDe<TypeOptionModificationConseil, omcAjoutRessource, omcTenterAjoutNonObligatoire>;

// What a change of a council's resource did; a refusal is an answer, not an exception.
enum TypeResultatModificationConseil : uint8_t {
    rmcOK,
    rmcKO,
    rmcAnnulationCours,
    rmcDepositionConseil,
    rmcRessourceAbsente
};
using TypeResultatsModificationConseil =
    TEnsembleDe<TypeResultatModificationConseil, rmcOK, rmcRessourceAbsente>;

struct IServiceConseilDeClasse : IInterface {
    TAV_GUID("{450E046B-6AD4-4F70-B70A-7A02B95CAEF3}")
    // A new council on the model, in the current transaction.
    virtual void CreerSurModele(TypeConseilDeClasse &AConseilDeClasse, uint32_t &ANumeroCree) = 0;
    virtual TypeResultatsModificationConseil
    AjouterRessourceEx(uint32_t ANumeroConseil, TypeGenreRessourceEx AGenreRessourceEx,
                       uint32_t ANumeroRessource, bool AObligatoire,
                       const TypeOptionsModificationConseil &AOptionsModification) = 0;
    virtual void SupprimerRessourceEx(uint32_t ANumeroConseil,
                                      TypeGenreRessourceEx AGenreRessourceEx,
                                      uint32_t ANumeroRessource) = 0;
    // The courses kept despite the council go (with their links); with
    // ASeulementCoEnseignement only those kept through co-teaching.
    virtual void SupprimerMaintiensDeCoursSousConseil(uint32_t ANumeroConseil,
                                                      bool ASeulementCoEnseignement) = 0;

protected:
    ~IServiceConseilDeClasse() = default;
};
