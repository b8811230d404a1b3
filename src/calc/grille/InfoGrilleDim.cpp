/*
 * Converts between the values a grid shows and their screen indexes, and works out which part of a
 * position falls on the grid. SetDimensions must run first: it stores the axes and derives the
 * inclusive last row, the lane mask and the sorted band table that the later lookups read, then
 * tells the callbacks. Labels, row roles and the total row count come from the shared dimension,
 * which keeps its own subscriber list and tells it of screen zones and of its destruction. Parts
 * attach themselves to either object on construction and extend its interface lookup. Position,
 * cell and walk types carry the data between these steps.
 */
#include "calc/grille/InfoGrilleDim.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <limits>
#include <numeric>

// The callers pass their arguments in the order of the placeholders; for a cell that is band,
// plage, row, lane.
TAV_RESSOURCE(InfoGrilleDim, RS_Tranche, "Tranche %d")
TAV_RESSOURCE(InfoGrilleDim, RS_Plage, "Plage %d")
TAV_RESSOURCE(InfoGrilleDim, RS_Cellule, "T %d, P %d H %d, C %d")

namespace {

// Saturates instead of wrapping: 2147483648 becomes 2147483647. The 64-bit row arithmetic below
// passes through here before it is stored in a 32-bit field.
int32_t Borner32(int64_t AValeur) {
    return int32_t(std::clamp<int64_t>(AValeur, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

} // namespace

// --- TypePosition ---

void TypePosition::Init(const TypeEnsembleInteger &ATranches, TypeCouloirs ACouloirs,
                        TypePlage APlage, TypeHoraire AHoraireDebut, TypeHoraire ADuree) {
    Plage = APlage;
    HoraireDebut = AHoraireDebut;
    Duree = ADuree;
    Tranches = ATranches;
    Couloirs = ACouloirs;
}

TypePosition TypePosition::Create(const TypeEnsembleInteger &ATranches, TypeCouloirs ACouloirs,
                                  TypePlage APlage, TypeHoraire AHoraireDebut, TypeHoraire ADuree) {
    TypePosition p;
    p.Init(ATranches, ACouloirs, APlage, AHoraireDebut, ADuree);
    return p;
}

void TypePosition::InitVide() { *this = TypePosition(); }

TypePosition TypePosition::PositionVide() { return TypePosition(); }

// Builds a hull step by step, starting from an empty position. With ATranche >= 0 the bands are
// fixed by the first call, and later calls extend only rows and lanes.
void TypePosition::Grow(const TypePosition &APositionIncluse, int32_t ATranche) {
    if (EstVide()) {
        *this = APositionIncluse;
        if (ATranche >= 0) Tranches = TypeEnsembleInteger{ATranche};
        return;
    }
    // Rows of different plages have no common hull, so the position is left as it was and the
    // caller is not told.
    if (Plage != APositionIncluse.Plage) return;
    if (ATranche < 0) Tranches.Add(APositionIncluse.Tranches);
    // Both ends are taken before HoraireDebut is stored, because HoraireFin() is computed from it.
    // Rows 3 to 5 grown by rows 8 to 9 give 3 and 9, so a duration of 7 that includes the gap.
    const int64_t debut = std::min(HoraireDebut, APositionIncluse.HoraireDebut);
    const int64_t fin = std::max(HoraireFin(), APositionIncluse.HoraireFin());
    HoraireDebut = TypeHoraire(debut);
    Duree = Borner32(fin - debut + 1);
    Couloirs = Couloirs + APositionIncluse.Couloirs;
}

bool TypePosition::SeChevauchent(const TypePosition &A, const TypePosition &B) {
    if (A.Plage != B.Plage || !A.Tranches.Intersects(B.Tranches)) return false;
    // Both ends are inclusive: rows 2 to 4 and rows 5 to 6 do not meet, since 5 <= 4 fails.
    if (!(A.HoraireDebut <= B.HoraireFin() && B.HoraireDebut <= A.HoraireFin())) return false;
    // A common lane settles the answer. Past this point no pair has a equal to b, so the strict
    // comparison below gives a true order.
    if (!(A.Couloirs * B.Couloirs).EstVide()) return true;
    // Interleaved lanes ({1} and {0, 2}) overlap on screen; lanes all on one side do not.
    bool premier = true;
    bool avant = false;
    for (int32_t a = 0; a < 32; ++a) {
        if (!A.Couloirs.Contient(a)) continue;
        for (int32_t b = 0; b < 32; ++b) {
            if (!B.Couloirs.Contient(b)) continue;
            const bool inferieur = a < b;
            // The first pair fixes which side A lies on, and a later pair in the other order
            // proves interleaving. For {1} and {0, 2}, the pair (1, 0) sets avant to false, then
            // (1, 2) contradicts it. If either set is empty there is no pair and the answer is
            // false.
            if (premier) {
                avant = inferieur;
                premier = false;
            } else if (inferieur != avant) {
                return true;
            }
        }
    }
    return false;
}

bool TypePosition::SontEgales(const TypePosition &A, const TypePosition &B) {
    return A.Plage == B.Plage && A.Tranches == B.Tranches && A.HoraireDebut == B.HoraireDebut &&
           A.Duree == B.Duree && A.Couloirs == B.Couloirs;
}

// --- Cells ---

void TypeCelluleMaster::Init(int32_t ATranche, TypePlage APlage, TypeHoraire AHoraire,
                             TypeCouloir ACouloir) {
    Tranche = ATranche;
    Plage = APlage;
    Horaire = AHoraire;
    Couloir = ACouloir;
}

TypeCelluleMaster TypeCelluleMaster::Create(int32_t ATranche, TypePlage APlage,
                                            TypeHoraire AHoraire, TypeCouloir ACouloir) {
    TypeCelluleMaster c;
    c.Init(ATranche, APlage, AHoraire, ACouloir);
    return c;
}

// A duration of 1 makes HoraireFin() equal to the cell's own row.
TypePosition TypeCelluleMaster::ToPosition() const {
    TypeCouloirs couloirs;
    couloirs.Inclure(Couloir);
    return TypePosition::Create(TypeEnsembleInteger{Tranche}, couloirs, Plage, Horaire, 1);
}

QString TypeCelluleMaster::ToString() const {
    return Format(ChargerChaineRessourceTraduite(InfoGrilleDim_RS_Cellule), Tranche, Plage, Horaire,
                  int32_t(Couloir));
}

// The lane is compared before the row, so in a sorted list the cells of one lane in a band and
// plage are adjacent, with ascending rows. All four fields take part, which keeps this order
// consistent with operator==.
bool operator<(const TypeCelluleMaster &A, const TypeCelluleMaster &B) {
    if (A.Tranche != B.Tranche) return A.Tranche < B.Tranche;
    if (A.Plage != B.Plage) return A.Plage < B.Plage;
    if (A.Couloir != B.Couloir) return A.Couloir < B.Couloir;
    return A.Horaire < B.Horaire;
}

// --- TInfoGrilleDim ---

TInfoGrilleDim::TInfoGrilleDim(const TPtr<IInfoCommuneDim> &AInfoCommune)
    : TObjetInterfacable(true), FInfoCommune(AInfoCommune) {}

// The grid's own interfaces come first, then the parts in the order they were attached; the first
// one to answer wins.
bool TInfoGrilleDim::TrouverInterface(const TGUID &AIID, void **AObj) {
    if (TrouverDansListe<TInfoGrilleDim, IInfoGrilleDim>(this, AIID, AObj) ||
        TObjetInterfacable::TrouverInterface(AIID, AObj))
        return true;
    for (TInfoGrille_Impl *partie : FParties)
        if (partie->TrouverInterface(AIID, AObj)) return true;
    return false;
}

void TInfoGrilleDim::AjouterNotifications(std::initializer_list<TypeProcNotifGrille> AProcs) {
    for (const TypeProcNotifGrille &p : AProcs) FNotifications.append(p);
}

void TInfoGrilleDim::Notifier(TypeNotifGrilleInterne ANotif) {
    // A notification sent while inhibited is dropped, not kept for later. Each inhibition needs
    // its matching release, as the counter is shared by all callers.
    if (FInhibition >= 1) return;
    // A callback may add callbacks: the copy keeps the walk on the list as it stood.
    const QList<TypeProcNotifGrille> procs = FNotifications;
    for (const TypeProcNotifGrille &p : procs)
        if (p) p(ANotif);
}

void TInfoGrilleDim::SetDimensions(std::span<const TypePlage> APlages, TypeHoraire AHoraireDebut,
                                   int32_t ANbHoraires, std::span<const int32_t> ATranches,
                                   std::span<const TypeCouloir> ACouloirs) {
    FPlages = QList<TypePlage>(APlages.begin(), APlages.end());
    FHoraireDebut = AHoraireDebut;
    // The last row is inclusive: start 10 with 8 rows gives 17, and with no row gives 9, from
    // which GetNbHoraires finds 0 again.
    FHoraireFin = int64_t(AHoraireDebut) + std::max(ANbHoraires, 0) - 1;
    FTranches = QList<int32_t>(ATranches.begin(), ATranches.end());

    // The display indexes in the order of their bands; a band shown twice is found at its
    // first index, so that the sorted set and this table keep the same positions.
    QList<int32_t> ordre(FTranches.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    // Sorts display indexes, not bands. Stability keeps equal bands in display order, so the loop
    // below meets the first index first. Bands 7, 3, 7 give the order 1, 0, 2, then the sorted
    // bands 3, 7 with the indexes 1, 0.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int32_t A, int32_t B) { return FTranches[A] < FTranches[B]; });
    FIndicesTranchesTriees.clear();
    QList<int32_t> triees;
    for (const int32_t i : ordre)
        if (triees.isEmpty() || triees.last() != FTranches[i]) {
            triees.append(FTranches[i]);
            FIndicesTranchesTriees.append(i);
        }
    // Built from the same list as FIndicesTranchesTriees: a position found in the set is used
    // directly as an index into that table, so the two must change together.
    FEnsembleTranches = TypeEnsembleInteger(std::span<const int32_t>(triees));

    FCouloirs = QList<TypeCouloir>(ACouloirs.begin(), ACouloirs.end());
    FMasqueCouloirs = TypeCouloirs();
    for (const TypeCouloir c : FCouloirs) FMasqueCouloirs.Inclure(c);
    // Sent last, so that a callback reading the grid finds every axis and derived table already
    // replaced.
    Notifier(cNotifGrilleDimensions);
}

TypeHoraire TInfoGrilleDim::GetHoraireFin() { return Borner32(FHoraireFin); }

int32_t TInfoGrilleDim::GetNbHoraires() { return Borner32(FHoraireFin - FHoraireDebut + 1); }

int32_t TInfoGrilleDim::GetNbHorairesCommune() {
    return FInfoCommune ? FInfoCommune->GetNbHoraires() : 0;
}

int32_t TInfoGrilleDim::GetTailleSecondaireCommune() {
    return FInfoCommune ? FInfoCommune->GetTailleSecondaire() : 0;
}

bool TInfoGrilleDim::CouvreCouloirs(TypeCouloirs ACouloirs) {
    if (ACouloirs.Contient(cCouloirIndefini)) return true;
    // True when no shown lane is missing from ACouloirs; extra lanes in it do not matter. A grid
    // with an empty mask is covered by any set.
    return (FMasqueCouloirs * ACouloirs) == FMasqueCouloirs;
}

// Follows display order, not lane numbers, and accepts the two ends in either order. With lanes
// shown as 2, 0, 3, 1, the ends 3 and 2 give {2, 0, 3}. When neither end is shown the result is
// empty.
TypeCouloirs TInfoGrilleDim::CouloirsEntre(TypeCouloir ACouloir1, TypeCouloir ACouloir2) {
    TypeCouloirs r;
    // Handled apart because the walk below would open on this lane, then look for a second end and
    // run on to the last lane.
    if (ACouloir1 == ACouloir2) {
        if (FCouloirs.contains(ACouloir1)) r.Inclure(ACouloir1);
        return r;
    }
    bool dansLaSuite = false;
    for (const TypeCouloir c : FCouloirs) {
        const bool borne = c == ACouloir1 || c == ACouloir2;
        if (!dansLaSuite) {
            if (!borne) continue;
            dansLaSuite = true;
            r.Inclure(c);
            continue;
        }
        r.Inclure(c);
        if (borne) break;
    }
    return r;
}

// The index is written even when the row is not shown: with a first row of 8, row 6 gives -2 and
// the answer false.
bool TInfoGrilleDim::HoraireEnIndice(TypeHoraire AHoraire, TypeHoraireGrille &AIndice) {
    AIndice = Borner32(int64_t(AHoraire) - FHoraireDebut);
    return FHoraireDebut <= AHoraire && AHoraire <= FHoraireFin;
}

bool TInfoGrilleDim::PlageEnIndice(TypePlage APlage, TypePlageGrille &AIndice) {
    AIndice = int32_t(FPlages.indexOf(APlage));
    return AIndice >= 0;
}

TypeTrancheGrille TInfoGrilleDim::TrancheEnIndice(int32_t ATranche) {
    int32_t pos = 0;
    // Goes from the band to its place in the sorted set, then to its display index. With bands 7,
    // 3, 7, band 3 is at place 0, which holds index 1.
    return FEnsembleTranches.FindPos(ATranche, pos) ? FIndicesTranchesTriees[pos] : -1;
}

TypeCouloirGrille TInfoGrilleDim::CouloirEnIndice(TypeCouloir ACouloir) {
    return int32_t(FCouloirs.indexOf(ACouloir));
}

TypeCelluleMaster TInfoGrilleDim::CelluleGrilleEnMaster(const TypeCelluleGrille &ACellule) {
    TypeCelluleMaster r;
    // Indexes are checked: a wrong one gives the invalid value instead of a read outside.
    r.Plage = ACellule.PlageGrille >= 0 && ACellule.PlageGrille < FPlages.size()
                  ? FPlages[ACellule.PlageGrille]
                  : cPlageIndefinie;
    // Unlike the other coordinates, the row is not checked against the grid: index -2 on a grid
    // starting at row 8 gives row 6.
    r.Horaire = Borner32(int64_t(ACellule.HoraireGrille) + FHoraireDebut);
    r.Tranche = ACellule.TrancheGrille >= 0 && ACellule.TrancheGrille < FTranches.size()
                    ? FTranches[ACellule.TrancheGrille]
                    : cTrancheIndefinie;
    // Index 31 is refused even if that many lanes are shown, because CelluleMasterEnGrille writes
    // this value for an undefined lane.
    r.Couloir = ACellule.CouloirGrille >= 0 && ACellule.CouloirGrille < FCouloirs.size() &&
                        ACellule.CouloirGrille != cCouloirIndefini
                    ? FCouloirs[ACellule.CouloirGrille]
                    : cCouloirIndefini;
    return r;
}

bool TInfoGrilleDim::CelluleMasterEnGrille(const TypeCelluleMaster &ACellule,
                                           TypeCelluleGrille &AGrille) {
    // Plage and row have no undefined case here: both must be shown or the conversion fails. The
    // coordinates after the failing one keep what the caller had in AGrille.
    if (!PlageEnIndice(ACellule.Plage, AGrille.PlageGrille)) return false;
    if (!HoraireEnIndice(ACellule.Horaire, AGrille.HoraireGrille)) return false;
    if (ACellule.Tranche == cTrancheIndefinie) {
        AGrille.TrancheGrille = -1;
    } else {
        AGrille.TrancheGrille = TrancheEnIndice(ACellule.Tranche);
        if (AGrille.TrancheGrille < 0) return false;
    }
    if (ACellule.Couloir == cCouloirIndefini) {
        AGrille.CouloirGrille = cCouloirIndefini;
    } else {
        AGrille.CouloirGrille = CouloirEnIndice(ACellule.Couloir);
        if (AGrille.CouloirGrille < 0) return false;
    }
    return true;
}

// With rows 5 to 12 shown and sequences starting at 0, 4, 8, 12 and 16, the result is -1, 3, 7.
// GetNbSequencesVisibles counts this list, so the sequence already running at the first row is
// included.
TypeListeInteger TInfoGrilleDim::GetHorairesGrilleDebutSequence() {
    TypeListeInteger r;
    if (!FInfoCommune) return r;
    for (const int32_t h : FInfoCommune->GetHorairesDebutSequence()) {
        // Stopping here relies on the starts being in ascending order.
        if (h > FHoraireFin) break;
        const int32_t indice = Borner32(int64_t(h) - FHoraireDebut);
        // Starts at or before the first row share item 0, each replacing the previous one, so only
        // the nearest remains. Ascending order guarantees they all come before the starts inside
        // the grid.
        if (h > FHoraireDebut)
            r.Append(indice);
        else if (r.IsEmpty())
            r.Append(indice);
        else
            r.SetItem(0, indice);
    }
    return r;
}

TypeInfoTranche TInfoGrilleDim::GetInfoTrancheGrille(TypeTrancheGrille AIndice) {
    if (AIndice < 0 || AIndice >= FTranches.size() || !FInfoCommune) return TypeInfoTranche();
    return FInfoCommune->GetInfoTranche(FTranches[AIndice]);
}

TypeInfoHoraire TInfoGrilleDim::GetInfoHoraireGrille(TypeHoraireGrille AIndice) {
    if (AIndice < 0 || AIndice >= GetNbHoraires() || !FInfoCommune) return TypeInfoHoraire();
    // The bounds check keeps this sum within the shown rows; the last shown row goes along as the
    // maximum.
    return FInfoCommune->GetInfoHoraire(FHoraireDebut + AIndice, GetHoraireFin());
}

QString TInfoGrilleDim::GetLibellePlageGrille(TypePlageGrille AIndice) {
    if (AIndice < 0 || AIndice >= FPlages.size() || !FInfoCommune) return {};
    return FInfoCommune->GetLibellePlage(FPlages[AIndice]);
}

bool TInfoGrilleDim::SourcePrete() {
    if (FTranches.isEmpty()) return true;
    TPtr<IInfoGrilleAvecSource> source;
    // The lookup comes first, so the source is asked only once it has been found.
    return Supports<IInfoGrilleAvecSource>(static_cast<IInfoGrilleDim *>(this), source) &&
           source->EstSourcePrete();
}

bool TInfoGrilleDim::PositionVisible(const TypePosition &APosition) {
    for (const int32_t tranche : APosition.Tranches) {
        TypeZoneGrillePosition zone;
        // Being cut at the first or last row, or covering only some lanes, does not prevent
        // visibility. One suitable band is enough, and a position without bands is never visible.
        if ((ZoneDePosition(APosition, tranche, false, zone) &
             (cZoneNonVisible | cZoneCouloirsDisjoints)) == 0)
            return true;
    }
    return false;
}

// With rows 10 to 19 shown, a position at row 8 lasting 5 ends at row 12. Clipped, it gives index
// 0 and 3 rows; unclipped, index -2 and 5 rows. Both raise cZoneDebutAvant.
int32_t TInfoGrilleDim::ZoneDePosition(const TypePosition &APosition, int32_t ATranche,
                                       bool ARogner, TypeZoneGrillePosition &AZone) {
    int32_t drapeaux = 0;
    AZone.TrancheGrille = TrancheEnIndice(ATranche);
    // The only early return: the other fields of AZone keep the caller's values. For a plage that
    // is not shown, the computation goes on and the rows and lanes are still filled.
    if (AZone.TrancheGrille < 0) return cZoneNonVisible;
    AZone.PlageGrille = int32_t(FPlages.indexOf(APosition.Plage));
    if (AZone.PlageGrille < 0) drapeaux |= cZoneNonVisible;

    const int64_t finPosition = APosition.HoraireFin();
    int64_t horaire = int64_t(APosition.HoraireDebut) - FHoraireDebut;
    if (horaire < 0) {
        drapeaux |= cZoneDebutAvant;
        if (ARogner) horaire = 0;
    }
    AZone.HoraireGrille = Borner32(horaire);
    if (finPosition > FHoraireFin) drapeaux |= cZoneFinApres;
    // A position wholly before or after the shown rows gives a clipped count of zero or less, so
    // test cZoneNonVisible before using it.
    AZone.NbHoraires =
        ARogner ? Borner32(std::min(finPosition, FHoraireFin) - (FHoraireDebut + horaire) + 1)
                : APosition.Duree;

    AZone.PremierCouloirGrille = -1;
    AZone.DernierCouloirGrille = -1;
    for (int32_t i = 0; i < FCouloirs.size(); ++i)
        if (APosition.Couloirs.Contient(FCouloirs[i])) {
            // First and last are display indexes, so they depend on the order in which the grid
            // shows its lanes.
            if (AZone.PremierCouloirGrille < 0) AZone.PremierCouloirGrille = i;
            AZone.DernierCouloirGrille = i;
        }
    // Looks for a shown lane that the position skips: lanes 0, 1, 2 with position {0, 2} raise the
    // flag at index 1. Shown as 0, 2, 1, the same position has no gap. When no lane matched, both
    // bounds are -1 and the loop does not run.
    for (int32_t i = AZone.PremierCouloirGrille + 1; i < AZone.DernierCouloirGrille; ++i)
        if (!APosition.Couloirs.Contient(FCouloirs[i])) {
            drapeaux |= cZoneCouloirsDisjoints;
            break;
        }

    if (FHoraireDebut > finPosition || FHoraireFin < APosition.HoraireDebut ||
        AZone.PremierCouloirGrille < 0)
        drapeaux |= cZoneNonVisible;
    // An exact comparison: the flag is raised by a shown lane the position lacks, and also by a
    // lane it holds that the grid does not show.
    if (APosition.Couloirs != FMasqueCouloirs) drapeaux |= cZoneCouloirsPartiels;
    return drapeaux;
}

bool TInfoGrilleDim::HorairesCaches(bool &AAvant, bool &AApres) {
    // Rows of the shared dimension count from 0, so its last one is the count minus 1. Rows 5 to
    // 12 out of 20 have hidden rows on both sides.
    AAvant = FHoraireDebut > 0;
    AApres = FHoraireFin < int64_t(GetNbHorairesCommune()) - 1;
    return AApres;
}

// --- TInfoCommuneDim ---

TInfoCommuneDim::TInfoCommuneDim() : TObjetInterfacable(true) {}

bool TInfoCommuneDim::TrouverInterface(const TGUID &AIID, void **AObj) {
    if (TrouverDansListe<TInfoCommuneDim, IInfoCommuneDim>(this, AIID, AObj) ||
        TObjetInterfacable::TrouverInterface(AIID, AObj))
        return true;
    for (TInfoCommune_Impl *partie : FParties)
        if (partie->TrouverInterface(AIID, AObj)) return true;
    return false;
}

void TInfoCommuneDim::BeforeDestruction() {
    // The list is emptied before anyone is told, so a subscriber that leaves during the call
    // changes the empty member and not the list being walked. The local copy holds the references
    // until the end.
    const QList<TPtr<IInterface>> abonnes = std::exchange(FAbonnes, {});
    for (const TPtr<IInterface> &a : abonnes)
        if (const TPtr<IAbonneGrilleDim> abonne = Interroger<IAbonneGrilleDim>(a))
            abonne->InfoCommuneDetruite();
    TObjetInterfacable::BeforeDestruction();
}

void TInfoCommuneDim::Abonner(std::span<const TPtr<IInterface>> AAbonnes) {
    for (const TPtr<IInterface> &a : AAbonnes) FAbonnes.append(a);
}

void TInfoCommuneDim::Desabonner(std::span<const TPtr<IInterface>> AAbonnes) {
    for (const TPtr<IInterface> &a : AAbonnes) FAbonnes.removeAll(a);
}

// The same rectangle goes to each subscriber in turn by reference; a change made by one is seen by
// the next and by the caller.
void TInfoCommuneDim::Notifier(QRect &ARect) {
    // A subscriber may subscribe or leave while it is told.
    const QList<TPtr<IInterface>> abonnes = FAbonnes;
    for (const TPtr<IInterface> &a : abonnes)
        if (const TPtr<IAbonneGrilleDim> abonne = Interroger<IAbonneGrilleDim>(a))
            abonne->NotifierCommune(ARect);
}

// Asks GetInfoHoraire for every row on each call and keeps nothing, so the cost grows with the row
// count. Walking upwards yields the ascending order that GetHorairesGrilleDebutSequence depends
// on.
TypeEnsembleInteger TInfoCommuneDim::GetHorairesDebutSequence() {
    const int32_t dernier = GetNbHoraires() - 1;
    QList<int32_t> debuts;
    for (int32_t h = 0; h <= dernier; ++h)
        if (GetInfoHoraire(h, dernier).RoleSequence == cSequenceDebut) debuts.append(h);
    return TypeEnsembleInteger(std::span<const int32_t>(debuts));
}

TypeInfoTranche TInfoCommuneDim::GetInfoTranche(int32_t ATranche) {
    TypeInfoTranche r;
    r.TexteCourt = QString::number(ATranche);
    r.TexteLong = Format(ChargerChaineRessourceTraduite(InfoGrilleDim_RS_Tranche), ATranche);
    return r;
}

QString TInfoCommuneDim::GetLibellePlage(TypePlage APlage) {
    return Format(ChargerChaineRessourceTraduite(InfoGrilleDim_RS_Plage), APlage);
}

// --- Parts ---

TInfoGrille_Impl::TInfoGrille_Impl(TInfoGrilleDim *ARacine)
    : TObjetInterfacable(true), FRacine(ARacine) {
    // Looked up through the root, which asks its parts in turn.
    ARacine->AgregerPartie(this, true);
    // Stored as a plain pointer; the order of construction becomes the order in which
    // TrouverInterface asks the parts.
    ARacine->FParties.append(this);
}

TInfoCommune_Impl::TInfoCommune_Impl(TInfoCommuneDim *ARacine)
    : TObjetInterfacable(true), FRacine(ARacine) {
    ARacine->AgregerPartie(this, true);
    ARacine->FParties.append(this);
}

// --- Free routines ---

QList<int32_t> IntegersConsecutifs(int32_t ADebut, int32_t ANb) {
    QList<int32_t> r;
    for (int32_t i = 0; i < ANb; ++i) r.append(ADebut + i);
    return r;
}

// Lists lanes by ascending number, which may differ from the order a grid displays them in. Lane
// 31 is listed like the others and is not expanded to every lane.
QList<TypeCouloir> CouloirsEnTableau(TypeCouloirs ACouloirs) {
    QList<TypeCouloir> r;
    for (int32_t c = 0; c < 32; ++c)
        if (ACouloirs.Contient(c)) r.append(TypeCouloir(c));
    return r;
}

bool CellulePrecedeOuEgale(TypePlage APlage1, TypeHoraire AHoraire1, TypePlage APlage2,
                           TypeHoraire AHoraire2) {
    // The plage decides first and rows count only within the same plage: (1, 9) comes before (2,
    // 0).
    return APlage1 < APlage2 || (APlage1 == APlage2 && AHoraire1 <= AHoraire2);
}

// --- TypeParcoursGrille ---

void TypeParcoursGrille::Init(TypePlageGrille APlageDebut, TypeHoraireGrille AHoraireDebut,
                              IInfoGrilleDim &AGrille) {
    // The limits are read once. If the grid's dimensions change during a walk, Init must be called
    // again.
    DernierePlage = AGrille.GetNbPlages() - 1;
    DernierHoraire = AGrille.GetNbHoraires() - 1;
    Demarre = false;
    Plage = APlageDebut;
    Horaire = AHoraireDebut;
}

// The first call answers for the start cell itself and later calls move on, which suits a while
// loop. With a last row of 2, a walk from (0, 1) to (1, 0) visits (0, 1), (0, 2) and (1, 0), then
// answers false.
bool TypeParcoursGrille::Suivant(TypePlageGrille APlageFin, TypeHoraireGrille AHoraireFin) {
    if (APlageFin > DernierePlage) {
        APlageFin = DernierePlage;
        // The row must move with the plage: keeping the caller's row would cut the last plage
        // short.
        AHoraireFin = DernierHoraire;
    }
    if (!Demarre) {
        Demarre = true;
        return CellulePrecedeOuEgale(Plage, Horaire, APlageFin, AHoraireFin);
    }
    if (Plage < APlageFin) {
        if (Horaire < DernierHoraire) {
            ++Horaire;
        } else {
            ++Plage;
            Horaire = 0;
        }
        return true;
    }
    // On the end plage only the row advances, even when the answer is false. The walk must stop at
    // the first false: after a start beyond the end, such as (2, 0) towards (1, 3), another call
    // would answer true.
    ++Horaire;
    return Horaire <= AHoraireFin;
}
