/*
 * Counts, place by place, the entities in study period and uses the counts to answer the
 * optimisation loop: which course to try next, which place is fullest, whether a trial state is
 * better. A run collects the eligible courses, refreshes the current evaluation, fixes the
 * criterion, builds a sorted worklist and then hands itself to OptimiserSelonEvaluateur. FCourante
 * is the evaluation nearly everything reads; the first kept move turns it into FReference, while
 * FEssai serves the trials. FPlages holds raw pointers obtained from FCourante, so it is emptied
 * whenever that evaluation is replaced or recomputed.
 */
#include "calc/pilotage/MinimiseurPermanence.h"

#include "calc/permanences/PermanenceEleve.h"
#include "calc/permanences/PlagePermanence.h"
#include "calc/resolution/NiveauDeResolutionOptimisation.h"
#include "calc/resolution/OptimisationSelonEvaluateur.h"
#include "calc/traces/TracesCalculateur.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/EtatCours.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Marks a missing count in InfosPlace, where 0 is a real count and cannot play that part.
constexpr uint32_t SansValeur = 0xFFFFFFFFu;
// Below this, two sums of mean and deviation are the same: rounding must never make a move
// that changes nothing look better.
constexpr double cToleranceEvaluation = 1e-9;

bool Tracable() { return EstTracable(tcMinimisationPermanence); }

// Two evaluations of pupils of the same regimes, or two of another kind.
bool MemesRegimes(const TPermanenceCommun &A, const TPermanenceCommun &B) {
    // Answers true as soon as one side is not a pupil evaluation, so it does not tell a class
    // evaluation from a pupil one. The caller has to compare the entity kinds first, as
    // EvaluationEssai does.
    const auto *a = dynamic_cast<const TPermanenceEleve *>(&A);
    const auto *b = dynamic_cast<const TPermanenceEleve *>(&B);
    return !a || !b || a->GetRegimes() == b->GetRegimes();
}

// Any value other than 0 and 1 gives the pupil kind.
TypeOptionEntiteCalculee EntiteDeGenre(uint8_t AGenre) {
    return AGenre == 0 ? oecClasse : AGenre == 1 ? oecClasseEleve : oecEleveRegime;
}

QString TexteParente(TypeParenteCours AParente) {
    switch (AParente) {
    case CoursSimple: return u"CoursSimple"_s;
    case CoursPere: return u"CoursPère"_s;
    case CoursFils: return u"CoursFils"_s;
    }
    return u"?"_s;
}

} // namespace

bool EstMeilleureEvaluation(const IOptimiseurEvaluationPermanence &ANouvelle,
                            const IOptimiseurEvaluationPermanence &AAncienne) {
    // The criteria are strictly ranked: a maximum of 12 reached at five places beats a maximum of
    // 13 reached at one, whatever the means.
    if (ANouvelle.EffectifMaxStocke() != AAncienne.EffectifMaxStocke())
        return ANouvelle.EffectifMaxStocke() < AAncienne.EffectifMaxStocke();
    if (ANouvelle.NombreEffectifMaxStocke() != AAncienne.NombreEffectifMaxStocke())
        return ANouvelle.NombreEffectifMaxStocke() < AAncienne.NombreEffectifMaxStocke();
    // Mean and deviation are weighed together, so a mean that rises can still win: 4.1 + 1.3 = 5.4
    // beats 4.0 + 1.5 = 5.5. Two equal states give false in both directions.
    return AAncienne.MoyenneStockee() + AAncienne.EcartTypeStocke() -
               (ANouvelle.MoyenneStockee() + ANouvelle.EcartTypeStocke()) >
           cToleranceEvaluation;
}

// Courses with the fewest places at the maximum come first.
int TCoursATraiter::Compare(const TCoursATraiter &A, const TCoursATraiter &B) {
    // Compares instead of subtracting, because an unsigned difference would wrap when x is below
    // y.
    const auto cmp = [](uint32_t x, uint32_t y) { return x < y ? -1 : x > y ? 1 : 0; };
    if (int r = cmp(A.PlaceSurMax, B.PlaceSurMax)) return r;
    // The division is whole: sums of 6 and 7 over a duration of 2 both give 3, and Place then
    // decides.
    const uint32_t qa = A.Duree ? A.ValDepose / A.Duree : 0;
    const uint32_t qb = B.Duree ? B.ValDepose / B.Duree : 0;
    if (int r = cmp(qa, qb)) return r;
    return cmp(A.Place, B.Place);
}

// --- the window's part ---

TAccesMinimiseurPermanence::TAccesMinimiseurPermanence(TBaseViVur &ABase,
                                                       TypeFonctionDateEffet ADateEffet)
    : TObjetInterfacable(true), FBase(ABase), FDateEffet(std::move(ADateEffet)) {}

TPtr<TAccesMinimiseurPermanence> TAccesMinimiseurPermanence::Creer(TBaseViVur &ABase,
                                                                   TypeFonctionDateEffet ADateEffet,
                                                                   TypeDomaine ADomaine,
                                                                   bool AParEleve) {
    // The global qualifier is needed: inside this class the plain name would find this same static
    // method.
    return ::Creer<TMinimiseurPermanence>(ABase, std::move(ADateEffet), ADomaine, AParEleve);
}

// The stored set takes ppcUniquementSemaineAB back after the copy, because every range lookup in
// this class asks for TypeGenrePeriode::SemaineAB. The evaluation itself receives the new options
// at the next Calculer, hence the invalidation.
void TAccesMinimiseurPermanence::SetOptionsPlage(TypeOptionsPlagePermanence AOptions) {
    const TypeOptionsPlagePermanence avant = FOptionsPlage;
    FOptionsPlage = AOptions;
    FOptionsPlage.Inclure(ppcUniquementSemaineAB);
    if (AOptions != avant) Invalider();
}

void TAccesMinimiseurPermanence::ReinitialiserCoursDeplaces(bool AFaire) {
    if (AFaire) FBase.XiCours->MemoriserPlaces();
}

int32_t TAccesMinimiseurPermanence::NiveauReprise() {
    // The level is not held by the minimiser but by the shared object that Minimiser resets when a
    // run is not a resumed one. With level 3 reached last, the answer is 4.
    const TNiveauDeResolutionOptimisation &n = NiveauDeResolutionOptimisation();
    if (!n.EstContinuable(roOptimisationPermanence)) return -1;
    return int32_t(n.Niveau(roOptimisationPermanence)) + 1;
}

uint32_t TAccesMinimiseurPermanence::NombreEntites() const {
    if (GetGenreEntite() == 0) {
        // One article of the class table is left out of the count. The test keeps an empty table
        // at 0, where n - 1 would turn into a huge unsigned number.
        const int32_t n = FBase.XiClasse->NombreArticles();
        return n > 0 ? uint32_t(n - 1) : 0;
    }
    return uint32_t(FBase.XiEleve->NombreArticles());
}

// --- the minimiser ---

TMinimiseurPermanence::TMinimiseurPermanence(TBaseViVur &ABase, TypeFonctionDateEffet ADateEffet,
                                             TypeDomaine ADomaine, bool AParEleve)
    : TAccesMinimiseurPermanence(ABase, std::move(ADateEffet)), FDomaine(ADomaine) {
    // Nothing is computed here: FARecalculer starts true, so the first Recalculer does the work.
    // Until then the counts read from FCourante are not those of the timetable.
    FCourante = NouvelleEvaluation(AParEleve);
    FCourante->SetOptionsLibre(FOptionsLibre);
    FCourante->SetOptionsPlage(FOptionsPlage);
    FCourante->SetEntiteCalculee(AParEleve ? oecEleveRegime : oecClasse);
}

std::unique_ptr<TPermanenceCommun> TMinimiseurPermanence::NouvelleEvaluation(bool AParEleve) const {
    // The lambda captures a copy of the function rather than this, so the evaluation does not
    // depend on the minimiser's lifetime. The date is asked for at each call, and is 0.0 when no
    // function was given.
    TypeFonctionDateEffet f = FDateEffet;
    return CreerPermanence(FBase, false, FDomaine, AParEleve,
                           [f] { return f ? f().DebutDateEffet : 0.0; });
}

uint8_t TMinimiseurPermanence::GetGenreEntite() const {
    switch (FCourante->GetEntiteCalculee()) {
    case oecClasse: return 0;
    case oecClasseEleve: return 1;
    case oecEleveRegime: return 2;
    }
    return 0;
}

void TMinimiseurPermanence::SetGenreEntite(uint8_t AGenre) {
    // Kinds 0 and 1 share one evaluation object and only its setting changes. Going to or from
    // kind 2 needs another object, since NouvelleEvaluation chooses between classes and pupils
    // when it creates it.
    const uint8_t avant = GetGenreEntite();
    if (avant == AGenre) {
        FCourante->SetEntiteCalculee(EntiteDeGenre(AGenre));
        return;
    }
    // The sink is held from the start of a run until Terminer. Replacing FCourante in between
    // would take away the evaluation the loop is comparing against.
    if (FSuiveur) return;
    if (avant != 2 && AGenre != 2) {
        FCourante->SetEntiteCalculee(EntiteDeGenre(AGenre));
        return;
    }
    std::unique_ptr<TPermanenceCommun> nouvelle = NouvelleEvaluation(AGenre == 2);
    nouvelle->SetOptionsLibre(FOptionsLibre);
    nouvelle->SetOptionsPlage(FOptionsPlage);
    // The ranges belong to the evaluation about to be replaced, so the list is emptied before the
    // assignment destroys it.
    FPlages.clear();
    FPlagesValides = false;
    FCourante = std::move(nouvelle);
    Invalider();
    FCourante->SetEntiteCalculee(EntiteDeGenre(AGenre));
}

void TMinimiseurPermanence::SetRegimes(std::span<const uint32_t> ARegimes) {
    SetGenreEntite(2);
    // The change of kind above can be refused during a run, which leaves a class evaluation in
    // place; the cast then fails and the regimes are not applied.
    if (auto *eleves = dynamic_cast<TPermanenceEleve *>(FCourante.get()))
        eleves->SetRegimes(ARegimes);
    Invalider();
}

uint32_t CritereDeMoyenne(double AMoyenne) {
    // A mean of 0.8 gives 0, 1.0 gives 1 and 3.2 gives 4.
    return AMoyenne < 1.0 ? 0 : uint32_t(std::ceil(AMoyenne));
}

// Reads the mean of FCourante as it stands, without refreshing it; Minimiser therefore calls
// Preparer before it sets the criterion.
uint32_t TMinimiseurPermanence::CritereParDefaut() { return CritereDeMoyenne(Moyenne()); }

void TMinimiseurPermanence::SetCritereImpose(uint32_t ACritere) {
    FCritereImpose = ACritere;
    // FCritere is the value the other methods work with. With 0 imposed and a mean of 3.2 it
    // becomes 4, so CritereDepose is 3 and CriterePose is 5.
    FCritere = ACritere != 0 ? ACritere : CritereParDefaut();
}

void TMinimiseurPermanence::Calculer(TPermanenceCommun &AEvaluation,
                                     TypeOptionEntiteCalculee AGenre,
                                     const TPermanenceCommun *AModele) const {
    // Options, kind and regimes are all set before the calculation starts, since they decide what
    // it counts. A null AModele, or one that does not count pupils, leaves the regimes of
    // AEvaluation as they are.
    AEvaluation.SetOptionsLibre(FOptionsLibre);
    AEvaluation.SetOptionsPlage(FOptionsPlage);
    AEvaluation.SetEntiteCalculee(AGenre);
    if (AGenre == oecEleveRegime && AModele)
        if (auto *eleves = dynamic_cast<TPermanenceEleve *>(&AEvaluation))
            if (auto *modele = dynamic_cast<const TPermanenceEleve *>(AModele))
                eleves->SetRegimes(modele->GetRegimes());
    TypeSelectionPermanence selection;
    selection.Classes =
        TypeEnsembleCardinal(std::span<const uint32_t>(FBase.XiClasse->TousLesNumeros()));
    selection.Parties =
        TypeEnsembleCardinal(std::span<const uint32_t>(FBase.XiPartieDeClasse->TousLesNumeros()));
    selection.Eleves =
        TypeEnsembleCardinal(std::span<const uint32_t>(FBase.XiEleve->TousLesNumeros()));
    AEvaluation.Calculer(selection);
}

void TMinimiseurPermanence::ConstruirePlages() {
    FPlages.clear();
    // A range is kept only under the key equal to its own Place(), so one registered under several
    // places enters the list once.
    for (const auto &[cle, plage] : FCourante->GetPlages())
        if (cle.second == TypeGenrePeriode::SemaineAB && plage->Place() == cle.first)
            FPlages.push_back(plage);
    // Fullest first, which is the order PlaceEntre relies on. The sort is stable: ranges with
    // equal counts stay in the order of the evaluation's map.
    std::stable_sort(FPlages.begin(), FPlages.end(), [](TPlagePermanence *a, TPlagePermanence *b) {
        return a->NombreDEntitesConcernees() > b->NombreDEntitesConcernees();
    });
    FPlagesValides = true;
}

void TMinimiseurPermanence::EvaluerPlages(uint32_t APlace, uint32_t ADuree, uint32_t ACritere,
                                          bool ADessus, uint32_t &ASomme, uint32_t &AAuDela,
                                          uint32_t &AAuMaximum) const {
    // With counts 5, 7 and 2 over three places, a criterion of 4, ADessus true and a maximum of 7,
    // the results are a sum of 14, 2 places beyond and 1 at the maximum.
    ASomme = AAuDela = AAuMaximum = 0;
    const uint32_t maximum = FCourante->EffectifMax();
    for (uint32_t p = APlace; p < APlace + ADuree; ++p) {
        TPlagePermanence *plage = nullptr;
        // A place without a range adds nothing at all: it is not taken as a count of 0, even when
        // places below the criterion are being counted.
        if (!FCourante->GetPlage(p, TypeGenrePeriode::SemaineAB, plage) || !plage) continue;
        const int32_t lu = plage->NombreDEntitesConcernees();
        // A negative count is read as 0; converted directly it would become a huge number and pass
        // for the maximum.
        const uint32_t n = lu > 0 ? uint32_t(lu) : 0;
        if (n >= maximum) ++AAuMaximum;
        if (ADessus ? n > ACritere : n < ACritere) ++AAuDela;
        ASomme += n;
    }
}

bool TMinimiseurPermanence::EstEcarte(uint32_t ADuree, uint32_t ASomme, uint32_t AAuDela) const {
    // With a duration of 2 and a removal criterion of 3 the limit is 6: counts of 5 and 0 keep the
    // course, counts of 5 and 2 leave it out.
    return FMethode != 1 && AAuDela != 0 && ASomme > ADuree * CritereDepose();
}

void TMinimiseurPermanence::RecenserCoursATraiter() {
    // The set is taken once, at the start of a run, and every worklist of that run is drawn from
    // it. The state and parentage of a course are not tested again afterwards.
    FEnsemble.Clear();
    for (uint32_t n : FBase.XiCours->TousLesNumeros()) {
        const TypeCours *c = FBase.XiCours->Get(n);
        if (c && c->StatutCours == EnseignementNormal && c->Parente != CoursFils &&
            c->DansDomaine && c->Etat == Pose)
            FEnsemble.Add(n);
    }
}

void TMinimiseurPermanence::ReevaluerCours(TCoursATraiter &ACours, const TypeCours &ARecord) const {
    uint32_t somme = 0, auDela = 0, auMax = 0;
    // Place and duration come from the record, not from the item, because the course may have
    // moved since the list was built. Etat and Parente keep the values they had then.
    EvaluerPlages(ARecord.Place, ARecord.Duree, CritereDepose(), true, somme, auDela, auMax);
    ACours.Place = ARecord.Place;
    ACours.Duree = ARecord.Duree;
    ACours.ValDepose = somme;
    ACours.PlaceSurMax = auMax;
}

void TMinimiseurPermanence::Trier() {
    std::stable_sort(FListe.begin(), FListe.end(),
                     [](const TCoursATraiter &a, const TCoursATraiter &b) {
                         return TCoursATraiter::Compare(a, b) < 0;
                     });
}

void TMinimiseurPermanence::ConstruireListeCoursATraiter(bool AAvecProgression) {
    FListe.clear();
    if (AAvecProgression) {
        FEtape = 0;
        // One step per course, one to open and one to close. With 10 courses the total is 12: the
        // first report is 1 * 100 / 12 = 8, the one after the last course 91, and the closing one
        // 100.
        FTotal = int32_t(FEnsemble.Count()) + 2;
        Progresser(0, -1);
    }
    for (uint32_t n : FEnsemble) {
        const TypeCours *c = FBase.XiCours->Get(n);
        if (!c) continue;
        if (AAvecProgression) {
            ++FEtape;
            Progresser(0, -1);
        }
        // A damaged row of duration 0 covers no place: nothing to move.
        if (c->Duree == 0) continue;
        uint32_t somme = 0, auDela = 0, auMax = 0;
        EvaluerPlages(c->Place, c->Duree, CritereDepose(), true, somme, auDela, auMax);
        // The course only leaves this list. It stays in FEnsemble, so a later rebuild takes it
        // again if the counts have fallen enough.
        if (EstEcarte(c->Duree, somme, auDela)) continue;
        FListe.push_back({n, c->Place, c->Duree, c->Etat, c->Parente, somme, auMax});
    }
    if (AAvecProgression) {
        ++FEtape;
        Progresser(0, -1);
    }
    Trier();
    if (AAvecProgression) Progresser(100, -1);
    if (Tracable())
        TracerLigneFormatee(u"  NbPlaceParCycle=%u -- Cours Traitables= %u  - ATRAITER=%d"_s,
                            FBase.ParametresGrille->GetPlacesParCycle(), FEnsemble.Count(),
                            int32_t(FListe.size()));
}

uint32_t TMinimiseurPermanence::CoursSuivant(int32_t &AIndice, bool ARecalculer, bool ARetrier) {
    // AIndice is the caller's cursor and 0 opens a pass. The list is rebuilt or sorted again only
    // at that point, since a new order in mid-pass could repeat or skip courses. A rebuild takes
    // precedence over a new sort, as it already ends with one.
    if (AIndice == 0) {
        if (ARecalculer) {
            ConstruireListeCoursATraiter(false);
        } else if (ARetrier) {
            // The sort keys are the stored counts, so they are refreshed before sorting.
            for (TCoursATraiter &c : FListe)
                if (const TypeCours *r = FBase.XiCours->Get(c.NumeroCours)) ReevaluerCours(c, *r);
            Trier();
        }
    }
    // A cursor already past the last item gets 0 and is left unchanged; the reset to 0 below
    // happens when the remaining courses were all passed over.
    if (AIndice < 0 || AIndice >= int32_t(FListe.size())) return 0;
    while (AIndice < int32_t(FListe.size())) {
        TCoursATraiter &item = FListe[size_t(AIndice)];
        ++AIndice;
        const TypeCours *r = FBase.XiCours->Get(item.NumeroCours);
        if (!r) continue;
        uint32_t somme = 0, auDela = 0, auMax = 0;
        // Moves kept since the list was built may have changed the counts, so each candidate is
        // measured again just before it is offered. The item is updated even when it is then
        // passed over.
        EvaluerPlages(r->Place, r->Duree, CritereDepose(), true, somme, auDela, auMax);
        item.Place = r->Place;
        item.Duree = r->Duree;
        item.ValDepose = somme;
        item.PlaceSurMax = auMax;
        // The opposite of EstEcarte, applied to the fresh counts.
        if (FMethode == 1 || auDela == 0 || somme <= r->Duree * CritereDepose())
            return item.NumeroCours;
    }
    AIndice = 0;
    return 0;
}

bool TMinimiseurPermanence::PlaceEntre(int32_t &AIndice, uint32_t &APlace, uint32_t AMin,
                                       uint32_t AMax) {
    // Since FPlages runs from the fullest range down, the first hit is the fullest place within
    // the bounds from AIndice on. The cursor is left on the hit, so the caller must advance it to
    // go further. With places 14, 3, 9 and bounds 0 to 10, index 0 gives place 3 at index 1, and
    // index 2 gives place 9. A negative index or an invalid list ends with -1.
    if (FPlagesValides && AIndice >= 0)
        for (size_t i = size_t(AIndice); i < FPlages.size(); ++i) {
            const uint32_t p = FPlages[i]->Place();
            if (p >= AMin && p <= AMax) {
                AIndice = int32_t(i);
                APlace = p;
                return true;
            }
        }
    AIndice = -1;
    return false;
}

bool TMinimiseurPermanence::Modifie(bool AEffacer) {
    // The flag is raised by Reevaluer and lowered here or at the start of a run.
    const bool r = FModifie;
    if (AEffacer) FModifie = false;
    return r;
}

bool TMinimiseurPermanence::Reevaluer() {
    FModifie = true;
    // Minimiser starts with no reference, so this happens once per run: the state before the first
    // kept move is set aside whole, and a new evaluation follows the timetable from then on.
    if (FCourante && !FReference) {
        FReference = std::move(FCourante);
        FCourante = NouvelleEvaluation(FReference->GetEntiteCalculee() == oecEleveRegime);
    }
    // The pointers now lead to the ranges of the reference, or to ranges about to be updated; they
    // are gathered again once the counts are ready.
    FPlages.clear();
    FPlagesValides = false;
    // The kind is read from the reference because a newly created evaluation has not been given it
    // yet.
    const TypeOptionEntiteCalculee genre =
        FReference ? FReference->GetEntiteCalculee() : FCourante->GetEntiteCalculee();
    // After the first kept move the current evaluation follows the moves kept since.
    if (!(FCourante->GetEntiteCalculee() == genre && FCourante->Actualiser()))
        Calculer(*FCourante, genre, FReference.get());
    ConstruirePlages();
    if (Tracable())
        TracerLigneFormatee(u"==== Min=%d  Moy=%s Max= %d à %d NbMax= Dispersion=%s ==== Cours à "
                            u"traiter =%d"_s,
                            int32_t(Minimum()), QString::number(Moyenne(), 'f', 3),
                            int32_t(NbMaximum()), int32_t(Maximum()),
                            QString::number(Dispersion(), 'f', 6), int32_t(FListe.size()));
    return true;
}

const TPermanenceCommun &TMinimiseurPermanence::EvaluationEssai() {
    const TypeOptionEntiteCalculee genre = FCourante->GetEntiteCalculee();
    // The kinds are compared first because MemesRegimes accepts a mixed pair. Actualiser comes
    // last, as it changes FEssai and is of use only when the trial evaluation matches the current
    // one.
    if (FEssai && FEssai->GetEntiteCalculee() == genre && MemesRegimes(*FEssai, *FCourante) &&
        FEssai->Actualiser())
        return *FEssai;
    // The earlier trial evaluation is destroyed here, so a reference returned by a previous call
    // must not be kept.
    FEssai = NouvelleEvaluation(genre == oecEleveRegime);
    Calculer(*FEssai, genre, FCourante.get());
    return *FEssai;
}

bool TMinimiseurPermanence::Ameliore() {
    // Counts the trial even when it turns out no better. FCourante is left untouched: a trial that
    // is kept reaches it through Reevaluer. If either side has no optimiser evaluation, the answer
    // is no improvement.
    ++FEvaluations;
    const TPermanenceCommun &essai = EvaluationEssai();
    const IOptimiseurEvaluationPermanence *nouvelle = essai.GetEvaluationOptimiseur();
    const IOptimiseurEvaluationPermanence *actuelle = FCourante->GetEvaluationOptimiseur();
    return nouvelle && actuelle && EstMeilleureEvaluation(*nouvelle, *actuelle);
}

void TMinimiseurPermanence::Progresser(int32_t APourcentage, int32_t APasse) {
    if (!FSuiveur) return;
    // The step count overrides the percentage given while FEtape lies within 0 and FTotal - 1:
    // step 3 of 8 reports 4 * 100 / 8 = 50. An FEtape of -1, or a percentage of 100, lets the
    // given value through.
    if (APourcentage < 100 && FTotal >= 1 && FEtape >= 0 && FEtape <= FTotal - 1)
        APourcentage = (FEtape + 1) * 100 / FTotal;
    FSuiveur->Progression(APourcentage, APasse);
}

bool TMinimiseurPermanence::Recalculer(bool AForcer, bool AAvecProgression) {
    if (AForcer) FARecalculer = true;
    if (!FARecalculer) return false;
    if (AAvecProgression) {
        ++FEtape;
        Progresser(0, -1);
    }
    // The ranges are dropped but not rebuilt here; Initialiser rebuilds them when it finds them
    // invalid.
    FPlages.clear();
    FPlagesValides = false;
    Calculer(*FCourante, FCourante->GetEntiteCalculee(), FCourante.get());
    if (AAvecProgression) {
        ++FEtape;
        Progresser(0, -1);
    }
    // Lowered only once the calculation has returned, so one cut short by an exception is still
    // seen as stale.
    FARecalculer = false;
    if (AAvecProgression) {
        ++FEtape;
        Progresser(100, -1);
    }
    return true;
}

void TMinimiseurPermanence::Preparer(bool AAvecProgression) {
    FEtape = 0;
    FTotal = 2;
    // The worklist holds sums taken from the former evaluation, so it goes when that evaluation is
    // recomputed.
    if (Recalculer(false, AAvecProgression)) FListe.clear();
    // Ends the step-by-step progress: from here Progresser reports the percentages it is given.
    FEtape = -1;
    FTotal = int32_t(FListe.size());
}

bool TMinimiseurPermanence::Initialiser(bool AAvecProgression) {
    Preparer(AAvecProgression);
    // In a run, Preparer has already been called before the criterion was set, so the call above
    // normally finds nothing stale. The criterion must be set by now, because the worklist is
    // filtered with CritereDepose.
    if (!FPlagesValides) ConstruirePlages();
    ConstruireListeCoursATraiter(AAvecProgression);
    FEtape = -1;
    FTotal = int32_t(FListe.size());
    if (Tracable())
        TracerLigneFormatee(u"==== Min=%d  Moy=%s Max=%d à %d  Dispersion=%s ==== Cours à "
                            u"traiter =%d"_s,
                            int32_t(Minimum()), QString::number(Moyenne(), 'f', 3),
                            int32_t(NbMaximum()), int32_t(Maximum()),
                            QString::number(Dispersion(), 'f', 6), int32_t(FListe.size()));
    return !FListe.empty();
}

void TMinimiseurPermanence::Photographier() {
    FPhoto.clear();
    const uint32_t places = FBase.ParametresGrille->GetPlacesParCycle();
    for (uint32_t p = 0; p < places; ++p) {
        TPlagePermanence *plage = nullptr;
        // Places without a range are not recorded; TracerBilan and InfosPlace read their absence
        // as 0.
        if (FCourante->GetPlage(p, TypeGenrePeriode::SemaineAB, plage) && plage)
            FPhoto[p] = uint32_t(std::max(plage->NombreDEntitesConcernees(), 0));
    }
}

void TMinimiseurPermanence::TracerCoursATraiter() const {
    if (!Tracable()) return;
    EcrireLigneTrace(u"-------COURS A TRAITER-------"_s);
    TracerLigneFormatee(u" <=CritèreDépose:%u    -Critere%u-   >= CritèrePose:%u  "_s,
                        CritereDepose(), FCritere, CriterePose());
    // At least 1, since it divides the place number below.
    const uint32_t parJour = std::max<uint32_t>(FBase.ParametresGrille->GetPlacesParJour(), 1);
    for (const TCoursATraiter &c : FListe)
        TracerLigneFormatee(u"  Cours n°%u duree%u %s Etat%s Place%u PDJ%u PlaceSurMax%u  "
                            u"ValDepose%u  "_s,
                            c.NumeroCours, c.Duree, TexteParente(c.Parente), StrEtatCours(c.Etat),
                            c.Place, c.Place % parJour, c.PlaceSurMax, c.ValDepose);
    EcrireLigneTrace(QString(29, u'-'));
}

void TMinimiseurPermanence::TracerPlaces() {
    if (!Tracable() || !FPlagesValides) return;
    // With 10 places a day, place 27 is written as day 2, place 7 of the day.
    const uint32_t parJour = std::max<uint32_t>(FBase.ParametresGrille->GetPlacesParJour(), 1);
    const auto ligne = [parJour](TPlagePermanence &APlage) {
        const uint32_t p = APlage.Place();
        TracerLigneFormatee(u"Place%u J%u PDJ%u N%u"_s, p, p / parJour, p % parJour,
                            uint32_t(std::max(APlage.NombreDEntitesConcernees(), 0)));
    };
    EcrireLigneTrace(u"--PLACES PAR NB ENTITES EN PERMANENCE DECROISSANT-"_s);
    for (TPlagePermanence *plage : FPlages) ligne(*plage);
    EcrireLigneTrace(QString(52, u'-'));
    EcrireLigneTrace(u"--PLACES PAR NUMERO CROISSANT--"_s);
    const uint32_t places = FBase.ParametresGrille->GetPlacesParCycle();
    for (uint32_t p = 0; p < places; ++p) {
        TPlagePermanence *plage = nullptr;
        if (FCourante->GetPlage(p, TypeGenrePeriode::SemaineAB, plage) && plage) ligne(*plage);
    }
    EcrireLigneTrace(QString(29, u'-'));
}

void TMinimiseurPermanence::TracerBilan() {
    if (!Tracable() || !FPlagesValides || FPhoto.empty()) return;
    const uint32_t places = FBase.ParametresGrille->GetPlacesParCycle();
    for (uint32_t p = 0; p < places; ++p) {
        const auto it = FPhoto.find(p);
        const uint32_t avant = it == FPhoto.end() ? 0 : it->second;
        TPlagePermanence *plage = nullptr;
        const uint32_t apres = FCourante->GetPlage(p, TypeGenrePeriode::SemaineAB, plage) && plage
                                   ? uint32_t(std::max(plage->NombreDEntitesConcernees(), 0))
                                   : 0;
        // A fall is reported first, even if the count is still too high. With a criterion of 4,
        // going from 6 to 5 gives the first line, staying at 5 gives the second, and going from 2
        // to 3 gives none.
        if (apres < avant)
            TracerLigneFormatee(u" ++++ Place:%d Avant:%d Après:%d ++++"_s, int32_t(p),
                                int32_t(avant), int32_t(apres));
        else if (apres > FCritere)
            TracerLigneFormatee(u"       !!!!! Place:%d Avant:%d Après:%d > %d !!!!"_s, int32_t(p),
                                int32_t(avant), int32_t(apres), int32_t(FCritere));
    }
}

void TMinimiseurPermanence::Terminer() {
    // Releasing the sink also allows the entity kind to change again. Without FReference and
    // FPhoto, InfosPlace has no count from before the run to give.
    FSuiveur.reset();
    FEnsemble.Clear();
    FReference.reset();
    FEssai.reset();
    FPhoto.clear();
}

bool TMinimiseurPermanence::Minimiser(uint32_t ACritere, ISuiveurTraitement *ASuiveur,
                                      bool AAvancee, bool AReprise) {
    // Cleared before anything else so that the first kept move of this run sets its own reference.
    FReference.reset();
    FEssai.reset();
    FSuiveur = TPtr<ISuiveurTraitement>(ASuiveur);
    FModifie = false;
    FEvaluations = 0;
    // Whatever passes, the run leaves no sink, reference or snapshot behind.
    struct TFin {
        TMinimiseurPermanence &M;
        ~TFin() { M.Terminer(); }
    } fin{*this};
    FMethode = AAvancee ? 1 : 0;
    RecenserCoursATraiter();
    // A resumed run keeps the level reached; any other starts again from the default one.
    if (!AReprise) NiveauDeResolutionOptimisation().RevenirDefaut(roOptimisationPermanence);
    // The criterion is worked out on an evaluation that is up to date.
    Preparer(true);
    SetCritereImpose(ACritere);
    // No course to move is not a failure: the run reports 100 and ends, and the guard still calls
    // Terminer.
    if (!Initialiser(true)) {
        TracerPlaces();
        TracerCoursATraiter();
        Progresser(100, -1);
        return true;
    }
    if (Tracable()) {
        FEtape = 1;
        Progresser(0, -1);
        TracerPlaces();
        TracerCoursATraiter();
        Photographier();
    }
    OptimiserSelonEvaluateur(FBase, FDateEffet ? FDateEffet() : TypeDateEffet(), *this, AAvancee);
    // Both traces must come before the final Preparer, which empties the worklist and invalidates
    // the ranges they read.
    TracerCoursATraiter();
    TracerBilan();
    // Forces a whole calculation at the end, in place of the evaluation that was brought up to
    // date move by move. The sink is still held, as Terminer runs only on leaving, so this last
    // step can report its progress.
    Invalider();
    Preparer(true);
    return true;
}

bool TMinimiseurPermanence::InfosPlace(uint32_t APlace, uint32_t &ADuree, uint32_t &AAvant,
                                       uint32_t &AApres) {
    // The duration stays 1 when the current evaluation has no range at this place, even if the
    // reference has one.
    ADuree = 1;
    AAvant = AApres = SansValeur;
    TPlagePermanence *plage = nullptr;
    if (FCourante->GetPlage(APlace, TypeGenrePeriode::SemaineAB, plage) && plage) {
        AApres = uint32_t(std::max(plage->NombreDEntitesConcernees(), 0));
        ADuree = plage->Duree();
    }
    // The reference exists from the first kept move on; before that, the snapshot is used if
    // traces made one. A place missing from the reference has no value, whereas one missing from
    // the snapshot counts as 0.
    if (FReference) {
        TPlagePermanence *avant = nullptr;
        if (FReference->GetPlage(APlace, TypeGenrePeriode::SemaineAB, avant) && avant)
            AAvant = uint32_t(std::max(avant->NombreDEntitesConcernees(), 0));
    } else if (!FPhoto.empty()) {
        const auto it = FPhoto.find(APlace);
        AAvant = it == FPhoto.end() ? 0 : it->second;
    }
    return AApres != SansValeur || AAvant != SansValeur;
}
