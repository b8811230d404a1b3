/*
 * Declares a facade over four direct services, for courses, placement, resources and parentage,
 * plus an exception that carries course numbers. A public override hands its forwarded call, as a
 * callable, to a private template that puts events or locks around it and returns the result.
 * Creations have no opening event, because their numbers exist only once the call has returned.
 * What a bracket's start took reaches its end in a TCheminsApres passed by reference, not in a
 * shared member. Operations opened by one public call and closed by another, such as
 * DebuterResolution and TerminerResolution, must be paired by the caller.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServiceCours.h"

#include "data/publication/Publisher.h"

#include "core/serialisation/ExceptionSerialisable.h"

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

// Forward declarations are enough, since the header names these types only in the return types of
// the private accessors. Code that calls through an accessor needs the full definition, so those
// includes belong with the method bodies, and users of the facade do not depend on the direct
// services through this header.
struct IServiceCoursDirect;
struct IServicePlacementCoursDirect;
struct IServiceRessourceCoursDirect;
struct IServiceParenteCoursDirect;
class TServiceCoursDirect;
class TServiceRessourceCoursDirect;

// A copy that had to make one course made several; the numbers made.
class ETropCoursCrees : public EExceptionSerialisable {
    TAV_CLASSE_EXCEPTION_SERIALISABLE(ETropCoursCrees, EExceptionSerialisable)
public:
    // Both arguments have defaults, so a default-built exception has an empty message and an empty
    // list. Being explicit, it is not made silently from a bare QString. The list is taken by
    // value and moved, so handing over a temporary copies no numbers.
    explicit ETropCoursCrees(const QString &AMessage = QString(),
                             TCardinalDynArray ACoursCrees = {})
        : EExceptionSerialisable(AMessage), CoursCrees(std::move(ACoursCrees)) {}
    // If one course was wanted and 41 and 42 were made, this holds {41, 42}, and a handler can
    // name them without parsing the message. An empty list means that no numbers were supplied,
    // not that no course was made.
    TCardinalDynArray CoursCrees;
};

// The course facade: the one way windows, imports and the solvers change courses. It holds
// no course rule: each operation forwards to a direct course service and brackets the call
// with one before-event and one after-event per course on the channel "APICoursNormal"
// (1/2 creation, 3/4 change, 5/6 deletion; a course gone by the end is told 6), the events
// of the changed resources on "RESSOURCE", and, where the course table moves, the
// compaction lock and the substitutes' update lock. The after-events and the releases run
// also when the direct service raises. Transactions are the direct services'. In process
// only (a local proxy).
class TAPICoursNormal : public TServiceDizudo, public IServiceCours {
    TAV_INTERFACES(TAPICoursNormal, TServiceDizudo, IServiceCours)
    TAV_CLASSE(TAPICoursNormal, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The span borrows the caller's array, here and in the other list operations: the numbers must
    // stay in place and unchanged until the method returns, because the closing events go over the
    // courses again after the direct service has run. ADomaine is a copy, so altering it inside
    // does not touch the caller's domain.
    TypeRefusMultiple Deposer(const TypeDateEffet &ADateEffet,
                              std::span<const uint32_t> AListeCours, TypeDomaine ADomaine,
                              const TypeOptionsDeposeCours &AOptions) override;
    // One genre applies to the whole of ARessources, so adding resources of two genres takes two
    // calls. This matches the resource events, whose path is built from a single genre.
    TypeRefusMultiple AjouterRessources(const TypeDateEffet &ADateEffet,
                                        std::span<const uint32_t> AListeCours,
                                        TypeGenreRessource AGenre,
                                        std::span<const uint32_t> ARessources,
                                        TypeDomaine ADomaine) override;
    void ActiverViolations(std::span<const uint32_t> AListeCours,
                           TypeOptionViolation AOption) override;
    // Single form of Deposer: one number in, one TypeRefus out. A lone number can still go through
    // helpers written for lists, as a span of length one over the parameter, which lives until the
    // method returns.
    TypeRefus DeposerCours(const TypeDateEffet &ADateEffet, uint32_t ACours, TypeDomaine ADomaine,
                           const TypeOptionsDeposeCours &AOptions) override;
    // The place, period and duration come as separate arguments, together with a domain;
    // PlacerSurPlace takes a TypePlaceEtDuree and no domain. Both answer with a
    // TypeResultatPlacement, not the TypeRefus of the plain changes, so callers have a different
    // result to test.
    TypeResultatPlacement Placer(const TypeDateEffet &ADateEffet, uint32_t ACours, uint32_t APlace,
                                 TypeGenrePeriode APeriode, uint32_t ADuree, TypeDomaine ADomaine,
                                 const TypeOptionsPlacementCours &AOptions) override;
    void StockerRaisonEchec(uint32_t ACours, TypeRaisonEchec ARaison) override;
    void AncrerPere(uint32_t APere, bool AAncrer) override;
    TypeDomaine DomaineAnnulation(uint32_t ACours, const TypePlaceEtDuree &AEmplacement) override;
    // Each element of ARessources carries its own genre, so one call can mix genres, which the
    // simple creations cannot do with their single AGenreRessources.
    uint32_t CreerCoursPlace(const TypeDateEffet &ADateEffet, const TypeCours &AContenu,
                             std::span<const TypeGenreRessourceEtNumero> ARessources,
                             const TypePlaceEtDuree &AEmplacement) override;
    // Promises one copy, since its return type can carry no more than one number; Dupliquer is the
    // form for several models. This one also takes a duration for the copy, for which Dupliquer
    // has no parameter.
    uint32_t DupliquerUnique(uint32_t AModele, TypeDomaine ADomainePotentiel, uint32_t ADuree,
                             bool ASansLesSalles) override;
    // The returned numbers are also what the closing creation events need, as no course can be
    // named before the call. ANombreCours is signed while the other counts and numbers are
    // unsigned: compared with a uint32_t, a count of -1 would convert to 4294967295, so a loop
    // bound needs care.
    TCardinalDynArray
    CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                      const TypeDomaine &ADomainePotentiel, uint32_t ADuree,
                      uint32_t ANumeroMatiere, std::span<const uint32_t> ANumerosRessources,
                      TypeGenreRessource AGenreRessources, uint32_t ANumeroCalendrier,
                      bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
                      std::span<const uint32_t> ASousFamilles) override;
    // Has the same parameter types in the same order as CreerCoursSimples, so the compiler cannot
    // catch a call meant for the other one; only the name chooses between them. A parameter added
    // to one contract method probably has to be weighed for both.
    TCardinalDynArray CreerCoursSimplesParRessource(
        int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
        const TypeDomaine &ADomainePotentiel, uint32_t ADuree, uint32_t ANumeroMatiere,
        std::span<const uint32_t> ANumerosRessources, TypeGenreRessource AGenreRessources,
        uint32_t ANumeroCalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
        std::span<const uint32_t> ASousFamilles) override;
    // The subject comes before the duration here, while CreerCoursSimples takes the duration
    // before the subject. Both are uint32_t, so arguments copied from one call to the other
    // compile in the wrong order.
    TCardinalDynArray CreerCoursSimplesAvecPPs(uint32_t ANumeroMatiere, uint32_t ADuree,
                                               const TypeDomaine &ADomaine,
                                               std::span<const uint32_t> AClasses,
                                               uint32_t ANumeroCalendrier) override;
    // Has no count, no flag for allowing an empty creation and no sub-families. A caller who needs
    // one of these uses CreerCoursSimples with a count of 1, and checks that the returned array is
    // not empty before reading its first number.
    uint32_t CreerCoursSimpleUnique(TypeGenrePeriode AQuinzainesPotentielles,
                                    const TypeDomaine &ADomainePotentiel, uint32_t ADuree,
                                    uint32_t ANumeroMatiere,
                                    std::span<const uint32_t> ANumerosRessources,
                                    TypeGenreRessource AGenreRessources, uint32_t ANumeroCalendrier,
                                    uint32_t AIdentifiantCours) override;
    // The path of each closing event is taken when the bracket starts, so telling the deletion
    // does not rely on the course still existing. Deleting {12, 7} tells 5 for both courses before
    // the call and 6 for both once they are gone.
    TypeRefusMultiple Supprimer(const TypeDateEffet &ADateEffet,
                                std::span<const uint32_t> AListeCours,
                                const TypeOptionsSuppressionCours &AOptions) override;
    TypeRefus SupprimerUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                              const TypeOptionsSuppressionCours &AOptions) override;
    TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet &ADateEffet,
                                          std::span<const uint32_t> AListeCours,
                                          const TypeDomaine &ADomaine) override;
    TCardinalDynArray Dupliquer(std::span<const uint32_t> AListeCoursModeles,
                                const TypeDomaine &ADomainePotentiel, bool ASansLesSalles) override;
    uint32_t DupliquerCoursEnSimple(uint32_t ANumeroCoursModele,
                                    const TypeDomaine &ADomainePotentiel) override;
    // The five numbers from APlaceRelative to ANumeroPonderation are neighbours of the same type,
    // so a swapped pair compiles. The place is relative, unlike the APlace given to Placer, and
    // must not be passed on as an absolute one.
    uint32_t CreerFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroCoursPere,
                       TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                       uint32_t ANumeroMatiere, uint32_t ANumeroAlternance,
                       uint32_t ANumeroPonderation, const TypeDomaine &ADomaine) override;
    uint32_t DupliquerFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroCoursFils,
                           const TypeDomaine &ADomaine) override;
    // Inside the substitutes' lock.
    uint32_t CreerCoursDePermanenceAvecPlacement(
        const TypeDateEffet &ADateEffet, uint32_t ANumeroMatiere, uint32_t APlace, uint32_t ADuree,
        TypeGenrePeriode APeriode, const TypeDomaine &ADomaine,
        std::span<const uint32_t> AClassesEntieres, std::span<const uint32_t> AClassesPartielles,
        std::span<const uint32_t> APartiesDeClasse, std::span<const uint32_t> AEleves,
        uint32_t ANumeroCalendrier, bool AForcerPlacement,
        TCardinalDynArray &APartiesPermanencesCreees,
        TypeResultatPlacement &AResultatPlacement) override;
    TCardinalDynArray CreerCoursImportCoenseignement(uint32_t ADureeAGenerer,
                                                     uint32_t ANumeroMatiereGenerique,
                                                     std::span<const uint32_t> AClasses,
                                                     std::span<const uint32_t> AProfs,
                                                     std::span<const uint32_t> AMatieresPrecisees,
                                                     uint32_t ANumeroModalite,
                                                     const QString &ANomGroupeGEP) override;
    // Mirrors the co-teaching import: here one subject serves the whole call and the durations
    // come as a list, whereas there one duration is given and the subjects come as a list. Both
    // return the numbers made, which may be several.
    TCardinalDynArray CreerCoursImportNonCoenseignement(uint32_t ANumeroMatiere,
                                                        std::span<const uint32_t> AClasses,
                                                        std::span<const uint32_t> AProfs,
                                                        std::span<const uint32_t> ADurees,
                                                        uint32_t ANumeroModalite,
                                                        const QString &ANomGroupeGEP) override;
    // Refusals come back as a value, not as an exception, and the closing event is sent per course
    // all the same. In this and the other changes, an after-event therefore says that the
    // operation has ended, not that the value has changed; a listener has to read the course
    // again.
    TypeRefusMultiple ModifierLibelle(std::span<const uint32_t> AListeCours,
                                      const TypeDomaine &ADomaine,
                                      uint32_t ANumeroLibelle) override;
    TypeRefusMultiple ModifierSite(const TypeDateEffet &ADateEffet,
                                   std::span<const uint32_t> AListeCours,
                                   const TypeDomaine &ADomaine, uint32_t ANumeroSite) override;
    TypeRefusMultiple ModifierPonderation(std::span<const uint32_t> AListeCours,
                                          const TypeDomaine &ADomaine, uint32_t ANumeroPonderation,
                                          bool AFractionnementFils) override;
    TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours,
                                         const TypeDomaine &ADomaine, uint32_t ANumeroAlternance,
                                         bool AFractionnementFils) override;
    TypeRefusMultiple ModifierModalite(std::span<const uint32_t> AListeCours,
                                       const TypeDomaine &ADomaine,
                                       uint32_t ANumeroModalite) override;
    TypeRefusMultiple ModifierCoEnseignement(const TypeDateEffet &ADateEffet,
                                             std::span<const uint32_t> AListeCours,
                                             const TypeDomaine &ADomaine, bool AValeur) override;
    TypeRefusMultiple ModifierAvecInterClasse(const TypeDateEffet &ADateEffet,
                                              std::span<const uint32_t> AListeCours,
                                              const TypeDomaine &ADomaine, bool AValeur) override;
    TypeRefusMultiple ModifierModeRepartitionReel(std::span<const uint32_t> AListeCours,
                                                  TypeModeRepartition AMode) override;
    TypeRefusMultiple ModifierCalendrier(std::span<const uint32_t> AListeCours,
                                         uint32_t ANumeroCalendrier) override;
    TypeRefusMultiple
    ModifierStatutExportationDorvane(std::span<const uint32_t> AListeCours,
                                     TypeStatusExportationDorvane AStatutExport) override;
    TypeRefusMultiple ModifierStatutExportationSTS(std::span<const uint32_t> AListeCours,
                                                   TypeStatutExportationSTSWEB AValeur,
                                                   const TypeDomaine &ADomaine) override;
    TypeRefusMultiple ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                                 TypeImpsMonoBloc AMode) override;
    TypeRefusMultiple ModifierImpressionSeancesProfs(std::span<const uint32_t> AListeCours,
                                                     TypeImpSeancesProfs AMode) override;
    TypeRefusMultiple ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                          TypeRaisonEchec ARaison) override;
    TypeRefusMultiple ModifierFractionnabilite(std::span<const uint32_t> AListeCours,
                                               bool AFractionnable) override;
    TypeRefusMultiple ModifierMatiere(const TypeDateEffet &ADateEffet,
                                      std::span<const uint32_t> AListeCours,
                                      uint32_t ANumeroMatiere,
                                      TypeModaliteDElection AModaliteDElection) override;
    TypeRefusMultiple ModifierVerrou(std::span<const uint32_t> AListeCours,
                                     TypeVerrou AVerrou) override;
    TypeRefusMultiple ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                               const TypeDomaine &ADomaine,
                                               TypeVerrou AVerrou) override;
    TypeRefusMultiple SetVerrouSouple(std::span<const uint32_t> AListeCours, bool AVal) override;
    TypeRefusMultiple ModifierEstPermanence(std::span<const uint32_t> AListeCours,
                                            bool AEstPermanence) override;
    TypeRefus ModifierChoixSemaine(uint32_t ANumeroCours, TypeChoixSemaine AValeur,
                                   const TypeDomaine &ADomaine) override;
    TypeRefus AncrerSeancesPere(uint32_t ANumeroCours, bool AAncrer) override;
    // Has no AFractionnementFils, unlike ModifierPonderation, so the single form leaves the caller
    // no say in splitting the child courses. The same difference separates
    // ModifierAlternanceUnique from ModifierAlternance.
    TypeRefus ModifierPonderationUnique(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                                        uint32_t ANumeroPonderation) override;
    TypeRefus ModifierAlternanceUnique(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                                       uint32_t ANumeroAlternance) override;
    TypeRefus ModifierCoEnseignementUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                           const TypeDomaine &ADomaine, bool AValeur) override;
    TypeRefus ModifierModeRepartitionReelUnique(uint32_t ANumeroCours,
                                                TypeModeRepartition AMode) override;
    TypeRefus ModifierMatiereUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                    uint32_t ANumeroMatiere,
                                    TypeModaliteDElection AModaliteDElection) override;
    TypeRefus ModifierVerrouUnique(uint32_t ANumeroCours, TypeVerrou AVerrou) override;
    TypeRefus ModifierVerrouSurDomaineUnique(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                                             TypeVerrou AVerrou) override;
    TypeRefus SetVerrouSoupleUnique(uint32_t ANumeroCours, bool AVal) override;
    TypeRefus ModifierEstPermanenceUnique(uint32_t ANumeroCours, bool AEstPermanence) override;
    TypeRefus ModifierRaisonEchecUnique(uint32_t ANumeroCours, TypeRaisonEchec ARaison) override;
    TypeRefus ModifierFractionnabiliteUnique(uint32_t ANumeroCours, bool AFractionnable) override;
    // The four domains are two pairs, in the order old 1, new 1, old 2, new 2. They share one
    // type, so a swap compiles and would exchange the state before with the state after. No course
    // list is passed, so the courses concerned cannot be read from the arguments.
    void MajDomainesTousCoursSurModificationPeriode(
        uint32_t ANumeroCalendrier, const TypeDomaine &AAncienDomaine1,
        const TypeDomaine &ANouveauDomaine1, const TypeDomaine &AAncienDomaine2,
        const TypeDomaine &ANouveauDomaine2, bool AForcerSuppressionSubstituts,
        TypeContexteModificationPeriode AContexteModification) override;
    void AppliquerAlternancesAutomatiques(const TypeDomaine &ADomaine, uint32_t ANumeroCalendrier,
                                          bool ASeulementAutomatiques) override;
    TypeRefusMultiple RemplacerCalendrier(uint32_t ANumeroCalendrierInitial,
                                          uint32_t ANumeroCalendrierRemplacant) override;
    // Reports in two ways: the refusals by the return value, the resulting simple courses through
    // ACoursSimplesFinaux. The numbers passed in are those of the parents, so a caller who goes on
    // working with the simple courses must take them from the out array.
    TypeRefusMultiple CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                         TCardinalDynArray &ACoursSimplesFinaux) override;
    TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet &ADateEffet,
                                          std::span<const uint32_t> AListeCoursPeres,
                                          bool AAutoriserDepose,
                                          const TypeDomaine &ADomaine) override;
    TypeRefus CoursPeresEnSimplesUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCoursPere,
                                        bool AAutoriserDepose,
                                        const TypeDomaine &ADomaine) override;
    TCardinalDynArray DupliquerPermuter(uint32_t ANumeroCours,
                                        const TypeDomaine &ADomaine) override;
    // A question answered by a bare bool. It is not const because an override must match the
    // contract's signature, constness included; adding const here alone would stop it from
    // compiling.
    bool FractionnementUtile(std::span<const uint32_t> ACours,
                             const TypeDomaine &ADomaine) override;
    // Works on an existing course and can yield another, whose number goes out through
    // ANumeroCree. Test the returned refusal before using that number, and initialise the
    // variable, since the signature alone does not promise that it is written when the split is
    // refused.
    TypeRefus Fractionner(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                          TypeModeAuto AModeAutomatique, uint32_t &ANumeroCree) override;
    TCardinalDynArray FractionnerPlusieursCours(std::span<const uint32_t> ATableauCours,
                                                const TypeDomaine &ADomaine,
                                                bool AAutoriserFractionnementAvecDepose) override;
    // Opens a block that lasts beyond the call, unlike the locks taken around a single forwarded
    // operation. No scope in the facade ends it, so the caller must reach the matching release on
    // every exit, an exception included, or compaction stays blocked.
    void BloquerCompactage() override;
    void DebloquerCompactagePourCours(std::span<const uint32_t> ACours) override;
    void DebloquerCompactage() override;
    void CompacterCours(std::span<const uint32_t> ACours) override;
    void CompacterTousLesCours(bool AUnParUn) override;
    void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) override;
    bool ForcerCompactageCours(uint32_t ANumeroCours1, uint32_t ANumeroCours2) override;
    bool CompacterFils(uint32_t ANumeroFils) override;
    TypeResultatPlacement PlacerSurPlace(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                         const TypePlaceEtDuree &APlacement,
                                         const TypeOptionsPlacementCours &AOptions) override;
    TypeResultatPlacement PoserFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroFils,
                                    uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                    uint32_t ADuree, const TypeDomaine &ADomaine,
                                    const TypeOptionsPlacementCours &AOptions) override;
    // ModifierChoixSemaine changes the choice alone and answers with a refusal. This one also
    // takes an effective date and a period and answers with a placement result, so the two cannot
    // replace each other at a call site without changing how the outcome is tested.
    TypeResultatPlacement ModifierChoixSemaineEtReplacer(const TypeDateEffet &ADateEffet,
                                                         uint32_t ANumeroCours,
                                                         TypeGenrePeriode AQuinzaine,
                                                         TypeChoixSemaine AChoixSemaine,
                                                         const TypeDomaine &ADomaine) override;
    TypeRefusMultiple MiseEnAttente(const TypeDateEffet &ADateEffet,
                                    std::span<const uint32_t> AListeCours,
                                    const TypeDomaine &ADomaine,
                                    const TypeOptionsDeposeCours &AOptionsDepose,
                                    uint32_t APlaceMiseEnAttente) override;
    TypeRefus MiseEnAttenteUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                  const TypeDomaine &ADomaine,
                                  const TypeOptionsDeposeCours &AOptionsDepose,
                                  uint32_t APlaceMiseEnAttente) override;
    // Takes resources grouped by genre where MiseEnAttente takes one APlaceMiseEnAttente, so the
    // caller imposes no common waiting place on the courses. ModifierPlaceMiseEnAttenteRepartie
    // differs from ModifierPlaceMiseEnAttente in the same way.
    TypeRefusMultiple
    MiseEnAttenteRepartie(const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
                          const TypeDomaine &ADomaine, const TypeOptionsDeposeCours &AOptionsDepose,
                          const TypeRecNumerosRessourcesParGenre &ARessources) override;
    TypeRefusMultiple ModifierPlaceMiseEnAttente(std::span<const uint32_t> AListeCours,
                                                 uint32_t APlaceMiseEnAttente) override;
    TypeRefusMultiple ModifierPlaceMiseEnAttenteRepartie(
        std::span<const uint32_t> AListeCours, const TypeDomaine &ADomaine,
        const TypeRecNumerosRessourcesParGenre &ARessources) override;
    // Takes a difference, the part to add and the part to remove, so one call can serve courses
    // whose present domains differ. To bring a domain from {1, 2, 3} to {2, 3, 4}, pass {4} as
    // added and {1} as removed.
    TypeRefusMultiple ModifierDomaine(const TypeDateEffet &ADateEffet,
                                      std::span<const uint32_t> AListeCours,
                                      const TypeDomaine &ADomainePotentielAjoute,
                                      const TypeDomaine &ADomainePotentielEnleve,
                                      uint32_t ANumeroCalendrier,
                                      TypeModeModifDomaine AMode) override;
    // Takes the whole new domain, not a difference as the list form does: for the move from {1, 2,
    // 3} to {2, 3, 4}, pass {2, 3, 4}. Passing only the added part would compile, as the type is
    // the same, but would ask for a domain of {4}.
    TypeRefus ModifierDomaineUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                    const TypeDomaine &ANouveauDomaine, uint32_t ANumeroCalendrier,
                                    TypeModeModifDomaine AMode) override;
    void MettreAJourViolations(std::span<const uint32_t> AListeCours,
                               const TypeDomaine &ADomaineModifie, uint32_t AAnciennePlaceVraie,
                               TypeModeAuto AModeAutomatique) override;
    // APrimaire is an output here and an input of NotifierFinOperation. The caller keeps the value
    // and hands it back unchanged with the same AOperation; a fresh or guessed flag would make the
    // end disagree with the beginning.
    void NotifierDebutOperation(TypeOperationCours AOperation, const TypeIndividuAuteur &AModifiant,
                                bool &APrimaire) override;
    void NotifierFinOperation(TypeOperationCours AOperation, bool APrimaire) override;
    // The run's bracket holds the compaction lock of the direct service.
    void DebuterResolution() override;
    // Must follow DebuterResolution also when the run fails or is abandoned. The lock is held
    // between two separate calls, so unwinding the stack in the caller does not release it unless
    // the caller arranges for this call.
    void TerminerResolution() override;
    void MarquerCours(uint32_t ANumeroCours, bool AMarque) override;
    // Results leave by three ways: refusals by the return value, created relations in ARcrsCreees,
    // identifiers of the removed ones in AIdentsRcrsSupprimees. The replaced resources come before
    // the replacing ones: to put 9 in the place of 5, pass {5} and then {9}. Both spans have the
    // same type, so a swap compiles and asks for the reverse exchange.
    TypeRefusMultiple ModifierRessources(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
        TypeGenreRessource AGenreRessources, std::span<const uint32_t> ARessourcesRemplacees,
        std::span<const uint32_t> ARessourcesRemplacantes, const TypeDomaine &ADomaine,
        const TypeOptionsModifRessource &AOptions, TCardinalDynArray &ARcrsCreees,
        TCardinalDynArray &AIdentsRcrsSupprimees) override;
    // Both relation outputs are single numbers, so this form fits one replaced and one replacing
    // resource in one course. Several pairs need the list form.
    TypeRefus ModifierRessourceUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                      TypeGenreRessource AGenre, uint32_t ARemplacee,
                                      uint32_t ARemplacante, const TypeDomaine &ADomaine,
                                      const TypeOptionsModifRessource &AOptions,
                                      uint32_t &ARelationCreee,
                                      uint32_t &AIdentRelationSupprimee) override;
    // Takes the arguments of ModifierRessources without its two out arrays. Choose it only if the
    // relations created and removed are not needed afterwards, since the return value carries
    // refusals and not those numbers.
    TypeRefusMultiple ModifierRessourcesSansSuivi(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
        TypeGenreRessource AGenreRessources, std::span<const uint32_t> ARessourcesRemplacees,
        std::span<const uint32_t> ARessourcesRemplacantes, const TypeDomaine &ADomaine,
        const TypeOptionsModifRessource &AOptions) override;
    TypeRefus ModifierRessourceUniqueSansSuivi(const TypeDateEffet &ADateEffet,
                                               uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                               uint32_t ARemplacee, uint32_t ARemplacante,
                                               const TypeDomaine &ADomaine,
                                               const TypeOptionsModifRessource &AOptions) override;
    // Joins a change of resource and a placement in one operation, hence two sets of options and a
    // placement result. Calling ModifierRessourceUnique and then Placer would instead give two
    // brackets, and listeners would be told of the state in between.
    TypeResultatPlacement
    ModifierRessource(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                      TypeGenreRessource AGenreRessource, uint32_t ANumeroRessourceRemplacee,
                      uint32_t ANumeroRessourceRemplacante, uint32_t APlace,
                      TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine &ADomaine,
                      const TypeOptionsModifRessource &AOptions,
                      const TypeOptionsPlacementCours &AOptionsPlacement) override;
    void AppliquerSubstitutionRessources(const TypeDateEffet &ADateEffet,
                                         const TSubstitutionRessources &ASubstitution,
                                         bool ACompacter) override;
    // Answers with a bare bool, so a caller who has to explain why the exchange did not take place
    // learns no reason from the return value, unlike with the operations that return a TypeRefus.
    bool PermuterSallesAvecGenantsSimples(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                          uint32_t ANumeroSalleRemplacee,
                                          uint32_t ANumeroSalleRemplacante,
                                          const TypeDomaine &ADomaine,
                                          const TypeOptionsModifRessource &AOptions) override;
    TypeRefusMultiple SupprimerRessourcesMultiCours(const TypeDateEffet &ADateEffet,
                                                    std::span<const uint32_t> ANosCours,
                                                    TypeGenreRessource AGenreRessource,
                                                    std::span<const uint32_t> ARessourcesARetirer,
                                                    const TypeDomaine &ADomaine) override;
    // ANumeroRelation names the link between a course and a resource, not the course. Both kinds
    // of number are uint32_t, so the compiler does not notice a course number passed by mistake,
    // and the course to announce has to be found from the relation.
    TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet &ADateEffet,
                                               uint32_t ANumeroRelation,
                                               const TypeDomaine &ADomaine,
                                               const TypeOptionsModifRessource &AOptions) override;
    void ModifierMatiereProfDansCours(uint32_t ANumeroCours, uint32_t ANumeroProf,
                                      uint32_t ANumeroMatiere) override;
    void ModifierCycleDansDomaineAppel(uint32_t ANumeroCours, int32_t ACycle,
                                       bool ASaisieProprietaire) override;
    void AjouterAppel(uint32_t ANumeroCours, const TypeDomaine &ADomaineAppel,
                      const TypeDomaine &ADomaineAppelSaisieProf) override;
    // Handles one group across all the courses given and returns a single refusal for the whole
    // list, not one per course. The number of the replacing group is not handed back;
    // DifferencierGaev gives it for one course, through a reference placed before the new name.
    TypeRefus DifferencierGaevDesCours(const TypeDateEffet &ADateEffet,
                                       std::span<const uint32_t> ANosCours,
                                       uint32_t ANumeroGroupeRemplace, const QString &ANouveauNom,
                                       bool AGroupeCreeDansTAV) override;
    TypeRefus DifferencierGaev(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                               uint32_t ANumeroGroupeRemplace, uint32_t &ANumeroGroupeRemplacant,
                               const QString &ANouveauNom, bool AGroupeCreeDansTAV) override;
    TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet &ADateEffet,
                                             std::span<const uint32_t> ANosCours) override;
    // Returns nothing, so a failure can reach the caller only as an exception. The rooms come
    // before the courses, and both are spans of uint32_t, so the order has to be watched at each
    // call.
    void RetablirGroupesDeSalles(const TypeDateEffet &ADateEffet, std::span<const uint32_t> ASalles,
                                 std::span<const uint32_t> ANosCours,
                                 const TypeDomaine &ADomaine) override;
    // The span holds numbers of course-room relations, not of rooms or courses. The same room used
    // by two courses stands behind two relations, and each can be given its own setting.
    void SetRSallesReaffectables(std::span<const uint32_t> ARelationsCoursSalle,
                                 TypeReaffectabiliteSalle AReaffectable) override;
    // Returns one course number for a whole list of future children. Those children already exist
    // as courses when the call is made, so the operation concerns both the numbers passed in and
    // the one returned.
    uint32_t SynchroniserEnCoursComplexe(const TypeDateEffet &ADateEffet,
                                         std::span<const uint32_t> AFutursFils,
                                         uint32_t ANumeroMatiereGenerique,
                                         std::span<const uint32_t> AClassesDontPartiesDansPere,
                                         std::span<const uint32_t> AGroupesDansPere,
                                         const TypePlaceEtDuree &APlacementImpose) override;
    void IsolerSeance(const TypeDateEffet &ADateEffet, uint32_t ANumeroSeance) override;
    // The parent comes first and the simple courses to bring under it follow as a list. The
    // returned number is the one to use afterwards; do not assume that the numbers passed in are
    // still the right ones.
    uint32_t IntegrerCommeSeance(const TypeDateEffet &ADateEffet, uint32_t ANumeroPere,
                                 std::span<const uint32_t> ANumerosCoursSimples) override;
    // Differs from DomaineAnnulation by ACauses, which lets the caller say which causes of
    // cancellation count. The domain is returned by value and belongs to the caller.
    TypeDomaine DomaineAnnulationSurPlace(uint32_t ANumeroCours, const TypePlaceEtDuree &APlacement,
                                          TypeCausesAnnulationCours ACauses) override;

    // The channels of the facade's events.
    static const QString &CanalCours();      // "APICoursNormal"
    // Being static, the channel names can be read by a subscriber that holds no facade. They are
    // returned by reference, so the strings behind them must have static storage; returning a
    // local here would leave the reference dangling.
    static const QString &CanalRessources(); // "RESSOURCE"
    // The path of a resource event: "RESSOURCE" then the genre's name.
    static TCheminEvenement CheminRessource(TypeGenreRessource AGenre);

protected:
    // A virtual call made while the base is being constructed does not reach this override, and
    // the constructors here are inherited, so the proxies must not be counted on before
    // construction has finished.
    void DefinirProxies() override;

private:
    // The accessors ending in Direct return a handle to an interface, and those starting with
    // Classe return a reference to the concrete class, for what the interface does not offer.
    // Prefer the interface where it is enough, as it ties the facade to less.
    TPtr<IServiceCoursDirect> ServiceCoursDirect() const;
    TServiceCoursDirect &ClasseCoursDirect() const;
    TPtr<IServicePlacementCoursDirect> ServicePlacementCoursDirect() const;
    TPtr<IServiceRessourceCoursDirect> ServiceRessourceCoursDirect() const;
    // The reference owns nothing: use it within the operation and do not store it, since its
    // validity rests on the service staying alive.
    TServiceRessourceCoursDirect &ClasseRessourceCoursDirect() const;
    TPtr<IServiceParenteCoursDirect> ServiceParenteCoursDirect() const;

    // The after-path of each course of a bracket, in the list's order, and whether the
    // bracket switched it off.
    struct TCheminApres {
        // Made from the path in place: an aggregate's temporary was zeroed before each copy.
        TCheminApres() = default;
        // Declaring this constructor suppresses the implicit default one, which is why that is
        // written out above. The path is taken by value and moved into place, and explicit keeps a
        // bare path from turning into an entry unnoticed.
        explicit TCheminApres(TCheminEvenement AChemin) : Chemin(std::move(AChemin)) {}
        TCheminEvenement Chemin;
        bool Coupe = false;
    };
    // What a bracket's start took: the paths, and whether it blocked the API (not while
    // the base is being stored), for its end to give back exactly that.
    struct TCheminsApres {
        // One entry is stored inline, so a bracket around a single course, the case of the Unique
        // methods, needs no heap allocation for the array. Entry i belongs to course i of the
        // list: with {12, 7, 30}, Chemins[1] is the path of course 7.
        QVarLengthArray<TCheminApres, 1> Chemins;
        // Starts false, so an end that follows a start which did not block releases nothing.
        // Releasing regardless would undo a block that another holder had taken.
        bool Bloque = false;
    };
    // Sends ACode for the courses and records in AApres what the end will need; ACodeApres is
    // asked for already because the after-paths are prepared here. AApres is filled through a
    // reference and not returned, so whatever was recorded before an exception remains visible to
    // the caller.
    void AvantOperation(std::span<const uint32_t> ACours, uint8_t ACode, uint8_t ACodeApres,
                        TCheminsApres &AApres);
    // Needs the same courses in the same order, the same ACodeApres and the same AApres as the
    // start, since paths and courses are matched by position. For a change on {12, 7} during which
    // 7 disappears, the start tells 3 for both, and the end tells 4 for 12 and 6 for 7.
    void ApresOperation(std::span<const uint32_t> ACours, uint8_t ACodeApres,
                        TCheminsApres &AApres);
    // Before, the call, and after also when the call raises.
    template <class F>
    auto Encadrer(std::span<const uint32_t> ACours, uint8_t ACode, uint8_t ACodeApres, F &&AAppel);
    // A creation: nothing before, the courses made after.
    template <class F> TCardinalDynArray EncadrerCreation(F &&AAppel);
    // The compaction lock and the substitutes' lock around the call, released in reverse.
    template <class F> auto AvecVerrous(F &&AAppel);
    // The substitutes' lock alone around the call, released on every exit.
    template <class F> auto AvecVerrouSubstituts(F &&AAppel);
    // Goes from courses to their resources, so it depends on the courses still being readable when
    // it runs. Resources reached only through a deleted course, or already detached from it, have
    // to be collected beforehand and told through NotifierRessources.
    void NotifierRessourcesDesCours(std::span<const uint32_t> ACours, TypeDomaine ADomaine);
    // Takes one genre per call because CheminRessource builds the path from a single genre;
    // resources of several genres are told by one call for each.
    void NotifierRessources(TypeGenreRessource AGenre, std::span<const uint32_t> ARessources);
    // Joins two shapes of result: EncadrerCreation yields a list, whereas methods such as
    // DupliquerUnique must return one uint32_t. AContexte is text supplied by the calling method,
    // so a message can say which operation was under way.
    uint32_t CoursUnique(const TCardinalDynArray &ACrees, const QString &AContexte) const;
    // The direct call comes as a std::function, so this is an ordinary method and not a template
    // like the brackets, and one body serves different calls. The callable takes no arguments: it
    // must capture its own, and anything captured by reference only has to live until this method
    // returns.
    TypeRefusMultiple DeposerPrm(const TypeDateEffet &ADateEffet,
                                 std::span<const uint32_t> AListeCours,
                                 const std::function<TypeRefusMultiple()> &AAppel,
                                 TypeDomaine ADomaine);
};

// Declares the facade's refusals, so that a caller rebuilds them.
void DeclarerRefusAPICoursNormal();
