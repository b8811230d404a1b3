#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/cours/ListePlaceEtDuree.h"
#include "school/requetes/CacheCoursGenantSession.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/EnsembleDateTime.h"
#include "school/types/GenreRessource.h"
#include "school/types/IntervalDateTime.h"

#include <cstdint>
#include <memory>
#include <span>

class TParametresAnnee;
class TParametresGrille;
class TRequetesConseils;
class TRequetesDatesCycles;
class TRequetesDomaineSessionConseil;
class TRequetesPlaces;
class TRequetesPlacesSessionConseil;
class TXiConseilDeClasse;
class TXiConvocationConseil;
class TXiCours;
class TXiCoursGenantSession;
class TXiRelationCoursRessource;
class TXiSessionConseil;
struct TypeSessionConseil;

// Council sessions as a whole: the courses that hinder a session and the weeks they are
// cancelled for it, the council courses of sessions, the working days of a session, the
// councils new dates would leave out, overlaps, the session shown by default and the values
// of a new session. Every answer is read from the tables at the call, but whether a course
// hinders a session, which the cache keeps per (session, course) until ViderCache.
//
// The courses of a resource are held as the base gives them and not read; who attends a
// council is the council queries' answer.
class TRequetesSessionsConseil : public TRequetesViVUR {
    TAV_CLASSE(TRequetesSessionsConseil, TRequetesViVUR)
public:
    TRequetesSessionsConseil(
        TXiSessionConseil &ASessions, TXiConseilDeClasse &AConseils, TXiCours &ACours,
        TXiCoursGenantSession &ACoursGenants, TXiRelationCoursRessource &ARelations,
        TXiConvocationConseil &AConvocations, TParametresGrille &AGrille, TParametresAnnee &AAnnee,
        TRequetesViVUR &ACoursDeRessource, TRequetesPlaces &APlaces,
        TRequetesPlacesSessionConseil &APlacesSession, TRequetesDatesCycles &ADatesCycles,
        TRequetesDomaineSessionConseil &ADomaineSession, TRequetesConseils &AConseilsRequetes);

    // Drops every stored answer. The calculation-cache manager calls it; nothing else does.
    void ViderCache() { FCache->Vider(); }
    const TCacheCoursGenantSession &Cache() const { return *FCache; }

    // Whether the course hinders the session: one of its teachers, rooms or staff attends a
    // council of the session, on the weeks where the course falls within the session day.
    // APlacements receives those placements in session places, computed at every call; the
    // answer comes from the cache once stored. False for a father course, never stored.
    bool EstCoursGenantSession(uint32_t ACours, uint32_t ASession,
                               TypeListePlaceEtDuree &APlacements);
    bool EstCoursGenantSession(uint32_t ACours, uint32_t ASession);
    // The number among the resources of that genre of some council of the session, all of
    // them, indispensable or not.
    bool RessourceConcerneeParSession(uint32_t ASession, TypeGenreRessource AGenre,
                                      uint32_t ANumero);
    // Teaching courses over the session's weeks that hinder it.
    TypeEnsembleCardinal CoursQuiGenentLaSession(uint32_t ASession);
    // The weeks of the course's session placements, over the sessions it hinders where it is
    // marked cancelled. A missing hindering row raises EExceptionArticleInexistant.
    TypeDomaine DomaineAnnulationParSessions(uint32_t ACours);

    TypeEnsembleCardinal EnsembleCoursConseilsDeLaSession(uint32_t ASession) const;
    TypeEnsembleCardinal
    EnsembleCoursConseilsDesSessions(std::span<const uint32_t> ASessions) const;
    // A council course in the state Pose; Impose does not count.
    bool UnConseilEstPose(std::span<const uint32_t> ASessions) const;
    // The placed council courses the resource attends over ADomaine, session after session:
    // by convocation for pupils and staff, by the council course's relations for the others.
    TypeListeCardinal CoursConseilsPlacesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                     TypeDomaine ADomaine);

    // The session's working days from DateDebut, never past DateFin; empty for a missing
    // session.
    TypeEnsembleDateTime JoursDeLaSession(uint32_t ASession);
    // The placed councils of the session whose day, computed from the session as stored,
    // falls outside [ADebut, AFin]: all into AHorsDates with AUneListe, else those placed by
    // hand (Impose) into AImposes and the others into AHorsDates. Both are emptied first. A
    // session with DureeParJour 0 gives no day, and so no council.
    void ConseilsHorsDates(TDateTime ADebut, TDateTime AFin, uint32_t ASession, bool AUneListe,
                           TCardinalDynArray &AHorsDates, TCardinalDynArray &AImposes);
    // Among the sessions ending today or later, the one ending first; when all have ended,
    // the last to end; 0 without a session.
    uint32_t SessionParDefaut();
    // Another session than ASession meets [ADebut, AFin], both ends included.
    bool ChevaucheAutreSession(uint32_t ASession, TDateTime ADebut, TDateTime AFin) const;
    // The week after today's (the last week at the end of the year), never starting before
    // today: its first and last dates each moved forward to a working day of the year.
    TypeIntervalDateTime IntervalleParDefautNouvelleSession();
    void InitialiserNouvelleSession(TypeSessionConseil &ASession);

private:
    // Sessions by DateFin, latest first.
    TCardinalDynArray SessionsParDateFinDecroissante() const;

    TXiSessionConseil &FSessions;
    TXiConseilDeClasse &FConseils;
    TXiCours &FCours;
    TXiCoursGenantSession &FCoursGenants;
    TXiRelationCoursRessource &FRelations;
    TXiConvocationConseil &FConvocations;
    TParametresGrille &FGrille;
    TParametresAnnee &FAnnee;
    TRequetesViVUR &FCoursDeRessource;
    TRequetesPlaces &FPlaces;
    TRequetesPlacesSessionConseil &FPlacesSession;
    TRequetesDatesCycles &FDatesCycles;
    TRequetesDomaineSessionConseil &FDomaineSession;
    TRequetesConseils &FConseilsRequetes;
    std::unique_ptr<TCacheCoursGenantSession> FCache;
};
