#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TAssociationCardinalDomaine;
class TParametresAnnee;
class TParametresGrille;
class TRequetesPlaces;
class TXiJourFerie;

// Whether a slot of the weekly grid falls on a public holiday in given weeks.
class TRequetesJourFerie : public TRequetesViVUR {
    TAV_CLASSE(TRequetesJourFerie, TRequetesViVUR)
public:
    TRequetesJourFerie(TXiJourFerie &AJoursFeries, TParametresAnnee &AAnnee, TParametresGrille &,
                       TRequetesPlaces &APlaces);

    // Weeks 1 to 63 of ADomaine are visited in order. Without a collector the walk stops at
    // the first holiday; with one, every holiday met is collected with all its weeks.
    // AHorsAnneeFerie counts a date outside the school year as a holiday, never collected.
    bool EstPlaceFerieSurDomaine(int32_t APlace, TypeDomaine ADomaine,
                                 TAssociationCardinalDomaine *ACollecteur,
                                 bool AHorsAnneeFerie) const;
    // A week outside 0..63 is the empty domain.
    bool EstPlaceFerieEnSemaine(int32_t APlace, int32_t ASemaine,
                                TAssociationCardinalDomaine *ACollecteur,
                                bool AHorsAnneeFerie) const;
    bool EstPlaceFerieEnSemaine(int32_t APlace, int32_t ASemaine, bool AHorsAnneeFerie) const {
        return EstPlaceFerieEnSemaine(APlace, ASemaine, nullptr, AHorsAnneeFerie);
    }

private:
    TXiJourFerie &FJoursFeries;
    TParametresAnnee &FAnnee;
    TRequetesPlaces &FPlaces;
};
