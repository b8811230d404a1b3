/*
 * Keeps the analyser's elements in owning pools, hands them out by position and sorts non-owning
 * lists of them. A container reaches its pools through the virtual GetPool, so filing, walking and
 * lookup work on whatever pool the derived class answers. Lists are filled from a pool and sorted
 * by the elements' own Compare. TVParamTri builds on this: it sorts a list of zones, copies out
 * their indices and serves that copy until its sort conditions change.
 */
#include "calc/coherence/ElementsVerificateur.h"

#include "calc/coherence/RessourcesVerificateur.h"
#include "calc/coherence/Verificateur.h"

#include <algorithm>

TVPool *TVConteneur::GetPool(TypeTypeElement) { return nullptr; }

void TVConteneur::ViderPool(TypeTypeElement ATypeElement) {
    if (TVPool *pool = GetPool(ATypeElement)) pool->Clear();
}

int32_t TVConteneur::AjouterElement(TypeTypeElement ATypeElement,
                                    std::unique_ptr<TVElementDe> &AElementDe) {
    TVPool *pool = GetPool(ATypeElement);
    if (!pool || !AElementDe) return -1;
    // The raw pointer is taken before the move because the position can only be written once Add
    // has answered it. On the -1 path nothing has moved yet.
    TVElementDe *e = AElementDe.get();
    e->FIndexCreation = pool->Add(std::move(AElementDe));
    return e->FIndexCreation;
}

bool TVConteneur::GetNextElement(TypeTypeElement ATypeElement, int32_t &AIndex,
                                 TVElementDe *&ANext) {
    ANext = nullptr;
    TVPool *pool = GetPool(ATypeElement);
    // Entries emptied by Extraire are stepped over: with {a, nil, c}, a walk started at -1 answers
    // positions 0, then 2, then false.
    if (pool && AIndex >= -1)
        for (int32_t i = AIndex + 1; i < pool->Count(); ++i)
            if (TVElementDe *e = pool->Items(i)) {
                AIndex = i;
                ANext = e;
                return true;
            }
    AIndex = -1;
    return false;
}

TVElementDe *TVConteneur::GetElement(TypeTypeElement ATypeElement, int32_t AIndex) {
    TVPool *pool = GetPool(ATypeElement);
    if (!pool || pool->Count() == 0) return nullptr;
    if (AIndex < 0) return pool->Items(pool->Count() - 1);
    return AIndex < pool->Count() ? pool->Items(AIndex) : nullptr;
}

bool TVElementDe::LireLimite(TypeDiagnostic, TypeDiagnostic, bool &AbAvecLimite, uint32_t &) {
    AbAvecLimite = false;
    return true;
}

int32_t TVElementDe::Compare(TVListe *, TVElementDe *AElementDe, TypeVTris, void *) {
    return TVListe::CompareIntegers(FIndexCreation, AElementDe->FIndexCreation);
}

TVElementDeVerificateur::TVElementDeVerificateur(TVerificateur *AVerificateur,
                                                 TypeTypeElement ATypeElement)
    : TVElementDe(AVerificateur, ATypeElement), FVerificateur(AVerificateur) {}

TVElementDeRessource::TVElementDeRessource(TVRessource *ARessource, TypeTypeElement ATypeElement)
    : TVElementDe(ARessource, ATypeElement), FRessource(ARessource) {}

TVerificateur *TVElementDeRessource::Verificateur() const {
    return FRessource ? FRessource->Verificateur() : nullptr;
}

int32_t TVPool::Add(std::unique_ptr<TVElementDe> AElement) {
    FElements.push_back(std::move(AElement));
    return int32_t(FElements.size()) - 1;
}

std::unique_ptr<TVElementDe> TVPool::Extraire(int32_t AIndex) {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    // The slot stays so that the positions of the other elements, which are their identity, do not
    // shift.
    return std::move(FElements[size_t(AIndex)]);
}

std::unique_ptr<TVElementDe> TVPool::ExtraireDernier() {
    if (FElements.empty()) return nullptr;
    std::unique_ptr<TVElementDe> e = std::move(FElements.back());
    FElements.pop_back();
    return e;
}

TVListe::TVListe(TVPool *ATVPool) {
    if (!ATVPool) return;
    FElements.reserve(size_t(ATVPool->Count()));
    // Nil entries are copied too, so positions match the pool's at this moment. The pointers
    // dangle if the pool is cleared while the list is in use.
    for (int32_t i = 0; i < ATVPool->Count(); ++i) FElements.push_back(ATVPool->Items(i));
}

void TVListe::Trier(TypeVTris ATypeTris, void *AParamObject) {
    // std::sort needs a strict order: no element precedes itself, and two nil entries are equal
    // because a nil A answers false first. The sort is not stable, so elements whose Compare gives
    // 0 end in no fixed order.
    std::sort(FElements.begin(), FElements.end(), [&](TVElementDe *A, TVElementDe *B) {
        if (A == B || !A) return false;
        if (!B) return true;
        return A->Compare(this, B, ATypeTris, AParamObject) < 0;
    });
}

int32_t TVListe::CompareCardinaux(uint32_t AItem1, uint32_t AItem2) {
    return AItem1 > AItem2 ? -1 : (AItem1 < AItem2 ? 1 : 0);
}

int32_t TVListe::CompareIntegers(int32_t AItem1, int32_t AItem2) {
    return AItem1 > AItem2 ? -1 : (AItem1 < AItem2 ? 1 : 0);
}

int32_t TVListe::CompareParite(uint32_t AItem1, uint32_t AItem2) {
    // Only the lowest bit counts. For 4 and 7, bits 0 and 1 compare as 1, negated to -1, so 4 goes
    // first.
    return -CompareCardinaux(AItem1 & 1, AItem2 & 1);
}

void TVListeZones::GetIndicesTabZones(TypeVTabZonesCardinaux &ATabIndicesZones) const {
    ATabIndicesZones.fill(AucuneZone);
    size_t n = 0;
    for (TVElementDe *e : FElements) {
        if (n == ATabIndicesZones.size()) break;
        const auto *zone = static_cast<const TVElementDeZones *>(e);
        // A nil entry still takes up a place. The cast is unchecked, so the list must hold only
        // TVElementDeZones.
        ATabIndicesZones[n++] = zone ? zone->GetIndiceTabZones() : AucuneZone;
    }
}

TVParamTri::TVParamTri(TVConteneur *AZones, TypeVParamTri ATypeParamTri,
                       TVListeZones *AListeZonesPourTri,
                       const TypeVTabZonesCardinaux &ATabIndicesZonesTrieesStd,
                       TypeGenrePeriode AFrequence)
    : TVElementDeZones(AZones, eTypeEltParamTri), FTypeParamTri(ATypeParamTri),
      FTypeTris(CriteresDeParamTri(ATypeParamTri)), FFrequence(AFrequence),
      FListeZonesPourTri(AListeZonesPourTri) {
    // Each slot starts with the standard order, which is what gets served when there is no list to
    // sort.
    for (size_t i = 0; i < 4; ++i) {
        FTabIndicesZonesTriees[i] = ATabIndicesZonesTrieesStd;
        FTabLimitesMaxHoraire[i].fill(SansLimite);
        FDiagsDernierTriMaxHoraire[i] = TypeDiagnostics{DiagAucun};
    }
}

TypeVTris TVParamTri::CriteresDeParamTri(TypeVParamTri ATypeParamTri) {
    switch (ATypeParamTri) {
    case eTriStandardMaxHoraire: return {eTriDecroissant, eTriMaxHoraire};
    case eTriStandardMaxHoraireJourneeMax: return {eTriDecroissant, eTriMaxHoraire, eTriJourneeMax};
    case eTriStandardJourneeMax: return {eTriDecroissant, eTriJourneeMax};
    case eTriStandardMaxHoraireTravailEnDemiJournee:
        return {eTriDecroissant, eTriMaxHoraire, eTriTravailEnDemiJournee};
    case eTriStandardTravailEnDemiJournee: return {eTriDecroissant, eTriTravailEnDemiJournee};
    case eTriStandardDecroissant: break;
    }
    return {eTriDecroissant};
}

uint32_t TVParamTri::GetLimiteMaxHoraire(TypeVIntIndispo AVIntIndispo, bool AGenreZone) const {
    // The flag reaches only morning (0) or afternoon (1); the day limit needs the other overload.
    // Until a maximum-hours sort stores limits here, the answer is SansLimite.
    return FTabLimitesMaxHoraire[AVIntIndispo & 3][AGenreZone ? 1 : 0];
}

uint32_t TVParamTri::GetLimiteMaxHoraire(TypeVIntIndispo AVIntIndispo,
                                         TypeGenreVZoneContrainteSimple AGenre) const {
    return FTabLimitesMaxHoraire[AVIntIndispo & 3][size_t(AGenre)];
}

void TVParamTri::GetTabIndicesZonesTriees(const TypeDiagnostics &ADiags,
                                          TypeVIntIndispo AVIntIndispo,
                                          TypeVTabZonesCardinaux &ATabIndicesZonesTriees,
                                          const TypeVTabLimitesCardinaux &ATabLimitesMaxHoraire) {
    const size_t i = AVIntIndispo & 3;
    if (FTypeTris.Contient(eTriMaxHoraire)) {
        const TypeDiagnostics m = ADiags * TypeDiagnostics{DiagMaximumHoraireRessourceJourneeAB,
                                                           DiagMaximumHoraireRessourceMatinAB,
                                                           DiagMaximumHoraireRessourceSoirAB};
        // The limits are stored before the sort because Compare receives this object and can read
        // them from it. While the slot is sorted and the members are unchanged, the limits passed
        // in are ignored.
        if (!(FbTrie[i] && m == FDiagsDernierTriMaxHoraire[i])) {
            FbTrie[i] = false;
            FDiagsDernierTriMaxHoraire[i] = m;
            FTabLimitesMaxHoraire[i] = ATabLimitesMaxHoraire;
        }
    }
    if (!FbTrie[i]) {
        TypeVTris criteres = FTypeTris;
        if (i == 1 || i == 3) criteres.Inclure(eTriAvecIndispo);
        if (i == 2 || i == 3) criteres.Inclure(eTriAvecIndispoCours);
        if (FListeZonesPourTri) {
            // The four slots share one list, reordered in place, so its order is copied out before
            // a sort for another index changes it.
            FListeZonesPourTri->Trier(criteres, this);
            FListeZonesPourTri->GetIndicesTabZones(FTabIndicesZonesTriees[i]);
        }
        FbTrie[i] = true;
    }
    ATabIndicesZonesTriees = FTabIndicesZonesTriees[i];
}
