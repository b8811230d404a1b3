#pragma once

#include "core/dates/Times.h"
#include "school/cours/ListePlaceEtDuree.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TParametresAnnee;
class TParametresGrille;
class TRequetesDatesCycles;
class TRequetesPlaces;
class TXiCours;
class TXiSessionConseil;
struct TypeSessionConseil;

// Between the places of the weekly timetable and those of a council session's own grid:
// session place p is on session day p / DureeParJour (0: the session's first working day),
// one timetable sequence holds the session's PlacesParSequence places, and the session day
// starts at the timetable place PlaceRelativeATav. The grid and session values come from
// the base file unchecked: a divisor of 0 answers false, the null date or 0 places.
class TRequetesPlacesSessionConseil : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPlacesSessionConseil, TRequetesViVUR)
public:
    TRequetesPlacesSessionConseil(TXiCours &ACours, TXiSessionConseil &ASessions,
                                  TParametresGrille &AGrille, TParametresAnnee &AAnnee,
                                  TRequetesPlaces &APlaces, TRequetesDatesCycles &ADatesCycles);

    // The length of one session place, as a fraction of a day; 0 for an unknown session.
    double DureePlaceDeSession(uint32_t ASession);
    // ANombre is a whole number of sequences, one at least.
    bool EstMultipleDeSequence(uint32_t ANombre);
    int32_t PlaceConvertie(int32_t APlace, int32_t AFacteur, int32_t ADecalage);
    // A timetable place within the day and its duration to a session place within the
    // session day, clipped to it; unchanged when false (outside the session day).
    bool ConvertirEnPlacesDeSession(uint32_t ASession, uint32_t &APlace, uint32_t &ADuree);
    // One element per week of APlacement's domain whose date falls within the session, in
    // ascending weeks, each with that one week.
    TypeListePlaceEtDuree PlacesDansLaSession(uint32_t ASession,
                                              const TypePlaceEtDuree &APlacement);
    // Unchanged unless the week gives exactly one session placement.
    bool ConvertirPlaceDeSemaine(uint32_t ASession, int32_t ASemaine, uint32_t &APlace,
                                 uint32_t &ADuree);
    bool EstCoursALaDateDansSession(uint32_t ACours, uint32_t ASession, TDateTime ADate);
    bool PlaceDuCoursALaDate(uint32_t ASession, uint32_t ACours, TDateTime ADate, uint32_t &APlace,
                             uint32_t &ADuree);
    // Within the session day, neither dated nor clipped: the place may be negative.
    bool PlaceEtDureeDansSession(uint32_t ASession, uint32_t ACours, int32_t &APlace,
                                 int32_t &ADuree);
    // Raises "Argument invalide, place en dehors de la session conseil" for a place past the
    // session's; never past DateFin.
    TDateTime DateDeLaPlace(uint32_t APlace, uint32_t ASession);
    int32_t SemaineDeLaPlace(uint32_t APlace, uint32_t ASession);
    // A council's course (in session places) on the timetable grid: its week, its day of
    // the cycle, its place within the day and its duration in timetable places.
    bool PlaceDansGrilleDuConseil(uint32_t ACours, uint32_t ASession, int32_t &ASemaine,
                                  int32_t &AJour, int32_t &APlace, int32_t &ADuree);

private:
    const TypeSessionConseil *Session(uint32_t ASession) const;
    // The course's place (a child's follows its father's); false when it cannot be read.
    bool PlaceDuCours(uint32_t ACours, uint32_t &APlace) const;
    // Of ADate among the session's working days from DateDebut, the first being 1.
    int32_t RangDansSession(const TypeSessionConseil &ASession, TDateTime ADate);

    TXiCours &FCours;
    TXiSessionConseil &FSessions;
    TParametresGrille &FGrille;
    TParametresAnnee &FAnnee;
    TRequetesPlaces &FPlaces;
    TRequetesDatesCycles &FDatesCycles;
};
