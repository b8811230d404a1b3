#pragma once

// Small displays for the grid models' tests: a shared dimension of ten rows and grid
// models whose axes a test sets.

#include "calc/grille/InfoGrilleDim.h"

#include <vector>

namespace grilles_essai {

class TCommuneDix : public TInfoCommuneDim {
public:
    explicit TCommuneDix(int32_t ANbHoraires = 10) { SetNbHoraires(ANbHoraires); }
    TypeInfoHoraire GetInfoHoraire(TypeHoraire, TypeHoraire) override { return {}; }
};

inline TPtr<IInfoCommuneDim> CommeCommune(TInfoCommuneDim *ACommune) {
    return TPtr<IInfoCommuneDim>(static_cast<IInfoCommuneDim *>(ACommune));
}

// A grid model over ACommune (a shared dimension of ten rows when none is given).
struct TGrilleEssai {
    TPtr<IInfoCommuneDim> Commune;
    TPtr<TInfoGrilleDim> Dim;
    explicit TGrilleEssai(std::vector<int32_t> ATranches, std::vector<TypeCouloir> ACouloirs = {0},
                          std::vector<TypePlage> APlages = {0}, int32_t ANbHoraires = 10,
                          TPtr<IInfoCommuneDim> ACommune = {}) {
        Commune = ACommune ? ACommune : CommeCommune(Creer<TCommuneDix>().get());
        Dim = Creer<TInfoGrilleDim>(Commune);
        Dim->SetDimensions(APlages, 0, ANbHoraires, ATranches, ACouloirs);
    }
};

inline TypeCelluleMaster C(int32_t ATranche, TypePlage APlage, TypeHoraire AHoraire,
                           TypeCouloir ACouloir = 0) {
    return TypeCelluleMaster::Create(ATranche, APlage, AHoraire, ACouloir);
}

} // namespace grilles_essai
