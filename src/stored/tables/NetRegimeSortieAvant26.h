#pragma once

#include "stored/contrats/ServicesTablesObsoletes.h"
#include "stored/tables/NetTableObsolete.h"

#include <QString>

#include <cstdint>

// "REGIMESORTIE", below 26: the exit regimes, each of which becomes an exit authorisation.
struct TypeNetRegimeSortieAvant26 {
    uint32_t Ident;
    QString Code;
    QString Description;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRegimeSortieAvant26, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(Description))

class TNetRegimeSortieAvant26
    : public TNetTableObsoleteServiceVuz<TypeNetRegimeSortieAvant26, ICreationAutorisationSortie> {
    TAV_CLASSE(TNetRegimeSortieAvant26, TNetViVur)
public:
    explicit TNetRegimeSortieAvant26(const TParametresNetXi &AParametres)
        : TNetTableObsoleteServiceVuz(AParametres, "ICreationAutorisationSortie") {}

protected:
    // A regime without a code is no regime; a refused creation is reported and the reading goes
    // on.
    void Transmettre(TPtr<IErreur> &AErreurs, const TypeNetRegimeSortieAvant26 &ANet) override;
};

// Below 26: from 20 for the school-life product, 12 for the third one, always for the others.
struct TInstanciateurRegimeSortieAvant26 {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
