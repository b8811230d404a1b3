#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/MappingCardinal.h"
#include "core/dates/Times.h"
#include "school/conseils/AssociationMatiereEffectif.h"
#include "school/cours/Cours.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/enseignements/MatiereDuree.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/Conseil.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <memory>
#include <span>

class TParametresAnnee;
class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesDatesCycles;
class TRequetesDomaineSessionConseil;
class TRequetesEffectif;
class TRequetesEleve;
class TRequetesPlacesSessionConseil;
class TRequetesRessource;
class TXiClasse;
class TXiConseilDeClasse;
class TXiConvocationConseil;
class TXiCours;
class TXiHoraireSession;
class TXiIndisponibiliteParticipantConseil;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiRelationClassePP;
class TXiRelationClasseResponsable;
class TXiRelationCoursRessource;
class TXiRelationPeriodeNotationClasse;
class TXiResponsable;
class TXiSessionConseil;
struct TypeDateEffet;
struct TypeSessionConseil;

// Who takes part in which class council, when councils are held and how they get in the
// way of timetable courses. Teachers, rooms and classes attend a council as resources of
// its course; the president, pupils, guardians and other staff through convocations.
// Nothing is kept: every answer is read from the tables at the call.
class TRequetesConseils : public TRequetesViVUR {
    TAV_CLASSE(TRequetesConseils, TRequetesViVUR)
public:
    TRequetesConseils(
        TXiConseilDeClasse &AConseils, TXiSessionConseil &ASessions, TXiHoraireSession &AHoraires,
        TXiCours &ACours, TXiClasse &AClasses, TXiPartieDeClasse &AParties,
        TXiIndisponibiliteParticipantConseil &AIndisponibilites,
        TXiRelationClassePP &AProfesseursPrincipaux, TXiRelationClasseResponsable &ADelegues,
        TXiRelationCoursRessource &ARelations, TXiRelationPeriodeNotationClasse &APeriodesClasses,
        TXiConvocationConseil &AConvocations, TXiProfesseur &AProfesseurs,
        TXiPersonnel &APersonnels, TXiResponsable &AResponsables, TParametresGrille &AGrille,
        TParametresAnnee &AAnnee, TRequetesDomaineSessionConseil &ADomaineSession,
        TRequetesPlacesSessionConseil &APlacesSession, TRequetesCours &ARequetesCours,
        TRequetesCoursDeRessource &ACoursDeRessource, TRequetesEleve &AEleves,
        TRequetesEffectif &AEffectifs, TRequetesRessource &ARessources,
        TRequetesDatesCycles &ADatesCycles);

    // --- councils of a resource or of a convened person ---
    // Staff members may preside only when their PresidentConseil flag is set.
    TypeGenresConvocationConseil GenresConvocationDuParticipant(TypeParticipantConseil AGenre,
                                                                uint32_t ANumero) const;
    uint32_t ConseilDuCoursDansSession(uint32_t ACours, uint32_t ASession) const;
    // By the resource's relations with council courses (a course linked twice gives its
    // council twice), or, for staff, by convocation. A relation's missing course raises
    // EExceptionArticleInexistant.
    void ConseilsEtRelationsDeRessourceDansSession(uint32_t ANumero, TypeGenreRessource AGenre,
                                                   uint32_t ASession, TypeListeCardinal &AConseils,
                                                   TypeListeCardinal &ARelations,
                                                   bool AIndispensablesSeuls) const;
    TypeListeCardinal ConseilsDeRessourceDansSession(uint32_t ASession, TypeGenreRessource AGenre,
                                                     uint32_t ANumero,
                                                     bool AIndispensablesSeuls) const;
    TypeListeCardinal RelationsDeRessourceDansConseilsDeSession(uint32_t ASession,
                                                                TypeGenreRessource AGenre,
                                                                uint32_t ANumero) const;
    TypeEnsembleCardinal ConseilsOuConvoqueDansSession(uint32_t ASession,
                                                       TypeGenresConvocationConseil AGenres,
                                                       uint32_t APersonne,
                                                       bool AIndispensablesSeuls) const;
    // Every session. A council course without a council row gives 0.
    TypeEnsembleCardinal ConseilsDeRessourceParRelations(TypeGenreRessource AGenre,
                                                         uint32_t ANumero,
                                                         bool AIndispensablesSeuls) const;
    // Teachers and rooms by relation; pupils, guardians and staff by convocation, with
    // AEnPresident those where they preside; any other genre has none.
    TypeEnsembleCardinal ConseilsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                             bool AIndispensablesSeuls, bool AEnPresident) const;
    // The convocations in sessions ending on ADate or later; a non-empty AConseils whose
    // first element is not 0 keeps those of its councils only.
    TypeEnsembleCardinal ConvocationsAVenir(TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                                            TDateTime ADate,
                                            std::span<const uint32_t> AConseils) const;
    TypeListeCardinal CoursConseilsDeRessourceDansSession(uint32_t ASession,
                                                          TypeGenreRessource AGenre,
                                                          uint32_t ANumero) const;
    TypeListeCardinal CoursConseilsDuConvoqueDansSession(uint32_t ASession,
                                                         TypeGenreConvocationConseil AGenre,
                                                         uint32_t APersonne) const;
    // Over the sessions of the grading period, every session for period 0.
    int32_t NombreConseilsDuProfesseur(uint32_t APeriode, uint32_t AProfesseur,
                                       bool AIndispensablesSeuls) const;
    // In session places, placed councils only.
    int32_t DureeConseilsDuProfesseur(uint32_t APeriode, uint32_t AProfesseur,
                                      bool AIndispensablesSeuls) const;
    // The teacher has a placed course over ADomaine with one of the council's classes,
    // within the dates of the council's session.
    bool EnseigneDansLeConseil(uint32_t AProfesseur, uint32_t AConseil, TypeDomaine ADomaine,
                               bool AAvecRemplacements) const;

    // --- participants, classes and rooms of a council ---
    // Teachers by the council course's relations over the whole year, the others by
    // convocation.
    TypeEnsembleCardinal ParticipantsDuConseil(uint32_t AConseil, TypeParticipantConseil AGenre,
                                               bool AIndispensablesSeuls) const;
    TypeEnsembleCardinal ParticipantsDesConseils(std::span<const uint32_t> AConseils,
                                                 TypeParticipantConseil AGenre,
                                                 bool AIndispensablesSeuls) const;
    TypeEnsembleCardinal ParticipantsDuConseilDeGenre(uint32_t AConseil, TypeGenreRessource AGenre,
                                                      bool AIndispensablesSeuls) const;
    TypeEnsembleCardinal ParticipantsDesConseilsDeGenre(std::span<const uint32_t> AConseils,
                                                        TypeGenreRessource AGenre,
                                                        bool AIndispensablesSeuls) const;
    // Classes and rooms whatever AIndispensablesSeuls; genres that attend no council give
    // nothing.
    TypeListeCardinal RessourcesDuConseilDeGenre(uint32_t AConseil, TypeGenreRessource AGenre,
                                                 bool AIndispensablesSeuls) const;
    // Teachers, pupils, guardians and staff.
    TypeEnsemblesRessources ParticipantsDesConseilsParGenre(std::span<const uint32_t> AConseils,
                                                            bool AIndispensablesSeuls) const;
    // Teachers, classes, rooms, pupils, guardians and staff.
    TypeEnsemblesRessources RessourcesDuConseilParGenre(uint32_t AConseil,
                                                        bool AIndispensablesSeuls) const;
    // Over the whole year, each once, indispensable or not.
    TypeListeCardinal ClassesDuConseil(uint32_t AConseil) const;
    TypeListeCardinal SallesDuConseil(uint32_t AConseil) const;
    TypeEnsembleCardinal ClassesDeLaSession(uint32_t ASession) const;
    // Every guardian, or the extracted ones, convened in the session; for session 0 the
    // class delegates and the guardians convened somewhere.
    TypeEnsembleCardinal ResponsablesConvoques(uint32_t ASession, bool ATousLesResponsables) const;

    // --- president and main teachers ---
    // The table admits one president per council.
    uint32_t PremierConvoqueDuConseilAvecConvocation(uint32_t AConseil,
                                                     uint32_t &AConvocation) const;
    uint32_t PremierConvoqueDuConseil(uint32_t AConseil) const;
    bool EstPresidentDuConseilAvecConvocation(uint32_t APersonne, uint32_t AConseil,
                                              uint32_t &AConvocation) const;
    bool EstPresidentDuConseil(uint32_t APersonne, uint32_t AConseil) const;
    // Person 0 presides nothing.
    bool PresideUnConseil(uint32_t APersonne) const;
    TypeListeCardinal ConseilsPresidesDansSession(uint32_t ASession, uint32_t APersonne) const;
    bool EstProfesseurPrincipalDuCours(uint32_t AProfesseur, uint32_t ACours) const;
    bool EstProfesseurPrincipalDuConseil(uint32_t AProfesseur, uint32_t AConseil) const;
    TypeEnsembleCardinal
    ProfesseursPrincipauxDesConseils(std::span<const uint32_t> AConseils) const;

    // --- selections and occupation ---
    // A three-state box over a selection: all indispensable (true, ATous true), none
    // (false, false), mixed (true, false). An element whose flag cannot be known (a teacher
    // without exactly one relation with the council's course) is skipped, and "all" starts
    // at the first element known.
    bool EtatObligationProfesseursDuConseil(uint32_t AConseil,
                                            std::span<const uint32_t> AProfesseurs,
                                            bool &ATous) const;
    // APersonnes are pupils, guardians or staff, as AGenre says.
    bool EtatObligationConvoquesDuConseil(uint32_t ASession, uint32_t AConseil,
                                          TypeParticipantConseil AGenre,
                                          std::span<const uint32_t> APersonnes, bool &ATous) const;
    // The participant's unavailable places in the session; ATotal and ATotalIndispensable
    // the session places of the councils it attends, all and as indispensable.
    TypeEnsembleCardinal OccupationDuParticipant(uint32_t ASession, uint32_t ANumero,
                                                 TypeParticipantConseil AGenre,
                                                 int32_t &ANombreIndisponibles, uint32_t &ATotal,
                                                 uint32_t &ATotalIndispensable) const;
    // Placed or not. A missing council or course raises EExceptionArticleInexistant.
    uint32_t DureeDesConseils(std::span<const uint32_t> AConseils) const;

    // --- order of councils ---
    // By the presidents' names (councils with a president first), then by the names of
    // their first classes, case ignored.
    int32_t ComparerCoursConseils(uint32_t ACours1, uint32_t ACours2) const;
    TypeListeCardinal TrierCoursConseils(std::span<const uint32_t> ACours) const;

    // --- councils of a session or a class, and their state ---
    // APoser for a missing council or course.
    TypeEtatCours EtatDuConseil(uint32_t AConseil) const;
    // Extracted councils first.
    TypeListeCardinal CoursConseilsDeLaSessionSelonEtat(uint32_t ASession, TypeEtatsCours AEtats,
                                                        bool AExtraitsSeuls) const;
    TypeListeCardinal CoursConseilsNonPlacesDeLaSession(uint32_t ASession,
                                                        bool AExtraitsSeuls) const;
    TypeListeCardinal CoursConseilsEnEchecDeLaSession(uint32_t ASession, bool AExtraitsSeuls) const;
    int32_t NombreConseilsDeLaSessionSelonEtat(uint32_t ASession, TypeEtatsCours AEtats,
                                               bool AExtraitsSeuls) const;
    int32_t NombreConseilsPlacesDeLaSession(uint32_t ASession, bool AExtraitsSeuls) const;
    TypeListeCardinal CoursConseilsDeLaSession(uint32_t ASession) const;
    uint32_t SessionDuCoursConseil(uint32_t ACours) const;
    uint32_t ConseilDeSessionEtCours(uint32_t ASession, uint32_t ACours) const;
    TypeEnsembleCardinal ConseilsDeLaClasse(uint32_t AClasse) const;
    TypeListeCardinal ConseilsAVenirDeLaClasse(uint32_t AClasse);
    // 0 when the class has no council in the period's sessions, or more than one.
    uint32_t ConseilDeLaClassePourPeriode(uint32_t APeriode, uint32_t AClasse) const;
    uint32_t PeriodeNotationDuConseil(uint32_t AConseil) const;

    // --- dates: 0 is no date ---
    // The working day of the session holding the council's first place; 0 for an unplaced
    // council, or a session whose DureeParJour is 0.
    TDateTime DateDuConseil(uint32_t AConseil);
    // That day with the time of the first place, or with AFin of the last; midnight without
    // a time row.
    TDateTime DateHeureDuConseil(uint32_t AConseil, bool AFin);
    // Every council of a session ending today or earlier is past; a missing council too.
    bool EstConseilPasse(uint32_t AConseil);
    TDateTime DateConseilDeLaClassePourPeriode(uint32_t APeriode, uint32_t AClasse);
    // Without a council, the date entered by hand; with APublieSeulement, 0 until the
    // session's publication date.
    TDateTime DateConseilDeLaClasse(uint32_t APeriode, uint32_t AClasse, bool APublieSeulement);
    // The earliest grade-closing date of its classes for the session's period.
    TDateTime DateClotureDuConseil(uint32_t AConseil) const;
    // Both bounds included.
    TypeEnsembleCardinal ConseilsEntreDates(TDateTime APremiere, TDateTime ADerniere);

    // --- overlaps between courses and councils ---
    // The placement's weeks meet the session's and it ends after the session day begins.
    bool SessionConcerneeParPlace(const TypePlaceEtDuree &APlacement, uint32_t ASession);
    // The place's day reaches the session's places (weeks aside).
    bool PlaceAtteintSession(const TypePlaceEtDuree &APlacement, uint32_t ASession) const;
    TypeListeCardinal SessionsConcerneesParPlace(const TypePlaceEtDuree &APlacement);
    // APlacement in session places against the council's placed course.
    bool ChevaucheConseil(const TypePlaceEtDuree &APlacement, uint32_t AConseil) const;
    bool CoursPlaceChevauche(uint32_t ACours, const TypePlaceEtDuree &APlacement) const;
    // APlacement in timetable places.
    TypeEnsembleCardinal ConseilsDeRessourceChevauchantPlace(uint32_t ASession,
                                                             TypeGenreRessource AGenre,
                                                             uint32_t ANumero,
                                                             const TypePlaceEtDuree &APlacement,
                                                             bool AIndispensablesSeuls);
    // APlacement in session places.
    TypeEnsembleCardinal ConseilsDeRessourceChevauchantPlaceDeSession(
        uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
        const TypePlaceEtDuree &APlacement, bool AIndispensablesSeuls) const;
    TypeEnsembleCardinal
    ConseilsDeRessourceChevauchantPlaceToutesSessions(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      const TypePlaceEtDuree &APlacement,
                                                      bool AIndispensablesSeuls);
    bool RessourceEnConflitDansSession(uint32_t ASession, TypeGenreRessource AGenre,
                                       uint32_t ANumero, const TypePlaceEtDuree &APlacement,
                                       bool AIndispensablesSeuls);
    bool RessourceEnConflitAvecConseil(TypeGenreRessource AGenre, uint32_t ANumero,
                                       const TypePlaceEtDuree &APlacement,
                                       bool AIndispensablesSeuls);
    // One of the course's teachers, rooms or staff is indispensable at a council of the
    // session that its placement overlaps.
    bool CoursGeneSession(uint32_t ACours, uint32_t ASession);
    // The weeks of ADomaine the course loses because an indispensable teacher, room or staff
    // member of it is at an overlapping council of one of the sessions; per council too.
    void DomainesAnnulationParConseils(uint32_t ACours, TypeDomaine ADomaine,
                                       MappingCardinalDomaine &AParConseil, TypeDomaine &ADomaines,
                                       std::span<const uint32_t> ASessions);
    TypeDomaine DomaineAnnulationParConseilsDesSessions(uint32_t ACours, TypeDomaine ADomaine,
                                                        std::span<const uint32_t> ASessions);
    TypeDomaine DomaineAnnulationParConseils(uint32_t ACours, TypeDomaine ADomaine);
    // APlacement in session places; AConseilIgnore 0 skips nothing. A convocation missing
    // from the table raises EExceptionArticleInexistant.
    bool ConvoqueAilleursSurPlage(uint32_t APersonne, TypeGenreConvocationConseil AGenre,
                                  const TypePlaceEtDuree &APlacement, uint32_t ASession,
                                  bool AIndispensablesSeuls, uint32_t AConseilIgnore) const;
    // Without AIgnorerLeConseil the council itself counts: a person convened to it is in
    // conflict with it.
    bool ConvoqueEnConflitPourConseil(uint32_t APersonne, TypeGenreConvocationConseil AGenre,
                                      uint32_t AConseil, bool AIndispensablesSeuls,
                                      bool AIgnorerLeConseil) const;
    bool PersonnelEnConflitPourConseil(uint32_t APersonnel, uint32_t AConseil,
                                       bool AIndispensablesSeuls, bool AIgnorerLeConseil) const;
    // Councils whose course is EnEchec or APoser: for number 0 every such council of the
    // session (the extracted ones with AExtraitsSeuls), else those of the participant.
    TypeListeCardinal ConseilsNonPlacesDuParticipant(uint32_t ASession,
                                                     TypeParticipantConseil AGenre,
                                                     uint32_t ANumero, bool AExtraitsSeuls) const;
    TypeEnsembleCardinal
    ConseilsNonPlacesDesRessources(uint32_t ASession,
                                   std::span<const TypeGenreRessourceEtNumero> ARessources,
                                   bool AExtraitsSeuls) const;

    // --- subjects, durations and headcounts of a teacher ---
    // Per subject, what the courses count for the teacher over ADomaine at the annual
    // effective date; courses without a subject or a duration give nothing.
    std::unique_ptr<TAssociationMatiereDuree>
    DureesParMatiereDesCours(uint32_t AProfesseur, std::span<const uint32_t> ACours,
                             TypeDomaine ADomaine) const;
    void AjouterDureesParMatiere(uint32_t AProfesseur, std::span<const uint32_t> ACours,
                                 TypeDomaine ADomaine, TAssociationMatiereDuree &ADurees) const;
    // The stored headcount, else the pupils over the dates of ADomaine.
    int32_t EffectifStockeOuCompte(const TypeGenreRessourceEtNumero &ARessource,
                                   TypeDomaine ADomaine) const;
    // Per subject, the class's pupils the courses take: the whole class's headcount, those
    // of its parts pupil by pupil when each part's stored headcount matches its pupils, else
    // parts of one partition added and of different partitions overlapping, never more
    // than the class. A subject of groups only gets no entry; EffectifTotal stays 0.
    std::unique_ptr<TAssociationMatiereEffectif>
    EffectifsParMatiereDeLaClasse(const TypeDateEffet &ADateEffet, uint32_t AClasse,
                                  std::span<const uint32_t> ACours, TypeDomaine ADomaine) const;
    // EffectifTotal of AEffectifs is left alone.
    void AjouterEffectifsParMatiere(const TypeDateEffet &ADateEffet, uint32_t AClasse,
                                    std::span<const uint32_t> ACours, TypeDomaine ADomaine,
                                    TAssociationMatiereEffectif &AEffectifs) const;
    // Over the teacher's placed courses with the council's classes: a course counts its
    // duration under the first class it concerns and its headcount under each; the total is
    // the headcount of every class of the council. Both maps are made anew, empty for a
    // missing teacher or council.
    void DureesEtEffectifsDuProfesseurDansConseil(
        uint32_t AConseil, uint32_t AProfesseur, TypeDomaine ADomaine,
        std::unique_ptr<TAssociationMatiereDuree> &ADurees,
        std::unique_ptr<TAssociationMatiereEffectif> &AEffectifs) const;
    // The teacher's subjects in those councils, longest total duration first; equal
    // durations in ascending subject number.
    TypeListeCardinal NumerosMatieresEnseigneesParProfesseurNumeroDansConseilsNumerosSurDomaine(
        uint32_t AProfesseur, std::span<const uint32_t> AConseils, TypeDomaine ADomaine) const;
    TypeListeCardinal MatieresEnseigneesParProfesseurDansSession(uint32_t AProfesseur,
                                                                 uint32_t ASession,
                                                                 TypeDomaine ADomaine) const;

private:
    // Whether each element is indispensable, or nullopt when that cannot be known.
    template <class F>
    static bool EtatObligation(std::span<const uint32_t> AElements, F &&AObligatoire, bool &ATous);
    QString NomPremiereClasse(uint32_t AConseil, bool &AExiste) const;
    // Session after session, over the period's sessions or every session for period 0.
    TypeListeCardinal ConseilsDuProfesseurDansPeriode(uint32_t APeriode, uint32_t AProfesseur,
                                                      bool AIndispensablesSeuls) const;
    // The council's course and session when the course is placed and the session has a
    // day length to divide by.
    bool JourEtCoursDuConseil(uint32_t AConseil, const TypeCours *&ACours,
                              const TypeSessionConseil *&ASession) const;

    TXiConseilDeClasse &FConseils;
    TXiSessionConseil &FSessions;
    TXiHoraireSession &FHoraires;
    TXiCours &FCours;
    TXiClasse &FClasses;
    TXiPartieDeClasse &FParties;
    TXiIndisponibiliteParticipantConseil &FIndisponibilites;
    TXiRelationClassePP &FProfesseursPrincipaux;
    TXiRelationClasseResponsable &FDelegues;
    TXiRelationCoursRessource &FRelations;
    TXiRelationPeriodeNotationClasse &FPeriodesClasses;
    TXiConvocationConseil &FConvocations;
    TXiProfesseur &FProfesseurs;
    TXiPersonnel &FPersonnels;
    TXiResponsable &FResponsables;
    TParametresGrille &FGrille;
    TParametresAnnee &FAnnee;
    TRequetesDomaineSessionConseil &FDomaineSession;
    TRequetesPlacesSessionConseil &FPlacesSession;
    TRequetesCours &FRequetesCours;
    TRequetesCoursDeRessource &FCoursDeRessource;
    TRequetesEleve &FEleves;
    TRequetesEffectif &FEffectifs;
    TRequetesRessource &FRessources;
    TRequetesDatesCycles &FDatesCycles;
};
