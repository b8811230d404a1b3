/*
 * Stores one number per cycle and applies arithmetic, extremes and comparisons to the cycles
 * picked by a 64-bit domain, in which bit c stands for cycle c and slot c - 1 holds its value.
 * Changes pass through Operer, which fixes how overflow behaves, and numbers outside the cycles
 * are reported and then skipped. The list class repeats the same operations over several vectors.
 */
#include "calc/conteneurs/VecteurCycleInteger.h"

#include "core/diagnostics/Assertions.h"
#include "core/socle/Exceptions.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

// The bits of a domain that name no cycle.
constexpr uint64_t HorsCycles = ~TypeDomaine::MasqueCycles;

bool EstCycle(uint32_t ACycle) {
    return ACycle >= 1 && ACycle <= TVecteurCycleInteger::NombreCycles;
}

// A cycle 0 or above 62 reached an operation that holds no value for it.
void SignalerHorsCycles(const char *AOperation, uint32_t ACycle) {
    AssertionDeveloppeur(QStringLiteral("TVecteurCycleInteger.%1 : cycle %2 hors de 1..62")
                             .arg(QLatin1String(AOperation))
                             .arg(ACycle));
}

// Makes at most one report per call: when bit 0 is set, cycle 0 is named and a stray bit 63 goes
// unmentioned.
void SignalerDomaine(const char *AOperation, uint64_t ADomaine) {
    if (ADomaine & HorsCycles) SignalerHorsCycles(AOperation, ADomaine & 1 ? 0u : 63u);
}

// Wrap-around arithmetic through the unsigned values, whose overflow is defined.
int32_t Operer(TVecteurCycleInteger::TypeOperation AOperation, int32_t A, int32_t B) {
    switch (AOperation) {
    // 2147483647 + 1 becomes -2147483648 here, where a signed addition would be undefined
    // behaviour.
    case TVecteurCycleInteger::opAjouter: return int32_t(uint32_t(A) + uint32_t(B));
    case TVecteurCycleInteger::opSoustraire: return int32_t(uint32_t(A) - uint32_t(B));
    case TVecteurCycleInteger::opMultiplier: return int32_t(uint32_t(A) * uint32_t(B));
    case TVecteurCycleInteger::opMin: return std::min(A, B);
    case TVecteurCycleInteger::opMax: return std::max(A, B);
    }
    // An operation outside the enumerators leaves the value as it was.
    return A;
}

} // namespace

int32_t TVecteurCycleInteger::GetValeur(uint8_t AIndice) const {
    // Without this check, index 0 would wrap around in AIndice - 1u and read far outside the
    // table.
    if (!EstCycle(AIndice)) {
        SignalerHorsCycles("GetValeur", AIndice);
        return 0;
    }
    return FTab[AIndice - 1u];
}

void TVecteurCycleInteger::OpererVecteur(TypeOperation AOperation, std::span<const int32_t> ASource,
                                         uint64_t AFiltreIndices, uint8_t AIndiceDebut) {
    SignalerDomaine("OpererVecteur", AFiltreIndices);
    if (AIndiceDebut == 0) SignalerHorsCycles("OpererVecteur", 0);
    size_t i = 0;
    // c and i advance together even over cycles outside the domain. Starting at 60 with 5
    // elements, the first three go with 60, 61 and 62 and the last two are unused; starting at 0,
    // cycle 1 takes ASource[1].
    for (uint32_t c = AIndiceDebut; c <= NombreCycles && i < ASource.size(); ++c, ++i)
        // Cycle 0 holds no value: its source element is skipped with it.
        if (c >= 1 && (AFiltreIndices >> c) & 1)
            FTab[c - 1] = Operer(AOperation, FTab[c - 1], ASource[i]);
}

void TVecteurCycleInteger::OpererScalaire(TypeOperation AOperation, int32_t AValeur,
                                          uint64_t AFiltreIndices, uint8_t AIndiceDebut) {
    SignalerDomaine("OpererScalaire", AFiltreIndices);
    if (AIndiceDebut == 0) SignalerHorsCycles("OpererScalaire", 0);
    const uint64_t cycles = AFiltreIndices & TypeDomaine::MasqueCycles;
    if (!cycles || AIndiceDebut > NombreCycles) return;
    // A start of 0 is raised to 1 after being reported, since c - 1 must not fall below the first
    // slot. Unlike in OpererVecteur, no source element has to be skipped with it.
    for (uint32_t c = std::max<uint32_t>(AIndiceDebut, 1); c <= NombreCycles; ++c)
        if ((cycles >> c) & 1) FTab[c - 1] = Operer(AOperation, FTab[c - 1], AValeur);
}

// b &= b - 1 clears the lowest set bit, so only the cycles present are visited: for cycles 2 and
// 5, countr_zero gives 2 then 5, and slots 1 and 4 are read. The mask keeps the index within the
// table.
int32_t TVecteurCycleInteger::GetValeurMax(uint64_t AIndices) const {
    SignalerDomaine("GetValeurMax", AIndices);
    int32_t r = std::numeric_limits<int32_t>::min();
    for (uint64_t b = AIndices & TypeDomaine::MasqueCycles; b; b &= b - 1)
        r = std::max(r, FTab[size_t(std::countr_zero(b)) - 1]);
    return r;
}

int32_t TVecteurCycleInteger::GetValeurMin(uint64_t AIndices) const {
    SignalerDomaine("GetValeurMin", AIndices);
    int32_t r = std::numeric_limits<int32_t>::max();
    for (uint64_t b = AIndices & TypeDomaine::MasqueCycles; b; b &= b - 1)
        r = std::min(r, FTab[size_t(std::countr_zero(b)) - 1]);
    return r;
}

// AVal takes the value of the lowest cycle and the others are compared with it. When two differ it
// keeps that first value: 4, 4, 7 answers false with AVal = 4.
bool TVecteurCycleInteger::ValeurHomogene(uint64_t AIndices, int32_t &AVal) const {
    AVal = 0;
    if (AIndices == 0) return true;
    bool trouve = false;
    for (uint64_t b = AIndices & TypeDomaine::MasqueCycles; b; b &= b - 1) {
        const int32_t v = FTab[size_t(std::countr_zero(b)) - 1];
        if (!trouve) {
            AVal = v;
            trouve = true;
        } else if (v != AVal) {
            return false;
        }
    }
    // Still false when the domain was not 0 but held only bits that name no cycle.
    return trouve;
}

// The argument's type picks the overload: 3 as uint8_t is cycle 3, while 3 as uint64_t is a domain
// with bits 0 and 1, so cycle 1 changes and bit 0 is reported.
void TVecteurCycleInteger::Incrementer(uint8_t AIndice, int32_t AValeur) {
    if (!EstCycle(AIndice)) {
        SignalerHorsCycles("Incrementer", AIndice);
        return;
    }
    FTab[AIndice - 1u] = Operer(opAjouter, FTab[AIndice - 1u], AValeur);
}

// Strictly above: a value equal to the threshold is left out. Slot i sets bit i + 1, so the result
// can be passed back as a domain to the other methods.
uint64_t TVecteurCycleInteger::OuEstPlusGrand(int32_t ASeuil) const {
    uint64_t r = 0;
    for (size_t i = 0; i < NombreCycles; ++i)
        if (FTab[i] > ASeuil) r |= uint64_t(1) << (i + 1);
    return r;
}

uint64_t TVecteurCycleInteger::OuEstEgal(int32_t AVal) const {
    uint64_t r = 0;
    for (size_t i = 0; i < NombreCycles; ++i)
        if (FTab[i] == AVal) r |= uint64_t(1) << (i + 1);
    return r;
}

uint64_t TVecteurCycleInteger::OuEstPlusGrand(const TVecteurCycleInteger &ASeuils) const {
    uint64_t r = 0;
    for (size_t i = 0; i < NombreCycles; ++i)
        if (FTab[i] > ASeuils.FTab[i]) r |= uint64_t(1) << (i + 1);
    return r;
}

// --- TListeVecteursCycleInteger ---

TListeVecteursCycleInteger::TListeVecteursCycleInteger(int32_t ANbVecteurs)
    : FVecteurs(size_t(std::max(ANbVecteurs, 0))) {}

// The reference points into the list's own storage, so it must not outlive the list.
TVecteurCycleInteger &TListeVecteursCycleInteger::GetVecteur(int32_t APosition) {
    if (APosition < 0 || APosition >= NbVecteurs()) LeverErreurEtendue();
    return FVecteurs[size_t(APosition)];
}

const TVecteurCycleInteger &TListeVecteursCycleInteger::GetVecteur(int32_t APosition) const {
    if (APosition < 0 || APosition >= NbVecteurs()) LeverErreurEtendue();
    return FVecteurs[size_t(APosition)];
}

// Adding a list to itself doubles its values, as each slot is read before it is written.
void TListeVecteursCycleInteger::Ajouter(const TListeVecteursCycleInteger &ASource) {
    const size_t n = std::min(FVecteurs.size(), ASource.FVecteurs.size());
    for (size_t i = 0; i < n; ++i) FVecteurs[i].Ajouter(ASource.FVecteurs[i]);
}

void TListeVecteursCycleInteger::Vider() {
    for (TVecteurCycleInteger &v : FVecteurs) v.Vider();
}

// A bit of AIndices that names no cycle is reported once for each vector.
void TListeVecteursCycleInteger::Decrementer(uint64_t AIndices, int32_t AValeur) {
    for (TVecteurCycleInteger &v : FVecteurs) v.Decrementer(AIndices, AValeur);
}

void TListeVecteursCycleInteger::Multiplier(int32_t AVal) {
    for (TVecteurCycleInteger &v : FVecteurs) v.Multiplier(AVal);
}
