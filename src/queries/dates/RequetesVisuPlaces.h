#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/dates/DateHeure.h"
#include "queries/lieux/RequetesVisuJour.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

enum TypeElementDatePlace : uint8_t { EDP_JourAbrege, EDP_JourComplet, EDP_Heure };
using TypeElementsDatePlace = TEnsembleDe<TypeElementDatePlace, EDP_JourAbrege, EDP_Heure>;

// Texts of places: a place of the week grid (day × places per day + slot) in a week, its day
// and time, runs of places, durations counted in places, and ranges of year-long places
// (slots counted the same way from the first day of the school year). Times are the base's
// time labels; a missing label is an empty time.
class TRequetesVisuPlaces : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuPlaces, TRequetesViVUR)
public:
    TRequetesVisuPlaces(TRequetesPlaces &APlaces, TRequetesVisuJour &AJours,
                        TParametresGrille &AGrille, TXiLibelleHoraire &ALibellesHoraires)
        : FPlaces(APlaces), FJours(AJours), FGrille(AGrille), FLibellesHoraires(ALibellesHoraires) {
    }

    // The date in AFormat (the short date when empty), then AMot and the start time when
    // both are there.
    QString StrDateDePlace(uint32_t APlace, int32_t ASemaine, const QString &AFormat,
                           const QString &AMot) const;
    // In the duration format the user chose.
    QString StrDureePlaces(uint32_t ANombre) const;
    // False, "Non placé" and no time for a place past the cycle.
    bool JourEtHoraireDePlace(uint32_t APlace, bool AFin, QString &AJour, QString &AHoraire) const;
    // Start, AMot, then the end of the run: the end of the day's last slot when the run ends
    // the day, else the end of its last slot (AFin) or the start of the slot after it.
    QString StrHorairesPlage(uint32_t APlace, uint32_t ADuree, const QString &AMot,
                             bool AFin) const;
    // Day and month, with the weekday and the time the set asks for.
    QString StrDateHeurePlace(uint32_t APlace, int32_t ASemaine, TypeElementsDatePlace AElements,
                              TDateTime &ADate) const;
    QString StrDateHeurePlace(uint32_t APlace, uint8_t ASemaine,
                              TypeElementsDatePlace AElements) const;
    // "%s de %s à %s"; "???" for a run past the cycle or over two days.
    QString StrJourHorairesPlage(uint32_t APlace, uint32_t ADuree) const;
    // "" when the first place is in no week or the last comes before it.
    QString StrPlagePlacesAnnuelles(uint32_t APremiere, uint32_t ADerniere) const;

private:
    QString Debut(uint32_t ASlot) const;
    QString Fin(uint32_t ASlot) const;
    uint32_t PlacesParJour() const;

    TRequetesPlaces &FPlaces;
    TRequetesVisuJour &FJours;
    TParametresGrille &FGrille;
    TXiLibelleHoraire &FLibellesHoraires;
};
