#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/Ponderation.h"

#include <cstdint>

// "PONDERATION": one layout, every field copied.
struct TypeNetPonderation {
    uint32_t Ident;
    double Numerateur;
    double Denominateur;
    bool DepuisSTSWEB;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPonderation, TAV_CHAMP(Ident), TAV_CHAMP(Numerateur),
                             TAV_CHAMP(Denominateur), TAV_CHAMP(DepuisSTSWEB))

class TNetPonderation : public TNetViVurType<TypePonderation, TypeNetPonderation> {
    TAV_CLASSE(TNetPonderation, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPonderation &ANet,
                            TypePonderation &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePonderation &AArticle,
                          TypeNetPonderation &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// 60/60, found by its pair whatever its origin, is the reference weighting; 50/60 is a
// protected default one. Both looked up with the check-only flag, made without it.
class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxPonderation, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in the first product, from 12 in the second, always in the others.
struct TInstanciateurPonderation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
