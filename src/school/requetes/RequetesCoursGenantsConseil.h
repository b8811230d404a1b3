#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/dates/DateHeure.h"
#include "school/conseils/PrioriteCoursGenant.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/Conseil.h"

#include <cstdint>

class TParametresAnnee;
class TRequetesConseils;
class TRequetesCoursDEleve;
class TRequetesCoursDeRessource;
class TRequetesDatesCycles;
class TRequetesDomaineSessionConseil;
class TRequetesPlacesSessionConseil;
class TRequetesSessionsConseil;
class TRequetesSubstituts;
class TXiConseilDeClasse;
class TXiCours;
class TXiCoursGenantSession;
class TXiIndisponibiliteParticipantConseil;
class TXiRelationCoursRessource;
class TXiSessionConseil;

// The courses that keep a participant of a council (teachers, staff, pupils, the council's
// rooms and other resources) busy at a time the council could use. A date of 0 stands for
// the whole session where an operation takes one. An unknown session or council gives
// empty answers and zero counts, never an exception.
class TRequetesCoursGenantsConseil : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCoursGenantsConseil, TRequetesViVUR)
public:
    TRequetesCoursGenantsConseil(
        TXiRelationCoursRessource &ARelations, TXiConseilDeClasse &AConseils, TXiCours &ACours,
        TXiCoursGenantSession &ACoursGenants, TXiSessionConseil &ASessions,
        TXiIndisponibiliteParticipantConseil &AIndisponibilites, TParametresAnnee &AAnnee,
        TRequetesCoursDEleve &ACoursDEleve, TRequetesCoursDeRessource &ACoursDeRessource,
        TRequetesDomaineSessionConseil &ADomainesSession,
        TRequetesPlacesSessionConseil &APlacesSession, TRequetesSubstituts &ASubstituts,
        TRequetesDatesCycles &ADatesCycles, TRequetesSessionsConseil &ASessionsConseil,
        TRequetesConseils &ARequetesConseils);

    // pcgObligatoire when the session holds no row for the course.
    TypePrioriteCoursGenant PrioriteCoursGenant(uint32_t ACours, uint32_t ASession) const;
    // The course, not a council, is held for ACauses in none of its weeks of ADomaine.
    bool CoursNonAssureSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                  TypeCausesAnnulationCours ACauses);
    bool EstCoursGenant(uint32_t ACours, uint32_t ASession, TDateTime ADate, bool APlacesSeuls,
                        bool AExclurePriorite, TypeCausesAnnulationCours ACauses);
    // Over every participant of the council, its course's rooms included.
    TypeEnsembleCardinal CoursGenantsDuConseil(uint32_t AConseil, TDateTime ADate,
                                               bool AExclurePriorite, bool APlacesSeuls,
                                               TypeCausesAnnulationCours ACauses);
    // A guardian has no courses.
    TypeEnsembleCardinal CoursGenantsDeParticipant(uint32_t ASession, TypeParticipantConseil AGenre,
                                                   uint32_t ANumero, TDateTime ADate,
                                                   bool AExclurePriorite, bool APlacesSeuls,
                                                   TypeCausesAnnulationCours ACauses);
    // The courses the session queries find hindering the session, less those not held in
    // any of the session's weeks for a cause other than the councils themselves.
    TypeEnsembleCardinal CoursGenesMaintenus(uint32_t ASession);
    // Over the session's working days: the session places its hindering courses take, and
    // how many of them lie in its own unavailabilities. Teachers and pupils only.
    void PlacesGeneesDeParticipant(uint32_t ASession, uint32_t ANumero,
                                   TypeParticipantConseil AGenre, int32_t &APlaces,
                                   int32_t &ADejaIndisponibles);
    // The session places the course takes on ADate, and how many are among AIndisponibles.
    void PlacesGeneesDeCours(uint32_t ASession, uint32_t ACours, TDateTime ADate,
                             const TypeEnsembleCardinal &AIndisponibles, int32_t &APlaces,
                             int32_t &ADejaIndisponibles);

private:
    // The weeks of ADate, or of the session for 0. False for an unknown session.
    bool SemainesDeSession(uint32_t ASession, TDateTime ADate, TypeDomaine &ASemaines);
    // EstCoursGenant over ASemaines, the weeks SemainesDeSession gave for an existing session;
    // callers testing many courses compute them once.
    bool EstCoursGenantSurSemaines(uint32_t ACours, uint32_t ASession, TDateTime ADate,
                                   const TypeDomaine &ASemaines, bool APlacesSeuls,
                                   bool AExclurePriorite, TypeCausesAnnulationCours ACauses);

    TXiRelationCoursRessource &FRelations;
    TXiConseilDeClasse &FConseils;
    TXiCours &FCours;
    TXiCoursGenantSession &FCoursGenants;
    TXiSessionConseil &FSessions;
    TXiIndisponibiliteParticipantConseil &FIndisponibilites;
    TParametresAnnee &FAnnee;
    TRequetesCoursDEleve &FCoursDEleve;
    TRequetesCoursDeRessource &FCoursDeRessource;
    TRequetesDomaineSessionConseil &FDomainesSession;
    TRequetesPlacesSessionConseil &FPlacesSession;
    TRequetesSubstituts &FSubstituts;
    TRequetesDatesCycles &FDatesCycles;
    TRequetesSessionsConseil &FSessionsConseil;
    TRequetesConseils &FRequetesConseils;
};
