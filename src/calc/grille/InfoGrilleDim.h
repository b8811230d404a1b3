#pragma once

#include "calc/grille/StylesDessin.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QRect>
#include <QString>

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

// The time dimension of a grid: which plages, rows, bands (tranches) and lanes (couloirs) a
// grid shows, and how a value maps to its screen index and back.
//
// Values: plage (a group of bands; -1 none), row (horaire), band (-1 none), lane 0 to 31 (31
// none, and a lane set holding 31 stands for every lane). Indexes count screen positions
// from 0. Row ends and row comparisons are computed in 64 bits: a position read from a
// damaged row may carry a duration near 2^31.

using TypePlage = int32_t;
using TypeHoraire = int32_t;
using TypeCouloir = uint8_t;
using TypePlageGrille = int32_t;
using TypeHoraireGrille = int32_t;
using TypeTrancheGrille = int32_t;
using TypeCouloirGrille = int32_t;

constexpr TypePlage cPlageIndefinie = -1;
constexpr int32_t cTrancheIndefinie = -1;
constexpr TypeCouloir cCouloirIndefini = 31;

// A set of lanes, one bit per lane.
struct TypeCouloirs {
    uint32_t Bits = 0;

    constexpr TypeCouloirs() = default;
    constexpr explicit TypeCouloirs(uint32_t ABits) : Bits(ABits) {}
    constexpr TypeCouloirs(std::initializer_list<int32_t> ACouloirs) {
        for (const int32_t c : ACouloirs) Inclure(c);
    }
    constexpr bool Contient(int32_t ACouloir) const {
        return ACouloir >= 0 && ACouloir < 32 && ((Bits >> ACouloir) & 1u);
    }
    constexpr void Inclure(int32_t ACouloir) {
        if (ACouloir >= 0 && ACouloir < 32) Bits |= 1u << ACouloir;
    }
    constexpr bool EstVide() const { return Bits == 0; }
    constexpr int32_t Nombre() const { return std::popcount(Bits); }
    friend constexpr bool operator==(TypeCouloirs, TypeCouloirs) = default;
    friend constexpr TypeCouloirs operator+(TypeCouloirs A, TypeCouloirs B) {
        return TypeCouloirs(A.Bits | B.Bits);
    }
    friend constexpr TypeCouloirs operator*(TypeCouloirs A, TypeCouloirs B) {
        return TypeCouloirs(A.Bits & B.Bits);
    }
};

// A course's place on a grid, in values.
struct TypePosition {
    TypePlage Plage = cPlageIndefinie;
    TypeHoraire HoraireDebut = 0;
    TypeHoraire Duree = 0;
    TypeEnsembleInteger Tranches;
    TypeCouloirs Couloirs;

    // HoraireDebut + Duree - 1, in 64 bits.
    int64_t HoraireFin() const { return int64_t(HoraireDebut) + Duree - 1; }
    void Init(const TypeEnsembleInteger &ATranches, TypeCouloirs ACouloirs, TypePlage APlage,
              TypeHoraire AHoraireDebut, TypeHoraire ADuree);
    static TypePosition Create(const TypeEnsembleInteger &ATranches, TypeCouloirs ACouloirs,
                               TypePlage APlage, TypeHoraire AHoraireDebut, TypeHoraire ADuree);
    // No band, no lane, row 0, duration 0, plage -1.
    void InitVide();
    static TypePosition PositionVide();
    bool EstVide() const { return Duree == 0 && Couloirs.EstVide() && Tranches.IsEmpty(); }
    // The smallest band, -1 when none.
    int32_t TrancheUnique() const { return Tranches.IsEmpty() ? cTrancheIndefinie : Tranches[0]; }
    // An empty position becomes APositionIncluse (its bands {ATranche} when ATranche >= 0);
    // otherwise, on the same plage only, the hull of both rows, the union of the lanes and,
    // when ATranche < 0, of the bands.
    void Grow(const TypePosition &APositionIncluse, int32_t ATranche);
    // Same plage, a common band, rows that meet, and lanes that meet or interleave.
    static bool SeChevauchent(const TypePosition &A, const TypePosition &B);
    static bool SontEgales(const TypePosition &A, const TypePosition &B);
};

// One cell, in values. Ordered by Tranche, Plage, Couloir, then Horaire.
struct TypeCelluleMaster {
    int32_t Tranche = cTrancheIndefinie;
    TypePlage Plage = cPlageIndefinie;
    TypeHoraire Horaire = -1;
    TypeCouloir Couloir = cCouloirIndefini;

    void Init(int32_t ATranche, TypePlage APlage, TypeHoraire AHoraire, TypeCouloir ACouloir);
    static TypeCelluleMaster Create(int32_t ATranche, TypePlage APlage, TypeHoraire AHoraire,
                                    TypeCouloir ACouloir);
    void InitInvalide() { *this = TypeCelluleMaster(); }
    bool EstInvalide() const { return *this == TypeCelluleMaster(); }
    // The one-row position of the cell.
    TypePosition ToPosition() const;
    // "T %d, P %d H %d, C %d".
    QString ToString() const;

    friend bool operator==(const TypeCelluleMaster &, const TypeCelluleMaster &) = default;
    friend bool operator<(const TypeCelluleMaster &A, const TypeCelluleMaster &B);
};

// One cell, in indexes. The invalid cell has lane index 0.
struct TypeCelluleGrille {
    TypeTrancheGrille TrancheGrille = -1;
    TypePlageGrille PlageGrille = -1;
    TypeHoraireGrille HoraireGrille = -1;
    TypeCouloirGrille CouloirGrille = 0;

    void InitInvalide() { *this = TypeCelluleGrille(); }
    bool EstInvalide() const { return *this == TypeCelluleGrille(); }
    friend bool operator==(const TypeCelluleGrille &, const TypeCelluleGrille &) = default;
};

// The code of a zone of cells; empty when Principal is -1.
struct TypeCodeZoneGrille {
    int32_t Principal = -1;
    uint32_t Secondaire = 0;

    void InitVide() { *this = Vide(); }
    bool EstVide() const { return Principal == -1; }
    void Init(int32_t APrincipal, uint32_t ASecondaire) {
        Principal = APrincipal;
        Secondaire = ASecondaire;
    }
    static TypeCodeZoneGrille Create(int32_t APrincipal, uint32_t ASecondaire) {
        return TypeCodeZoneGrille{APrincipal, ASecondaire};
    }
    static TypeCodeZoneGrille Vide() { return TypeCodeZoneGrille(); }
    friend bool operator==(const TypeCodeZoneGrille &, const TypeCodeZoneGrille &) = default;
};

// Hands out the zone code of a cell.
struct IInfoGrilleCodeZone : IInterface {
    TAV_GUID("{D10DB3D9-665D-4BA3-A88A-138535DEAD21}")
    virtual TypeCodeZoneGrille GetCodeZone(const TypeCelluleMaster &ACellule) = 0;
};

enum TypeRoleSequence : uint8_t { cSequenceDebut, cSequenceMoitie, cSequenceAutre };

// What the shared dimension says of one row.
struct TypeInfoHoraire {
    TypeRoleSequence RoleSequence = cSequenceAutre;
    bool MontrerAvecPlage = false;
    QString LabelDebut;
    QString LabelFin;
    QString LabelSequence;
    bool StockageCommeFin = false;
    TypeHoraire StockageHoraire = 0;
};

enum TypeAlignementIcone : uint8_t {
    cIconeGauche,
    cIconeDroite,
    cIconeGaucheTexte,
    cIconeDroiteTexte
};

// The label of one band.
struct TypeInfoTranche {
    QString TexteLong;
    QString TexteCourt;
    QString Complement;
    TypeStylesPolice Style;
    TypeAlignement AlignementSiHorizontal = TypeAlignement::taCenter;
    QString NomIcone;
    TypeAlignementIcone AlignementIconeSiVertical = cIconeDroiteTexte;
    TypeAlignementIcone AlignementIconeSiHorizontal = cIconeDroite;
};

// Where a position falls on a grid, in indexes (ZoneDePosition).
struct TypeZoneGrillePosition {
    TypePlageGrille PlageGrille = -1;
    TypeHoraireGrille HoraireGrille = 0;
    int32_t NbHoraires = 0;
    TypeTrancheGrille TrancheGrille = -1;
    TypeCouloirGrille PremierCouloirGrille = -1;
    TypeCouloirGrille DernierCouloirGrille = -1;
};

// The flags of ZoneDePosition.
constexpr int32_t cZoneNonVisible = 1;
constexpr int32_t cZoneDebutAvant = 2;
constexpr int32_t cZoneFinApres = 4;
constexpr int32_t cZoneCouloirsPartiels = 8;
constexpr int32_t cZoneCouloirsDisjoints = 16;

enum TypeNotifGrilleInterne : uint8_t {
    cNotifGrilleSource,
    cNotifGrilleAvantRecalculBlocs,
    cNotifGrilleApresRecalculBlocs,
    cNotifGrilleRecalculInterne,
    cNotifGrilleDimensions
};

struct IInfoCommuneDim;

// The time dimension of one grid.
struct IInfoGrilleDim : IInterface {
    TAV_GUID("{A8701D0F-72E9-4997-8764-E0AE99152CAE}")
    virtual TPtr<IInfoCommuneDim> GetInfoCommune() = 0;
    // Replaces every axis, then tells the callbacks cNotifGrilleDimensions. A negative row
    // count is taken as 0; lanes of 32 and above are shown but stand in no lane set.
    virtual void SetDimensions(std::span<const TypePlage> APlages, TypeHoraire AHoraireDebut,
                               int32_t ANbHoraires, std::span<const int32_t> ATranches,
                               std::span<const TypeCouloir> ACouloirs) = 0;
    virtual QList<TypePlage> GetPlages() = 0;
    virtual TypeHoraire GetHoraireDebut() = 0;
    // HoraireDebut - 1 for a grid of no row.
    virtual TypeHoraire GetHoraireFin() = 0;
    virtual QList<int32_t> GetTranches() = 0;
    virtual QList<TypeCouloir> GetCouloirs() = 0;
    virtual int32_t GetNbPlages() = 0;
    virtual int32_t GetNbHoraires() = 0;
    virtual int32_t GetNbTranches() = 0;
    virtual int32_t GetNbSequencesVisibles() = 0;
    virtual int32_t GetNbHorairesCommune() = 0;
    virtual int32_t GetTailleSecondaireCommune() = 0;
    virtual TypeCouloirs GetMasqueCouloirs() = 0;
    virtual bool IntersecteCouloirs(TypeCouloirs ACouloirs) = 0;
    // ACouloirs holds lane 31, or every lane of the grid.
    virtual bool CouvreCouloirs(TypeCouloirs ACouloirs) = 0;
    // The lanes shown from the first of the two met to the other (to the last lane when
    // only one is shown).
    virtual TypeCouloirs CouloirsEntre(TypeCouloir ACouloir1, TypeCouloir ACouloir2) = 0;
    // AIndice = AHoraire - HoraireDebut in every case.
    virtual bool HoraireEnIndice(TypeHoraire AHoraire, TypeHoraireGrille &AIndice) = 0;
    virtual bool PlageEnIndice(TypePlage APlage, TypePlageGrille &AIndice) = 0;
    // -1 when the band is not shown.
    virtual TypeTrancheGrille TrancheEnIndice(int32_t ATranche) = 0;
    virtual TypeCouloirGrille CouloirEnIndice(TypeCouloir ACouloir) = 0;
    // An index outside the grid gives the invalid value of its coordinate (band -1, plage
    // -1, lane 31).
    virtual TypeCelluleMaster CelluleGrilleEnMaster(const TypeCelluleGrille &ACellule) = 0;
    // True when every defined coordinate is shown; AGrille is filled as far as computed.
    virtual bool CelluleMasterEnGrille(const TypeCelluleMaster &ACellule,
                                       TypeCelluleGrille &AGrille) = 0;
    // The row index of the last sequence start at or above the first shown row (0 or
    // negative), then those of the starts inside the shown rows.
    virtual TypeListeInteger GetHorairesGrilleDebutSequence() = 0;
    // Outside the grid: the default information.
    virtual TypeInfoTranche GetInfoTrancheGrille(TypeTrancheGrille AIndice) = 0;
    virtual TypeInfoHoraire GetInfoHoraireGrille(TypeHoraireGrille AIndice) = 0;
    virtual QString GetLibellePlageGrille(TypePlageGrille AIndice) = 0;
    virtual bool SourcePrete() = 0;
    // True when one band of the position shows it whole-laned (ZoneDePosition without
    // clipping flags neither 1 nor 16).
    virtual bool PositionVisible(const TypePosition &APosition) = 0;
    // The cZone* flags of APosition on band ATranche.
    virtual int32_t ZoneDePosition(const TypePosition &APosition, int32_t ATranche, bool ARogner,
                                   TypeZoneGrillePosition &AZone) = 0;
    // Whether rows are hidden before and after the shown ones; answers AApres.
    virtual bool HorairesCaches(bool &AAvant, bool &AApres) = 0;
};

// The dimension shared by the grids of one display.
struct IInfoCommuneDim : IInterface {
    TAV_GUID("{52460581-8F69-4432-8AAE-13D435F68432}")
    virtual QList<TPtr<IInterface>> GetAbonnes() = 0;
    virtual void Abonner(std::span<const TPtr<IInterface>> AAbonnes) = 0;
    // Removes every occurrence of each.
    virtual void Desabonner(std::span<const TPtr<IInterface>> AAbonnes) = 0;
    // Tells the subscribers answering IAbonneGrilleDim of a zone of the screen.
    virtual void Notifier(QRect &ARect) = 0;
    virtual int32_t GetTailleSecondaire() = 0;
    virtual int32_t GetNbHoraires() = 0;
    // The rows starting a sequence, ascending.
    virtual TypeEnsembleInteger GetHorairesDebutSequence() = 0;
    virtual TypeInfoHoraire GetInfoHoraire(TypeHoraire AHoraire, TypeHoraire AHoraireMax) = 0;
    virtual QString GetTexteGeneral() = 0;
    virtual QString GetLibellePlage(TypePlage APlage) = 0;
    virtual TypeInfoTranche GetInfoTranche(int32_t ATranche) = 0;
    virtual QString GetTexteIndice(bool ADrapeau, int32_t AIndice) = 0;
    virtual QString GetTexteValeur(int32_t AValeur) = 0;
};

struct IAbonneGrilleDim : IInterface {
    TAV_GUID("{C40A6E6B-D90D-4E96-8BE9-82D14DAF5836}")
    virtual void InfoCommuneDetruite() = 0;
    virtual void NotifierCommune(QRect &ARect) = 0;
};

// A grid whose bands come from a source that may not be ready. Its operation has a name of
// its own: the grid's SourcePrete asks it.
struct IInfoGrilleAvecSource : IInterface {
    TAV_GUID("{C59657B5-95B3-438C-8D82-29519B266CBC}")
    virtual bool EstSourcePrete() = 0;
};

using TypeProcNotifGrille = std::function<void(TypeNotifGrilleInterne)>;

class TInfoGrille_Impl;
class TInfoCommune_Impl;

// The dimension of one grid; grid models derive from it. Its parts (TInfoGrille_Impl)
// answer their interfaces on its behalf.
class TInfoGrilleDim : public TObjetInterfacable, public IInfoGrilleDim {
    TAV_COMPTAGE(TObjetInterfacable)
public:
    explicit TInfoGrilleDim(const TPtr<IInfoCommuneDim> &AInfoCommune);

    bool TrouverInterface(const TGUID &AIID, void **AObj) override;

    // Appends callbacks; Notifier calls them in order while notifications are not inhibited.
    void AjouterNotifications(std::initializer_list<TypeProcNotifGrille> AProcs);
    void Notifier(TypeNotifGrilleInterne ANotif);
    // Nested: the callbacks are called again once every inhibition is lifted.
    void InhiberNotifications(bool AInhiber) { FInhibition += AInhiber ? 1 : -1; }

    TPtr<IInfoCommuneDim> GetInfoCommune() override { return FInfoCommune; }
    void SetDimensions(std::span<const TypePlage> APlages, TypeHoraire AHoraireDebut,
                       int32_t ANbHoraires, std::span<const int32_t> ATranches,
                       std::span<const TypeCouloir> ACouloirs) override;
    QList<TypePlage> GetPlages() override { return FPlages; }
    TypeHoraire GetHoraireDebut() override { return FHoraireDebut; }
    TypeHoraire GetHoraireFin() override;
    QList<int32_t> GetTranches() override { return FTranches; }
    QList<TypeCouloir> GetCouloirs() override { return FCouloirs; }
    int32_t GetNbPlages() override { return int32_t(FPlages.size()); }
    int32_t GetNbHoraires() override;
    int32_t GetNbTranches() override { return int32_t(FTranches.size()); }
    int32_t GetNbSequencesVisibles() override { return GetHorairesGrilleDebutSequence().Count(); }
    int32_t GetNbHorairesCommune() override;
    int32_t GetTailleSecondaireCommune() override;
    TypeCouloirs GetMasqueCouloirs() override { return FMasqueCouloirs; }
    bool IntersecteCouloirs(TypeCouloirs ACouloirs) override {
        return !(ACouloirs * FMasqueCouloirs).EstVide();
    }
    bool CouvreCouloirs(TypeCouloirs ACouloirs) override;
    TypeCouloirs CouloirsEntre(TypeCouloir ACouloir1, TypeCouloir ACouloir2) override;
    bool HoraireEnIndice(TypeHoraire AHoraire, TypeHoraireGrille &AIndice) override;
    bool PlageEnIndice(TypePlage APlage, TypePlageGrille &AIndice) override;
    TypeTrancheGrille TrancheEnIndice(int32_t ATranche) override;
    TypeCouloirGrille CouloirEnIndice(TypeCouloir ACouloir) override;
    TypeCelluleMaster CelluleGrilleEnMaster(const TypeCelluleGrille &ACellule) override;
    bool CelluleMasterEnGrille(const TypeCelluleMaster &ACellule,
                               TypeCelluleGrille &AGrille) override;
    TypeListeInteger GetHorairesGrilleDebutSequence() override;
    TypeInfoTranche GetInfoTrancheGrille(TypeTrancheGrille AIndice) override;
    TypeInfoHoraire GetInfoHoraireGrille(TypeHoraireGrille AIndice) override;
    QString GetLibellePlageGrille(TypePlageGrille AIndice) override;
    // True without band; otherwise what IInfoGrilleAvecSource of this grid answers, false
    // when it has none.
    bool SourcePrete() override;
    bool PositionVisible(const TypePosition &APosition) override;
    int32_t ZoneDePosition(const TypePosition &APosition, int32_t ATranche, bool ARogner,
                           TypeZoneGrillePosition &AZone) override;
    bool HorairesCaches(bool &AAvant, bool &AApres) override;

private:
    friend class TInfoGrille_Impl;

    int32_t FInhibition = 0;
    QList<TypeProcNotifGrille> FNotifications;
    TPtr<IInfoCommuneDim> FInfoCommune;
    QList<TypePlage> FPlages;
    TypeHoraire FHoraireDebut = 0;
    // HoraireDebut + rows - 1, kept in 64 bits.
    int64_t FHoraireFin = -1;
    QList<int32_t> FTranches;
    // For the bands sorted ascending (repeats dropped), the display index of each.
    QList<int32_t> FIndicesTranchesTriees;
    TypeEnsembleInteger FEnsembleTranches;
    TypeCouloirs FMasqueCouloirs;
    QList<TypeCouloir> FCouloirs;
    // Not counted: they are parts of this object.
    QList<TInfoGrille_Impl *> FParties;
};

// The dimension shared by the grids of a display; concrete dimensions derive from it, set
// the two counts and answer GetInfoHoraire.
class TInfoCommuneDim : public TObjetInterfacable, public IInfoCommuneDim {
    TAV_COMPTAGE(TObjetInterfacable)
public:
    TInfoCommuneDim();

    bool TrouverInterface(const TGUID &AIID, void **AObj) override;
    // Tells every subscriber answering IAbonneGrilleDim, then empties the list.
    void BeforeDestruction() override;

    QList<TPtr<IInterface>> GetAbonnes() override { return FAbonnes; }
    void Abonner(std::span<const TPtr<IInterface>> AAbonnes) override;
    void Desabonner(std::span<const TPtr<IInterface>> AAbonnes) override;
    void Notifier(QRect &ARect) override;
    int32_t GetTailleSecondaire() override { return FTailleSecondaire; }
    int32_t GetNbHoraires() override { return FNbHoraires; }
    TypeEnsembleInteger GetHorairesDebutSequence() override;

    // "Tranche %d", the number as short text, centred, the icon right of the text when
    // vertical and right when horizontal.
    TypeInfoTranche GetInfoTranche(int32_t ATranche) override;
    TypeInfoHoraire GetInfoHoraire(TypeHoraire AHoraire, TypeHoraire AHoraireMax) override = 0;
    QString GetTexteGeneral() override { return {}; }
    // "Plage %d".
    QString GetLibellePlage(TypePlage APlage) override;
    QString GetTexteIndice(bool, int32_t) override { return {}; }
    virtual QString GetTexteSecondaire() { return {}; }
    QString GetTexteValeur(int32_t) override { return {}; }

protected:
    void SetNbHoraires(int32_t ANombre) { FNbHoraires = ANombre; }
    void SetTailleSecondaire(int32_t ANombre) { FTailleSecondaire = ANombre; }

private:
    friend class TInfoCommune_Impl;

    QList<TPtr<IInterface>> FAbonnes;
    int32_t FNbHoraires = 0;
    int32_t FTailleSecondaire = 0;
    QList<TInfoCommune_Impl *> FParties;
};

// The base of what another grid layer attaches to a grid: a part of its root, whose
// interfaces the root answers. Made with Creer; it lives and goes with the root.
class TInfoGrille_Impl : public TObjetInterfacable {
public:
    explicit TInfoGrille_Impl(TInfoGrilleDim *ARacine);

protected:
    // Not counted: the part goes with it.
    TInfoGrilleDim *FRacine;
};

class TInfoCommune_Impl : public TObjetInterfacable {
public:
    explicit TInfoCommune_Impl(TInfoCommuneDim *ARacine);

protected:
    TInfoCommuneDim *FRacine;
};

// ADebut, ADebut + 1, ..., ADebut + ANb - 1; empty when ANb <= 0.
QList<int32_t> IntegersConsecutifs(int32_t ADebut, int32_t ANb);
QList<TypeCouloir> CouloirsEnTableau(TypeCouloirs ACouloirs);
bool CellulePrecedeOuEgale(TypePlage APlage1, TypeHoraire AHoraire1, TypePlage APlage2,
                           TypeHoraire AHoraire2);

// A walk over the cells of a grid in reading order, plage by plage.
struct TypeParcoursGrille {
    TypePlageGrille DernierePlage = -1;
    TypeHoraireGrille DernierHoraire = -1;
    bool Demarre = false;
    TypePlageGrille Plage = 0;
    TypeHoraireGrille Horaire = 0;

    void Init(TypePlageGrille APlageDebut, TypeHoraireGrille AHoraireDebut,
              IInfoGrilleDim &AGrille);
    // The next cell up to (APlageFin, AHoraireFin); an end past the last plage is the last
    // cell.
    bool Suivant(TypePlageGrille APlageFin, TypeHoraireGrille AHoraireFin);
};
