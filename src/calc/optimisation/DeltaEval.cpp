/*
 * Judges a move by recomputing the statistics of the resources it touches and comparing their
 * evaluations with two earlier snapshots. SetCoursDeplaces collects the touched teachers and
 * classes, then CalculerAmelioration recomputes each one through the engine, has DeltaRessource
 * record the new statistics and turn them into a delta, and sums the deltas per genre in FDelta
 * for the final tests. Init or Clear has to come before a new set of courses, because the sets and
 * the deltas both accumulate. Both snapshots are borrowed pointers, so they must stay alive as
 * long as they are set here.
 */
#include "calc/optimisation/DeltaEval.h"

#include "calc/optimisation/MoteurStatistiques.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/enseignements/RelationCoursRessource.h"

namespace {
using G = TypeGenreRessource;
} // namespace

TDeltaEval::TDeltaEval(TMoteurStatistiques &AMoteurStats, uint32_t ANumeroRessource,
                       TypeGenreRessource AGenre1, TypeGenreRessource AGenre2,
                       const TAssociationRessourceStats *AEvalCourante,
                       const TAssociationRessourceStats *AEvalInitiale)
    : FAssociationModifs(std::make_unique<TAssociationRessourceStats>()),
      FMoteurStats(&AMoteurStats) {
    // Init calls Clear, which dereferences FAssociationModifs; the initialiser list has already
    // created it.
    Init(ANumeroRessource, AGenre1, AGenre2, AEvalCourante, AEvalInitiale);
}

void TDeltaEval::Init(uint32_t ANumeroRessource, TypeGenreRessource AGenre1,
                      TypeGenreRessource AGenre2, const TAssociationRessourceStats *AEvalCourante,
                      const TAssociationRessourceStats *AEvalInitiale) {
    Clear();
    FEvaluationCourante = AEvalCourante;
    FEvaluationInitiale = AEvalInitiale;
    FNumeroRessource = ANumeroRessource;
    FGenre1 = AGenre1;
    FGenre2 = AGenre2;
}

// Empties what a move accumulates and leaves the genres, the resource number and both snapshots in
// place, so the next move can start at SetCoursDeplaces.
void TDeltaEval::Clear() {
    FAssociationModifs->Clear();
    for (auto &e : FRessourcesModifiees) e.Clear();
    for (auto &d : FDelta) d.Init();
}

// Every genre other than Classe, Professeur included, is paired with Classe.
void TDeltaEval::SetGenre1(TypeGenreRessource AGenre) {
    FGenre1 = AGenre;
    FGenre2 = AGenre == G::Classe ? G::Professeur : G::Classe;
}

void TDeltaEval::SetGenre2(TypeGenreRessource AGenre) {
    FGenre2 = AGenre;
    FGenre1 = AGenre == G::Professeur ? G::Classe : G::Professeur;
}

// Adds to the sets without emptying them, so several calls before one verdict build up a single
// move.
void TDeltaEval::SetCoursDeplaces(std::span<const uint32_t> ACoursDeplaces) {
    TBaseViVur &base = FMoteurStats->BaseXi();
    const TXiRelationCoursRessource &relations = *base.XiRelationCoursRessource;
    for (uint32_t cours : ACoursDeplaces)
        for (uint32_t n : relations.RelationsDuCours(cours)) {
            const TypeRelationCoursRessource &r = relations.GetExistant(n);
            // Genres without a case, such as rooms, are left out: the engine measures no timetable
            // for them.
            switch (r.GenreRessource) {
            case G::Professeur:
                FRessourcesModifiees[size_t(G::Professeur)].Add(r.NumeroRessource);
                break;
            case G::Classe: FRessourcesModifiees[size_t(G::Classe)].Add(r.NumeroRessource); break;
            case G::PartieDivision:
                // The part goes in under its class because CalculerAmelioration re-evaluates a
                // class together with all its parts.
                FRessourcesModifiees[size_t(G::Classe)].Add(
                    base.XiPartieDeClasse->GetNumeroClasse(r.NumeroRessource));
                break;
            default: break;
            }
        }
}

TypeStatistique TDeltaEval::Lire(const TAssociationRessourceStats *AStats,
                                 TypeGenreRessource AGenre, uint32_t ARessource) const {
    // Without a snapshot the comparison is made against a default record.
    return AStats ? AStats->GetStats(AGenre, ARessource) : TypeStatistique{};
}

TypeStatistique TDeltaEval::Calculer(TypeGenreRessource AGenre, uint32_t ARessource,
                                     TypeDomaine ADomaine) {
    TypeStatistique r;
    FMoteurStats->CalculerStatsRessource(ADomaine, AGenre, ARessource, r);
    return r;
}

// Besides returning the delta, stores ANouv in FAssociationModifs, so each resource evaluated
// leaves its record there even if the move is refused later.
TypeDelta TDeltaEval::DeltaRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                     const TypeStatistique &ANouv) {
    const TypeStatistique init = Lire(FEvaluationInitiale, AGenre, ARessource);
    const TypeStatistique cour = Lire(FEvaluationCourante, AGenre, ARessource);
    const TypeStatistique &nouv = ANouv;
    FAssociationModifs->SetStats(AGenre, ARessource, nouv);
    const double eInit = FMoteurStats->_Evaluer_Reel(AGenre, ARessource, init);
    const double eCour = FMoteurStats->_Evaluer_Reel(AGenre, ARessource, cour);
    const double eNouv = FMoteurStats->_Evaluer_Reel(AGenre, ARessource, nouv);
    TypeDelta d;
    if (FMoteurStats->Params[AGenre].IgnorerEquite) {
        d.DeltaCourant = eNouv - eCour;
        d.DeltaOrigine = eNouv - eInit;
        // The total is linear here and squared in the other branch, like the deltas beside it, so
        // the percentage test compares like with like.
        d.TotalOrigine = eInit;
    } else {
        // Squared, so that one resource made much worse weighs more than several made
        // slightly worse.
        d.DeltaCourant = (eNouv + eCour) * (eNouv - eCour);
        // Equals eNouv² - eInit². One resource going from 10 to 12 costs 22 * 2 = 44, while two
        // going from 10 to 11 cost 21 each, 42 together.
        d.DeltaOrigine = (eNouv + eInit) * (eNouv - eInit);
        d.TotalOrigine = eInit * eInit;
    }
    return d;
}

bool TDeltaEval::SeuilTrousFranchi(TypeGenreRessource AGenre, uint32_t ARessource,
                                   const TypeStatistique &ANouv) const {
    const TypeStatistique &nouv = ANouv;
    const TypeStatistique cour = Lire(FEvaluationCourante, AGenre, ARessource);
    // The tolerance is in hours a week; the gaps of a record are places over its weeks.
    const double tol = FMoteurStats->TrousToleres[size_t(AGenre)].value(ARessource, 0.0) *
                       nouv.FPlacesParSequence * nouv.NbCycles;
    // Only the crossing counts. With 2 hours tolerated, 4 places an hour and 3 weeks, tol is 24:
    // going from 20 to 28 is refused, but going from 30 to 40 is not, since the resource was
    // already over.
    return tol >= cour._GetDureeTrous_Float() && nouv._GetDureeTrous_Float() > tol;
}

bool TDeltaEval::CalculerAmelioration(TypeDomaine ADomaineAffichage) {
    FAssociationModifs->Clear();
    const TXiPartieDeClasse &parties = *FMoteurStats->BaseXi().XiPartieDeClasse;
    for (G genre : {G::Professeur, G::Classe})
        for (uint32_t r : FRessourcesModifiees[size_t(genre)]) {
            // Both the tolerance test and the delta read the same statistics: computed once.
            const TypeStatistique nouv = Calculer(genre, r, ADomaineAffichage);
            // Leaving here keeps FDelta and FAssociationModifs filled only up to the previous
            // resource.
            if (!AutoriserDepassementSeuils && SeuilTrousFranchi(genre, r, nouv)) return false;
            TypeDelta d = DeltaRessource(genre, r, nouv);
            if (genre == G::Classe) {
                const TCardinalDynArray lesParties = parties.PartiesDeLaClasse(r);
                if (!lesParties.isEmpty()) {
                    // The class counts twice, each part once.
                    TypeDelta z;
                    for (uint32_t p : lesParties)
                        z.Add(DeltaRessource(G::PartieDivision, p,
                                             Calculer(G::PartieDivision, p, ADomaineAffichage)));
                    // Doubles d in place. With a class at -10 and parts at -4 and 2, the result is
                    // (-20 - 2) / 4 = -5.5.
                    d.Add(d);
                    d.Add(z);
                    d.Divide(double(lesParties.size() + 2));
                }
            }
            FDelta[size_t(genre)].Add(d);
            if (r == FNumeroRessource && genre == FGenre1 && d.DeltaCourant >= 0) return false;
        }
    // FDelta has one entry per cumulated genre, so other genres are refused before they are used
    // as an index.
    if (!EstGenreCumule(FGenre1) || !EstGenreCumule(FGenre2)) return false;
    // A move that touches no resource of the main genre leaves a delta of 0 and is refused here.
    if (!(FDelta[size_t(FGenre1)].DeltaCourant < 0)) return false;
    const TypeDelta &d2 = FDelta[size_t(FGenre2)];
    // With a coefficient of 5 and an original total of 200, a loss of up to 10 passes, since 5 *
    // 200 >= 10 * 100. An original total of 0 tolerates no loss.
    return d2.DeltaOrigine <= 0 ||
           FMoteurStats->Params[FGenre2].CoefPerteQualite * d2.TotalOrigine >=
               d2.DeltaOrigine * 100;
}
