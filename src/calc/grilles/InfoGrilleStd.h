#pragma once

#include "calc/grille/InfoGrilleDiag.h"
#include "core/conteneurs/Domaine.h"
#include "school/types/RessourceEx.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

// The standard parts of a grid model: its hour lines, the resources it shows and its
// weeks, and the courses that concern it. Band -1 stands for the whole grid wherever a band
// or a set of bands is expected. Notices to the root's subscribers go through its Notifier
// (cNotifGrilleSource after a change of source).

enum TypeCodeLigneHoraire : uint8_t {
    cLigneRecreation,
    cLigneDemiJournee,
    cLigneDemiPension,
    cLigneDemiMixte
};
using TypeCodesLignesHoraires =
    TEnsembleDe<TypeCodeLigneHoraire, cLigneRecreation, cLigneDemiMixte>;

struct TypeLigneHoraire {
    TypeCodeLigneHoraire CodeLigne = cLigneRecreation;
    TypeCelluleMaster Cellule;
    // The rank of the line within its kind and plage.
    int32_t TagLigne = 0;
    bool Draggable = false;
    friend bool operator==(const TypeLigneHoraire &, const TypeLigneHoraire &) = default;
};
using TInfosLignesHoraires = QList<TypeLigneHoraire>;

struct IInfoGrilleLigneHoraire : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B02}")
    // Per plage: recesses, mixed lines, half-day lines, half-board lines.
    virtual TInfosLignesHoraires GetLignesHoraires() = 0;
    // The user has moved ALigne to AHoraire.
    virtual void OnChangeLigneHoraire(const TypeLigneHoraire &ALigne, TypeHoraire AHoraire) = 0;
    // Whether ALigne may move to AHoraire.
    virtual bool OnMoveLigneHoraire(const TypeLigneHoraire &ALigne, TypeHoraire AHoraire) = 0;
};

// Concrete grids give the recesses and the half-day and half-board steps.
class TInfoGrille_ImplLignesStd : public TInfoGrille_Impl, public IInfoGrilleLigneHoraire {
    TAV_INTERFACES(TInfoGrille_ImplLignesStd, TInfoGrille_Impl, IInfoGrilleLigneHoraire)
public:
    explicit TInfoGrille_ImplLignesStd(TInfoGrilleDim *ARacine) : TInfoGrille_Impl(ARacine) {}

    virtual TypeEnsembleInteger GetRecreations() = 0;
    // The four sets are emptied first. -1 in a band set stands for every band.
    virtual void GetLignesDJ(TypeEnsembleInteger &ATranchesDJ, TypeEnsembleInteger &AHorairesDJ,
                             TypeEnsembleInteger &ATranchesDP,
                             TypeEnsembleInteger &AHorairesDP) = 0;
    virtual TypeCodesLignesHoraires GetCodesLignesDeplacables() { return {}; }

    TInfosLignesHoraires GetLignesHoraires() override;
    void OnChangeLigneHoraire(const TypeLigneHoraire &, TypeHoraire) override {}
    bool OnMoveLigneHoraire(const TypeLigneHoraire &, TypeHoraire) override { return false; }
};

// --- Resources and weeks ---

struct IInfoGrilleRessource : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B03}")
    virtual bool EstSourceVide() = 0;
    // The invalid resource when the band shows none.
    virtual TypeRessourceEx GetRessourceTranche(int32_t ATranche) = 0;
    virtual TypeRessourceExDynArray GetRessources() = 0;
    // True with the resource when the grid shows exactly one.
    virtual bool GetRessourceUnique(TypeRessourceEx &ARessource) = 0;
};

struct IInfoGrilleRessourceSimple : IInfoGrilleRessource {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B04}")
    // True when the set shown changed.
    virtual bool SetRessourceGrille(std::span<const TypeRessourceEx> ARessources) = 0;
};

struct IInfoGrilleRessourceStd : IInfoGrilleRessource {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B05}")
    virtual bool SetRessourceGrille(std::span<const TypeRessourceEx> ARessources,
                                    TypeDomaine ADomaine) = 0;
};

struct IInfoGrilleDomaine : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B06}")
    virtual TypeDomaine GetDomaineGrille() = 0;
    virtual TypeDomaine GetDomaineTranche(int32_t ATranche) = 0;
    virtual QList<int32_t> GetTranchesDomaine(TypeDomaine ADomaine) = 0;
    // The union of the weeks of the position's bands.
    virtual TypeDomaine GetDomaineConcerne(const TypePosition &APosition) = 0;
};

// The framework asks a grid whether its source is ready: a grid showing resources is ready
// when it shows some.
class TInfoGrille_ImplRessourceSimple : public TInfoGrille_Impl,
                                        public IInfoGrilleRessourceSimple,
                                        public IInfoGrilleAvecSource {
    TAV_INTERFACES(TInfoGrille_ImplRessourceSimple, TInfoGrille_Impl, IInfoGrilleRessourceSimple,
                   IInfoGrilleRessource, IInfoGrilleAvecSource)
public:
    explicit TInfoGrille_ImplRessourceSimple(TInfoGrilleDim *ARacine) : TInfoGrille_Impl(ARacine) {}

    bool EstSourceVide() override { return FRessourcesEx.IsEmpty(); }
    bool EstSourcePrete() override { return !EstSourceVide(); }
    TypeRessourceEx GetRessourceTranche(int32_t ATranche) override;
    TypeRessourceExDynArray GetRessources() override;
    bool GetRessourceUnique(TypeRessourceEx &ARessource) override;
    // The blocks are emptied when the set changed; the subscribers are told in every case.
    bool SetRessourceGrille(std::span<const TypeRessourceEx> ARessources) override;

private:
    TypeEnsembleRessourceEx FRessourcesEx;
};

// What a standard grid shows, with its weeks.
class TRessourceGrilleStd {
public:
    explicit TRessourceGrilleStd(TypeDomaine ADomaine) : FDomaine(ADomaine) {}
    virtual ~TRessourceGrilleStd() = default;
    virtual TypeRessourceEx PourTranche(int32_t ATranche) const = 0;
    virtual TypeRessourceExDynArray Toutes() const = 0;
    // A holder of another class is never a clone.
    virtual bool EstCloneDe(const TRessourceGrilleStd &AAutre) const = 0;

    TypeDomaine FDomaine;
};

class TRessourceGrilleAucuneStd : public TRessourceGrilleStd {
public:
    using TRessourceGrilleStd::TRessourceGrilleStd;
    TypeRessourceEx PourTranche(int32_t) const override;
    TypeRessourceExDynArray Toutes() const override { return {}; }
    bool EstCloneDe(const TRessourceGrilleStd &AAutre) const override;
};

class TRessourceGrilleUnique : public TRessourceGrilleStd {
public:
    TRessourceGrilleUnique(const TypeRessourceEx &ARessource, TypeDomaine ADomaine)
        : TRessourceGrilleStd(ADomaine), FRessource(ARessource) {}
    TypeRessourceEx PourTranche(int32_t) const override { return FRessource; }
    TypeRessourceExDynArray Toutes() const override { return {FRessource}; }
    bool EstCloneDe(const TRessourceGrilleStd &AAutre) const override;

    TypeRessourceEx FRessource;
};

class TRessourcesGrilleMulti : public TRessourceGrilleStd {
public:
    TRessourcesGrilleMulti(std::span<const TypeRessourceEx> ARessources, TypeDomaine ADomaine)
        : TRessourceGrilleStd(ADomaine), FRessources(ARessources.begin(), ARessources.end()) {}
    // One resource: it; several of one genre: (that genre, 0); otherwise the invalid one.
    TypeRessourceEx PourTranche(int32_t ATranche) const override;
    TypeRessourceExDynArray Toutes() const override { return FRessources; }
    bool EstCloneDe(const TRessourceGrilleStd &AAutre) const override;

    TypeRessourceExDynArray FRessources;
};

class TInfoGrille_ImplRessourceStd : public TInfoGrille_Impl,
                                     public IInfoGrilleRessourceStd,
                                     public IInfoGrilleDomaine,
                                     public IInfoGrilleAvecSource {
    TAV_INTERFACES(TInfoGrille_ImplRessourceStd, TInfoGrille_Impl, IInfoGrilleRessourceStd,
                   IInfoGrilleRessource, IInfoGrilleDomaine, IInfoGrilleAvecSource)
public:
    explicit TInfoGrille_ImplRessourceStd(TInfoGrilleDim *ARacine) : TInfoGrille_Impl(ARacine) {}

    // The grids of the system make a TRessourcesGrilleMulti.
    virtual std::unique_ptr<TRessourceGrilleStd>
    CreerRessourceGrille(std::span<const TypeRessourceEx> ARessources, TypeDomaine ADomaine) = 0;

    bool EstSourceVide() override { return GetRessources().isEmpty(); }
    bool EstSourcePrete() override { return !EstSourceVide(); }
    TypeRessourceEx GetRessourceTranche(int32_t ATranche) override;
    // The holder's list, or else the valid resource of each band, repeats kept.
    TypeRessourceExDynArray GetRessources() override;
    // The holder's list only.
    bool GetRessourceUnique(TypeRessourceEx &ARessource) override;
    // False, nothing told, when the new holder is a clone of the one held.
    bool SetRessourceGrille(std::span<const TypeRessourceEx> ARessources,
                            TypeDomaine ADomaine) override;

    TypeDomaine GetDomaineGrille() override;
    TypeDomaine GetDomaineTranche(int32_t) override { return GetDomaineGrille(); }
    QList<int32_t> GetTranchesDomaine(TypeDomaine) override { return {-1}; }
    TypeDomaine GetDomaineConcerne(const TypePosition &APosition) override;

    const TRessourceGrilleStd *RessourceGrille() const { return FRessourceGrille.get(); }

private:
    std::unique_ptr<TRessourceGrilleStd> FRessourceGrille;
};

// --- Courses ---

struct TypeGenreNumeroDomaine {
    int32_t Genre = 0;
    uint32_t Numero = 0;
    TypeDomaine Domaine;
};
using TypeGenresNumerosDomaines = QList<TypeGenreNumeroDomaine>;

struct IInfoGrilleCoursStd : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B07}")
    // Every course concerning the grid within ADomaine; AMarqueur is the course under
    // diagnosis, or nil.
    virtual TypeGenresNumerosDomaines DeterminerCours(TypeDomaine ADomaine,
                                                      TInfoCours *AMarqueur) = 0;
    // Fills the course's position for ADomaine; false when it has none there.
    virtual bool DeterminerPosition(TypeGenreRef AGenre, uint32_t ANumero, TypeDomaine ADomaine,
                                    TypePosition &APosition) = 0;
};

// The weeks come from the root's IInfoGrilleDomaine (none: the empty domain).
class TInfoGrille_ImplCoursStd : public TInfoGrille_ImplDiag, public IInfoGrilleCoursStd {
    TAV_INTERFACES(TInfoGrille_ImplCoursStd, TInfoGrille_ImplDiag, IInfoGrilleCoursStd)
public:
    explicit TInfoGrille_ImplCoursStd(TInfoGrilleDim *ARacine) : TInfoGrille_ImplDiag(ARacine) {}

    // A block of the course (by its course of origin) in a band whose weeks meet the grid's.
    bool ContientCours(TypeGenreRef AGenreRef, uint32_t ANumeroRef) override;
    bool ConcerneePar(TypeGenreRef AGenreRef, uint32_t ANumeroRef) override;
    TypePosition GetPositionParDefaut(TypeGenreRef AGenreRef, uint32_t ANumeroRef) override;
    // The courses of DeterminerCours that get a position, in its order.
    QList<TypeRefEtPosition> DeclarerCoursConcernant(TInfoCours *ACoursEnDiag) override;

protected:
    TypeDomaine DomaineGrille();
    TypeDomaine DomaineTranche(int32_t ATranche);
};

// No band, or a source that is empty (not ready).
bool EstGrilleVide(TInfoGrilleDim &AGrille);

// What a selection holds of each course: its resources and weeks.
struct TypeCleDetailSelection {
    TypeGenreRef Genre = 0;
    uint32_t Numero = 0;
    friend bool operator==(const TypeCleDetailSelection &,
                           const TypeCleDetailSelection &) = default;
};
inline size_t qHash(const TypeCleDetailSelection &ACle, size_t AGraine = 0) noexcept {
    return qHashMulti(AGraine, ACle.Genre, ACle.Numero);
}
using TDetailSelectionGrille =
    QHash<TypeCleDetailSelection, std::pair<TypeEnsembleRessourceEx, TypeDomaine>>;
