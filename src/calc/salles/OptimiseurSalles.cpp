/*
 * Moves the courses of a room group between its rooms so that the reference resources, such as
 * teachers or classes, change rooms less, stay more in their preferred room and fit the seats.
 * Preparer gathers the placed room relations and splits them into isolated ones and lots of
 * neighbours in time. OptimiserSalles moves the isolated ones directly, then runs resolver passes
 * of growing depth on the lots, where AccepterLot compares a proposed state with the last accepted
 * evaluation. Evaluations follow the order of FRessourcesRef plus a final total, so Preparer must
 * run before them.
 */
#include "calc/salles/OptimiseurSalles.h"

#include "calc/analyse/CoursComplexe.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/grille/RangeurBoites.h"
#include "calc/traces/NomsAffichage.h"
#include "core/objets/Progression.h"
#include "core/socle/ChaineRessource.h"
#include "data/journal/Tracable.h"
#include "data/publication/PublisherBaseXi.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/horaires/Recreation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesEffectif.h"

#include <algorithm>

TAV_RESSOURCE(OptimiseurSalles, RS_ControleurInvalide,
              "le contrôleur devrait être IControleurOptimSalle")
TAV_RESSOURCE(OptimiseurSalles, RS_GroupesNonRepartis,
              "n'optimiser que des groupes entièrement répartis")
TAV_RESSOURCE(OptimiseurSalles, RS_LotPasse, "Lot passé car ne comporte pas %1")
TAV_RESSOURCE(OptimiseurSalles, RS_AmeliorationRessource, "Amélioration trouvée pour %1 (%2)")
TAV_RESSOURCE(OptimiseurSalles, RS_AmeliorationCapacites, "Amélioration trouvée pour capacités")

namespace {

// Gives a sign rather than a difference, so that distant values cannot overflow.
int32_t ComparerEntiers(int32_t A, int32_t B) { return A > B ? 1 : A < B ? -1 : 0; }

// The accumulator grows to the longest evaluation, new entries zero.
void CumulerEvaluations(TypeEvaluationLot &ACumul, const TypeEvaluationLot &AEvaluation) {
    if (ACumul.size() < AEvaluation.size()) ACumul.resize(AEvaluation.size());
    for (qsizetype k = 0; k < AEvaluation.size(); ++k) ACumul[k].Cumuler(AEvaluation[k]);
}

} // namespace

// A room appears once in a cell, and adding it again widens its weeks: room 12 on weeks {1,2},
// then on {2,3}, leaves one entry with {1,2,3}.
void TOptimiseurSalles::AjouterSalle(TypeCaseGrille &ACase, uint32_t ASalle,
                                     TypeDomaine ASemaines) {
    for (TypeSalleSemaines &p : ACase)
        if (p.Salle == ASalle) {
            p.Semaines = p.Semaines + ASemaines;
            return;
        }
    ACase.push_back({ASalle, ASemaines});
}

// --- TypeCriteresOptimSalle ---

void TypeCriteresOptimSalle::Cumuler(const TypeCriteresOptimSalle &B) {
    NbChangements += B.NbChangements;
    TempsHorsSallePref += B.TempsHorsSallePref;
    // EvaluerLot writes capacity figures in the total entry alone, so within one evaluation the
    // maximum simply keeps them. Across lots it keeps the worst lot for each figure, not a sum:
    // lots with 1 and 4 courses short of seats give 4.
    NbCoursCapaciteInsuffisante =
        std::max(NbCoursCapaciteInsuffisante, B.NbCoursCapaciteInsuffisante);
    TotalCapaciteManquante = std::max(TotalCapaciteManquante, B.TotalCapaciteManquante);
}

// The sign tells better or worse than B, the size tells where: 0 is equal, -1 a loss of capacity,
// and i + 2 the rank of the first criterion that differs. With the strategy {cCompChangements,
// cCompSallePref}, equal changes and less time outside the preferred room give 1 + 2 = 3.
TypeNiveauAmeliore
TypeCriteresOptimSalle::AmeliorationSur(const TypeCriteresOptimSalle &B,
                                        std::span<const TypeCritereOptim> AStrategie) const {
    // B comes first in these comparisons because smaller figures are better: a positive sign means
    // this evaluation improves on B. Missing seats are compared when the number of courses short
    // of seats is equal.
    int32_t cap = ComparerEntiers(B.NbCoursCapaciteInsuffisante, NbCoursCapaciteInsuffisante);
    if (cap == 0) cap = ComparerEntiers(B.TotalCapaciteManquante, TotalCapaciteManquante);
    // A capacity loss outranks the strategy, even one without cCompCapacite. A capacity gain, in
    // contrast, counts when the strategy lists that criterion, and otherwise leaves the result to
    // the others.
    if (cap < 0) return -1;
    for (size_t i = 0; i < AStrategie.size(); ++i) {
        int32_t v = 0;
        switch (AStrategie[i]) {
        case cCompChangements: v = ComparerEntiers(B.NbChangements, NbChangements); break;
        case cCompSallePref: v = ComparerEntiers(B.TempsHorsSallePref, TempsHorsSallePref); break;
        case cCompCapacite: v = cap; break;
        }
        // The first criterion that differs settles the result, so a lower absolute value means a
        // more important criterion. Callers compare these ranks with each other.
        if (v > 0) return int32_t(i) + 2;
        if (v < 0) return -(int32_t(i) + 2);
    }
    return 0;
}

// --- the group ---

bool GroupeEntierementReparti(const TBaseViVur &ABase, uint32_t AGroupe, TypeDomaine ADomaine) {
    // A course still attached to the group itself or to a direct sub-group has no actual room yet,
    // so one such placed course makes the answer false. Parent courses are ignored here, as they
    // are in RelationsDuGroupe.
    TCardinalDynArray tenants{AGroupe};
    for (uint32_t lien : ABase.XiRelationSalles->RelationsDuGroupe(AGroupe)) {
        const uint32_t m = ABase.XiRelationSalles->GetExistant(lien).NumeroSalle;
        if (ABase.XiSalle->GetExistant(m).NombreDOccurences > 1) tenants.append(m);
    }
    const TXiRelationCoursRessource &rcrs = *ABase.XiRelationCoursRessource;
    for (uint32_t s : tenants)
        for (uint32_t r :
             rcrs.RelationsDeRessourceSurDomaine(TypeGenreRessource::Salle, s, ADomaine)) {
            const TypeCours &c = ABase.XiCours->GetExistant(rcrs.GetExistant(r).NumeroCours);
            if (TPlaceurOptimSalle::EstCoursPlace(c) && c.Parente != CoursPere) return false;
        }
    return true;
}

// --- TOptimiseurSalles ---

TOptimiseurSalles::TOptimiseurSalles(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                     uint32_t AGroupe, TypeGenreRessource AGenrePrioritaire,
                                     TypeOptionOptimSalle AOptionsOptim,
                                     std::span<const TypeCritereOptim> AStrategie,
                                     TypeDomaine ADomaine, bool AAvecDiff)
    : FBase(ABase), FGenrePrioritaire(AGenrePrioritaire), FGroupe(AGroupe), FDateEffet(ADateEffet),
      FOptionsOptim(AOptionsOptim), FStrategie(AStrategie.begin(), AStrategie.end()),
      FAvecDiff(AAvecDiff), FDomaine(ADomaine),
      FPlacesParJour(ABase.ParametresGrille->GetPlacesParJour()) {
    // With an empty strategy AmeliorationSur could return nothing but 0 or -1, and no proposal
    // would ever be accepted.
    if (FStrategie.empty()) FStrategie.push_back(cCompChangements);
}

void TOptimiseurSalles::Tracer(const QString &ALigne) const {
    TPtr<ITracable> t;
    if (FBase.TryGetExtension(t) && t && t->Actif(-1)) t->Tracer(ALigne);
}

// Walks the tree of groups with an explicit stack and collects the relations of placed, non-parent
// courses in the real rooms. The result is a set, so a room reached through two sub-groups does
// not give its relations twice.
TCardinalDynArray TOptimiseurSalles::RelationsDuGroupe() const {
    TypeEnsembleCardinal vus, r;
    const TXiRelationCoursRessource &rcrs = *FBase.XiRelationCoursRessource;
    // The rooms of the group, sub-groups replaced by their own rooms at every level.
    std::vector<uint32_t> aVoir{FGroupe};
    while (!aVoir.empty()) {
        const uint32_t g = aVoir.back();
        aVoir.pop_back();
        // A group already seen is skipped, which also ends the walk if groups contain one another.
        if (!vus.Add(g)) continue;
        for (uint32_t lien : FBase.XiRelationSalles->RelationsDuGroupe(g)) {
            const uint32_t s = FBase.XiRelationSalles->GetExistant(lien).NumeroSalle;
            if (FBase.XiSalle->GetExistant(s).NombreDOccurences > 1) {
                aVoir.push_back(s);
                continue;
            }
            for (uint32_t n :
                 rcrs.RelationsDeRessourceSurDomaine(TypeGenreRessource::Salle, s, FDomaine)) {
                const TypeCours &c = FBase.XiCours->GetExistant(rcrs.GetExistant(n).NumeroCours);
                if (c.Parente != CoursPere && TPlaceurOptimSalle::EstCoursPlace(c)) r.Add(n);
            }
        }
    }
    return r.GetItems();
}

// Takes a snapshot of what stays fixed while rooms are exchanged: references, position and
// headcount. The room itself is left out because it is what the run changes, so the evaluations
// read it from the relation.
TOptimiseurSalles::TypeInfoRcr TOptimiseurSalles::InfoRcr(uint32_t ARcr) const {
    const TXiRelationCoursRessource &rcrs = *FBase.XiRelationCoursRessource;
    const TypeRelationCoursRessource &r = rcrs.GetExistant(ARcr);
    const TypeCours &c = FBase.XiCours->GetExistant(r.NumeroCours);
    TypeInfoRcr info;
    info.Num = ARcr;
    const TypeDomaine semaines = r.DomaineRelation * FDomaine;
    info.RessourcesRef.AddNotSorted(
        rcrs.RessourcesDuCours(r.NumeroCours, FGenrePrioritaire, semaines, false, true));
    // A course given to a part of a class also counts for the whole class, so that moves between a
    // part's course and a full class's course are seen as room changes of the same class.
    if (FGenrePrioritaire == TypeGenreRessource::Classe)
        for (uint32_t p : rcrs.RessourcesDuCours(r.NumeroCours, TypeGenreRessource::PartieDivision,
                                                 semaines, false, true))
            info.RessourcesRef.Add(FBase.XiPartieDeClasse->GetExistant(p).NumeroClasse);
    info.Pos = TypePlaceEtDuree::Create(FBase.XiCours->GetPlace(r.NumeroCours), c.Duree, c.Periode,
                                        c.DomaineCours * semaines);
    // What remains to be seated here once the seats of the course's other rooms are taken off: 30
    // students with another room of 20 leave 10. The value may go below zero, in which case
    // ManqueCapacite reports no lack.
    info.EffectifNonCase =
        FBase.RequetesEffectif->EffectifDuCours(r.NumeroCours, r.DomaineRelation);
    for (uint32_t s : rcrs.RessourcesDuCours(r.NumeroCours, TypeGenreRessource::Salle,
                                             r.DomaineRelation, false, false))
        if (s != r.NumeroRessource)
            info.EffectifNonCase -= int32_t(FBase.XiRelationSalles->CapaciteDeSalle(s));
    return info;
}

// Rebuilds the working state from the base. The index of a relation in FInfosRcrs is its identity
// from here on: FIsoles, FLots and FPositionsRef refer to it, so the vector must not be reordered
// afterwards.
void TOptimiseurSalles::Preparer() {
    FInfosRcrs.clear();
    FRessourcesRef.Clear();
    FIsoles.Clear();
    FLots.clear();
    for (uint32_t r : RelationsDuGroupe()) {
        FInfosRcrs.push_back(InfoRcr(r));
        FRessourcesRef.Add(FInfosRcrs.back().RessourcesRef);
    }
    FRecreations.Clear();
    FRecreations.AddNotSorted(FBase.XiRecreation->PlacesRecreationsActives());
    // What the evaluations read at every call and a run does not change.
    FCapacites.clear();
    // Computed in a second loop because positions in FRessourcesRef are reliable only once the
    // references of every relation have been added.
    FPositionsRef.clear();
    for (const TypeInfoRcr &info : FInfosRcrs) {
        std::vector<int32_t> positions;
        for (uint32_t res : info.RessourcesRef) {
            int32_t i = 0;
            if (FRessourcesRef.FindPos(res, i)) positions.push_back(i);
        }
        FPositionsRef.push_back(std::move(positions));
    }
    FPreferees.clear();
    // Same index as FRessourcesRef, with 0 where the resource has no usable preferred room.
    for (uint32_t res : FRessourcesRef) FPreferees.push_back(SalleDeReference(res));
    // Index 0 is week A and 1 is week B, matching the kind k of the grids in EvaluerLot.
    FSemainesGenre[0] =
        FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineA);
    FSemainesGenre[1] =
        FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineB);
    const uint32_t ppj = FPlacesParJour;
    // Room changes are counted between neighbouring places, so relations that overlap or touch
    // influence each other and must be evaluated together. Those without such a neighbour go to
    // FIsoles and can be moved one at a time.
    RegrouperParRelation(
        int32_t(FInfosRcrs.size()),
        [&](int32_t A, int32_t B) {
            const TypePlaceEtDuree &a = FInfosRcrs[size_t(A)].Pos, &b = FInfosRcrs[size_t(B)].Pos;
            return TypePlaceEtDuree::SontSuperposees(a, b, ppj) ||
                   TypePlaceEtDuree::SontContigues(a, b, ppj);
        },
        FIsoles, FLots);
}

int32_t TOptimiseurSalles::ManqueCapacite(uint32_t ASalle, int32_t AEffectif) const {
    // Capacities are read from the base once per room, then served from this cache until Preparer
    // clears it.
    auto it = FCapacites.constFind(ASalle);
    if (it == FCapacites.constEnd())
        it = FCapacites.insert(ASalle, int32_t(FBase.XiRelationSalles->CapaciteDeSalle(ASalle)));
    const int32_t c = it.value();
    // A capacity of 0 is treated as no limit. For 30 students, a room of 24 lacks 6, while rooms
    // of 30 or of 0 lack nothing.
    return c != 0 && c < AEffectif ? AEffectif - c : 0;
}

// For a priority kind other than teacher or class the result stays 0, and time outside the
// preferred room is then not counted.
uint32_t TOptimiseurSalles::SalleDeReference(uint32_t ARessource) const {
    uint32_t s = 0;
    if (FGenrePrioritaire == TypeGenreRessource::Professeur)
        s = FBase.XiProfesseur->GetExistant(ARessource).NumeroSallePreferentielle;
    else if (FGenrePrioritaire == TypeGenreRessource::Classe)
        s = FBase.XiClasse->GetExistant(ARessource).NumeroSallePreferentielle;
    // The empty room, a deleted room and a group are not places a course can be expected in, so
    // they count as no preference.
    if (s == 0 || s == FBase.XiSalle->NumeroSalleVide() || !FBase.XiSalle->Existe(s) ||
        FBase.XiSalle->GetExistant(s).NombreDOccurences > 1)
        return 0;
    return s;
}

// Builds, for each reference resource met, a grid of the rooms used at each place of the day, then
// counts room changes between neighbouring places and weeks outside the preferred room. Capacity
// is judged per relation and goes to the total.
TypeEvaluationLot TOptimiseurSalles::EvaluerLot(const TypeEnsembleInteger &ALot) const {
    const int32_t nRef = FRessourcesRef.Count();
    TypeEvaluationLot r(nRef + 1);
    // Returning zeros here also protects the divisions by ppj below.
    if (ALot.IsEmpty() || FPlacesParJour == 0) return r;
    const uint32_t ppj = FPlacesParJour;
    uint32_t debut = UINT32_MAX, fin = 0;
    for (int32_t p : ALot) {
        const TypePlaceEtDuree &pos = FInfosRcrs[size_t(p)].Pos;
        debut = std::min(debut, pos.Place);
        fin = std::max(fin, pos.Place + pos.Duree);
    }
    // Absolute places become places of the day. With 10 places a day, courses at 23 for 2 places
    // and at 25 for 1 give debut 23 and fin 26, so premiere is 3, derniere 5 and largeur 3.
    const uint32_t premiere = debut % ppj;
    const uint32_t derniere = fin > 0 ? (fin - 1) % ppj : premiere;
    // Should the last place fall before the first, the width is 0: no cell is filled or read, and
    // capacity alone is evaluated.
    const size_t largeur = derniere >= premiere ? derniere - premiere + 1 : 0;
    // The grids of week A and week B of each reference resource met, side by side in one
    // scratch array: slot s, kind k, position p at (s * 2 + k) * largeur + p.
    FGrilleSlots.assign(size_t(nRef), -1);
    // These buffers are members reused from call to call, so although the method is const, two
    // evaluations must not run at once on the same object.
    FGrilleRessources.clear();
    FGrilleCases.clear();
    TypeCriteresOptimSalle &total = r[nRef];
    const TXiRelationCoursRessource &rcrs = *FBase.XiRelationCoursRessource;
    for (int32_t p : ALot) {
        const TypeInfoRcr &info = FInfosRcrs[size_t(p)];
        // Read again at each call because the room may have changed since Preparer, while the info
        // still holds the fixed part.
        const TypeRelationCoursRessource &rel = rcrs.GetExistant(info.Num);
        const uint32_t salle = rel.NumeroRessource;
        const TypeDomaine semaines = rel.DomaineRelation * FDomaine;
        const int32_t manque = ManqueCapacite(salle, info.EffectifNonCase);
        // Counted before the period test below, so a relation that enters no grid still weighs on
        // capacity.
        if (manque > 0) {
            ++total.NbCoursCapaciteInsuffisante;
            total.TotalCapaciteManquante += manque;
        }
        // A course held in both weeks fills the two grids; one held in week A or B fills its own.
        const bool genres[2] = {info.Pos.Periode == TypeGenrePeriode::SemaineA ||
                                    info.Pos.Periode == TypeGenrePeriode::SemaineAB,
                                info.Pos.Periode == TypeGenrePeriode::SemaineB ||
                                    info.Pos.Periode == TypeGenrePeriode::SemaineAB};
        if (!genres[0] && !genres[1]) continue;
        for (int32_t i : FPositionsRef[size_t(p)]) {
            int32_t &slot = FGrilleSlots[size_t(i)];
            if (slot < 0) {
                // Slots are handed out at first meeting, so the array grows with the resources of
                // the lot and not with those of the whole group.
                slot = int32_t(FGrilleRessources.size());
                FGrilleRessources.push_back(i);
                FGrilleCases.resize(FGrilleCases.size() + 2 * largeur);
            }
            for (int k = 0; k < 2; ++k) {
                if (!genres[k]) continue;
                // Taken after the resize above, which may move the array. With largeur 3, slot 1
                // and week B start at (1 * 2 + 1) * 3 = 9.
                TypeCaseGrille *g = FGrilleCases.data() + (size_t(slot) * 2 + size_t(k)) * largeur;
                for (uint32_t d = 0; d < info.Pos.Duree; ++d) {
                    const uint32_t place = info.Pos.Place % ppj + d;
                    // The values are unsigned: the first test must come before the subtraction,
                    // which would otherwise wrap around.
                    if (place < premiere || place - premiere >= largeur) continue;
                    AjouterSalle(g[place - premiere], salle, semaines);
                }
            }
        }
    }
    // Resources that no relation of the lot concerns have no slot and keep their zero entries.
    for (size_t slot = 0; slot < FGrilleRessources.size(); ++slot) {
        const int32_t i = FGrilleRessources[slot];
        const uint32_t pref = FPreferees[size_t(i)];
        for (int k = 0; k < 2; ++k) {
            const TypeCaseGrille *g = FGrilleCases.data() + (slot * 2 + size_t(k)) * largeur;
            for (size_t p = 0; p < largeur; ++p) {
                // A recess lies between the places of the day: no room change is counted
                // across it.
                if (p > 0 && !FRecreations.Contains(uint32_t(premiere + p))) {
                    // Sorts the weeks shared by the two neighbouring places into those where the
                    // rooms differ and those where the same room is found again. An empty cell on
                    // either side gives no pair, hence no change.
                    TypeDomaine differentes, memes;
                    for (const TypeSalleSemaines &x : g[p])
                        for (const TypeSalleSemaines &y : g[p - 1]) {
                            TypeDomaine &d = x.Salle != y.Salle ? differentes : memes;
                            d = d + x.Semaines * y.Semaines;
                        }
                    // A week where the resource can stay in the same room is not a change, even if
                    // another room is also in use. With room 12 on weeks {1,2}, followed by room
                    // 12 on {1} and room 15 on {2}, week 2 remains and one change is counted,
                    // however many weeks remain.
                    if (!(differentes - memes).EstVide()) {
                        ++r[i].NbChangements;
                        // The total adds up resources, so a change shared by two teachers of the
                        // same course counts for 2.
                        ++total.NbChangements;
                    }
                }
                if (pref != 0 && !g[p].isEmpty()) {
                    TypeDomaine hors, dans;
                    for (const TypeSalleSemaines &x : g[p]) {
                        TypeDomaine &d = x.Salle == pref ? dans : hors;
                        d = d + x.Semaines;
                    }
                    // Weeks where the preferred room is also used are taken off, and the rest is
                    // cut to the weeks of this grid so that a course held in both kinds is not
                    // counted twice. With hors {1,2,3}, dans {3} and grid weeks {1,3,5}, week 1
                    // remains, so the place adds 1.
                    const int32_t n = ((hors - dans) * FSemainesGenre[k]).NombreCycles();
                    r[i].TempsHorsSallePref += n;
                    total.TempsHorsSallePref += n;
                }
            }
        }
    }
    return r;
}

// Compares two evaluations of the same lot entry by entry, then as a whole, and decides according
// to FOptionsOptim how much an individual loss may be offset by a collective gain.
bool TOptimiseurSalles::EstAmeliorationLot(const TypeEvaluationLot &ANouvelle,
                                           const TypeEvaluationLot &AAncienne) const {
    const qsizetype n = std::min(ANouvelle.size(), AAncienne.size());
    const int32_t nRef = FRessourcesRef.Count();
    bool ameliore = false;
    int32_t pireRegression = INT32_MAX;
    TypeCriteresOptimSalle sommeN, sommeA, prioN, prioA;
    for (qsizetype k = 0; k < n; ++k) {
        // The last entry is the total and stands for no resource, so it is never protected by this
        // test.
        const bool nonDegradable =
            k < nRef && FRessourcesNonDegradables.Contains(FRessourcesRef.GetVal(int32_t(k)));
        const TypeNiveauAmeliore niveau = ANouvelle[k].AmeliorationSur(AAncienne[k], FStrategie);
        if (niveau > 0) ameliore = true;
        // Losing capacity refuses the proposal under all three options.
        if (niveau == -1) return false;
        if (niveau < -1) {
            if (FOptionsOptim == cNonRegressionIndividuelle || nonDegradable) return false;
            // Ranks start at 2 for the first criterion, so the minimum keeps the most important
            // criterion on which someone loses. It stays at INT32_MAX when nobody does.
            pireRegression = std::min(pireRegression, -niveau);
        }
        // The last entry already totals the others, so changes and weeks count double here, on
        // both sides alike; the comparison keeps its sign.
        sommeN.Cumuler(ANouvelle[k]);
        sommeA.Cumuler(AAncienne[k]);
        if (nonDegradable) {
            prioN.Cumuler(ANouvelle[k]);
            prioA.Cumuler(AAncienne[k]);
        }
    }
    // The protected resources break a tie: they are consulted when the collective result is
    // exactly equal. None of them has lost anything at this point, or the loop would have
    // returned.
    const TypeNiveauAmeliore collectif = sommeN.AmeliorationSur(sommeA, FStrategie);
    const TypeNiveauAmeliore priorite =
        collectif == 0 ? prioN.AmeliorationSur(prioA, FStrategie) : 0;
    switch (FOptionsOptim) {
    // Any loss has already returned false under this option, so a single gain is enough.
    case cNonRegressionIndividuelle: return ameliore;
    case cNonRegressionCollective: return collectif > 0 || priorite > 0;
    case cNonRegressionCollectiveMemeNiveau:
        // The collective gain must be on a more important criterion than the worst individual
        // loss: a gain at 2 outweighs a loss at 3, but not another loss at 2.
        return (collectif > 0 && collectif < pireRegression) || priorite > 0;
    }
    return false;
}

// Called back by the resolver's controller during a pass. It evaluates FLot as the base stands
// with the proposed moves, so FLot and FEvalAvant must be set before the pass starts.
bool TOptimiseurSalles::AccepterLot() {
    const TypeEvaluationLot nouvelle = EvaluerLot(FLot);
    if (!EstAmeliorationLot(nouvelle, FEvalAvant)) return false;
    const qsizetype n = std::min(nouvelle.size(), FEvalAvant.size());
    const int32_t nRef = FRessourcesRef.Count();
    for (qsizetype k = 0; k < n; ++k) {
        if (nouvelle[k].AmeliorationSur(FEvalAvant[k], FStrategie) <= 0) continue;
        if (k < nRef) {
            const uint32_t res = FRessourcesRef.GetVal(int32_t(k));
            Tracer(ChargerChaineRessourceTraduite(OptimiseurSalles_RS_AmeliorationRessource)
                       .arg(StrNomRessource(FBase, FGenrePrioritaire, res))
                       .arg(res));
        } else {
            Tracer(ChargerChaineRessourceTraduite(OptimiseurSalles_RS_AmeliorationCapacites));
        }
    }
    // The accepted state becomes the new reference, so a later proposal for this lot must improve
    // on it and not on the starting point. A refusal leaves the reference as it was.
    FEvalAvant = nouvelle;
    return true;
}

// Finds a room for a relation without neighbours, where no exchange needs weighing. A result of 0
// means that the relation stays where it is.
uint32_t TOptimiseurSalles::ChercherSalleDirecte(const TypeInfoRcr &AInfo) const {
    if (FProtegerRcr && FProtegerRcr(AInfo.Num)) return 0;
    const uint32_t s = FBase.XiRelationCoursRessource->GetExistant(AInfo.Num).NumeroRessource;
    // The present lack of seats is the limit for the move: a new room may lack as much, but not
    // more.
    const int32_t manque = s != 0 ? ManqueCapacite(s, AInfo.EffectifNonCase) : 0;
    const uint32_t vide = FBase.XiSalle->NumeroSalleVide();
    uint32_t candidate = 0;
    for (uint32_t res : AInfo.RessourcesRef) {
        candidate = SalleDeReference(res);
        // Already in the preferred room of one of its references, so there is nothing to gain.
        if (candidate == s && candidate != 0) return 0;
        // If the present room lacks 2 seats, a preferred room lacking 2 is kept and one lacking 5
        // is dropped.
        if (candidate != 0 && ManqueCapacite(candidate, AInfo.EffectifNonCase) > manque)
            candidate = 0;
    }
    // Without a usable preferred room, the first room of the group that lacks no more seats is
    // taken. This may be the present room, which the final test turns into 0.
    if (candidate == 0 || candidate == vide) {
        candidate = 0;
        const uint32_t g = FBase.XiRelationSalles->GetGroupeDeSalle(s);
        for (uint32_t lien : FBase.XiRelationSalles->RelationsDuGroupe(g)) {
            const uint32_t m = FBase.XiRelationSalles->GetExistant(lien).NumeroSalle;
            // A sub-group record is no room to move to.
            if (FBase.XiSalle->GetExistant(m).NombreDOccurences > 1) continue;
            if (ManqueCapacite(m, AInfo.EffectifNonCase) <= manque) {
                candidate = m;
                break;
            }
        }
    }
    return candidate != 0 && candidate != vide && candidate != s ? candidate : 0;
}

// Joins relations that give the same course the same room over separate weeks, as moves limited to
// some weeks can leave behind. It covers the room relations of the whole base, not just those of
// the group.
void TOptimiseurSalles::FusionnerRelationsSalles() {
    const TPtr<IServiceCoursBasNiveau> service = AccesServiceCoursBasNiveau(FBase);
    TXiRelationCoursRessource &rcrs = *FBase.XiRelationCoursRessource;
    // Holds copies, so deleting and modifying relations below does not disturb the loop.
    std::vector<TypeRelationCoursRessource> salles;
    for (uint32_t n : rcrs.TousLesNumeros()) {
        const TypeRelationCoursRessource &r = rcrs.GetExistant(n);
        if (r.GenreRessource == TypeGenreRessource::Salle) salles.push_back(r);
    }
    // Puts the pieces to be joined side by side, as the loop compares neighbours only. Ident comes
    // last, so the lowest number of a run is the one that survives.
    std::sort(salles.begin(), salles.end(),
              [](const TypeRelationCoursRessource &A, const TypeRelationCoursRessource &B) {
                  if (A.NumeroCours != B.NumeroCours) return A.NumeroCours < B.NumeroCours;
                  if (A.NumeroRessource != B.NumeroRessource)
                      return A.NumeroRessource < B.NumeroRessource;
                  return A.Ident < B.Ident;
              });
    const TypeDomaine annee =
        FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineAB);
    const TPtr<ITransactionBase> t = FBase.DebuterTransaction(false);
    try {
        for (size_t i = 0; i < salles.size();) {
            TypeRelationCoursRessource c = salles[i];
            size_t j = i + 1;
            for (; j < salles.size(); ++j) {
                TypeRelationCoursRessource n = salles[j];
                const TypeDomaine part = c.DomaineRelation * FDomaine;
                // Pieces whose weeks overlap are left apart; this also ends the run.
                if (n.NumeroCours != c.NumeroCours || n.NumeroRessource != c.NumeroRessource ||
                    !(n.DomaineRelation * part).EstVide())
                    break;
                const uint32_t supprimee = n.Ident;
                n.Ident = c.Ident;
                n.DomaineRelation = n.DomaineRelation + part;
                // Weeks covering the whole year are stored as DomainePlein. An empty year is
                // excluded first, since any domain would seem to cover it.
                if (!annee.EstVide() && (annee - n.DomaineRelation).EstVide())
                    n.DomaineRelation = DomainePlein;
                const uint32_t num[] = {supprimee};
                // The absorbed piece goes before the survivor takes its weeks, so the two never
                // hold the same weeks for the same room at once.
                service->DoSupprimerRelationCoursRessource(num);
                service->DoModifierRelationCoursRessource(c.Ident, n);
                // The next piece is compared with the joined relation, so pieces on weeks {1}, {2}
                // and {3} all fold into the first.
                c = n;
            }
            i = j;
        }
        t->Commit();
    } catch (...) {
        // The joins are undone together and the error ends here. finDeRun also calls this while
        // another exception is being handled, which an error escaping from here would replace.
        if (t->EstOuverte()) t->Rollback();
    }
}

// Isolated relations are not part of this figure. Without any lot the result is empty, and FDiff
// then stays empty too.
TypeEvaluationLot TOptimiseurSalles::EvaluerTout() const {
    TypeEvaluationLot cumul;
    for (const TypeEnsembleInteger &lot : FLots) CumulerEvaluations(cumul, EvaluerLot(lot));
    return cumul;
}

bool TOptimiseurSalles::OptimiserSalles(TypeProfondeur APremierePasseEnLargeur,
                                        const TProcAdapterOptions &AProcAdapterOptions,
                                        IControleResoluteur &AControleur,
                                        uint32_t ADbgLotComportant) {
    FDiff.clear();
    auto *const controleur = dynamic_cast<IControleurOptimSalle *>(&AControleur);
    if (!controleur)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(OptimiseurSalles_RS_ControleurInvalide));
    // This check and the one on the controller come before notifications are suspended, so their
    // exceptions need no restoring.
    if (!GroupeEntierementReparti(FBase, FGroupe, FDomaine))
        throw EGroupesNonRepartis(
            ChargerChaineRessourceTraduite(OptimiseurSalles_RS_GroupesNonRepartis));
    Preparer();
    // Must be taken before the isolated relations and the lots are touched.
    TypeEvaluationLot initiale;
    if (FAvecDiff) initiale = EvaluerTout();
    std::unique_ptr<TPlaceurOptimSalle> placeur = TPlaceurOptimSalle::Creer(
        FBase, FDateEffet, FGroupe, FProtegerRcr, AProcAdapterOptions, FDomaine);
    FBase.Publisher().SuspendreNotifications();
    auto *const progression = dynamic_cast<IProgressable *>(&AControleur);
    bool resultat = false;
    // Shared by the normal and failing exits. The placer is released before notifications resume
    // and relations are joined.
    const auto finDeRun = [&] {
        placeur.reset();
        FBase.Publisher().ReprendreNotifications();
        FusionnerRelationsSalles();
        if (FDomaine != DomainePlein) {
            TCardinalDynArray cours;
            // Joining may have deleted some of the relations noted by Preparer, hence the test
            // before reading them.
            for (const TypeInfoRcr &info : FInfosRcrs)
                if (FBase.XiRelationCoursRessource->Existe(info.Num))
                    cours.append(FBase.XiRelationCoursRessource->GetExistant(info.Num).NumeroCours);
            AccesServiceCours(FBase)->CompacterCours(cours);
        }
    };
    try {
        // Handled once and without AccepterLot: ChercherSalleDirecte has already ruled out
        // protected relations and rooms with a greater lack of seats.
        for (int32_t p : FIsoles) {
            const uint32_t salle = ChercherSalleDirecte(FInfosRcrs[size_t(p)]);
            if (salle == 0) continue;
            TypeAffectationSalle a;
            a.Salle = salle;
            uint32_t fractionne = 0;
            bool aReplacer = false;
            const TPtr<ITransactionBase> t =
                placeur->Poser(FInfosRcrs[size_t(p)].Num, a, fractionne, aReplacer);
            // Without a transaction nothing was placed, and the relation keeps its room.
            if (t) t->Commit();
        }
        // Isolated relations enter this set too, but no lot contains them, so they are gone after
        // the first iteration.
        TypeEnsembleCardinal travail;
        for (const TypeInfoRcr &info : FInfosRcrs)
            if (!FProtegerRcr || !FProtegerRcr(info.Num)) travail.Add(info.Num);
        // A deeper search cannot displace more distinct relations than the group holds.
        const int32_t maxIterations = int32_t(FInfosRcrs.size());
        // Grows by one per iteration: starting at 2 with 5 relations, the search goes no deeper
        // than 6.
        TypeProfondeur profondeur = APremierePasseEnLargeur;
        for (int32_t iteration = 0;
             !travail.IsEmpty() && !InterruptionDebug && iteration < maxIterations; ++iteration) {
            // The set is copied and emptied so that it can gather what this iteration leaves
            // unsolved for the next, deeper one.
            const TypeEnsembleCardinal ensemble = travail;
            travail.Clear();
            if (progression) progression->InitialiserProgression(ensemble.Count());
            for (const TypeEnsembleInteger &lot : FLots) {
                // AccepterLot reads both members, so they must describe this lot before Lancer is
                // called.
                FLot = lot;
                FEvalAvant = EvaluerLot(lot);
                bool parfait = true;
                for (const TypeCriteresOptimSalle &e : FEvalAvant)
                    parfait = parfait && e.EstParfait();
                TCardinalDynArray elements;
                for (int32_t p : lot)
                    if (ensemble.Contains(FInfosRcrs[size_t(p)].Num))
                        elements.append(FInfosRcrs[size_t(p)].Num);
                if (parfait) {
                    // The relations of a skipped lot were counted when progress was initialised,
                    // so they are reported as done.
                    if (progression && !elements.isEmpty())
                        progression->Progresser(int32_t(elements.size()), 0);
                    continue;
                }
                // The returned value tells that a lot with something to improve was met, not that
                // a room was actually moved.
                resultat = true;
                controleur->SetAcceptation([this] { return AccepterLot(); });
                if (ADbgLotComportant != 0 && !elements.contains(ADbgLotComportant)) {
                    Tracer(ChargerChaineRessourceTraduite(OptimiseurSalles_RS_LotPasse)
                               .arg(ADbgLotComportant));
                    continue;
                }
                if (elements.isEmpty()) continue;
                const TypeListeCardinal restants = TPasseResoluteur<TypeAffectationSalle>::Lancer(
                    elements, *placeur, AControleur, profondeur, profondeur - 1, nullptr);
                // Relations the pass could not settle are tried again one level deeper.
                for (uint32_t r : restants) travail.Add(r);
            }
            ++profondeur;
        }
        if (FAvecDiff) {
            // Evaluated before finDeRun, because joining relations may delete numbers that
            // FInfosRcrs still holds.
            const TypeEvaluationLot finale = EvaluerTout();
            for (qsizetype k = 0; k < initiale.size(); ++k) {
                TypeStatOptim s;
                // Ressource 0 marks the entry of the total, which TexteCellule shows as "Cumul".
                s.Ressource = k < FRessourcesRef.Count() ? FRessourcesRef.GetVal(int32_t(k)) : 0;
                s.CriteresInitiaux = initiale[k];
                if (k < finale.size()) s.CriteresFinaux = finale[k];
                FDiff.append(s);
            }
        }
    } catch (...) {
        // The callback captures this object while the controller belongs to the caller, so it is
        // removed on both exits before the run ends.
        controleur->SetAcceptation({});
        finDeRun();
        throw;
    }
    controleur->SetAcceptation({});
    finDeRun();
    return resultat;
}

// --- TContenuSelecStats ---

QString TContenuSelecStats::TitreColonne(int32_t AColonne) const {
    switch (AColonne) {
    case 2: return QStringLiteral("Nb chgts");
    case 3: return QStringLiteral("Hors pref");
    default: return QStringLiteral("Ressource");
    }
}

bool TContenuSelecStats::Valeurs(int32_t ALigne, int32_t AColonne, int32_t &AInitial,
                                 int32_t &AFinal) const {
    // ALigne may equal the number of statistics: that extra row shows the capacities.
    if (FStats.isEmpty() || ALigne < 0 || ALigne > FStats.size() || AColonne < 2 || AColonne > 3)
        return false;
    if (ALigne < FStats.size()) {
        const TypeStatOptim &s = FStats[ALigne];
        AInitial = AColonne == 2 ? s.CriteresInitiaux.NbChangements
                                 : s.CriteresInitiaux.TempsHorsSallePref;
        AFinal =
            AColonne == 2 ? s.CriteresFinaux.NbChangements : s.CriteresFinaux.TempsHorsSallePref;
    } else {
        // The last statistic is the total, the one entry that carries capacity figures. Column 2
        // then shows the courses short of seats and column 3 the missing seats.
        const TypeStatOptim &s = FStats.last();
        AInitial = AColonne == 2 ? s.CriteresInitiaux.NbCoursCapaciteInsuffisante
                                 : s.CriteresInitiaux.TotalCapaciteManquante;
        AFinal = AColonne == 2 ? s.CriteresFinaux.NbCoursCapaciteInsuffisante
                               : s.CriteresFinaux.TotalCapaciteManquante;
    }
    return true;
}

QString TContenuSelecStats::TexteCellule(int32_t ALigne, int32_t AColonne) const {
    if (FStats.isEmpty()) return QStringLiteral("N.A.");
    int32_t initial = 0, final = 0;
    if (Valeurs(ALigne, AColonne, initial, final))
        return QStringLiteral("%1 → %2").arg(initial).arg(final);
    // Past this point only the name column is left; other cells without figures stay blank.
    if (AColonne != 1 || ALigne < 0 || ALigne > FStats.size()) return QString();
    if (ALigne == FStats.size()) return QStringLiteral("Pbs capacité");
    const uint32_t res = FStats[ALigne].Ressource;
    if (res == 0) return QStringLiteral("Cumul");
    return QStringLiteral("%1 (%2)").arg(StrNomRessource(FBase, FGenre, res)).arg(res);
}

// The figures shown are all better when smaller, so the sign of the drop picks the colour: 5 → 3
// gives 2 and the first colour, 3 → 5 gives -2 and the second. Equal figures and cells without
// figures keep the colour passed in.
TColor TContenuSelecStats::CouleurCellule(int32_t ALigne, int32_t AColonne, TColor ACouleur) const {
    int32_t initial = 0, final = 0;
    if (!Valeurs(ALigne, AColonne, initial, final)) return ACouleur;
    const int32_t d = initial - final;
    if (d >= 1) return 32768;
    if (d < 0) return 255;
    return ACouleur;
}
