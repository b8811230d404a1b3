#pragma once

#include "calc/noyau/ValeursAInterdire.h"
#include "calc/noyau/ValeursCycleParPlacePlus.h"
#include "core/options/OptionsLibrairies.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

class TCumulParPlace;
class TMasqueCours;
class TTableauDomaine;

// The thresholds of a counter, read cell by cell by its decrements.
class TSeuilsValeursIntermediaires : public TValeursCycleParPlace {
public:
    using TValeursCycleParPlace::TValeursCycleParPlace;
    int32_t Seuil(uint32_t ACycle, int32_t APlace) const { return *Cellule(ACycle, APlace); }
    // The thresholds of every place on a cycle of 1..62, in place order.
    const int32_t *SeuilsDuCycle(uint32_t ACycle) const { return Cellule(ACycle, 0); }
};

// The counter of a constraint that cannot forbid a place at once: per start place and cycle,
// what is still allowed, decremented for every related course; the place is forbidden in
// the bound values the moment its counter falls below its threshold. A counter may also
// hold a set of 32 possibilities, one per bit: the place is exhausted with its last bit.
//
// Places and cycles are checked once at the entry of each public writer; a place outside
// the table or a cycle outside 1..62 is ignored.
class TValeursIntermediaires : public TValeursCycleParPlacePlus {
public:
    explicit TValeursIntermediaires(IValeursAInterdire &AValeursPlaces);
    ~TValeursIntermediaires() override;
    TValeursIntermediaires(const TValeursIntermediaires &) = delete;
    TValeursIntermediaires &operator=(const TValeursIntermediaires &) = delete;

    // Nil while the counter is free in the reserve.
    IValeursAInterdire *ValeursPlaces() const { return FValeursPlaces; }
    void SetValeursPlaces(IValeursAInterdire *AValeursPlaces) { FValeursPlaces = AValeursPlaces; }

    // A value below the threshold takes the threshold down with it (for the domain form:
    // below the largest threshold of the domain, on every cycle of the domain).
    void SetValeur(uint32_t ACycle, int32_t APlace, int32_t AVal) override;
    void SetValeurSurDomaine(TypeDomaine ADomaine, int32_t APlace, int32_t AVal) override;
    // Counters AValeur and thresholds 1 on ADomaine, both 0 elsewhere.
    void InitialiserValeurs(int32_t AValeur, TypeDomaine ADomaine) override;
    virtual int32_t GetSeuil(uint32_t ACycle, int32_t APlace) const;

    // The grid places ADebut..AFin themselves, not a start window.
    void IncrementerBits(uint32_t ACycle, int32_t ADebut, int32_t AFin, uint32_t AValeur);
    uint32_t GetValeurBits(uint32_t ACycle, int32_t APlace) const {
        return uint32_t(GetValeur(ACycle, APlace));
    }
    // How far the counter lies below 1 (not below its threshold); a quarter of it, rounded
    // up, under DiviserLesDepassements.
    int32_t ValeurDepassement(uint32_t ACycle, int32_t APlace) const;

    // The common case, a counter left at or above its threshold by this class's own action
    // with nothing traced, runs inline, and so does the decrement that exhausts the place,
    // up to its prohibition; the rest out of line.
    bool DecrementerValPlace(
        uint32_t ACycle, int32_t APlace, int32_t AValeur, TypeDiagnostic ACauseDiagno,
        TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
        const TGenants &AGenants = TypeArgsEtendus::GenantsVides(), uint32_t APourMat1 = 0,
        uint32_t APourMat2 = 0,
        const TCardinalDynArray &APartiesLieesGenantes = TypeArgsEtendus::PartiesVides()) {
        // Marked likely so that the short path falls through: laid out the other way, a
        // decrement took three jumps.
        if (EstCycle(ACycle) && EstPlace(APlace) && !AGererPlageBleue &&
            !OptionsLibrairies.trace.actif && ActionsPropres()) [[likely]] {
            int32_t *v = Cellule(ACycle, APlace);
            const int32_t n =
                AValeur > 0
                    ? ValeurPlace::Decrementer(*v, AValeur)
                    : ValeurPlace::Incrementer(*v, AValeur == INT32_MIN ? INT32_MAX : -AValeur);
            *v = n;
            Salir(ACycle);
            if (n >= FSeuils.Seuil(ACycle, APlace)) [[likely]]
                return false;
            return EpuiserCycle(ACycle, APlace, ACauseDiagno, AGenreDiagno, AGenants, APourMat1,
                                APourMat2, APartiesLieesGenantes);
        }
        return DecrementerValPlaceComplet(ACycle, APlace, AValeur, ACauseDiagno, AGenreDiagno,
                                          AGererPlageBleue, AGenants, APourMat1, APourMat2,
                                          APartiesLieesGenantes);
    }
    // The range decrements walk the start windows of the values (a start outside the table is
    // never touched). A start place p under a mask counts the cycles of every offset of the
    // course that lies in the range, not only the first one.
    TypeDomaine DecrementerVal(
        TypeDomaine ADomaine, int32_t ADebut, int32_t AFin, uint32_t ADuree,
        const TMasqueCours *AMasque, int32_t AValeur, const TTableauDomaine *AExclus,
        TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
        const TGenants &AGenants = TypeArgsEtendus::GenantsVides(), uint32_t APourMat1 = 0,
        uint32_t APourMat2 = 0,
        const TCardinalDynArray &APartiesLieesGenantes = TypeArgsEtendus::PartiesVides());
    // Each start place decremented by the folded total of AValeurs there.
    bool DecrementerVal(
        uint32_t ACycle, int32_t ADebut, int32_t AFin, uint32_t ADuree, const TMasqueCours *AMasque,
        TCumulParPlace &AValeurs, const TTableauDomaine *AExclus, TypeDiagnostic ACauseDiagno,
        TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, uint32_t APourMat1 = 0,
        uint32_t APourMat2 = 0,
        const TCardinalDynArray &APartiesLieesGenantes = TypeArgsEtendus::PartiesVides());
    bool DecrementerBits(uint32_t ACycle, int32_t ADebut, int32_t AFin, uint32_t ADuree,
                         const TMasqueCours *AMasque, uint32_t AValeur,
                         const TTableauDomaine *AExclus, TypeDiagnostic ACauseDiagno,
                         TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue);
    TypeDomaine DecrementerValSurPlace(TypeDomaine ADomaine, int32_t APlace, uint32_t ADuree,
                                       const TMasqueCours *AMasque, int32_t AValeur,
                                       TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno);
    bool DecrementerValSurPlaceLimitee(uint32_t ACycle, int32_t APlace, uint32_t ADuree,
                                       const TMasqueCours *AMasque, int32_t AValeur,
                                       TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno, const TGenants &AGenants,
                                       bool AAvecInterdiction);

    bool DiviserLesDepassements = false;

protected:
    // Whether the dynamic class is this one, whose actions the short paths may do themselves.
    // Told by the address of the type: a second copy of it would only take the long way.
    bool ActionsPropres() const { return &typeid(*this) == &typeid(TValeursIntermediaires); }
    // The per-place actions of the range walks; the relaxed counters override them. The
    // place and cycles are valid here.
    virtual bool DecrementerCycleALaPlace(uint32_t ACycle, int32_t APlace,
                                          TypeDiagnostic ACauseDiagno,
                                          TypeGenreDiagnostic AGenreDiagno,
                                          const TypeArgsEtendus &AArgs);
    virtual TypeDomaine DecrementerDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                                   TypeDiagnostic ACauseDiagno,
                                                   TypeGenreDiagnostic AGenreDiagno,
                                                   const TypeArgsEtendus &AArgs);
    virtual bool DecrementerBitsCycleALaPlace(uint32_t ACycle, int32_t APlace,
                                              TypeDiagnostic ACauseDiagno,
                                              TypeGenreDiagnostic AGenreDiagno,
                                              const TypeArgsEtendus &AArgs);
    virtual TypeDomaine DecrementerBitsDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                                       TypeDiagnostic ACauseDiagno,
                                                       TypeGenreDiagnostic AGenreDiagno,
                                                       const TypeArgsEtendus &AArgs);
    // The thresholds, which the relaxed counters lower when they accept a violation.
    TSeuilsValeursIntermediaires &Seuils() { return FSeuils; }
    // Counter minus AValeur, saturating; true when it is now below its threshold and the
    // cycle was not just forbidden at the place.
    bool DecrementerEtTester(uint32_t ACycle, int32_t APlace, int32_t AValeur) {
        int32_t *v = Cellule(ACycle, APlace);
        *v = ValeurPlace::Incrementer(*v, AValeur == INT32_MIN ? INT32_MAX : -AValeur);
        Salir(ACycle);
        if (*v >= FSeuils.Seuil(ACycle, APlace)) return false;
        return !FValeursPlaces || !FValeursPlaces->DomaineJusteImpossible(APlace).Contient(ACycle);
    }

private:
    // A counter just fallen below its threshold at a valid place: the prohibition of the
    // cycle there, unless it was just forbidden. True when the place is exhausted.
    [[gnu::noinline]] bool EpuiserCycle(uint32_t ACycle, int32_t APlace,
                                        TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno, const TGenants &AGenants,
                                        uint32_t APourMat1, uint32_t APourMat2,
                                        const TCardinalDynArray &APartiesLieesGenantes);
    bool DecrementerValPlaceComplet(uint32_t ACycle, int32_t APlace, int32_t AValeur,
                                    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                    bool AGererPlageBleue, const TGenants &AGenants,
                                    uint32_t APourMat1, uint32_t APourMat2,
                                    const TCardinalDynArray &APartiesLieesGenantes);
    // The range decrement of this class's own action without mask, exclusions or traces: the
    // start places of AFenetre each take the whole of ADomaine (cycles of 1..62, not empty).
    TypeDomaine DecrementerFenetre(TypeDomaine ADomaine, TypeFenetre AFenetre,
                                   TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                   const TypeArgsEtendus &AArgs);
    [[gnu::noinline, gnu::cold]] void TracerDecrement(uint32_t ACycle, int32_t APlace,
                                                      TypeDiagnostic ACauseDiagno,
                                                      int32_t AValeur) const;
    [[gnu::noinline, gnu::cold]] void TracerDecrementDomaine(TypeDomaine ADomaine, int32_t APlace,
                                                             TypeDiagnostic ACauseDiagno,
                                                             int32_t AValeur) const;
    [[gnu::noinline, gnu::cold]] void TracerDecrementBits(uint32_t ACycle, int32_t APlace,
                                                          TypeDiagnostic ACauseDiagno,
                                                          uint32_t ABits, uint32_t AAvant,
                                                          uint32_t AApres) const;
    void PreparerPlage(bool AGererPlageBleue);
    template <class W> decltype(auto) SelonActions(W &&AWalk);
    // The bodies of this class's actions, inlined where the walks call them directly.
    [[gnu::always_inline]] inline bool DecrementerCycleIci(uint32_t ACycle, int32_t APlace,
                                                           TypeDiagnostic ACauseDiagno,
                                                           TypeGenreDiagnostic AGenreDiagno,
                                                           const TypeArgsEtendus &AArgs);
    [[gnu::always_inline]] inline TypeDomaine
    DecrementerDomaineIci(TypeDomaine ADomaine, int32_t APlace, TypeDiagnostic ACauseDiagno,
                          TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus &AArgs);
    template <class Action>
    bool ParcourirCycle(uint32_t ACycle, int32_t ADebut, int32_t AFin, uint32_t ADuree,
                        const TMasqueCours *AMasque, const TTableauDomaine *AExclus,
                        Action AAction);

    IValeursAInterdire *FValeursPlaces;
    TSeuilsValeursIntermediaires FSeuils;
};

// The process-wide reserve of counters, by ascending number of places. It owns every
// counter it holds; a counter is free while it is bound to no values.
class TReserveVI {
public:
    TReserveVI();
    ~TReserveVI();
    TReserveVI(const TReserveVI &) = delete;
    TReserveVI &operator=(const TReserveVI &) = delete;

    int32_t Count() const { return int32_t(FInstances.size()); }
    // A free counter of exactly AValPlaces' number of places, now bound to it; nil when
    // none is free. A bound counter is never handed out.
    TValeursIntermediaires *ChercherInstance(IValeursAInterdire &AValPlaces);
    // Kept in order of places, after those of as many places.
    TValeursIntermediaires *AjouterInstance(std::unique_ptr<TValeursIntermediaires> AInstance);
    void Vider();

    // The reserve made by the calculation's start-up; nil before and after.
    static TReserveVI *Instance();
    // A counter bound to AValPlaces, reused when one is free: it keeps its old contents
    // until the constraint initialises it.
    static TValeursIntermediaires *InstancierValeursIntermediaires(IValeursAInterdire &AValPlaces);
    // Free again, still owned by the reserve; AVI becomes nil.
    static void LibererValeursIntermediaires(TValeursIntermediaires *&AVI);
    // Frees every counter, between calculations.
    static void ViderValeursIntermediaires();

private:
    std::vector<std::unique_ptr<TValeursIntermediaires>> FInstances;
};

// Makes the reserve and the stack of cumulative totals once; they are freed with the
// program's finalisable classes.
void InitialiserValeursIntermediaires();
