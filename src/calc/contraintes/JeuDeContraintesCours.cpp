/*
 * Evaluates one course at a time against the constraints and leaves the result in a
 * TValeursPlaces. An entry point raises a cleaning guard, fills the context from the course, turns
 * the evaluation mode into options, initialises the values, then applies the constraints to the
 * course and to each of its resources. For a resource, the occurrences needed, the mask, the
 * cousins (relations tying it to other courses) and the cliques are set in that order, as later
 * steps read earlier ones. What is read from the base is kept in tables that are emptied when the
 * write generations move. The annual and substitute sets differ by their context and by how they
 * compute cliques.
 */
#include "calc/contraintes/JeuDeContraintesCours.h"

#include "calc/contraintes/ContrainteCours.h"

#include "calc/conteneurs/DomaineGenrePeriode.h"
#include "calc/conteneurs/TableauIndices.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/occupations/SuiviEcrituresBase.h"
#include "calc/traces/NomsAffichage.h"
#include "calc/traces/ProfilCalcul.h"
#include "calc/traces/TracesCalculateur.h"
#include "core/conteneurs/ListeCardinal.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/cliques/CacheCliquesClasses.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesSubstituts.h"

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GenreClasseJeu = TypeGenreRessource::Classe;
constexpr TypeGenreRessource GenrePartieJeu = TypeGenreRessource::PartieDivision;
constexpr TypeGenreRessource GenreSalleJeu = TypeGenreRessource::Salle;

// The genres a course may need in several copies at once. For the others the number needed stays 1
// and the relations are not counted.
bool GenreMultiple(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Professeur || AGenre == GenreSalleJeu ||
           AGenre == TypeGenreRessource::Materiel;
}

// The two states in which a course holds no place; such a course takes part in no occupation,
// except between brothers of an unplaced father.
bool EstNonPlace(TypeEtatCours AEtat) { return AEtat == EnEchec || AEtat == APoser; }

using TypeRessourceDuCours = TJeuDeContraintesCours::TypeRessourceDuCours;

// The resources of a course, in the order of its relations, each with its weeks in ADomaine.
std::vector<TypeRessourceDuCours> LireRessourcesDuCours(TBaseViVur &ABase, uint32_t ACours,
                                                        TypeDomaine ADomaine) {
    // A vector with a linear search keeps the order in which the relations come, which then
    // becomes the order of evaluation.
    std::vector<TypeRessourceDuCours> r;
    for (uint32_t rel : ABase.XiRelationCoursRessource->RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource *rr = ABase.XiRelationCoursRessource->Get(rel);
        if (!rr) continue;
        const TypeDomaine d = rr->DomaineRelation * ADomaine;
        auto ou = std::find_if(r.begin(), r.end(), [&](const TypeRessourceDuCours &x) {
            return x.Genre == rr->GenreRessource && x.Numero == rr->NumeroRessource;
        });
        // A resource tied by several relations gets one entry with the union of its weeks: weeks 1
        // to 5 and 6 to 10 give a single entry on 1 to 10. Without this the resource would be
        // evaluated twice. An entry may have no weeks; AppliquerContraintesRessource skips it.
        if (ou == r.end())
            r.push_back({rr->GenreRessource, rr->NumeroRessource, d});
        else
            ou->Domaine.AjouterDomaine(d);
    }
    return r;
}

} // namespace

// The diagnostics silenced while a child is evaluated without a placed father. The set is built on
// the first call and shared afterwards, so callers combine it with their own into a new set, as
// PreparerContexte does. The exclusions come after the intervals and the single additions so that
// they prevail over both.
const TypeDiagnostics &DiagnosticsInactifsFilsDePereNonPlace() {
    static const TypeDiagnostics diagnostics = [] {
        TypeDiagnostics r = DiagnosticsDesIntervalles(
            {{DiagVoeuCours, DiagDemiJourneeTravaillee},
             {DiagRecreation, DiagPoidsPedagogiquesMatinOuSoir},
             {DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses},
             {DiagRemplacementHorsTrou, DiagPresenceConseil},
             {DiagConseilOccupeOO, DiagConseilOccupeFF},
             {DiagIndisponibiliteSouplePersonnel, DiagIndisponibiliteSoupleMateriel}});
        for (TypeDiagnostic d :
             {DiagPicOccupation, DiagOccupePermanence, DiagOccupePermanenceVerrouillee,
              DiagProblemeSurSalle, DiagJoursEcourtesGarantis, DiagAbsenceRessource,
              DiagChangementCycleGAEV, DiagRemplacementHorsMemeSitePresence})
            r.Inclure(d);
        // Only the rules between subjects of the family stay.
        for (TypeDiagnostic d : {DiagSuccessionMatiere, DiagMatieresIncompatiblesJournee,
                                 DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir,
                                 DiagMatieresIncompatiblesMatinOuSoir,
                                 DiagMatieresIncompatiblesDeuxJours, DiagRepartitionQuinzaine})
            r.Exclure(d);
        return r;
    }();
    return diagnostics;
}

// --- TJeuDeContraintesCours

TJeuDeContraintesCours::TJeuDeContraintesCours(
    TBaseViVur &ABase, TOptimisationsCoursPeres *AOptimPere,
    std::unique_ptr<TContexteContraintesCours> AContexteCours,
    const TypeDiagnostics &ADiagnosticsAEliminer)
    : TJeuDeContraintes(ABase, std::move(AContexteCours), ADiagnosticsAEliminer),
      FOptimPere(AOptimPere),
      FProfilGeneral(std::make_unique<TProfilCalcul>(false, u"application contraintes"_s)),
      FProfilEvaluerRessource(std::make_unique<TProfilCalcul>(false, u"éval ressources"_s)),
      FProfilRechercheCousinsCours(
          std::make_unique<TProfilCalcul>(false, u"recherche cousins de cours"_s)),
      FProfilRechercheCousinsRessource(
          std::make_unique<TProfilCalcul>(false, u"recherche cousins de ressource"_s)),
      FProfilMasqueCours(std::make_unique<TProfilCalcul>(false, u"création masque cours"_s)),
      FSuivi(TSuiviEcrituresBase::DeBase(ABase)),
      FGenerationRelations(FSuivi.GenerationStructure()),
      FGenerationMasques(FSuivi.GenerationEcritures()) {
    // The violations name their days in one byte of 0 to 20: a longer cycle would index past
    // every per-day table of the calculation.
    const uint32_t jours = ABase.ParametresGrille->GetJoursOuvresParCycle();
    // A cycle exactly at the limit is accepted. Since the exception leaves the constructor, no set
    // of either kind can exist for a longer cycle, and the per-day code that follows does not test
    // it again.
    if (jours > uint32_t(NombreJoursViole))
        throw EArgumentInvalide(
            QString::asprintf("La grille compte %u jours par cycle : le calcul des contraintes "
                              "en admet au plus %d.",
                              jours, NombreJoursViole));
}

TJeuDeContraintesCours::~TJeuDeContraintesCours() = default;

// The cast is unchecked; it holds because the constructor accepts only a TContexteContraintesCours
// to hand to the base class.
TContexteContraintesCours *TJeuDeContraintesCours::ContexteCours() const {
    return static_cast<TContexteContraintesCours *>(Contexte());
}

bool TJeuDeContraintesCours::PourSubstitut() const { return ContexteCours()->PourSubstitut; }

bool TJeuDeContraintesCours::EstCoursPereHeterogene(uint32_t ANumeroCours) const {
    // The father-course optimisation data is not held yet: every father counts as
    // heterogeneous, as without it.
    const TypeCours *c = FBaseViVur.XiCours->Get(ANumeroCours);
    // A number without a row is no father and gives false.
    return c && c->Parente == CoursPere;
}

void TJeuDeContraintesCours::InitialiserProfils() {
    TJeuDeContraintes::InitialiserProfils();
    // The list holds addresses because a unique_ptr cannot be copied into it. A profile added to
    // the class has to join this list and the one in TracerProfils.
    for (auto *p : {&FProfilGeneral, &FProfilEvaluerRessource, &FProfilRechercheCousinsCours,
                    &FProfilRechercheCousinsRessource, &FProfilMasqueCours})
        (*p)->Initialiser();
}

void TJeuDeContraintesCours::TracerProfils() {
    const QString regle(31, u'-');
    EcrireLigneTrace(regle);
    FProfilGeneral->TracerProfil(QString());
    // The four profiles are indented under the general one, as their time is spent inside the
    // passage it measures.
    for (auto *p : {&FProfilEvaluerRessource, &FProfilRechercheCousinsCours,
                    &FProfilRechercheCousinsRessource, &FProfilMasqueCours})
        (*p)->TracerProfil(u"  "_s);
    TJeuDeContraintes::TracerProfils();
    EcrireLigneTrace(regle);
}

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaineApplication,
    TypeModeEvaluationCours AModeEvaluation, TDiagnostics *AAvecDiagnostic,
    TDiagnostics *AAvecDiagAssoupli, const TypeDiagnostics &ADiagnosticsInactifs,
    TValeursPlaces &AValeursPlaces, TypeModeAuto AModeAutomatique) {
    // No cousin is to be ignored: the list is empty, and the empty domain beside it has no effect,
    // as OuvrirContexteCours stores a domain only when a cousin is named.
    AppliquerContraintesCoursNumero(ADateEffet, ANumeroCours, ADomaineApplication, AModeEvaluation,
                                    AAvecDiagnostic, AAvecDiagAssoupli, ADiagnosticsInactifs,
                                    AValeursPlaces, TCardinalDynArray(), TypeDomaine(),
                                    AModeAutomatique, nullptr);
}

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaineApplication,
    TypeModeEvaluationCours AModeEvaluation, TDiagnostics *AAvecDiagnostic,
    TDiagnostics *AAvecDiagAssoupli, const TypeDiagnostics &ADiagnosticsInactifs,
    TValeursPlaces &AValeursPlaces, uint32_t ACousinAIgnorer, TypeDomaine ADomAnnulationCousin,
    TypeModeAuto AModeAutomatique,
    std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees) {
    // Wraps the single cousin for the overload below. A number of 0 is accepted and names no
    // cousin, because OuvrirContexteCours drops zeros.
    TCardinalDynArray cousins;
    cousins.append(ACousinAIgnorer);
    AppliquerContraintesCoursNumero(ADateEffet, ANumeroCours, ADomaineApplication, AModeEvaluation,
                                    AAvecDiagnostic, AAvecDiagAssoupli, ADiagnosticsInactifs,
                                    AValeursPlaces, cousins, ADomAnnulationCousin, AModeAutomatique,
                                    std::move(ANbOccurrencesSallesNecessairesPrecalculees));
}

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaineApplication,
    TypeModeEvaluationCours AModeEvaluation, TDiagnostics *AAvecDiagnostic,
    TDiagnostics *AAvecDiagAssoupli, const TypeDiagnostics &ADiagnosticsInactifs,
    TValeursPlaces &AValeursPlaces, const TCardinalDynArray &ACousinsAIgnorer,
    TypeDomaine ADomAnnulationCousin, TypeModeAuto AModeAutomatique,
    std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees) {
    ++NombreApplications;
    FEnModeAutomatique = AModeAutomatique;
    TContexteContraintesCours &contexte = *ContexteCours();
    // Declared before the guard so that it is destroyed after it: the context holds a bare pointer
    // to this table, and the guard clears that pointer before the table is freed.
    TPtr<TTableauIndices> cousinsAIgnorer;
    const TNettoyageContexte nettoyage{*this};
    // An empty cancellation domain means the whole application domain, so the named cousins are
    // then ignored on all the evaluated weeks. The options and inactive diagnostics are set just
    // after, because PreparerContexte reads the parentage and the father's number stored here.
    OuvrirContexteCours(ADateEffet, ANumeroCours, ACousinsAIgnorer,
                        ADomAnnulationCousin.EstVide() ? ADomaineApplication : ADomAnnulationCousin,
                        ANbOccurrencesSallesNecessairesPrecalculees.get(), cousinsAIgnorer);
    PreparerContexte(AModeEvaluation, AAvecDiagnostic, AAvecDiagAssoupli, ADiagnosticsInactifs);
    // AvecOption is read here, so the options of this mode must already be in place; those of the
    // previous application would otherwise decide the last argument.
    AValeursPlaces.Initialiser(&contexte, AAvecDiagnostic, AAvecDiagAssoupli, ADomaineApplication,
                               AAvecDiagnostic && !contexte.AvecOption(oeAvecPermutations));
    AppliquerContraintes(ADomaineApplication, AValeursPlaces);
}

TJeuDeContraintesCours::TNettoyageContexte::TNettoyageContexte(TJeuDeContraintesCours &AJeu)
    : J(AJeu) {
    // Raised for as long as the guard lives, that is from before the context is filled until it
    // has been released.
    J.FEnApplication = true;
}

// Runs on a normal return and on an exception alike, so a failed application leaves no pointer to
// the caller's tables or values in the context for the next one.
TJeuDeContraintesCours::TNettoyageContexte::~TNettoyageContexte() {
    J.FEnApplication = false;
    J.ContexteCours()->NumerosCousinsAIgnorer = nullptr;
    J.LibererContexte();
}

// Copies into the context what the constraints need of the course row, and returns that row. The
// table of ignored cousins is made here but owned by the caller through ACousinsGardes: the
// context keeps only its address, so the caller's pointer must last for the whole application.
const TypeCours &TJeuDeContraintesCours::OuvrirContexteCours(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
    const TCardinalDynArray &ACousinsAIgnorer, TypeDomaine ADomaineCousinAIgnorer,
    const TAssociationCardinalCardinal *ANbOccurrencesSallesNecessairesPrecalculees,
    TPtr<TTableauIndices> &ACousinsGardes) {
    TContexteContraintesCours &contexte = *ContexteCours();
    contexte.SetDateEffet(ADateEffet);
    const TypeCours &cours = FBaseViVur.XiCours->GetExistant(ANumeroCours);
    contexte.CoursAEvaluer.Numero = ANumeroCours;
    contexte.CoursAEvaluer.Duree = cours.Duree;
    contexte.CoursAEvaluer.NonUrgence = 0;
    contexte.CoursAEvaluerPlus.NumeroPere = cours.NumeroCoursPere;
    contexte.CoursAEvaluerPlus.Frequence = cours.Periode;
    contexte.CoursAEvaluerPlus.Parente = cours.Parente;
    contexte.CoursAEvaluerPlus.Site = cours.NumeroSite;
    // Groupe with the number 0 stands for no resource yet; without it the course-level constraints
    // would find the last resource of the previous course.
    contexte.RessourceAEvaluer = {TypeGenreRessource::Groupe, 0};
    bool ignorer = false;
    // A list holding only zeros counts as empty. {0} makes no table, while {0, 12} makes one that
    // holds 12 alone.
    for (uint32_t c : ACousinsAIgnorer) ignorer = ignorer || c != 0;
    if (ignorer) {
        contexte.DomaineCousinAIgnorer = ADomaineCousinAIgnorer;
        ACousinsGardes = Creer<TTableauIndices>(16, true);
        for (uint32_t c : ACousinsAIgnorer)
            if (c) ACousinsGardes->Ajouter(c);
        contexte.NumerosCousinsAIgnorer = ACousinsGardes.get();
    } else {
        contexte.NumerosCousinsAIgnorer = nullptr;
    }
    // Emptied even when no counts are given: a count left from an earlier course would make
    // NbOccurrencesNecessaires answer for rooms from the wrong table.
    contexte.NbOccurrencesSallesNecessairesPrecalculees.Vider();
    if (ANbOccurrencesSallesNecessairesPrecalculees)
        contexte.NbOccurrencesSallesNecessairesPrecalculees.Assign(
            *ANbOccurrencesSallesNecessairesPrecalculees);
    return cours;
}

// Translates the evaluation mode into options and works out the inactive diagnostics. It must come
// after the course is in the context, and it overwrites the options, both resource numbers and,
// outside the single-place modes, PlaceUnique. Callers with special values for these set them
// afterwards.
void TJeuDeContraintesCours::PreparerContexte(TypeModeEvaluationCours AModeEvaluation,
                                              TDiagnostics *AAvecDiagnostic,
                                              TDiagnostics *AAvecDiagAssoupli,
                                              const TypeDiagnostics &ADiagnosticsInactifs) {
    TContexteContraintesCours &c = *ContexteCours();
    c.OptionsEvaluation = TypeOptionsEvaluation();
    c.RessourceAEvaluer.Numero = 0;
    c.RessourceARemplacer.Numero = 0;
    TypeDiagnostics inactifs = ADiagnosticsInactifs;
    c.CoursAEvaluerPlus.FilsDePereNonPlace = false;
    if (c.CoursAEvaluerPlus.Parente == CoursFils) {
        const TypeCours &pere = FBaseViVur.XiCours->GetExistant(c.CoursAEvaluerPlus.NumeroPere);
        // The father's row is read at each application, as its state may have changed since. The
        // flag drives the wider set of inactive diagnostics here, then the search for cousins, the
        // cliques and whether a single place is accepted.
        c.CoursAEvaluerPlus.FilsDePereNonPlace = EstNonPlace(pere.Etat);
        if (c.CoursAEvaluerPlus.FilsDePereNonPlace)
            inactifs = inactifs + DiagnosticsInactifsFilsDePereNonPlace();
    }
    // The eliminations given when the set was made are added on each application, whatever the
    // caller asks for.
    c.SetDiagnosticsInactifs(inactifs + FDiagnosticsAEliminer);
    if (AAvecDiagnostic || AAvecDiagAssoupli) c.OptionsEvaluation.Inclure(oeAvecDiagnostic);
    if (AModeEvaluation == meEvaluerCoursSolutionEchec)
        c.OptionsEvaluation.Inclure(oeAvecSolutionEchec);
    // Seeking a solution for a failed course also ranks places, so that mode carries this option
    // in addition to its own.
    if (AModeEvaluation == meEvaluerCoursMeilleurePlace ||
        AModeEvaluation == meEvaluerCoursSolutionEchec)
        c.OptionsEvaluation.Inclure(oeAvecMeilleurePlace);
    // In a single-place mode PlaceUnique is left alone, because the caller stored it before the
    // call. Otherwise it gets a number that no place has: in a cycle of 40 places, numbered 0 to
    // 39, it is 40. A child of an unplaced father falls in the second case even if a single place
    // was asked for.
    if ((AModeEvaluation == meEvaluerCoursPlaceUniqueSansGenants ||
         AModeEvaluation == meEvaluerCoursPlaceUniqueAvecGenants) &&
        !c.CoursAEvaluerPlus.FilsDePereNonPlace)
        c.OptionsEvaluation.Inclure(oeAvecPlaceUnique);
    else
        c.CoursAEvaluer.PlaceUnique = c.InfoBase.PlacesParCycle;
    if (AModeEvaluation == meEvaluerCoursRessourcePossible)
        c.OptionsEvaluation.Inclure(oeAvecRessourceARemplacer);
    if (AModeEvaluation == meEvaluerCoursPermutations)
        c.OptionsEvaluation.Inclure(oeAvecPermutations);
    if (AModeEvaluation == meEvaluerCoursPlaceUniqueAvecGenants ||
        AModeEvaluation == meEvaluerSubstitutPlacesPossibles)
        c.OptionsEvaluation.Inclure(oeAvecPlacesGenantesForcees);
    // Opened here and closed in LibererContexte, so each preparation needs the guard that ends
    // with that call.
    c.OuvrirPlacesOuCousinGenant();
    c.NumerosMatieresAEvaluer.Clear();
    // Left for the end because it receives the context, whose options and inactive diagnostics are
    // complete only now.
    if (AAvecDiagAssoupli) AAvecDiagAssoupli->Initialiser(&c);
}

// Drops what belongs to one application: lists, pointers to the caller's objects, mask,
// precalculated counts and holiday cache. The tables of relations, masks and cousins stay, since
// the write generations decide when they expire.
void TJeuDeContraintesCours::LibererContexte() {
    TContexteContraintesCours &c = *ContexteCours();
    c.FermerPlacesOuCousinGenant();
    c.NumerosMatieresAEvaluer.Clear();
    c.NumerosCousinsAIgnorer = nullptr;
    c.NbOccurrencesSallesNecessairesPrecalculees.Vider();
    // The context's bare pointer is cleared before the owner lets the mask go.
    c.CoursAEvaluerPlus.Masque = nullptr;
    FMasque.reset();
    FValeursPlacesPourParcours = nullptr;
    FEvaluationRessource = nullptr;
    FCoursIncompatiblesDejaTraites.clear();
    DesactiverCacheNonAssures();
}

void TJeuDeContraintesCours::AppliquerContraintes(TypeDomaine ADomaine,
                                                  TValeursPlaces &AValeursPlaces) {
    TContexteContraintesCours &c = *ContexteCours();
    const uint32_t numero = c.CoursAEvaluer.Numero;
    // Single-place evaluations are kept out of the profile. The same flag must govern the start
    // and the close of a passage, so it is read once and handed to TFin.
    const bool profiler = !c.AvecOption(oeAvecPlaceUnique) && EstTracable(tcProfilage);
    TTracesCalculateur *traces = OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
    if (traces) traces->PushCoursEnTest(MasqueTrace(tcEvaluationContraintes), numero);
    if (profiler) FProfilGeneral->Lancer();
    if (EstTracable(tcEvaluationContraintes))
        TracerLigneFormatee(u"APPLICATION CONTRAINTES cours %u%s dom %s options %s %s "_s, numero,
                            c.CoursAEvaluerPlus.Parente == CoursPere ? u" (père)"_s : QString(),
                            ADomaine.ToString(), c.StrOptionsEvaluation(),
                            c.DiagnosticsInactifs().EstVide() ? u"tous diagnostics"_s
                                                              : u"diagnostics partiels"_s);
    // Closes the passages and pops the traced course even if a constraint throws; a push without
    // its pop would put the following traces under the wrong course.
    struct TFin {
        TJeuDeContraintesCours &J;
        TTracesCalculateur *Traces;
        bool Profiler;
        ~TFin() {
            J.DesactiverCacheNonAssures();
            J.FEvaluationRessource = nullptr;
            if (Profiler) {
                J.FProfilGeneral->ClorePassage();
                J.FProfilRechercheCousinsCours->ClorePassage();
            }
            if (Traces) Traces->PopCoursEnTest(MasqueTrace(tcEvaluationContraintes));
        }
    } fin{*this, traces, profiler};

    // Opened before any constraint runs, since the test of a substitute's cousins reads the
    // holidays through this cache.
    if (c.PourSubstitut) ActiverCacheNonAssures(ADomaine);
    FEvaluationRessource = nullptr;
    // The initialisation level comes first and the course level next, both before any resource is
    // looked at. RessourceAEvaluer therefore names no resource of this course while they run.
    AppliquerDirectes(ncContrainteDInitialisation, AValeursPlaces, ADomaine);
    AppliquerDirectes(ncContrainteDeCours, AValeursPlaces, ADomaine);
    if (c.AvecOption(oeAvecMeilleurePlace)) FCoursIncompatiblesDejaTraites.clear();
    // AppliquerContraintesRessourceNumero takes the values from this pointer rather than as an
    // argument, so it has to be set before the loop over the resources.
    FValeursPlacesPourParcours = &AValeursPlaces;
    // Kept in the set: no row is written while the constraints apply.
    for (const TypeRessourceDuCours &r : RessourcesDuCours(numero, ADomaine))
        AppliquerContraintesRessource(r.Genre, r.Numero, ADomaine, r.Domaine);
    // The refinement works on the scores, so it waits until all the resources have added theirs.
    // The list of incompatible courses already handled is emptied on both sides of the walk and
    // thus never passes from one course to another.
    if (c.AvecOption(oeAvecMeilleurePlace)) {
        FCoursIncompatiblesDejaTraites.clear();
        AValeursPlaces.Raffiner(FBaseViVur, ADomaine, c.CoursAEvaluerPlus.Frequence);
    }
    if (EstTracable(tcEvaluationContraintes))
        EcrireLigneTrace(u"FIN APPLICATION CONTRAINTES cours "_s + QString::number(numero));
    AValeursPlaces.ValiderSurContexte();
}

// Decides which resources are really evaluated for one resource of the course: itself, nothing, or
// parts of a class. The last happens for a father, whose children may occupy only some parts of
// the class.
void TJeuDeContraintesCours::AppliquerContraintesRessource(TypeGenreRessource AGenre,
                                                           uint32_t ANumero,
                                                           TypeDomaine ADomaineCours,
                                                           TypeDomaine ADomaineRessource) {
    TContexteContraintesCours &c = *ContexteCours();
    const bool remplacer = c.AvecOption(oeAvecRessourceARemplacer);
    // A resource being tried as a replacement has no weeks of its own in the course yet, so it is
    // judged on all the course's weeks. Otherwise only the weeks it shares with the course count.
    const TypeDomaine domaine = remplacer ? ADomaineCours : ADomaineCours * ADomaineRessource;
    // A group is not evaluated as such, nor is a resource absent from the weeks concerned.
    if (AGenre == TypeGenreRessource::Groupe || domaine.EstVide()) return;
    // For a father on a class whose children use parts A and B, A and B are evaluated in place of
    // the class. If another child takes the class itself, the class is evaluated as well as the
    // parts. If no child uses a part, the class is evaluated alone.
    if (!remplacer && AGenre == GenreClasseJeu && EstCoursPereHeterogene(c.CoursAEvaluer.Numero)) {
        TCardinalDynArray parties;
        bool classeElleMeme = false;
        for (uint32_t fils : FBaseViVur.XiCours->CoursFilsDe(c.CoursAEvaluer.Numero))
            for (uint32_t rel :
                 FBaseViVur.XiRelationCoursRessource->RelationsDuCoursSurDomaine(fils, domaine)) {
                const TypeRelationCoursRessource *r = FBaseViVur.XiRelationCoursRessource->Get(rel);
                if (!r) continue;
                if (r->GenreRessource == GenreClasseJeu && r->NumeroRessource == ANumero)
                    classeElleMeme = true;
                if (r->GenreRessource != GenrePartieJeu || parties.contains(r->NumeroRessource))
                    continue;
                const TypePartieDeClasse *p = FBaseViVur.XiPartieDeClasse->Get(r->NumeroRessource);
                // A child may carry parts of several classes; only those of the class at hand are
                // kept, and only the ones marked as not phantom.
                if (p && p->NumeroClasse == ANumero && p->Fantomitude == fPartieNonFantome)
                    parties.append(r->NumeroRessource);
            }
        // The class is dropped only when parts are there to stand for it and no child occupies it
        // whole.
        if (parties.isEmpty() || classeElleMeme)
            AppliquerContraintesRessourceNumero(AGenre, ANumero, ADomaineCours, ADomaineRessource);
        for (uint32_t p : parties)
            AppliquerContraintesRessourceNumero(GenrePartieJeu, p, ADomaineCours,
                                                ADomaineRessource);
        return;
    }
    AppliquerContraintesRessourceNumero(AGenre, ANumero, ADomaineCours, ADomaineRessource);
}

// Evaluates one resource from start to end. It fills the context with the resource, the number
// needed and the mask, finds the cousins and cliques, and lets the base class run the resource
// constraints. A room then goes on to its enclosing groups. FValeursPlacesPourParcours must be
// set.
void TJeuDeContraintesCours::AppliquerContraintesRessourceNumero(TypeGenreRessource AGenre,
                                                                 uint32_t ANumero,
                                                                 TypeDomaine ADomaineCours,
                                                                 TypeDomaine ADomaineRessource) {
    TContexteContraintesCours &c = *ContexteCours();
    const bool remplacer = c.AvecOption(oeAvecRessourceARemplacer);
    const bool profiler = !c.AvecOption(oeAvecPlaceUnique) && EstTracable(tcProfilage);
    c.RessourceAEvaluer = {AGenre, ANumero};
    // Teachers, rooms and materials may be needed several times by one course, so their relations
    // are counted; a class or a part is needed once.
    c.NbOccurrencesRessourceNecessaires =
        GenreMultiple(AGenre) ? NbOccurrencesNecessaires(AGenre, ANumero, ADomaineCours) : 1;
    c.IncrementNbSallesNecessaire = 0;
    // A group number of 0 means no group. Without that test, two rooms outside any group would
    // compare 0 with 0 and pass for members of the same one.
    auto memeGroupeDeSalles = [&](uint32_t A, uint32_t B) {
        const uint32_t ga = FBaseViVur.XiRelationSalles->GetGroupeDeSalle(A);
        return ga != 0 && ga == FBaseViVur.XiRelationSalles->GetGroupeDeSalle(B);
    };
    // The tried resource needs one more occurrence unless it only takes over a need already
    // counted: it is the replaced resource itself, or a room of the same group as the replaced
    // room.
    if (remplacer) {
        const TypeRessourceContexte &r = c.RessourceARemplacer;
        const bool memeRessource = r.Genre == AGenre && r.Numero == ANumero;
        const bool memeGroupe = AGenre == GenreSalleJeu && r.Genre == GenreSalleJeu &&
                                memeGroupeDeSalles(r.Numero, ANumero);
        if (!memeRessource && !memeGroupe) {
            ++c.NbOccurrencesRessourceNecessaires;
            c.IncrementNbSallesNecessaire = 1;
        }
    }
    c.NumerosMatieresAEvaluer.Clear();
    // The mask is described by the resource before and the resource after. They differ only in a
    // replacement; in a plain evaluation both are the resource at hand.
    const TypeRessourceContexte masque =
        remplacer ? c.RessourceARemplacer : TypeRessourceContexte{AGenre, ANumero};
    if (profiler) FProfilMasqueCours->Lancer();
    // The shared pointer held in FMasque keeps this mask alive even if the table of kept masks is
    // emptied during the walk; the context only has its address.
    FMasque = Masque(c.CoursAEvaluer.Numero, masque.Numero, ANumero, masque.Genre, AGenre,
                     c.CoursAEvaluer.Duree == 1, ADomaineCours);
    if (profiler) FProfilMasqueCours->ClorePassage();
    c.CoursAEvaluerPlus.Masque = FMasque.get();
    // With an empty mask there are no weeks to judge, so cousins, cliques and groups of rooms are
    // all left out.
    if (FMasque->EstVide()) return;
    // A mask has one set of weeks for each place of the course's length. A course of two places on
    // weeks 1 to 5 then 3 to 8 gives 1 to 8, which is cut down to the resource's weeks. The
    // cousins are searched on that union, so none is missed at the second place.
    TypeDomaine domaine;
    for (uint32_t i = 0; i < FMasque->Duree(); ++i)
        domaine.AjouterDomaine(FMasque->GetDomaine(i) * ADomaineRessource);
    // Needs the domain just computed; it may raise the number of occurrences set above and fills
    // the subjects to evaluate.
    CalculerNbOccurrences(domaine);
    if (EstTracable(tcEvaluationContraintes) && c.NbOccurrencesRessourceNecessaires >= 2)
        TracerLigneFormatee(u"   Occurrences nécessaire pour %s : %u"_s,
                            StrNomRessource(FBaseViVur, AGenre, ANumero),
                            uint32_t(c.NbOccurrencesRessourceNecessaires));
    if (profiler) FProfilRechercheCousinsRessource->Lancer();
    const TCardinalDynArray cousins = ChercherCousins(AGenre, ANumero, domaine);
    // FiltrerCousins has to follow the search directly to profit from the rows it kept: another
    // search in between would replace them.
    FiltrerCousins(cousins, domaine);
    if (profiler) FProfilRechercheCousinsRessource->ClorePassage();
    DefinirCliques(AGenre, ANumero, cousins);
    // The class name is required, because the method of the same name in this class hides the
    // base's, which takes the values and the cousins.
    TJeuDeContraintes::AppliquerContraintesRessource(*FValeursPlacesPourParcours, domaine, cousins);

    // Most rooms are in no group: the walk's set is made only for those that are.
    const uint32_t groupe =
        AGenre == GenreSalleJeu ? FBaseViVur.XiRelationSalles->GetGroupeDeSalle(ANumero) : 0;
    if (groupe != 0) {
        TTracesCalculateur *traces = OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
        // The groups enclosing the room, up to the outermost; a loop of groups ends the walk.
        std::set<uint32_t> vues{ANumero};
        // Room 12 in group 40, itself in group 70, gives 40 then 70. The insertion fails on a
        // number already seen, which ends the walk; the set starts with the room itself, so a loop
        // back to it is caught too.
        for (uint32_t s = groupe; s != 0 && vues.insert(s).second;
             s = FBaseViVur.XiRelationSalles->GetGroupeDeSalle(s)) {
            if (traces)
                traces->PushRessourceEnTest(MasqueTrace(tcEvaluationContraintes), GenreSalleJeu, s);
            // The number needed is counted anew for each level, as the count for the room says
            // nothing about its group. In a replacement one more is added unless the replaced room
            // belongs to this same group.
            c.NbOccurrencesRessourceNecessaires =
                NbOccurrencesNecessaires(GenreSalleJeu, s, ADomaineCours);
            c.IncrementNbSallesNecessaire = 0;
            if (remplacer && !memeGroupeDeSalles(c.RessourceARemplacer.Numero, s)) {
                ++c.NbOccurrencesRessourceNecessaires;
                c.IncrementNbSallesNecessaire = 1;
            }
            TMasqueCours masqueGroupe(FBaseViVur, c.DateEffet(), c.CoursAEvaluer.Numero, s, s,
                                      GenreSalleJeu, GenreSalleJeu, c.CoursAEvaluer.Duree == 1,
                                      ADomaineCours);
            // This search replaces the relations and rows kept for the room's own cousins. That
            // does no harm here, since the base class has finished walking them.
            const TCardinalDynArray cousinsGroupe = ChercherCousins(GenreSalleJeu, s, domaine);
            FiltrerCousins(cousinsGroupe, domaine);
            if (EstTracable(tcEvaluationContraintes))
                TracerLigneFormatee(
                    u"     Et pour le groupe de la salle évaluée, %s (%u), cousins %s "_s,
                    StrNomRessource(FBaseViVur, GenreSalleJeu, s), s,
                    QString::number(cousinsGroupe.size()));
            // Set only while the group-level constraints run and put back to 0 after them, so that
            // the other levels never take a room for its group.
            c.GroupeSalles = s;
            AppliquerSurCousinsDuNiveau(ncContrainteDeGroupeDeRessources,
                                        *FValeursPlacesPourParcours, domaine, cousinsGroupe);
            c.GroupeSalles = 0;
            if (traces) traces->PopRessourceEnTest(MasqueTrace(tcEvaluationContraintes));
        }
    }
    c.CoursAEvaluerPlus.Masque = nullptr;
    FMasque.reset();
}

// Finds the relations that tie the resource to other courses and that count for the evaluated one.
// The usual case starts from the list kept by CousinsGardes and adds the tests that name the
// evaluated course. The two special cases test each relation in full through CoursCousinAIgnorer.
// Both fill FCousinsLus and FLignesCousins, which LignesCousins reads back.
TCardinalDynArray TJeuDeContraintesCours::ChercherCousins(TypeGenreRessource AGenre,
                                                          uint32_t ANumero, TypeDomaine ADomaine) {
    TContexteContraintesCours &c = *ContexteCours();
    FPourCachePourParcours = false;
    TypeEnsembleStatut statuts{EnseignementNormal};
    if (c.PourSubstitut)
        statuts = {EnseignementNormal, EnseignementRemplacement, EnseignementHistorique};
    FCousinsLus.clear();
    FLignesCousins.clear();
    TCardinalDynArray r;
    // A substitute's cousins count on the weeks they are held, and a child of an unplaced
    // father keeps only its brothers: both are searched in full.
    if (!c.PourSubstitut && !c.CoursAEvaluerPlus.FilsDePereNonPlace) {
        const std::vector<TCousinGarde> &gardes = CousinsGardes(AGenre, ANumero, ADomaine);
        r.reserve(qsizetype(gardes.size()));
        const uint32_t evalue = c.CoursAEvaluer.Numero;
        const TTableauIndices *ignores = c.NumerosCousinsAIgnorer;
        for (const TCousinGarde &g : gardes) {
            // The kept list serves any course that meets this resource, so it may contain the
            // evaluated course itself or, for a father, its own children.
            if (g.Cours == evalue || (g.EstFils && g.Pere == evalue)) continue;
            // The comparison is an inclusion: a cousin is ignored only if all its weeks lie in the
            // domain to ignore. With weeks 1 to 10 to ignore, a cousin on 3 to 5 goes and one on 8
            // to 12 stays. Naming a father also covers its children.
            if (ignores && g.Domaine <= c.DomaineCousinAIgnorer &&
                (ignores->Contient(g.Cours) || (g.Pere && ignores->Contient(g.Pere))))
                continue;
            // The three lists grow together: the index of a relation in the result is the index of
            // its rows in FLignesCousins.
            r.append(g.Relation);
            FCousinsLus.push_back(g.Relation);
            FLignesCousins.push_back(g.Lignes);
        }
        // Stamps the rows with the current write generation; LignesCousins refuses them as soon as
        // a later write moves it.
        FGenerationLignesCousins = FSuivi.GenerationEcritures();
        return r;
    }
    const std::vector<uint32_t> &relations = RelationsDeRessource(AGenre, ANumero, ADomaine);
    r.reserve(qsizetype(relations.size()));
    for (uint32_t rel : relations) {
        const TypeRelationCoursRessource *rr = FBaseViVur.XiRelationCoursRessource->Get(rel);
        if (!rr) continue;
        const TypeCours *cousin = FBaseViVur.XiCours->Get(rr->NumeroCours);
        if (!cousin || !statuts.Contient(cousin->StatutCours)) continue;
        // The test bears on the weeks shared by the relation and the search, not on all the weeks
        // of the cousin.
        if (CoursCousinAIgnorer(*cousin, rr->DomaineRelation * ADomaine)) continue;
        r.append(rel);
        FCousinsLus.push_back(rel);
        FLignesCousins.push_back({rr, cousin});
    }
    FGenerationLignesCousins = FSuivi.GenerationEcritures();
    return r;
}

// The cousins of a resource that do not depend on the evaluated course, kept so that successive
// courses sharing the resource read them once. The result is a reference into the table and is
// meant to be used before the next call, which may empty it.
const std::vector<TJeuDeContraintesCours::TCousinGarde> &
TJeuDeContraintesCours::CousinsGardes(TypeGenreRessource AGenre, uint32_t ANumero,
                                      TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    // Any write empties this table, not only a change of structure, because the state and weeks of
    // the cousins were tested and their row pointers were stored.
    if (FGenerationCousinsGardes != FSuivi.GenerationEcritures()) {
        FCousinsGardes.clear();
        FGenerationCousinsGardes = FSuivi.GenerationEcritures();
    }
    // The genre takes the upper 32 bits and the number the lower ones, so teacher 7 and room 7
    // have different keys. The date and the weeks complete the key.
    const TCleRessource cle{c.DateEffet(), (uint64_t(AGenre) << 32) | ANumero, ADomaine.Valeur};
    const auto ou = FCousinsGardes.find(cle);
    if (ou != FCousinsGardes.end()) return ou->second;
    // The tests of CoursCousinAIgnorer and CousinAIgnorer that do not name the evaluated
    // course, for a set of the year and a course that is not a child of an unplaced father.
    const std::vector<uint32_t> &relations = RelationsDeRessource(AGenre, ANumero, ADomaine);
    std::vector<TCousinGarde> r;
    r.reserve(relations.size());
    for (uint32_t rel : relations) {
        const TypeRelationCoursRessource *rr = FBaseViVur.XiRelationCoursRessource->Get(rel);
        if (!rr) continue;
        const TypeCours *cousin = FBaseViVur.XiCours->Get(rr->NumeroCours);
        if (!cousin || cousin->StatutCours != EnseignementNormal) continue;
        // Such a father is represented by its children, whose own relations come up in the search;
        // keeping it as well would count the same occupation twice.
        if (cousin->Parente == CoursPere && EstCoursPereHeterogene(cousin->Ident)) continue;
        const TypeDomaine d = rr->DomaineRelation * ADomaine;
        if (EstNonPlace(cousin->Etat)) continue;
        // For an imposed or placed cousin, the relation must share at least one week with the
        // weeks on which the course is held. Cousins in other states than the unplaced ones pass
        // without this test.
        if ((cousin->Etat == Impose || cousin->Etat == Pose) &&
            (d * cousin->DomaineCours).EstVide())
            continue;
        r.push_back({rel,
                     cousin->Ident,
                     cousin->NumeroCoursPere,
                     cousin->Parente == CoursFils,
                     d,
                     {rr, cousin}});
    }
    // The table is emptied whole at 4096 entries, and before the insertion, so the reference
    // returned points to an entry that is still there.
    if (FCousinsGardes.size() >= 4096) FCousinsGardes.clear();
    return FCousinsGardes.emplace(cle, std::move(r)).first->second;
}

// Gives the rows read with the last search, in the order of ACousins, or null if the list is not
// that of the last search or if a write has happened since. A caller must then read the rows by
// number, as FiltrerCousins does.
const TJeuDeContraintesCours::TypeLigneCousin *
TJeuDeContraintesCours::LignesCousins(const TCardinalDynArray &ACousins) const {
    // Compared number by number: another list may have taken the same memory since.
    if (FGenerationLignesCousins != FSuivi.GenerationEcritures() ||
        size_t(ACousins.size()) != FCousinsLus.size() ||
        !std::equal(FCousinsLus.begin(), FCousinsLus.end(), ACousins.constBegin()))
        return nullptr;
    return FLignesCousins.data();
}

// The flags of the date count as well as its bounds: two keys for the same days with different
// flags are kept apart.
bool TJeuDeContraintesCours::TCleRessource::operator==(const TCleRessource &A) const {
    return Date.MemesDates(A.Date) && Date.AvecOubli == A.Date.AvecOubli &&
           Date.AdapterAmbiguites == A.Date.AdapterAmbiguites &&
           Date.PermetAction == A.Date.PermetAction && Ressource == A.Ressource &&
           Domaine == A.Domaine;
}

// The flags of the date are left out of the hash: keys that differ only there meet in the same
// bucket, and the equality separates them. The end is shifted by one bit because a period with
// equal bounds would otherwise cancel out, a value XORed with itself being 0.
size_t TJeuDeContraintesCours::THacheRessource::operator()(const TCleRessource &A) const noexcept {
    return size_t((A.Ressource * 0x9E3779B97F4A7C15ull) ^ (A.Domaine * 0xC2B2AE3D27D4EB4Full) ^
                  std::hash<double>()(A.Date.DebutDateEffet) ^
                  (std::hash<double>()(A.Date.FinDateEffet) << 1));
}

size_t TJeuDeContraintesCours::THacheMasque::operator()(const TCleMasque &A) const noexcept {
    return THacheRessource()(A.Ressource) ^ size_t(A.Cours * 0x165667B19E3779F9ull) ^
           size_t(A.RessourceAvant * 0xD6E8FEB86659FD93ull) ^ size_t(A.UnePlace);
}

// Two clocks govern the kept tables. Relations, subjects, resources and counts depend on the
// structure alone and survive a write that leaves it unchanged, such as a generation of writes
// without a new one of structure. Masks fall at any write. Each lookup has to start with this
// call, or it could return rows older than the base.
void TJeuDeContraintesCours::ValiderGardes() {
    if (FGenerationRelations != FSuivi.GenerationStructure()) {
        FRelationsGardees.clear();
        FMatieresGardees.clear();
        FCoursConcernes.clear();
        FRessourcesDuCoursGardees.clear();
        FNombresRelationsGardes.clear();
        FMatieresRelationsGardees.clear();
        FGenerationRelations = FSuivi.GenerationStructure();
    }
    if (FGenerationMasques != FSuivi.GenerationEcritures()) {
        FMasquesGardes.clear();
        FGenerationMasques = FSuivi.GenerationEcritures();
    }
}

// Goes through TCleRessource so that dates are compared by one rule in both kinds of key.
bool TJeuDeContraintesCours::TCleCoursConcerne::operator==(const TCleCoursConcerne &A) const {
    return TCleRessource{Date, Ressource, Domaine} ==
               TCleRessource{A.Date, A.Ressource, A.Domaine} &&
           Cours == A.Cours && Strategie == A.Strategie;
}

// Prepares the table before making the key, so that the lookup that follows finds only current
// entries. The clique strategy belongs to the key: the same course and resource may be judged
// differently once that setting changes.
TJeuDeContraintesCours::TCleCoursConcerne
TJeuDeContraintesCours::CleCoursConcerne(TypeGenreRessource AGenre, uint32_t ARessource,
                                         uint32_t ACours, TypeDomaine ADomaine) {
    ValiderGardes();
    if (FCoursConcernes.size() >= 65536) FCoursConcernes.clear();
    const TContexteContraintesCours &c = *ContexteCours();
    return {c.DateEffet(), (uint64_t(AGenre) << 32) | ARessource, ACours,
            uint32_t(FBaseViVur.ParametresCalculateur->GetStrategieCliques(c.PourSubstitut)),
            ADomaine.Valeur};
}

// The relations of a resource over a domain, read once per structure generation. The statuses
// requested differ between the annual and the substitute set but are not in the key; they need not
// be, as each set has its own table and its own context.
const std::vector<uint32_t> &TJeuDeContraintesCours::RelationsDeRessource(TypeGenreRessource AGenre,
                                                                          uint32_t ANumero,
                                                                          TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    ValiderGardes();
    const TCleRessource cle{c.DateEffet(), (uint64_t(AGenre) << 32) | ANumero, ADomaine.Valeur};
    const auto ou = FRelationsGardees.find(cle);
    if (ou != FRelationsGardees.end()) return ou->second;
    TypeEnsembleStatut statuts{EnseignementNormal};
    if (c.PourSubstitut)
        statuts = {EnseignementNormal, EnseignementRemplacement, EnseignementHistorique};
    const TypeEnsembleCardinal relations =
        FBaseViVur.RequetesCoursDeRessource->RelationsDeRessource(
            c.DateEffet(), AGenre, ANumero, statuts, ADomaine, false, true, false);
    std::vector<uint32_t> r;
    r.reserve(size_t(relations.Count()));
    for (uint32_t rel : relations) r.push_back(rel);
    // Every resource and domain met since the last write: a long run of them is dropped
    // rather than kept growing.
    if (FRelationsGardees.size() >= 4096) FRelationsGardees.clear();
    return FRelationsGardees.emplace(cle, std::move(r)).first->second;
}

// Reuses the key type of the masks with its last two parts neutral, 0 and false, as neither a
// previous resource nor the single place bears on the subjects.
const std::vector<uint32_t> &
TJeuDeContraintesCours::MatieresDeRessourceDansCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                     uint32_t ANumero, TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    ValiderGardes();
    const TCleMasque cle{
        {c.DateEffet(), (uint64_t(AGenre) << 32) | ANumero, ADomaine.Valeur}, ACours, 0, false};
    const auto ou = FMatieresGardees.find(cle);
    if (ou != FMatieresGardees.end()) return ou->second;
    TypeListeCardinal liste;
    FBaseViVur.RequetesCoursDeRessource->MatieresDeRessourceDansCours(
        c.DateEffet(), ACours, AGenre, ANumero, false, ADomaine, liste);
    std::vector<uint32_t> r;
    r.reserve(size_t(liste.Count()));
    for (const uint32_t m : liste) r.push_back(m);
    if (FMatieresGardees.size() >= 16384) FMatieresGardees.clear();
    return FMatieresGardees.emplace(cle, std::move(r)).first->second;
}

// Returns the mask for a course and a change of resource, building it only if none is kept.
// Ownership is shared: a caller's mask remains valid after the table has been emptied.
std::shared_ptr<const TMasqueCours>
TJeuDeContraintesCours::Masque(uint32_t ANumeroCours, uint32_t ANoRessourceAvant,
                               uint32_t ANoRessourceApres, TypeGenreRessource AGenreAvant,
                               TypeGenreRessource AGenreApres, bool AUnePlace,
                               TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    ValiderGardes();
    // The weeks of the three frequencies are compared with those the kept mask was built under.
    // They are not part of the key, so a mask made under other frequencies is found, rejected and
    // rebuilt.
    TypeDomainesFrequences frequences;
    FBaseViVur.ParametresAnnee->GetDomainesFrequences(frequences);
    const std::array<uint64_t, 3> f{frequences[0].Valeur, frequences[1].Valeur,
                                    frequences[2].Valeur};
    const TCleMasque cle{
        {c.DateEffet(), (uint64_t(AGenreApres) << 32) | ANoRessourceApres, ADomaine.Valeur},
        ANumeroCours,
        (uint64_t(AGenreAvant) << 32) | ANoRessourceAvant,
        AUnePlace};
    const auto ou = FMasquesGardes.find(cle);
    if (ou != FMasquesGardes.end() && ou->second.Frequences == f) return ou->second.Masque;
    auto m = std::make_shared<const TMasqueCours>(FBaseViVur, c.DateEffet(), ANumeroCours,
                                                  ANoRessourceAvant, ANoRessourceApres, AGenreAvant,
                                                  AGenreApres, AUnePlace, ADomaine);
    if (FMasquesGardes.size() >= 4096) FMasquesGardes.clear();
    // The key may already be there with a mask of other frequencies. A plain emplace would leave
    // that one in place, and the mask would be rebuilt on each call.
    FMasquesGardes.insert_or_assign(cle, TMasqueGarde{m, f});
    return m;
}

// Tells whether a course sharing the resource is left out on the given weeks. The tests that do
// not name the evaluated course come first; the others are in CousinAIgnorer, and are passed over
// when FPourCachePourParcours is set.
bool TJeuDeContraintesCours::CoursCousinAIgnorer(const TypeCours &ACousin,
                                                 TypeDomaine ADomaine) const {
    const TContexteContraintesCours &c = *ContexteCours();
    if (!c.PourSubstitut && ACousin.StatutCours != EnseignementNormal) return true;
    // For a substitute, a normal or historical course counts only if it is held on at least one of
    // the weeks. On weeks 4 to 6, a course not held on 4 to 8 is ignored, while one not held on 4
    // and 5 remains because of week 6. The cast is there because the question may fill the holiday
    // cache.
    if (c.PourSubstitut &&
        (ACousin.StatutCours == EnseignementNormal ||
         ACousin.StatutCours == EnseignementHistorique) &&
        ADomaine <=
            const_cast<TJeuDeContraintesCours *>(this)->DomaineCousinNonAssure(ACousin, ADomaine))
        return true;
    // Only a father can be heterogeneous: the others skip the row read.
    if (ACousin.Parente == CoursPere && EstCoursPereHeterogene(ACousin.Ident)) return true;
    return !FPourCachePourParcours && CousinAIgnorer(ACousin, ADomaine);
}

// The tests that depend on the evaluated course. ChercherCousins repeats some of them for the kept
// list, so a change to the rules on the course itself, its children or the ignored cousins has to
// be made in both.
bool TJeuDeContraintesCours::CousinAIgnorer(const TypeCours &ACousin, TypeDomaine ADomaine) const {
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t evalue = c.CoursAEvaluer.Numero;
    if (ACousin.Ident == evalue) return true;
    if (ACousin.Parente == CoursFils && ACousin.NumeroCoursPere == evalue) return true;
    // The father's number is tested for 0 first, since 0 names no course and should not be looked
    // up in the table.
    if (c.NumerosCousinsAIgnorer && ADomaine <= c.DomaineCousinAIgnorer &&
        (c.NumerosCousinsAIgnorer->Contient(ACousin.Ident) ||
         (ACousin.NumeroCoursPere && c.NumerosCousinsAIgnorer->Contient(ACousin.NumeroCoursPere))))
        return true;
    // A child of an unplaced father has only its brothers as cousins. The answer is given before
    // the state is tested, so a brother that is itself unplaced still counts.
    if (c.CoursAEvaluerPlus.FilsDePereNonPlace)
        return ACousin.NumeroCoursPere != c.CoursAEvaluerPlus.NumeroPere;
    if (EstNonPlace(ACousin.Etat)) return true;
    // An imposed or placed cousin is ignored when its real weeks share nothing with those asked
    // for. In the other states that remain, it is kept without looking at the weeks.
    return (ACousin.Etat == Impose || ACousin.Etat == Pose) &&
           (ADomaine * c.DomaineVraiCousin(ACousin)).EstVide();
}

// Takes nothing out of the list: it makes the context work out, for each cousin, the places it
// obstructs. Nothing is done unless the results will be used, that is for a diagnostic, a failed
// course, forced places or a father, and never in a replacement.
void TJeuDeContraintesCours::FiltrerCousins(const TCardinalDynArray &ACousins, TypeDomaine) {
    TContexteContraintesCours &c = *ContexteCours();
    const bool genants =
        (c.AvecOption(oeAvecDiagnostic) || c.AvecOption(oeAvecSolutionEchec) ||
         c.AvecOption(oeAvecPlacesGenantesForcees) || c.CoursAEvaluerPlus.Parente == CoursPere) &&
        !c.AvecOption(oeAvecRessourceARemplacer) && c.GerePlacesOuCousinGenant();
    if (!genants) return;
    // The rows of the last search spare two reads per cousin; when they no longer match the list,
    // each row is read by its number.
    const TypeLigneCousin *lignes = LignesCousins(ACousins);
    for (qsizetype i = 0; i < ACousins.size(); ++i) {
        const uint32_t rel = ACousins[i];
        const TypeRelationCoursRessource *rr =
            lignes ? lignes[i].Relation : FBaseViVur.XiRelationCoursRessource->Get(rel);
        if (!rr) continue;
        // Work already done for this relation in the same application is kept.
        if (c.GetPlacesGenantesPourRelationCoursCousinEtCours(rel, rr->NumeroCours)) continue;
        const TypeCours &cousin =
            lignes ? *lignes[i].Cousin : FBaseViVur.XiCours->GetExistant(rr->NumeroCours);
        // The course in the way is a child's father, else the cousin itself (a course that is
        // not a child keeps 0 as its father, which names no course).
        const uint32_t genant = cousin.NumeroCoursPere ? cousin.NumeroCoursPere : rr->NumeroCours;
        // A cousin from another family is reported under its father, or under itself if it has
        // none. Between brothers the cousin is named directly, as the father is common to both.
        // Two courses without a father compare 0 with 0 and also take the second branch.
        if (cousin.NumeroCoursPere != c.CoursAEvaluerPlus.NumeroPere)
            c.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(*rr, genant, true);
        else
            c.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(*rr, rr->NumeroCours,
                                                                           false);
    }
}

// How many copies of the resource the course needs, at least 1 even if no relation ties them yet.
// Once counts for rooms have been supplied they answer for all rooms: one missing from them counts
// as 1, without a look at the relations.
int32_t TJeuDeContraintesCours::NbOccurrencesNecessaires(TypeGenreRessource AGenre,
                                                         uint32_t ANumero,
                                                         TypeDomaine ADomaine) const {
    const TContexteContraintesCours &c = *ContexteCours();
    const TAssociationCardinalCardinal &precalculees = c.NbOccurrencesSallesNecessairesPrecalculees;
    if (AGenre == GenreSalleJeu && precalculees.Count() > 0)
        return precalculees.ExisteCle(ANumero) ? int32_t(precalculees.GetValeur(ANumero)) : 1;
    return std::max(
        NombreRelationsDuCoursEtRessource(c.CoursAEvaluer.Numero, AGenre, ANumero, ADomaine), 1);
}

// The key has 0 for the resource, because the entry covers all the resources of the course on
// these weeks. The reference returned lasts until the table is emptied, so a caller that may cause
// that during its loop copies the list.
const std::vector<TypeRessourceDuCours> &
TJeuDeContraintesCours::RessourcesDuCours(uint32_t ACours, TypeDomaine ADomaine) {
    ValiderGardes();
    const TCleCoursRessource cle{ACours, 0, ADomaine.Valeur};
    const auto ou = FRessourcesDuCoursGardees.find(cle);
    if (ou != FRessourcesDuCoursGardees.end()) return ou->second;
    if (FRessourcesDuCoursGardees.size() >= 4096) FRessourcesDuCoursGardees.clear();
    return FRessourcesDuCoursGardees
        .emplace(cle, LireRessourcesDuCours(FBaseViVur, ACours, ADomaine))
        .first->second;
}

// Counts relations and not distinct resources: a room tied twice to the course on these weeks
// gives 2. The cast is needed because a constant method still has to drop expired tables before it
// reads them.
int32_t TJeuDeContraintesCours::NombreRelationsDuCoursEtRessource(uint32_t ACours,
                                                                  TypeGenreRessource AGenre,
                                                                  uint32_t ANumero,
                                                                  TypeDomaine ADomaine) const {
    const_cast<TJeuDeContraintesCours *>(this)->ValiderGardes();
    const TCleCoursRessource cle{ACours, (uint64_t(AGenre) << 32) | ANumero, ADomaine.Valeur};
    const auto ou = FNombresRelationsGardes.find(cle);
    if (ou != FNombresRelationsGardes.end()) return ou->second;
    const int32_t n =
        int32_t(FBaseViVur.XiRelationCoursRessource
                    ->RelationsDuCoursEtRessourceSurDomaine(ACours, AGenre, ANumero, ADomaine)
                    .size());
    if (FNombresRelationsGardes.size() >= 16384) FNombresRelationsGardes.clear();
    FNombresRelationsGardes.emplace(cle, n);
    return n;
}

const std::vector<uint32_t> &
TJeuDeContraintesCours::MatieresDesRelationsDuCours(uint32_t ACours, TypeDomaine ADomaine) const {
    const_cast<TJeuDeContraintesCours *>(this)->ValiderGardes();
    const TCleCoursRessource cle{ACours, 0, ADomaine.Valeur};
    const auto ou = FMatieresRelationsGardees.find(cle);
    if (ou != FMatieresRelationsGardees.end()) return ou->second;
    // One entry per relation with a real subject: the number 0 and the empty subject are left out.
    // The same subject may appear several times, as nothing removes duplicates here.
    std::vector<uint32_t> r;
    const TXiRelationCoursRessource &relations = *FBaseViVur.XiRelationCoursRessource;
    for (uint32_t rel : relations.RelationsDuCoursSurDomaine(ACours, ADomaine))
        // A relation without a subject of its own carries the course's.
        if (relations.Get(rel))
            if (const uint32_t m = relations.MatiereDeRelation(rel);
                m && m != FBaseViVur.XiMatiere->NumeroMatiereVide())
                r.push_back(m);
    if (FMatieresRelationsGardees.size() >= 16384) FMatieresRelationsGardees.clear();
    return FMatieresRelationsGardees.emplace(cle, std::move(r)).first->second;
}

// Raises the number of occurrences needed if a visited course ties the resource several times, and
// fills the subjects to evaluate. The number is only ever raised, so the value set before the call
// is a minimum.
void TJeuDeContraintesCours::CalculerNbOccurrences(TypeDomaine ADomaine) {
    TContexteContraintesCours &c = *ContexteCours();
    const bool remplacer = c.AvecOption(oeAvecRessourceARemplacer);
    // In a replacement the relations in the base are still those of the replaced resource, so they
    // are the ones to count. If none is replaced, the resource being added is counted.
    const TypeRessourceContexte r =
        remplacer && c.RessourceARemplacer.Numero ? c.RessourceARemplacer : c.RessourceAEvaluer;
    // The course itself unless it is a father with children: no list made for it.
    TCardinalDynArray fils;
    if (c.CoursAEvaluerPlus.Parente == CoursPere)
        fils = FBaseViVur.XiCours->CoursFilsDe(c.CoursAEvaluer.Numero);
    const uint32_t seul = c.CoursAEvaluer.Numero;
    // The span views either the list of children or the single local number, so both must be
    // declared before it and outlive the loop.
    const std::span<const uint32_t> visites =
        fils.isEmpty() ? std::span<const uint32_t>(&seul, 1)
                       : std::span<const uint32_t>(fils.constData(), size_t(fils.size()));
    for (uint32_t v : visites) {
        const TypeCours *cours = FBaseViVur.XiCours->Get(v);
        if (!cours) continue;
        // In a replacement the subjects are those of the visited courses; otherwise they come from
        // the relations, after the loop.
        if (remplacer && cours->NumeroMatiere) c.NumerosMatieresAEvaluer.Add(cours->NumeroMatiere);
        if (!GenreMultiple(r.Genre)) continue;
        // Below two relations the minimum already set is right.
        if (NombreRelationsDuCoursEtRessource(v, r.Genre, r.Numero, ADomaine) < 2) continue;
        int32_t n = NbOccurrencesNecessaires(r.Genre, r.Numero, ADomaine);
        // Nothing is given up in exchange, so the addition counts on top: a course that already
        // has the resource twice needs 3.
        if (remplacer && !c.RessourceARemplacer.Numero) ++n;
        c.NbOccurrencesRessourceNecessaires = std::max(c.NbOccurrencesRessourceNecessaires, n);
    }
    if (!remplacer)
        for (const uint32_t m : MatieresDesRelationsDuCours(c.CoursAEvaluer.Numero, ADomaine))
            c.NumerosMatieresAEvaluer.Add(m);
}

// Puts in the context one clique slot per open day, each holding a function rather than a result,
// so cliques nobody reads are not computed. Where cliques do not apply, the table is set to null
// so that nothing stays from the previous resource.
void TJeuDeContraintesCours::DefinirCliques(TypeGenreRessource AGenre, uint32_t ANumero,
                                            const TCardinalDynArray &ACousins) {
    TContexteContraintesCours &c = *ContexteCours();
    // Only classes and parts share pupils with one another, so other genres have no cliques; a
    // child of an unplaced father does without them too.
    if ((AGenre != GenreClasseJeu && AGenre != GenrePartieJeu) ||
        c.CoursAEvaluerPlus.FilsDePereNonPlace) {
        c.SetCliquesParJour(nullptr);
        return;
    }
    const TypeStrategieCliques strategie =
        FBaseViVur.ParametresCalculateur->GetStrategieCliques(c.PourSubstitut);
    auto cliques = std::make_shared<TCliquesParJour>();
    const uint32_t jours = c.InfoBase.JoursOuvresParCycle;
    switch (strategie) {
    case cCliquesParJour:
        // Each day has its own function, which looks only at what concerns that day.
        for (uint32_t j = 0; j < jours; ++j)
            cliques->emplace_back(GetFuncDeterminerCliques(AGenre, ANumero, int32_t(j), ACousins));
        c.SetCliquesParJour(std::move(cliques));
        break;
    case cCliquesExactes: {
        // One computation for every day, shared by the day slots.
        auto tous = std::make_shared<TLazy<TypeCliquesJour>>(
            GetFuncDeterminerCliques(AGenre, ANumero, -1, ACousins));
        // The slots copy the shared pointer, so the common result lives as long as one of them. It
        // is computed at the first read of any day; the day -1 given to the function above means
        // no restriction to a day.
        for (uint32_t j = 0; j < jours; ++j)
            cliques->emplace_back([tous] { return tous->Valeur(); });
        c.SetCliquesParJour(std::move(cliques));
        break;
    }
    case cCliquesIgnorer:
    case cCliquesParJourSaufTavSemaine:
        // Left as it was, the table would hold what an earlier resource put there, and the
        // cumulative constraints would read another resource's cliques.
        c.SetCliquesParJour(nullptr);
        break;
    }
}

// Makes one slot per place plus a last one, filled at once with no weeks. In a cycle of 40 places
// there are 41 slots, and slot 40 answers for any place outside the grid, where no holiday can
// fall.
void TJeuDeContraintesCours::ActiverCacheNonAssures(TypeDomaine ADomaine) {
    FDomainePourCache = ADomaine;
    FCacheJoursFeries.assign(size_t(ContexteCours()->InfoBase.PlacesParCycle) + 1,
                             TypeCacheJourFerie{});
    FCacheJoursFeries.back() = {TypeDomaine(), true};
}

void TJeuDeContraintesCours::DesactiverCacheNonAssures() {
    // An empty table is also the sign that the cache is off: DomaineCousinNonAssure then leaves
    // the holidays out of its answer.
    FCacheJoursFeries.clear();
    FDomainePourCache.Vider();
}

// The weeks of ADomaine on which the cousin is not held. Holidays depend on the place alone and
// are kept per place; the other causes belong to the course and are asked for each time. A course
// on weeks 1 to 4, cancelled on week 2, at a place with holidays on weeks 4 and 9, gives 2 and 4.
TypeDomaine TJeuDeContraintesCours::DomaineCousinNonAssure(const TypeCours &ACousin,
                                                           TypeDomaine ADomaine) {
    TypeCausesAnnulationCours causes = ToutesCausesAnnulation;
    causes.Exclure(cacJourFerie);
    const TypeDomaine nonAssure =
        FBaseViVur.RequetesSubstituts->DomaineCoursNonAssure(ACousin.Ident, ADomaine, causes);
    if (FCacheJoursFeries.empty()) return nonAssure;
    const uint32_t place = ContexteCours()->PlaceVraieCousin(ACousin);
    // A place beyond the grid is brought back to the last slot, which is already filled, so no
    // query is made for it.
    const size_t i = std::min(size_t(place), FCacheJoursFeries.size() - 1);
    TypeCacheJourFerie &entree = FCacheJoursFeries[i];
    // The first cousin met at a place fills the slot for the whole cached domain, not just for its
    // own weeks, because the next cousins there may lie on others.
    if (!entree.EnCache) {
        // The holidays at the place: a course there on its holiday weeks is not held.
        entree.Domaine =
            FBaseViVur.RequetesSubstituts->DomaineCoursNonAssure(
                ACousin.Ident, FDomainePourCache, TypeCausesAnnulationCours{cacJourFerie}) *
            FDomainePourCache;
        entree.EnCache = true;
    }
    return nonAssure + (entree.Domaine * ADomaine);
}

void TJeuDeContraintesCours::AppliquerContraintesCoursPermutables(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaineApplication,
    TDiagnostics *AAvecDiagnostic, const TypeDiagnostics &ADiagnosticsInactifs,
    TValeursPlaces &AValeursPlaces, TFuncCoursEstPermutable ACoursEstPermutable) {
    // The function is held in a member for the length of the call, where the constraints can reach
    // it. TFin removes it even on an exception, so a later evaluation cannot call something that
    // belonged to an earlier caller.
    FCoursEstPermutable = std::move(ACoursEstPermutable);
    struct TFin {
        TJeuDeContraintesCours &J;
        ~TFin() { J.FCoursEstPermutable = nullptr; }
    } fin{*this};
    AppliquerContraintesCoursNumero(
        ADateEffet, ANumeroCours, ADomaineApplication, meEvaluerCoursPermutations, AAvecDiagnostic,
        nullptr, ADiagnosticsInactifs, AValeursPlaces, 0, TypeDomaine(), cModeManuel, nullptr);
}

// Judges the course at one place. Place and day are stored before the call because the
// single-place modes keep them through PreparerContexte. With 10 places a day, place 23 gives day
// 2; a grid of no places gives day 0 instead of a division by zero.
void TJeuDeContraintesCours::DiagnosticCoursAPlaceUnique(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaine, uint32_t APlace,
    TValeursPlaces &AValeursPlaces, const TypeDiagnostics &ADiagnosticsNonAppliques,
    TDiagnostics *ADiagnostics, bool AAvecGenants) {
    TContexteContraintesCours &c = *ContexteCours();
    c.CoursAEvaluer.PlaceUnique = APlace;
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    c.CoursAEvaluerPlus.JourUnique = ppj ? APlace / ppj : 0;
    AppliquerContraintesCoursNumero(
        ADateEffet, ANumeroCours, ADomaine,
        AAvecGenants ? meEvaluerCoursPlaceUniqueAvecGenants : meEvaluerCoursPlaceUniqueSansGenants,
        ADiagnostics, nullptr, ADiagnosticsNonAppliques, AValeursPlaces, cModeManuel);
}

// Fills the diagnostic of the places for a course taken with another length if one is given, and
// as a simple course whatever its parentage. The weeks are limited to those the course may
// potentially use.
void TJeuDeContraintesCours::RemplirDiagnosticPlacesCoursNumero(
    const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaineDiagnostic,
    TValeursPlaces &AValeursPlaces, uint32_t ADuree, const TCardinalDynArray *ACousinsAIgnorer,
    TypeDomaine ADomaineCousinAIgnorer, uint32_t APlaceUnique,
    const TypeDiagnostics &ADiagnosticsInactifs, TDiagnostics *AAvecDiagnostic,
    TDiagnostics *AAvecDiagAssoupli,
    std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees) {
    ++NombreApplications;
    TContexteContraintesCours &c = *ContexteCours();
    TPtr<TTableauIndices> cousinsAIgnorer;
    const TNettoyageContexte nettoyage{*this};
    const TypeCours &cours = OuvrirContexteCours(
        ADateEffet, ANumeroCours, ACousinsAIgnorer ? *ACousinsAIgnorer : TCardinalDynArray(),
        ADomaineCousinAIgnorer, ANbOccurrencesSallesNecessairesPrecalculees.get(), cousinsAIgnorer);
    // A duration of 0 is the course's own: the single-place test divides by it.
    const uint32_t duree = ADuree ? ADuree : std::max<uint32_t>(cours.Duree, 1);
    c.CoursAEvaluer.Duree = duree;
    // Overwritten between the two preparation steps: PreparerContexte then sees no child and does
    // not look at the father's state, and the cousins are not restricted to the brothers.
    c.CoursAEvaluerPlus.Parente = CoursSimple;
    const TypeDomaine domaine = cours.DomainePotentiel * ADomaineDiagnostic;
    PreparerContexte(meEvaluerCoursPlacesPossibles, AAvecDiagnostic, AAvecDiagAssoupli,
                     ADiagnosticsInactifs);
    // The single place is kept only if the course does not hold the tested length twice. A course
    // of 3 tested with a length of 2 gives 1 and is accepted; a course of 4 gives 2 and all places
    // are evaluated. A place number at or past the cycle means that no single place is wanted.
    if (APlaceUnique < c.InfoBase.PlacesParCycle && cours.Duree / duree < 2) {
        // Added by hand after PreparerContexte, which has just reset the options for the
        // possible-places mode and set PlaceUnique to a number outside the grid.
        c.OptionsEvaluation.Inclure(oeAvecPlaceUnique);
        c.CoursAEvaluer.PlaceUnique = APlaceUnique;
        const uint32_t ppj = c.InfoBase.PlacesParJour;
        c.CoursAEvaluerPlus.JourUnique = ppj ? APlaceUnique / ppj : 0;
        c.CoursAEvaluerPlus.DomaineUnique = ADomaineDiagnostic;
    }
    // The values are initialised last, once the length, the options and any single place are
    // known.
    AValeursPlaces.Initialiser(&c, AAvecDiagnostic, AAvecDiagAssoupli, domaine, true);
    AppliquerContraintes(domaine, AValeursPlaces);
}

// Looks for the places where the course could take an additional resource, or one in exchange for
// another. The context is filled here without OuvrirContexteCours and keeps the date of effect it
// already has, so that date must be set beforehand.
void TJeuDeContraintesCours::ChercherPlacesPossiblesPourCoursAvecAjoutRessourceDuGenre(
    uint32_t ANumeroCours, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
    TypeGenreRessource AGenreRessourceRemplacee, uint32_t ANumeroRessourceRemplacee,
    TDiagnostics *AAvecDiagnostic, TDiagnostics *AAvecDiagAssoupli) {
    ++NombreApplications;
    TContexteContraintesCours &c = *ContexteCours();
    const TNettoyageContexte nettoyage{*this};
    const TypeCours &cours = FBaseViVur.XiCours->GetExistant(ANumeroCours);
    c.CoursAEvaluer.Numero = ANumeroCours;
    c.CoursAEvaluer.Duree = cours.Duree;
    c.CoursAEvaluer.NonUrgence = 0;
    c.CoursAEvaluerPlus.Parente = cours.Parente;
    c.CoursAEvaluerPlus.Frequence = cours.Periode;
    c.CoursAEvaluerPlus.NumeroPere = cours.NumeroCoursPere;
    c.CoursAEvaluerPlus.Site = cours.NumeroSite;
    // A father tried without a resource to replace stands for one place of its own.
    if (cours.Parente == CoursPere && ANumeroRessourceRemplacee == 0) {
        c.CoursAEvaluerPlus.Parente = CoursSimple;
        c.CoursAEvaluer.Duree = 1;
    }
    c.NumerosCousinsAIgnorer = nullptr;
    PreparerContexte(meEvaluerCoursRessourcePossible, AAvecDiagnostic, AAvecDiagAssoupli,
                     TypeDiagnostics());
    AValeursPlaces.Initialiser(&c, AAvecDiagnostic, AAvecDiagAssoupli, ADomaine, false);
    // Set after PreparerContexte, which puts the number of the replaced resource back to 0. A
    // number of 0 here means an addition with nothing given up.
    c.RessourceARemplacer = {AGenreRessourceRemplacee, ANumeroRessourceRemplacee};
    // Only the initialisation level is applied to the course; its own constraints are left out, as
    // the search concerns the effect of the resource.
    AppliquerDirectes(ncContrainteDInitialisation, AValeursPlaces, ADomaine);
    c.RessourceAEvaluer = {AGenreRessource, ANumeroRessource};
    FValeursPlacesPourParcours = &AValeursPlaces;
    TypeListeGenreRessourceEtNumero ressources;
    // Those sharing its pupils; a group's are not taken.
    if (AGenreRessource == TypeGenreRessource::Classe ||
        AGenreRessource == TypeGenreRessource::PartieDivision)
        FBaseViVur.RequetesRessource->RessourcesConcernees(ressources, c.DateEffet(),
                                                           AGenreRessource, ANumeroRessource, false,
                                                           false, false, false);
    // Makes sure the resource itself is evaluated, once: the query may or may not have returned
    // it, and for genres other than classes and parts the list is still empty.
    if (!ressources.Contains(TypeGenreRessourceEtNumero{AGenreRessource, ANumeroRessource}))
        ressources.Append(TypeGenreRessourceEtNumero{AGenreRessource, ANumeroRessource});
    // Both domains are the full one, because the resource has no relation with the course yet to
    // limit its weeks.
    for (const TypeGenreRessourceEtNumero &r : ressources)
        AppliquerContraintesRessource(r.Genre, r.Numero, ADomaine, ADomaine);
    AValeursPlaces.ValiderSurContexte();
}

// Returns the sites of the list that the course cannot take. A first step compares them with the
// sites its structure imposes. A second, for a placed course only, pretends that the course is on
// each remaining site and looks for site diagnostics at its present place.
TypeEnsembleCardinal TJeuDeContraintesCours::SitesImpossiblesPourCoursNumero(
    uint32_t ANoCours, const TypeCours &ACours, const TCardinalDynArray &AListeSites,
    bool AAvecRaisonStructurelle, bool APourSelectionSalle, TypeDomaine ADomaine) {
    const TypeDomaine d = ADomaine * ACours.DomainePotentiel;
    TypeEnsembleCardinal r;
    if (AAvecRaisonStructurelle) {
        TypeEnsembleCardinal structurels;
        // A room being chosen does not bind the course to its current rooms' sites.
        if (APourSelectionSalle) {
            if (ACours.NumeroSite) structurels.Add(ACours.NumeroSite);
        } else {
            FBaseViVur.RequetesCours->SitesDuCours(structurels, ANoCours, d, true);
        }
        // An empty set of structural sites binds the course to nothing, so no site is refused on
        // that ground.
        if (structurels.Count() > 0)
            for (uint32_t s : AListeSites)
                if (!structurels.Contains(s)) r.Add(s);
    }
    // The second step needs a place to test; a course that is neither imposed nor placed, or whose
    // room is being chosen, stops with the structural answer.
    if (APourSelectionSalle || (ACours.Etat != Impose && ACours.Etat != Pose)) return r;
    static const TypeDiagnostics sites{
        DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
        DiagSitesIncompatiblesNbTransitionsJour, DiagSitesIncompatiblesNbTransitionsHebdo};
    // The few diagnostics left on: those about sites, whose presence is the answer, and the ones
    // listed here. The context expects the inactive ones, so the complement is built just below by
    // going through all the values.
    static const TypeDiagnostics actifs = [] {
        TypeDiagnostics a = sites;
        for (TypeDiagnostic g :
             {DiagAucun, DiagRepartitionQuinzaine, DiagIndisponibiliteCours, DiagChoixSemaineCours,
              DiagIndisponibiliteDureRessource, DiagOccupeCoursPrioritaire, DiagOccupe,
              DiagOccupeVerrouilleDure, DiagPeriodeCloturee, DiagIndisponibiliteEtablissement,
              DiagHorsGrille})
            a.Inclure(g);
        return a;
    }();
    TypeDiagnostics inactifs;
    for (int i = 0; i < NombreDiagnostics; ++i)
        if (!actifs.Contient(TypeDiagnostic(i))) inactifs.Inclure(TypeDiagnostic(i));
    ++NombreApplications;
    TContexteContraintesCours &c = *ContexteCours();
    TPtr<TTableauIndices> aucun;
    const TNettoyageContexte nettoyage{*this};
    OuvrirContexteCours(c.DateEffet(), ANoCours, TCardinalDynArray(), TypeDomaine(), nullptr,
                        aucun);
    const uint32_t place = FBaseViVur.XiCours->GetPlace(ANoCours);
    // Place, day and weeks are stored before PreparerContexte, which leaves PlaceUnique as it is
    // in this mode unless the course is a child of an unplaced father.
    c.CoursAEvaluer.PlaceUnique = place;
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    c.CoursAEvaluerPlus.JourUnique = ppj ? place / ppj : 0;
    c.CoursAEvaluerPlus.DomaineUnique = ACours.DomaineCours;
    PreparerContexte(meEvaluerCoursPlaceUniqueSansGenants, nullptr, nullptr, inactifs);
    const TypeDomaine evaluation =
        DomainesPourCalcul(FBaseViVur)
            .DomainePourEvaluationCours(ANoCours, ACours.DomaineCours * d, false) *
        DomaineDeGenrePeriode(FBaseViVur, ACours.Periode);
    TValeursPlaces valeurs(c.InfoBase);
    // Copied, not referenced: the loop runs whole evaluations, and the kept table behind the
    // reference could be emptied while they run.
    const std::vector<TypeRessourceDuCours> ressources = RessourcesDuCours(ANoCours, d);
    for (uint32_t s : AListeSites) {
        if (r.Contains(s)) continue;
        // The course row is not touched; only the context claims this site, and the next course
        // opened there overwrites it.
        c.CoursAEvaluerPlus.Site = s;
        // Started afresh for each site, otherwise a diagnostic found for one site would condemn
        // all those that follow.
        valeurs.Initialiser(&c, nullptr, nullptr, d, false);
        FValeursPlacesPourParcours = &valeurs;
        for (const TypeRessourceDuCours &res : ressources)
            AppliquerContraintesRessource(res.Genre, res.Numero, d, res.Domaine);
        // Read at the course's place and on the weeks it is evaluated on; one site diagnostic
        // among them is enough to refuse the site, hence the break.
        const TypeDiagnostics trouves = valeurs.DiagnosticsALaPlace(int32_t(place), evaluation);
        for (int i = 0; i < NombreDiagnostics; ++i)
            if (sites.Contient(TypeDiagnostic(i)) && trouves.Contient(TypeDiagnostic(i))) {
                r.Add(s);
                break;
            }
    }
    return r;
}

// --- the annual set

TJeuDeContraintesCoursAnnuel::TJeuDeContraintesCoursAnnuel(
    TBaseViVur &ABase, TOptimisationsCoursPeres *AOptimPere,
    const TypeDiagnostics &ADiagnosticsAEliminer)
    : TJeuDeContraintesCours(ABase, AOptimPere,
                             std::make_unique<TContexteContraintesCours>(ABase, false),
                             ADiagnosticsAEliminer) {}

TJeuDeContraintesCoursAnnuel::~TJeuDeContraintesCoursAnnuel() {
    FCliquesParPartiesCoursVolatil.clear();
}

// Switching on or off both start by forgetting the kept cliques. The empty entry under key 0
// leaves the table non-empty when the cache is on, which distinguishes it from one that is off.
void TJeuDeContraintesCoursAnnuel::ActiverCacheCliquesCoursVolatil(bool AOnOff) {
    FCliquesParPartiesCoursVolatil.clear();
    if (AOnOff) FCliquesParPartiesCoursVolatil.insert(0, TypeCliquesJour());
}

TJeuDeContraintesCours::TFuncDeterminerCliques
TJeuDeContraintesCoursAnnuel::GetFuncDeterminerCliques(TypeGenreRessource AGenre, uint32_t ANumero,
                                                       int32_t AJour, const TCardinalDynArray &) {
    // The date is captured by value because the function may run much later, at the first read of
    // a slot, when the context may have another date.
    const TypeDateEffet date = ContexteCours()->DateEffet();
    return [this, AGenre, ANumero, AJour, date]() -> TypeCliquesJour {
        // The number takes the upper half and the day the lower one. The day -1 becomes the
        // largest uint32_t there, so the cliques of all days never mix with those of a real day.
        const uint64_t cle = (uint64_t(ANumero) << 32) | uint32_t(AJour);
        const bool cache = CacheCliquesCoursVolatilActif() && AGenre == GenrePartieJeu;
        if (cache) {
            const auto ou = FCliquesParPartiesCoursVolatil.constFind(cle);
            // An empty entry is not taken for an answer. This covers the one inserted to switch
            // the cache on, and means that a part without cliques is asked for again each time.
            if (ou != FCliquesParPartiesCoursVolatil.constEnd() && !ou->isEmpty()) return *ou;
        }
        TypeCliquesJour r = FBaseViVur.RequetesPartiesLiees->CliquesDeRessource(
            AGenre, ANumero, uint32_t(AJour), date);
        if (cache) FCliquesParPartiesCoursVolatil.insert(cle, r);
        return r;
    };
}

// --- the substitute set

TJeuDeContraintesSubstitut::TJeuDeContraintesSubstitut(TBaseViVur &ABase,
                                                       TOptimisationsCoursPeres *AOptimPere,
                                                       const TypeDiagnostics &ADiagnosticsAEliminer)
    : TJeuDeContraintesCours(ABase, AOptimPere,
                             std::make_unique<TContexteContraintesCours>(ABase, true),
                             ADiagnosticsAEliminer) {
    // The cache asks this function for the parts linked to a given part. The function keeps the
    // set's address and reads the date from the context when called, so the links follow the date
    // in force then.
    FCacheReutilisable = std::make_unique<TCacheCliquesClasses>(
        u"CacheCliquesSubstituts"_s, *ABase.XiPartieDeClasse,
        [this](uint32_t APartie, TypeEnsemble<uint32_t> &AVoisins) {
            for (uint32_t p : FBaseViVur.RequetesPartiesLiees->PartiesLieesDePartie(
                     ContexteCours()->DateEffet(), APartie))
                AVoisins.Add(p);
        });
}

TJeuDeContraintesSubstitut::~TJeuDeContraintesSubstitut() { FCacheReutilisable.reset(); }

TJeuDeContraintesCours::TFuncDeterminerCliques TJeuDeContraintesSubstitut::GetFuncDeterminerCliques(
    TypeGenreRessource AGenre, uint32_t ANumero, int32_t AJour, const TCardinalDynArray &ACousins) {
    // The list of cousins is copied into the function, as the caller's list may be gone when a
    // slot is first read. The work consists in gathering the parts that the cousins occupy on the
    // day and grouping them into cliques.
    return [this, AGenre, ANumero, AJour, ACousins]() -> TypeCliquesJour {
        // One cache serves all the days and resources, so it is emptied before each computation;
        // parts of another day would otherwise enter the cliques.
        FCacheReutilisable->Vider();
        const uint32_t ppj = ContexteCours()->InfoBase.PlacesParJour;
        TCardinalDynArray parties;
        for (uint32_t rel : ACousins) {
            const TypeRelationCoursRessource *rr = FBaseViVur.XiRelationCoursRessource->Get(rel);
            const TypeCours *cousin = rr ? FBaseViVur.XiCours->Get(rr->NumeroCours) : nullptr;
            if (!cousin || !ppj) continue;
            const uint32_t place = ContexteCours()->PlaceVraieCousin(*cousin);
            // With 10 places a day, day 2 keeps the cousins at places 20 to 29. A negative day,
            // used when one result serves all days, keeps them all. The test is made before the
            // cast could turn -1 into a huge number.
            if (AJour >= 0 && (place < uint32_t(AJour) * ppj || place >= uint32_t(AJour + 1) * ppj))
                continue;
            // All the parts of the cousin course are taken, not just the one named by the
            // relation, since they are occupied at the same time. A part shared by several cousins
            // is entered once.
            for (uint32_t r2 : FBaseViVur.XiRelationCoursRessource->RelationsDuCoursDeGenre(
                     cousin->Ident, GenrePartieJeu))
                if (const TypeRelationCoursRessource *p =
                        FBaseViVur.XiRelationCoursRessource->Get(r2))
                    if (!parties.contains(p->NumeroRessource)) parties.append(p->NumeroRessource);
        }
        FCacheReutilisable->CliquerParties(parties, 0);
        return FCacheReutilisable->ToutesCliques(AGenre, ANumero);
    };
}
