#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiSanction;

// One period, first to last day, over which a sanction runs; a sanction has at most one
// period starting on a given day.
struct TypeProgrammationSanction {
    uint32_t Ident;
    uint32_t NumeroSanction; // never 0
    double DateDebut;
    double DateFin;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeProgrammationSanction, TAV_CHAMP(Ident), TAV_CHAMP(NumeroSanction),
                             TAV_CHAMP_DATE(DateDebut), TAV_CHAMP_DATE(DateFin))

class TXiProgrammationSanction : public TXiClientServeur<TypeProgrammationSanction> {
    TAV_CLASSE_XI(TXiProgrammationSanction, TXiClientServeur_)
public:
    explicit TXiProgrammationSanction(TXiSanction &ASanctions);
    void DeclarerReferencements() override;

    // By first day.
    TCardinalDynArray ProgrammationsDeSanction(uint32_t ASanction) const;

private:
    TXiSanction &FSanctions;
    TIndexComparaison<TypeProgrammationSanction> *FIndexSanctionDebut; // unique
    TIndexComparaison<TypeProgrammationSanction> *FIndexDebut;
};
