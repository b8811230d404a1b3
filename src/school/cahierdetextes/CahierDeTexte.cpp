/*
 * Keeps the homework-book entries and finds them by course, by cycle or by detachment. One index,
 * on course then cycle, answers the course searches, the exact course and cycle lookup and, with
 * course 0, the search for entries that have lost their course; a second index serves detachments.
 * Whether a course still exists is asked of the course table, because an entry may outlive it.
 */
#include "school/cahierdetextes/CahierDeTexte.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
bool CycleDans(int32_t ACycle, const TypeDomaine &ADomaine) {
    // The sign is tested before the cast: -1 would otherwise become 4294967295 and be looked up as
    // a week.
    return ACycle >= 0 && ADomaine.Contient(uint32_t(ACycle));
}
} // namespace

TXiCahierDeTexte_Base::TXiCahierDeTexte_Base(TXiCours &ACours, TXiDetachementCDT &ADetachements)
    : TXiClientServeur(u"TXiCahierDeTexte"_s), FCours(ACours), FDetachements(ADetachements) {
    // Not unique, so several entries may share a course and a cycle. The cycle comes second so
    // that the entries of one course are read in cycle order.
    FIndexCoursCycle = CreerIndex(false, {u"NumeroCours"_s, u"NumeroCycle"_s});
    FIndexDetachement = CreerIndex(false, {u"NumeroDetachementCDT"_s});
    Referencements().ProposerIndex(*FIndexCoursCycle);
    Referencements().ProposerIndex(*FIndexDetachement);
}

void TXiCahierDeTexte_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCours"_s}, &FCours, true);
    DeclarerReferencement({u"NumeroDetachementCDT"_s}, &FDetachements, true);
}

void TXiCahierDeTexte::ValeursParDefautDe(TypeCahierDeTexte &ARecord) const {
    ViderArticle(&ARecord);
    // Set after the clearing, which would erase it. Cycle 0 counts as a real week in CycleDans,
    // whereas -1 lies in no domain.
    ARecord.NumeroCycle = -1;
}

TCardinalDynArray TXiCahierDeTexte::NumerosDuCours(uint32_t ACours) const {
    // The final 1 limits the comparison to the first column, the course, and leaves the cycle
    // free. Course 0 is accepted and gives the entries without a course, which two methods below
    // depend on.
    return NumerosDeChamp(*FIndexCoursCycle, &TypeCahierDeTexte::NumeroCours, ACours, 1);
}

TCardinalDynArray TXiCahierDeTexte::NumerosDuDetachement(uint32_t ADetachement) const {
    return NumerosDeChamp(*FIndexDetachement, &TypeCahierDeTexte::NumeroDetachementCDT,
                          ADetachement);
}

uint32_t TXiCahierDeTexte::NumeroDuCoursEtCycle(uint32_t ACours, int32_t ACycle) const {
    if (ACours == 0 || !FCours.Existe(ACours)) return 0;
    TypeCahierDeTexte cle{};
    cle.NumeroCours = ACours;
    cle.NumeroCycle = ACycle;
    return FIndexCoursCycle->NumeroDeCle(&cle);
}

TypeListeCardinal TXiCahierDeTexte::NumerosDuCoursDansDomaine(uint32_t ACours,
                                                              const TypeDomaine &ADomaine) const {
    TypeListeCardinal r;
    if (ACours == 0 || !FCours.Existe(ACours)) return r;
    // Filtering keeps the index order, hence the result by cycle.
    for (const uint32_t n : NumerosDuCours(ACours))
        if (CycleDans(Get(n)->NumeroCycle, ADomaine)) r.Add(n);
    return r;
}

bool TXiCahierDeTexte::CycleDansDomaine(uint32_t AEntree, const TypeDomaine &ADomaine) const {
    const TypeCahierDeTexte *r = Get(AEntree);
    return r && CycleDans(r->NumeroCycle, ADomaine);
}

TypeListeCardinal TXiCahierDeTexte::NumerosSansCoursNiDetachement() const {
    TCardinalDynArray numeros = NumerosDuCours(0);
    // The index returns these entries by cycle, so they are sorted again by number.
    std::sort(numeros.begin(), numeros.end());
    TypeListeCardinal r;
    for (const uint32_t n : numeros)
        if (Get(n)->NumeroDetachementCDT == 0) r.Add(n);
    return r;
}

bool TXiCahierDeTexte::EstDetache(uint32_t AEntree) const {
    uint32_t detachement;
    return EstDetache(AEntree, detachement);
}

bool TXiCahierDeTexte::EstDetache(uint32_t AEntree, uint32_t &ADetachement) const {
    const TypeCahierDeTexte *r = Get(AEntree);
    // An entry with course 12 and detachment 5 is not detached, and the caller receives 0, not 5.
    // An absent entry gives the same answer.
    const bool detache = r && r->NumeroDetachementCDT != 0 && r->NumeroCours == 0;
    ADetachement = detache ? r->NumeroDetachementCDT : 0;
    return detache;
}

TypeEnsembleCardinal TXiCahierDeTexte::NumerosDetaches() const {
    TCardinalDynArray numeros = NumerosDuCours(0);
    std::sort(numeros.begin(), numeros.end());
    TypeEnsembleCardinal r;
    for (const uint32_t n : numeros)
        if (Get(n)->NumeroDetachementCDT != 0) r.Add(n);
    return r;
}

uint32_t TXiCahierDeTexte::GetNumeroCours(uint32_t AEntree) const {
    return ChampOu(Get(AEntree), &TypeCahierDeTexte::NumeroCours);
}

int32_t TXiCahierDeTexte::GetNumeroCycle(uint32_t AEntree) const {
    return ChampOu(Get(AEntree), &TypeCahierDeTexte::NumeroCycle);
}

uint32_t TXiCahierDeTexte::GetNumeroDetachementCDT(uint32_t AEntree) const {
    return ChampOu(Get(AEntree), &TypeCahierDeTexte::NumeroDetachementCDT);
}
