#pragma once

#include "stored/socle/NetViVur.h"

#include "school/eleves/MEFStat4GEP.h"

#include <QString>

#include <cstdint>

// "MEFSTAT4GEP": the three fields copied both ways.
struct TypeNetMEFStat4GEP {
    uint32_t Ident;
    QString Code;
    bool IndemnitePP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMEFStat4GEP, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(IndemnitePP))

class TNetMEFStat4GEP : public TNetViVurType<TypeMEFStat4GEP, TypeNetMEFStat4GEP> {
    TAV_CLASSE(TNetMEFStat4GEP, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMEFStat4GEP &ANet,
                            TypeMEFStat4GEP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMEFStat4GEP &AArticle,
                          TypeNetMEFStat4GEP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, from 12 in a Dorvane one, always in the others.
struct TInstanciateurMEFStat4GEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
