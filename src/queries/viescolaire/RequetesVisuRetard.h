#pragma once

#include "school/calendrier/LibelleHoraire.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/viescolaire/RequetesRetard.h"
#include "school/viescolaire/Retard.h"

#include <QString>

#include <cstdint>

class TXiMatiere;
class TXiMotifRetard;
class TRequetesPlaces;
class TParametresAbsenceEleve;

// The date text of a lateness, with the short day name and the time the pupil arrived.
class TRequetesVisuRetard : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuRetard, TRequetesViVUR)
public:
    TRequetesVisuRetard(TParametresGrille &AGrille, TXiLibelleHoraire &AHoraires,
                        TXiRetard &ARetards, TXiMatiere &, TXiMotifRetard &, TRequetesPlaces &,
                        TRequetesRetard &ARequetesRetards, TParametresAbsenceEleve &)
        : FGrille(AGrille), FHoraires(AHoraires), FRetards(ARetards),
          FRequetesRetards(ARequetesRetards) {}

    // [short day name and a blank] the short numeric date [with its year] ["-" the start of
    // the place of arrival]; "" for no row or no date.
    QString StrDateRetard(uint32_t ARetard, bool AAvecNomJour, bool AAvecHeure,
                          bool AAvecAnnee) const;

private:
    TParametresGrille &FGrille;
    TXiLibelleHoraire &FHoraires;
    TXiRetard &FRetards;
    TRequetesRetard &FRequetesRetards;
};
