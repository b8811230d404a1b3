/*
 * Gives a course solver its moves: which course to treat next, the placements it may try, and the
 * change of the base for the one chosen. Places are scored on FValeursCours, which must hold the
 * values of the course being enumerated; removals are tried inside transactions that are rolled
 * back. The sorted candidates go to an enumerator that checks doubtful ones only when it reaches
 * them. Poser makes the real change and hands its open transaction to the caller. Debut and Fin
 * bracket the run, and FOptions carries the limits of the current search node.
 */
#include "calc/resolution/PlaceurResoluteurCours.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/CoursComplices.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/resolution/AgencementsFils.h"
#include "calc/violations/GestionViolationsDeBase.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCours.h"

#include <algorithm>
#include <exception>

namespace {

// Taken out of a place's diagnostics before they are tested, so that these kinds alone do not
// block a place.
const TypeDiagnostics cSansEffet{DiagAucun, DiagVoeuCours, DiagVoeuRessource};

// The unavailabilities and the other kinds that forbid a place whatever is removed.
const TypeDiagnostics cIndisponibilites{DiagRecreation,
                                        DiagIndisponibiliteSoupleClasse,
                                        DiagIndisponibiliteSoupleProf,
                                        DiagIndisponibiliteSoupleSalle,
                                        DiagIndisponibiliteSoupleCours,
                                        DiagDemiPensionMaximaDepasses,
                                        DiagIndisponibiliteCours,
                                        DiagChoixSemaineCours,
                                        DiagIndisponibiliteDureRessource,
                                        DiagIndisponibiliteEtablissement,
                                        DiagJourFerie,
                                        DiagIndisponibiliteSouplePersonnel,
                                        DiagIndisponibiliteSoupleMateriel};
// What an imposed place sets aside.
const TypeDiagnostics cSouples =
    cSansEffet + cIndisponibilites + TypeDiagnostics{DiagDemiPensionPasDeServiceSeul};
// One of these drops a place that is not free, with the half-board maximum handled apart in
// EvaluerPlace.
const TypeDiagnostics cDurs =
    cIndisponibilites +
    TypeDiagnostics{DiagOccupeVerrouilleDure, DiagPeriodeCloturee, DiagHorsGrille};

// What still counts at an imposed place whose constraints are forced; the other kinds are ignored
// there.
const TypeDiagnostics cForces{DiagOccupe, DiagOccupeVerrouilleDure, DiagPeriodeCloturee,
                              DiagHorsGrille};

const TypeDiagnostics cOccupation{DiagOccupe, DiagOccupeVerrouilleDure};

// The kinds that removing further courses may clear: those a relaxation admits, the
// occupation peak, the weekly order and the imposed sequences.
const TypeDiagnostics &DiagnosticsIndirects() {
    // Built at the first call, because it needs the result of a function and not just constants.
    static const TypeDiagnostics d =
        DiagnosticsAssouplissablesVerification() +
        TypeDiagnostics{DiagPicOccupation, DiagOrdreHebdo, DiagEnchainementImposeJournee,
                        DiagEnchainementImposeDemiJournee};
    return d;
}

// The greatest uint32_t, standing for no imposed place. It is tested before any sum with a
// duration, which would wrap.
constexpr uint32_t cAucunePlace = 4294967295u;

// True as well when there is no diagnosis left. The half-board maximum is tolerated here because
// EvaluerPlace has already refused it without an occupation.
bool SeulementOccupation(const TypeDiagnostics &ADiags) {
    return (ADiags - TypeDiagnostics{DiagDemiPensionMaximaDepasses} - cOccupation).EstVide();
}

// Keeps the order of A, on which the comparison of removal lists depends.
TCardinalDynArray Moins(const TCardinalDynArray &A, const TCardinalDynArray &B) {
    TCardinalDynArray r;
    for (uint32_t x : A)
        if (!B.contains(x)) r.append(x);
    return r;
}

} // namespace

// Fewer removals win before the value is looked at: a free place worth 5 precedes a place worth 50
// that costs one removal. Between free places, one without relaxation comes first. The remaining
// criteria, from the cheaper check down to the removed courses, make the order repeatable when
// values are equal.
int32_t ComparerTriPlacement(const TypeTriPlacement &L, const TypeTriPlacement &R) {
    if (L.NbGenants != R.NbGenants) return L.NbGenants < R.NbGenants ? -1 : 1;
    if (L.NbGenants == 0 && L.EstAssouplie != R.EstAssouplie) return L.EstAssouplie ? 1 : -1;
    if (L.Valeur != R.Valeur) return L.Valeur > R.Valeur ? -1 : 1;
    if (L.BesoinEvalVerif != R.BesoinEvalVerif)
        return L.BesoinEvalVerif < R.BesoinEvalVerif ? -1 : 1;
    if (L.Placement.Place != R.Placement.Place)
        return L.Placement.Place < R.Placement.Place ? -1 : 1;
    if (L.Placement.Periode != R.Placement.Periode)
        return L.Placement.Periode < R.Placement.Periode ? -1 : 1;
    if (L.NbGenants > 0) {
        const TCardinalDynArray &a = L.Placement.Genants, &b = R.Placement.Genants;
        // Only the common length is compared; with equal removal counts the lists normally have
        // the same length.
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// The candidates sorted once; each is checked only when the search reaches it.
class TPlaceurResoluteurCours::TEnumeratorPlacement
    : public IEnumerateurPlacements<TypePlacementVuz> {
public:
    // Takes the candidates over but only refers to the placer, which must outlive the enumerator.
    TEnumeratorPlacement(std::vector<TypeTriPlacement> ACandidats, uint32_t ANumeroCours,
                         TPlaceurResoluteurCours &APlaceur)
        : FCandidats(std::move(ACandidats)), FNumeroCours(ANumeroCours), FPlaceur(APlaceur) {}
    bool MoveNext() override {
        // The index starts at -1, so the first call lands on the first candidate.
        while (++FIndice < int32_t(FCandidats.size())) {
            TypeTriPlacement &c = FCandidats[size_t(FIndice)];
            // Compared with the entry just before, even if that one failed its check. Equality
            // ignores the indirect courses, so two candidates with the same removals count as one.
            if (FIndice > 0 && c.Placement == FCandidats[size_t(FIndice - 1)].Placement) continue;
            // The check works on the base as it stands now, so the caller must have undone the
            // previous trial before asking for the next candidate.
            if (c.BesoinEvalVerif != cVerifInutile && !FPlaceur.Verifier(FNumeroCours, c)) continue;
            return true;
        }
        return false;
    }
    // Valid only after MoveNext answered true; the reference points into the enumerator's own
    // list.
    const TypePlacementVuz &Current() const override {
        return FCandidats[size_t(FIndice)].Placement;
    }

private:
    std::vector<TypeTriPlacement> FCandidats;
    uint32_t FNumeroCours;
    TPlaceurResoluteurCours &FPlaceur;
    int32_t FIndice = -1;
};

TPlaceurResoluteurCours::TPlaceurResoluteurCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                                 TypeDomaine ADomaine, bool AFractionnerCoursFixes,
                                                 TProcAdapterOptions AAdaptateur,
                                                 bool ASansCacheEvaluation)
    : FBase(ABase), FDateEffet(ADateEffet), FAdaptateur(std::move(AAdaptateur)),
      FValeurs(std::make_unique<TValeursPlacesAssouplies>(ABase)),
      FValeursCours(std::make_unique<TValeursPlacesAssouplies>(ABase)),
      FAvecCaches(!ASansCacheEvaluation) {
    FDomaineEvaluation = DomainesPourCalcul(ABase).DomaineCalculateur();
    // Restricted to the calculation's weeks before the diagnostics and the linked-courses search
    // are created, as both receive this domain.
    FDomaine = ADomaine * FDomaineEvaluation;
    FOptions.FractionnerCoursFixes = AFractionnerCoursFixes;
    // Read once, so a later change of the parameter does not reach this placer.
    FOptions.DiagnosticsAIgnorer = ABase.ParametresCalculateur->GetIndispANePasAppliquer();
    FDiagnostics = std::make_unique<TDiagnostics>(ABase, FDomaine);
    // Without the linked-courses search the placer finds no courses to remove for the
    // indirect diagnostics: only the direct ones are removed.
    TPtr<ICreateurCoursComplices> createur;
    if (ABase.TryGetExtension(createur) && createur)
        FCoursComplices = createur->CreerCoursComplices(ADateEffet, FDomaine);
}

TPlaceurResoluteurCours::~TPlaceurResoluteurCours() = default;

// Trials that are rolled back pass true, a real placement passes false. The counter therefore
// includes trials and refused placements.
TPtr<ITransactionBase> TPlaceurResoluteurCours::DebuterTransaction(bool AFlag) {
    ++FCompteurs.Transactions;
    return FBase.DebuterTransaction(AFlag);
}

// Removals are reasoned on fathers, so two children of one father count as a single course. A
// child without a father number stands for itself.
uint32_t TPlaceurResoluteurCours::PereOuLuiMeme(uint32_t ACours) const {
    const TypeCours c = FBase.XiCours->GetExistant(ACours);
    return c.Parente == CoursFils && c.NumeroCoursPere ? c.NumeroCoursPere : ACours;
}

// Presents the course to place as the only removed course of an otherwise default placement, so
// the starting point has the same form as a later replacement.
IReplacement<TypePlacementVuz> TPlaceurResoluteurCours::SituationInitiale(uint32_t ACours) {
    TypePlacementVuz p;
    p.Genants = {ACours};
    return std::make_shared<TReplacement<TypePlacementVuz>>(0, p, 0, false, nullptr, nullptr);
}

// The substitute service of the base, when one is registered (a base made for a calculation
// alone may have none, and then holds no substitute whose cancellations would be updated).
TPtr<IServiceSubstitut> TPlaceurResoluteurCours::ServiceSubstitut() const {
    TPtr<IServiceSubstitut> s;
    if (FBase.TryGetExtension(s)) return s;
    return {};
}

// Opens the brackets that Fin closes: the resolution, the forced violations, the suspended
// automatic tasks and graphic caches, the father optimisations and the lock on cancellation
// updates. Each Debut needs its Fin, otherwise they stay open after the run.
void TPlaceurResoluteurCours::Debut() {
    AccesServiceCours(FBase)->DebuterResolution();
    // The violations the run starts with stay admitted whatever the relaxations say now.
    if (TGestionViolationsDeBase *g = GestionViolationsDeBase(FBase))
        if (TJeuDAssouplissements *j = JeuDAssouplissements(FBase))
            g->FixerLesViolationsForcees(*j, FDomaine);
    SuspendreTachesAutomatiques(1);
    TOptimisationsCoursPeres::DeBase(FBase).FixerOptimisationsCoursPeres(0, FDomaine, FDateEffet);
    if (TPtr<IServiceSubstitut> s = ServiceSubstitut())
        s->VerrouillerMajAnnulationsPourFairePlace();
    SuspendreCachesGraphiques(true);
}

// Every step runs even when one before it raises, so that no bracket stays open; the first
// error passes on unless another is already on its way (the skeleton calls this while the
// search unwinds).
void TPlaceurResoluteurCours::Fin() {
    std::exception_ptr erreur;
    auto etape = [&](auto &&AEtape) {
        try {
            AEtape();
        } catch (...) {
            // Later errors are dropped in favour of the first, which is the likeliest cause of the
            // others.
            if (!erreur) erreur = std::current_exception();
        }
    };
    etape([&] {
        if (TGestionViolationsDeBase *g = GestionViolationsDeBase(FBase))
            g->LibererLesViolationsForcees();
    });
    etape([&] { AccesServiceCours(FBase)->TerminerResolution(); });
    etape([&] { SuspendreTachesAutomatiques(0); });
    etape([&] { TOptimisationsCoursPeres::DeBase(FBase).LibererOptimisationsCoursPeres(); });
    etape([&] {
        if (TPtr<IServiceSubstitut> s = ServiceSubstitut())
            s->DeverrouillerMajAnnulationsPourFairePlace();
    });
    etape([&] { SuspendreCachesGraphiques(false); });
    // Throwing out of a destructor during unwinding would end the program, so the error is then
    // left aside.
    if (erreur && std::uncaught_exceptions() == 0) std::rethrow_exception(erreur);
}

// Stops at the first refusal and leaves the earlier removals done. Callers must therefore hold a
// transaction and roll it back when the answer is false. An empty list succeeds at once.
bool TPlaceurResoluteurCours::DeposerGenants(const TCardinalDynArray &AGenants) {
    if (AGenants.isEmpty()) return true;
    TPtr<IServiceCours> service = AccesServiceCours(FBase);
    for (uint32_t g : AGenants) {
        TypeDomaine d = FBase.RequetesCours->DomaineDuCoursPourCalcul(g, DomainePlein, true, false);
        // With splitting allowed, a removed course leaves only the weeks of the run and keeps its
        // others; without it, the whole domain found above is removed.
        if (FOptions.FractionnerCoursFixes) d = d * FDomaine;
        const uint32_t un[1] = {g};
        // A non-empty answer is treated as a refusal.
        if (!service->Deposer(FDateEffet, un, d, TypeOptionsDeposeCours()).isEmpty()) return false;
    }
    return true;
}

// On success the transaction is returned still open, and the caller decides whether the move
// stays. On refusal everything is undone here and the answer is null, with both output parameters
// reset.
TPtr<ITransactionBase> TPlaceurResoluteurCours::Poser(uint32_t ACours,
                                                      const TypePlacementVuz &APlacement,
                                                      uint32_t &AFractionne,
                                                      bool &AFractionneAPlacer) {
    AFractionne = 0;
    AFractionneAPlacer = false;
    TPtr<ITransactionBase> tr = DebuterTransaction(false);
    // Removals come first, since the placement needs the room they free.
    bool refuse = !DeposerGenants(APlacement.Genants);
    if (!refuse) {
        const TypeResultatPlacement r = AccesServiceCours(FBase)->Placer(
            FDateEffet, ACours, APlacement.Place, APlacement.Periode, 0, APlacement.Domaine,
            TypeOptionsPlacementCours{cReorganiserSiFilsVolatiles, cConserverVerrou,
                                      cRespecterPropFixe, cAutoriserFairePlaceHistorique});
        AFractionne = r.NumeroFractionne;
        if (AFractionne) {
            const TypeCours f = FBase.XiCours->GetExistant(AFractionne);
            // The split-off part needs placing if it is imposed, already placed, or still has
            // potential weeks inside the run; otherwise the search may leave it alone.
            AFractionneAPlacer =
                f.Etat == Impose || f.Etat == Pose || !(f.DomainePotentiel * FDomaine).EstVide();
        }
        refuse = r.EstUnRefus();
        // A cousin in the way refuses the placement only if its status is normal teaching.
        for (uint32_t c : r.CousinsGenants)
            refuse = refuse || FBase.XiCours->GetExistant(c).StatutCours == EnseignementNormal;
    }
    if (refuse) {
        // Takes back the removals together with the placement, so a refused attempt leaves the
        // base as it was.
        tr->Rollback();
        ++FCompteurs.Refus;
        AFractionne = 0;
        AFractionneAPlacer = false;
        return nullptr;
    }
    // Counted only once the placement is accepted; refusals have their own counter.
    ++FCompteurs.Placements;
    FCompteurs.Deposes += APlacement.Genants.size();
    return tr;
}

// Chooses the course with the lowest NonUrgence, the first one winning a tie. Cached figures avoid
// evaluating a course again, but they hold no place values, so Generer may have to compute these.
// An empty list answers 0.
uint32_t TPlaceurResoluteurCours::ChoisirCours(const TCardinalDynArray &ACours) {
    // Set before the early return: a single course is chosen without evaluation and its values
    // remain to be computed.
    FValeursACalculer = true;
    if (ACours.size() == 1) return ACours[0];
    TAssociationCardinalInt64 *cache = FAvecCaches && FIndiceCache < int32_t(FCaches.size())
                                           ? FCaches[size_t(FIndiceCache)].get()
                                           : nullptr;
    uint32_t choisi = 0;
    int32_t meilleure = 0;
    bool calcule = false;
    // A second buffer, so that evaluating the next course does not overwrite the values of the
    // best one so far.
    auto essai = std::make_unique<TValeursPlacesAssouplies>(FBase);
    for (uint32_t c : ACours) {
        int32_t nonUrgence;
        bool ceCalcul = false;
        if (cache && cache->ExisteCle(c)) {
            // The low 32 bits hold NonUrgence and the high ones the number of places. The unsigned
            // casts keep the sign intact: -2 is stored as 0xFFFFFFFE and reads back as -2, without
            // spilling into the upper half.
            nonUrgence = int32_t(uint32_t(uint64_t(cache->GetValeur(c))));
            ++FCompteurs.EvaluationsEnCache;
        } else {
            TypeEvaluationCours e;
            EvaluerCours(e, FBase, FDateEffet, c, meEvaluerCoursSolutionEchec, *essai, nullptr,
                         nullptr, FOptions.DiagnosticsAIgnorer, FDomaine, false, cModeAutomatique);
            ++FCompteurs.Evaluations;
            nonUrgence = e.NonUrgence;
            ceCalcul = true;
            if (cache)
                cache->SetValeur(c, int64_t((uint64_t(uint32_t(e.NbPlacesPossibles)) << 32) |
                                            uint32_t(e.NonUrgence)));
        }
        // The strict comparison keeps the earlier course on a tie; choisi at 0 lets the first one
        // in.
        if (choisi == 0 || nonUrgence < meilleure) {
            choisi = c;
            meilleure = nonUrgence;
            calcule = ceCalcul;
            if (ceCalcul) {
                // Keeps the values of the new best course and recycles the buffer of the former
                // one.
                std::swap(essai, FValeursCours);
                FCoursDesValeurs = c;
            }
        }
    }
    // If course 8 was evaluated with 20 and course 9 wins with a cached 5, the buffer holds the
    // values of 8; the flag then makes Generer compute those of 9.
    FValeursACalculer = !calcule;
    return choisi;
}

TypeDomaine TPlaceurResoluteurCours::DomaineRecherche(uint32_t ACours) const {
    return DomainesPourCalcul(FBase).DomainePourEvaluationCours(ACours, FDomaine,
                                                                !FOptions.FractionnerCoursFixes);
}

// Prepares the limits of this node, then builds and sorts its candidates. A negative depth asks
// for free places only. The adapter may change FOptions, so it runs before Generer reads the
// removal limit and the imposed place.
std::unique_ptr<IEnumerateurPlacements<TypePlacementVuz>>
TPlaceurResoluteurCours::EnumererPlacements(uint32_t ACours,
                                            const TypeEnsembleCardinal &ADejaPlaces,
                                            const TypePlacementVuz &APlacementCourant,
                                            TypeProfondeur AProfondeur) {
    // FOptions outlives the call, so a place imposed at an earlier node must be cleared before the
    // adapter may set a new one.
    FOptions.PlaceForcee = TypePlaceForcee();
    if (AProfondeur >= 0) {
        if (FAdaptateur)
            FAdaptateur(AProfondeur,
                        ADejaPlaces.Count() + int32_t(APlacementCourant.Genants.size()), FOptions);
    } else {
        // With no removal allowed, only places that are already possible can come out.
        FOptions.MaxDepose = 0;
        FOptions.Heuristiques = 0;
    }
    std::vector<TypeTriPlacement> candidats;
    Generer(ACours, ADejaPlaces, APlacementCourant, AProfondeur, candidats);
    // Stable, so candidates that compare equal keep the order in which they were generated.
    std::stable_sort(candidats.begin(), candidats.end(),
                     [](const TypeTriPlacement &L, const TypeTriPlacement &R) {
                         return ComparerTriPlacement(L, R) < 0;
                     });
    return std::make_unique<TEnumeratorPlacement>(std::move(candidats), ACours, *this);
}

// Makes sure the values belong to this course, then tries each week kind allowed with each place
// where the course fits in the cycle. An imposed place or week kind narrows this down.
void TPlaceurResoluteurCours::Generer(uint32_t ACours, const TypeEnsembleCardinal &ADejaPlaces,
                                      const TypePlacementVuz &APlacementCourant,
                                      TypeProfondeur AProfondeur,
                                      std::vector<TypeTriPlacement> &ACandidats) {
    const TypeDomaine recherche = DomaineRecherche(ACours);
    // The choice evaluates over the whole-course weeks; split weeks need their own values.
    if (FValeursACalculer || FCoursDesValeurs != ACours || FOptions.FractionnerCoursFixes) {
        const TypeCours c = FBase.XiCours->GetExistant(ACours);
        // A father with volatile children has its constraints computed by a separate function, not
        // by the ordinary call for one course.
        if (c.Parente == CoursPere && c.CoursFilsVolatiles)
            AppliquerContraintesCoursPereVolatile(
                FBase, FDateEffet, ACours, recherche, meEvaluerCoursSolutionEchec, nullptr, nullptr,
                FOptions.DiagnosticsAIgnorer, *FValeursCours, cModeAutomatique, nullptr, {});
        else
            JeuDeContraintesCoursAnnuel(FBase).AppliquerContraintesCoursNumero(
                FDateEffet, ACours, recherche, meEvaluerCoursSolutionEchec, nullptr, nullptr,
                FOptions.DiagnosticsAIgnorer, *FValeursCours, cModeAutomatique);
        ++FCompteurs.Evaluations;
        // Records whose values the buffer holds, so that the next call for the same course can
        // reuse them.
        FCoursDesValeurs = ACours;
        FValeursACalculer = false;
    }
    const TypeCours cours = FBase.XiCours->GetExistant(ACours);
    std::vector<TypeGenrePeriode> semaines;
    // A course on both weeks is tried only that way. Otherwise a choice of S1 or S2 leaves one
    // week, and no single choice leaves both to try.
    if (cours.Periode == TypeGenrePeriode::SemaineAB) {
        semaines = {TypeGenrePeriode::SemaineAB};
    } else if (cours.ChoixSemaine == TypeChoixSemaine{S1}) {
        semaines = {TypeGenrePeriode::SemaineA};
    } else if (cours.ChoixSemaine == TypeChoixSemaine{S2}) {
        semaines = {TypeGenrePeriode::SemaineB};
    } else {
        semaines = {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB};
    }
    const TypePlaceForcee &forcee = FOptions.PlaceForcee;
    // An imposed week kind is followed only if the course admits it; otherwise the kinds found
    // above stand.
    if (forcee.Freq != TypeGenrePeriode::SemaineQ &&
        std::find(semaines.begin(), semaines.end(), forcee.Freq) != semaines.end())
        semaines = {forcee.Freq};
    const uint32_t ppc = FValeursCours->InfoGrille().PlacesParCycle;
    const bool restreint = AProfondeur < 0;
    ACandidats.reserve(30);
    for (TypeGenrePeriode s : semaines) {
        const TypeDomaine dom =
            FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(s) * recherche;
        // Skips a week kind that has no week in common with the search, and a course longer than
        // the cycle.
        if (dom.EstVide() || cours.Duree > ppc) continue;
        if (forcee.Place != cAucunePlace) {
            // An imposed place that would run past the end of the cycle gives no candidate.
            if (forcee.Place + cours.Duree <= ppc)
                EvaluerPlace(ACours, forcee.Place, s, dom, ADejaPlaces, APlacementCourant,
                             restreint, ACandidats);
            continue;
        }
        // Written as a sum because a subtraction of unsigned values could wrap. With 50 places and
        // a duration of 2, the last start is 48.
        for (uint32_t p = 0; p + cours.Duree <= ppc; ++p) {
            // Leaves with the candidates found so far; they are still sorted and offered.
            if (InterruptionDebug) return;
            EvaluerPlace(ACours, p, s, dom, ADejaPlaces, APlacementCourant, restreint, ACandidats);
        }
    }
}

// Turns one place into no candidate, one, or several. A possible place is accepted at once;
// otherwise the courses in the way are gathered, hopeless places are dropped, and what remains is
// either queued with its removals or handed to ChercherIndirects, which looks for further courses
// to remove.
void TPlaceurResoluteurCours::EvaluerPlace(uint32_t ACours, uint32_t APlace,
                                           TypeGenrePeriode ASemaine, TypeDomaine ADomaine,
                                           const TypeEnsembleCardinal &ADejaPlaces,
                                           const TypePlacementVuz &APlacementCourant,
                                           bool ARestreint,
                                           std::vector<TypeTriPlacement> &ACandidats) {
    const TValeursPlaces &v = *FValeursCours;
    const int32_t p = int32_t(APlace);
    TypeTriPlacement c;
    c.Placement.Place = APlace;
    c.Placement.Domaine = ADomaine;
    c.Placement.Periode = ASemaine;
    // No course has to go, so neither a trial nor the removal limit concerns this place.
    if (v.Possible(ADomaine, p)) {
        c.Valeur = v.GetValeurMoyenneSurDomaine(ADomaine, p);
        c.EstAssouplie = !v.PossibleSansAssouplissement(ADomaine, p);
        ACandidats.push_back(std::move(c));
        return;
    }
    // Past this point a place costs removals, which a restricted search does not allow and which
    // would be wasted on the placement the course already has.
    if (ARestreint || c.Placement.MemePlace(APlacementCourant)) return;

    const TypePlaceForcee &forcee = FOptions.PlaceForcee;
    const bool imposee = forcee.Place != cAucunePlace;
    TCardinalDynArray directs, tous;
    {
        TEnumerateurGenants e(v.GenantsParPlace().GetGenantsDirects(p, ADomaine));
        while (e.MoveNext()) {
            const uint32_t g = PereOuLuiMeme(e.Current());
            if (!directs.contains(g)) directs.append(g);
        }
        for (uint32_t g0 : v.GenantsParPlace().GetGenants(p, ADomaine).Items()) {
            const uint32_t g = PereOuLuiMeme(g0);
            // The course itself can turn up as the father of a child in the way; it must not be
            // listed for its own removal.
            if (g != ACours && !tous.contains(g)) tous.append(g);
        }
    }
    TypeDiagnostics e =
        v.DiagnosticsALaPlace(p, ADomaine) - cSansEffet - FOptions.DiagnosticsAIgnorer;
    // An imposed place sets the soft kinds aside. If its constraints are forced too, only cForces
    // count and only the courses directly in the way are removed.
    if (imposee && !forcee.ForcerContraintes) e = e - cSouples;
    if (imposee && forcee.ForcerContraintes) {
        e = e * cForces;
        tous = directs;
    }
    // Comes before the test on hard kinds, which would otherwise drop the place for its locked
    // occupation.
    if (e.Contient(DiagPicOccupation)) e.Exclure(DiagOccupeVerrouilleDure);
    if (!((e - TypeDiagnostics{DiagDemiPensionMaximaDepasses}) * cDurs).EstVide()) return;
    // The half-board maximum is put up with only beside an occupation, where removing the
    // occupying courses may lower it.
    if (e.Contient(DiagDemiPensionMaximaDepasses) && (e * cOccupation).EstVide()) return;
    // With a limit of 2, a place held by three courses is dropped here, before any transaction is
    // opened.
    if (int32_t(tous.size()) > FOptions.MaxDepose) return;
    // Removing a course this branch has already placed would let the search go round in circles;
    // an imposed course does not move at all.
    for (uint32_t g : tous)
        if (ADejaPlaces.Contains(g) || FBase.XiCours->GetExistant(g).Etat == Impose) return;

    c.Placement.Genants = tous;
    c.Placement.GenantsIndirects = Moins(tous, directs);
    c.NbGenants = int32_t(tous.size());
    c.Valeur = v.GetValeurMoyenneSurDomaine(ADomaine, p);
    const bool occupationSeule = SeulementOccupation(e);
    // Records how much the enumerator must check later: everything at an ordinary place with more
    // than an occupation, fewer kinds at an imposed one.
    if (!imposee && !occupationSeule)
        c.BesoinEvalVerif = cVerifTousDiags;
    else if (imposee && !forcee.ForcerContraintes)
        c.BesoinEvalVerif = cVerifSeulementGenantsNonGeres;
    else if (imposee && e.Contient(DiagPicOccupation))
        c.BesoinEvalVerif = cVerifSeulementPicOccup;
    // Nothing else to clear, or no removal left to spend. In the second case the candidate is kept
    // all the same, and the later check decides.
    if (occupationSeule || int32_t(tous.size()) >= FOptions.MaxDepose) {
        ACandidats.push_back(std::move(c));
        return;
    }
    // The direct removals are made for real so that the remaining obstacles can be diagnosed, then
    // undone on each way out. With a limit of 3 and one course removed, two are left for the
    // indirect search.
    TPtr<ITransactionBase> tr = DebuterTransaction(true);
    try {
        if (DeposerGenants(tous))
            ChercherIndirects(ACours, c, FOptions.MaxDepose - int32_t(tous.size()), ADejaPlaces,
                              ACandidats);
    } catch (...) {
        tr->Rollback();
        throw;
    }
    tr->Rollback();
}

// Expects the courses of ACandidat to be already removed inside the caller's transaction. It
// diagnoses the place again and adds one candidate if nothing is left, or one for each usable set
// of further courses, or none. The candidate is a copy, so each set starts from the same removals.
void TPlaceurResoluteurCours::ChercherIndirects(uint32_t ACours, TypeTriPlacement ACandidat,
                                                int32_t ABudget,
                                                const TypeEnsembleCardinal &ADejaPlaces,
                                                std::vector<TypeTriPlacement> &ACandidats) {
    if (ABudget <= 0) return;
    const TypePlacementVuz &pl = ACandidat.Placement;
    ++FCompteurs.Verifications;
    FDiagnostics->Vider();
    JeuDeContraintesCoursAnnuel(FBase).DiagnosticCoursAPlaceUnique(
        FDateEffet, ACours, pl.Domaine, pl.Place, *FValeurs, FOptions.DiagnosticsAIgnorer,
        FDiagnostics.get(), true);
    // What still blocks the place once the first removals are made.
    TypeDiagnostics e2 = FValeurs->DiagnosticsALaPlace(int32_t(pl.Place), pl.Domaine) - cSansEffet;
    if (e2.Contient(DiagPicOccupation)) e2 = e2 - cOccupation;
    const TypePlaceForcee &forcee = FOptions.PlaceForcee;
    if (forcee.Place != cAucunePlace) {
        if (forcee.ForcerContraintes) {
            // With forced constraints, a kind outside cForces ends the attempt.
            if (!(e2 - cForces).EstVide()) return;
        } else {
            e2 = e2 - cSouples;
        }
    }
    if (e2.EstVide()) {
        ACandidat.IndirectsCherches = true;
        // pl refers into ACandidat, so it must not be read after this move.
        ACandidats.push_back(std::move(ACandidat));
        return;
    }
    // A subset test: a single kind that further removals cannot clear is enough to give the place
    // up, as is having no linked-courses search.
    if (!(e2 <= DiagnosticsIndirects()) || !FCoursComplices) return;
    if (!FCoursComplices->ChercherPourCoursNumeroEvalue(ACours, pl.Domaine, e2, *FValeurs, pl.Place,
                                                        pl.Periode, false, true))
        return;
    // Only the removals still allowed are passed, not the full limit, as the direct ones have used
    // their share.
    const int32_t n = FCoursComplices->TrouverEtTrierEnsemblesGenants(ABudget, *FValeurs);
    for (int32_t k = 0; k < n; ++k) {
        TCardinalDynArray x;
        bool ecarte = false;
        for (uint32_t g0 : FCoursComplices->GetEnsemblesGenants(k).Items()) {
            const uint32_t g = PereOuLuiMeme(g0);
            // One course that cannot go rules out the whole set, since a part of it would not
            // clear the obstacle.
            if (FBase.XiCours->GetExistant(g0).Etat == Impose || ADejaPlaces.Contains(g)) {
                ecarte = true;
                break;
            }
            // Children are replaced by their father, listed once, and courses already removed are
            // left out.
            if (!x.contains(g) && !pl.Genants.contains(g)) x.append(g);
        }
        // A set that adds nothing would only repeat the candidate that has just proved
        // insufficient.
        if (ecarte || x.isEmpty()) continue;
        TypeTriPlacement c = ACandidat;
        // With 7 already removed and a set of 12 and 15, the list becomes 12, 15, 7 and the count
        // goes from 1 to 3.
        c.Placement.Genants = x + ACandidat.Placement.Genants;
        c.Placement.GenantsIndirects = x + ACandidat.Placement.GenantsIndirects;
        c.NbGenants += int32_t(x.size());
        // Measured before the further courses are removed; a successful Verifier replaces it with
        // the value after all removals.
        c.Valeur = FValeurs->GetValeurMoyenneSurDomaine(pl.Domaine, int32_t(pl.Place));
        c.IndirectsCherches = true;
        ACandidats.push_back(std::move(c));
    }
}

// Makes all the removals in a trial transaction, diagnoses the place again and undoes everything,
// so the base is unchanged whatever the answer. A refused removal answers false. The value it
// updates does not alter the order, because the candidates are already sorted.
bool TPlaceurResoluteurCours::Verifier(uint32_t ACours, TypeTriPlacement &ACandidat) {
    ++FCompteurs.Verifications;
    const TypePlacementVuz &pl = ACandidat.Placement;
    TPtr<ITransactionBase> tr = DebuterTransaction(true);
    bool passe = false;
    try {
        if (DeposerGenants(pl.Genants)) {
            FDiagnostics->Vider();
            JeuDeContraintesCoursAnnuel(FBase).DiagnosticCoursAPlaceUnique(
                FDateEffet, ACours, pl.Domaine, pl.Place, *FValeurs, FOptions.DiagnosticsAIgnorer,
                FDiagnostics.get(), false);
            const int32_t p = int32_t(pl.Place);
            const TypeDiagnostics diags = FValeurs->DiagnosticsALaPlace(p, pl.Domaine) - cSansEffet;
            switch (ACandidat.BesoinEvalVerif) {
            case cVerifSeulementPicOccup: passe = !diags.Contient(DiagPicOccupation); break;
            // At an imposed place the soft kinds are accepted, so only a kind outside them makes
            // the check fail.
            case cVerifSeulementGenantsNonGeres: passe = (diags - cSouples).EstVide(); break;
            case cVerifTousDiags: passe = FValeurs->Possible(pl.Domaine, p); break;
            case cVerifInutile: passe = true; break;
            }
            if (passe) ACandidat.Valeur = FValeurs->GetValeurMoyenneSurDomaine(pl.Domaine, p);
        }
    } catch (...) {
        tr->Rollback();
        throw;
    }
    tr->Rollback();
    return passe;
}

// Tells whether trying B after A would bring nothing new. Only one rule applies at a time: the
// place-skipping heuristic takes precedence over the one on indirect courses. ARaison is filled
// only when the answer is true.
bool TPlaceurResoluteurCours::PlacementsEquivalents(const TypePlacementVuz &A,
                                                    const TypePlacementVuz &B, QString &ARaison) {
    if (FOptions.AvecHeuristique(cHeuristiqueSautPlace)) {
        // The size test requires at least one direct course among those B removes.
        if (!A.Genants.isEmpty() && A.Genants == B.Genants &&
            B.GenantsIndirects.size() < B.Genants.size()) {
            ARaison = QStringLiteral("mêmes gênants dont un direct");
            return true;
        }
    } else if (FOptions.AvecHeuristique(cHeuristiqueIndirectsJour)) {
        // At least 1, to avoid dividing by zero. With 10 places a day, places 12 and 17 both give
        // 1 and so fall on the same day.
        const uint32_t ppj = std::max<uint32_t>(FBase.ParametresGrille->GetPlacesParJour(), 1);
        if (!A.GenantsIndirects.isEmpty() && A.GenantsIndirects == B.GenantsIndirects &&
            A.Place / ppj == B.Place / ppj) {
            ARaison = QStringLiteral("mêmes indirects du jour");
            return true;
        }
    }
    return false;
}

bool TPlaceurResoluteurCours::BlocageTardif() {
    return FOptions.AvecHeuristique(cHeuristiqueBlocageTardif);
}

// Chooses the cache that ChoisirCours will use, one for each position, created when first needed.
// Nothing changes when caches are off or the position is negative.
void TPlaceurResoluteurCours::SelectionnerCache(uint32_t ACours, int32_t APosition) {
    if (!FAvecCaches || APosition < 0) return;
    if (int32_t(FCaches.size()) <= APosition) FCaches.resize(size_t(APosition) + 1);
    FIndiceCache = APosition;
    TPtr<TAssociationCardinalInt64> &c = FCaches[size_t(APosition)];
    if (!c) c = Creer<TAssociationCardinalInt64>();
    // A course number of 0 empties the cache, so that old evaluations are not reused; another
    // number keeps them.
    if (ACours == 0) c->Vider();
}

QString TPlaceurResoluteurCours::DescriptionCours(uint32_t ACours) {
    return QStringLiteral("cours %1").arg(ACours);
}

QString TPlaceurResoluteurCours::DescriptionPlacement(const TypePlacementVuz &APlacement) {
    QString genants;
    for (qsizetype i = 0; i < APlacement.Genants.size(); ++i) {
        // Indirect courses are marked with a dot: removing 7 directly and 12 indirectly ends the
        // text with "déposé 7, .12".
        const uint32_t g = APlacement.Genants[i];
        genants +=
            QStringLiteral("%1 %2%3")
                .arg(i == 0 ? QStringLiteral(" déposé") : QStringLiteral(","),
                     APlacement.GenantsIndirects.contains(g) ? QStringLiteral(".") : QString())
                .arg(g);
    }
    return QStringLiteral("(%1, %2, %3)%4")
        .arg(APlacement.Place)
        .arg(LettreSemaine(APlacement.Periode))
        .arg((APlacement.Domaine * FDomaineEvaluation).ToString(), genants);
}

TCardinalDynArray TPlaceurResoluteurCours::GetGenants(const TypePlacementVuz &APlacement) {
    return APlacement.Genants;
}

bool TPlaceurResoluteurCours::MemePlacement(const TypePlacementVuz &A, const TypePlacementVuz &B) {
    return A == B;
}

TypePlacementVuz TPlaceurResoluteurCours::PlacementDeDepose(const TypePlacementVuz &APlacement) {
    TypePlacementVuz r;
    // The number of places in the cycle is one past the last valid place, so it cannot be mistaken
    // for a real one: with 50 places, they run from 0 to 49 and this gives 50.
    r.Place = FBase.ParametresGrille->GetPlacesParCycle();
    r.Domaine = APlacement.Domaine;
    r.Periode = TypeGenrePeriode::SemaineAB;
    return r;
}
