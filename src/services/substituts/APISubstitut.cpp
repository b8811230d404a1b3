/*
 * Passes edits of substitute lessons on to the direct service of the same school base, with a
 * TBlocageApi standing around the calls that write. The forms taking pairs of course and weeks go
 * through SurSeances, which empties the out lists and turns the answer into one boolean. A second
 * family works with temporary substitutes: CreerSubstitutTmp makes a local course,
 * EvaluerSubstitut and SubstitutTmpEstPlacable put questions about it, PoserSubstitutTmp has a
 * real one made from its contents and LibererSubstitutTmp removes it. Failures are raised, except
 * in the two permanence calls, which journal them and answer 0. The remaining methods read the
 * tables to work out weeks, free places or meal service counts.
 */
#include "services/substituts/APISubstitut.h"

#include "services/contrats/FacadeCours.h"
#include "services/cours/BlocageApi.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/socle/AuteurConnecte.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/RefusServices.h"
#include "services/substituts/AssociationCardinalSet.h"
#include "services/substituts/PuisTerminer.h"

#include "calc/analyse/CoursVolatils.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCoursLocal.h"
#include "calc/contrats/ServicesCoursAnnexes.h"
#include "calc/traces/TracesCalculateur.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/OperationCours.h"
#include "school/cours/OutilsSubstituts.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/base/ServicesBase.h"
#include "data/transactions/CompteurVerrouillage.h"

#include "core/journaux/JournalException.h"
#include "core/options/OptionsLibrairies.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <vector>

// These texts go with the exceptions raised below. The one ending in a colon and a space is
// completed with the course number at the point where it is raised.
TAV_RESSOURCE(APISubstitut, RS_CoursInvalide, "Le cours est invalide")
TAV_RESSOURCE(APISubstitut, RS_CoursRefInexistant, "Cours réf inexistant: ")
TAV_RESSOURCE(APISubstitut, RS_CreationSansDomaine, "Création cours sans domaine ")
TAV_RESSOURCE(APISubstitut, RS_CreationLocaleRefusee, "Création cours local refusée")
TAV_RESSOURCE(APISubstitut, RS_PasSubstitutTmp,
              "SubstitutTmpEstPlacable appelé sur autre que substitut tmp")

namespace {

// The room argument of the API: 0 keeps the rooms, 4294967295 removes them, any other number
// replaces them by that room.
constexpr uint32_t SansSalle = 4294967295u;

// Splits the single API number into the flag and the room number that the direct service takes. 0
// gives (false, 0), 4294967295 gives (true, 0), which is a replacement by no room, and 12 gives
// (true, 12).
void EncoderSalle(uint32_t ASalleRemplacante, bool &ARemplacer, uint32_t &ASalle) {
    ARemplacer = ASalleRemplacante != 0;
    ASalle = ASalleRemplacante == SansSalle ? 0 : ASalleRemplacante;
}

// A failure swallowed for the callers, kept in the exception journal with its class.
void TracerEchec(const QString &AContexte) {
    try {
        // Rethrows the exception being handled so that its type can be sorted out here. The
        // function must therefore be called from inside a catch block: without a current exception
        // this statement ends the program. An exception of neither type below leaves the function
        // again.
        throw;
    } catch (const Exception &e) {
        JournaliserException(AContexte, e.ClassName() + QStringLiteral(" : ") + e.Message());
    } catch (const std::exception &e) {
        JournaliserException(AContexte, QString::fromUtf8(e.what()));
    }
}

// A course of either status stands for itself instead of pointing to another course.
// RemplacementCoursRefEnAnnulationCoursNormal answers such a course directly, CreerSubstitutTmp
// turns the status into a replacement one, and GetRemplissageServices takes its cancelled weeks
// away.
bool EstNormalOuHistorique(TypeStatutCours AStatut) {
    return AStatut == EnseignementNormal || AStatut == EnseignementHistorique;
}

// Success of a lesson-set form of the direct service: no result object, or True.
bool Reussi(const TPtr<IResultat> &AResultat) { return !AResultat; }
// The return type of the forwarded call picks the overload at compile time. With the other
// overload the mere presence of a result object is a failure, whatever that object holds.
bool Reussi(bool AResultat) { return AResultat; }

// A lesson-set form forwarded: the out lists emptied first, the API events held; True when the
// direct service reported success and no set of lessons failed.
template <class F>
bool SurSeances(TBaseViVur &ABase, TypeCardinalDomaineDynArray *AResultat,
                TypeCardinalDomaineDynArray &AEchecs, F &&AAppel) {
    // The out lists are emptied before the call, so a caller must not pass its input list as one
    // of them: the input would be gone before the direct service reads it. AResultat is null for
    // the forms that report no resulting pairs.
    if (AResultat) AResultat->clear();
    AEchecs.clear();
    TBlocageApi blocage(ABase);
    const bool reussi = Reussi(AAppel());
    // Both signs are needed: an answer of True together with one pair left in AEchecs still gives
    // false.
    return reussi && AEchecs.isEmpty();
}

} // namespace

// Registers one local proxy per interface identifier. An interface added to this class needs its
// own line here to get a proxy from this method.
void TAPISubstitut::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceSubstitut::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceEvaluationSubstitut::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceSubstitutFeries::IID));
}

// The service is looked up at each use and not kept in a field. The lookup goes through this
// object's own base, so both work on the same tables.
TPtr<IServiceSubstitutDirect> TAPISubstitut::Direct() const {
    return DonnerService<IServiceSubstitutDirect>(*BaseViVur());
}

void TAPISubstitut::VerifierCours(uint32_t ACours) const {
    const TXiCours &t = *BaseViVur()->XiCours;
    // The order of the tests matters: 0 and missing numbers are ruled out before GetParente reads
    // the row. A course whose Parente is CoursPere is refused as well, with the same message.
    if (!ACours || !t.Existe(ACours) || t.GetParente(ACours) == CoursPere)
        throw EArgumentInvalide(ChargerChaineRessourceTraduite(APISubstitut_RS_CoursInvalide));
}

// --- forwarded ---

void TAPISubstitut::SupprimerAmenagementsAuCycle(uint32_t ANumeroCours,
                                                 bool AConserverLesAnnulations,
                                                 bool AConserverLesMemos,
                                                 bool AConserverAnnulationsPourFairePlace,
                                                 bool AConserverSubstituts,
                                                 TypeDomaine ADomaineConcerne) {
    // The guard is a local object declared ahead of the direct call, so it outlives that call and
    // goes away on return or when an exception passes. The forwarding methods below rely on the
    // same scope rule.
    TBlocageApi blocage(*BaseViVur());
    Direct()->SupprimerAmenagementsAuCycle(ANumeroCours, AConserverLesAnnulations,
                                           AConserverLesMemos, AConserverAnnulationsPourFairePlace,
                                           AConserverSubstituts, ADomaineConcerne);
}

// This call and its Deverrouiller counterpart form a pair, and both are forwarded without a
// TBlocageApi. Whoever calls the first has to call the second, on the error path too, since no
// guard object does it here.
void TAPISubstitut::VerrouillerMajAnnulationsPourFairePlace() {
    Direct()->VerrouillerMajAnnulationsPourFairePlace();
}

void TAPISubstitut::DeverrouillerMajAnnulationsPourFairePlace() {
    Direct()->DeverrouillerMajAnnulationsPourFairePlace();
}

void TAPISubstitut::MettreAJourAnnulationsPourFairePlace(const TypeDomaine &ADomaine) {
    TBlocageApi blocage(*BaseViVur());
    Direct()->MettreAJourAnnulationsPourFairePlace(ADomaine);
}

void TAPISubstitut::AnnulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                                 TypeCauseAnnulationCours AGenreCauseAnnulation,
                                 uint32_t ANumeroCauseAnnulation,
                                 TypeOptionsAnnulationCours AOptions) {
    // The option skips the whole check and not just the test on parent courses: with it, a zero or
    // missing number is left for the direct service to judge.
    if (!AOptions.Contient(cAutoriserAnnulerCoursPere)) VerifierCours(ACoursInitial);
    TBlocageApi blocage(*BaseViVur());
    // The direct service reports the weeks it cancelled and the courses it created. This form of
    // the API has no way to hand them on, so they end with the call.
    TypeDomaine annule;
    TCardinalDynArray crees;
    Direct()->AnnulerCours(ACoursInitial, ADomaine, AGenreCauseAnnulation, ANumeroCauseAnnulation,
                           AOptions, annule, crees);
}

bool TAPISubstitut::DesannulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                                    TypeCauseAnnulationCours AGenreCauseAnnulation,
                                    uint32_t ANumeroCauseAnnulation,
                                    bool ASupprimerSubstitutsStandardSiAbsence) {
    // The check comes before the guard, so a refused course raises without the API events having
    // been held at all.
    VerifierCours(ACoursInitial);
    TBlocageApi blocage(*BaseViVur());
    return Direct()->DesannulerCours(ACoursInitial, ADomaine, AGenreCauseAnnulation,
                                     ANumeroCauseAnnulation, ASupprimerSubstitutsStandardSiAbsence);
}

TPtr<IResultat> TAPISubstitut::AnnulerOuSupprimer(std::span<const uint32_t> ANumerosCours,
                                                  TypeDomaine ADomaine,
                                                  TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                  uint32_t ANumeroCauseAnnulation,
                                                  bool AAussiVerrouilles,
                                                  TypeOptionOperationTableau AOption) {
    // The numbers of an array are passed on without VerifierCours. A single bad number therefore
    // does not stop the call here, and AOption goes along to the direct service with the array.
    TBlocageApi blocage(*BaseViVur());
    return Direct()->AnnulerOuSupprimer(ANumerosCours, ADomaine, AGenreCauseAnnulation,
                                        ANumeroCauseAnnulation, AAussiVerrouilles, AOption);
}

void TAPISubstitut::PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible,
                                       bool ASourceSansSalles, bool ACibleSansSalles,
                                       TypeDomaine ADomainePermutation, uint32_t &ARemplacantSource,
                                       uint32_t &ARemplacantCible) {
    // The two out numbers are not reset here. After an exception the caller must not read them as
    // the outcome of this exchange.
    TBlocageApi blocage(*BaseViVur());
    Direct()->PermuterSubstituts(ANumeroSource, ANumeroCible, ASourceSansSalles, ACibleSansSalles,
                                 ADomainePermutation, ARemplacantSource, ARemplacantCible);
}

uint32_t TAPISubstitut::ModifierRessourceSubstitut(
    uint32_t ACoursModele, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessourceRemplacee,
    uint32_t ANumeroRessourceRemplacante, uint32_t ASalleRemplacante, TypeDomaine ADomaineRemplace,
    TypeDomaine ADomaineRemplacant, uint32_t APlace, uint32_t ADuree, TypeForcageSubstitut AForcer,
    TypeOptionsModifRessourceSubstitut AOptions) {
    VerifierCours(ACoursModele);
    bool remplacer = false;
    uint32_t salle = 0;
    // The room code has to be decoded before the call because the direct service takes two values.
    // Passing the raw 4294967295 on as a room number would lose the difference between removing
    // the rooms and choosing one.
    EncoderSalle(ASalleRemplacante, remplacer, salle);
    TBlocageApi blocage(*BaseViVur());
    return Direct()->ModifierRessourceSubstitut(
        ACoursModele, AGenreRessource, ANumeroRessourceRemplacee, ANumeroRessourceRemplacante,
        remplacer, salle, ADomaineRemplace, ADomaineRemplacant, APlace, ADuree, AForcer, AOptions);
}

void TAPISubstitut::SupprimerRessourcesSubstitut(uint32_t ANoCoursModele,
                                                 TypeGenreRessource AGenreRessource,
                                                 std::span<const uint32_t> ANosRessources,
                                                 TypeDomaine ADomaine, TypeForcageSubstitut AForcer,
                                                 TypeOptionsModifRessourceSubstitut AOptions) {
    VerifierCours(ANoCoursModele);
    TBlocageApi blocage(*BaseViVur());
    Direct()->SupprimerRessourcesSubstitut(ANoCoursModele, AGenreRessource, ANosRessources,
                                           ADomaine, AForcer, AOptions);
}

bool TAPISubstitut::PermuterSallesAvecGenantsSimples(uint32_t ANoCoursModele,
                                                     uint32_t ANoSalleRemplacee,
                                                     uint32_t ANoSalleRemplacante,
                                                     TypeDomaine ADomaine,
                                                     TypeOptionsModifRessourceSubstitut AOptions,
                                                     TCardinalDynArray &ACoursGenants) {
    // Just the model course is checked here, not the two rooms. Unlike the forms that go through
    // SurSeances, this one does not empty ACoursGenants before the call.
    VerifierCours(ANoCoursModele);
    TBlocageApi blocage(*BaseViVur());
    return Direct()->PermuterSallesAvecGenantsSimples(
        ANoCoursModele, ANoSalleRemplacee, ANoSalleRemplacante, ADomaine, AOptions, ACoursGenants);
}

bool TAPISubstitut::SupprimerRessourceSubstitutSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, TypeGenreRessource AGenreRessource,
    uint32_t ANumeroRessource, TypeForcageSubstitut AForcer,
    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    // The lambda runs inside SurSeances, once the lists are empty and the guard is in place. It
    // captures by reference, which holds because it is called before this method returns and is
    // not stored.
    return SurSeances(*BaseViVur(), &ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, [&] {
        return Direct()->SupprimerRessourceSubstitutSeances(
            ACoursEtDomaines, AGenreRessource, ANumeroRessource, AForcer, ACoursEtDomainesResultat,
            ACoursEtDomainesEnEchec, AOption);
    });
}

bool TAPISubstitut::SupprimerRessourcesSubstitutSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, TypeGenreRessource AGenreRessource,
    std::span<const uint32_t> ANosRessources, TypeForcageSubstitut AForcer,
    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec) {
    return SurSeances(*BaseViVur(), &ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, [&] {
        return Direct()->SupprimerRessourcesSubstitutSeances(
            ACoursEtDomaines, AGenreRessource, ANosRessources, AForcer, ACoursEtDomainesResultat,
            ACoursEtDomainesEnEchec);
    });
}

bool TAPISubstitut::ModifierMatiereSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                           uint32_t ANoMatiere, uint32_t APourProfNumero,
                                           TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                           TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                           TypeOptionOperationTableau AOption) {
    return SurSeances(*BaseViVur(), &ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, [&] {
        return Direct()->ModifierMatiereSeances(ACoursEtDomaines, ANoMatiere, APourProfNumero,
                                                ACoursEtDomainesResultat, ACoursEtDomainesEnEchec,
                                                AOption);
    });
}

void TAPISubstitut::FairePlaceRessource(TypeStatutCours AStatut, TypeGenreRessource AGenre,
                                        uint32_t ARessource, TypeDomaine ADomaine, uint32_t APlace,
                                        uint32_t ADuree, uint32_t APourCoursNormal,
                                        TypeForcageSubstitut AForcer) {
    // Without weeks there is nothing to free, so the method leaves before taking the guard or
    // looking up the service.
    if (ADomaine.EstVide()) return;
    TBlocageApi blocage(*BaseViVur());
    Direct()->FairePlaceRessource(AStatut, AGenre, ARessource, ADomaine, APlace, ADuree,
                                  APourCoursNormal, AForcer);
}

bool TAPISubstitut::MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                              TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                              TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                              TypeOptionOperationTableau AOption) {
    return SurSeances(*BaseViVur(), &ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, [&] {
        return Direct()->MettreEnPermanenceSeances(ACoursEtDomaines, ACoursEtDomainesResultat,
                                                   ACoursEtDomainesEnEchec, AOption);
    });
}

uint32_t TAPISubstitut::TransfererElevesVersCours(uint32_t ACoursSource, uint32_t ACoursCible,
                                                  TypeDomaine ADomaineSource,
                                                  TypeDomaine ADomaineCible,
                                                  uint32_t ASalleRemplacante,
                                                  TypeForcageSubstitut AForcer) {
    bool remplacer = false;
    uint32_t salle = 0;
    // Same room code as in ModifierRessourceSubstitut: 0 leaves the rooms of the target alone.
    // Neither of the two courses is checked by VerifierCours here.
    EncoderSalle(ASalleRemplacante, remplacer, salle);
    TBlocageApi blocage(*BaseViVur());
    return Direct()->TransfererElevesVersCours(ACoursSource, ACoursCible, ADomaineSource,
                                               ADomaineCible, remplacer, salle, AForcer);
}

TCardinalDynArray TAPISubstitut::DeplacerCoursSolidairement(
    std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
    TypeDomaine ADomaineRemplace, TypeDomaine ADomaineRemplacant, int32_t ADeltaPlace,
    bool AGarderPotentielsAnnules, TypeForcageSubstitut AForcer, bool ADupliquerCours) {
    TBlocageApi blocage(*BaseViVur());
    return Direct()->DeplacerCoursSolidairement(AListeCours, ACoursPotentiellementAnnules,
                                                ADomaineRemplace, ADomaineRemplacant, ADeltaPlace,
                                                AGarderPotentielsAnnules, AForcer, ADupliquerCours);
}

void TAPISubstitut::MaintenirAbsencesDeCoursDeCoEnseignementAVenir(const TypeDateEffet &ADateEffet,
                                                                   uint32_t ANumeroCours,
                                                                   const TypeDomaine &ADomaine) {
    TBlocageApi blocage(*BaseViVur());
    Direct()->MaintenirAbsencesDeCoursDeCoEnseignementAVenir(ADateEffet, ANumeroCours, ADomaine);
}

void TAPISubstitut::EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut, TypeDomaine ADomaine,
                                                          uint32_t ADeposePar) {
    VerifierCours(ASubstitut);
    TBlocageApi blocage(*BaseViVur());
    // The domain is passed whole, locked cycles included, with the matching forcing value.
    // EnleverDomaineSubstitutSaufVerrouille is the counterpart that narrows the domain first.
    Direct()->EnleverDomaineSubstitut(ASubstitut, ADomaine, ADeposePar,
                                      cForcerCyclesMemeVerrouilles);
}

bool TAPISubstitut::EnleverDomaineSubstitutSaufVerrouille(uint32_t ASubstitut, TypeDomaine ADomaine,
                                                          uint32_t ADeposePar) {
    VerifierCours(ASubstitut);
    // Keeps the asked weeks that the course really has and that are not locked. Asked {3,4,5} for
    // a course on {3,4} with 4 locked, this leaves {3}: week 3 is removed and the answer is false.
    // True means that the whole request was kept, so a week outside the course also gives false.
    // An empty request gives true and changes nothing.
    const TypeDomaine d =
        DomaineNonVerrouille(ADomaine * BaseViVur()->XiCours->GetDomaineCours(ASubstitut));
    const bool entier = d == ADomaine;
    // When no week is left the direct service is not called, and the method just reports the
    // comparison made above.
    if (!d.EstVide()) {
        TBlocageApi blocage(*BaseViVur());
        Direct()->EnleverDomaineSubstitut(ASubstitut, d, ADeposePar, cForcerCyclesSaufVerrouilles);
    }
    return entier;
}

TPtr<IResultat> TAPISubstitut::MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> ATableauCours,
    const TypeDomaine &ADomaine, TypeOptionOperationTableau AOption) {
    TBlocageApi blocage(*BaseViVur());
    return Direct()->MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
        ADateEffet, ATableauCours, ADomaine, AOption);
}

void TAPISubstitut::FairePlaceTableauSubstituts(std::span<const uint32_t> ATableauCours,
                                                TypeDomaine ADomaine) {
    TBlocageApi blocage(*BaseViVur());
    Direct()->FairePlaceTableauSubstituts(ATableauCours, ADomaine);
}

void TAPISubstitut::FairePlaceTousSubstituts(TypeDomaine ADomaine) {
    // Substitutes and historic courses are both gathered, over the whole table and not just over
    // ADomaine. The weeks are applied by the array form called next, which also takes the guard,
    // so none is needed here.
    const TCardinalDynArray cours = BaseViVur()->XiCours->CoursDesStatuts(
        TypeEnsembleStatut{EnseignementRemplacement, EnseignementHistorique});
    FairePlaceTableauSubstituts(cours, ADomaine);
}

uint32_t TAPISubstitut::CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine ADomaineAnnule,
                                            TypeDomaine ADomaineSubstitue, uint32_t APlace,
                                            uint32_t ADuree, TypeForcageSubstitut AForcer,
                                            TypeRoleSubstitut ARole,
                                            bool AEnleverRessourcesGenantes) {
    TBlocageApi blocage(*BaseViVur());
    // The empty domain fills a parameter of the direct service that this API does not offer.
    // CreerSubstitutComplementaire, MettreEnPermanence and MettreEnNonPermanence come through here
    // as well and count on this method for the guard.
    return Direct()->CreerSubstitutPlace(ACoursNormal, ADomaineAnnule, ADomaineSubstitue, APlace,
                                         ADuree, AForcer, TypeDomaine(), ARole,
                                         AEnleverRessourcesGenantes);
}

void TAPISubstitut::SupprimerSubstitutsRattachesAuCours(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                        TypeForcageSubstitut AForcer) {
    TBlocageApi blocage(*BaseViVur());
    Direct()->SupprimerSubstitutsRattachesAuCours(ANumeroCours, ADomaine, AForcer);
}

void TAPISubstitut::EnleverPermanence(uint32_t ASubstitut, TypeDomaine ADomaine) {
    TBlocageApi blocage(*BaseViVur());
    // One direct method serves both directions: false takes the permanence away here, true sets it
    // in MettreSubstitutEnPermanence.
    Direct()->PermanenceSubstitut(ASubstitut, ADomaine, false);
}

void TAPISubstitut::MettreSubstitutEnPermanence(uint32_t ASubstitut, TypeDomaine ADomaine) {
    TBlocageApi blocage(*BaseViVur());
    Direct()->PermanenceSubstitut(ASubstitut, ADomaine, true);
}

void TAPISubstitut::ModifierPonderationSubstitut(uint32_t ASubstitut, uint32_t APonderation,
                                                 TypeDomaine ADomaine) {
    TBlocageApi blocage(*BaseViVur());
    Direct()->ModifierPonderationSubstitut(ASubstitut, APonderation, ADomaine);
}

void TAPISubstitut::SupprimerAmenagementsSurDomaine(TypeDomaine ADomaine, bool AAvecHistoriques) {
    TBlocageApi blocage(*BaseViVur());
    Direct()->SupprimerAmenagementsSurDomaine(ADomaine, AAvecHistoriques);
}

uint32_t TAPISubstitut::ModifierMatiere(uint32_t ACoursModele, uint32_t AMatiere,
                                        uint32_t APourProf, TypeDomaine ADomaine) {
    TBlocageApi blocage(*BaseViVur());
    return Direct()->ModifierMatiereSubstitut(ACoursModele, AMatiere, APourProf, ADomaine);
}

TPtr<IResultat> TAPISubstitut::DesannulerListeCours(std::span<const uint32_t> ANumerosCours,
                                                    TypeDomaine ADomaine,
                                                    TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                    uint32_t ANumeroCauseAnnulation,
                                                    bool ASupprimerSubstitutsStandardSiAbsence,
                                                    TypeOptionOperationTableau AOption) {
    TBlocageApi blocage(*BaseViVur());
    return Direct()->DesannulerListeCours(ANumerosCours, ADomaine, AGenreCauseAnnulation,
                                          ANumeroCauseAnnulation,
                                          ASupprimerSubstitutsStandardSiAbsence, AOption);
}

TPtr<IResultat>
TAPISubstitut::AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                         TypeCauseAnnulationCours AGenreCauseAnnulation,
                                         uint32_t ANumeroCauseAnnulation, bool AAussiVerrouilles,
                                         TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                         TypeOptionOperationTableau AOption) {
    // This form hands the caller the result object itself, so it cannot go through SurSeances,
    // which reduces it to a boolean. The failure list must therefore be emptied here, or pairs
    // from an earlier call would be read as new failures.
    ACoursEtDomainesEnEchec.clear();
    TBlocageApi blocage(*BaseViVur());
    return Direct()->AnnulerOuSupprimerSeances(ACoursEtDomaines, AGenreCauseAnnulation,
                                               ANumeroCauseAnnulation, AAussiVerrouilles,
                                               ACoursEtDomainesEnEchec, AOption);
}

TPtr<IResultat> TAPISubstitut::DesannulerCoursSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines,
    TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    // Emptied here for the same reason as in AnnulerOuSupprimerSeances: the IResultat is returned
    // as it comes.
    ACoursEtDomainesEnEchec.clear();
    TBlocageApi blocage(*BaseViVur());
    return Direct()->DesannulerCoursSeances(ACoursEtDomaines, AGenreCauseAnnulation,
                                            ANumeroCauseAnnulation, ACoursEtDomainesEnEchec,
                                            AOption);
}

bool TAPISubstitut::ModifierDureeSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                         uint32_t ADuree,
                                         TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                         TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                         TypeOptionOperationTableau AOption) {
    return SurSeances(*BaseViVur(), &ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, [&] {
        return Direct()->ModifierDureeSeances(ACoursEtDomaines, ADuree, ACoursEtDomainesResultat,
                                              ACoursEtDomainesEnEchec, AOption);
    });
}

bool TAPISubstitut::ModifierPonderationSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines, uint32_t ANumeroPonderation,
    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    return SurSeances(*BaseViVur(), &ACoursEtDomainesResultat, ACoursEtDomainesEnEchec, [&] {
        return Direct()->ModifierPonderationSeances(ACoursEtDomaines, ANumeroPonderation,
                                                    ACoursEtDomainesResultat,
                                                    ACoursEtDomainesEnEchec, AOption);
    });
}

bool TAPISubstitut::MettreSubstitutEnPermanenceSeances(
    const TypeCardinalDomaineDynArray &ACoursEtDomaines,
    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec, TypeOptionOperationTableau AOption) {
    // Null stands for the list of resulting pairs, which this form does not have. SurSeances then
    // empties the failure list alone.
    return SurSeances(*BaseViVur(), nullptr, ACoursEtDomainesEnEchec, [&] {
        return Direct()->PermanenceSubstitutSeances(ACoursEtDomaines, true, ACoursEtDomainesEnEchec,
                                                    AOption);
    });
}

bool TAPISubstitut::EnleverPermanenceSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                             TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                             TypeOptionOperationTableau AOption) {
    return SurSeances(*BaseViVur(), nullptr, ACoursEtDomainesEnEchec, [&] {
        return Direct()->PermanenceSubstitutSeances(ACoursEtDomaines, false,
                                                    ACoursEtDomainesEnEchec, AOption);
    });
}

void TAPISubstitut::VerrouillerMaintienDeCoursCoEnseignement() {
    Direct()->VerrouillerMaintienDeCoursCoEnseignement();
}

void TAPISubstitut::DeverrouillerMaintienDeCoursCoEnseignement() {
    // Releasing runs under the guard whereas the matching Verrouiller call does not. The two still
    // have to be called in pairs.
    TBlocageApi blocage(*BaseViVur());
    Direct()->DeverrouillerMaintienDeCoursCoEnseignement();
}

TCardinalDynArray
TAPISubstitut::CreerMaintienDeCoursCoEnseignementAnnuleParSession(uint32_t ANumeroSessionConseil) {
    TBlocageApi blocage(*BaseViVur());
    return Direct()->CreerMaintienDeCoursCoEnseignementAnnuleParSession(ANumeroSessionConseil);
}

void TAPISubstitut::SetVerrouSouple(uint32_t ANumeroSubstitut, TypeDomaine ADomaine, bool AVerrou) {
    TBlocageApi blocage(*BaseViVur());
    Direct()->SetVerrouSouple(ANumeroSubstitut, ADomaine, AVerrou);
}

TPtr<IResultat> TAPISubstitut::SetVerrouSoupleTableau(std::span<const uint32_t> ATableauSubstitut,
                                                      TypeDomaine ADomaine, bool AVerrou,
                                                      TypeOptionOperationTableau AOption) {
    TBlocageApi blocage(*BaseViVur());
    return Direct()->SetVerrouSoupleTableau(ATableauSubstitut, ADomaine, AVerrou, AOption);
}

TPtr<IResultat>
TAPISubstitut::SetVerrouSoupleTableauSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                             bool AVerrou, TypeOptionOperationTableau AOption) {
    TBlocageApi blocage(*BaseViVur());
    return Direct()->SetVerrouSoupleTableauSeances(ACoursEtDomaines, AVerrou, AOption);
}

TypeRefus TAPISubstitut::ReporterDesCours(std::span<const uint32_t> ARessources,
                                          TypeGenreRessource AGenreRessource,
                                          std::span<const uint32_t> APlacesSelections,
                                          TypeReportGAEV ATypeReportGAEV, TDateTime ADateAnnulation,
                                          TDateTime ADateReport, int32_t APlaceJourReport,
                                          bool AAnnulerCoursCibles, TypeForcageSubstitut AForcer,
                                          TypeReportCours ATypeReport, bool ADupliquerCours) {
    TBlocageApi blocage(*BaseViVur());
    return Direct()->ReporterDesCours(
        ARessources, AGenreRessource, APlacesSelections, ATypeReportGAEV, ADateAnnulation,
        ADateReport, APlaceJourReport, AAnnulerCoursCibles, AForcer, ATypeReport, ADupliquerCours);
}

TypeRefusMultiple TAPISubstitut::AnnulerReportEntreDeuxDates(std::span<const uint32_t> ARessources,
                                                             TypeGenreRessource AGenreRessource,
                                                             TDateTime ADateSourceReporte,
                                                             TDateTime ADateCibleReport,
                                                             bool AConserverLesAnnulations) {
    TBlocageApi blocage(*BaseViVur());
    return Direct()->AnnulerReportEntreDeuxDates(ARessources, AGenreRessource, ADateSourceReporte,
                                                 ADateCibleReport, AConserverLesAnnulations);
}

namespace {

TypeCardinalDomaineDynArray Paires(const TAssociationCardinalDomaine *AAssociation) {
    // A null association counts as an empty list, so a caller with nothing to give on one side may
    // pass null for it.
    return AAssociation ? AAssociation->Associations() : TypeCardinalDomaineDynArray();
}

} // namespace

void TAPISubstitut::SupprimerCoursDeSubstitutionEtAnnulations(
    TAssociationCardinalDomaine *ACoursEtDomaines,
    TAssociationCardinalDomaine *AAnnulationsEtDomaines) {
    // Both lists are taken as values before the direct service starts, which then works on these
    // lists and not on the caller's association objects.
    const TypeCardinalDomaineDynArray cours = Paires(ACoursEtDomaines);
    const TypeCardinalDomaineDynArray annulations = Paires(AAnnulationsEtDomaines);
    TBlocageApi blocage(*BaseViVur());
    Direct()->SupprimerCoursDeSubstitutionEtAnnulations(cours, annulations);
}

void TAPISubstitut::TransformerCoursDeSubstitutionEnExceptionnels(
    TAssociationCardinalDomaine *ACoursEtDomaines) {
    const TypeCardinalDomaineDynArray cours = Paires(ACoursEtDomaines);
    TBlocageApi blocage(*BaseViVur());
    Direct()->TransformerCoursDeSubstitutionEnExceptionnels(cours);
}

// --- own logic ---

void TAPISubstitut::SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
    const TDateTime &ADateMin, const TDateTime &ADateMax,
    const TypeCausesAnnulationCours &AFiltreAnnulation) {
    TAssociationCardinalDomaine cours, annulations;
    // The substitutes of the normal courses join the substitute courses: the association
    // unites the weeks of a course met twice.
    BaseViVur()->RequetesSubstituts->CollecterNonAssuresEntreDates(
        &cours, &annulations, &cours, AFiltreAnnulation, ADateMin, ADateMax);
    // The collecting above runs without the guard, which is taken by the method called here. When
    // nothing was found between the two dates, two empty lists are still sent.
    SupprimerCoursDeSubstitutionEtAnnulations(&cours, &annulations);
}

TypeDomaine TAPISubstitut::DomaineNonVerrouille(TypeDomaine ADomaine) {
    // A set difference: of cycles {5,6,7} with 6 locked in the configuration, {5,7} remain. An
    // empty answer means that the whole domain is locked, or that it was empty to begin with.
    return ADomaine - BaseViVur()->ParametresConfiguration->GetDomaineVerrouCycles();
}

void TAPISubstitut::RemplacementCoursRefEnAnnulationCoursNormal(uint32_t ACoursRef,
                                                                TypeDomaine ADomaineRemplacement,
                                                                uint32_t &ACoursNormal,
                                                                TypeDomaine &ADomaineAnnulation) {
    // The outputs are reset before anything else, so a reference of 0 answers course 0 with an
    // empty domain, and so does a substitute without a relation to a normal course.
    ACoursNormal = 0;
    ADomaineAnnulation = TypeDomaine();
    if (ACoursRef == 0) return;
    TBaseViVur &b = *BaseViVur();
    if (!b.XiCours->Existe(ACoursRef))
        throw EErreurPoseSubstitut(
            ChargerChaineRessourceTraduite(APISubstitut_RS_CoursRefInexistant) +
            QString::number(ACoursRef));
    // A normal or historic course is its own answer, and the weeks to cancel are the replacement
    // weeks unchanged. No relation is read.
    if (EstNormalOuHistorique(b.XiCours->GetStatutCours(ACoursRef))) {
        ACoursNormal = ACoursRef;
        ADomaineAnnulation = ADomaineRemplacement;
        return;
    }
    // The last relation wins.
    for (const uint32_t r : b.XiRelationCoursSubstitut->RelationsDuCoursSubstitut(ACoursRef)) {
        const TypeRelationCoursSubstitut &rel = b.XiRelationCoursSubstitut->GetExistant(r);
        // The cancelled weeks are those the relation shares with the replacement. A relation on
        // {3,4,5} with a replacement on {4,9} gives {4}. With a replacement on {9} nothing is
        // shared, and the whole {3,4,5} of the relation is taken instead of an empty domain.
        const TypeDomaine commun = rel.Domaine * ADomaineRemplacement;
        ADomaineAnnulation = commun.EstVide() ? rel.Domaine : commun;
        ACoursNormal = rel.NumeroCoursNormal;
    }
}

void TAPISubstitut::TransfererRelationsCoursRessource(uint32_t ANoSource, uint32_t ANoCible,
                                                      TypeDomaine ADomaineDepart,
                                                      TypeDomaine ADomaineCible,
                                                      bool ACibleEstLocalTmp) {
    // An empty set of exceptions excludes no resource, so this is the plain transfer.
    TransfererRelationsCoursRessourceSauf(ANoSource, ANoCible, ADomaineDepart, ADomaineCible,
                                          TypeEnsemblesRessources(), ACibleEstLocalTmp);
}

void TAPISubstitut::TransfererRelationsCoursRessourceSauf(
    uint32_t ANoSource, uint32_t ANoCible, TypeDomaine ADomaineDepart, TypeDomaine ADomaineCible,
    const TypeEnsemblesRessources &ASaufRessources, bool ACibleEstLocalTmp) {
    TBaseViVur &b = *BaseViVur();
    // The number of the predefined OCA_Vide alternance is looked up once, before the loop, and
    // given to the relations created below in place of the one they had.
    const uint32_t alternance = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    for (const uint32_t r :
         b.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ANoSource, ADomaineDepart)) {
        // A copy and not a reference: the fields are rewritten below to describe the target, and
        // the relation of the source must stay as it is.
        TypeRelationCoursRessource rel = b.XiRelationCoursRessource->GetExistant(r);
        if (ASaufRessources[rel.GenreRessource].Contains(rel.NumeroRessource)) continue;
        rel.Ident = 0;
        rel.NumeroCours = ANoCible;
        // The new relation takes the whole target domain, not the part that the old one covered.
        // With a departure on {3,4} and a target on {10,11}, a relation held on {3} alone becomes
        // one on {10,11}.
        rel.DomaineRelation = ADomaineCible;
        rel.NumeroAlternance = alternance;
        // A temporary course gets its relation straight from the table, under a free temporary
        // identifier, and an answer of 0 is a refusal. For a real course the correction service
        // creates the relation, and Ident goes to it as 0.
        if (ACibleEstLocalTmp) {
            rel.Ident = IdentTemporaireLibre(*b.XiRelationCoursRessource);
            if (b.XiRelationCoursRessource->CreerArticle(&rel) == 0)
                throw EErreurAnormale(
                    ChargerChaineRessourceTraduite(APISubstitut_RS_CreationLocaleRefusee));
        } else
            DonnerService<IServiceCorrectionCoursDirect>(b)->DoCreerRelationCoursRessource_Corr(
                rel);
    }
}

uint32_t TAPISubstitut::CreerSubstitutTmp(uint32_t ACoursModele, TypeDomaine ADomaineModele,
                                          TypeDomaine ADomainePotentiel, uint32_t ADuree) {
    // Refused before anything is created: the potential domain is what the temporary course
    // carries in place of real weeks, and the evaluation and the pose both start from it.
    if (ADomainePotentiel.EstVide())
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(APISubstitut_RS_CreationSansDomaine));
    TBaseViVur &b = *BaseViVur();
    TypeCours modele;
    if (ACoursModele) {
        VerifierCours(ACoursModele);
        modele = b.XiCours->GetExistant(ACoursModele);
        // The copy of a normal or historic course must be a replacement, since
        // SubstitutTmpEstPlacable refuses other statuses. A model with any further status passes
        // it on unchanged. Only the local copy is altered, never the model's row.
        if (EstNormalOuHistorique(modele.StatutCours))
            modele.StatutCours = EnseignementRemplacement;
    } else {
        b.XiCours->ValeursParDefautDe(modele);
        modele.StatutCours = EnseignementRemplacement;
    }
    TypeCours n;
    // The new course starts from the table's default values and not from the model, so a field
    // that is not set below keeps its default even when the model has something else.
    b.XiCours->ValeursParDefautDe(n);
    n.StatutCours = modele.StatutCours;
    n.EstPermanence = modele.EstPermanence;
    n.Duree = ADuree;
    // The course is not on the grid yet. With 50 places in a cycle, numbered from 0 to 49, this
    // gives 50, which is no place of the grid. The empty DomaineCours just below says the same for
    // the weeks.
    n.Place = b.ParametresGrille->GetPlacesParCycle();
    n.DomaineCours = TypeDomaine();
    n.Periode = TypeGenrePeriode::SemaineAB;
    n.ChoixSemaine = TypeChoixSemaine{S1, S2};
    n.DomainePotentiel = ADomainePotentiel;
    // This state goes with the potential domain: SubstitutTmpEstPlacable accepts a course in
    // APoser or EnEchec and refuses the others.
    n.Etat = APoser;
    n.NumeroMatiere = modele.NumeroMatiere;
    n.NumeroSite = modele.NumeroSite;
    n.NumeroPonderation = modele.NumeroPonderation;
    // Cut down to the model weeks that were asked for: a value of {3,4,5} with ADomaineModele on
    // {4} leaves {4}. An empty ADomaineModele empties both fields.
    n.DomaineAppel = modele.DomaineAppel * ADomaineModele;
    n.DomaineAppelSaisieProprietaire = modele.DomaineAppelSaisieProprietaire * ADomaineModele;
    // A temporary identifier: two temporary courses at once must not share one, and the
    // identifier is what tells a temporary course from a real one (EstCoursTemporaire).
    n.Ident = IdentTemporaireLibre(*b.XiCours);
    uint32_t cree = 0;
    // A raised EErreurAnormale and an answer of 0 are brought together, so that the caller meets
    // one error with one message. Other exceptions pass through untouched.
    try {
        cree = DonnerService<IServiceCoursLocal>(b)->DoCreerCoursLocal(n);
    } catch (const EErreurAnormale &) {
        cree = 0;
    }
    if (cree == 0)
        throw EErreurAnormale(
            ChargerChaineRessourceTraduite(APISubstitut_RS_CreationLocaleRefusee));
    // The resources can be copied only now, because the relations need the number of the created
    // course. Without a model, or without model weeks, the substitute starts with no resource. The
    // last argument selects the route for temporary courses.
    if (ACoursModele && !ADomaineModele.EstVide())
        TransfererRelationsCoursRessource(ACoursModele, cree, ADomaineModele, ADomainePotentiel,
                                          true);
    return cree;
}

uint32_t TAPISubstitut::CreerSubstitutTmpAvecDroitSuppression(uint32_t ACoursModele,
                                                              TypeDomaine ADomaineModele,
                                                              TypeDomaine ADomainePotentiel,
                                                              uint32_t ADuree,
                                                              TypePrecisionDroitPour ADroitPour) {
    const uint32_t cree =
        CreerSubstitutTmp(ACoursModele, ADomaineModele, ADomainePotentiel, ADuree);
    try {
        // The right points to the course by its number, so it can be made only after the course.
        // LibererSubstitutTmp later finds it again by that same number.
        TypePrecisionDroit p = BaseViVur()->XiPrecisionDroit->Defaut();
        p.Genre = GPD_SuppressionCours;
        p.Pour = ADroitPour;
        p.Sur = TypePrecisionDroitSur{GPDS_Cours, cree};
        if (BaseViVur()->XiPrecisionDroit->CreerArticle(&p) == 0)
            throw EErreurAnormale(
                ChargerChaineRessourceTraduite(APISubstitut_RS_CreationLocaleRefusee));
    } catch (const std::exception &) {
        // The substitute serves without the right; a developer sees why it is missing.
        if (OptionsLibrairies.debug) throw;
    }
    return cree;
}

void TAPISubstitut::LibererSubstitutTmp(uint32_t ASubstitut) {
    TBaseViVur &b = *BaseViVur();
    // The rights go first and the course last: they are found through the course number, and none
    // must be left pointing to a course that is gone. Whoever creates a temporary substitute has
    // to call this, since PoserSubstitutTmp does not.
    for (const uint32_t p : b.XiPrecisionDroit->PrecisionsDuCours(ASubstitut))
        b.XiPrecisionDroit->SupprimerNumeros({p});
    DonnerService<IServiceCoursLocal>(b)->DoSupprimerCoursLocal(ASubstitut);
}

namespace {

// AChangement inside one course operation of the connected user, whose end is notified on
// every exit with what the start answered.
template <class F>
uint32_t DansOperationCours(TBaseViVur &ABase, TypeOperationCours AOperation, F &&AChangement) {
    const TPtr<IServiceCoursDirect> cours = DonnerService<IServiceCoursDirect>(ABase);
    bool primaire = false;
    // The start stands outside PuisTerminer on purpose of order: if it raises, no operation was
    // opened and no end is notified. The value it writes in primaire has to go back unchanged to
    // the closing call.
    cours->NotifierDebutOperation(AOperation, IndividuAuteurConnecte(ABase), primaire);
    uint32_t r = 0;
    PuisTerminer([&] { r = AChangement(); },
                 [&] { cours->NotifierFinOperation(AOperation, primaire); });
    return r;
}

// The templates of a temporary substitute, for the direct service to pose a real one.
TypeModeleSubstitutTmp ModeleDeCours(const TypeCours &ACours) {
    // Domaine is read from DomainePotentiel, because DomaineCours is empty on a course made by
    // CreerSubstitutTmp. The place is not part of the template: PoserSubstitutTmp gives it to the
    // direct service separately.
    TypeModeleSubstitutTmp m{};
    m.StatutCours = ACours.StatutCours;
    m.Duree = ACours.Duree;
    m.Domaine = ACours.DomainePotentiel;
    m.NumeroMatiere = ACours.NumeroMatiere;
    m.NumeroSite = ACours.NumeroSite;
    m.NumeroPonderation = ACours.NumeroPonderation;
    m.NumeroModalite = ACours.NumeroModalite;
    m.EstPermanence = ACours.EstPermanence;
    m.CoEnseignement = ACours.CoEnseignement;
    m.DomaineAppel = ACours.DomaineAppel;
    m.DomaineAppelSaisieProprietaire = ACours.DomaineAppelSaisieProprietaire;
    m.IdentifiantCours = ACours.IdentifiantCours;
    return m;
}

// Each genre's resources, ascending and distinct, each with the weeks of its own relations:
// the two arrays are read side by side, so a resource's weeks stay at its position.
TypeRecModelesRCRTmp RessourcesDeCours(const TXiRelationCoursRessource &ARelations,
                                       uint32_t ACours) {
    using G = TypeGenreRessource;
    // The map does two jobs: its key order gives ascending numbers within a genre, and its unique
    // keys merge repeated resources. A teacher numbered 12 with one relation on {3} and another on
    // {5} ends as a single entry on {3,5}.
    std::map<std::pair<G, uint32_t>, TypeDomaine> parRessource;
    for (const uint32_t n : ARelations.RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource r = ARelations.GetExistant(n);
        // The first meeting of a resource creates an empty domain here, to which the weeks of its
        // relations are then added.
        TypeDomaine &d = parRessource[{r.GenreRessource, r.NumeroRessource}];
        d = d + r.DomaineRelation;
    }
    TypeRecModelesRCRTmp m;
    // Ties a genre to its pair of arrays. A relation whose genre is missing from this table is
    // dropped without a message, so a new kind of resource needs a line here to reach the posed
    // course.
    const std::pair<G, std::pair<TCardinalDynArray *, QList<TypeDomaine> *>> paires[] = {
        {G::Professeur, {&m.ModelesProfesseur, &m.DomainesRelationProf}},
        {G::Groupe, {&m.ModelesGroupe, &m.DomainesRelationGroupe}},
        {G::Classe, {&m.ModelesClasse, &m.DomainesRelationClasse}},
        {G::PartieDivision, {&m.ModelesPartieDivision, &m.DomainesRelationPartie}},
        {G::Salle, {&m.ModelesSalle, &m.DomainesRelationSalle}},
        {G::Personnel, {&m.ModelesPersonnel, &m.DomainesRelationPersonnel}},
        {G::Materiel, {&m.ModelesMateriel, &m.DomainesRelationMateriel}}};
    for (const auto &[cle, domaine] : parRessource)
        for (const auto &[genre, tableaux] : paires)
            if (genre == cle.first) {
                // Both appends must stay together: one without the other would shift the weeks of
                // the resources that follow.
                tableaux.first->append(cle.second);
                tableaux.second->append(domaine);
            }
    return m;
}

TypeRecModelePrecisionsDroitsTmp PrecisionsDeCours(const TXiPrecisionDroit &APrecisions,
                                                   uint32_t ACours) {
    TypeModelePrecisionsDroitsTmp l;
    for (const uint32_t n : APrecisions.PrecisionsDuCours(ACours)) {
        const TypePrecisionDroit p = APrecisions.GetExistant(n);
        // What the right applies to is left out, because it names the temporary course, whose
        // number means nothing for the real one. The kind of right and its beneficiary are enough
        // to build it again.
        l.append({p.Genre, p.Pour.Genre, p.Pour.NumeroPour});
    }
    return TypeRecModelePrecisionsDroitsTmp(l);
}

} // namespace

uint32_t TAPISubstitut::PlacerSubstitut(uint32_t ANoCoursModele, TypeDomaine ADomaineRemplace,
                                        TypeDomaine ADomaineRemplacant, uint32_t APlace,
                                        uint32_t ADuree, TypeForcageSubstitut AForcer,
                                        TypeOptionsModifRessourceSubstitut AOptions) {
    TBaseViVur &b = *BaseViVur();
    VerifierCours(ANoCoursModele);
    // The kind of operation follows from what changes, the weeks coming first. Replacing {3} by
    // {4} is opcDomaine whatever the duration. With equal weeks, an unchanged duration is
    // opcPlaceManuel and a different one is opcDuree. The course is checked beforehand because its
    // duration is read here.
    const TypeOperationCours operation = ADomaineRemplace != ADomaineRemplacant ? opcDomaine
                                         : ADuree == b.XiCours->GetDuree(ANoCoursModele)
                                             ? opcPlaceManuel
                                             : opcDuree;
    return DansOperationCours(b, operation, [&] {
        // Two zero resource numbers name no resource to swap, and the room code 0 keeps the rooms,
        // so what changes is weeks, place and duration. The called method takes the guard, which
        // here lies inside the course operation.
        return ModifierRessourceSubstitut(ANoCoursModele, TypeGenreRessource::Groupe, 0, 0, 0,
                                          ADomaineRemplace, ADomaineRemplacant, APlace, ADuree,
                                          AForcer, AOptions);
    });
}

uint32_t TAPISubstitut::ScinderSubstitut(uint32_t ANoCoursModele, TypeDomaine ADomaine,
                                         uint32_t APlace, uint32_t ADuree,
                                         TypeForcageSubstitut AForcer) {
    TBaseViVur &b = *BaseViVur();
    VerifierCours(ANoCoursModele);
    // Taken here because the direct service is called without going through another method of this
    // class. It is declared before the operation opens, so the end of the operation is notified
    // while the guard still stands.
    TBlocageApi blocage(b);
    return DansOperationCours(b, opcDuree, [&] {
        return Direct()->ScinderSubstitut(ANoCoursModele, ADomaine, APlace, ADuree, AForcer);
    });
}

uint32_t TAPISubstitut::PoserSubstitutTmp(uint32_t ANumeroSubstitut, uint32_t &ANoCoursRef,
                                          TypeDomaine ADomaineRemplace, uint32_t APlace,
                                          bool AAutoriserEnleverDerniereRessource,
                                          TypeForcageSubstitut AForcer,
                                          TypeDomaine AReannulationImmediate) {
    TBaseViVur &b = *BaseViVur();
    // A copy of the temporary course, read before the pose: both the trace and the template are
    // made from it, whatever the pose does to the table meanwhile.
    const TypeCours tmp = b.XiCours->GetExistant(ANumeroSubstitut);
    TTracesCalculateur *traces = TracesCalculateur();
    // Setting the pointer to null when this trace is not wanted lets one test on traces decide at
    // each later step, the push and the pop included.
    if (traces && !traces->Tracable(tcPoserCoursCourant, true)) traces = nullptr;
    if (traces) {
        uint32_t normal = 0;
        TypeDomaine annule;
        // Worked out for the trace line alone. The direct service receives ANoCoursRef and the
        // replaced weeks, not these two results.
        RemplacementCoursRefEnAnnulationCoursNormal(ANoCoursRef, ADomaineRemplace, normal, annule);
        // Separates the weeks that would be newly cancelled from those already not assured:
        // {3,4,5} to cancel with 4 already lost leaves {3,5} as new.
        const TypeDomaine nouveau =
            annule - b.RequetesSubstituts->DomaineCoursNonAssure(
                         normal, annule, TypeCausesAnnulationCours::Plein());
        EcrireLigneTrace(
            QStringLiteral("<pose substitut tmp %1 place %2 durée %3 dom %4 (normal %5 annulé sur "
                           "%6, dont nouveau %7)>")
                .arg(ANumeroSubstitut)
                .arg(APlace)
                .arg(tmp.Duree)
                .arg(ADomaineRemplace.ToString())
                .arg(normal)
                .arg(annule.ToString(), nouveau.ToString()));
        // Must be matched by the PopCoursEnTest in the closing step below, which is under the same
        // test on traces. That is why the pose runs through PuisTerminer.
        traces->PushCoursEnTest(MasqueTrace(tcPoserCoursCourant), ANumeroSubstitut);
    }
    uint32_t r = 0;
    PuisTerminer(
        [&] {
            // Declared inside the work step, so it is gone before the closing step pops the trace.
            TBlocageApi blocage(b);
            // The temporary course itself is not moved. Its fields, resources and rights are read
            // into three templates, from which the direct service builds the posed course whose
            // number comes back in r.
            r = Direct()->PoserModeleSubstitutTmp(
                ModeleDeCours(tmp),
                RessourcesDeCours(*b.XiRelationCoursRessource, ANumeroSubstitut),
                PrecisionsDeCours(*b.XiPrecisionDroit, ANumeroSubstitut), ANoCoursRef, APlace,
                ADomaineRemplace, AAutoriserEnleverDerniereRessource, AForcer,
                AReannulationImmediate);
            // The row is looked for before its weeks are read, as r may not name an existing
            // course. An empty domain is written in that case, so tracing cannot make the pose
            // fail on a missing row.
            if (traces)
                EcrireLigneTrace(
                    QStringLiteral("<substitut tmp devenu %1, compacté sur %2>")
                        .arg(r)
                        .arg((b.XiCours->Existe(r) ? b.XiCours->GetDomaineCours(r) : TypeDomaine())
                                 .ToString()));
        },
        [&] {
            if (traces) traces->PopCoursEnTest(MasqueTrace(tcPoserCoursCourant));
        });
    return r;
}

uint32_t TAPISubstitut::RemplacerRessource(
    uint32_t ANoCours, TypeGenreRessource AGenreRessource, uint32_t ANoRemplace,
    TypeGenreAnnulationRemplacementProfesseur ATypeAnnulation, uint32_t ANoRemplacant,
    uint32_t ANoAbsence, TypeDomaine ADomaineInitial, const TypePlaceEtDuree &AZonePossible,
    TypeOptionForcageRemplacement AOptionForcage) {
    TBlocageApi blocage(*BaseViVur());
    return Direct()->RemplacerRessource(ANoCours, AGenreRessource, ANoRemplace, ATypeAnnulation,
                                        ANoRemplacant, ANoAbsence, ADomaineInitial, AZonePossible,
                                        AOptionForcage);
}

bool TAPISubstitut::SubstitutTmpEstPlacable(uint32_t ASubstitut, uint32_t APlace,
                                            uint32_t ACoursGenantAccepte,
                                            TypeDomaine ADomaineOuCoursGenantAccepte) {
    TBaseViVur &b = *BaseViVur();
    if (!b.XiCours->Existe(ASubstitut))
        throw EArgumentInvalide(ChargerChaineRessourceTraduite(APISubstitut_RS_PasSubstitutTmp));
    // Read only once the row is known to exist. The status and the state below are what
    // CreerSubstitutTmp gives to the copy of a normal course, and a course that does not show both
    // is refused with the same message as a missing one.
    const TypeCours c = b.XiCours->GetExistant(ASubstitut);
    if (c.StatutCours != EnseignementRemplacement || (c.Etat != EnEchec && c.Etat != APoser))
        throw EArgumentInvalide(ChargerChaineRessourceTraduite(APISubstitut_RS_PasSubstitutTmp));
    // The question leaves no trace: the attempt is always rolled back.
    const TPtr<ITransactionBase> transaction = b.DebuterTransaction(true);
    bool placable = true;
    // An EErreurPoseSubstitut is the answer "no" and not an error. Another exception says nothing
    // about the place, so it is passed on after the rollback.
    try {
        // The service really tries to make room, with the weeks and the duration stored on the
        // course and with cForcerNon, so nothing is forced to get a yes.
        Direct()->FairePlaceSubstitut(ASubstitut, c.DomainePotentiel, APlace, c.Duree, cForcerNon,
                                      ACoursGenantAccepte, ADomaineOuCoursGenantAccepte, false,
                                      false);
    } catch (const EErreurPoseSubstitut &) {
        placable = false;
    } catch (...) {
        transaction->Rollback();
        throw;
    }
    // Reached for both answers. A return added above this line would leave the transaction without
    // its rollback, with the room made by the attempt still in it.
    transaction->Rollback();
    return placable;
}

uint32_t TAPISubstitut::CreerSubstitutComplementaire(uint32_t ACoursInitial, int32_t ACycle,
                                                     TypeForcageSubstitut AForcer) {
    TBaseViVur &b = *BaseViVur();
    TypeDomaine d;
    d.AjouterCycle(uint32_t(ACycle));
    const TypeCours initial = b.XiCours->GetExistant(ACoursInitial);
    const uint32_t p = initial.Place;
    const uint32_t l = initial.Duree;
    // One flag per place of the initial course, counted from its own start: index 0 is the place
    // p.
    std::vector<bool> occupe(l, false);
    for (const uint32_t s : b.XiRelationCoursSubstitut->CoursSubstitutsDe(ACoursInitial, d, true)) {
        // A relation may name a course that is no longer in the table, and GetExistant must not be
        // asked for it.
        if (!b.XiCours->Existe(s)) continue;
        const TypeCours sub = b.XiCours->GetExistant(s);
        // Marks the places shared with the initial course. For a course at place 20 over 4 places,
        // a substitute at 19 over 3 covers 19, 20 and 21, which marks the indexes 0 and 1. The
        // test k >= p comes first because the numbers are unsigned and k - p would wrap below p.
        for (uint32_t k = sub.Place; k < sub.Place + sub.Duree; ++k)
            if (k >= p && k < p + l && k - p < 256) occupe[k - p] = true;
    }
    uint32_t debut = 0;
    uint32_t longueur = 0;
    // Looks for the longest run of free places. With the indexes 0 and 1 taken out of 4, it finds
    // debut 2 and longueur 2, and the substitute is created at place 22 over 2 places.
    for (uint32_t i = 0; i < l;) {
        if (occupe[i]) {
            ++i;
            continue;
        }
        uint32_t j = i;
        while (j < l && !occupe[j]) ++j;
        // The strict comparison keeps the earliest of several runs of equal length.
        if (j - i > longueur) {
            debut = i;
            longueur = j - i;
        }
        // Jumps past the run just measured. Since place i was free, j is at least i + 1 and the
        // loop moves forward.
        i = j;
    }
    // No free place was found: the initial course is covered from end to end, and the new
    // substitute takes its full place and duration.
    if (longueur == 0) {
        debut = 0;
        longueur = l;
    }
    // The same single cycle serves as cancelled weeks and as substituted weeks. The last argument
    // asks the direct service to take away the resources in the way.
    return CreerSubstitutPlace(ACoursInitial, d, d, p + debut, longueur, AForcer,
                               cRolePourSubstitut, true);
}

TCardinalDynArray TAPISubstitut::RemplacantsSurPlacePourCours(uint32_t ANoCoursInitial,
                                                              TypeDomaine ADomaine) {
    TBaseViVur &b = *BaseViVur();
    const TypeCours initial = b.XiCours->GetExistant(ANoCoursInitial);
    TCardinalDynArray r;
    for (const uint32_t s :
         b.XiRelationCoursSubstitut->CoursSubstitutsDe(ANoCoursInitial, ADomaine, true)) {
        if (!b.XiCours->Existe(s)) continue;
        const TypeCours sub = b.XiCours->GetExistant(s);
        // Keeps the substitutes lying wholly within the initial course. For a course at 20 over 4
        // places, one at 21 over 2 ends at 23 and is kept, while one at 23 over 2 ends at 25, past
        // 24, and is left out.
        if (sub.Place >= initial.Place && sub.Place + sub.Duree <= initial.Place + initial.Duree)
            r.append(s);
    }
    // Sorting has to come first, as std::unique removes only neighbouring duplicates. The caller
    // gets ascending numbers, with a substitute found through several relations listed once.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

uint32_t TAPISubstitut::MettreEnPermanence(uint32_t ACours, TypeDomaine ADomaine, uint32_t APlace,
                                           uint32_t ADuree) {
    // Reading the status is inside the try as well, so a failure there also ends in the journal
    // and an answer of 0.
    try {
        // A course that is already a replacement is changed even on locked cycles. For any other
        // status nothing is forced, and a refusal ends as 0.
        const TypeForcageSubstitut forcer =
            BaseViVur()->XiCours->GetStatutCours(ACours) == EnseignementRemplacement
                ? cForcerCyclesMemeVerrouilles
                : cForcerNon;
        return CreerSubstitutPlace(ACours, ADomaine, ADomaine, APlace, ADuree, forcer,
                                   cRolePourPermanenceSansProfs, false);
    } catch (const std::exception &) {
        // Callers read 0 as "not made"; the reason goes to the exception journal.
        TracerEchec(QStringLiteral("TAPISubstitut.MettreEnPermanence"));
        return 0;
    }
}

uint32_t TAPISubstitut::MettreEnNonPermanence(uint32_t ACours, TypeDomaine ADomaine,
                                              uint32_t APlace, uint32_t ADuree) {
    try {
        const TXiCours &t = *BaseViVur()->XiCours;
        // This 0 is not a failure and leaves nothing in the journal: the course is not a normal or
        // historic one, or it is not in permanence, so there is nothing to take away.
        if (!EstNormalOuHistorique(t.GetStatutCours(ACours)) || !t.EstPermanence(ACours)) return 0;
        return CreerSubstitutPlace(ACours, ADomaine, ADomaine, APlace, ADuree, cForcerNon,
                                   cRolePourPermanenceEnlevee, false);
    } catch (const std::exception &) {
        // Called inside the handler, as TracerEchec needs the current exception to describe it.
        TracerEchec(QStringLiteral("TAPISubstitut.MettreEnNonPermanence"));
        return 0;
    }
}

void TAPISubstitut::EvaluerSubstitut(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                                     TValeursPlaces &AValPlaces, TDiagnostics *AAvecDiagnostic,
                                     TDiagnostics *AAvecDiagAssoupli,
                                     TypeDiagnostics &ADiagnosticsInactifs, uint32_t ADureeEvaluee,
                                     TypeDomaine ADomaineSubstitution,
                                     TypeDomaine ADomaineEvaluation) {
    TBaseViVur &b = *BaseViVur();
    // Nothing is evaluated and AValPlaces is left as the caller gave it, so a caller should
    // prepare it before the call.
    if (ADomaineEvaluation.EstVide() || !b.XiCours->Existe(ANumeroCours)) return;
    const bool normal = EstNormalOuHistorique(b.XiCours->GetStatutCours(ANumeroCours));
    // The course itself is named when it is normal or historic, or when a copy is evaluated in its
    // place. It is 0 only for a course of another status evaluated with its own duration.
    const uint32_t genant = normal || ADureeEvaluee != 0 ? ANumeroCours : 0;
    uint32_t evalue = ANumeroCours;
    // Another duration cannot be tried on the real course, so a temporary copy is made with it.
    // From here on, evalue differing from ANumeroCours is what tells that there is a copy to
    // release.
    if (ADureeEvaluee != 0)
        evalue = CreerSubstitutTmp(ANumeroCours, ADomaineSubstitution, ADomaineEvaluation,
                                   ADureeEvaluee);
    // A copy of the caller's set: the diagnostics added below hold for this evaluation and do not
    // show up in the caller's variable.
    TypeDiagnostics inactifs = ADiagnosticsInactifs;
    for (const TypeDiagnostic d :
         {DiagOccupePermanence, DiagOccupePermanenceVerrouillee, DiagRemplacementHorsTrou,
          DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence,
          DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2,
          DiagRemplacementHorsMemeSitePresence})
        inactifs.Inclure(d);
    try {
        JeuDeContraintesSubstitut(b).AppliquerContraintesCoursNumero(
            TypeDateEffet::MakeAnnuelAction, evalue, ADomaineEvaluation, AModeEvaluation,
            AAvecDiagnostic, AAvecDiagAssoupli, inactifs, AValPlaces, genant, ADomaineSubstitution,
            cModeManuel, nullptr);
    } catch (...) {
        // The copy has to be released on the error path too. The exception is held in e meanwhile,
        // because releasing may raise in its turn: that second failure is dropped and the caller
        // receives the first one, which tells why the evaluation stopped.
        if (evalue != ANumeroCours) {
            const std::exception_ptr e = std::current_exception();
            try {
                LibererSubstitutTmp(evalue);
            } catch (...) {}
            std::rethrow_exception(e);
        }
        throw;
    }
    // On the normal path a failure to release is not hidden and reaches the caller.
    if (evalue != ANumeroCours) LibererSubstitutTmp(evalue);
}

TypeTableauRemplissage TAPISubstitut::GetRemplissageServices(TypeDomaine ADomaine,
                                                             uint32_t AIgnorantCours) {
    // Starts with zero counters, and this is also the answer when the half-board settings below
    // are off.
    TypeTableauRemplissage r{};
    TBaseViVur &b = *BaseViVur();
    TParametresGrille &g = *b.ParametresGrille;
    // Half-board must be active, and at least one of the two distribution settings, grid or
    // calculator, must be on.
    if (!g.GetActivationDemiPension() || (!g.GetActivationRepartitionDemiPension() &&
                                          !b.ParametresCalculateur->GetRepartitionServicesDP()))
        return r;
    // Used as a divisor below, so a grid giving 0 places per day is read as 1.
    const uint32_t parJour = std::max<uint32_t>(1, g.GetPlacesParJour());
    const uint32_t debutDP = g.GetDebutDemiPension();
    const uint32_t finDP = g.GetFinDemiPension();
    // The set of active services, numbered 0 to 3. The second half of the method subtracts from it
    // what the courses take.
    TypeEnsemble256 actifs;
    for (TServicesDP s = 0; s < 4; ++s)
        if (g.GetServiceDemiPensionActif(s)) Inclure(actifs, uint32_t(s));
    // One association per cycle and day, made when first needed.
    std::array<std::array<TPtr<TAssociationCardinalSet>, 21>, 63> tables;
    TXiRelationCoursRessource &rels = *b.XiRelationCoursRessource;
    TXiCours &cours = *b.XiCours;
    for (const TypeGenreRessource genre :
         {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision}) {
        // These variables remember what was found for the last course met, so consecutive
        // relations of one course are examined once. If the relations of a course are not
        // consecutive it is examined again, with the same result.
        uint32_t precedent = 0;
        bool concerne = false;
        TypeEnsemble256 services;
        for (const uint32_t n : rels.TousLesNumeros()) {
            const TypeRelationCoursRessource &rel = rels.GetExistant(n);
            if (rel.GenreRessource != genre) continue;
            TypeDomaine d = rel.DomaineRelation * ADomaine;
            if (d.EstVide()) continue;
            const uint32_t c = rel.NumeroCours;
            if (c != precedent || precedent == 0) {
                precedent = c;
                concerne = false;
                services = TypeEnsemble256();
                if (cours.Existe(c)) {
                    const TypeCours cc = cours.GetExistant(c);
                    // Splits the place in the cycle: with 10 places per day, place 37 is place 7
                    // of day 3.
                    const uint32_t p = cc.Place % parJour;
                    // The last two tests say that the course and the half-board period overlap,
                    // the ends being excluded. For a period from 5 to 7, a course at 4 over 2
                    // places overlaps, since 4 < 7 and 5 < 6. One at 3 over 2 places stops at 5
                    // and does not.
                    concerne = cc.StatutCours != ConseilDeClasse && cc.Parente != CoursPere &&
                               cc.NumeroCoursPere != AIgnorantCours && c != AIgnorantCours &&
                               p < finDP && debutDP < p + cc.Duree;
                    // The same overlap test for the active services: a long course can take
                    // several of them. The loop does not run for a course already ruled out.
                    for (TServicesDP s = 0; s < 4 && concerne; ++s)
                        if (actifs.Contient(uint32_t(s)) && p < g.GetFinServiceDemiPension(s) &&
                            g.GetDebutServiceDemiPension(s) < p + cc.Duree)
                            Inclure(services, uint32_t(s));
                }
            }
            if (!concerne) continue;
            const TypeCours cc = cours.GetExistant(c);
            // In the weeks where a normal or historic course is not assured, it leaves its class
            // free, so those weeks are removed: {3,4,5} with 4 cancelled becomes {3,5}. Courses of
            // other statuses keep their weeks.
            if (EstNormalOuHistorique(cc.StatutCours))
                d = d - b.RequetesSubstituts->DomaineCoursNonAssure(
                            c, d, TypeCausesAnnulationCours::Plein());
            if (d.EstVide()) continue;
            const uint32_t jour = cc.Place / parJour;
            // The tables have 21 days, 0 to 20, and a later day would be written outside them.
            if (jour > 20) continue;
            // A part is brought back to its class, so what the parts attend adds to the entry
            // filled by the pass over whole classes. A service taken by one part is then taken for
            // the class.
            const uint32_t cle = genre == TypeGenreRessource::PartieDivision
                                     ? b.XiPartieDeClasse->GetNumeroClasse(rel.NumeroRessource)
                                     : rel.NumeroRessource;
            // Cycles run from 1 to 62. The tables have 63 rows so that a cycle number can be used
            // directly as an index, row 0 staying empty.
            for (uint32_t k = 1; k <= 62; ++k) {
                if (!d.Contient(k)) continue;
                TPtr<TAssociationCardinalSet> &t = tables[k][jour];
                if (!t) t = Creer<TAssociationCardinalSet>();
                t->AjouterValeurs(cle, services);
            }
        }
    }
    // The last day of the cycle, counted from 0 and kept within the 21 days of the tables.
    const uint32_t jours = std::min<uint32_t>(20, g.GetJoursOuvresParCycleMoins1());
    for (uint32_t jour = 0; jour <= jours; ++jour)
        for (uint32_t k = 1; k <= 62; ++k) {
            // A missing table means that no course counted on that day of that cycle. A class met
            // by none of the courses kept above has no entry and is counted nowhere.
            if (!ADomaine.Contient(k) || !tables[k][jour]) continue;
            TAssociationCardinalSet &t = *tables[k][jour];
            uint32_t cle = 0;
            TypeEnsemble256 valeur;
            for (bool ok = t.PremierParCle(cle, valeur); ok; ok = t.SuivantParCle(cle, valeur)) {
                // What remains are the active services that no course of the class touches.
                TypeEnsemble256 libres = actifs;
                DifferenceEnsemble256(libres, valeur);
                // The class is counted when exactly one service remains, because its choice is
                // then forced. With services 0 and 1 active and 0 taken, 1 remains and
                // r[1][k][jour] goes up by one. With two left the choice is open, and with none
                // there is no service to count.
                if (Nombre(libres) != 1) continue;
                int32_t s = 0;
                int32_t fin = 0;
                // The set holds one element, so its lower bound s is the service sought and the
                // upper bound is the same number.
                Bornes(libres, s, fin);
                ++r[size_t(s)][k][jour];
            }
        }
    return r;
}
