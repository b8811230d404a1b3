#pragma once

#include "services/cours/DescriptionsCours.h"
#include "services/cours/ServiceAccesCoursDirect.h"

#include "calc/contrats/ContexteModificationPeriode.h"

#include "school/cours/EtatCours.h"
#include "school/cours/OperationCours.h"
#include "school/cours/SemaineFrequence.h"
#include "school/cours/StatutExportationSTSWEB.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>
#include <functional>
#include <span>

// How a copy of a course is made: the splitting modes (0, 1, 6, 7) cut the model's weeks and
// keep its place, the modes of creation on a model (2 to 5) start the copy unplaced.
enum TypeModeDuplicationCours : uint8_t {
    dupFractionnement,
    dupFractionnementAvecDepose,
    dupCreerSurModele,
    dupCreerSurModeleAccepterFils,
    dupCreerSurModeleSansLesSalles,
    dupDupliquerEnSimple,
    dupFractionnementHistorique,
    dupFractionnementFils
};
TAV_INFO_TYPE_ENUMERATION(TypeModeDuplicationCours, u"dupFractionnement",
                          u"dupFractionnementAvecDepose", u"dupCreerSurModele",
                          u"dupCreerSurModeleAccepterFils", u"dupCreerSurModeleSansLesSalles",
                          u"dupDupliquerEnSimple", u"dupFractionnementHistorique",
                          u"dupFractionnementFils")

// The service that creates and deletes the courses of a base, and controls their
// compaction. Every changing operation runs in one transaction and records the user's course
// operation for its length; a list of courses answers its refusals by position.
#define TAV_METHODES_IServiceCoursDirect(METHODE)                                                  \
    METHODE(TCardinalDynArray, CreerCoursSimples, (ENTREE, int32_t, ANombreCours),                 \
            (ENTREE, TypeGenrePeriode, AQuinzainesPotentielles),                                   \
            (CONST, TypeDomaine, ADomainePotentiel), (ENTREE, uint32_t, ADuree),                   \
            (ENTREE, uint32_t, ANumeroMatiere), (OUVERT, uint32_t, ANumerosRessources),            \
            (ENTREE, TypeGenreRessource, AGenreRessources), (ENTREE, uint32_t, ANumeroCalendrier), \
            (ENTREE, bool, AAutoriserCreationVide), (ENTREE, uint32_t, AIdentifiantCours),         \
            (OUVERT, uint32_t, ASousFamilles))                                                     \
    METHODE(TCardinalDynArray, CreerCoursSimplesAvecPPs, (ENTREE, uint32_t, ANumeroMatiere),       \
            (ENTREE, uint32_t, ADuree), (CONST, TypeDomaine, ADomaine),                            \
            (OUVERT, uint32_t, AClasses), (ENTREE, uint32_t, ANumeroCalendrier))                   \
    METHODE(TypeRefusMultiple, Supprimer, (CONST, TypeDateEffet, ADateEffet),                      \
            (OUVERT, uint32_t, AListeCours), (CONST, TypeOptionsSuppressionCours, AOptions))       \
    METHODE(TypeRefusMultiple, SupprimerSurDomaine, (CONST, TypeDateEffet, ADateEffet),            \
            (OUVERT, uint32_t, AListeCours), (CONST, TypeDomaine, ADomaine))                       \
    METHODE(uint32_t, CreerFils, (CONST, TypeDateEffet, ADateEffet),                               \
            (ENTREE, uint32_t, ANumeroCoursPere), (ENTREE, TypeGenrePeriode, AQuinzaine),          \
            (ENTREE, uint32_t, APlaceRelative), (ENTREE, uint32_t, ADuree),                        \
            (ENTREE, uint32_t, ANumeroMatiere), (ENTREE, uint32_t, ANumeroAlternance),             \
            (ENTREE, uint32_t, ANumeroPonderation), (CONST, TypeDomaine, ADomaine))                \
    METHODE(TCardinalDynArray, CreerCoursImportCoenseignement, (ENTREE, uint32_t, ADureeAGenerer), \
            (ENTREE, uint32_t, ANumeroMatiereGenerique), (OUVERT, uint32_t, AClasses),             \
            (OUVERT, uint32_t, AProfs), (OUVERT, uint32_t, AMatieresPrecisees),                    \
            (ENTREE, uint32_t, ANumeroModalite), (CONST, QString, ANomGroupeGEP))                  \
    METHODE(TCardinalDynArray, CreerCoursImportNonCoenseignement,                                  \
            (ENTREE, uint32_t, ANumeroMatiere), (OUVERT, uint32_t, AClasses),                      \
            (OUVERT, uint32_t, AProfs), (OUVERT, uint32_t, ADurees),                               \
            (ENTREE, uint32_t, ANumeroModalite), (CONST, QString, ANomGroupeGEP))                  \
    METHODE(TypeRefusMultiple, CoursFilsEnSimples, (OUVERT, uint32_t, AListeCoursPeres),           \
            (SORTIE, TCardinalDynArray, ACoursSimplesFinaux))                                      \
    METHODE(TCardinalDynArray, FractionnerPlusieursCours, (OUVERT, uint32_t, ATableauCours),       \
            (CONST, TypeDomaine, ADomaine), (ENTREE, bool, AAutoriserFractionnementAvecDepose))    \
    METHODE(void, ModifierCycleDansDomaineAppel, (ENTREE, uint32_t, ANumeroCours),                 \
            (ENTREE, int32_t, ACycle), (ENTREE, bool, ASaisieProprietaire))                        \
    METHODE(void, AjouterAppel, (ENTREE, uint32_t, ANumeroCours),                                  \
            (CONST, TypeDomaine, ADomaineAppel), (CONST, TypeDomaine, ADomaineAppelSaisieProf))    \
    METHODE(void, VerrouillerCompactage, (ENTREE, int32_t, ASens), (OUVERT, uint32_t, ACours))     \
    METHODE(void, DesactiverRecompactageCoursNumero, (ENTREE, uint32_t, ANumeroCours))             \
    METHODE(bool, ForcerCompactageCours, (ENTREE, uint32_t, ANumeroCours1),                        \
            (ENTREE, uint32_t, ANumeroCours2))                                                     \
    METHODE(void, NotifierDebutOperation, (ENTREE, TypeOperationCours, AOperation),                \
            (CONST, TypeIndividuAuteur, AModifiant), (SORTIE, bool, APrimaire))                    \
    METHODE(void, NotifierFinOperation, (ENTREE, TypeOperationCours, AOperation),                  \
            (ENTREE, bool, APrimaire))                                                             \
    METHODE(TypeRefusMultiple, ModifierAvecInterClasse, (CONST, TypeDateEffet, ADateEffet),        \
            (OUVERT, uint32_t, AListeCours), (CONST, TypeDomaine, ADomaine),                       \
            (ENTREE, bool, AValeur))                                                               \
    METHODE(TypeRefusMultiple, ModifierSite, (CONST, TypeDateEffet, ADateEffet),                   \
            (OUVERT, uint32_t, AListeCours), (CONST, TypeDomaine, ADomaine),                       \
            (ENTREE, uint32_t, ANumeroSite))                                                       \
    METHODE(TypeRefusMultiple, ModifierPonderation, (OUVERT, uint32_t, AListeCours),               \
            (CONST, TypeDomaine, ADomaine), (ENTREE, uint32_t, ANumeroPonderation),                \
            (ENTREE, bool, AFractionnementFils))                                                   \
    METHODE(TypeRefusMultiple, ModifierAlternance, (OUVERT, uint32_t, AListeCours),                \
            (CONST, TypeDomaine, ADomaine), (ENTREE, uint32_t, ANumeroAlternance),                 \
            (ENTREE, bool, AFractionnementFils))                                                   \
    METHODE(TypeRefusMultiple, ModifierModalite, (OUVERT, uint32_t, AListeCours),                  \
            (CONST, TypeDomaine, ADomaine), (ENTREE, uint32_t, ANumeroModalite))                   \
    METHODE(TypeRefusMultiple, ModifierLibelle, (OUVERT, uint32_t, AListeCours),                   \
            (CONST, TypeDomaine, ADomaine), (ENTREE, uint32_t, ANumeroLibelle))                    \
    METHODE(TypeRefusMultiple, ModifierStatutExportationSTS, (OUVERT, uint32_t, AListeCours),      \
            (ENTREE, TypeStatutExportationSTSWEB, AValeur), (CONST, TypeDomaine, ADomaine))        \
    METHODE(TypeRefusMultiple, ModifierChoixSemaine, (OUVERT, uint32_t, AListeCours),              \
            (ENTREE, TypeChoixSemaine, AValeur), (CONST, TypeDomaine, ADomaine))                   \
    METHODE(TypeRefusMultiple, ModifierVerrouSurDomaine, (OUVERT, uint32_t, AListeCours),          \
            (CONST, TypeDomaine, ADomaine), (ENTREE, TypeVerrou, AVerrou))                         \
    METHODE(TypeRefusMultiple, ModifierCoEnseignement, (CONST, TypeDateEffet, ADateEffet),         \
            (OUVERT, uint32_t, AListeCours), (CONST, TypeDomaine, ADomaine),                       \
            (ENTREE, bool, AValeur))                                                               \
    METHODE(TypeRefusMultiple, ModifierModeRepartitionReel, (OUVERT, uint32_t, AListeCours),       \
            (ENTREE, TypeModeRepartition, AMode))                                                  \
    METHODE(TypeRefusMultiple, ModifierStatutExportationDorvane, (OUVERT, uint32_t, AListeCours),  \
            (ENTREE, TypeStatusExportationDorvane, AStatutExport))                                 \
    METHODE(TypeRefusMultiple, ModifierImpressionMonoBloc, (OUVERT, uint32_t, AListeCours),        \
            (ENTREE, TypeImpsMonoBloc, AMode))                                                     \
    METHODE(TypeRefusMultiple, ModifierImpressionSeancesProfs, (OUVERT, uint32_t, AListeCours),    \
            (ENTREE, TypeImpSeancesProfs, AMode))                                                  \
    METHODE(TypeRefusMultiple, ModifierMatiere, (CONST, TypeDateEffet, ADateEffet),                \
            (OUVERT, uint32_t, AListeCours), (ENTREE, uint32_t, ANumeroMatiere),                   \
            (ENTREE, TypeModaliteDElection, AModaliteDElection))                                   \
    METHODE(TypeRefusMultiple, ModifierVerrou, (OUVERT, uint32_t, AListeCours),                    \
            (ENTREE, TypeVerrou, AVerrou))                                                         \
    METHODE(TypeRefusMultiple, SetVerrouSouple, (OUVERT, uint32_t, AListeCours),                   \
            (ENTREE, bool, AVal))                                                                  \
    METHODE(TypeRefusMultiple, ModifierEstPermanence, (OUVERT, uint32_t, AListeCours),             \
            (ENTREE, bool, AEstPermanence))                                                        \
    METHODE(TypeRefusMultiple, ModifierRaisonEchec, (OUVERT, uint32_t, AListeCours),               \
            (ENTREE, TypeRaisonEchec, ARaison))                                                    \
    METHODE(TypeRefusMultiple, ModifierFractionnabilite, (OUVERT, uint32_t, AListeCours),          \
            (ENTREE, bool, AFractionnable))                                                        \
    METHODE(TypeRefusMultiple, ModifierCalendrier, (OUVERT, uint32_t, AListeCours),                \
            (ENTREE, uint32_t, ANumeroCalendrier))                                                 \
    METHODE(TypeRefusMultiple, RemplacerCalendrier, (ENTREE, uint32_t, ANumeroCalendrierInitial),  \
            (ENTREE, uint32_t, ANumeroCalendrierRemplacant))                                       \
    METHODE(void, MajDomainesTousCoursSurModificationPeriode,                                      \
            (ENTREE, uint32_t, ANumeroCalendrier), (CONST, TypeDomaine, AAncienDomaine1),          \
            (CONST, TypeDomaine, ANouveauDomaine1), (CONST, TypeDomaine, AAncienDomaine2),         \
            (CONST, TypeDomaine, ANouveauDomaine2), (ENTREE, bool, AForcerSuppressionSubstituts),  \
            (ENTREE, TypeContexteModificationPeriode, AContexteModification))                      \
    METHODE(TypeRefusMultiple, MiseEnAttente, (CONST, TypeDateEffet, ADateEffet),                  \
            (OUVERT, uint32_t, AListeCours), (CONST, TypeDomaine, ADomaine),                       \
            (CONST, TypeOptionsDeposeCours, AOptionsDepose),                                       \
            (ENTREE, uint32_t, APlaceMiseEnAttente))                                               \
    METHODE(TypeRefusMultiple, ModifierPlaceMiseEnAttente, (OUVERT, uint32_t, AListeCours),        \
            (ENTREE, uint32_t, APlaceMiseEnAttente))                                               \
    METHODE(TCardinalDynArray, Dupliquer, (OUVERT, uint32_t, AListeCoursModeles),                  \
            (ENTREE, uint32_t, ANumeroCoursPereDuplicata),                                         \
            (CONST, TypeDomaine, ADomainePotentielDuplicata), (ENTREE, uint32_t, ADuree),          \
            (ENTREE, TypeModeDuplicationCours, AMode))                                             \
    METHODE(TCardinalDynArray, DupliquerPermuter, (ENTREE, uint32_t, ANumeroCours),                \
            (CONST, TypeDomaine, ADomaine))
TAV_INTERFACE_DECRITE(IServiceCoursDirect, IInterface, "{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}",
                      TAV_METHODES_IServiceCoursDirect)

class TServiceCoursDirect : public TServiceAccesCoursDirect, public IServiceCoursDirect {
    TAV_INTERFACES(TServiceCoursDirect, TServiceAccesCoursDirect, IServiceCoursDirect)
    TAV_CLASSE(TServiceCoursDirect, TServiceAccesCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

    TCardinalDynArray
    CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                      const TypeDomaine &ADomainePotentiel, uint32_t ADuree,
                      uint32_t ANumeroMatiere, std::span<const uint32_t> ANumerosRessources,
                      TypeGenreRessource AGenreRessources, uint32_t ANumeroCalendrier,
                      bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
                      std::span<const uint32_t> ASousFamilles) override;
    TCardinalDynArray CreerCoursSimplesAvecPPs(uint32_t ANumeroMatiere, uint32_t ADuree,
                                               const TypeDomaine &ADomaine,
                                               std::span<const uint32_t> AClasses,
                                               uint32_t ANumeroCalendrier) override;
    // A study-hall course for the whole classes and for the listed pupils of the other
    // classes (gathered in study-hall parts), placed at once; 0 when the placement refused,
    // nothing then kept but the list of the parts it had made. Courses in the way raise
    // EPlacementCours: without AForcerPlacement any, with it all but history and substitutes.
    // Not in the described interface: the placement's result has no description.
    uint32_t CreerCoursDePermanenceAvecPlacement(
        const TypeDateEffet &ADateEffet, uint32_t ANumeroMatiere, uint32_t APlace, uint32_t ADuree,
        TypeGenrePeriode APeriode, const TypeDomaine &ADomaine,
        std::span<const uint32_t> AClassesEntieres, std::span<const uint32_t> AClassesPartielles,
        std::span<const uint32_t> APartiesDeClasse, std::span<const uint32_t> AEleves,
        uint32_t ANumeroCalendrier, bool AForcerPlacement,
        TCardinalDynArray &APartiesPermanencesCreees, TypeResultatPlacement &AResultatPlacement);
    // The part of the class's study-hall partition holding exactly AEleves over ADomaine at
    // ADate, made ("Permanence_%d", after the highest number of the parts looked at) when
    // none does; the pupils are put in it.
    uint32_t ChercherOuCreerPartiePermanence(TypeDomaine ADomaine, TDateTime ADate,
                                             const TypeEnsembleCardinal &AEleves, uint32_t AClasse,
                                             bool &ACree);
    // Each course in a level of its own: a course refused at any step is left as it was.
    TypeRefusMultiple Supprimer(const TypeDateEffet &ADateEffet,
                                std::span<const uint32_t> AListeCours,
                                const TypeOptionsSuppressionCours &AOptions) override;
    // Each course's family split on ADomaine, then the part on ADomaine deleted.
    TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet &ADateEffet,
                                          std::span<const uint32_t> AListeCours,
                                          const TypeDomaine &ADomaine) override;
    // Imported courses, one per lesson of ADureeAGenerer cut into days, every teacher in
    // each; co-taught unless subjects are named. All or nothing.
    TCardinalDynArray CreerCoursImportCoenseignement(uint32_t ADureeAGenerer,
                                                     uint32_t ANumeroMatiereGenerique,
                                                     std::span<const uint32_t> AClasses,
                                                     std::span<const uint32_t> AProfs,
                                                     std::span<const uint32_t> AMatieresPrecisees,
                                                     uint32_t ANumeroModalite,
                                                     const QString &ANomGroupeGEP) override;
    // Imported courses, the lessons of ADurees[i] for teacher i alone. All or nothing.
    TCardinalDynArray CreerCoursImportNonCoenseignement(uint32_t ANumeroMatiere,
                                                        std::span<const uint32_t> AClasses,
                                                        std::span<const uint32_t> AProfs,
                                                        std::span<const uint32_t> ADurees,
                                                        uint32_t ANumeroModalite,
                                                        const QString &ANomGroupeGEP) override;
    // The children become simple courses at their own places; the father goes.
    TypeRefusMultiple CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                         TCardinalDynArray &ACoursSimplesFinaux) override;
    // The domain loses the calendar's closed cycles and must be whole periods of it. Not in
    // the described interface: the 43 refusal codes are held in 6 bytes, a size the
    // descriptions of sets do not take; callers in process reach it on the service.
    TypeRefus Fractionner(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                          TypeModeAuto AModeAutomatique, bool AAutoriserFractionnementAvecDepose,
                          bool AFilsAuSeinDePere, uint32_t &ANumeroCree);
    TCardinalDynArray FractionnerPlusieursCours(std::span<const uint32_t> ATableauCours,
                                                const TypeDomaine &ADomaine,
                                                bool AAutoriserFractionnementAvecDepose) override;
    uint32_t CreerFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroCoursPere,
                       TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                       uint32_t ANumeroMatiere, uint32_t ANumeroAlternance,
                       uint32_t ANumeroPonderation, const TypeDomaine &ADomaine) override;
    void ModifierCycleDansDomaineAppel(uint32_t ANumeroCours, int32_t ACycle,
                                       bool ASaisieProprietaire) override;
    void AjouterAppel(uint32_t ANumeroCours, const TypeDomaine &ADomaineAppel,
                      const TypeDomaine &ADomaineAppelSaisieProf) override;
    // +1 locks, -1 unlocks (never below 0), 0 leaves the lock; once it is free, the listed
    // courses ([0]: every course, [0, 0]: every course and substitute) are compacted.
    void VerrouillerCompactage(int32_t ASens, std::span<const uint32_t> ACours) override;
    void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) override;
    bool ForcerCompactageCours(uint32_t ANumeroCours1, uint32_t ANumeroCours2) override;
    // Only the outermost operation of a nest is recorded.
    void NotifierDebutOperation(TypeOperationCours AOperation, const TypeIndividuAuteur &AModifiant,
                                bool &APrimaire) override;
    void NotifierFinOperation(TypeOperationCours AOperation, bool APrimaire) override;

    // Changes of one property over ADomaine: a course reaching outside the domain is split
    // first, so that the change holds on the domain's weeks only; a father carries the change
    // to its children. Refusals by position; a reference that does not exist raises
    // EExceptionArticleInexistant before anything changes.
    TypeRefusMultiple ModifierAvecInterClasse(const TypeDateEffet &ADateEffet,
                                              std::span<const uint32_t> AListeCours,
                                              const TypeDomaine &ADomaine, bool AValeur) override;
    TypeRefusMultiple ModifierSite(const TypeDateEffet &ADateEffet,
                                   std::span<const uint32_t> AListeCours,
                                   const TypeDomaine &ADomaine, uint32_t ANumeroSite) override;
    TypeRefusMultiple ModifierPonderation(std::span<const uint32_t> AListeCours,
                                          const TypeDomaine &ADomaine, uint32_t ANumeroPonderation,
                                          bool AFractionnementFils) override;
    // 0 is the alternation computed from the course.
    TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours,
                                         const TypeDomaine &ADomaine, uint32_t ANumeroAlternance,
                                         bool AFractionnementFils) override;
    TypeRefusMultiple ModifierModalite(std::span<const uint32_t> AListeCours,
                                       const TypeDomaine &ADomaine,
                                       uint32_t ANumeroModalite) override;
    TypeRefusMultiple ModifierLibelle(std::span<const uint32_t> AListeCours,
                                      const TypeDomaine &ADomaine,
                                      uint32_t ANumeroLibelle) override;
    TypeRefusMultiple ModifierStatutExportationSTS(std::span<const uint32_t> AListeCours,
                                                   TypeStatutExportationSTSWEB AValeur,
                                                   const TypeDomaine &ADomaine) override;
    TypeRefusMultiple ModifierChoixSemaine(std::span<const uint32_t> AListeCours,
                                           TypeChoixSemaine AValeur,
                                           const TypeDomaine &ADomaine) override;
    // Placed courses only.
    TypeRefusMultiple ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                               const TypeDomaine &ADomaine,
                                               TypeVerrou AVerrou) override;
    // Switching it on refuses a course that cannot be taught together; switching it off
    // gives the teachers of the listed children back the plain alternation and no weighting.
    TypeRefusMultiple ModifierCoEnseignement(const TypeDateEffet &ADateEffet,
                                             std::span<const uint32_t> AListeCours,
                                             const TypeDomaine &ADomaine, bool AValeur) override;

    // Changes of a property of whole courses: each course refused by code at its position
    // or changed, a father carrying the change to its children; a value a course already
    // has is not written again. None splits a course.
    // A mode other than Aucun only on a father.
    TypeRefusMultiple ModifierModeRepartitionReel(std::span<const uint32_t> AListeCours,
                                                  TypeModeRepartition AMode) override;
    // Every child that exists follows; each course in a level of its own.
    TypeRefusMultiple
    ModifierStatutExportationDorvane(std::span<const uint32_t> AListeCours,
                                     TypeStatusExportationDorvane AStatutExport) override;
    TypeRefusMultiple ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                                 TypeImpsMonoBloc AMode) override;
    TypeRefusMultiple ModifierImpressionSeancesProfs(std::span<const uint32_t> AListeCours,
                                                     TypeImpSeancesProfs AMode) override;
    // 0 keeps the subject and changes the modality only; the children that had the father's
    // subject and modality follow it.
    TypeRefusMultiple ModifierMatiere(const TypeDateEffet &ADateEffet,
                                      std::span<const uint32_t> AListeCours,
                                      uint32_t ANumeroMatiere,
                                      TypeModaliteDElection AModaliteDElection) override;
    // Placed courses only; locking clears the soft lock.
    TypeRefusMultiple ModifierVerrou(std::span<const uint32_t> AListeCours,
                                     TypeVerrou AVerrou) override;
    TypeRefusMultiple SetVerrouSouple(std::span<const uint32_t> AListeCours, bool AVal) override;
    TypeRefusMultiple ModifierEstPermanence(std::span<const uint32_t> AListeCours,
                                            bool AEstPermanence) override;
    // Unplaced courses only; PasEnEchec puts the course back to be placed.
    TypeRefusMultiple ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                          TypeRaisonEchec ARaison) override;
    // Not on a child; the children that were like the father follow it.
    TypeRefusMultiple ModifierFractionnabilite(std::span<const uint32_t> AListeCours,
                                               bool AFractionnable) override;

    // Courses and their children move to the calendar (0 allowed); a listed child is refused,
    // it follows its father. Nothing but the calendar changes.
    TypeRefusMultiple ModifierCalendrier(std::span<const uint32_t> AListeCours,
                                         uint32_t ANumeroCalendrier) override;
    // The normal courses of a calendar (4294967295: of every calendar) move to another.
    TypeRefusMultiple RemplacerCalendrier(uint32_t ANumeroCalendrierInitial,
                                          uint32_t ANumeroCalendrierRemplacant) override;
    // The calendar's courses follow their period when the weeks of two periods change from
    // A1, A2 to N1, N2: a course left without weeks is deleted, relations, memos,
    // cancellations and substitutes are brought in line. All or nothing.
    void MajDomainesTousCoursSurModificationPeriode(
        uint32_t ANumeroCalendrier, const TypeDomaine &AAncienDomaine1,
        const TypeDomaine &ANouveauDomaine1, const TypeDomaine &AAncienDomaine2,
        const TypeDomaine &ANouveauDomaine2, bool AForcerSuppressionSubstituts,
        TypeContexteModificationPeriode AContexteModification) override;

    // Courses on hold: unplaced, each keeps a place of the day on the list of courses on
    // hold, held by the course that is not a child. A placed course has none (4294967295).
    TypeRefusMultiple MiseEnAttente(const TypeDateEffet &ADateEffet,
                                    std::span<const uint32_t> AListeCours,
                                    const TypeDomaine &ADomaine,
                                    const TypeOptionsDeposeCours &AOptionsDepose,
                                    uint32_t APlaceMiseEnAttente) override;
    TypeRefusMultiple ModifierPlaceMiseEnAttente(std::span<const uint32_t> AListeCours,
                                                 uint32_t APlaceMiseEnAttente) override;
    // The same, each course at the places where the fewest courses on hold of the resources
    // sit. Not in the described interface: the resources' record has no description; callers
    // in process reach them on the service.
    TypeRefusMultiple MiseEnAttenteRepartie(const TypeDateEffet &ADateEffet,
                                            std::span<const uint32_t> AListeCours,
                                            const TypeDomaine &ADomaine,
                                            const TypeOptionsDeposeCours &AOptionsDepose,
                                            const TypeRecNumerosRessourcesParGenre &ARessources);
    TypeRefusMultiple
    ModifierPlaceMiseEnAttenteRepartie(std::span<const uint32_t> AListeCours,
                                       const TypeDomaine &ADomaine,
                                       const TypeRecNumerosRessourcesParGenre &ARessources);
    // The first start whose ADuree counts (at most all of them) sum the least; the window's
    // counts grow by one. A missing count is 0.
    static uint32_t ChoisirPlaceMiseEnAttente(QList<int32_t> &AOccupations, uint32_t ADuree);

    // One entry per model: its copy, or 0 when the model was refused. A father is copied
    // with its children. Each model in a level of its own: a refusal takes back that model
    // only; any other exception takes back the whole call.
    TCardinalDynArray Dupliquer(std::span<const uint32_t> AListeCoursModeles,
                                uint32_t ANumeroCoursPereDuplicata,
                                const TypeDomaine &ADomainePotentielDuplicata, uint32_t ADuree,
                                TypeModeDuplicationCours AMode) override;

    // The course and one copy per child but one, each made from the previous one, the
    // pupils' resources of its children turned one child on in the order of their teachers,
    // so that every teacher meets every group once.
    TCardinalDynArray DupliquerPermuter(uint32_t ANumeroCours,
                                        const TypeDomaine &ADomaine) override;

    // The lesson durations that make up ATotal, each at most a day's places.
    static TCardinalDynArray DecouperDuree(uint32_t ATotal, uint32_t APlacesParJour);

protected:
    void DefinirProxies() override;

private:
    // The record to change in place, and whether it is a child carried along; answers
    // whether it changed (a child is written only then).
    using TChangementCours = std::function<bool(TypeCours &, bool)>;
    // False refuses the course (CODE_REFUS_CONDITIONS_SPECIFIQUES).
    using TConditionCours = std::function<bool(uint32_t, TypeDomaine)>;
    TypeRefusMultiple ModifierCoursSurDomaine(const TypeDateEffet &ADateEffet,
                                              std::span<const uint32_t> AListeCours,
                                              TypeDomaine ADomaine, bool AFractionnementFils,
                                              const TChangementCours &AChangement,
                                              const TConditionCours &ACondition = {});
    // A father's teacher relation follows a child's change unless a brother still justifies
    // its value.
    void RepercuterSurRelationsPere(
        std::span<const uint32_t> AListeCours,
        const std::function<bool(const TypeCours &, const TypeRelationCoursRessource &)>
            &ACondition,
        const std::function<void(TypeRelationCoursRessource &, const TypeCours &)> &AChangement);
    // Which children of a father receive a whole-course change.
    enum TSuiteFils : uint8_t { sfAucun, sfTous, sfRegroupes };
    // The refusal of one listed course, CODE_REFUS_OK to change it.
    using TRefusCoursEntier = std::function<TypeCodeRefus(const TypeCours &)>;
    TypeRefusMultiple ModifierCoursEntiers(std::span<const uint32_t> AListeCours, TSuiteFils ASuite,
                                           const TRefusCoursEntier &ARefus,
                                           const TChangementCours &AChangement);
    // The period change's arrangements of the weeks AChangees that changed period.
    void AmenagerSurChangementPeriode(TypeDomaine AChangees, uint32_t ANumeroCalendrier,
                                      bool AForcerSuppressionSubstituts);
    TypeRefusMultiple
    MiseEnAttentePrm(const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
                     const TypeDomaine &ADomaine, const TypeOptionsDeposeCours &AOptionsDepose,
                     const std::function<bool(const TypeCours &)> &AADeplacer,
                     const std::function<TypeRefusMultiple(std::span<const uint32_t>)> &ADeplacer);
    // The listed courses that are not children, with those of their children that
    // AFilsSuit keeps; a missing course and a child are refused at their positions.
    TypeEnsembleCardinal RegrouperSansFils(
        std::span<const uint32_t> AListeCours, TypeRefusMultiple &ARefus,
        const std::function<bool(const TypeCours &, const TypeCours &)> &AFilsSuit) const;
    // The copy of one model over ADomaine (the model checked), 0 when it is not accepted;
    // raises the refusals that take the model back.
    uint32_t DupliquerUnCours(uint32_t AModele, uint32_t &ANumeroCoursPere, TypeDomaine ADomaine,
                              uint32_t ADuree, TypeModeDuplicationCours AMode);
    // A father with two teachers among its children over ADomaine, its potential weeks
    // ADomaine, no closed week of its calendar in it.
    bool EstPermutable(const TypeCours &ACours, uint32_t ANumeroCours, TypeDomaine ADomaine) const;
    // A course whose only teacher relation holds a group name other than its national
    // group's (or any name without one) loses that name: a copy or a child made simple no
    // longer belongs to the group it came from.
    void ViderNomGroupeHorsGEP(uint32_t ACours);
    void CopierRelations(uint32_t AModele, uint32_t ACopie, TypeDomaine ADomaine,
                         bool ASansLesSalles);
    class TOperationCours;
    class TCompactageVerrouille;
    // One course of Supprimer: its refusals at AIndice, nothing changed when refused.
    void SupprimerUnCours(const TypeDateEffet &ADateEffet, uint32_t ACours, uint32_t AIndice,
                          const TypeOptionsSuppressionCours &AOptions, TypeRefusMultiple &ARefus);
    void AppliquerDateEffet(uint32_t ACours, const TypeDateEffet &ADateEffet);
    void AjouterRessourceAuCours(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                                 TypeDomaine ADomaine);
    // One imported course of ADuree over the whole year for the classes, none refused.
    uint32_t CreerCoursImport(uint32_t ADuree, uint32_t ANumeroMatiere,
                              std::span<const uint32_t> AClasses, const QString &ARefus);
    // The teacher relation of each course takes the national group's name.
    void NommerGroupeImport(std::span<const uint32_t> ACours, uint32_t AProf,
                            const QString &ANomGroupeGEP);
    bool ModifierVerrouCompactage(int32_t ASens);
    bool CompacterAvecSemblables(uint32_t ACours);
    // AStrict compares the resources even of a course that admits partial ones.
    bool CoursCompactables(uint32_t A, uint32_t B, bool ASansTestFinal, bool AStrict) const;
    // Some relation of the course misses weeks of its potential domain.
    bool RelationsHorsDomainePotentiel(uint32_t ACours) const;
    // The first course ACours can be joined with (a child of APere when given), 0 for none.
    uint32_t ChercherCoursCompactable(uint32_t ACours, uint32_t APere, bool AStrict) const;
    void AbsorberCours(uint32_t ACible, uint32_t ASource);
    void CompacterCours(uint32_t ACible, uint32_t ASource, bool AStrict);
};
