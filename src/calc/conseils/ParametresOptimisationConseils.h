#pragma once

// The order of the council optimisation criteria, as the optimiser window shows and changes
// it: four ranks in the calculator parameters, rank 1 holding the overlaps between councils,
// which the window never changes. A user's choice becomes a new list, stored through the
// calculator-parameters service.

#include "school/types/OptionsCalcul.h"

#include <QString>

#include <cstdint>

class TBaseViVur;

class TAffTav_ParametresOptimisationConseils {
public:
    explicit TAffTav_ParametresOptimisationConseils(TBaseViVur &ABase) : FBase(ABase) {}

    TypeListePrioOptimConseil ListePriorites() const;
    // A removal (tcocAucun) moves the following ranks up; a criterion lands on the first
    // empty rank at or before ARang and swaps with the rank it replaces when already listed.
    static TypeListePrioOptimConseil NouvelleListe(const TypeListePrioOptimConseil &AListe,
                                                   TypeOrdreOptimConseil ARang,
                                                   TypeChoixOptimConseil AChoix);
    // NouvelleListe of the current list, stored.
    void ModifierChoix(TypeOrdreOptimConseil ARang, TypeChoixOptimConseil AChoix);
    TypeGenreSuperpositionConseil GenreSuperposition() const;
    void ModifierGenreSuperposition(TypeGenreSuperpositionConseil AGenre);
    // "<supprimer>" for tcocAucun offered in a list whose current choice is a criterion.
    static QString LibelleChoix(TypeChoixOptimConseil AChoix, TypeChoixOptimConseil ACourant);

private:
    TBaseViVur &FBase;
};
