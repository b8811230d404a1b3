#pragma once

#include "school/types/Diagnostic.h"
#include "school/types/GenrePeriode.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// The analyser builds, for each session, a tree of small elements: the driver holds pools of
// resources, subject constraints and failures, each resource pools of its courses and week
// domains, the zones object pools of zones and sort parameters. An element is filed in its
// container's pool when it is made (CreerElement), its position there is its identity until
// the pool is cleared, and pools own their elements while working lists do not.

enum TypeTypeElement : uint8_t {
    eTypeVerificateur,
    eTypeEltZones,
    eTypeEltZone,
    eTypeEltClasse,
    eTypeEltProfesseur,
    eTypeEltSalle,
    eTypeEltMatiere,
    eTypeEltCours,
    eTypeEltContrainte,
    eTypeEltTypeDomaine,
    eTypeElementFrequenceDomaine,
    eTypeEltEchec,
    eTypeEltParamTri,
    eTypeEltTypeDomaineCours,
};

// Sort criteria; one byte, bit n for value n.
enum TypeVTri : uint8_t {
    eTriDecroissant,
    eTriAvecIndispo,
    eTriMaxHoraire,
    eTriJourneeMax,
    eTriCoursFreq,
    eTriCoursPoids,
    eTriAvecIndispoCours,
    eTriTravailEnDemiJournee,
};
using TypeVTris = TEnsembleDe<TypeVTri, eTriDecroissant, eTriTravailEnDemiJournee>;

enum TypeVParamTri : uint8_t {
    eTriStandardDecroissant,
    eTriStandardMaxHoraire,
    eTriStandardMaxHoraireJourneeMax,
    eTriStandardJourneeMax,
    eTriStandardMaxHoraireTravailEnDemiJournee,
    eTriStandardTravailEnDemiJournee,
};

// Which unavailabilities a zone order takes into account; the ordinal is the index of the
// cached orders.
enum TypeVEnumIndispo : uint8_t {
    eVISansIndispo,
    eVIIndispoRessource,
    eVIIndispoCours,
    eVIIndispoRessourceEtCours,
};
using TypeVIntIndispo = uint8_t; // 0 to 3

// Session kinds; VTestDispoClique is run by the availability analysis of course groups.
enum TypeVModeTest : uint8_t {
    VTestNone,
    VTestRessource,
    VTestServiceProf,
    VTestEquipePedagogique,
    VTestCoursSansPlace,
    VTestContrainteMatiere,
    VTestDispoClique,
};

enum TypeGenreVZoneContrainteSimple : uint8_t { eVZoneMatin, eVZoneApresMidi, eVZoneJournee };

// A cycle has at most 44 half-day zones (22 days); 44 stands for "no zone".
inline constexpr uint32_t NombreMaxZones = 44;
inline constexpr uint32_t AucuneZone = 44;
using TypeVTabZonesCardinaux = std::array<uint32_t, NombreMaxZones>;
// Morning, afternoon, day.
using TypeVTabLimitesCardinaux = std::array<uint32_t, 3>;
// A limit or a count of this value means none.
inline constexpr uint32_t SansLimite = 0xFFFFFFFFu;

class TVElementDe;
class TVPool;
class TVListe;

class TVConteneur {
public:
    TVConteneur() = default;
    virtual ~TVConteneur() = default;
    TVConteneur(const TVConteneur &) = delete;
    TVConteneur &operator=(const TVConteneur &) = delete;

    // The pool that holds this container's elements of the type; none in the base.
    virtual TVPool *GetPool(TypeTypeElement ATypeElement);

    void ViderPool(TypeTypeElement ATypeElement);
    // Files the element in the pool of its type and answers its position; -1 (and the
    // element stays with the caller) when there is no such pool.
    int32_t AjouterElement(TypeTypeElement ATypeElement, std::unique_ptr<TVElementDe> &AElementDe);
    // Cursor walk: the first non-nil entry after AIndex. Without pool, with AIndex below -1
    // or when nothing is left, AIndex becomes -1 and the answer false: an exhausted walk
    // restarts by itself.
    bool GetNextElement(TypeTypeElement ATypeElement, int32_t &AIndex, TVElementDe *&ANext);
    // A negative AIndex means the last entry; nil without pool, on an empty pool or out of
    // range.
    TVElementDe *GetElement(TypeTypeElement ATypeElement, int32_t AIndex);
};

class TVElementDe : public TVConteneur {
public:
    TVElementDe(TVConteneur *AConteneur, TypeTypeElement ATypeElement)
        : FTypeElement(ATypeElement), FConteneur(AConteneur) {}

    // The limit the element puts on a diagnostic; the base has none and leaves AValLimite.
    virtual bool LireLimite(TypeDiagnostic ADiagnostic, TypeDiagnostic ASecondaire,
                            bool &AbAvecLimite, uint32_t &AValLimite);
    // Negative: this one first. The base puts the latest created first.
    virtual int32_t Compare(TVListe *AListe, TVElementDe *AElementDe, TypeVTris ATypeTris,
                            void *AParamObject);

    TypeTypeElement TypeElement() const { return FTypeElement; }
    int32_t IndexCreation() const { return FIndexCreation; }
    TVConteneur *Conteneur() const { return FConteneur; }

protected:
    TypeTypeElement FTypeElement;
    int32_t FIndexCreation = -1;
    TVConteneur *FConteneur;

    friend class TVConteneur;
};

// Makes an element and files it in its container's pool, which owns it from then on. A
// container without a pool for the element's type is a fault of the caller.
template <class T, class... A> T *CreerElement(A &&...AArgs) {
    std::unique_ptr<TVElementDe> e = std::make_unique<T>(std::forward<A>(AArgs)...);
    T *p = static_cast<T *>(e.get());
    if (!p->Conteneur() || p->Conteneur()->AjouterElement(p->TypeElement(), e) < 0)
        throw std::logic_error("élément sans réserve");
    return p;
}

class TVerificateur;
class TVRessource;

class TVElementDeZones : public TVElementDe {
public:
    using TVElementDe::TVElementDe;
    TVConteneur *Zones() const { return FConteneur; }
    // The zone's index in the zones arrays; AucuneZone for an element that is no zone.
    virtual uint32_t GetIndiceTabZones() const { return AucuneZone; }
};

class TVElementDeVerificateur : public TVElementDe {
public:
    TVElementDeVerificateur(TVerificateur *AVerificateur, TypeTypeElement ATypeElement);
    TVerificateur *Verificateur() const { return FVerificateur; }

protected:
    TVerificateur *FVerificateur;
};

class TVElementDeRessource : public TVElementDe {
public:
    TVElementDeRessource(TVRessource *ARessource, TypeTypeElement ATypeElement);
    TVRessource *Ressource() const { return FRessource; }
    TVerificateur *Verificateur() const;

protected:
    TVRessource *FRessource;
};

class TVElementDeDomaine : public TVElementDe {
public:
    using TVElementDe::TVElementDe;
    TVConteneur *Domaine() const { return FConteneur; }
};

class TVElementDeVerificateurXi : public TVElementDeVerificateur {
public:
    TVElementDeVerificateurXi(TVerificateur *AVerificateur, TypeTypeElement ATypeElement,
                              uint32_t ANumeroXi)
        : TVElementDeVerificateur(AVerificateur, ATypeElement), FNumeroXi(ANumeroXi) {}
    uint32_t NumeroXi() const { return FNumeroXi; }

protected:
    uint32_t FNumeroXi;
};

class TVElementDeRessourceXi : public TVElementDeRessource {
public:
    TVElementDeRessourceXi(TVRessource *ARessource, TypeTypeElement ATypeElement,
                           uint32_t ANumeroXi)
        : TVElementDeRessource(ARessource, ATypeElement), FNumeroXi(ANumeroXi) {}
    uint32_t NumeroXi() const { return FNumeroXi; }

protected:
    uint32_t FNumeroXi;
};

// An owning list; an entry may be nil once its element was taken out.
class TVPool {
public:
    int32_t Count() const { return int32_t(FElements.size()); }
    TVElementDe *Items(int32_t AIndex) const { return FElements[size_t(AIndex)].get(); }
    int32_t Add(std::unique_ptr<TVElementDe> AElement);
    // Takes the entry out of the pool's ownership, leaving nil in its place.
    std::unique_ptr<TVElementDe> Extraire(int32_t AIndex);
    // Takes the last entry out and shortens the pool.
    std::unique_ptr<TVElementDe> ExtraireDernier();
    void Clear() { FElements.clear(); }

private:
    std::vector<std::unique_ptr<TVElementDe>> FElements;
};

// A working list: it never frees what it lists.
class TVListe {
public:
    explicit TVListe(TVPool *ATVPool = nullptr);
    virtual ~TVListe() = default;

    int32_t Count() const { return int32_t(FElements.size()); }
    TVElementDe *Items(int32_t AIndex) const { return FElements[size_t(AIndex)]; }
    void Add(TVElementDe *AElement) { FElements.push_back(AElement); }
    void Clear() { FElements.clear(); }

    // Nil entries go last; between two elements the first one's Compare decides.
    void Trier(TypeVTris ATypeTris, void *AParamObject);

    // Descending orders: -1 when the first is greater.
    static int32_t CompareCardinaux(uint32_t AItem1, uint32_t AItem2);
    static int32_t CompareIntegers(int32_t AItem1, int32_t AItem2);
    // An even value before an odd one.
    static int32_t CompareParite(uint32_t AItem1, uint32_t AItem2);

protected:
    std::vector<TVElementDe *> FElements;
};

class TVListeZones : public TVListe {
public:
    using TVListe::TVListe;
    // The zone indices in list order, the entries after the last zone set to AucuneZone; a
    // list longer than the array writes only its first NombreMaxZones zones.
    void GetIndicesTabZones(TypeVTabZonesCardinaux &ATabIndicesZones) const;
};

// One cached zone order per unavailability index, sorted again only when invalid or, for the
// kinds that read the maximum hours, when the maximum-hours members of the set change.
class TVParamTri : public TVElementDeZones {
public:
    TVParamTri(TVConteneur *AZones, TypeVParamTri ATypeParamTri, TVListeZones *AListeZonesPourTri,
               const TypeVTabZonesCardinaux &ATabIndicesZonesTrieesStd,
               TypeGenrePeriode AFrequence);

    static TypeVTris CriteresDeParamTri(TypeVParamTri ATypeParamTri);
    static uint32_t CleCorrespondance(TypeVParamTri ATypeParamTri) { return ATypeParamTri; }
    uint32_t Cle() const { return CleCorrespondance(FTypeParamTri); }

    uint32_t GetLimiteMaxHoraire(TypeVIntIndispo AVIntIndispo, bool AGenreZone) const;
    uint32_t GetLimiteMaxHoraire(TypeVIntIndispo AVIntIndispo,
                                 TypeGenreVZoneContrainteSimple AGenre) const;
    bool GetEstTrie(TypeVIntIndispo AVIntIndispo) const { return FbTrie[AVIntIndispo & 3]; }
    void GetTabIndicesZonesTriees(const TypeDiagnostics &ADiags, TypeVIntIndispo AVIntIndispo,
                                  TypeVTabZonesCardinaux &ATabIndicesZonesTriees,
                                  const TypeVTabLimitesCardinaux &ATabLimitesMaxHoraire);

    TypeVParamTri TypeParamTri() const { return FTypeParamTri; }
    TypeVTris TypeTris() const { return FTypeTris; }
    TypeGenrePeriode Frequence() const { return FFrequence; }

private:
    TypeVParamTri FTypeParamTri;
    TypeVTris FTypeTris;
    TypeGenrePeriode FFrequence;
    std::array<bool, 4> FbTrie{};
    std::array<TypeVTabZonesCardinaux, 4> FTabIndicesZonesTriees{};
    TVListeZones *FListeZonesPourTri;
    std::array<TypeVTabLimitesCardinaux, 4> FTabLimitesMaxHoraire{};
    std::array<TypeDiagnostics, 4> FDiagsDernierTriMaxHoraire{};
};
