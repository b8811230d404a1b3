#pragma once

#include "data/tables/index/XiC.h"

#include "school/types/Diagnostic.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "core/objets/ObjetInterfacable.h"

#include <cstdint>
#include <memory>

class TBaseViVur;
class TDiagnostics;
class TInfosPermutables;
class TValeursPlaces;

// The full diagnostics behind the hints the grid shows for a swap.
struct IDiagsPourHintsPermutable : IInterface {
    TAV_GUID("{5229F697-0F64-4FE9-8F50-4FDD0BA21C20}")
    // Nil when none was given.
    virtual TDiagnostics *GetDiagnostics() const = 0;
};

// Holds its own copy of the diagnostics it was made from.
class TDiagsPourHintsPermutable : public TObjetInterfacable, public IDiagsPourHintsPermutable {
    TAV_INTERFACES(TDiagsPourHintsPermutable, TObjetInterfacable, IDiagsPourHintsPermutable)
public:
    explicit TDiagsPourHintsPermutable(const TDiagnostics *ADiagnostics);
    ~TDiagsPourHintsPermutable() override;
    TDiagnostics *GetDiagnostics() const override { return FDiagnostics.get(); }

private:
    std::unique_ptr<TDiagnostics> FDiagnostics;
};

// One target a source course may swap places with.
struct TypeCoursPermutable {
    uint32_t NumeroCible = 0;
    // The target's first and last places.
    uint32_t PlaceDebut = 0;
    uint32_t PlaceFin = 0;
    TypeGenrePeriode PeriodeCible = TypeGenrePeriode::SemaineAB;
    // The target at the source's place, the source at the target's.
    TypeDiagnostics DiagnoCible;
    TypeDiagnostics DiagnoOrigine;
    // Overlaps another target so that neither can be used.
    bool Superpose = false;
    TPtr<IDiagsPourHintsPermutable> IDiagsPourHintsCible;
    TPtr<IDiagsPourHintsPermutable> IDiagsPourHintsOrigine;
};
// The hint objects are no values of the table.
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoursPermutable, TAV_CHAMP(NumeroCible), TAV_CHAMP(PlaceDebut),
                             TAV_CHAMP(PlaceFin), TAV_CHAMP(PeriodeCible), TAV_CHAMP(DiagnoCible),
                             TAV_CHAMP(DiagnoOrigine), TAV_CHAMP(Superpose))

// The targets of one source, in memory only: one row per target (unique), also sorted by
// first place.
class TXiCoursPermutable : public TXiC<TypeCoursPermutable> {
    TAV_CLASSE_XI(TXiCoursPermutable, TXiC<TypeCoursPermutable>)
public:
    TXiCoursPermutable();

    // 0 when the target has no row.
    uint32_t NumeroDeCible(uint32_t ACible) const;
    TCardinalDynArray NumerosParCible() const { return FIndexCible->Numeros(); }
    TCardinalDynArray NumerosParPlace() const { return FIndexPlace->Numeros(); }

private:
    TIndexComparaison<TypeCoursPermutable> *FIndexCible;
    TIndexComparaison<TypeCoursPermutable> *FIndexPlace;
};

// The week kind of a pair: the second unless one of them is both weeks.
constexpr TypeGenrePeriode Combiner(TypeGenrePeriode A, TypeGenrePeriode B) {
    return A != TypeGenrePeriode::SemaineAB && B != TypeGenrePeriode::SemaineAB ? B : A;
}

// The diagnostics that do not prevent the swap of two normal courses, and of two substitutes.
const TypeDiagnostics &DiagnosticsAdmisNormal();
const TypeDiagnostics &DiagnosticsAdmisSubstitut();

// The courses a source course can swap places with, for the grid windows: one table per
// source, built again by each build and kept until the next, FermerCoursPermutables or the
// end. The swaps are simulated in transactions that are always rolled back, exceptions
// included: the base is left as it was.
class TCoursPermutables {
public:
    explicit TCoursPermutables(TBaseViVur &ABase);
    ~TCoursPermutables();
    TCoursPermutables(const TCoursPermutables &) = delete;
    TCoursPermutables &operator=(const TCoursPermutables &) = delete;

    void FermerCoursPermutables();
    // Swaps for good of a source (0: APeriodeSource and ADomaine stand for it) with the
    // courses of the resources sharing the pupils of (AGenre, ANumeroRessource); AValPlaces
    // is handed to the annual constraint set of the base, which must be open.
    void ConstruireCoursPermutables(TValeursPlaces &AValPlaces, TypeGenreRessource AGenre,
                                    uint32_t ANumeroRessource, uint32_t ANumeroSource,
                                    TypeGenrePeriode APeriodeSource, uint32_t APlaceSource,
                                    TypeDomaine ADomaine);
    // Substitute swaps on ADomaine of a source (0: the courses of the resource at
    // APlaceSource); the candidates found, also those the table then dropped. On a domain
    // meeting the locked cycles, nothing.
    TCardinalDynArray ConstruireCoursSubstitutsPermutables(TypeGenreRessource AGenre,
                                                           uint32_t ANumeroRessource,
                                                           uint32_t ANumeroSource,
                                                           uint32_t APlaceSource,
                                                           TypeDomaine ADomaine);

    // A new empty table for the source on the domain.
    void Ouvrir(uint32_t ANumeroSource, TypeDomaine ADomaine);
    // The row of a candidate target, marking the targets it overlaps; 0 when it cannot be a
    // target (a child or council course, a child of the source, a course not placed or off
    // the domain) or is already there.
    uint32_t AjouterCoursPermutable(uint32_t ACible, uint32_t ASource, TypeDomaine ADomaine);

    // The targets that still exist, by number.
    TCardinalDynArray NumerosCibles() const;
    bool EstCoursNumeroPermutable(uint32_t ACible) const;
    bool EstCoursNumeroPermutable(uint32_t ACible, TypeDiagnostics &ADiagnoOrigine,
                                  TypeDiagnostics &ADiagnoCible) const;
    bool EstCoursNumeroPermutable(uint32_t ACible, TDiagnostics *&ADiagsOrigine,
                                  TDiagnostics *&ADiagsCible) const;
    // Whether the source, respectively the target, must drop its rooms.
    void GetSansSalle(uint32_t ACible, bool &ASansSalleSource, bool &ASansSalleCible) const;

    // What the grid shows of ADiagnostics for a course at a place on the weeks of APeriode:
    // with APourSalle the place's own diagnostics, otherwise a room problem summed up as
    // DiagProblemeSurSalle beside the course's and the other resources'; never the wishes.
    TypeDiagnostics DiagnosticsPourHints(uint32_t ACours, const TDiagnostics *ADiagnostics,
                                         TypeGenrePeriode APeriode, uint32_t APlace,
                                         bool APourSalle) const;

    uint32_t NoCoursSource() const { return FNoCoursSource; }
    TypeDomaine DomainePermutation() const { return FDomainePermutation; }
    const TXiCoursPermutable *Table() const { return FTableCoursPermutables.get(); }

private:
    struct TypeDiagsPermutation {
        std::unique_ptr<TDiagnostics> Source;
        std::unique_ptr<TDiagnostics> Cible;
    };
    TypeDiagsPermutation DiagnostiquerSubstituts(TInfosPermutables &AInfos, uint32_t ASource,
                                                 uint32_t ACible, uint32_t APlaceSource,
                                                 bool &ASansSalleSource, bool &ASansSalleCible);
    TCardinalDynArray SallesOccupees(TInfosPermutables &AInfos, uint32_t ACours, uint32_t AIgnore,
                                     uint32_t APlace);
    const TypeCoursPermutable *Entree(uint32_t ACible) const;
    void DiagnostiquerLesCoursNormauxPermutables(TValeursPlaces &AValPlaces, bool APourSalle,
                                                 TypeGenrePeriode APeriodeSource,
                                                 uint32_t APlaceSource, TypeDomaine ADomaineSource);

    TBaseViVur &FBaseXi;
    std::unique_ptr<TXiCoursPermutable> FTableCoursPermutables;
    uint32_t FNoCoursSource = 0;
    TypeDomaine FDomainePermutation;
};
