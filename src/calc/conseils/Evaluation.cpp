/*
 * Evaluates where a course can go on a grid of days and slots. The master context fixes the grid
 * and the start places, the evaluation context trims them to the duration, and constraints judge
 * each place. TEvaluateur::CreerEvaluation sets the order: initialise the master, make the
 * context, make the constraints, complete the cousinages, apply the constraints and keep those
 * that return true. Cousin constraints gather their findings per place while being applied and
 * share the direct blockers through the context. Later calls on the evaluation run through the
 * kept constraints.
 */
#include "calc/conseils/Evaluation.h"

#include "core/socle/ChaineRessource.h"
#include "core/systeme/Path.h"

#include <algorithm>

TAV_RESSOURCE(Evaluation, RS_GrilleTropCourte,
              "Evaluation pour cette durée impossible, grille trop courte")
TAV_RESSOURCE(Evaluation, RS_NonImplemente,
              "Pour exploiter cette fonctionnalité il faut l'implémenter.")

namespace EvaluationConseils {

// --- grid helpers ---

TypeGrille GrilleDeCoins(const TypeCoordGrille &ADebut, const TypeCoordGrille &AFin) {
    // Both corners belong to the grid: days 1 to 3 and slots 2 to 5 give 3 days of 4 slots.
    TypeGrille r;
    r.CoordDebut = ADebut;
    r.NbJours = AFin.Jour - ADebut.Jour + 1;
    r.NbHoraires = AFin.Horaire - ADebut.Horaire + 1;
    // Corners in reverse order on either axis give an empty grid, with both counts at 0. Callers
    // rely on this when a computed range closes up, as when a window falls wholly outside the
    // grid.
    if (r.NbJours <= 0 || r.NbHoraires <= 0) r.NbJours = r.NbHoraires = 0;
    return r;
}

// Gives the start slots at which an item of ADureeItem would overlap an occupation starting at
// ACoord, on that day. An occupation of 2 slots from slot 4 and an item of 3 give starts 4 - 3 + 1
// = 2 to 4 + 2 - 1 = 5, clipped to the grid.
TypeGrille FenetreSuperposition(const TypeGrille &AGrille, const TypeCoordGrille &ACoord,
                                int32_t ADureeOccupation, int32_t ADureeItem) {
    if (AGrille.EstVide() || ACoord.EstInvalide() || !AGrille.ContientJour(ACoord.Jour)) return {};
    const int32_t debut = std::max(AGrille.CoordDebut.Horaire, ACoord.Horaire - ADureeItem + 1);
    const int32_t fin = std::min(AGrille.CoordFin().Horaire, ACoord.Horaire + ADureeOccupation - 1);
    return GrilleDeCoins({ACoord.Jour, debut}, {ACoord.Jour, fin});
}

// Moves down the slots of a day, then to the first slot of the next: with slots 0 to 4, day 1 slot
// 4 is followed by day 2 slot 0. On false ACoord has left the grid and must not be used.
bool CoordSuivante(const TypeGrille &AGrille, TypeCoordGrille &ACoord) {
    if (++ACoord.Horaire > AGrille.CoordFin().Horaire) {
        ++ACoord.Jour;
        ACoord.Horaire = AGrille.CoordDebut.Horaire;
    }
    return ACoord.Jour <= AGrille.CoordFin().Jour;
}

// --- TContexteMaster ---

TContexteMaster::TContexteMaster(const TypeGrille &AGrille, TypeDomaine ADomaine)
    : Grille(AGrille), Domaine(ADomaine), GrillePlaces(AGrille) {}

// Places are numbered slot by slot, one day after another: with 8 slots a day, place 19 is day 2,
// slot 3. The full Grille serves here rather than GrillePlaces, so narrowing the start places does
// not change the numbering.
TypeCoordGrille TContexteMaster::PlaceEnCoord(uint32_t APlace) const {
    // Also keeps the division below from dividing by zero.
    if (Grille.NbHoraires <= 0) return {};
    const uint32_t h = uint32_t(Grille.NbHoraires);
    if (APlace / h >= uint32_t(Grille.NbJours)) return {};
    return {int32_t(APlace / h), int32_t(APlace % h)};
}

uint32_t TContexteMaster::CoordEnPlace(const TypeCoordGrille &ACoord) const {
    // The empty coordinate becomes the first number past the grid, which PlaceEnCoord turns back
    // into an empty coordinate: with 5 days of 8 slots, 40 / 8 = 5 is no longer a day of the grid.
    if (ACoord.Jour < 0 && ACoord.Horaire < 0) return uint32_t(Grille.NbCases());
    return uint32_t(ACoord.Jour * Grille.NbHoraires + ACoord.Horaire);
}

void TContexteMaster::SetGrillePlaceUnique(uint32_t APlace) {
    SetGrillePlaceUnique(PlaceEnCoord(APlace));
}

void TContexteMaster::SetGrillePlaceUnique(const TypeCoordGrille &ACoord) {
    // A place outside the grid leaves no start place rather than a grid of the empty
    // coordinate, which later conversions would read as a day -1.
    GrillePlaces = Grille.Contient(ACoord) ? GrilleDeCoins(ACoord, ACoord) : TypeGrille{};
}

// Trims the start places so that the course ends within the day. With last slot 7 and a duration
// of 3, the last start is 7 - 3 + 1 = 5, or the last slot of GrillePlaces if that comes earlier.
TypeGrille TContexteMaster::GrilleEvaluationPourDuree(uint32_t ADuree) const {
    if (GrillePlaces.EstVide()) return {};
    const int32_t dernier =
        std::min(Grille.CoordFin().Horaire - int32_t(ADuree) + 1, GrillePlaces.CoordFin().Horaire);
    if (dernier - GrillePlaces.CoordDebut.Horaire + 1 < 0)
        throw EArgumentException(ChargerChaineRessourceTraduite(Evaluation_RS_GrilleTropCourte));
    return GrilleDeCoins(GrillePlaces.CoordDebut, {GrillePlaces.CoordFin().Jour, dernier});
}

// --- TContexteEval ---

TContexteEval::TContexteEval(std::unique_ptr<TContexteMaster> AMaster, uint32_t ANumero,
                             uint32_t ADuree)
    : Numero(ANumero), Grille(AMaster->GrilleEvaluationPourDuree(ADuree)),
      Domaine(AMaster->Domaine), Duree(ADuree), FMaster(std::move(AMaster)) {}

TContexteEval::~TContexteEval() = default;

void TContexteEval::AjouterGenantDirect(const TypeCoordGrille &ACoord, uint32_t ANumero,
                                        TypeDomaine ADomaine) {
    // Created at the first blocker, so a null pointer means none was recorded and readers must
    // test for it. It covers the master's grid rather than the trimmed one of this context.
    if (!FGenantsDirects) FGenantsDirects = std::make_unique<TDomaineParIdParPlace>(GrilleMaster());
    FGenantsDirects->AjouterDomaine(ACoord, ANumero, ADomaine);
}

void TContexteEval::Rebrancher() {
    // A call that reaches this base version throws; a context that can be reconnected has to
    // supply its own.
    throw ENotImplemented(ChargerChaineRessourceTraduite(Evaluation_RS_NonImplemente));
}

// --- TContrainteCousins ---

void TContrainteCousins::Declarer() {
    SansSoustractionGenants = SansSoustractionGenantsDirects();
    // The resource must know the needed kinds before the cousinages are gathered, since Appliquer
    // later asks it for these same kinds. A constraint may have no resource.
    if (Ressource) Ressource->AjouterDependancesCousinages(DependancesGerees());
}

// Collects the constraint's findings for all places at once, handing each accepted cousinage to
// the handler of its kind. The result decides whether CreerEvaluation keeps the constraint or
// destroys it.
bool TContrainteCousins::Appliquer() {
    // Made before anything else, because the preparation and the contributions may already record
    // references in it.
    Infos = std::make_unique<TInfosParPlace>(Contexte->GrilleMaster());
    PreparerCousinages();
    const TypeDependancesCousinages gerees = DependancesGerees();
    for (TypeDependanceCousinage genre :
         {cFixe, cSynchrone, cSynchroneSelf, cHorsDomaine, cHorsDomaineSelf, cNonPlace}) {
        // Without a resource no kind contributes, yet TerminerCousinages still runs and gives the
        // answer.
        if (!gerees.Contient(genre) || !Ressource) continue;
        // A copy: a contribution may not change the list it walks.
        const std::vector<TCousinage *> cousinages = Ressource->GetCousinages(genre);
        for (const TCousinage *k : cousinages) {
            if (!AccepterCousinage(*k, genre)) continue;
            switch (genre) {
            case cFixe: ContribuerCousinageFixe(*k); break;
            case cSynchrone:
            case cSynchroneSelf: ContribuerCousinageSynchrone(*k); break;
            case cHorsDomaine: ContribuerCousinageHorsDomaine(*k, false); break;
            case cHorsDomaineSelf: ContribuerCousinageHorsDomaine(*k, true); break;
            case cNonPlace: ContribuerCousinageNonPlace(*k); break;
            }
        }
    }
    return TerminerCousinages();
}

bool TContrainteCousins::AccepterCousinage(const TCousinage &ACousinage,
                                           TypeDependanceCousinage AGenre) {
    // Cousins outside the domain skip the tests below, which would turn away those disjoint from
    // the evaluated domain.
    if (AGenre == cHorsDomaine || AGenre == cHorsDomaineSelf) return true;
    // With ControleJour a cousin must also be placed on a day of the evaluation's grid: for days 0
    // to 4, one on day 5 or without a coordinate is refused. Synchronous cousins are exempt and go
    // through the domain test alone.
    if (ControleJour && AGenre != cSynchrone && AGenre != cSynchroneSelf) {
        if (ACousinage.DomaineCousinageTousJours.EstDisjoint(Contexte->Domaine)) return false;
        return !ACousinage.CoordCousin.EstInvalide() &&
               Contexte->Grille.ContientJour(ACousinage.CoordCousin.Jour);
    }
    return !ACousinage.DomaineCousinageTousJours.EstDisjoint(Contexte->Domaine);
}

void TContrainteCousins::ReferencerCousinage(const TypeCoordGrille &ACoord,
                                             const TCousinage &ACousinage, uint32_t AReference) {
    TypeDomaine d = ACousinage.GetDomaineCousinage(ACoord.Jour);
    // Weeks in which the same cousin is already a direct blocker at this place are removed, so
    // that the conflict is not referenced twice. If the cousinage covers weeks 1, 2 and 3 and week
    // 2 is recorded, 1 and 3 remain.
    if (!SansSoustractionGenants && Contexte->GenantsDirects())
        d = d - Contexte->GenantsDirects()->GetDomaine(ACoord,
                                                       ACousinage.NumeroCousin(Contexte->Numero));
    if (!d.EstVide()) Infos->AjouterReferenceSurDomaine(ACoord, AReference, &ACousinage, d);
}

// Here the caller has already worked out the domain: direct blockers are not subtracted and the
// reference is 0.
void TContrainteCousins::ReferencerCousinageSurDomaine(const TypeCoordGrille &ACoord,
                                                       const TCousinage &ACousinage,
                                                       TypeDomaine ADomaine) {
    if (!ADomaine.EstVide()) Infos->AjouterReferenceSurDomaine(ACoord, 0, &ACousinage, ADomaine);
}

// --- TEvaluateurDomainePossibilite ---

TEvaluateurDomainePossibilite::TEvaluateurDomainePossibilite(TEvaluation &AEvaluation)
    : FEvaluation(AEvaluation), FDiagnostic(AEvaluation.CreerDiagnostic()) {
    // KAucune marks a cycle whose category has not been worked out yet.
    FCategoriesParCycle.fill(KAucune);
}

// Must run before the cycles of a new place are queried: it forgets the categories of the previous
// place and fills the diagnosis for this one.
void TEvaluateurDomainePossibilite::Initialiser(const TypeCoordGrille &ACoord,
                                                TypeDomaine ADomaine) {
    FCategorie = KAucune;
    FCategoriesParCycle.fill(KAucune);
    FDiagnostic->Clear();
    FDiagnostic->SetDomaineDiag(ADomaine);
    // The true keeps EvaluerPlace from clearing the diagnosis again after its domain has been set.
    FEvaluation.EvaluerPlace(ACoord, *FDiagnostic, true);
    // The evaluation owns this evaluator: a counted reference back to it would keep both
    // alive for ever.
    FDiagnostic->DeclarerDependance(nullptr);
}

// The cached categories remain until the next Initialiser, but a cycle not yet looked up would now
// be judged on an emptied diagnosis.
void TEvaluateurDomainePossibilite::Finaliser() { FDiagnostic->Clear(); }

// Works out a category on first request and remembers it for the place. Cycles beyond the array
// are worked out at each call.
uint8_t TEvaluateurDomainePossibilite::CategorieDuCycle(uint32_t ACycle) {
    if (ACycle >= FCategoriesParCycle.size())
        return FDiagnostic->CategoriserSymptomesSemaine(ACycle);
    uint8_t &c = FCategoriesParCycle[ACycle];
    if (c == KAucune) c = FDiagnostic->CategoriserSymptomesSemaine(ACycle);
    return c;
}

void TEvaluateurDomainePossibilite::ContribuerCycle(uint32_t ACycle, TypeValeurCycle &AValeur) {
    const uint8_t c = CategorieDuCycle(ACycle);
    // The highest category among the contributed cycles wins. Raising it resets ValReduite, since
    // the value gathered so far belonged to the lower category.
    if (c > AValeur.Categorie) {
        AValeur.Categorie = c;
        AValeur.ValReduite = 0;
    }
}

// The first forcable cycle sets the category, and later cycles must match it. If cycle 1 has
// category 2, another cycle of category 2 is accepted, while one of category 3 gets
// cCycleRefuseSaturation if forcable and cCycleRefuseDur if not.
TypeAcceptationCycle TEvaluateurDomainePossibilite::AccepterCycle(uint32_t ACycle, bool,
                                                                  TypeDomaine &) {
    const uint8_t c = CategorieDuCycle(ACycle);
    const bool nonForcable = FDiagnostic->CategorieNonForcable(c);
    if (FCategorie == KAucune) {
        if (nonForcable) return cCycleRefuseDur;
        FCategorie = c;
        return cCycleAccepte;
    }
    if (c == FCategorie) return cCycleAccepte;
    return nonForcable ? cCycleRefuseDur : cCycleRefuseSaturation;
}

// --- TEvaluation ---

TEvaluation::TEvaluation(std::unique_ptr<TContexteEval> AContexte)
    : TObjetInterfacable(true), FContexte(std::move(AContexte)) {}

// The result says whether the place lies in the grid, not whether it is possible; for that the
// caller asks the diagnosis.
bool TEvaluation::EvaluerPlace(const TypeCoordGrille &ACoord, TDiagnosticPlace &ADiag,
                               bool AContinuation) {
    if (!AContinuation) ADiag.Clear();
    // The diagnosis holds a counted reference to the evaluation, which stays alive as long as the
    // diagnosis depends on it.
    ADiag.DeclarerDependance(TPtr<IInterface>(CommeInterface()));
    const bool dedans = FContexte->Grille.Contient(ACoord);
    // A diagnosis carried on from an earlier call may already be complete, and then receives
    // nothing more.
    if (ADiag.Complet()) return dedans;
    if (dedans) {
        for (const std::unique_ptr<TContrainte> &c : FContraintes) {
            // Stopping early means the symptoms found can depend on the order in which the
            // constraints were added.
            if (ADiag.Complet()) break;
            c->CalculerDiagnostic(ACoord, ADiag);
        }
    } else
        ADiag.SetSymptomeHorsGrille(FContexte->Domaine);
    return dedans;
}

void TEvaluation::EvaluerValeurPlace(const TypeCoordGrille &ACoord, TValeurPlace &AValeur,
                                     bool AContinuation) {
    if (!AContinuation) AValeur.Clear();
    // Outside the grid the value stays cleared, or unchanged when continuing. Unlike a diagnosis,
    // a value has no early stop: each kept constraint contributes.
    if (!FContexte->Grille.Contient(ACoord)) return;
    for (const std::unique_ptr<TContrainte> &c : FContraintes) c->CalculerValeur(ACoord, AValeur);
}

TypeNumerosEtDomainesCycle
TEvaluation::GenantsDirectsALaPlace(const TypeCoordGrille &ACoord) const {
    const TDomaineParIdParPlace *g = FContexte->GenantsDirects();
    return g ? g->GetNumerosEtDomaines(ACoord) : TypeNumerosEtDomainesCycle();
}

void TEvaluation::CompterPlacesPossiblesParJour(MappingIntegerInteger &ANombres,
                                                TDiagnosticPlace &ADiag) {
    ANombres.Clear();
    const TypeGrille &g = FContexte->Grille;
    // The loop evaluates a place before it tests for the end, so an empty grid must be turned away
    // here.
    if (g.EstVide()) return;
    TypeCoordGrille p = g.CoordDebut;
    do {
        // ADiag is working space, cleared for each place; afterwards it holds the last place
        // examined, not a total.
        if (EvaluerPlace(p, ADiag, false) && ADiag.PlacePossible())
            ANombres.SetValue(p.Jour, ANombres.GetValue(p.Jour) + 1);
    } while (CoordSuivante(g, p));
}

TypeEvaluateursDomaines TEvaluation::GetEvaluateursDomaines() {
    // Each call adds a new evaluator. The evaluation owns it, so the returned pointer is valid
    // until Vider.
    FEvaluateursDomaines.push_back(std::make_unique<TEvaluateurDomainePossibilite>(*this));
    return {FEvaluateursDomaines.back().get()};
}

void TEvaluation::Vider() {
    FContraintes.clear();
    FEvaluateursDomaines.clear();
    FCategories.Vider();
}

void TEvaluation::AjouterContrainte(std::unique_ptr<TContrainte> AContrainte) {
    // The categories are read before the move, which leaves AContrainte null.
    FCategories = FCategories + AContrainte->GetCategories();
    FContraintes.push_back(std::move(AContrainte));
}

void TEvaluation::Destroy() {
    // Constraints and domain evaluators go before the context, because constraints hold a pointer
    // to it.
    Vider();
    FContexte.reset();
    TObjetInterfacable::Destroy();
}

// --- TEvaluateur ---

TEvaluateur::TEvaluateur(std::vector<TInitialiseurContexteClass> AInitialiseurs,
                         std::vector<TMetaContrainteClass> AMetasContraintes)
    : FInitialiseurs(std::move(AInitialiseurs)), FMetasContraintes(std::move(AMetasContraintes)) {}

TPtr<TEvaluation> TEvaluateur::CreerEvaluation(uint32_t ANumero,
                                               std::unique_ptr<TContexteMaster> AMaster,
                                               uint32_t ADuree) {
    // Initialisers work on the master before the context is made, since the context copies its
    // grid and domain from the master at construction.
    for (TInitialiseurContexteClass creer : FInitialiseurs) creer()->Initialiser(*AMaster);
    std::unique_ptr<TContexteEval> c = CreerContexte(ANumero, std::move(AMaster), ADuree);
    // c is moved away on the next line, but the object stays at the same address under the
    // evaluation's ownership, so this reference remains valid.
    TContexteEval &contexte = *c;
    TPtr<TEvaluation> e = CreerEvaluationContexte(std::move(c));
    // Every constraint is made before any cousinage exists and applied once all exist.
    std::vector<TListeContraintes> listes(FMetasContraintes.size());
    // Each generator fills its own list, and walking the lists in turn keeps the order of
    // FMetasContraintes in the evaluation.
    for (size_t i = 0; i < FMetasContraintes.size(); ++i) FMetasContraintes[i](listes[i], contexte);
    CompleterContexte(contexte);
    for (TListeContraintes &l : listes)
        for (std::unique_ptr<TContrainte> &k : l) {
            // A constraint that returns false has nothing to add to later evaluations and is
            // destroyed at once, before the next one is applied.
            if (k->Appliquer())
                e->AjouterContrainte(std::move(k));
            else
                k.reset();
        }
    return e;
}

} // namespace EvaluationConseils
