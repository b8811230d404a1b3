#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/cliques/Cliqueur.h"

#include <cstdint>

// The cliques of a set of parts of one class, under the neighbour function it was made with.
struct ICliqueurParties : IInterface {
    TAV_GUID("{A2DC8B45-14CD-409D-A6A7-C0968C25C0B3}")
    virtual void Vider() = 0;
    // Kept sorted, without repeats.
    virtual void Ajouter(uint32_t APartie) = 0;
    // True when the visitor stopped the walk.
    virtual bool ParcourirCliques(const TVisiteurClique<uint32_t> &AVisiteur) = 0;
};

class TCliqueurParties : public TObjetInterfacable, public ICliqueurParties {
    TAV_INTERFACES(TCliqueurParties, TObjetInterfacable, ICliqueurParties)
public:
    explicit TCliqueurParties(TFonctionVoisins<uint32_t> AVoisins);

    void Vider() override { FParties.Clear(); }
    void Ajouter(uint32_t APartie) override { FParties.Add(APartie); }
    bool ParcourirCliques(const TVisiteurClique<uint32_t> &AVisiteur) override;

private:
    TFonctionVoisins<uint32_t> FVoisins;
    TypeEnsembleCardinal FParties;
};
