#pragma once

#include "stored/socle/NetViVur.h"

#include "school/lieux/Pays.h"

#include <QString>

#include <cstdint>

// "PAYS": one layout, every field copied.
struct TypeNetPays {
    uint32_t Ident;
    QString Code;
    QString Nom;
    QString Nationalite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPays, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(Nom),
                             TAV_CHAMP(Nationalite))

class TNetPays : public TNetViVurType<TypePays, TypeNetPays> {
    TAV_CLASSE(TNetPays, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPays &ANet, TypePays &AArticle,
                            uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePays &AArticle, TypeNetPays &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, always in the others.
struct TInstanciateurPays {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
