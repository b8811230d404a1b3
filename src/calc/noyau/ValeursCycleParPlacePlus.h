#pragma once

#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursCycleParPlace.h"
#include "core/conteneurs/Domaine.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

class TTableauDomaine;

// How a mask gives the domain of a start place in a domain walk: the prohibitions and
// increments take the smallest offset of the course inside the range that meets the cycles
// concerned; the counters' decrements count every offset inside the range.
enum class TypeMasquePlage : uint8_t { PremierDecalage, UnionDesDecalages };

// The value table that knows its grid: the start-place window of a range and the range walks
// every writer shares (the values of the evaluated course and the counters' decrements).
class TValeursCycleParPlacePlus : public TValeursCycleParPlace {
public:
    explicit TValeursCycleParPlacePlus(const TypeInfoGrilleCalcul &AInfoBase);

    const TypeInfoGrilleCalcul &InfoBase() const { return FInfoBase; }
    bool AvecSurdiagnostic() const { return FAvecSurdiagnostic; }

    struct TypeFenetre {
        int32_t Premiere = 0;
        int32_t Derniere = -1;
        bool EstVide() const { return Premiere > Derniere; }
    };
    // The start places whose course of ADuree covers a place of ADebut..AFin without leaving
    // the day, clipped to the table. A duration of 0 stands for the place itself.
    [[gnu::always_inline]] TypeFenetre Fenetre(uint32_t ADebut, uint32_t AFin,
                                               uint32_t ADuree) const {
        TypeFenetre f;
        const uint32_t ppj = FInfoBase.PlacesParJour;
        if (ppj == 0 || ADebut > AFin) return f;
        const int64_t debutJour = int64_t(Jour(ADebut)) * ppj;
        int64_t premiere;
        if (ADuree == 0)
            premiere = ADebut;
        else if (int64_t(ADebut) + 1 <= debutJour + ADuree)
            premiere = debutJour;
        else
            premiere = int64_t(ADebut) + 1 - ADuree;
        int64_t derniere = std::min<int64_t>(AFin, (int64_t(Jour(AFin)) + 1) * ppj - ADuree);
        // Never a start outside the table, whatever the range asked.
        derniere = std::min<int64_t>(derniere, int64_t(NombrePlaces()) - 1);
        premiere = std::max<int64_t>(premiere, 0);
        if (premiere <= derniere) {
            f.Premiere = int32_t(premiere);
            f.Derniere = int32_t(derniere);
        }
        return f;
    }

    // The cycle walk: AAction(cycle, place) -> bool on every start place of the window not
    // excluded on ACycle and, with a mask, whose course has ACycle at an offset inside the
    // range. True when one call answered true.
    template <class A>
    bool ParcourirPlage(uint32_t ACycle, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                        const TMasqueCours *AMasque, const TTableauDomaine *AExclus,
                        A &&AAction) const;
    // The domain walk: AAction(domain, place) -> TypeDomaine with each start place's domain
    // (masked as AModeMasque says, less its exclusions); the union of the answers.
    template <class A>
    TypeDomaine
    ParcourirPlage(TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                   const TMasqueCours *AMasque, const TTableauDomaine *AExclus, A &&AAction,
                   TypeMasquePlage AModeMasque = TypeMasquePlage::PremierDecalage) const;

protected:
    // The masked domain of start place APlace: that of the smallest offset whose place lies
    // in the range and whose domain meets AFiltre.
    static TypeDomaine DomaineMasque(const TMasqueCours &AMasque, int32_t APlace, uint32_t ADebut,
                                     uint32_t AFin, uint32_t ADuree, TypeDomaine AFiltre);
    // The union of the domains of every offset whose place lies in the range.
    static TypeDomaine DomaineMasqueUnion(const TMasqueCours &AMasque, int32_t APlace,
                                          uint32_t ADebut, uint32_t AFin, uint32_t ADuree);
    static TypeDomaine Exclusion(const TTableauDomaine *AExclus, int32_t AIndice);
    int32_t DebutDuJour(uint32_t APlace) const {
        return int32_t(Jour(APlace) * FInfoBase.PlacesParJour);
    }
    // APlace / PlacesParJour (0 without places per day) by a multiplication: every walk
    // divides twice or three times, and a division cost as much as the walk of a short range.
    uint32_t Jour(uint32_t APlace) const {
        if (FInverseParJour == 0) return FInfoBase.PlacesParJour == 1 ? APlace : 0;
        return uint32_t((static_cast<unsigned __int128>(FInverseParJour) * APlace) >> 64);
    }

    // The grid is fixed at construction: the reciprocal below is computed from it.
    TypeInfoGrilleCalcul FInfoBase;
    bool FAvecSurdiagnostic = false;

private:
    // 2^64 / PlacesParJour rounded up, exact for every 32-bit place; 0 for 0 or 1 place a day.
    uint64_t FInverseParJour = 0;
};

template <class A>
bool TValeursCycleParPlacePlus::ParcourirPlage(uint32_t ACycle, uint32_t ADebut, uint32_t AFin,
                                               uint32_t ADuree, const TMasqueCours *AMasque,
                                               const TTableauDomaine *AExclus, A &&AAction) const {
    if (ADebut > AFin) return false;
    if (FAvecSurdiagnostic) AExclus = nullptr;
    const TypeFenetre f = Fenetre(ADebut, AFin, ADuree);
    const int32_t base = DebutDuJour(ADebut);
    const TypeDomaine cycle(ACycle <= 63 ? uint64_t(1) << ACycle : 0);
    bool r = false;
    for (int32_t p = f.Premiere; p <= f.Derniere; ++p) {
        assert(EstPlace(p));
        if (AExclus && Exclusion(AExclus, p - base).Contient(ACycle)) continue;
        if (AMasque && !DomaineMasque(*AMasque, p, ADebut, AFin, ADuree, cycle).Contient(ACycle))
            continue;
        if (AAction(ACycle, p)) r = true;
    }
    return r;
}

template <class A>
TypeDomaine TValeursCycleParPlacePlus::ParcourirPlage(TypeDomaine ADomaine, uint32_t ADebut,
                                                      uint32_t AFin, uint32_t ADuree,
                                                      const TMasqueCours *AMasque,
                                                      const TTableauDomaine *AExclus, A &&AAction,
                                                      TypeMasquePlage AModeMasque) const {
    TypeDomaine r;
    if (ADebut > AFin) return r;
    if (FAvecSurdiagnostic) AExclus = nullptr;
    const TypeFenetre f = Fenetre(ADebut, AFin, ADuree);
    const int32_t base = DebutDuJour(ADebut);
    for (int32_t p = f.Premiere; p <= f.Derniere; ++p) {
        assert(EstPlace(p));
        TypeDomaine d = ADomaine;
        if (AMasque)
            d = AModeMasque == TypeMasquePlage::PremierDecalage
                    ? DomaineMasque(*AMasque, p, ADebut, AFin, ADuree, ADomaine)
                    : TypeDomaine(ADomaine.Valeur &
                                  DomaineMasqueUnion(*AMasque, p, ADebut, AFin, ADuree).Valeur);
        if (AExclus) d = TypeDomaine(d.Valeur & ~Exclusion(AExclus, p - base).Valeur);
        r = TypeDomaine(r.Valeur | AAction(d, p).Valeur);
    }
    return r;
}
