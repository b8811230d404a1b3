#pragma once

#include "stored/socle/NetViVur.h"

#include "school/familles/LienParente.h"

#include <QString>

#include <cstdint>

// "LIENPARENTE": the kinds of kinship, every field copied.
struct TypeNetLienParente {
    uint32_t Ident;
    QString LibelleLong;
    QString LibelleCourt;
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLienParente, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

class TNetLienParente : public TNetViVurType<TypeLienParente, TypeNetLienParente> {
    TAV_CLASSE(TNetLienParente, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLienParente &ANet,
                            TypeLienParente &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeLienParente &AArticle,
                          TypeNetLienParente &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, 14 in a timetable base, 10 in a Dorvane base, always in the
// others.
struct TInstanciateurLienParente {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
