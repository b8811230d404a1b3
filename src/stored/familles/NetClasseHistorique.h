#pragma once

#include "stored/socle/NetViVur.h"

#include "school/familles/ClasseHistorique.h"

#include <QString>

#include <cstdint>

// "CLASSEHISTORIQUE": a past class's name and its level (required).
struct TypeNetClasseHistorique {
    uint32_t Ident;
    QString Nom;
    uint32_t IdentNiveau;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetClasseHistorique, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(IdentNiveau))

class TNetClasseHistorique : public TNetViVurType<TypeClasseHistorique, TypeNetClasseHistorique> {
    TAV_CLASSE(TNetClasseHistorique, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetClasseHistorique &ANet,
                            TypeClasseHistorique &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeClasseHistorique &AArticle,
                          TypeNetClasseHistorique &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, 16 in a Tav base, 12 in a Dorvane base, always otherwise.
struct TInstanciateurClasseHistorique {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
