#pragma once

#include "calc/grille/InfoGrilleDim.h"
#include "core/conteneurs/Ensemble.h"

#include <QList>

#include <cstdint>

// Walks over the cells of a grid in a fixed order. The protocol: start from an invalid
// cell; each Next replaces it by the next cell and answers true, or makes it invalid and
// answers false once the walk is over.

// What a zone edit does to the painted cells, and how a toggling paint behaves.
enum TypeModeModifZone : uint8_t { cZoneEffacer, cZoneRemplacer, cZoneInterdire };
enum TypeBasculeZone : uint8_t { cBasculeStart, cBasculeOnce, cBasculeNone };

// The cells an enumeration visited: sorted in the order of TypeCelluleMaster, no
// duplicates, copies sharing their storage, growth to 8 cells then by half.
using TypeEnsembleCellulesMaster = TypeEnsemble<TypeCelluleMaster>;
extern template class TypeEnsemble<TypeCelluleMaster>;

class TEnumerateurCellulesMaster {
public:
    virtual ~TEnumerateurCellulesMaster() = default;
    virtual bool Next(TypeCelluleMaster &ACellule) = 0;
};

// The rectangle spanned by two cells: band by band in display order, inside a band lane by
// lane (the listed lanes only, when a usable lane set is given), inside a lane row by row.
// With range walking the rows of a band run from the first cell through whole intermediate
// plages to the last one, as a text selection over several lines.
class TEnumerateurCarreMaster : public TEnumerateurCellulesMaster {
public:
    TEnumerateurCarreMaster(IInfoGrilleDim &ADim, const TypeCelluleMaster &ACelluleInitiale,
                            const TypeCelluleMaster &ACelluleFinale, TypeCouloirs ACouloirs,
                            bool AGestionDesPlages);
    bool Next(TypeCelluleMaster &ACellule) override;
    bool AvecGestionPlages() const { return FbGestionDesPlages; }

private:
    bool NextSansPlages(TypeCelluleMaster &ACellule);
    bool NextAvecPlages(TypeCelluleMaster &ACellule);

    IInfoGrilleDim &FDim;
    bool FbGestionDesPlages = false;
    TypeCelluleMaster FCelluleMin;
    TypeCelluleMaster FCelluleMax;
    QList<TypeCouloir> FListeCouloirs;
    // Display index of the last band.
    int32_t FTrancheMax = -1;
    TypeCelluleGrille FCelluleMinGrille;
    TypeCelluleGrille FCelluleMaxGrille;
    QList<TypeCouloirGrille> FListeCouloirsGrille;
};

// Whole days from one cell to another: bands are consecutive numbers here, a day holding
// ANbHorairesMaster rows; plage and lane stay those of the first cell.
class TEnumerateurJourComplet : public TEnumerateurCellulesMaster {
public:
    TEnumerateurJourComplet(const TypeCelluleMaster &ACelluleMin,
                            const TypeCelluleMaster &ACelluleMax, int32_t ANbHorairesMaster)
        : FCelluleMin(ACelluleMin), FCelluleMax(ACelluleMax), FNbHorairesMaster(ANbHorairesMaster) {
    }
    bool Next(TypeCelluleMaster &ACellule) override;

private:
    TypeCelluleMaster FCelluleMin;
    TypeCelluleMaster FCelluleMax;
    int32_t FNbHorairesMaster;
};
