#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/IManuel.h"

#include <QString>

#include <cstdint>

// "IMANUEL": the teacher required, stored after the textbook's own fields.
struct TypeNetIManuel {
    uint32_t Ident;
    QString Titre;
    QString EAN;
    QString UrlCouverture;
    bool ExistePourEleves;
    uint32_t IdentProfesseur;
    TDateTime DateDernierEnvoi;
    int32_t Statut;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetIManuel, TAV_CHAMP(Ident), TAV_CHAMP(Titre), TAV_CHAMP(EAN),
                             TAV_CHAMP(UrlCouverture), TAV_CHAMP(ExistePourEleves),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP_DATE(DateDernierEnvoi),
                             TAV_CHAMP(Statut))

class TNetIManuel : public TNetViVurType<TypeIManuel, TypeNetIManuel> {
    TAV_CLASSE(TNetIManuel, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetIManuel &ANet,
                            TypeIManuel &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeIManuel &AArticle,
                          TypeNetIManuel &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 23.
struct TInstanciateurIManuel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
