/*
 * Steps through the cells between two corners, one cell per call of Next. The constructor of the
 * rectangle sorts the corners into a minimum and a maximum and picks one of two walks: in master
 * coordinates, or in grid coordinates when the selection runs across plages. The enumerators keep
 * bounds but no position: that lives in the caller's cell, so the caller must hand back the cell
 * it received. After the end the cell is invalid again, and another call would start the walk
 * afresh.
 */
#include "calc/grilles/EnumerateurCellulesMaster.h"

#include <algorithm>

// Matches the extern template declaration in the header; without this one instantiation the
// program would not link.
template class TypeEnsemble<TypeCelluleMaster>;

TEnumerateurCarreMaster::TEnumerateurCarreMaster(IInfoGrilleDim &ADim,
                                                 const TypeCelluleMaster &ACelluleInitiale,
                                                 const TypeCelluleMaster &ACelluleFinale,
                                                 TypeCouloirs ACouloirs, bool AGestionDesPlages)
    : FDim(ADim) {
    // Range walking needs corners that differ in plage or in band, on a grid that has at least two
    // of them; otherwise the plain walk is used even if ranges were asked for.
    FbGestionDesPlages =
        AGestionDesPlages &&
        ((ADim.GetNbPlages() >= 2 && ACelluleInitiale.Plage != ACelluleFinale.Plage) ||
         (ADim.GetNbTranches() >= 2 && ACelluleInitiale.Tranche != ACelluleFinale.Tranche));

    // Filtering lanes only makes sense for a set the grid can show whole.
    const QList<TypeCouloir> couloirsGrille = ADim.GetCouloirs();
    const TypeCouloirs masque = ADim.GetMasqueCouloirs();
    // When one of these conditions fails both lane lists stay empty, and the walk keeps to the
    // lane of its minimum cell.
    const bool filtrer = !ACouloirs.EstVide() && !ACouloirs.Contient(cCouloirIndefini) &&
                         couloirsGrille.size() >= 2 && (ACouloirs * masque) == ACouloirs;
    if (filtrer)
        for (const TypeCouloir c : couloirsGrille) {
            // The lists follow the lane order of the grid, not that of the set, so first() and
            // last() are the outer lanes on display.
            if (!ACouloirs.Contient(c)) continue;
            if (FbGestionDesPlages)
                FListeCouloirsGrille.append(ADim.CouloirEnIndice(c));
            else
                FListeCouloirs.append(c);
        }

    if (!FbGestionDesPlages) {
        FCelluleMin = ACelluleInitiale;
        FCelluleMax = ACelluleInitiale;
        FCelluleMin.Horaire = std::min(ACelluleInitiale.Horaire, ACelluleFinale.Horaire);
        FCelluleMax.Horaire = std::max(ACelluleInitiale.Horaire, ACelluleFinale.Horaire);
        FCelluleMin.Tranche = std::min(ACelluleInitiale.Tranche, ACelluleFinale.Tranche);
        FCelluleMax.Tranche = std::max(ACelluleInitiale.Tranche, ACelluleFinale.Tranche);
        // A lowest band that is not displayed has no index to step from, so the walk starts at the
        // first displayed band.
        if (ADim.TrancheEnIndice(FCelluleMin.Tranche) < 0) {
            const QList<int32_t> tranches = ADim.GetTranches();
            if (!tranches.isEmpty()) FCelluleMin.Tranche = tranches.first();
        }
        // Kept as a display index because NextSansPlages steps by index, and band numbers need not
        // be consecutive.
        FTrancheMax = ADim.TrancheEnIndice(FCelluleMax.Tranche);
        if (!FListeCouloirs.isEmpty()) {
            FCelluleMin.Couloir = FListeCouloirs.first();
            FCelluleMax.Couloir = FListeCouloirs.last();
        }
        return;
    }

    TypeCelluleGrille a, b;
    ADim.CelluleMasterEnGrille(ACelluleInitiale, a);
    ADim.CelluleMasterEnGrille(ACelluleFinale, b);
    if (a.PlageGrille == b.PlageGrille) {
        FCelluleMinGrille = a;
        FCelluleMaxGrille = b;
        FCelluleMinGrille.HoraireGrille = std::min(a.HoraireGrille, b.HoraireGrille);
        FCelluleMaxGrille.HoraireGrille = std::max(a.HoraireGrille, b.HoraireGrille);
    } else if (a.PlageGrille < b.PlageGrille) {
        // Each row stays with its plage and is not sorted: from plage 0 row 8 to plage 1 row 2,
        // the minimum row is rightly the larger one.
        FCelluleMinGrille = a;
        FCelluleMaxGrille = b;
    } else {
        FCelluleMinGrille = b;
        FCelluleMaxGrille = a;
    }
    if (FCelluleMaxGrille.TrancheGrille < FCelluleMinGrille.TrancheGrille)
        std::swap(FCelluleMinGrille.TrancheGrille, FCelluleMaxGrille.TrancheGrille);
    if (!FListeCouloirsGrille.isEmpty()) {
        FCelluleMinGrille.CouloirGrille = FListeCouloirsGrille.first();
        FCelluleMaxGrille.CouloirGrille = FListeCouloirsGrille.last();
    }
}

bool TEnumerateurCarreMaster::Next(TypeCelluleMaster &ACellule) {
    return FbGestionDesPlages ? NextAvecPlages(ACellule) : NextSansPlages(ACellule);
}

// Rows turn fastest, then lanes, then bands. With rows 2 to 3 and lanes A and B the order is 2A,
// 3A, 2B, 3B, then 2A of the next band.
bool TEnumerateurCarreMaster::NextSansPlages(TypeCelluleMaster &ACellule) {
    if (ACellule.EstInvalide()) {
        ACellule = FCelluleMin;
        return true;
    }
    ++ACellule.Horaire;
    if (ACellule.Horaire <= FCelluleMax.Horaire) return true;
    ACellule.Horaire = FCelluleMin.Horaire;
    if (!FListeCouloirs.isEmpty()) {
        const qsizetype i = FListeCouloirs.indexOf(ACellule.Couloir);
        if (i >= 0 && i < FListeCouloirs.size() - 1) {
            ACellule.Couloir = FListeCouloirs[i + 1];
            return true;
        }
        ACellule.Couloir = FCelluleMin.Couloir;
    }
    const int32_t p = FDim.TrancheEnIndice(ACellule.Tranche) + 1;
    if (p > FTrancheMax) {
        ACellule.InitInvalide();
        return false;
    }
    ACellule.Tranche = FDim.GetTranches().at(p);
    return true;
}

bool TEnumerateurCarreMaster::NextAvecPlages(TypeCelluleMaster &ACellule) {
    TypeCelluleGrille g;
    // The start relies on the conversion refusing the invalid cell; the first cell is then given
    // out.
    if (!FDim.CelluleMasterEnGrille(ACellule, g)) {
        ACellule = FDim.CelluleGrilleEnMaster(FCelluleMinGrille);
        return true;
    }
    ++g.HoraireGrille;
    // Plages before the last run to the bottom of the grid. With 10 rows, from plage 0 row 8 to
    // plage 1 row 2, the rows are 8, 9, then 0, 1, 2; after that the walk returns to the first
    // plage for the next lane or band.
    if (g.HoraireGrille >= FDim.GetNbHoraires() && g.PlageGrille < FCelluleMaxGrille.PlageGrille) {
        g.HoraireGrille = 0;
        ++g.PlageGrille;
    } else if (g.PlageGrille >= FCelluleMaxGrille.PlageGrille &&
               g.HoraireGrille > FCelluleMaxGrille.HoraireGrille) {
        g.HoraireGrille = FCelluleMinGrille.HoraireGrille;
        g.PlageGrille = FCelluleMinGrille.PlageGrille;
        const qsizetype i = FListeCouloirsGrille.indexOf(g.CouloirGrille);
        if (!FListeCouloirsGrille.isEmpty() && i >= 0 && i < FListeCouloirsGrille.size() - 1) {
            g.CouloirGrille = FListeCouloirsGrille[i + 1];
        } else {
            g.CouloirGrille = FCelluleMinGrille.CouloirGrille;
            ++g.TrancheGrille;
            if (g.TrancheGrille > FCelluleMaxGrille.TrancheGrille) {
                ACellule.InitInvalide();
                return false;
            }
        }
    }
    ACellule = FDim.CelluleGrilleEnMaster(g);
    return true;
}

// Bands before the last run to the end of the day, the last one to the row of the final cell. With
// 10 rows, from band 1 row 8 to band 2 row 1, the cells are 1/8, 1/9, 2/0 and 2/1.
bool TEnumerateurJourComplet::Next(TypeCelluleMaster &ACellule) {
    if (ACellule.EstInvalide()) {
        ACellule = FCelluleMin;
        return true;
    }
    ++ACellule.Horaire;
    if (ACellule.Tranche < FCelluleMax.Tranche) {
        if (ACellule.Horaire >= FNbHorairesMaster) {
            ACellule.Horaire = 0;
            ++ACellule.Tranche;
        }
        return true;
    }
    if (ACellule.Horaire > FCelluleMax.Horaire) {
        ACellule.InitInvalide();
        return false;
    }
    return true;
}
