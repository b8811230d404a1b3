#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/objets/AllocateurParBloc.h"

#include <cstdint>
#include <vector>

// One course in the way at one start place, a node of the place's list. Nodes belong to the
// list's allocator and are never freed one by one.
struct TGenant {
    TGenant *FGenantSuivant = nullptr;
    uint32_t NumeroGenant = 0;
    // The cycles on which the course is in the way, and among them those on which it is in
    // the way directly (it occupies the resource itself).
    TypeDomaine Domaine;
    TypeDomaine DomaineOuDirect;

    bool Concerne(TypeDomaine ADomaine, bool ASeulementDirects) const {
        return !(ASeulementDirects ? DomaineOuDirect : Domaine).EstDisjoint(ADomaine);
    }
    bool ConcerneCycle(uint32_t ACycle, bool ASeulementDirects) const {
        return (ASeulementDirects ? DomaineOuDirect : Domaine).Contient(ACycle);
    }
};

class TEnumerateurGenants;

// A selection of part of one place's list, filtered on the fly: no result set is built.
// FCycle 0 filters on FCycles, another cycle on that cycle alone.
struct TGenants {
    uint32_t FSolo = 0;
    const TGenant *FNoeud = nullptr;
    TypeDomaine FCycles;
    int32_t FCycle = 0;
    bool FSeulementDirects = false;

    static TGenants CreateDomaine(const TGenant *ATete, TypeDomaine ADomaine,
                                  bool ASeulementDirects);
    static TGenants CreateCycle(const TGenant *ATete, int32_t ACycle, bool ASeulementDirects);
    static TGenants CreateSolo(uint32_t ANumeroCours);

    // A list head counts even when none of its nodes matches the filter.
    bool NonVide() const { return FSolo != 0 || FNoeud != nullptr; }
    bool Correspond(const TGenant &ANoeud) const {
        return FCycle == 0 ? ANoeud.Concerne(FCycles, FSeulementDirects)
                           : ANoeud.ConcerneCycle(uint32_t(FCycle), FSeulementDirects);
    }
    // The first matching node from ANoeud on, or nil.
    const TGenant *Suivant(const TGenant *ANoeud) const;
    TEnumerateurGenants GetEnumerator() const;
    // The single course selected, kept in FSolo once found; 0 when none or several match.
    uint32_t GetUnique();
};

// Walks a selection: MoveNext, then Current.
class TEnumerateurGenants {
public:
    explicit TEnumerateurGenants(const TGenants &ASelection);
    bool MoveNext();
    uint32_t Current() const { return FCurrent; }

private:
    TGenants FSelection;
    uint32_t FCurrent = 0;
};

// The courses in the way at each start place, each list sorted by ascending number without
// duplicates. Nodes are recycled by Vider: the lists are rebuilt for every evaluated course.
class TGenantsParPlace {
public:
    explicit TGenantsParPlace(int32_t ANbPlaces);
    virtual ~TGenantsParPlace();
    TGenantsParPlace(const TGenantsParPlace &) = delete;
    TGenantsParPlace &operator=(const TGenantsParPlace &) = delete;

    int32_t NombrePlaces() const { return int32_t(FGenantsParPlace.size()); }
    void Vider();
    // A place outside the lists is ignored; so is a cycle of 0 or above 63.
    void AjouterGenant(uint32_t ANumero, int32_t APlace, TypeDomaine ADomaine, bool ADirect);
    void AjouterGenant(uint32_t ANumero, int32_t APlace, uint32_t ACycle, bool ADirect);
    TypeEnsembleCardinal GetGenants(int32_t APlace, TypeDomaine ADomaine) const;
    TGenants GetGenantsDirects(int32_t APlace, TypeDomaine ADomaine) const;
    TGenants GetTGenants(int32_t APlace, int32_t ACycle) const;
    const TGenant *Tete(int32_t APlace) const;
    // Copied nodes keep number and domain; they are direct on no cycle.
    void Copier(const TGenantsParPlace &ASource);
    // The place's former nodes stay allocated until the next Vider.
    void CopierALaPlace(const TGenantsParPlace &ASource, int32_t APlace);

private:
    TGenant *NouveauNoeud(uint32_t ANumero, TypeDomaine ADomaine, TypeDomaine ADirect);
    void CopierListe(const TGenant *ASource, TGenant *&ATete);

    TAllocateurParBloc FAllocateur;
    std::vector<TGenant *> FGenantsParPlace;
    // Every node handed out since the last Vider, the detached ones included.
    std::vector<TGenant *> FNoeuds;
};

// The courses in the way when several of them together block a place.
class TGenantsCollectifsParPlace : public TGenantsParPlace {
public:
    using TGenantsParPlace::TGenantsParPlace;
};
