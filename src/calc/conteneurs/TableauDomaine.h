#pragma once

#include "core/conteneurs/Domaine.h"

#include <cstdint>
#include <vector>

// A fixed number of week domains, numbered from 0. A position outside 0..Count-1 raises
// ERangeError naming it instead of reaching outside the entries.
class TTableauDomaine {
public:
    explicit TTableauDomaine(int32_t ANombre);

    int32_t Count() const { return int32_t(FTabDomaines.size()); }
    TypeDomaine GetDomaine(int32_t APosition) const { return FTabDomaines[Indice(APosition)]; }
    void SetDomaine(int32_t APosition, TypeDomaine ADomaine) {
        FTabDomaines[Indice(APosition)] = ADomaine;
    }
    void Vider();
    void Initialiser(TypeDomaine ADomaine);
    // Over the positions both arrays have; the others stay.
    void Copier(const TTableauDomaine &AAutre);
    void CalculerIntersection(const TTableauDomaine &AAutre);
    void Ajouter(uint32_t ACycle, int32_t APosition) {
        FTabDomaines[Indice(APosition)].AjouterCycle(ACycle);
    }
    void Ajouter(TypeDomaine ADomaine, int32_t APosition) {
        FTabDomaines[Indice(APosition)].AjouterDomaine(ADomaine);
    }
    bool Present(int32_t APosition, uint32_t ACycle) const {
        return FTabDomaines[Indice(APosition)].Contient(ACycle);
    }

private:
    size_t Indice(int32_t APosition) const;

    std::vector<TypeDomaine> FTabDomaines;
};
