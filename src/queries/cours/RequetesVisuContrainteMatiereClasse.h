#pragma once

#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/IncompatibiliteMatiereClasse.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The texts of subject-class constraints.
class TRequetesVisuContrainteMatiereClasse : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuContrainteMatiereClasse, TRequetesViVUR)
public:
    TRequetesVisuContrainteMatiereClasse(TXiContrainteMatiereClasse &AContraintes,
                                         TParametresGrille &AGrille)
        : FContraintes(AContraintes), FGrille(AGrille) {}

    // The weekly order reads "dans le cycle" in cycle grids; SuccessionImposee and EcartDj
    // have no text here.
    QString StrIncompatibilite(TypeIncompatibiliteMatiereClasse AGenre) const;
    // "-" for a missing row or a row without limit; else the duration of its places in the
    // base's notation of durations.
    QString StrMaxHeures(uint32_t AContrainte) const;

private:
    TXiContrainteMatiereClasse &FContraintes;
    TParametresGrille &FGrille;
};
