#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <QMap>

#include <cstdint>

// The national rows a teacher or a subject is linked to, by establishment, in link order: an
// establishment with several keeps its first, the others are superfluous.
class TCorrespondancesNationales {
public:
    void Vider() {
        FParEtablissement.clear();
        FMultiples.Clear();
    }
    void Ajouter(uint32_t ARangee, uint32_t AEtablissement) {
        TCardinalDynArray &rangees = FParEtablissement[AEtablissement];
        rangees.append(ARangee);
        if (rangees.size() > 1) FMultiples.Add(AEtablissement);
    }
    bool EnFaute() const { return FMultiples.Count() > 0; }
    // By establishment, ascending, then in link order.
    TCardinalDynArray Superflues() const {
        TCardinalDynArray r;
        for (const uint32_t e : FMultiples) r.append(FParEtablissement.value(e).mid(1));
        return r;
    }

private:
    QMap<uint32_t, TCardinalDynArray> FParEtablissement;
    TypeEnsembleCardinal FMultiples;
};
