#pragma once

#include "school/calendrier/LibelleHoraire.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/stages/RequetesAbsenceEleve.h"
#include "school/viescolaire/AbsenceEleve.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TXiElementDossier;
class TXiMatiere;
class TXiMotifAbsenceEleve;
class TXiRelationDocJointEleveEvenementVS;
class TXiDocJointEleve;
class TRequetesDatesCycles;
class TRequetesVisuEleve;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuResponsable;
class TParametresAbsenceEleve;
class TParametresAnnee;

// A pupil's absence in words: its period (one day with its hours, two dates, or open since a
// date), its bounds, and the three texts of a list line.
class TRequetesVisuAbsenceEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuAbsenceEleve, TRequetesViVUR)
public:
    TRequetesVisuAbsenceEleve(TXiAbsenceEleve &AAbsences, TXiElementDossier &,
                              TXiLibelleHoraire &AHoraires, TXiMatiere &, TXiMotifAbsenceEleve &,
                              TXiRelationDocJointEleveEvenementVS &, TXiDocJointEleve &,
                              TRequetesDatesCycles &, TRequetesAbsenceEleve &ARequetesAbsences,
                              TRequetesPlaces &APlaces, TRequetesVisuEleve &AEleves,
                              TRequetesVisuPersonnel &APersonnels,
                              TRequetesVisuProfesseur &AProfesseurs, TRequetesVisuMaitreDeStage &,
                              TRequetesVisuResponsable &, TParametresAbsenceEleve &,
                              TParametresAnnee &, TParametresGrille &AGrille)
        : FAbsences(AAbsences), FHoraires(AHoraires), FRequetesAbsences(ARequetesAbsences),
          FPlaces(APlaces), FEleves(AEleves), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
          FGrille(AGrille) {}

    QString StrPeriode(uint32_t AAbsence, bool AAvecHeures, bool AAvecAnnee) const;
    QString StrDateDebut(uint32_t AAbsence, bool AAvecAnnee) const;
    QString StrDateFin(uint32_t AAbsence, bool AAvecAnnee) const;
    QString StrHeureDebut(uint32_t AAbsence) const;
    QString StrHeureFin(uint32_t AAbsence) const;
    // The period with hours and year, the pupil in MNP_Nom_Prenom and who recorded it (a
    // staff member or a teacher in MNP_Civ_Nom_Prenom, else "aucun"); empty for no row.
    QStringList StrDescription(uint32_t AAbsence) const;

private:
    uint32_t PlaceDuJour(uint32_t APlace) const { return APlace % FGrille.GetPlacesParJour(); }

    TXiAbsenceEleve &FAbsences;
    TXiLibelleHoraire &FHoraires;
    TRequetesAbsenceEleve &FRequetesAbsences;
    TRequetesPlaces &FPlaces;
    TRequetesVisuEleve &FEleves;
    TRequetesVisuPersonnel &FPersonnels;
    TRequetesVisuProfesseur &FProfesseurs;
    TParametresGrille &FGrille;
};
