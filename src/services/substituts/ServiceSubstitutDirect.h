#pragma once

#include "services/contrats/FacadeCours.h"
#include "services/contrats/FairePlaceRessource.h"
#include "services/cours/ServiceAccesCoursDirect.h"

#include "verify/contrats/ServicesJoursFeriesVerifies.h"

#include "school/cours/DomainePar.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/OutilsSubstituts.h"
#include "school/cours/PlaceEtDuree.h"

#include <QList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>

class TAnalyseurSuperposition;

// The substitution service: every day-to-day change of the timetable ends here. An
// operation records the user's operation first, tests its arguments before any change, runs
// in one transaction when it changes several rows, and holds the making-room lock around
// what makes room, released on every path. The service keeps no state of its own: the locks
// and the weeks waiting for an update live in the base's lock counters, which follow its
// transactions. It also answers the holiday check's IServiceSubstitutVerifie with its own
// deletion of substitutes and cancellations and its substitutes made exceptional, and the
// course services' resource changes (IServiceFairePlaceSubstitut) with its making of room
// for a resource.
class TServiceSubstitutDirect : public TServiceAccesCoursDirect,
                                public IServiceSubstitutDirect,
                                public IServiceSubstitutVerifie,
                                public IServiceFairePlaceSubstitut {
    TAV_INTERFACES(TServiceSubstitutDirect, TServiceAccesCoursDirect, IServiceSubstitutDirect,
                   IServiceSubstitutVerifie, IServiceFairePlaceSubstitut)
    TAV_CLASSE(TServiceSubstitutDirect, TServiceAccesCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

    // --- the making-room cancellations ---
    // One more on the counter "annulation".
    void VerrouillerMajAnnulationsPourFairePlace() override;
    // One less (never below 0); at 0 the weeks collected meanwhile are updated at once.
    void DeverrouillerMajAnnulationsPourFairePlace() override;
    // The making-room cancellations of normal, then history courses get back the weeks of
    // ADomaine where nothing simple stands in their way any more; while the lock is held the
    // weeks wait for the last release. A base without such cancellations answers at once,
    // before any transaction.
    void MettreAJourAnnulationsPourFairePlace(TypeDomaine ADomaine) override;

    // --- taking weeks from substitutes ---
    // A substitute or history course gets the weeks ADomaine (not empty); its relations,
    // links on its old weeks, memos, labels and homework entries follow.
    void ModifierDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine) override;
    // The weeks really taken. Locked weeks are kept unless cForcerCyclesMemeVerrouilles;
    // no week to take: nothing, no check. A course left without weeks goes whole.
    TypeDomaine EnleverDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine,
                                        uint32_t ADeposeParNumero,
                                        TypeForcageSubstitut AForcer) override;
    // Every substitute linked to the course over ADomaine loses all its weeks (as forcing
    // allows), the API's notifications held meanwhile.
    void SupprimerSubstitutsRattachesAuCours(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                             TypeForcageSubstitut AForcer) override;
    // The weeks ADomaineInchange of a placed substitute move into a new course, linked to
    // ANumeroCoursNormalPartieFractionnee (0: to every normal course of the old one); 0 when
    // the course could not be made. No transaction of its own: its callers hold one.
    uint32_t FractionnerSubstitutNumero(uint32_t ANumeroSubstitut, TypeDomaine ADomaineInchange,
                                        uint32_t ANumeroCoursNormalPartieFractionnee) override;

    // --- the routines the later substitution operations share ---
    // The substitute goes: its normal courses get a making-room cancellation over its weeks
    // (unless ASansReannuler), kept only where something simple is still in their way.
    void SupprimerSubstitut(uint32_t ASubstitut, uint32_t ADeposePar, bool ASansReannuler);
    // Its links hold no week, or exactly its weeks.
    bool DomaineLiensEgalDomaineCours(uint32_t ASubstitut, const TypeCours &ACours) const;
    // The reference's resources by genre, worked out by the first comparison and kept by the
    // caller across candidates.
    struct TRessourcesReference {
        std::array<TCardinalDynArray, NombreGenresRessource> ParGenre;
        // Each teacher with the subject of its relation, in relation order.
        QList<std::pair<uint32_t, uint32_t>> MatieresDesProfesseurs;
    };
    // Whether B could merge with A: the ten tests in order (and the
    // study-hall flag), the first difference answering.
    // ADuree 0: A's own place and duration.
    bool SubstitutsIdentiques(uint32_t AReference, uint32_t ACandidat, uint32_t APlace,
                              uint32_t ADuree,
                              std::unique_ptr<TRessourcesReference> &ARessourcesReference) const;

    // --- creating and posing substitutes ---
    // The second form: AExclues receives the resources left out of the new course (the ones in
    // its way, the teachers of a study hall without teachers); the first calls it with none.
    uint32_t CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine ADomaineAnnule,
                                 TypeDomaine ADomaineSubstitue, uint32_t APlace, uint32_t ADuree,
                                 TypeForcageSubstitut AForcer, TypeDomaine AReannulationImmediate,
                                 TypeRoleSubstitut ARole, bool AEnleverRessourcesGenantes,
                                 TypeEnsemblesRessources &AExclues);
    // A prepared temporary course becomes a real one at APlace, room made for it, linked to
    // the normal course ANumeroCoursRef stands for (0 when it no longer exists). 0 when the
    // course could not be made: everything done for it is rolled back first.
    uint32_t PoserSubstitutTmp(uint32_t ANumeroSubstitut, uint32_t &ANumeroCoursRef,
                               TypeDomaine ADomaineRemplace, uint32_t APlace,
                               bool AAutoriserEnleverDerniereRessource,
                               TypeForcageSubstitut AForcer, TypeDomaine AReannulationImmediate);
    // A template becomes a temporary course, is posed, and the temporary course goes whatever
    // happens.
    uint32_t PoserModeleSubstitutTmp(
        const TypeModeleSubstitutTmp &AModeleSubstitut, const TypeRecModelesRCRTmp &AModelesRCRTmp,
        const TypeRecModelePrecisionsDroitsTmp &APrecisionsDroitPour, uint32_t &ANumeroCoursRef,
        uint32_t APlace, TypeDomaine ADomaineRemplace, bool AAutoriserEnleverDerniereRessource,
        TypeForcageSubstitut AForcer, TypeDomaine AReannulationImmediate) override;
    // The rights precisions on ASource given to ACible: straight into the table when ADirect,
    // else through the rights-precision service. The rows made, ascending.
    TCardinalDynArray CopierPrecisionsDroit(uint32_t ASource, uint32_t ACible, bool ADirect);
    // Study halls made from courses over the weeks of each session.
    TPtr<IResultat> MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                              TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                              TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                              TypeOptionOperationTableau AOption) override;
    // The course keeps, as substitutes over AZone's weeks, what lies before and after the zone
    // and loses those weeks; it is put back at its place whatever happens.
    void TrouerCours(uint32_t ACours, const TypePlaceEtDuree &AZone, uint32_t &AAvant,
                     uint32_t &AApres);

    // What hangs on ASource over ADomaine (cancellations, homework entries, labels, pupils'
    // presences, memos when asked) goes to ACible.
    void TransfererInfosCours(uint32_t ASource, uint32_t ACible, TypeDomaine ADomaine,
                              bool AAvecMemos);
    // The normal course ACours stands linked to ACible over ADomaine as it stood to AAncien.
    void TransfererLienCours(uint32_t ACours, uint32_t AAncien, uint32_t ACible,
                             TypeDomaine ADomaine);

    // --- making room ---
    // The work of FairePlaceSubstitut: the listed (course, weeks) pairs are not in the way
    // during the call and come back as they were.
    void FairePlaceSubstitutListe(uint32_t ANumeroSubstitut, TypeDomaine ADomaine, uint32_t APlace,
                                  uint32_t ADuree, TypeForcageSubstitut AForcer,
                                  const TypeCardinalDomaineDynArray &ACoursAIgnorer,
                                  bool APourCoursBidon, bool APourHistorique);
    // Room made for a resource alone, through a temporary course that holds it (as many times
    // as ACoursNormal holds it); the temporary course goes whatever happens.
    void FairePlaceRessource(TypeStatutCours AStatut, TypeGenreRessource AGenre,
                             uint32_t ANumeroRessource, TypeDomaine ADomaine, uint32_t APlace,
                             uint32_t ADuree, uint32_t ACoursNormal,
                             TypeForcageSubstitut AForcer) override;
    // Added to AGenantes: the model's resources held by the courses in the way of a copy at the
    // place, those linked to their classes and parts, and those of the absences that hit it.
    void RessourcesGenantesSubstitut(uint32_t AModele, TypeDomaine ADomaineModele,
                                     TypeDomaine ADomaine, uint32_t APlace, uint32_t ADuree,
                                     TypeEnsemblesRessources &AGenantes);

    // --- the substitutes kept around an absence ---
    // ACreer false: the substitutes creating would have made lose the weeks instead.
    // The parts of the course outside the absence on its first and last weeks.
    TCardinalDynArray CreerSubstitutsHorsAbsence(bool ACreer, uint32_t ACours, uint32_t AAbsence,
                                                 TypeDomaine ASemaines);
    // The course without the absent resources over the absence's weeks in ASemaines.
    TCardinalDynArray MaintenirCoursPendantAbsence(bool ACreer, uint32_t ACours, uint32_t AAbsence,
                                                   TypeDomaine ASemaines);
    // The co-taught course is kept without its absent teacher over the weeks of ADomaine the
    // date gives it, for each teacher's absence already cancelling it. No transaction of its
    // own: the array form gives one.
    void MaintenirAbsencesDeCoursDeCoEnseignementAVenir(const TypeDateEffet &ADateEffet,
                                                        uint32_t ACours,
                                                        TypeDomaine ADomaine) override;
    // Whether the course can still be held without the absence's resources.
    bool MaintenirCoursSansRessourcesAbsentes(uint32_t ACours, uint32_t AAbsence,
                                              TypeDomaine ASemaines) const;
    // A substitute answers for its normal course over the weeks of its links.
    bool EstCoursEnCoEnseignement(uint32_t ACours) const;
    // Every resource of AGenres the course holds over ASemaines is one of the absence's, and
    // it holds at least one.
    bool AbsenceRetireTousRessourcesDeGenres(uint32_t ACours, uint32_t AAbsence,
                                             TypeDomaine ASemaines,
                                             TypeGenresRessource AGenres) const;
    // An absence's first and last places within their weeks, and those weeks.
    struct TBornesAbsence {
        uint32_t PlaceDebut = 0;
        uint32_t PlaceFin = 0;
        uint32_t SemaineDebut = 0;
        uint32_t SemaineFin = 0;
    };
    TBornesAbsence BornesAbsence(uint32_t AAbsence) const;

    // --- cancelling one course, removing its arrangements ---
    // Locked weeks are left out unless forced, with the holiday option the weeks the course
    // would not be held anyway; no week left: nothing, no check. A normal or history course
    // gets a row (ADomaineAnnule), a substitute loses the weeks; for an absence the parts
    // still held can be kept as substitutes of the weeks newly lost (ASubstitutsCrees).
    void AnnulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                      TypeCauseAnnulationCours AGenreCauseAnnulation,
                      uint32_t ANumeroCauseAnnulation, TypeOptionsAnnulationCours AOptions,
                      TypeDomaine &ADomaineAnnule, TCardinalDynArray &ASubstitutsCrees) override;
    // False when the row went but something else still stands at the course's place.
    bool DesannulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                         TypeCauseAnnulationCours AGenreCauseAnnulation,
                         uint32_t ANumeroCauseAnnulation,
                         bool ASupprimerSubstitutsStandardSiAbsence) override;
    // The normal course back to its timetable over ADomaineConcerne: its substitutes,
    // memos and cancellations, each unless kept; history substitutes and rows never. A
    // course with nothing on those weeks opens no transaction.
    void SupprimerAmenagementsAuCycle(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                      bool AConserverLesMemos,
                                      bool AConserverAnnulationsPourFairePlace,
                                      bool AConserverSubstituts,
                                      TypeDomaine ADomaineConcerne) override;
    // The substitutes lose their weeks (locked ones too), then the cancellations theirs, each
    // un-cancelled as an absence would be; a cancellation gone is skipped, one whose course
    // cannot get its place back is lifted all the same.
    void SupprimerCoursDeSubstitutionEtAnnulations(
        const TypeCardinalDomaineDynArray &ACoursEtDomaines,
        const TypeCardinalDomaineDynArray &AAnnulationsEtDomaines) override;
    // Room made for each substitute over its weeks; one that cannot get it stays as it is.
    void FairePlaceTableauSubstituts(std::span<const uint32_t> ACours,
                                     TypeDomaine ADomaine) override;

    // --- transfers, compaction, cancellation lists and the later operations ---
    void TransfererAmenagementsCours(uint32_t ASource, uint32_t ACible, TypeDomaine ADomaine,
                                     TypeTransfertAmenagements AMode) override;
    void CompacterTousSubstituts(bool ATous) override;
    void CompacterSubstitut(uint32_t ACours) override;
    uint32_t CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine ADomaineAnnule,
                                 TypeDomaine ADomaineSubstitue, uint32_t APlace, uint32_t ADuree,
                                 TypeForcageSubstitut AForcer, TypeDomaine AReannulationImmediate,
                                 TypeRoleSubstitut ARole, bool AEnleverRessourcesGenantes) override;
    TPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t> ANumerosCours,
                                       TypeDomaine ADomaine,
                                       TypeCauseAnnulationCours AGenreCauseAnnulation,
                                       uint32_t ANumeroCauseAnnulation, bool AAussiVerrouilles,
                                       TypeOptionOperationTableau AOption) override;
    void FairePlaceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine ADomaine, uint32_t APlace,
                             uint32_t ADuree, TypeForcageSubstitut AForcer,
                             uint32_t ANumeroCousinGenantNormal, TypeDomaine ADomaineGenantNormal,
                             bool APourCoursBidon, bool APourHistorique) override;
    void ModifierPonderationSubstitut(uint32_t ASubstitut, uint32_t APonderation,
                                      TypeDomaine ADomaine) override;
    void SupprimerAmenagementsSurDomaine(TypeDomaine ADomaine, bool AAvecHistoriques) override;
    void PermanenceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine ADomaine,
                             bool ADomaineAAjouter) override;
    uint32_t ModifierMatiereSubstitut(uint32_t ANumeroCours, uint32_t ANumeroMatiere,
                                      uint32_t ANumeroProfesseur, TypeDomaine ADomaine) override;
    TPtr<IResultat> DesannulerListeCours(std::span<const uint32_t> ANumerosCours,
                                         TypeDomaine ADomaine,
                                         TypeCauseAnnulationCours AGenreCauseAnnulation,
                                         uint32_t ANumeroCauseAnnulation,
                                         bool ASupprimerSubstitutsStandardSiAbsence,
                                         TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                              TypeCauseAnnulationCours AGenreCauseAnnulation,
                                              uint32_t ANumeroCauseAnnulation,
                                              bool AAussiVerrouilles,
                                              TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                              TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> DesannulerCoursSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                           TypeCauseAnnulationCours AGenreCauseAnnulation,
                                           uint32_t ANumeroCauseAnnulation,
                                           TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                           TypeOptionOperationTableau AOption) override;
    TPtr<IResultat>
    ModifierPonderationSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                               uint32_t ANumeroPonderation,
                               TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                               TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                               TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> PermanenceSubstitutSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                               bool ADomaineAAjouter,
                                               TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                               TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> ATableauCours,
        TypeDomaine ADomaine, TypeOptionOperationTableau AOption) override;

    // --- the courses kept despite class councils (MaintienCoursConseil.cpp) ---
    // One more on the counter "CoEnseignement".
    void VerrouillerMaintienDeCoursCoEnseignement() override;
    // One less (never below 0); at 0 the sessions asked meanwhile are treated in turn, the
    // courses they keep not returned. A rollback gives the waiting sessions back with the
    // count.
    void DeverrouillerMaintienDeCoursCoEnseignement() override;
    // The session's co-teaching maintenance made afresh in one transaction: the courses kept
    // before through co-teaching under its councils go first. While the lock is held the
    // session only waits (empty answer, nothing opened).
    TCardinalDynArray
    CreerMaintienDeCoursCoEnseignementAnnuleParSession(uint32_t ANumeroSessionConseil) override;
    // Per week of ADomaine, the parts of the course's slot that the councils of ASessions
    // leave free, each of ADureeMin places at least, become substitutes kept despite the
    // councils, in one transaction. A week on which the course is not held for another cause
    // gets nothing; an exceptional substitute's first part moves the course itself.
    TCardinalDynArray CreerMaintienDeCoursAnnuleParConseil(uint32_t ANumeroCours,
                                                           TypeDomaine ADomaine,
                                                           std::span<const uint32_t> ASessions,
                                                           uint32_t ADureeMin) override;
    // --- lists of courses, soft lock (ServiceSubstitutDirectListes.cpp) ---
    // The weeks of ADomaine on which the day of APlace is a public holiday or lies outside the
    // year.
    TypeDomaine DomaineFerieDeLaPlace(uint32_t APlace, TypeDomaine ADomaine) const;
    // AElement on each number in order, in one transaction whatever the option; no success
    // counted.
    TPtr<IResultat> ParcourirCoursEnTransaction(std::span<const uint32_t> ANumeros,
                                                TypeOptionOperationTableau AOption,
                                                const std::function<void(uint32_t)> &AElement);
    // One element of a cancellation list: a substitute loses the weeks, a normal or history
    // course is cancelled over those of its weeks not on a holiday of its day. False when
    // skipped: a soft-locked substitute unless AAussiVerrouilles.
    bool AnnulerOuSupprimerUnCours(uint32_t ACours, TypeDomaine ADomaine,
                                   TypeCauseAnnulationCours AGenreCauseAnnulation,
                                   uint32_t ANumeroCauseAnnulation, bool AAussiVerrouilles);
    // Nothing for a course that is not a substitute; part of its weeks: split first, so that
    // the flag holds for the weeks of ADomaine only. No transaction of its own.
    void SetVerrouSouple(uint32_t ANumeroSubstitut, TypeDomaine ADomaine, bool AVerrou) override;
    // Unplaced substitutes are skipped, counted neither way; no success is counted.
    TPtr<IResultat> SetVerrouSoupleTableau(std::span<const uint32_t> ATableauSubstitut,
                                           TypeDomaine ADomaine, bool AVerrou,
                                           TypeOptionOperationTableau AOption) override;
    TPtr<IResultat>
    SetVerrouSoupleTableauSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines, bool AVerrou,
                                  TypeOptionOperationTableau AOption) override;
    // --- transferring arrangements (ServiceSubstitutDirectTransferts.cpp) ---
    // The cancellations of ASource over ADomaine: taken from it unless the mode copies, given
    // to ACible but for absences.
    void TransfererAnnulationsCours(uint32_t ASource, uint32_t ACible, TypeDomaine ADomaine,
                                    TypeTransfertAmenagements AMode);
    // The substitutes linked to ASource over ADomaine become linked to ACible (split first
    // when the link holds other weeks).
    void TransfererSubstitutsCours(uint32_t ASource, uint32_t ACible, TypeDomaine ADomaine,
                                   TypeTransfertAmenagements AMode);
    // --- substitutes made exceptional (ServiceSubstitutDirectExceptionnels.cpp) ---
    // Each substitute of the pairs, over its weeks (only those of the pair when its link holds
    // more than one week), gives way to an identical course at its place that stands for no
    // normal course and takes what hung on the substitute over those weeks. No transaction of
    // its own; a refusal of the pose passes on, the temporary copy released.
    void TransformerCoursDeSubstitutionEnExceptionnels(
        const TypeCardinalDomaineDynArray &ACoursEtDomaines) override;
    // --- subject, weighting, study hall (ServiceSubstitutDirectCaracteristiques.cpp) ---
    // The substitute keeps exactly its weeks of ADomaine, the others moved to a new course.
    void RestreindreSubstitutAuDomaine(uint32_t ASubstitut, TypeDomaine ADomaine);
    // A session whose course could not be made is failed, its own course in the result list.
    TPtr<IResultat> ModifierMatiereSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                           uint32_t ANumeroMatiere, uint32_t ANumeroProfesseur,
                                           TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                           TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                           TypeOptionOperationTableau AOption) override;

    // --- the resources of a substitute (ServiceSubstitutDirectRessources.cpp) ---
    // A temporary copy of the model over ADomaineRemplace gets its resources changed (the
    // replaced one out, the replacing one in over ADomaineRemplacant, the rooms when asked)
    // and is posed as a substitute at APlace (ADuree 0: the model's); the model gives up the
    // weeks. The course posed, 0 when none; the copy goes on every path.
    uint32_t ModifierRessourceSubstitut(uint32_t ACoursModele, TypeGenreRessource AGenreRessource,
                                        uint32_t ANumeroRessourceRemplacee,
                                        uint32_t ANumeroRessourceRemplacante, bool ARemplacerSalles,
                                        uint32_t ANumeroSalleRemplacante,
                                        TypeDomaine ADomaineRemplace,
                                        TypeDomaine ADomaineRemplacant, uint32_t APlace,
                                        uint32_t ADuree, TypeForcageSubstitut AForcer,
                                        TypeOptionsModifRessourceSubstitut AOptions) override;
    // A resource of the course replaced over the zone (cutting the course's earlier
    // replacements around it when the option says so), then the new course cancelled, made a
    // study hall or the course cancelled for the absence with automatic substitutes. The
    // course carrying the replacement, 0 when none is left.
    uint32_t RemplacerRessource(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
                                uint32_t ANumeroRemplace,
                                TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                                uint32_t ANumeroRemplacant, uint32_t ANumeroAbsence,
                                TypeDomaine ADomaineInitial, const TypePlaceEtDuree &AZonePossible,
                                TypeOptionForcageRemplacement AOptionForcage) override;
    // The resources removed one after the other, each step working on the course the previous
    // one posed, at the model's place and duration.
    void SupprimerRessourcesSubstitut(uint32_t ACoursModele, TypeGenreRessource AGenreRessource,
                                      std::span<const uint32_t> ANumerosRessources,
                                      TypeDomaine ADomaine, TypeForcageSubstitut AForcer,
                                      TypeOptionsModifRessourceSubstitut AOptions) override;
    // The course takes the room ASalleRemplacante from the courses at exactly its slot, which
    // take its room ASalleRemplacee; ACoursGenants the simple courses found in its way. Every
    // failure raises.
    bool PermuterSallesAvecGenantsSimples(uint32_t ACoursModele, uint32_t ASalleRemplacee,
                                          uint32_t ASalleRemplacante, TypeDomaine ADomaine,
                                          TypeOptionsModifRessourceSubstitut AOptions,
                                          TCardinalDynArray &ACoursGenants) override;
    // The classes, groups and class parts of ASource over ADomaineSource join ACible over
    // ADomaineCible as a new substitute of ACible; 0 when none was posed.
    uint32_t TransfererElevesVersCours(uint32_t ANumeroSource, uint32_t ANumeroCible,
                                       TypeDomaine ADomaineSource, TypeDomaine ADomaineCible,
                                       bool ARemplacerSalles, uint32_t ANumeroSalleRemplacante,
                                       TypeForcageSubstitut AForcer) override;
    // Each session re-posed at its place with the new duration.
    TPtr<IResultat> ModifierDureeSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                         uint32_t ADuree,
                                         TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                         TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                         TypeOptionOperationTableau AOption) override;
    // Each session re-posed without the resource.
    TPtr<IResultat>
    SupprimerRessourceSubstitutSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                       TypeGenreRessource AGenreRessource,
                                       uint32_t ANumeroRessource, TypeForcageSubstitut AForcer,
                                       TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                       TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                       TypeOptionOperationTableau AOption) override;
    // Each session loses the resources it holds, one after the other; a session holding none
    // needed nothing and succeeds unchanged. True when no session failed.
    bool SupprimerRessourcesSubstitutSeances(
        const TypeCardinalDomaineDynArray &ACoursEtDomaines, TypeGenreRessource AGenreRessource,
        std::span<const uint32_t> ANumerosRessources, TypeForcageSubstitut AForcer,
        TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
        TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec) override;
    // A piece (APlace, ADuree) of the substitute over ADomaine becomes a course of its own, the
    // rest another beside it carrying the piece's soft lock; the piece. A piece as long as the
    // model or longer is refused before any change. No transaction of its own.
    uint32_t ScinderSubstitut(uint32_t ANumeroCoursModele, TypeDomaine ADomaine, uint32_t APlace,
                              uint32_t ADuree, TypeForcageSubstitut AForcer) override;
    // --- swapping two courses (ServiceSubstitutDirectPermutation.cpp) ---
    // Each goes to the other's place (as read before anything moves) over the weeks: a
    // substitute re-posed from a copy of itself, any other course given a substitute there.
    // The whole exchange is rolled back on any refusal.
    void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible, bool ASourceSansSalles,
                            bool ACibleSansSalles, TypeDomaine ADomainePermutation,
                            uint32_t &ARemplacantSource, uint32_t &ARemplacantCible) override;
    // --- moving courses together (ServiceSubstitutDirectDeplacements.cpp) ---
    // Each course of the list shifted by ADeltaPlace from ADomaineRemplace to
    // ADomaineRemplacant through a substitute (a copy when ADupliquerCours), all or nothing:
    // for each course in the order moved, the course now holding it (0 for one not placed).
    // The courses that may be cancelled are preventively so meanwhile and, with
    // AGarderPotentielsAnnules, cancelled when still held. A shift off the grid or across the
    // day's end is refused (EEtapeRefusee); any course that cannot be placed rolls everything
    // back (EErreurDeplacerSolidairementPoseSubstituts).
    TCardinalDynArray
    DeplacerCoursSolidairement(std::span<const uint32_t> AListeCours,
                               std::span<const uint32_t> ACoursPotentiellementAnnules,
                               TypeDomaine ADomaineRemplace, TypeDomaine ADomaineRemplacant,
                               int32_t ADeltaPlace, bool AGarderPotentielsAnnules,
                               TypeForcageSubstitut AForcer, bool ADupliquerCours) override;
    // --- postponing a day's courses (ServiceSubstitutDirectReports.cpp) ---
    // What the resources had at the selected places on ADateAnnulation moves to ADateReport
    // (shifted by ADeltaReport more), courses partly inside the selection moved whole,
    // truncated or left by ATypeReport; the courses met there cancelled when asked; the
    // postponed courses labelled. Courses of variable-headcount groups across weeks need
    // ATypeReportGAEV: unknown answers {CODE_REFUS_CONDITIONS_SPECIFIQUES} and changes
    // nothing. An answer without CODE_REFUS_OK means nothing was done (also when a predefined
    // label is missing); only EErreurDeplacerSolidairementPoseSubstituts is raised.
    TypeRefus ReporterDesCours(std::span<const uint32_t> ARessources,
                               TypeGenreRessource AGenreRessource,
                               std::span<const uint32_t> APlacesSelections,
                               TypeReportGAEV ATypeReportGAEV, TDateTime ADateAnnulation,
                               TDateTime ADateReport, int32_t ADeltaReport,
                               bool AAnnulerCoursCibles, TypeForcageSubstitut AForcer,
                               TypeReportCours ATypeReport, bool ADupliquerCours) override;
    // The postponements of the resources' courses from ADateSourceReporte to ADateCibleReport
    // undone: per code, the positions among the courses of the source date. Nothing to undo:
    // CODE_REFUS_COURS_INEXISTANT at 0 and no change; never raises, an unexpected failure
    // answering CODE_REFUS_ANORMAL at 0 with no change.
    TypeRefusMultiple AnnulerReportEntreDeuxDates(std::span<const uint32_t> ARessources,
                                                  TypeGenreRessource AGenreRessource,
                                                  TDateTime ADateSourceReporte,
                                                  TDateTime ADateCibleReport,
                                                  bool AConserverLesAnnulations) override;

protected:
    void DefinirProxies() override;
    // A study hall AGenant just cancelled over ADomaine to make room for ASubstitut at
    // AEmplacement is put back during the substitute's time without what the substitute takes
    // (shared resources, its pupils) and keeps its places before and after; AGenant then names
    // the study hall standing in its place. False when it could not be put back there (a
    // refused domain); any other refusal passes on. Making room reaches it for normal and
    // history study halls only: a substitute study hall in the way is trimmed as any substitute.
    bool RetablirPermanenceGenante(uint32_t &AGenant, TypeDomaine ADomaine, uint32_t ASubstitut,
                                   const TypePlaceEtDuree &AEmplacement,
                                   TypeForcageSubstitut AForcer);

private:
    // The relations of ASource over ADepart become relations of ACible over ADomaineCible,
    // but those whose resource is in AExclues.
    void TransfererRelationsSauf(uint32_t ASource, uint32_t ACible, TypeDomaine ADepart,
                                 TypeDomaine ADomaineCible,
                                 const TypeEnsemblesRessources *AExclues);
    uint32_t CreerSubstitutTmpDepuisModele(const TypeModeleSubstitutTmp &AModele,
                                           const TypeRecModelesRCRTmp &ARessources);
    // CompacterSubstitut over a prepared list of unlinked candidates (nullptr: looked up).
    void Compacter(uint32_t ASubstitut, const TCardinalDynArray *ACandidatsSansLien);
    // Re-examines one making-room cancellation over ADomaine at its course's own place; the
    // analyser is made on first need and shared by the caller's re-examinations.
    void ReexaminerAnnulationPourFairePlace(uint32_t AAnnulation, TypeDomaine ADomaine,
                                            std::unique_ptr<TAnalyseurSuperposition> &AAnalyseur);
    bool EstPlace(const TypeCours &ACours) const;
    // The last place of the week's days.
    uint32_t DernierePlaceSemaine(uint32_t ASemaine) const;
    TCardinalDynArray CreerPartiesHorsAbsence(bool ACreer, uint32_t ACours, uint32_t APlaceDebut,
                                              uint32_t APlaceFin, uint32_t ASemaine);
    uint32_t CreerPartieSubstitut(bool ACreer, uint32_t ACours, uint32_t APlace, uint32_t ADuree,
                                  uint32_t ASemaine);
    uint32_t CreerSubstitutSansRessourcesAbsentes(bool ACreer, uint32_t ACours,
                                                  TypeDomaine ASemaines, uint32_t APlaceDebut,
                                                  uint32_t APlaceFin, uint32_t AAbsence);
    // Absences of the copy's resources at APlace: true when one takes ARessource of AGenre;
    // the other absent resources are left out of the copy over the absence's weeks.
    bool RessourceRemplacanteAbsente(uint32_t ATmp, uint32_t APlace, TypeGenreRessource AGenre,
                                     uint32_t ARessource);
    // The copy grows over the touching identical substitutes of its normal course on the same
    // day; AForcer then lets it take their weeks.
    void FusionnerAvecContigus(uint32_t ACoursModele, uint32_t ATmp, TypeDomaine ADomaineRemplace,
                               TypeDomaine ADomaineRemplacant, uint32_t &APlace, uint32_t &ADuree,
                               TypeForcageSubstitut &AForcer);
    // The substitutes of ACours identical to AReference at the place lose ASemaines.
    void EnleverSubstitutsIdentiques(uint32_t ACours, uint32_t AReference, TypeDomaine ASemaines,
                                     uint32_t APlace, uint32_t ADuree);
    // A normal or history study hall: a copy posed at the common places, the pupils of its
    // classes the substitute leaves gathered in study-hall parts.
    bool RetablirPermanenceNormale(uint32_t &AGenant, TypeDomaine ADomaine, uint32_t ASubstitut,
                                   const TypePlaceEtDuree &AEmplacement,
                                   TypeForcageSubstitut AForcer, const TypePlaceEtDuree &ACommun,
                                   const TDomaineParGenreRessourceEtNumero &APartagees,
                                   const TypeEnsembleGenreRessourceEtNumero &AAutrement);
    // A substitute study hall: moved to the common places, then without the shared resources.
    bool RetablirPermanenceSubstitut(uint32_t &AGenant, const TypePlaceEtDuree &AEmplacement,
                                     TypeForcageSubstitut AForcer, const TypePlaceEtDuree &ACommun,
                                     const TDomaineParGenreRessourceEtNumero &APartagees);
};

// The making-room lock for one scope: taken at construction, released by Liberer at the
// normal end (which runs the deferred update at the last release). A scope left by an
// exception only gives the count back: the transaction that rolls back restores the
// collected weeks, and without one they wait for the next release.
class TVerrouMajAnnulations {
public:
    explicit TVerrouMajAnnulations(TServiceSubstitutDirect &AService);
    TVerrouMajAnnulations(const TVerrouMajAnnulations &) = delete;
    TVerrouMajAnnulations &operator=(const TVerrouMajAnnulations &) = delete;
    ~TVerrouMajAnnulations();
    void Liberer();

private:
    TServiceSubstitutDirect *FService;
};
