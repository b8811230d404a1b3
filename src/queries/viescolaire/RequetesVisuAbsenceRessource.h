#pragma once

#include "school/calendrier/LibelleHoraire.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TRequetesVisuRessource;

// The absence of any resource (a teacher, a room, a class...) in words.
class TRequetesVisuAbsenceRessource : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuAbsenceRessource, TRequetesViVUR)
public:
    TRequetesVisuAbsenceRessource(TParametresGrille &AGrille, TXiAbsenceRessource &AAbsences,
                                  TXiLibelleHoraire &AHoraires,
                                  TRequetesAbsenceRessource &ARequetesAbsences,
                                  TRequetesVisuRessource &ARessources)
        : FGrille(AGrille), FAbsences(AAbsences), FHoraires(AHoraires),
          FRequetesAbsences(ARequetesAbsences), FRessources(ARessources) {}

    // One day with its hours, or two dates; a resource absence always ends.
    QString StrPeriode(uint32_t AAbsence, bool AAvecHeures, bool AAvecAnnee) const;
    QString StrDateDebut(uint32_t AAbsence, bool AAvecAnnee) const;
    QString StrDateFin(uint32_t AAbsence, bool AAvecAnnee) const;
    QString StrHeureDebut(uint32_t AAbsence) const;
    QString StrHeureFin(uint32_t AAbsence) const;
    // The absent resource in MNP_Civ_Nom_Prenom, class parts with their class's name.
    QString StrRessource(uint32_t AAbsence) const;

private:
    uint32_t PlaceDuJour(uint32_t APlace) const { return APlace % FGrille.GetPlacesParJour(); }

    TParametresGrille &FGrille;
    TXiAbsenceRessource &FAbsences;
    TXiLibelleHoraire &FHoraires;
    TRequetesAbsenceRessource &FRequetesAbsences;
    TRequetesVisuRessource &FRessources;
};
