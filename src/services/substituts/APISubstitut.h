/*
 * Gathers on one service object three contracts: the changes made to substitutes, their
 * evaluation, and the part the holiday service needs. Work on a temporary substitute spans several
 * calls: a creation method gives its number, that number goes to the placing test or to the posing
 * method, and a separate call frees it. Operations on many courses come in two shapes, a list of
 * course numbers sharing one domain or pairs of a course and its own domain. They report through a
 * result object, or through a flag and arrays filled by reference. The class declares no field of
 * its own here, so nothing is remembered in it between two calls.
 */
#pragma once

#include "services/contrats/ServicesAutourDesFeries.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServiceEvaluationSubstitut.h"
#include "calc/contrats/ServiceSubstitut.h"

#include <array>
#include <cstdint>
#include <span>

// A forward declaration is enough because the header names the type only inside the pointer
// returned by Direct; code that calls through that pointer needs the full definition.
struct IServiceSubstitutDirect;

// For each half-board service (0 to 3), cycle (1 to 62) and day of the cycle (0 to 20):
// how many classes have that service as their only possible one. Index [s][cycle][day].
using TypeTableauRemplissage = std::array<std::array<std::array<uint32_t, 21>, 63>, 4>;

// The substitutes API: the one way windows pose, move, cut and remove substitute courses,
// cancel and restore normal courses and turn lessons into study halls. A thin layer in
// front of the direct substitute service, found for each call: it checks the courses,
// builds the temporary substitutes used for evaluation, makes a few computations of its own
// and holds the publisher's API events as one block around every change (released on every
// exit). In process only (a local proxy). The holiday service reaches its locks and its
// clearing between two dates through the holidays' own contract.
class TAPISubstitut : public TServiceDizudo,
                      public IServiceSubstitut,
                      public IServiceEvaluationSubstitut,
                      public IServiceSubstitutFeries {
    // Names the same base class and the same three contracts as the inheritance list above, so the
    // two lists are to be kept in step.
    TAV_INTERFACES(TAPISubstitut, TServiceDizudo, IServiceSubstitut, IServiceEvaluationSubstitut,
                   IServiceSubstitutFeries)
    TAV_CLASSE(TAPISubstitut, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Four flags of the same type stand side by side, so the compiler accepts them in any order
    // and cannot catch two that are swapped at a call.
    void SupprimerAmenagementsAuCycle(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                      bool AConserverLesMemos,
                                      bool AConserverAnnulationsPourFairePlace,
                                      bool AConserverSubstituts,
                                      TypeDomaine ADomaineConcerne) override;
    // Hands back no token or guard object, so the caller itself must pair it with
    // DeverrouillerMajAnnulationsPourFairePlace on every way out, exceptions included.
    void VerrouillerMajAnnulationsPourFairePlace() override;
    void DeverrouillerMajAnnulationsPourFairePlace() override;
    // Takes the weeks concerned explicitly, unlike the lock and unlock pair, which has no domain
    // to go by.
    void MettreAJourAnnulationsPourFairePlace(const TypeDomaine &ADomaine) override;
    // The cause is a kind and a number that go together: the kind decides which table the number
    // is looked up in. With no return value and no output parameter, a failure can reach the
    // caller only as an exception.
    void AnnulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                      TypeCauseAnnulationCours AGenreCauseAnnulation,
                      uint32_t ANumeroCauseAnnulation,
                      TypeOptionsAnnulationCours AOptions) override;
    // One domain and one cause serve the whole list; when the weeks differ from course to course,
    // AnnulerOuSupprimerSeances takes a domain for each. The span only borrows the numbers, so
    // they must stay alive during the call.
    TPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t> ANumerosCours,
                                       TypeDomaine ADomaine,
                                       TypeCauseAnnulationCours AGenreCauseAnnulation,
                                       uint32_t ANumeroCauseAnnulation, bool AAussiVerrouilles,
                                       TypeOptionOperationTableau AOption) override;
    // The number returned stands for a temporary substitute and not for a posed course. Whoever
    // asks for it has to give it back through LibererSubstitutTmp. The domain of the model course
    // and the domain open to the substitute are separate, and both have the same type, so their
    // order matters.
    uint32_t CreerSubstitutTmp(uint32_t ACoursModele, TypeDomaine ADomaineModele,
                               TypeDomaine ADomainePotentiel, uint32_t ADuree) override;
    // Same contract as CreerSubstitutTmp, with one more argument that carries the rights
    // precision; the number is released in the same way.
    uint32_t CreerSubstitutTmpAvecDroitSuppression(uint32_t ACoursModele,
                                                   TypeDomaine ADomaineModele,
                                                   TypeDomaine ADomainePotentiel, uint32_t ADuree,
                                                   TypePrecisionDroitPour ADroitPour) override;
    // The two results come back by reference as course numbers, one for each side of the exchange,
    // so the caller needs a variable for both even when it reads only one.
    void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible, bool ASourceSansSalles,
                            bool ACibleSansSalles, TypeDomaine ADomainePermutation,
                            uint32_t &ARemplacantSource, uint32_t &ARemplacantCible) override;
    // AGenreRessource governs both the replaced and the replacing number, so a resource cannot be
    // exchanged here for one of another kind. ASalleRemplacante stands apart: it is a room number
    // whatever the kind. The value returned is a course number, which the caller should use from
    // then on rather than assume that ACoursModele still carries the change.
    uint32_t ModifierRessourceSubstitut(uint32_t ACoursModele, TypeGenreRessource AGenreRessource,
                                        uint32_t ANumeroRessourceRemplacee,
                                        uint32_t ANumeroRessourceRemplacante,
                                        uint32_t ASalleRemplacante, TypeDomaine ADomaineRemplace,
                                        TypeDomaine ADomaineRemplacant, uint32_t APlace,
                                        uint32_t ADuree, TypeForcageSubstitut AForcer,
                                        TypeOptionsModifRessourceSubstitut AOptions) override;
    // A single kind covers every number of the span, so removing, say, a teacher and a room takes
    // two calls.
    void SupprimerRessourcesSubstitut(uint32_t ANoCoursModele, TypeGenreRessource AGenreRessource,
                                      std::span<const uint32_t> ANosRessources,
                                      TypeDomaine ADomaine, TypeForcageSubstitut AForcer,
                                      TypeOptionsModifRessourceSubstitut AOptions) override;
    // Both resource numbers are rooms, hence no kind argument. ACoursGenants receives course
    // numbers, to be read together with the returned flag.
    bool PermuterSallesAvecGenantsSimples(uint32_t ANoCoursModele, uint32_t ANoSalleRemplacee,
                                          uint32_t ANoSalleRemplacante, TypeDomaine ADomaine,
                                          TypeOptionsModifRessourceSubstitut AOptions,
                                          TCardinalDynArray &ACoursGenants) override;
    // The input pairs are read only, while the two output arrays keep apart the resulting courses
    // and those that failed. The flag alone does not tell which lessons failed; the failure array
    // does.
    bool SupprimerRessourceSubstitutSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                            TypeGenreRessource AGenreRessource,
                                            uint32_t ANumeroRessource, TypeForcageSubstitut AForcer,
                                            TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                            TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                            TypeOptionOperationTableau AOption) override;
    // Variant of SupprimerRessourceSubstitutSeances for several resources of one kind. It takes no
    // AOption, so a caller moving from one to the other loses that choice.
    bool SupprimerRessourcesSubstitutSeances(
        const TypeCardinalDomaineDynArray &ACoursEtDomaines, TypeGenreRessource AGenreRessource,
        std::span<const uint32_t> ANosRessources, TypeForcageSubstitut AForcer,
        TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
        TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec) override;
    // APourProfNumero is a teacher's number and ANoMatiere a subject's; both are plain integers,
    // so a swap would compile.
    bool ModifierMatiereSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                uint32_t ANoMatiere, uint32_t APourProfNumero,
                                TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                TypeOptionOperationTableau AOption) override;
    // Nothing at all over no weeks.
    void FairePlaceRessource(TypeStatutCours AStatut, TypeGenreRessource AGenre,
                             uint32_t ARessource, TypeDomaine ADomaine, uint32_t APlace,
                             uint32_t ADuree, uint32_t APourCoursNormal,
                             TypeForcageSubstitut AForcer) override;
    // Works from courses and their domains and gives back resulting courses, unlike
    // MettreSubstitutEnPermanenceSeances further down, which has an array for failures only.
    bool MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                   TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                   TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                   TypeOptionOperationTableau AOption) override;
    // Source and target each have their own domain, so the weeks the pupils leave need not be the
    // weeks they join. The return value is a course number.
    uint32_t TransfererElevesVersCours(uint32_t ACoursSource, uint32_t ACoursCible,
                                       TypeDomaine ADomaineSource, TypeDomaine ADomaineCible,
                                       uint32_t ASalleRemplacante,
                                       TypeForcageSubstitut AForcer) override;
    // One signed shift serves the whole list, and a negative value lowers the place number. The
    // courses that may be cancelled come in a list of their own, with a flag that belongs to that
    // list alone. The array returned holds course numbers.
    TCardinalDynArray
    DeplacerCoursSolidairement(std::span<const uint32_t> AListeCours,
                               std::span<const uint32_t> ACoursPotentiellementAnnules,
                               TypeDomaine ADomaineRemplace, TypeDomaine ADomaineRemplacant,
                               int32_t ADeltaPlace, bool AGarderPotentielsAnnules,
                               TypeForcageSubstitut AForcer, bool ADupliquerCours) override;
    // Works from dates rather than from a domain. The numbers in ARessources all belong to the
    // kind AGenreRessource. APlaceJourReport is signed whereas the selected places are unsigned,
    // so the two must not be mixed without a conversion. A refusal comes back as the return value,
    // which callers have to read.
    TypeRefus ReporterDesCours(std::span<const uint32_t> ARessources,
                               TypeGenreRessource AGenreRessource,
                               std::span<const uint32_t> APlacesSelections,
                               TypeReportGAEV ATypeReportGAEV, TDateTime ADateAnnulation,
                               TDateTime ADateReport, int32_t APlaceJourReport,
                               bool AAnnulerCoursCibles, TypeForcageSubstitut AForcer,
                               TypeReportCours ATypeReport, bool ADupliquerCours) override;
    // Counterpart of ReporterDesCours for the same kind of resource list. The source date comes
    // before the target date and both have one type, so a swap would go unnoticed by the compiler.
    // The result can carry several refusals where ReporterDesCours gives a single one.
    TypeRefusMultiple AnnulerReportEntreDeuxDates(std::span<const uint32_t> ARessources,
                                                  TypeGenreRessource AGenreRessource,
                                                  TDateTime ADateSourceReporte,
                                                  TDateTime ADateCibleReport,
                                                  bool AConserverLesAnnulations) override;
    // Each association handed on as its pairs in key order; nil is empty.
    void SupprimerCoursDeSubstitutionEtAnnulations(
        TAssociationCardinalDomaine *ACoursEtDomaines,
        TAssociationCardinalDomaine *AAnnulationsEtDomaines) override;
    // Over the weeks between the two dates: the substitute courses, the substitutes of the
    // normal and history courses on their weeks not held, and the cancellations whose cause
    // is in the filter.
    void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
        const TDateTime &ADateMin, const TDateTime &ADateMax,
        const TypeCausesAnnulationCours &AFiltreAnnulation) override;
    // The keys are course numbers and each value is the weeks concerned for that course, so one
    // call can treat different weeks for different courses.
    void TransformerCoursDeSubstitutionEnExceptionnels(
        TAssociationCardinalDomaine *ACoursEtDomaines) override;
    // Handles one course from an effective date on;
    // MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau does it for a list and adds a result
    // object.
    void MaintenirAbsencesDeCoursDeCoEnseignementAVenir(const TypeDateEffet &ADateEffet,
                                                        uint32_t ANumeroCours,
                                                        const TypeDomaine &ADomaine) override;
    // Has no return value because held weeks do not stop it. Where held weeks must be respected,
    // EnleverDomaineSubstitutSaufVerrouille is the one to call. ADeposePar is a course number.
    void EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut, TypeDomaine ADomaine,
                                               uint32_t ADeposePar) override;
    // The same effective date and the same domain apply to every course of the list.
    TPtr<IResultat> MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> ATableauCours,
        const TypeDomaine &ADomaine, TypeOptionOperationTableau AOption) override;
    // Takes no course at all: the domain is the sole limit, so a wide domain reaches widely.
    // FairePlaceTableauSubstituts narrows the work to given courses.
    void FairePlaceTousSubstituts(TypeDomaine ADomaine) override;
    void FairePlaceTableauSubstituts(std::span<const uint32_t> ATableauCours,
                                     TypeDomaine ADomaine) override;
    // Takes the cause as well as the course, with the same kind and number pair as AnnulerCours.
    // One course can be cancelled for several causes, so both parts must be those of the
    // cancellation to undo.
    bool DesannulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                         TypeCauseAnnulationCours AGenreCauseAnnulation,
                         uint32_t ANumeroCauseAnnulation,
                         bool ASupprimerSubstitutsStandardSiAbsence) override;
    // The weeks cancelled on the normal course and the weeks taken by the substitute are two
    // arguments, so a course can leave one week and be placed in another. Returns the number of
    // the substitute.
    uint32_t CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine ADomaineAnnule,
                                 TypeDomaine ADomaineSubstitue, uint32_t APlace, uint32_t ADuree,
                                 TypeForcageSubstitut AForcer, TypeRoleSubstitut ARole,
                                 bool AEnleverRessourcesGenantes) override;
    // Ends the life of a number given by CreerSubstitutTmp or its variant with rights. It is still
    // needed after PoserSubstitutTmp, which leaves the temporary substitute in being; the number
    // must not be used afterwards.
    void LibererSubstitutTmp(uint32_t ASubstitut) override;
    // Moves a substitute without replacing any of its resources, inside one course operation
    // of the connected user.
    uint32_t PlacerSubstitut(uint32_t ANoCoursModele, TypeDomaine ADomaineRemplace,
                             TypeDomaine ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
                             TypeForcageSubstitut AForcer,
                             TypeOptionsModifRessourceSubstitut AOptions) override;
    // Returns a course number. A single domain applies, since the cut concerns the same weeks
    // before and after.
    uint32_t ScinderSubstitut(uint32_t ANoCoursModele, TypeDomaine ADomaine, uint32_t APlace,
                              uint32_t ADuree, TypeForcageSubstitut AForcer) override;
    // The temporary substitute handed to the direct service as templates (the course, its
    // resources, its rights precisions): the real course, or 0. The temporary one stays.
    uint32_t PoserSubstitutTmp(uint32_t ANumeroSubstitut, uint32_t &ANoCoursRef,
                               TypeDomaine ADomaineRemplace, uint32_t APlace,
                               bool AAutoriserEnleverDerniereRessource,
                               TypeForcageSubstitut AForcer,
                               TypeDomaine AReannulationImmediate) override;
    // The replaced and the replacing numbers share one kind, while ANoAbsence belongs to the table
    // of absences. Those numbers are all plain integers, so the order of the arguments is the
    // caller's to watch.
    uint32_t RemplacerRessource(uint32_t ANoCours, TypeGenreRessource AGenreRessource,
                                uint32_t ANoRemplace,
                                TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation,
                                uint32_t ANoRemplacant, uint32_t ANoAbsence,
                                TypeDomaine ADomaineInitial, const TypePlaceEtDuree &AZonePossible,
                                TypeOptionForcageRemplacement AOptionForcage) override;
    // ASubstitut must come from one of the temporary creation methods and must not have been
    // released yet. One hindering course can be accepted, and only within the domain given with
    // it.
    bool SubstitutTmpEstPlacable(uint32_t ASubstitut, uint32_t APlace, uint32_t ACoursGenantAccepte,
                                 TypeDomaine ADomaineOuCoursGenantAccepte) override;
    // Aims at one cycle number instead of a domain; the number is signed here, unlike the course
    // numbers.
    uint32_t CreerSubstitutComplementaire(uint32_t ACoursInitial, int32_t ACycle,
                                          TypeForcageSubstitut AForcer) override;
    // Leaves the held weeks in place, and for that reason reports through a flag where the variant
    // that ignores the hold returns nothing.
    bool EnleverDomaineSubstitutSaufVerrouille(uint32_t ASubstitut, TypeDomaine ADomaine,
                                               uint32_t ADeposePar) override;
    // Starts from a course and reaches the substitutes attached to it, so ANumeroCours is not
    // itself the number of what is removed.
    void SupprimerSubstitutsRattachesAuCours(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                             TypeForcageSubstitut AForcer) override;
    // Gives a list because one course can have several replacements over the weeks of the domain;
    // callers must allow for an empty one.
    TCardinalDynArray RemplacantsSurPlacePourCours(uint32_t ANoCoursInitial,
                                                   TypeDomaine ADomaine) override;
    // Takes a course and returns the number of a course, whereas MettreSubstitutEnPermanence
    // changes an existing substitute and returns nothing.
    uint32_t MettreEnPermanence(uint32_t ACours, TypeDomaine ADomaine, uint32_t APlace,
                                uint32_t ADuree) override;
    // The reverse of MettreEnPermanence, with the same arguments and the same kind of result.
    uint32_t MettreEnNonPermanence(uint32_t ACours, TypeDomaine ADomaine, uint32_t APlace,
                                   uint32_t ADuree) override;
    // Acts on a substitute that already exists, so there is no new number to pick up afterwards.
    void EnleverPermanence(uint32_t ASubstitut, TypeDomaine ADomaine) override;
    void MettreSubstitutEnPermanence(uint32_t ASubstitut, TypeDomaine ADomaine) override;
    // APonderation is the number of a weighting record and not the weighting value itself.
    void ModifierPonderationSubstitut(uint32_t ASubstitut, uint32_t APonderation,
                                      TypeDomaine ADomaine) override;
    // No course is named, so everything within the domain is concerned; the flag extends the
    // removal to the history courses.
    void SupprimerAmenagementsSurDomaine(TypeDomaine ADomaine, bool AAvecHistoriques) override;
    // ACibleEstLocalTmp has to match what ANoCible really is, since a bare number does not show
    // whether it stands for a temporary substitute.
    void TransfererRelationsCoursRessource(uint32_t ANoSource, uint32_t ANoCible,
                                           TypeDomaine ADomaineDepart, TypeDomaine ADomaineCible,
                                           bool ACibleEstLocalTmp) override;
    // The relations of the resources of ASaufRessources (by genre) are not copied.
    void TransfererRelationsCoursRessourceSauf(uint32_t ANoSource, uint32_t ANoCible,
                                               TypeDomaine ADomaineDepart,
                                               TypeDomaine ADomaineCible,
                                               const TypeEnsemblesRessources &ASaufRessources,
                                               bool ACibleEstLocalTmp) override;
    // Answers through two references that are read together: the normal course, and the weeks over
    // which that course is cancelled.
    void RemplacementCoursRefEnAnnulationCoursNormal(uint32_t ACoursRef,
                                                     TypeDomaine ADomaineRemplacement,
                                                     uint32_t &ACoursNormal,
                                                     TypeDomaine &ADomaineAnnulation) override;
    // The domain is passed by value, so the caller's own copy stays whole and the weeks left are
    // in the result.
    TypeDomaine DomaineNonVerrouille(TypeDomaine ADomaine) override;

    // The value returned is a course number; ModifierMatiereSeances does the same job for many
    // lessons.
    uint32_t ModifierMatiere(uint32_t ACoursModele, uint32_t AMatiere, uint32_t APourProf,
                             TypeDomaine ADomaine) override;
    // List form of DesannulerCours: a single domain and a single cause hold for all the numbers.
    TPtr<IResultat> DesannulerListeCours(std::span<const uint32_t> ANumerosCours,
                                         TypeDomaine ADomaine,
                                         TypeCauseAnnulationCours AGenreCauseAnnulation,
                                         uint32_t ANumeroCauseAnnulation,
                                         bool ASupprimerSubstitutsStandardSiAbsence,
                                         TypeOptionOperationTableau AOption) override;
    // Reports in two ways at once, a result object and the array of the lessons that failed.
    TPtr<IResultat> AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                              TypeCauseAnnulationCours AGenreCauseAnnulation,
                                              uint32_t ANumeroCauseAnnulation,
                                              bool AAussiVerrouilles,
                                              TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                              TypeOptionOperationTableau AOption) override;
    // Unlike DesannulerCours and DesannulerListeCours, it offers no flag for removing standard
    // substitutes.
    TPtr<IResultat> DesannulerCoursSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                           TypeCauseAnnulationCours AGenreCauseAnnulation,
                                           uint32_t ANumeroCauseAnnulation,
                                           TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                           TypeOptionOperationTableau AOption) override;
    // True only when the direct service reported no failure and no set of lessons failed.
    bool ModifierDureeSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines, uint32_t ADuree,
                              TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                              TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                              TypeOptionOperationTableau AOption) override;
    // ANumeroPonderation is the number of a weighting record, shared by all the lessons given.
    bool ModifierPonderationSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                    uint32_t ANumeroPonderation,
                                    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                    TypeOptionOperationTableau AOption) override;
    // Changes substitutes in place, hence an array for failures and none for resulting courses.
    bool MettreSubstitutEnPermanenceSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                            TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                            TypeOptionOperationTableau AOption) override;
    bool EnleverPermanenceSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                  TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                  TypeOptionOperationTableau AOption) override;
    // The base's counter "CoEnseignement", raised and lowered (never below 0).
    void VerrouillerMaintienDeCoursCoEnseignement() override;
    // The floor at 0 hides a surplus call, but not its effect on other holders: if two callers
    // have raised the counter to 2 and one lowers it twice, it reads 0 while the other still
    // counts on it.
    void DeverrouillerMaintienDeCoursCoEnseignement() override;
    // Starts from the number of a council session and not from courses; the courses concerned come
    // back as a list.
    TCardinalDynArray
    CreerMaintienDeCoursCoEnseignementAnnuleParSession(uint32_t ANumeroSessionConseil) override;
    // One method both sets and clears the soft lock, according to AVerrou.
    void SetVerrouSouple(uint32_t ANumeroSubstitut, TypeDomaine ADomaine, bool AVerrou) override;
    // Applies the same lock state to every substitute of the list over one domain.
    TPtr<IResultat> SetVerrouSoupleTableau(std::span<const uint32_t> ATableauSubstitut,
                                           TypeDomaine ADomaine, bool AVerrou,
                                           TypeOptionOperationTableau AOption) override;
    // Takes a domain with each course, but still one lock state for all.
    TPtr<IResultat>
    SetVerrouSoupleTableauSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines, bool AVerrou,
                                  TypeOptionOperationTableau AOption) override;

    // AValPlaces and ADiagnosticsInactifs are references that can be written to, so the caller
    // must supply variables of its own and expect them to change. The domain of the substitution
    // and the domain of the evaluation are distinct, and their order matters.
    void EvaluerSubstitut(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                          TValeursPlaces &AValPlaces, TDiagnostics *AAvecDiagnostic,
                          TDiagnostics *AAvecDiagAssoupli, TypeDiagnostics &ADiagnosticsInactifs,
                          uint32_t ADureeEvaluee, TypeDomaine ADomaineSubstitution,
                          TypeDomaine ADomaineEvaluation) override;

    // Not in the described interface (an array of that shape has no description): callers
    // in process reach it on the service.
    TypeTableauRemplissage GetRemplissageServices(TypeDomaine ADomaine, uint32_t AIgnorantCours);

protected:
    // Protected because it is a step of the base service's own set-up and not an operation for
    // callers.
    void DefinirProxies() override;

private:
    // No field keeps this pointer, so it is meant for the call under way and not to be stored from
    // one call to the next.
    TPtr<IServiceSubstitutDirect> Direct() const;
    // EArgumentInvalide "Le cours est invalide" unless the course exists and is no father.
    void VerifierCours(uint32_t ACours) const;
};
