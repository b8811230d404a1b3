#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TParametresAnnee;
class TXiConvocationDirIzirorar;
class TXiConvocationDirIzirorarEvenement;

// The summons of a school-life file object, and those of them outside the school year.
class TRequetesConvocationDirIzirorar : public TRequetesViVUR {
    TAV_CLASSE(TRequetesConvocationDirIzirorar, TRequetesViVUR)
public:
    TRequetesConvocationDirIzirorar(TParametresAnnee &AAnnee,
                                    TXiConvocationDirIzirorar &AConvocations,
                                    TXiConvocationDirIzirorarEvenement &AEvenements);

    // Both in the order of the summons table's lookup by object.
    void ConvocationsDeObjetDossier(uint32_t AObjet, TCardinalDynArray &ATous,
                                    TCardinalDynArray &AHorsAnnee) const;

private:
    TParametresAnnee &FAnnee;
    TXiConvocationDirIzirorar &FConvocations;
    TXiConvocationDirIzirorarEvenement &FEvenements;
};
