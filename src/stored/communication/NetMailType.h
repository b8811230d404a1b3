#pragma once

#include "stored/socle/NetViVur.h"

#include "school/communication/MailType.h"

#include <QString>

#include <cstdint>

// "MAILTYPE": the e-mail templates, in the stored form every product of the line shares (it
// keeps no school base). Both layouts store the same record.
struct TypeNetMailTypeCP {
    uint32_t Ident;
    int32_t OrigineCreation_;
    int32_t Categorie_;
    QString Libelle;
    QString Objet;
    QString Texte;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t OptionsVisibilite_;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMailTypeCP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(OrigineCreation_, "_OrigineCreation"),
                             TAV_CHAMP_NOMME(Categorie_, "_Categorie"), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Objet), TAV_CHAMP(Texte), TAV_CHAMP(ProduitsUtilisateurs),
                             TAV_CHAMP_NOMME(OptionsVisibilite_, "_OptionsVisibilite"))

class TNetMailTypeCP : public TNetXiTransType<TypeMailTypeCP, TypeNetMailTypeCP> {
    TAV_CLASSE(TNetMailTypeCP, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMailTypeCP &ANet,
                            TypeMailTypeCP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeMailTypeCP &AArticle,
                          TypeNetMailTypeCP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetMailType : public TNetMailTypeCP {
    TAV_CLASSE(TNetMailType, TNetMailTypeCP)
public:
    using TNetMailTypeCP::TNetMailTypeCP;
};

class TActionTraductionContenuHTML;

// Below 27 a template's text was plain: each template read is handed to the HTML translation
// once it exists.
class TNetMailTypeAvant27_0_0 : public TNetMailTypeCP {
    TAV_CLASSE(TNetMailTypeAvant27_0_0, TNetMailTypeCP)
public:
    using TNetMailTypeCP::TNetMailTypeCP;
    // The translation among the post-read actions (owned by them); nil: the text stays plain.
    void SetActionTraduction(TActionTraductionContenuHTML *AAction) {
        if (!FAction) FAction = AAction;
    }

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetMailTypeCP &ANet,
                            TypeMailTypeCP &AArticle, uint8_t AFlag) override;

private:
    TActionTraductionContenuHTML *FAction = nullptr;
};

// A template's plain text turned into HTML once the template is made: "&", "<" and ">" as
// entities (double quotes kept), each CR LF preceded by "<br>".
class TActionTraductionContenuHTML : public TActionPostLectureArticleVuz {
public:
    using TActionPostLectureArticleVuz::TActionPostLectureArticleVuz;
    void SetInfos() { Armer(); }
    static QString TexteEnHTML(const QString &ATexte);

protected:
    void Executer(TPtr<IErreur> &AErreurs, uint32_t ANumero) override;
};

// Stored from 20 whatever the product; the translation joins a base below 27.
struct TInstanciateurMailType {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
