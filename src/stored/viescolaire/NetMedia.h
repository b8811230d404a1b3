#pragma once

#include "stored/socle/NetViVur.h"

#include "school/viescolaire/Media.h"

#include <QString>

#include <cstdint>

// "MEDIA": the display order is not stored (a medium read keeps a new row's).
struct TypeNetMedia {
    uint32_t Ident;
    TypeOrigineCreationMedia OrigineCreation;
    QString Code;
    QString Libelle;
    bool Envoi;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMedia, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Libelle), TAV_CHAMP(Envoi))

class TNetMedia : public TNetViVurType<TypeMedia, TypeNetMedia> {
    TAV_CLASSE(TNetMedia, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMedia &ANet, TypeMedia &AArticle,
                            uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMedia &AArticle, TypeNetMedia &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

// The seven default media, each once for sending and once for receiving: by origin, else a
// medium of its label (and direction) becomes it, else made.
class TGestionnaireArticlesInitiauxMedia : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxMedia, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurMedia {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
