#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/LibelleCours.h"

#include <QString>

#include <cstdint>

// "LIBELLECOURS": every field copied.
struct TypeNetLibelleCours {
    uint32_t Ident;
    TypeOrigineCreationLibelleCours OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLibelleCours, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetLibelleCours : public TNetViVurType<TypeLibelleCours, TypeNetLibelleCours> {
    TAV_CLASSE(TNetLibelleCours, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLibelleCours &ANet,
                            TypeLibelleCours &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeLibelleCours &AArticle,
                          TypeNetLibelleCours &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// "Cours général", "Travaux dirigés", "Travaux pratiques": by origin (a renamed one is kept
// as it is), else by label (given the origin), else made.
class TGestionnaireArticlesInitiauxLibelleCours : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxLibelleCours, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurLibelleCours {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
