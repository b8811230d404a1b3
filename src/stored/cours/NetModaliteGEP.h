#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/ModaliteGEP.h"

#include <QString>

#include <cstdint>

// "MODALITEGEP": the file holds Traite before CoEns, the reverse of the table's record; the
// two are copied by name.
struct TypeNetModaliteGEP {
    uint32_t Ident;
    QString Code;
    bool Traite;
    bool CoEns;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetModaliteGEP, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(Traite), TAV_CHAMP(CoEns))

class TNetModaliteGEP : public TNetViVurType<TypeModaliteGEP, TypeNetModaliteGEP> {
    TAV_CLASSE(TNetModaliteGEP, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetModaliteGEP &ANet,
                            TypeModaliteGEP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeModaliteGEP &AArticle,
                          TypeNetModaliteGEP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in the first product, from 12 in the second, always in the others.
struct TInstanciateurModaliteGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
