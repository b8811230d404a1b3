/*
 * Lets some prohibitions bend: when a constraint that may be violated forbids a place, the weeks
 * concerned are split into those accepted as a violation, which become suspect, and those refused,
 * which go on to the ordinary prohibition. SetContrainteViolable has to name the constraint first;
 * without one, every prohibition is the plain one. Each evaluation records a potential violation
 * at its place, then weighs it against the forced violations, the quotas and the thresholds of the
 * relaxation. Counters that run out take the same path, but name themselves as responsible on the
 * constraint for the time of the call, so that they give the final answer week by week and correct
 * their own count.
 */
#include "calc/contraintes/ValeursPlacesAssouplies.h"

#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/ContrainteCours.h"
#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/Violable.h"
#include "calc/traces/TracesCalculateur.h"
#include "core/socle/ClasseFinalisable.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesRessource.h"

#include <bit>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Bits 1 to 62, the weeks the values can hold; bits 0 and 63 stay out.
constexpr uint64_t CyclesDesValeurs = 0x7FFFFFFFFFFFFFFEull;

// Returns the dimensions by value so that the constructor can pass them to its base class from the
// initializer list.
TypeInfoGrilleCalcul DimensionsDe(TBaseViVur &ABase) {
    TypeInfoGrilleCalcul d;
    ABase.ParametresGrille->GetDimensions(d);
    return d;
}

// The reserve of the relaxed counters, shared by every relaxed values object.
class TReserveVIAssouplie : public TClasseFinalisable {
public:
    // Creates the reserve on first use and registers the class for finalisation at that moment, so
    // a run that never relaxes anything allocates nothing.
    static TReserveVI &Instance() {
        if (!FInstance) {
            FInstance = new TReserveVI();
            if (EstTracable(tcProfilage))
                EcrireLigneTrace(u"Initialisation du module VuzValeursPlacesAssouplies."_s);
            EnregistrerClasse<TReserveVIAssouplie>();
        }
        return *FInstance;
    }
    static bool Existe() { return FInstance != nullptr; }
    static void Finaliser() {
        if (FInstance && EstTracable(tcProfilage))
            EcrireLigneTrace(u"Finalisation du module VuzValeursPlacesAssouplies."_s);
        delete FInstance;
        // Back to null so that Existe answers false and a later Instance builds a new reserve
        // instead of returning freed memory.
        FInstance = nullptr;
    }

private:
    static inline TReserveVI *FInstance = nullptr;
};

} // namespace

// The set is built once, at the first call. It is the gate of the whole mechanism: a cause outside
// it is forbidden outright, even while a violable constraint is attached.
const TypeDiagnostics &DiagnosticsAssouplissables() {
    static const TypeDiagnostics diagnostics = [] {
        TypeDiagnostics r = DiagnosticsDesIntervalles(
            {{DiagMaximumHoraireRessourceJourneeAB, DiagSuccessionMatiere},
             {DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours},
             {DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ},
             {DiagPoidsPedagogiquesJournee, DiagSitesIncompatiblesDureeTrajet},
             {DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee}});
        for (TypeDiagnostic d : {DiagDemiPensionPasDeService, DiagPicOccupation, DiagOrdreHebdo,
                                 DiagJoursEcourtesGarantis, DiagMatieresEcartDj})
            r.Inclure(d);
        return r;
    }();
    return diagnostics;
}

// --- TValeursPlacesAssouplies

TValeursPlacesAssouplies::TValeursPlacesAssouplies(TBaseViVur &ABase)
    : TValeursPlaces(DimensionsDe(ABase)), FBase(ABase),
      FAssouplissements(JeuDAssouplissements(ABase)), FViolations(size_t(NombrePlaces())) {
    // The object starts with no constraint attached, so it behaves like plain values until
    // SetContrainteViolable is called.
    GarderViolable(nullptr);
}

// The pointer and the neutral flag have to change together. If the flag stayed neutral with a
// constraint attached, the prohibitions would be handled as plain ones and no violation would be
// weighed.
void TValeursPlacesAssouplies::GarderViolable(TViolable *AViolable) {
    FContrainteViolable = AViolable;
    // Without a violable constraint both per-place prohibitions are the plain ones.
    SetActionsNeutres(AViolable == nullptr);
}

TValeursPlacesAssouplies::~TValeursPlacesAssouplies() {
    FContrainteViolable = nullptr;
    FAssouplissements = nullptr;
    FViolations.clear();
}

// Frees the list of each place but keeps the slots, whose number is fixed by the constructor. The
// cursor is reset as well, since it may point into a list that has just been freed.
void TValeursPlacesAssouplies::ViderViolations() {
    for (auto &l : FViolations) l.reset();
    FListeParcours = nullptr;
    FIndiceParcours = 0;
}

void TValeursPlacesAssouplies::Initialiser(TContexteContraintes *AContexte,
                                           TDiagnostics *ADiagnostics,
                                           TDiagnostics *ADiagsAssouplis, TypeDomaine ADomaine,
                                           bool AAvecSurDiagnostic) {
    // Detached before the base class resets the values, so that a constraint left from the
    // previous evaluation is not questioned in the meantime.
    GarderViolable(nullptr);
    TValeursPlaces::Initialiser(AContexte, ADiagnostics, ADiagsAssouplis, ADomaine,
                                AAvecSurDiagnostic);
    ViderViolations();
}

// Copies the values but not the recorded violations: this object ends with none, and
// TransfererViolationsDe moves them place by place when they are wanted. The relaxations are taken
// from the source only if this object has none.
void TValeursPlacesAssouplies::Copier(const TValeursPlaces &ASource) {
    TValeursPlaces::Copier(ASource);
    if (!FAssouplissements)
        if (const auto *s = dynamic_cast<const TValeursPlacesAssouplies *>(&ASource))
            FAssouplissements = s->FAssouplissements;
    ViderViolations();
}

void TValeursPlacesAssouplies::SetContrainteViolable(TViolable *AViolable) {
    // Every cousin of every constraint comes here: the manager is looked up only for a
    // relaxable diagnostic.
    if (!AViolable ||
        !DiagnosticsAssouplissables().Contient(AViolable->DiagnosticPourViolation())) {
        GarderViolable(nullptr);
        return;
    }
    const TGestionViolationsBase *m = GestionViolationsBase(FBase);
    // A manager that merely retains potential violations also keeps the constraint attached:
    // violations are then recorded, while DomaineViolationAcceptee still refuses them because
    // management is not active.
    GarderViolable(m && (m->GestionActive() || m->RetenirViolationsPotentielles()) ? AViolable
                                                                                   : nullptr);
}

// Records a violation at a place, limited to the requested weeks, or merges its weeks into a
// similar one: {1, 2} added to {2, 3} gives a single entry with {1, 2, 3}. Returns null when no
// week is left or the place is outside the grid. The list owns the result, and the pointer
// survives later insertions because the entries are held through unique_ptr.
TViolationPotentielle *
TValeursPlacesAssouplies::EnregistrerViolation(TypeDomaine ADomaine, int32_t APlace,
                                               std::unique_ptr<TViolationPotentielle> AViolation) {
    AViolation->FDomaine = AViolation->FDomaine * ADomaine;
    if (AViolation->FDomaine.EstVide() || !EstPlace(APlace)) return nullptr;
    auto &liste = FViolations[size_t(APlace)];
    if (!liste) liste = std::make_unique<TListeViolations>();
    for (auto &v : *liste)
        if (v->EstFusionnableAvec(*AViolation)) {
            v->FDomaine.AjouterDomaine(AViolation->FDomaine);
            return v.get();
        }
    liste->push_back(std::move(AViolation));
    return liste->back().get();
}

// Decides in which weeks a recorded violation may stand; an empty result refuses it. Two grounds
// are followed side by side: plus, granted by the active relaxation set, and force, granted by a
// forced violation. Each has its own threshold test, and the quota on similar violations applies
// to both. APlace must be a valid place, which holds because EnregistrerViolation returned an
// entry for it.
TypeDomaine TValeursPlacesAssouplies::DomaineViolationAcceptee(
    TypeDomaine ADomaine, const TViolationPotentielle &AViolation, int32_t APlace,
    const TypeDeltaSeuilViolation &ADelta) {
    TAssouplissement *r = FAssouplissements ? FAssouplissements->Element(AViolation) : nullptr;
    const TGestionViolationsBase *m = GestionViolationsBase(FBase);
    if (!r || !m || !m->GestionActive()) return TypeDomaine();
    const TypeIdentiteViolation &id = AViolation.FIdentite;
    const TypeDomaine vd = AViolation.FDomaine * ADomaine;
    // The forced violations of the run under way.
    int32_t n = 0;
    TypeDomaine force;
    uint32_t numeroForce = 0;
    const TypeViolationForcee *forcee = nullptr;
    if (m->AvecViolationsForcees()) {
        forcee = m->ViolationForcee(id, numeroForce);
        // A part of a class with no forced violation of its own falls back on the one set for its
        // class.
        if (!forcee && id.FGenreRessource == TypeGenreRessource::PartieDivision) {
            TypeIdentiteViolation classe = id;
            classe.FGenreRessource = TypeGenreRessource::Classe;
            classe.FNumeroRessource = FBase.XiPartieDeClasse->GetNumeroClasse(id.FNumeroRessource);
            forcee = m->ViolationForcee(classe, numeroForce);
        }
        if (forcee) {
            force = forcee->FDomaineForce * vd;
            // The forced quota counts only if the forced weeks meet the weeks being weighed;
            // otherwise n stays 0.
            if (!force.EstVide()) n = m->NombreDeViolationsForceesFixees(id, vd);
        }
    }
    const bool jeuActif = FAssouplissements->JeuActif;
    // With an active relaxation the larger of the two quotas holds: 1 forced and 3 authorised give
    // 3. Without one, only a forced quota of at least 1 lets the evaluation go on.
    if (jeuActif && r->Actif())
        n = std::max(n, r->NbViolationsAutoriseesParRessource());
    else if (n < 1)
        return TypeDomaine();
    const uint32_t cours = Contexte ? Contexte->CoursAEvaluer.Numero : 0;
    TypeListeGenreRessourceEtNumero liees;
    FBase.RequetesRessource->RessourcesConcernees(
        liees,
        static_cast<const TContexteContraintesCours *>(Contexte)
            ? static_cast<const TContexteContraintesCours *>(Contexte)->DateEffet()
            : TypeDateEffet(),
        id.FGenreRessource, id.FNumeroRessource, false, false, false, false);
    // The quota covers similar violations already known to the manager: with n at 2, one existing
    // violation leaves room for this one, and two refuse it.
    if (m->NombreDeViolationsSemblables(id, vd, cours, liees) >= n) return TypeDomaine();
    // The distinct diagnostics the resource would then break.
    const int32_t maxDiagnostics =
        int32_t(FBase.ParametresCalculateur->GetMaxContraintesParRessource());
    bool dansMaxDiagnostics = true;
    // A limit of zero means no limit, and dansMaxDiagnostics keeps its initial true.
    if (maxDiagnostics > 0) {
        TypeDiagnostics diags =
            m->DiagnosticsViolesPourRessource(id.FGenreRessource, id.FNumeroRessource, vd);
        diags.Inclure(id.FDiagnostic);
        // Violations waiting at the same place for the same resource and in common weeks would be
        // broken together with this one, so they count too. As diags is a set, a diagnostic met
        // twice counts once: with a limit of 2, one known diagnostic, this one and a different
        // pending one make 3, and the limit is passed.
        if (const auto &liste = FViolations[size_t(APlace)])
            for (const auto &v : *liste)
                if (v.get() != &AViolation && v->ConcerneLaMemeRessourceQue(id) &&
                    !v->FDomaine.EstDisjoint(vd))
                    diags.Inclure(v->FIdentite.FDiagnostic);
        int32_t compte = 0;
        for (int d = 0; d < NombreDiagnostics; ++d) compte += diags.Contient(TypeDiagnostic(d));
        dansMaxDiagnostics = compte <= maxDiagnostics;
    }
    TypeDomaine plus;
    // The limit on diagnostics and the test on similar days restrict only the relaxation's own
    // grant; a forced violation is not held back by them.
    if (jeuActif && dansMaxDiagnostics && !m->ViolationSemblableMemesJours(id, vd) &&
        r->ConditionEnPlus(id))
        plus = ADomaine;
    // Thresholds matter only when the constraint reports its limit as exceeded. Each grant is
    // emptied by its own test, so one can survive the other; the test on forcee also protects the
    // dereference that follows it.
    if (!ADelta.FRespecte) {
        if (!r->DansSeuilPlus(ADelta)) plus.Vider();
        if (!forcee || !r->DansSeuilForce(ADelta, force, *forcee)) force.Vider();
    }
    if (plus.EstVide() && force.EstVide()) return TypeDomaine();
    // When the request comes from relaxed counters, CommeResponsable has set this pointer and the
    // counters decide each week themselves. The forced number is sent as 0 once no forced week is
    // left.
    if (auto *vi = dynamic_cast<TValeursIntermediairesAssouplies *>(
            FContrainteViolable->ValeursIntermediairesResponsable))
        return vi->AccepterViolationsSurDomaine(plus, APlace, force.EstVide() ? 0 : numeroForce,
                                                force);
    return plus + force;
}

// Splits the weeks of a prohibition into accepted and refused ones, whose union is the requested
// domain. The violation is recorded before the decision, so it stays listed at the place even when
// refused.
TValeursPlacesAssouplies::TypeResultatEvaluation
TValeursPlacesAssouplies::EvaluerViolation(TypeDomaine ADomaine, int32_t APlace,
                                           TypeDiagnostic ACause) {
    TypeResultatEvaluation r;
    TypePreViolation pre;
    TypeDeltaSeuilViolation delta;
    // Asks the attached constraint for the current violation and its excess, which is why
    // constraints fill in their delta before forbidding a place.
    FContrainteViolable->SurRequeteViolation(pre, delta, r.Increment);
    // The proposed increment is put back to zero, so AccepterALaPlace leaves the values as they
    // are; relaxed counters adjust themselves in AccepterViolationCycle.
    r.Increment = 0;
    TViolationPotentielle *v = EnregistrerViolation(
        ADomaine, APlace, TViolationPotentielle::InstancierViolation(FBase, pre));
    // Without a recorded violation nothing is accepted, and the whole domain goes to Refuse.
    if (v) r.Accepte = DomaineViolationAcceptee(ADomaine, *v, APlace, delta) * ADomaine;
    r.Refuse = ADomaine - r.Accepte;
    if (EstTracable(tcEvaluationInterdiction) && !r.Accepte.EstVide())
        TracerLigneFormatee(u"         !assouplissement %p place %u dom %s diag %s"_s,
                            static_cast<const void *>(this), uint32_t(APlace), r.Accepte.ToString(),
                            StrDiagnostic(ACause));
    return r;
}

// Marks the weeks as suspect at the place instead of forbidding them, and notes the cause in each
// week's cell. The callers have checked the place, which is used as an index here without another
// test.
void TValeursPlacesAssouplies::AccepterALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                                TypeDiagnostic ACause, TypeGenreDiagnostic AGenre,
                                                int32_t AIncrement, const TypeArgsEtendus *AArgs) {
    const uint64_t cycles = ADomaine.Valeur & CyclesDesValeurs;
    if (!cycles) return;
    // Visits the set bits from the lowest up, clearing one at each turn: 0b1010 gives week 1, then
    // week 3.
    for (uint64_t b = cycles; b; b &= b - 1)
        DiagsCellule(uint32_t(std::countr_zero(b)), APlace).Inclure(ACause);
    FDiagsSales |= cycles;
    if (AIncrement) IncrementerValeur(TypeDomaine(cycles), APlace, AIncrement);
    TypeDomainesPlace &d = FDomaines[size_t(APlace)];
    d.Suspectes |= cycles;
    d.JusteSuspectes |= cycles;
    NoterJustes(APlace, APlace);
    if (FDiagnostics && FDiagsAssouplis)
        FDiagsAssouplis->Ajouter(TypeDomaine(cycles), uint32_t(APlace), ACause,
                                 AGenre == DiagnoPourRessource, AArgs ? AArgs->Mat1 : 0,
                                 AArgs ? AArgs->Mat2 : 0);
}

// With a single week there is no split: it is either wholly refused and forbidden, or accepted as
// suspect. On the relaxed path the result is true in both cases, so it does not tell the caller
// which one happened.
bool TValeursPlacesAssouplies::InterdireCycleALaPlace(uint32_t ACycle, int32_t APlace,
                                                      TypeDiagnostic ACauseDiagno,
                                                      TypeGenreDiagnostic AGenreDiagno,
                                                      const TypeArgsEtendus *AArgs) {
    // Weeks outside 1 to 62 cannot enter a domain of values, so they are left to the base class,
    // as are causes that cannot be relaxed.
    if (!FContrainteViolable || !DiagnosticsAssouplissables().Contient(ACauseDiagno) ||
        !EstPlace(APlace) || ACycle < 1 || ACycle > 62)
        return TValeursPlaces::InterdireCycleALaPlace(ACycle, APlace, ACauseDiagno, AGenreDiagno,
                                                      AArgs);
    TypeDomaine cycle;
    cycle.AjouterCycle(ACycle);
    const TypeResultatEvaluation r = EvaluerViolation(cycle, APlace, ACauseDiagno);
    if (!r.Refuse.EstVide())
        TValeursPlaces::InterdireCycleALaPlace(ACycle, APlace, ACauseDiagno, AGenreDiagno, AArgs);
    else
        AccepterALaPlace(cycle, APlace, ACauseDiagno, AGenreDiagno, r.Increment, AArgs);
    return true;
}

// Returns only the weeks really forbidden. If weeks 1 to 4 are asked for and week 2 is accepted,
// weeks 1, 3 and 4 go to the base class and week 2 becomes suspect, absent from the result.
TypeDomaine TValeursPlacesAssouplies::InterdireDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                                               TypeDiagnostic ACauseDiagno,
                                                               TypeGenreDiagnostic AGenreDiagno,
                                                               const TypeArgsEtendus *AArgs) {
    if (ADomaine.EstVide()) return TypeDomaine();
    // A hard cause (an occupation) stays hard even while a violable constraint is applied.
    if (!FContrainteViolable || !DiagnosticsAssouplissables().Contient(ACauseDiagno) ||
        !EstPlace(APlace))
        return TValeursPlaces::InterdireDomaineALaPlace(ADomaine, APlace, ACauseDiagno,
                                                        AGenreDiagno, AArgs);
    const TypeResultatEvaluation r = EvaluerViolation(ADomaine, APlace, ACauseDiagno);
    TypeDomaine interdit;
    if (!r.Refuse.EstVide())
        interdit = TValeursPlaces::InterdireDomaineALaPlace(r.Refuse, APlace, ACauseDiagno,
                                                            AGenreDiagno, AArgs);
    // Needs no test for an empty acceptance, as AccepterALaPlace returns at once when no week is
    // left.
    AccepterALaPlace(r.Accepte, APlace, ACauseDiagno, AGenreDiagno, r.Increment, AArgs);
    return interdit;
}

// Moves the whole list of a place out of the source, whatever the domain passed. The target's own
// list is dropped first, so it ends empty when the source has nothing there.
void TValeursPlacesAssouplies::TransfererViolationsDe(TValeursPlacesAssouplies &ASource,
                                                      TypeDomaine, int32_t APlace) {
    if (!EstPlace(APlace)) return;
    FViolations[size_t(APlace)].reset();
    if (APlace >= ASource.NombrePlaces()) return;
    auto &source = ASource.FViolations[size_t(APlace)];
    if (!source) return;
    // The source would otherwise go on walking a list that now belongs to another object.
    if (ASource.FListeParcours == source.get()) ASource.FListeParcours = nullptr;
    FViolations[size_t(APlace)] = std::move(source);
}

// Sets the cursor on the place and returns its first violation, or null. The object holds a single
// cursor, so starting on another place ends the walk under way.
TViolationPotentielle *TValeursPlacesAssouplies::PremiereViolationALaPlace(int32_t APlace) {
    FListeParcours = EstPlace(APlace) ? FViolations[size_t(APlace)].get() : nullptr;
    FIndiceParcours = 0;
    return ViolationSuivanteMemePlace();
}

// Must follow PremiereViolationALaPlace, which sets the cursor; without a list it returns null,
// and so it does at the end.
TViolationPotentielle *TValeursPlacesAssouplies::ViolationSuivanteMemePlace() {
    if (!FListeParcours) return nullptr;
    while (FIndiceParcours < FListeParcours->size())
        if (TViolationPotentielle *v = (*FListeParcours)[FIndiceParcours++].get()) return v;
    return nullptr;
}

int32_t TValeursPlacesAssouplies::NombreViolationsALaPlace(int32_t APlace) const {
    return EstPlace(APlace) && FViolations[size_t(APlace)]
               ? int32_t(FViolations[size_t(APlace)]->size())
               : 0;
}

// Builds a trace string with a colon before each number: diagnostics 12 and 40 give ":12:40".
// Violations with no week in common with the domain are left out.
QString TValeursPlacesAssouplies::StrNumerosViolations(TypeDomaine ADomaine, int32_t APlace) const {
    QString r;
    if (!EstPlace(APlace) || !FViolations[size_t(APlace)]) return r;
    for (const auto &v : *FViolations[size_t(APlace)])
        if (!v->FDomaine.EstDisjoint(ADomaine))
            r += u':' + QString::number(int(v->FIdentite.FDiagnostic));
    return r;
}

// Attaches the constraint's current violation to the places of a range without forbidding any. It
// serves breaches that exist wherever the course goes, such as a week already past its maximum.
void TValeursPlacesAssouplies::ViolationDelocalisee(TypeDomaine ADomaine, uint32_t ADebut,
                                                    uint32_t AFin, uint32_t ADuree,
                                                    const TMasqueCours *AMasque,
                                                    const TTableauDomaine *AExclus, TypeDiagnostic,
                                                    TypeGenreDiagnostic) {
    if (!FContrainteViolable) return;
    ParcourirPlage(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus,
                   [&](TypeDomaine d, int32_t p) -> TypeDomaine {
                       // Weeks already suspect at the place are skipped, so the violation goes
                       // only to the remaining ones.
                       const TypeDomaine libres = d - DomaineSuspect(p);
                       if (!libres.EstVide())
                           EnregistrerViolation(libres, p,
                                                TViolationPotentielle::InstancierViolation(
                                                    FBase, FContrainteViolable->PreViolation));
                       // An empty result for each place, since nothing is forbidden on this path.
                       return TypeDomaine();
                   });
}

// Reuses a counter object from the reserve when it offers one, and otherwise creates one that the
// reserve owns. Callers return it through LibererValeursIntermediaires and must not delete it.
TValeursIntermediaires *TValeursPlacesAssouplies::InstancierValeursIntermediaires() {
    TReserveVI &reserve = TReserveVIAssouplie::Instance();
    if (TValeursIntermediaires *vi = reserve.ChercherInstance(*this)) return vi;
    return reserve.AjouterInstance(std::make_unique<TValeursIntermediairesAssouplies>(*this));
}

void TValeursPlacesAssouplies::LibererValeursIntermediaires(TValeursIntermediaires *&AVI) {
    TReserveVI::LibererValeursIntermediaires(AVI);
}

void TValeursPlacesAssouplies::ViderValeursIntermediaires() {
    // Existe is asked first because Instance would create a reserve only to empty it. The base
    // class then clears its own.
    if (TReserveVIAssouplie::Existe()) {
        if (EstTracable(tcProfilage))
            TracerLigneFormatee(u"UReserveVIAssouplie.Count avant clear = %d"_s,
                                TReserveVIAssouplie::Instance().Count());
        TReserveVIAssouplie::Instance().Vider();
    }
    TValeursPlaces::ViderValeursIntermediaires();
}

int32_t TValeursPlacesAssouplies::NombreValeursIntermediairesEnReserve() {
    return TReserveVIAssouplie::Existe() ? TReserveVIAssouplie::Instance().Count() : 0;
}

// --- TValeursIntermediairesAssouplies

TValeursIntermediairesAssouplies::TValeursIntermediairesAssouplies(
    TValeursPlacesAssouplies &AValPlaces)
    : TValeursIntermediaires(AValPlaces), FDomaineInterdictionFerme(AValPlaces.NombrePlaces()) {}

// Null when the counters are attached to plain values, so the result must be tested before use.
TValeursPlacesAssouplies *TValeursIntermediairesAssouplies::ValeursPlacesAssouplies() const {
    return dynamic_cast<TValeursPlacesAssouplies *>(ValeursPlaces());
}

// Resets the counters, forgets the firm refusals and looks up the relaxation for the attached
// constraint. The constraint therefore has to be attached beforehand; otherwise FAssouplissement
// stays null and AccepterViolationCycle refuses each week.
void TValeursIntermediairesAssouplies::InitialiserValeurs(int32_t AValeur, TypeDomaine ADomaine) {
    TValeursIntermediaires::InitialiserValeurs(AValeur, ADomaine);
    FDomaineInterdictionFerme.Vider();
    FAssouplissement = nullptr;
    const TValeursPlacesAssouplies *v = ValeursPlacesAssouplies();
    const TViolable *violable = v ? v->ContrainteViolable() : nullptr;
    if (violable && v->Assouplissements() && v->Assouplissements()->JeuActif && v->Contexte)
        FAssouplissement = v->Assouplissements()->Element(
            violable->DiagnosticPourViolation(), v->Contexte->RessourceAEvaluer.Genre, ADomaine);
}

// Tries to accept a violation for one week at one place. On success the counter is corrected so
// that counting can go on; on failure the refusal becomes firm.
bool TValeursIntermediairesAssouplies::AccepterViolationCycle(uint32_t ACycle, int32_t APlace,
                                                              uint32_t ANumeroForcee) {
    // A firm refusal holds until the next InitialiserValeurs, so a week once refused is not
    // granted by a later request in the same count.
    if (FDomaineInterdictionFerme.Present(APlace, ACycle)) return false;
    TValeursPlacesAssouplies *v = ValeursPlacesAssouplies();
    const TGestionViolationsBase *m = v ? GestionViolationsBase(v->Base()) : nullptr;
    static const TypeViolationForcee aucune{};
    const TypeViolationForcee *forcee =
        ANumeroForcee && FAssouplissement && m ? m->ViolationForceeNumero(ANumeroForcee) : nullptr;
    int32_t increment = 0;
    const bool r =
        FAssouplissement && FAssouplissement->CalculerReincrement(
                                ACycle, APlace, ANumeroForcee != 0, forcee ? *forcee : aucune,
                                v ? v->ContrainteViolable() : nullptr, increment);
    if (r)
        Seuils().IncrementerValeur(ACycle, APlace, -increment);
    else
        FDomaineInterdictionFerme.Ajouter(ACycle, APlace);
    return r;
}

// Returns the weeks that AccepterViolationCycle grants among both grants, firm refusals removed.
// With plus {3, 4}, forced {4, 5} and week 3 firmly refused, only 4 and 5 are tried, both with the
// forced number.
TypeDomaine TValeursIntermediairesAssouplies::AccepterViolationsSurDomaine(
    TypeDomaine ADomainePlus, int32_t APlace, uint32_t ANumeroForcee, TypeDomaine ADomaineForce) {
    if (APlace < 0 || APlace >= FDomaineInterdictionFerme.Count()) return TypeDomaine();
    TypeDomaine d = (ADomainePlus + ADomaineForce) - FDomaineInterdictionFerme.GetDomaine(APlace);
    for (uint32_t c = 1; c <= 62; ++c)
        if (d.Contient(c) &&
            !AccepterViolationCycle(c, APlace, ADomaineForce.Contient(c) ? ANumeroForcee : 0))
            d.EnleverCycle(c);
    return d;
}

// Runs an action while the attached constraint names these counters as responsible. A prohibition
// raised during the action then reaches DomaineViolationAcceptee, which finds this object there
// and hands it the decision.
template <class A> decltype(auto) TValeursIntermediairesAssouplies::CommeResponsable(A &&AAction) {
    TValeursPlacesAssouplies *v = ValeursPlacesAssouplies();
    TViolable *violable = v ? v->ContrainteViolable() : nullptr;
    if (violable) violable->ValeursIntermediairesResponsable = this;
    struct TFin {
        TViolable *V;
        // The destructor clears the pointer after the action has returned or thrown; if it stayed,
        // a later prohibition unrelated to these counters would be sent to them.
        ~TFin() {
            if (V) V->ValeursIntermediairesResponsable = nullptr;
        }
    } fin{violable};
    return AAction();
}

// Leaves the counting to the base class and only surrounds it with CommeResponsable, as do the
// three overrides after it. Another decrementing method added without this wrapper would not give
// these counters the decision.
bool TValeursIntermediairesAssouplies::DecrementerCycleALaPlace(uint32_t ACycle, int32_t APlace,
                                                                TypeDiagnostic ACauseDiagno,
                                                                TypeGenreDiagnostic AGenreDiagno,
                                                                const TypeArgsEtendus &AArgs) {
    return CommeResponsable([&] {
        return TValeursIntermediaires::DecrementerCycleALaPlace(ACycle, APlace, ACauseDiagno,
                                                                AGenreDiagno, AArgs);
    });
}

TypeDomaine TValeursIntermediairesAssouplies::DecrementerDomaineALaPlace(
    TypeDomaine ADomaine, int32_t APlace, TypeDiagnostic ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus &AArgs) {
    return CommeResponsable([&] {
        return TValeursIntermediaires::DecrementerDomaineALaPlace(ADomaine, APlace, ACauseDiagno,
                                                                  AGenreDiagno, AArgs);
    });
}

bool TValeursIntermediairesAssouplies::DecrementerBitsCycleALaPlace(
    uint32_t ACycle, int32_t APlace, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
    const TypeArgsEtendus &AArgs) {
    return CommeResponsable([&] {
        return TValeursIntermediaires::DecrementerBitsCycleALaPlace(ACycle, APlace, ACauseDiagno,
                                                                    AGenreDiagno, AArgs);
    });
}

// Returns the base result unchanged; accepted weeks have already been corrected in the counters by
// the time the call comes back.
TypeDomaine TValeursIntermediairesAssouplies::DecrementerBitsDomaineALaPlace(
    TypeDomaine ADomaine, int32_t APlace, TypeDiagnostic ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus &AArgs) {
    return CommeResponsable([&] {
        return TValeursIntermediaires::DecrementerBitsDomaineALaPlace(
            ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
    });
}
