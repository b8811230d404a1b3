/*
 * Turns the placements of one simulation into respect rates and head counts. The two rate methods
 * gather pairs of pupils, count those whose class numbers are equal and hand both counts to
 * Pourcentage, which must never get a total of 0. The two counting methods walk the pupils of one
 * class and test each one's subject relation for the forecast year. A class number of 0 means that
 * the pupil is not placed. Nothing is kept between calls, so each answer follows the tables as
 * they stand.
 */
#include "school/requetes/RequetesAffectationEleveClassePrev.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/classes/Eleve.h"
#include "school/cours/RelationMatiereEleve.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/CoupleCompatibiliteEleve.h"
#include "school/previsionnel/GroupeCompatibiliteEleve.h"
#include "school/previsionnel/RelationEleveClassePrev.h"
#include "school/previsionnel/RelationEleveGroupeCompatibilite.h"

namespace {

// AEnsemble × 100 / ATotal, rounded halves to even; ATotal > 0. Whole numbers keep a half
// exact.
int32_t Pourcentage(int64_t AEnsemble, int64_t ATotal) {
    // Doubling the remainder compares it with one half without fractions. 1 of 8 gives 100 / 8 =
    // 12, remainder 4, doubled 8: an exact half, and 12 is even, so it stays. 3 of 8 gives 37 with
    // the same remainder, and 37 is odd, so it becomes 38.
    const int64_t produit = AEnsemble * 100;
    int64_t q = produit / ATotal;
    const int64_t reste2 = (produit % ATotal) * 2;
    if (reste2 > ATotal || (reste2 == ATotal && q % 2 != 0)) ++q;
    return static_cast<int32_t>(q);
}

} // namespace

int32_t TRequetesAffectationEleveClassePrev::TauxRespectGroupe(uint32_t ASimulation,
                                                               uint32_t AGroupe) const {
    const TCardinalDynArray eleves = FRelationsGroupe.ElevesDeGroupe(AGroupe);
    QList<uint32_t> classes;
    classes.reserve(eleves.size());
    for (const uint32_t e : eleves)
        classes.append(FRelationsClassePrev.ClassePrevDEleve(ASimulation, e));
    int64_t paires = 0, ensemble = 0;
    // Starting j after i meets each pair once. Classes 5, 5, 7 and 0 make three pairs, one of them
    // together: 33 for a compatible group, 67 for an incompatible one.
    for (qsizetype i = 0; i < classes.size(); ++i) {
        if (classes[i] == 0) continue;
        for (qsizetype j = i + 1; j < classes.size(); ++j) {
            if (classes[j] == 0) continue;
            ++paires;
            if (classes[i] == classes[j]) ++ensemble;
        }
    }
    // This return must come before both the division and the group lookup: a group without pairs
    // gives -1 even when its row is absent.
    if (paires == 0) return -1;
    const int32_t r = Pourcentage(ensemble, paires);
    return FGroupes.GetArticleExistant(AGroupe)->Compatibilite ? r : 100 - r;
}

int32_t TRequetesAffectationEleveClassePrev::TauxRespectCompatibilites(uint32_t ASimulation,
                                                                       bool ACompatibilite) const {
    int64_t total = 0, ensemble = 0;
    for (const uint32_t p : FRelationsClassePrev.ElevesDeSimulation(ASimulation)) {
        const uint32_t k = FRelationsClassePrev.ClassePrevDEleve(ASimulation, p);
        if (k == 0) continue;
        for (const uint32_t q : FCouples.ElevesLiesA(p, ACompatibilite)) {
            ++total;
            // A partner without a class gives 0, which cannot equal k since k is not 0 here, so
            // the couple stays in the total as apart.
            if (FRelationsClassePrev.ClassePrevDEleve(ASimulation, q) == k) ++ensemble;
        }
        for (const uint32_t g : FRelationsGroupe.GroupesDEleve(p)) {
            const TypeGroupeCompatibiliteEleve *groupe = FGroupes.Get(g);
            if (!groupe || groupe->Compatibilite != ACompatibilite) continue;
            for (const uint32_t m : FRelationsGroupe.ElevesDeGroupe(g)) {
                // The pupil is in the group's own list; left in, each pupil would count as placed
                // together with themselves and raise the rate.
                if (m == p) continue;
                const uint32_t classe = FRelationsClassePrev.ClassePrevDEleve(ASimulation, m);
                if (classe == 0) continue;
                ++total;
                if (classe == k) ++ensemble;
            }
        }
    }
    if (total == 0) return -1;
    const int32_t r = Pourcentage(ensemble, total);
    // For incompatible pupils the aim is to be apart. 100 is even, so the complement still rounds
    // halves to even: 12 for 12.5 becomes 88, as 87.5 would.
    return ACompatibilite ? r : 100 - r;
}

int32_t TRequetesAffectationEleveClassePrev::NombreElevesSuivantMatiere(uint32_t ASimulation,
                                                                        uint32_t AClassePrev,
                                                                        uint32_t AMatiere) const {
    int32_t n = 0;
    for (const uint32_t e :
         FRelationsClassePrev.ElevesDeClassePrevDansSimulation(ASimulation, AClassePrev))
        if (FRelationsMatiere.NumeroRelation(IA_Previsionnelle, e, AMatiere, SansModalite) != 0)
            ++n;
    return n;
}

int32_t TRequetesAffectationEleveClassePrev::NombreElevesSuivantMatiereEtMEF(
    uint32_t ASimulation, uint32_t AClassePrev, uint32_t AMatiere,
    std::span<const uint32_t> AMEFs) const {
    // Built once, before the loop, to serve every pupil. An empty AMEFs matches nobody and the
    // result is 0.
    const TypeEnsembleCardinal mefs(AMEFs);
    int32_t n = 0;
    for (const uint32_t e :
         FRelationsClassePrev.ElevesDeClassePrevDansSimulation(ASimulation, AClassePrev))
        if (FRelationsMatiere.PremiereRelationDeLEleveEtMatiere(IA_Previsionnelle, e, AMatiere) !=
                0 &&
            mefs.Contains(FEleves.GetNumeroMEF(e, IA_Previsionnelle)))
            ++n;
    return n;
}
