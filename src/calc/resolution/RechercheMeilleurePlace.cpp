/*
 * Places one course, or a list of removed courses, by depth-first search with backtracking over
 * the timetable base. A node takes the last course of its list, tries the places that need no
 * removal, then those where other courses must first be taken off, and recurses on the removed
 * courses (sons) and on the rest of the list (brothers). Each node works in its own transaction,
 * so an abandoned candidate is rolled back and a found solution stays inside the caller's
 * transaction. The search shares one table of place values, which deeper nodes overwrite, and the
 * set of courses moved by the last success.
 */
#include "calc/resolution/RechercheMeilleurePlace.h"

#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/CoursComplices.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/resolution/AgencementsFils.h"
#include "calc/resolution/EvaluationCours.h"
#include "calc/resolution/PlacementVuz.h"
#include "calc/traces/ProfilCalcul.h"
#include "calc/traces/TracesCalculateur.h"
#include "core/options/OptionsLibrairies.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCours.h"

#include <algorithm>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Added to the tolerated diagnostics when candidate places are listed, and to the soft ones when
// deciding whether a place that is still blocked deserves an indirect removal.
const TypeDiagnostics cVoeuxSansEffet{DiagAucun, DiagVoeuCours, DiagVoeuRessource};

// What place and arrange lets the course itself break at the place the user chose.
const TypeDiagnostics cIndisponibilitesPlacerAmenager{
    DiagIndisponibiliteSoupleClasse,    DiagIndisponibiliteSoupleProf,
    DiagIndisponibiliteSoupleSalle,     DiagIndisponibiliteSoupleCours,
    DiagIndisponibiliteSouplePersonnel, DiagIndisponibiliteSoupleMateriel,
    DiagIndisponibiliteCours,           DiagIndisponibiliteDureRessource};

// For these kinds the course at level 1 keeps its former week kind when the candidate places are
// listed; elsewhere that week kind is replaced by SemaineQ.
bool EstOptimisation(TypeResolutionOptimisation AGenre) {
    switch (AGenre) {
    case roOptimisationCoursDesProfs:
    case roOptimisationCoursDesClasses:
    case roOptimisationCoursUnProf:
    case roOptimisationCoursUneClasse:
    case roOptimisationPermanence: return true;
    default: return false;
    }
}

// Works on its own copy of the set: the OK code is taken out and whatever remains is a refusal, so
// an empty set and a set holding only OK both count as accepted.
bool EstRefuse(TypeRefus ARefus) {
    ARefus.Exclure(CODE_REFUS_OK);
    return !ARefus.EstVide();
}

TypeEnsembleCardinal Numeros(const TypeListeCoursDeposes &AListe) {
    TypeEnsembleCardinal r;
    for (const TypeCoursADeposer &c : AListe) r.Add(c.Numero);
    return r;
}

// Progress of the nodes at one depth: each candidate moves the bar by its share of 100.
struct TProgressionNoeud {
    // Stays null except in nodes at the depth that drives the progress bar, so the other nodes
    // count their candidates without moving it.
    IProgressionOptimiseur *Intf = nullptr;
    int32_t Total = 0;
    int32_t Compte = 0;
    void Candidat() {
        ++Compte;
        // Sends the difference between two rounded percentages rather than a fixed step, so
        // rounding errors do not add up: with Total 3 the steps are 33, 33 and 34, which make
        // exactly 100.
        if (Intf && Total > 0) Intf->Avancer(Compte * 100 / Total - (Compte - 1) * 100 / Total);
    }
    void Fin() {
        // Gives the bar the share of the candidates not tried when the loop stopped early: with
        // Total 3 and one candidate counted, 100 - 33 = 67.
        if (Intf && Total > 0) Intf->Avancer(100 - Compte * 100 / Total);
    }
};

} // namespace

// The node's transaction: restarted after each abandoned candidate, committed or rolled
// back at the end, rolled back when an error leaves the node.
struct TRechercheMeilleurePlace::TNoeud {
    TRechercheMeilleurePlace &Recherche;
    TPtr<ITransactionBase> T;
    explicit TNoeud(TRechercheMeilleurePlace &ARecherche) : Recherche(ARecherche) { Ouvrir(); }
    ~TNoeud() {
        // T is empty once Terminer has run, so this rollback only concerns a node left by an
        // exception or an early return.
        if (T) Annuler();
    }
    void Ouvrir() { T = Recherche.FBase.DebuterTransaction(false); }
    void Annuler() {
        // The transaction leaves T before the rollback starts, so if Rollback throws, the
        // destructor finds nothing left to roll back a second time.
        TPtr<ITransactionBase> t = std::move(T);
        T = nullptr;
        ++Recherche.FCompteurs.Rollbacks;
        t->Rollback();
    }
    // Undoes all that was done since the last opening, including what nested nodes have committed,
    // then opens a new transaction so that the next candidate starts from the node's initial
    // state.
    void Redemarrer() {
        Annuler();
        Ouvrir();
    }
    void Terminer(bool AValider) {
        if (!AValider) {
            Annuler();
            return;
        }
        // Same order as in Annuler: T is emptied first, so a Commit that throws is not followed by
        // a rollback from the destructor.
        TPtr<ITransactionBase> t = std::move(T);
        T = nullptr;
        t->Commit();
    }
};

// Returns a reference to the pointer, so a caller can install or remove the profile that the nodes
// report to by depth. Null, the initial value, means that no node is timed.
TProfilCalcul *&ProfilResoluteurParNiveau() {
    static TProfilCalcul *p = nullptr;
    return p;
}

TRechercheMeilleurePlace::TRechercheMeilleurePlace(TBaseViVur &ABase,
                                                   const TypeDateEffet &ADateEffet,
                                                   IInterruptible *AInterface,
                                                   TypeResolutionOptimisation AGenre,
                                                   TypeDomaine ADomaine)
    : FBase(ABase), FDateEffet(ADateEffet), FDomaine(ADomaine), FGenreOptimResol(AGenre),
      FInterface(AInterface), FValPlaces(std::make_unique<TValeursPlacesAssouplies>(ABase)) {}

TRechercheMeilleurePlace::~TRechercheMeilleurePlace() = default;

// A maximum of 0 means that none was set and the built-in limit applies; a larger maximum than
// that limit is cut down to it.
uint32_t TRechercheMeilleurePlace::NiveauRecursiviteEffectif() const {
    return FNiveauRecursiviteMax == 0 ? cNiveauRecursiviteLimite
                                      : std::min(FNiveauRecursiviteMax, cNiveauRecursiviteLimite);
}

// Records the course as it stands in the base, so it has to run before the removal or the old
// place, state and week kind are lost. The treatment weeks are left for the caller to fill in.
// Complexite is provisional, duration times number of resource relations (4 and 3 give 12);
// PreparerCoursAReplacer replaces it when several courses are to be ordered.
TypeCoursADeposer TRechercheMeilleurePlace::CoursADeposerDe(uint32_t ANumero,
                                                            uint32_t ANiveau) const {
    const TypeCours c = FBase.XiCours->GetExistant(ANumero);
    TypeCoursADeposer r;
    r.NiveauDepose = ANiveau;
    r.Numero = ANumero;
    r.NumeroPere = c.NumeroCoursPere;
    r.AnciennePlace = c.Place;
    r.Duree = c.Duree;
    r.AncienEtat = c.Etat;
    r.AnciennePeriode = c.Periode;
    r.Complexite = int32_t(c.Duree) *
                   int32_t(FBase.XiRelationCoursRessource->RelationsDuCours(ANumero).size());
    return r;
}

// The weeks on which a course may be taken off, empty for a course that does not exist. A
// divisible course is narrowed to the weeks asked for, and a fixed one to the search's weeks only
// when splitting fixed courses is enabled. Otherwise the course keeps all its calculation weeks,
// because it has to move as a whole.
TypeDomaine TRechercheMeilleurePlace::DomaineTraitementCours(uint32_t ANumero,
                                                             TypeDomaine ADomaine) const {
    if (!FBase.XiCours->Existe(ANumero)) return TypeDomaine();
    const TypeCours c = FBase.XiCours->GetExistant(ANumero);
    TypeDomaine d = c.DomainePotentiel * DomainesPourCalcul(FBase).DomaineCalculateur();
    if (c.Fractionnable)
        d = d * ADomaine;
    else if (FFractionnerCoursFixes)
        d = d * FDomaine;
    return d;
}

// ADernier is the index of the last course, inclusive, so -1 stands for an empty list and succeeds
// at once. All records and weeks are read before the first removal, so a course with no week to
// treat makes the call fail with the base untouched. A refusal by the service comes later and
// leaves the earlier removals in place: the caller must roll back its transaction.
bool TRechercheMeilleurePlace::DeposerLesCours(std::span<const uint32_t> ANumeros, int32_t ADernier,
                                               TypeDomaine ADomaine, uint32_t ANiveau,
                                               TypeListeCoursDeposes &AListe) {
    AListe.assign(size_t(ADernier + 1), TypeCoursADeposer());
    for (int32_t i = 0; i <= ADernier; ++i) {
        AListe[size_t(i)] = CoursADeposerDe(ANumeros[size_t(i)], ANiveau);
        AListe[size_t(i)].DomaineTraitement = DomaineTraitementCours(ANumeros[size_t(i)], ADomaine);
        if (AListe[size_t(i)].DomaineTraitement.EstVide()) return false;
    }
    TPtr<IServiceCours> service = AccesServiceCours(FBase);
    for (const TypeCoursADeposer &c : AListe)
        if (EstRefuse(service->DeposerCours(FDateEffet, c.Numero, c.DomaineTraitement,
                                            TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles})))
            return false;
    return true;
}

// ACours is written only on success; after a failure it keeps what the caller had put there.
bool TRechercheMeilleurePlace::DeposerLeCours(uint32_t ANumero, TypeDomaine ADomaine,
                                              uint32_t ANiveau, TypeCoursADeposer &ACours) {
    TypeListeCoursDeposes l;
    const uint32_t un[1] = {ANumero};
    if (!DeposerLesCours(un, 0, ADomaine, ANiveau, l)) return false;
    ACours = l[0];
    return true;
}

// How many courses a node may take off for one candidate place. The order of the adjustments
// matters: the kind of search gives the base figure, the options add one, the failed-solution
// heuristic then sets level 1 to 5 whatever came before, and the depth limit has the last word
// with 0, which ends the recursion.
int32_t TRechercheMeilleurePlace::NombreDeposesAutorises(uint32_t ANiveau,
                                                         int32_t ANbDeplaces) const {
    // Levels 1 to 4 map to entries 0 to 3; level 0 is read as 1 and deeper levels reuse the fourth
    // entry. A single-course search at level 2 thus gets 2, or 3 with optIncNiveau2.
    const size_t n = std::min<size_t>(std::max<uint32_t>(ANiveau, 1), 4) - 1;
    auto table = [n](std::array<int32_t, 4> AParNiveau) { return AParNiveau[n]; };
    int32_t r;
    switch (FGenreOptimResol) {
    case roPlacerAmenager: r = table({6, 3, 3, 2}); break;
    case roResoluteurIntegreCours:
    case roResoluteurMonoCours: r = table({4, 2, 1, 1}); break;
    case roResoluteurIntegreSolutionEchec: r = table({5, 0, 0, 0}); break;
    case roResoluteurIntegreBasique: r = table({4, 0, 0, 0}); break;
    case roPlacementMeilleurePlace: r = 0; break;
    // Here the budget belongs to the whole branch, not to the level: with 5 replacements allowed
    // and 3 courses already moved, 2 remain, and it does not go below 0.
    case roResoluteurPasAPas: r = std::max(FNombreReplacementsAutorises - ANbDeplaces, 0); break;
    default: r = table({3, 1, 1, 1}); break;
    }
    if (ANiveau == 1 && FOptions.Contient(optIncNiveau1)) ++r;
    if (ANiveau >= 2 && FOptions.Contient(optIncNiveau2)) ++r;
    if (ANiveau == 1 && FOptions.Contient(optHeuristiqueSolutionEchec)) r = 5;
    if (ANiveau >= NiveauRecursiviteEffectif()) r = 0;
    return r;
}

// Decides whether the removed courses join the brothers in one list, where backtracking covers
// both, or are re-placed first in a search of their own. By default they are merged only near the
// root, when a single course was removed and brothers are waiting.
bool TRechercheMeilleurePlace::FusionnerFilsEtFreres(uint32_t ANiveau, size_t ANbFreres,
                                                     size_t ANbDeposes) const {
    switch (FGenreOptimResol) {
    case roOptimisationCoursUnProf:
    case roOptimisationCoursUneClasse:
    case roResoluteurPasAPas: return true;
    case roResoluteurIntegreSolutionEchec:
    case roOptimisationPermanence: return false;
    default: return ANbFreres >= 1 && ANbDeposes == 1 && ANiveau < 3;
    }
}

// Builds the two lists searched after a placement: the brothers, and the removed courses as sons.
// On a merge the sons go to the end of the brothers' list, so they are handled before them, and
// the sons' list comes back empty.
void TRechercheMeilleurePlace::PreparerCoursAReplacer(const TypeListeCoursDeposes &AFreres,
                                                      const TypeListeCoursDeposes &ADeposes,
                                                      TypeDomaine ADomaine, bool AFusion,
                                                      TypeListeCoursDeposes &AFreresOut,
                                                      TypeListeCoursDeposes &AFils) {
    AFreresOut = AFreres;
    AFils = ADeposes;
    // A single course needs no ordering, which saves its evaluation. The others are evaluated in
    // the base as it now stands, with the node's course already at its new place.
    if (AFils.size() > 1) {
        TValeursPlaces valeurs(FValPlaces.get());
        for (TypeCoursADeposer &c : AFils) {
            TypeEvaluationCours e;
            EvaluerCours(e, FBase, FDateEffet, c.Numero, meEvaluerCoursPlacesPossibles, valeurs,
                         nullptr, nullptr, FBase.ParametresCalculateur->GetIndispANePasAppliquer(),
                         ADomaine, false, cModeAutomatique);
            // The negative sign puts the course with the fewest places last: 12, 3 and 7 possible
            // places give -12, -3 and -7, sorted as -12, -7, -3, so the course with 3 places is
            // taken first from the back of the list.
            c.Complexite = -e.NbPlacesPossibles;
        }
        // The last entry is handled first: the deepest, most constrained course.
        for (size_t i = 0; i < AFils.size(); ++i)
            for (size_t j = i + 1; j < AFils.size(); ++j)
                if (AFils[j].NiveauDepose < AFils[i].NiveauDepose ||
                    (AFils[j].NiveauDepose == AFils[i].NiveauDepose &&
                     AFils[j].Complexite < AFils[i].Complexite))
                    std::swap(AFils[i], AFils[j]);
    }
    if (AFusion) {
        AFreresOut.insert(AFreresOut.end(), AFils.begin(), AFils.end());
        AFils.clear();
    }
}

// Used when a place stays blocked after the courses directly in the way were removed. It looks for
// sets of other courses whose removal could open the place, within the remaining budget, and takes
// the first set that can be removed entirely. ADeposes is extended and AIndirects filled only on
// success; the caller must then evaluate the place again.
bool TRechercheMeilleurePlace::DeposerGenantsIndirects(const TypeCoursADeposer &AEntree,
                                                       uint32_t APlace, TypeGenrePeriode ASemaine,
                                                       TypeDomaine ADomaine, int32_t ABudget,
                                                       const TypeEnsembleCardinal &ACoursDeplaces,
                                                       const TypeEnsembleCardinal &AIndesirables,
                                                       TypeListeCoursDeposes &ADeposes,
                                                       TypeEnsembleCardinal &AIndirects) {
    TPtr<ICreateurCoursComplices> createur;
    if (!FBase.TryGetExtension(createur) || !createur) return false;
    TPtr<ICoursComplices> complices = createur->CreerCoursComplices(FDateEffet, FDomaine);
    if (!complices->ChercherPourCoursNumeroEvalue(AEntree.Numero, ADomaine,
                                                  DiagnosticsSouplesRecherche(), *FValPlaces,
                                                  APlace, ASemaine, false, true))
        return false;
    const int32_t n = complices->TrouverEtTrierEnsemblesGenants(ABudget, *FValPlaces);
    for (int32_t k = 0; k < n; ++k) {
        const TypeEnsembleCardinal ensemble = complices->GetEnsemblesGenants(k);
        bool utilisable = ensemble.Count() > 0;
        // One unsuitable course rules out the whole set. Refusing courses already moved in this
        // branch keeps the search from moving the same ones round in circles.
        for (uint32_t g : ensemble.Items())
            if (FBase.XiCours->GetExistant(g).Etat == Impose ||
                FTableauCoursSansSolution.Contains(g) || ACoursDeplaces.Contains(g) ||
                (FOptions.Contient(optGenantsIndirectsHeuristiqueJour) &&
                 AIndesirables.Contains(g)))
                utilisable = false;
        if (!utilisable) continue;
        // A nested transaction lets a set refused halfway be undone while the direct removals
        // already made by the node are kept.
        TPtr<ITransactionBase> imbriquee = FBase.DebuterTransaction(false);
        TypeListeCoursDeposes r;
        bool fait = false;
        try {
            const QList<uint32_t> numeros = ensemble.Items();
            fait =
                DeposerLesCours(std::span<const uint32_t>(numeros.data(), size_t(numeros.size())),
                                int32_t(numeros.size()) - 1, ADomaine, AEntree.NiveauDepose + 1, r);
        } catch (...) {
            // This transaction is not held by a TNoeud, so it has to be closed by hand before the
            // error goes on.
            imbriquee->Rollback();
            throw;
        }
        if (!fait) {
            ++FCompteurs.Rollbacks;
            imbriquee->Rollback();
            continue;
        }
        // Hands the removals over to the node's transaction, which can still undo them if the
        // candidate fails later.
        imbriquee->Commit();
        ADeposes.insert(ADeposes.end(), r.begin(), r.end());
        AIndirects = ensemble;
        return true;
    }
    return false;
}

// Places the last course of AListe, then everything before it. On true the placements are kept in
// the caller's transaction; on false the base is back as it was on entry. ACoursDeplaces holds the
// courses moved so far on this branch, and AEchecs collects those that could not be placed.
// ASansControle skips the improvement test at the end of the list.
bool TRechercheMeilleurePlace::ChercherMeilleurePlace(const TypeEnsembleCardinal &ACoursDeplaces,
                                                      bool ASansControle,
                                                      const TypeListeCoursDeposes &AListe,
                                                      TypeEnsembleCardinal &AEchecs) {
    ++FCompteurs.Noeuds;
    TraiterMessagesEnAttente();
    if (EstInterrompu(FInterface)) return false;
    // Nothing left to place: the branch succeeds unless an optimiser finds no improvement in it.
    // The moved set is stored because the node that launched a sons' search needs it to go on with
    // the brothers.
    if (AListe.empty()) {
        const bool r = ASansControle || !FIntfOptim ||
                       FIntfOptim->EstUneAmelioration(ACoursDeplaces, FDomaine);
        if (r) FCoursDeplacesDernierSucces = ACoursDeplaces;
        return r;
    }
    TypeCoursADeposer e = AListe.back();
    const TypeListeCoursDeposes freres(AListe.begin(), AListe.end() - 1);
    // The node's lines, written only while the solver's traces are on.
    const bool trace = EstTracable(tcResoluteur);
    const QString retrait =
        trace && OptionsLibrairies.debug ? QString(int(e.NiveauDepose - 1) * 8, u' ') : QString();
    const auto semaine = [](TypeGenrePeriode APeriode) { return QString(LettreSemaine(APeriode)); };
    if (trace)
        TracerLigneFormatee(
            u"~~~%u%s ChercherMeilleurePlace cours %u frères %s total déplacés %s"_s,
            e.NiveauDepose, retrait, e.Numero, StrEnsembleCardinal(Numeros(freres)),
            StrEnsembleCardinal(ACoursDeplaces));
    TDomainesPourCalcul &domaines = DomainesPourCalcul(FBase);
    TypeDomaine d = e.DomaineTraitement * domaines.DomaineCalculateur();
    const TypeCours cours = FBase.XiCours->GetExistant(e.Numero);
    const int32_t nbDeplaces = ACoursDeplaces.Count();
    // A negative budget means not set yet and is worked out from the level; a value already given
    // by the caller is respected.
    if (e.DeposesAutorisees < 0)
        e.DeposesAutorisees = NombreDeposesAutorises(e.NiveauDepose, nbDeplaces);
    const bool premier = e.NiveauDepose == 1;
    TypeDiagnostics autorises = FBase.ParametresCalculateur->GetIndispANePasAppliquer();
    if (FGenreOptimResol == roPlacerAmenager && premier)
        autorises = autorises + cIndisponibilitesPlacerAmenager;
    // The node's time, its sons' re-placement included; its brothers count for themselves at
    // the same depth, so the profile is stopped around their search.
    std::optional<TProfilCalcul> profil;
    if (TProfilCalcul *parNiveau = ProfilResoluteurParNiveau())
        profil.emplace(true, parNiveau, int32_t(e.NiveauDepose));
    const bool profilage = profil && EstTracable(tcProfilage);
    const auto freresHorsProfil = [&](const TypeEnsembleCardinal &ADeplaces,
                                      const TypeListeCoursDeposes &AFreres,
                                      TypeEnsembleCardinal &AEchecsFreres) {
        if (profilage) profil->Stopper();
        // Restarts the timer from a destructor, so the profile resumes even when the brothers'
        // search throws.
        struct TRelance {
            std::optional<TProfilCalcul> &P;
            bool Actif;
            ~TRelance() {
                if (Actif) P->Lancer();
            }
        } relance{profil, profilage};
        return ChercherMeilleurePlace(ADeplaces, ASansControle, AFreres, AEchecsFreres);
    };
    TDiagnostics diagnostics(FBase, d);
    d = domaines.DomainePourEvaluationCours(e.Numero, d, !FFractionnerCoursFixes);
    TypeSolutionsPasAPas solutions;
    TNoeud noeud(*this);
    bool resultat = false;
    // In listing mode the node does not stop at the first solution: it records each one, rolls it
    // back and goes on to the next candidate.
    const bool listage =
        FGenreOptimResol == roResoluteurPasAPas && premier && e.Numero == FNumeroCoursPasAPas;
    TProgressionNoeud progression;
    // Place and arrange has a single place and week at level 1, so a bar driven from there would
    // say nothing; the nodes of the removed courses at level 2 drive it instead.
    const uint32_t niveauProgression = FGenreOptimResol == roPlacerAmenager ? 2 : 1;
    if (e.NiveauDepose == niveauProgression) progression.Intf = FIntfProgression;

    if (!d.EstVide() &&
        (FGenreOptimResol != roResoluteurPasAPas || nbDeplaces <= FNombreReplacementsAutorises)) {
        TypeDomainesSemaines parSemaine;
        TParametresAnnee &annee = *FBase.ParametresAnnee;
        for (TypeGenrePeriode s :
             {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB, TypeGenrePeriode::SemaineAB})
            parSemaine[size_t(IndiceSemaineRecherche(s))] =
                d * annee.GetDomaineFrequenceDeGenrePeriode(s);
        // A course on both weeks is tried only as such; any other course is tried on week A and on
        // week B, whichever it was on before.
        std::vector<TypeGenrePeriode> semaines =
            cours.Periode == TypeGenrePeriode::SemaineAB
                ? std::vector<TypeGenrePeriode>{TypeGenrePeriode::SemaineAB}
                : std::vector<TypeGenrePeriode>{TypeGenrePeriode::SemaineA,
                                                TypeGenrePeriode::SemaineB};
        const uint32_t ppc = FBase.ParametresGrille->GetPlacesParCycle();
        // The last start that still lets the course end inside the cycle: 60 places and a duration
        // of 4 give starts 0 to 56. A course of zero duration or longer than the cycle gets no
        // candidate, through dansGrille.
        uint32_t placeMin = 0, placeMax = ppc >= cours.Duree ? ppc - cours.Duree : 0;
        const bool dansGrille = ppc >= cours.Duree && cours.Duree > 0;
        if (FGenreOptimResol == roPlacerAmenager && premier) {
            // For this kind of search the former place and week kind hold the target chosen by the
            // user, written there by PlacerEtAmenager.
            placeMin = placeMax = e.AnciennePlace;
            semaines = {e.AnciennePeriode};
        }
        // A separate copy for the listing of places, so that clearing the week kind leaves the
        // node's own entry unchanged.
        TypeCoursADeposer propre = e;
        if (!(EstOptimisation(FGenreOptimResol) && premier))
            propre.AnciennePeriode = TypeGenrePeriode::SemaineQ;

        // The values of the node: deeper nodes reuse the search's table.
        TypeMeilleureDispositionsFilsVolatiles agencements;
        // For a father with volatile sons the evaluation also yields an arrangement of the sons
        // for each place, which has to be applied before the father is put on a free place.
        const bool pereVolatile = cours.Parente == CoursPere && cours.CoursFilsVolatiles;
        if (pereVolatile)
            agencements = AppliquerContraintesCoursPereVolatile(
                FBase, FDateEffet, e.Numero, d, meEvaluerCoursSolutionEchec, nullptr, nullptr,
                autorises, *FValPlaces, cModeAutomatique, nullptr,
                [this] { return EstInterrompu(FInterface); });
        else
            JeuDeContraintesCoursAnnuel(FBase).AppliquerContraintesCoursNumero(
                FDateEffet, e.Numero, d, meEvaluerCoursSolutionEchec, nullptr, nullptr, autorises,
                *FValPlaces, cModeAutomatique);
        TValeursPlaces valeurs(FValPlaces.get());
        // The copy is needed because the searches below and the single-place diagnostics write
        // into FValPlaces; without it, later candidates would be judged on another course's
        // values.
        valeurs.Copier(*FValPlaces);
        // The courses that the listing is told to exclude: those known to have no solution, those
        // already moved on this branch and the course itself. DeposerGenantsIndirects applies the
        // first two bars again on its own.
        TypeEnsembleCardinal exclus = FTableauCoursSansSolution + ACoursDeplaces;
        exclus.Add(e.Numero);
        TypePlacesCandidates libres, avecGenants;
        if (dansGrille)
            EnumererPlacesCandidates(FBase, e.Numero, valeurs, autorises + cVoeuxSansEffet,
                                     semaines, parSemaine, placeMin, placeMax, exclus, propre,
                                     FOptions.Contient(optGenantsIndirects) && e.NiveauDepose <= 4,
                                     premier &&
                                         (FOptions.Contient(optHeuristiqueSolutionEchec) ||
                                          FGenreOptimResol == roResoluteurIntegreSolutionEchec),
                                     libres, avecGenants);
        progression.Total = int32_t(libres.size() + avecGenants.size());
        TPtr<IServiceCours> service = AccesServiceCours(FBase);
        const bool fractionnable = cours.Fractionnable || FFractionnerCoursFixes;
        // AValeurs holds the values of the place as last computed: the node's own for a free
        // place, the search's after the courses in the way were taken off. A place possible
        // on no week places nothing, though the course service accepts it.
        auto placer = [&](const TypePlaceCandidate &APlace, TypeOptionsPlacementCours AOptions,
                          const TValeursPlaces &AValeurs) {
            const TypeDomaine dp = AValeurs.DomainePourEvaluation(
                FBase, int32_t(APlace.Place), d, APlace.Semaine != TypeGenrePeriode::SemaineAB,
                cours.NumeroCalendrier, fractionnable);
            if (dp.EstVide()) return false;
            const TypeResultatPlacement r = service->Placer(FDateEffet, e.Numero, APlace.Place,
                                                            APlace.Semaine, 0, dp, AOptions);
            ++FCompteurs.Placements;
            // A placement accepted by the service but reporting cousins in the way still counts as
            // a failure; the caller's restart undoes it.
            return !r.EstUnRefus() && r.CousinsGenants.isEmpty();
        };
        bool fini = false;
        // Free places come first since they move no other course: the first one from which the
        // brothers can also be placed ends the node.
        for (const TypePlaceCandidate &c : libres) {
            progression.Candidat();
            if (EstInterrompu(FInterface)) {
                resultat = false;
                fini = true;
                break;
            }
            if (pereVolatile)
                AppliquerAgencement(
                    FBase, FDateEffet, e.Numero,
                    agencements.GetAgencement(c.Place, c.Semaine == TypeGenrePeriode::SemaineB));
            if (!placer(c, TypeOptionsPlacementCours{cRespecterPropFixe}, valeurs)) {
                resultat = false;
                // The service may already have changed the base, or the arrangement of the sons
                // may have been applied, so the node restarts even though the placement failed.
                noeud.Redemarrer();
                continue;
            }
            if (trace)
                TracerLigneFormatee(u"~~~ %s cours %u p %u s %s POSSIBLE, voyons frères %s"_s,
                                    retrait, e.Numero, c.Place, semaine(c.Semaine),
                                    StrEnsembleCardinal(Numeros(freres)));
            if (!freresHorsProfil(ACoursDeplaces, freres, AEchecs)) {
                if (trace)
                    TracerLigneFormatee(u"~~~ %s cours %u INFIRME (frères %s pas trouvés)"_s,
                                        retrait, e.Numero, StrEnsembleCardinal(Numeros(freres)));
                noeud.Redemarrer();
                continue;
            }
            if (trace)
                TracerLigneFormatee(u"~~~ %s cours %u CONFIRME (frères replacés)"_s, retrait,
                                    e.Numero);
            AEchecs.Remove(e.Numero);
            resultat = true;
            if (!listage) {
                fini = true;
                break;
            }
            solutions.push_back({c.Place, c.Semaine, 0, {}});
            noeud.Redemarrer();
        }
        // With no removal allowed the node ends on its free places. The flag records that the
        // search met its limit, and the course joins the failures reported to the caller.
        if (!fini && e.DeposesAutorisees == 0) {
            FLimiteResoluteurAtteinte = true;
            AEchecs.Add(e.Numero);
            fini = true;
        }
        const uint32_t ppj = std::max<uint32_t>(FBase.ParametresGrille->GetPlacesParJour(), 1);
        // Courses that failed to be re-placed, kept by week and day so that an indirect removal
        // for another place of the same day can avoid them. With 10 places a day, place 23 belongs
        // to day 2. The minimum of 1 place a day above prevents a division by zero.
        std::map<std::pair<int32_t, uint32_t>, TypeEnsembleCardinal> indesirables;
        int32_t totalDeposes = 0;
        for (size_t i = 0; !fini && i < avecGenants.size(); ++i) {
            const TypePlaceCandidate &c = avecGenants[i];
            progression.Candidat();
            if (EstInterrompu(FInterface)) {
                resultat = false;
                break;
            }
            const TypeDomaine ds = parSemaine[size_t(IndiceSemaineRecherche(c.Semaine))];
            TypeEnsembleCardinal &duJour =
                indesirables[{IndiceSemaineRecherche(c.Semaine), c.Place / ppj}];
            // Read from the node's own copy, which still describes the state before any removal.
            const TypeEnsembleCardinal g =
                valeurs.GenantsParPlace().GetGenants(int32_t(c.Place), ds);
            // Nothing has been changed yet for this candidate, so it is skipped without a restart.
            if (g.Count() > e.DeposesAutorisees) continue;
            const QList<uint32_t> numeros = g.Items();
            TypeListeCoursDeposes r;
            if (!DeposerLesCours(std::span<const uint32_t>(numeros.data(), size_t(numeros.size())),
                                 int32_t(numeros.size()) - 1, ds, e.NiveauDepose + 1, r)) {
                noeud.Redemarrer();
                continue;
            }
            // What the direct removals leave for indirect ones: with 4 allowed and 1 course taken
            // off, 3 remain. At 0 the diagnostics are not even collected.
            const int32_t reste = e.DeposesAutorisees - int32_t(r.size());
            TypeEnsembleCardinal indirectsDeposes;
            const bool indirects = FOptions.Contient(optGenantsIndirects) && reste > 0;
            TGestionViolationsBase *violations = GestionViolationsBase(FBase);
            diagnostics.Vider();
            // Potential violations are retained only while this one diagnostic runs, and only when
            // an indirect removal could follow.
            if (indirects && violations) violations->SetRetenirViolationsPotentielles(true);
            JeuDeContraintesCoursAnnuel(FBase).DiagnosticCoursAPlaceUnique(
                FDateEffet, e.Numero, ds, c.Place, *FValPlaces, autorises,
                indirects ? &diagnostics : nullptr, indirects);
            if (indirects && violations) violations->SetRetenirViolationsPotentielles(false);
            if (!FValPlaces->Possible(ds, int32_t(c.Place)) && indirects) {
                TypeDiagnostics dg = diagnostics.GetDiagnosticsPlace(ds, c.Place);
                // With an occupation peak, the occupied diagnostics are set aside so that they do
                // not prevent the indirect search by themselves.
                if (dg.Contient(DiagPicOccupation)) {
                    dg.Exclure(DiagOccupe);
                    dg.Exclure(DiagOccupeVerrouilleDure);
                }
                // Indirect removal is tried only if the remaining diagnostics are all soft or
                // without effect. After it succeeds the place is evaluated again, because the test
                // further down reads FValPlaces.
                if (dg <= DiagnosticsSouplesRecherche() + cVoeuxSansEffet &&
                    DeposerGenantsIndirects(e, c.Place, c.Semaine, ds, reste, ACoursDeplaces,
                                            duJour, r, indirectsDeposes))
                    JeuDeContraintesCoursAnnuel(FBase).DiagnosticCoursAPlaceUnique(
                        FDateEffet, e.Numero, ds, c.Place, *FValPlaces,
                        FBase.ParametresCalculateur->GetIndispANePasAppliquer(), nullptr, false);
            }
            // Common end of a candidate whose sons or brothers could not be placed. It returns
            // true when the node should give up: in a failed-solution search, level 1 stops once
            // more than 10 courses have been removed in total. With 5 per candidate the totals run
            // 5, 10, 15, so the third failure stops it.
            auto echec = [&] {
                noeud.Redemarrer();
                AEchecs.Add(e.Numero);
                return FGenreOptimResol == roResoluteurIntegreSolutionEchec && premier &&
                       totalDeposes > 10;
            };
            // The place is still blocked after the removals, so they are all undone before the
            // next candidate.
            if (!FValPlaces->Possible(ds, int32_t(c.Place))) {
                if (trace)
                    TracerLigneFormatee(u"~~~ %s cours déposés restaurés : %s"_s, retrait,
                                        StrEnsembleCardinal(Numeros(r)));
                noeud.Redemarrer();
                if (FGenreOptimResol == roResoluteurIntegreSolutionEchec && premier &&
                    totalDeposes > 10)
                    break;
                continue;
            }
            if (!placer(c,
                        TypeOptionsPlacementCours{cReorganiserSiFilsVolatiles, cRespecterPropFixe},
                        *FValPlaces)) {
                resultat = false;
                noeud.Redemarrer();
                continue;
            }
            if (FIntfProgression && e.NiveauDepose + 1 == niveauProgression) {
                // Each removed course's node can move the bar by 100, so three removed courses
                // need a maximum of 300.
                FIntfProgression->SetMaximum(r.empty() ? 120 : 100 * int32_t(r.size()));
                FIntfProgression->SetPosition(0);
            }
            totalDeposes += int32_t(r.size());
            TypeListeCoursDeposes b, s;
            PreparerCoursAReplacer(freres, r, ds,
                                   FusionnerFilsEtFreres(e.NiveauDepose, freres.size(), r.size()),
                                   b, s);
            if (trace)
                TracerLigneFormatee(
                    u"~~~ %s cours %u testé p %u s %s, déposés %s %s, frères %s total déposes %s"_s,
                    retrait, e.Numero, c.Place, semaine(c.Semaine), StrEnsembleCardinal(Numeros(r)),
                    indirectsDeposes.Count()
                        ? u"dont gênants "_s + StrEnsembleCardinal(indirectsDeposes)
                        : QString(),
                    StrEnsembleCardinal(Numeros(b)), QString::number(totalDeposes));
            TypeEnsembleCardinal f1;
            // The sons are searched without the improvement test, which only makes sense once the
            // brothers are placed too. After a merge the list is empty and the call returns true
            // at once, having stored the moved set used just below.
            if (!ChercherMeilleurePlace(ACoursDeplaces + Numeros(r), true, s, f1)) {
                duJour.Add(f1);
                if (trace)
                    TracerLigneFormatee(u"~~~ %s cours %u p %u s %s PAS TROUVE (fils %s pas "
                                        u"recasés, traites en vain %s, indésirables du jour %s)"_s,
                                        retrait, e.Numero, c.Place, semaine(c.Semaine),
                                        StrEnsembleCardinal(Numeros(s)), StrEnsembleCardinal(f1),
                                        StrEnsembleCardinal(duJour));
                if (echec()) break;
                continue;
            }
            if (trace)
                TracerLigneFormatee(
                    u"~~~ %s cours %u p %u s %s POSSIBLE (fils replacés), voyons frères %s"_s,
                    retrait, e.Numero, c.Place, semaine(c.Semaine),
                    StrEnsembleCardinal(Numeros(b)));
            TypeEnsembleCardinal f2;
            // Copied before the brothers' search, which overwrites the member. It includes the
            // courses that the sons had to move in turn, so the brothers do not move them again.
            const TypeEnsembleCardinal deplaces = FCoursDeplacesDernierSucces;
            if (!freresHorsProfil(deplaces, b, f2)) {
                duJour.Add(f2);
                if (trace)
                    TracerLigneFormatee(u"~~~ %s cours %u INFIRME (frères %s pas trouvés)"_s,
                                        retrait, e.Numero, StrEnsembleCardinal(Numeros(b)));
                if (echec()) break;
                continue;
            }
            if (trace)
                TracerLigneFormatee(u"~~~ %s cours %u CONFIRME (frères replacés)"_s, retrait,
                                    e.Numero);
            resultat = true;
            if (!listage) break;
            // The moved set also contains the course being listed, hence the extra one: with 2
            // replacements allowed, a set of 3 is recorded and a set of 4 is treated as a failure.
            if (FCoursDeplacesDernierSucces.Count() <= FNombreReplacementsAutorises + 1) {
                solutions.push_back({c.Place, c.Semaine, uint32_t(r.size()), Numeros(r)});
                noeud.Redemarrer();
                continue;
            }
            if (echec()) break;
        }
    }
    progression.Fin();
    // Written even when nothing was found, so the list of an earlier run does not remain.
    if (listage) FPlacesPossiblesPasAPas = solutions;
    // In listing mode each solution was already rolled back, so committing here leaves no
    // placement behind.
    noeud.Terminer(resultat);
    if (trace)
        TracerLigneFormatee(u"~~~%u%s %s meilleure place pour cours %u"_s, e.NiveauDepose, retrait,
                            resultat ? u"TROUVE"_s : u"pas trouvé"_s, e.Numero);
    return resultat;
}

// Expects a course already taken off the timetable. The course starts in the moved set, so deeper
// nodes cannot take it off again through an indirect removal, and the improvement test is on.
bool TRechercheMeilleurePlace::RechercheMeilleurePlace(const TypeCoursADeposer &ACours) {
    TypeEnsembleCardinal echecs;
    return ChercherMeilleurePlace(TypeEnsembleCardinal{ACours.Numero}, false, {ACours}, echecs);
}

// Searches the whole list together, starting from its last course. Only the node at level 1 for
// FNumeroCoursPasAPas fills the list of possible places; a negative number of replacements is
// refused before any work.
bool TRechercheMeilleurePlace::RecherchePasAPas(const TypeListeCoursDeposes &AListe) {
    if (FNombreReplacementsAutorises < 0) return false;
    TypeEnsembleCardinal echecs;
    return ChercherMeilleurePlace(Numeros(AListe), false, AListe, echecs);
}

// The outer transaction covers both the removal and the search, so when no arrangement is found
// the course returns to where it was.
bool TRechercheMeilleurePlace::PlacerEtAmenager(uint32_t ANumero, TypeDomaine ADomaine,
                                                uint32_t APlace, TypeGenrePeriode APeriode) {
    TNoeud transaction(*this);
    TypeCoursADeposer e = CoursADeposerDe(ANumero, 1);
    e.DomaineTraitement = DomainesPourCalcul(FBase).DomainePourEvaluationCours(
        ANumero, ADomaine, !FFractionnerCoursFixes);
    if (EstRefuse(AccesServiceCours(FBase)->DeposerCours(
            FDateEffet, ANumero, e.DomaineTraitement,
            TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles, cExtraireCoursDepose}))) {
        transaction.Terminer(false);
        return false;
    }
    // The former position is replaced by the target after the removal: with roPlacerAmenager, the
    // node at level 1 tries only this place and week kind.
    e.AnciennePlace = APlace;
    e.AnciennePeriode = APeriode;
    const bool r = RechercheMeilleurePlace(e);
    transaction.Terminer(r);
    return r;
}

// Takes the course off and searches again for a place, and succeeds only if the place or the week
// kind has changed. Finding the same position again returns false and rolls everything back, so
// true means that the course has really moved.
bool TRechercheMeilleurePlace::PlacementMeilleurePlace(uint32_t ANumero, TypeDomaine ADomaine) {
    TNoeud transaction(*this);
    const TypeCours avant = FBase.XiCours->GetExistant(ANumero);
    TypeCoursADeposer e;
    // The search runs only if the removal succeeded, since e is filled in by it; otherwise the
    // transaction below undoes a partial removal.
    bool r = DeposerLeCours(ANumero, ADomaine, 1, e) && RechercheMeilleurePlace(e);
    if (r) {
        const TypeCours apres = FBase.XiCours->GetExistant(ANumero);
        r = apres.Place != avant.Place || apres.Periode != avant.Periode;
        if (r && EstTracable(tcPlacementAuto))
            TracerLigneFormatee(u"replacé %u en %u %s"_s, ANumero, apres.Place,
                                QString(LettreSemaine(apres.Periode)));
    }
    transaction.Terminer(r);
    return r;
}
