/*
 * Converts, compares and splits sets of cycles held as bits of one 64-bit value, where bit n
 * stands for cycle n. Bit 0 is not listed as a cycle, which leaves 0 free to mean "none".
 */
#include "core/containers/Domaine.h"

TypeDomaine TypeDomaine::FromArray(std::span<const int32_t> ACycles) {
    TypeDomaine d;
    for (int32_t c : ACycles) d.AjouterCycle(uint32_t(c));
    return d;
}

QList<int32_t> TypeDomaine::ToDynArray() const {
    QList<int32_t> r;
    r.reserve(std::popcount(Valeur & ~uint64_t(1)));
    // Each step clears the lowest set bit, so cycles come out ascending: binary 10110 gives 1, 2,
    // 4.
    for (uint64_t v = Valeur & ~uint64_t(1); v; v &= v - 1) r.append(std::countr_zero(v));
    return r;
}

bool ComparerDomaine(TypeDomaine A, TypeDomaine B, int32_t &AResultat) {
    AResultat = TypeDomaine::Comparer(A, B);
    return AResultat != 0;
}

bool ComparerDomaineChronologique(TypeDomaine A, TypeDomaine B, int32_t &AResultat) {
    const uint64_t d = (A.Valeur ^ B.Valeur) & TypeDomaine::MasqueCycles;
    // The lowest cycle found in only one set decides, and its owner comes first: {1,2} precedes
    // {1,3} because of cycle 2.
    if (d == 0) AResultat = 0;
    else AResultat = (A.Valeur >> std::countr_zero(d)) & 1 ? -1 : 1;
    return !(A == B);
}

TypeNumerosCyclesDynArray DomainesEnNumerosCycles(std::span<const TypeDomaine> ADomaines) {
    TypeNumerosCyclesDynArray r;
    r.reserve(qsizetype(ADomaines.size()));
    for (TypeDomaine d : ADomaines) r.append(d.Cycles());
    return r;
}

TDomaineDynArray NumerosCyclesEnDomaines(std::span<const TypeNumerosCycles> ACycles) {
    TDomaineDynArray r;
    r.reserve(qsizetype(ACycles.size()));
    for (const TypeNumerosCycles &c : ACycles) r.append(TypeDomaine(c));
    return r;
}

// Counts from 1: in {2,5,9} the second is 5. A rank below 1 or past the last cycle gives 0.
int32_t NiemeCycle(TypeDomaine ADomaine, int32_t AN) {
    if (AN < 1) return 0;
    for (uint64_t v = ADomaine.Valeur & ~uint64_t(1); v; v &= v - 1)
        if (--AN == 0) return std::countr_zero(v);
    return 0;
}

// Finds the first unbroken run, up to cycle 62, and whether it is the whole set: {3,4,5,9} gives
// 3, 5 and false. An empty set gives 0, 0 and false.
void PremierIntervalle(TypeDomaine ADomaine, int32_t &ADebut, int32_t &AFin, bool &AEstIntervalle) {
    ADebut = AFin = 0;
    AEstIntervalle = false;
    const int32_t premier = ADomaine.PremierCycle();
    if (premier == 0) return;
    int32_t fin = premier;
    while (fin + 1 <= 62 && ADomaine.Contient(uint32_t(fin + 1))) ++fin;
    ADebut = premier;
    AFin = fin;
    TypeDomaine run;
    run.AjouterIntervalle(uint32_t(premier), uint32_t(fin));
    AEstIntervalle = ADomaine == run;
}

void PremierIntervalle(TypeDomaine ADomaine, int32_t &ADebut, int32_t &AFin) {
    bool intervalle;
    PremierIntervalle(ADomaine, ADebut, AFin, intervalle);
}

TDomaineDynArray DecouperEnIntervalles(TypeDomaine ADomaine) {
    TDomaineDynArray r;
    TypeDomaine reste(ADomaine.Valeur & TypeDomaine::MasqueCycles);
    while (!reste.EstVide()) {
        int32_t debut, fin;
        PremierIntervalle(reste, debut, fin);
        TypeDomaine run;
        run.AjouterIntervalle(uint32_t(debut), uint32_t(fin));
        r.append(run);
        // Removing the run just found makes the next one first, so {1,2,5} yields {1,2} then {5},
        // and the loop ends when nothing remains.
        reste.EnleverDomaine(run);
    }
    return r;
}
