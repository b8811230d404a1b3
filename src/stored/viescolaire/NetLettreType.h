#pragma once

#include "stored/socle/NetViVur.h"

#include "school/viescolaire/LettreTypeCP.h"

#include "data/net/NetXiTransType.h"

#include <QString>

#include <cstdint>

class TXiClientServeur_;

// "LETTRETYPE": the templates of letters, e-mails and documents, in the stored form every
// product of the line shares. The document (an external file) is required, the header
// optional; the follow-up template stays an identifier. EstExtrait is never stored.
struct TypeNetLettreTypeCP {
    uint32_t Ident;
    int32_t OrigineCreation_;
    QString Libelle;
    int32_t Categorie_;
    uint32_t IdentLettreTypeSuivante;
    uint32_t DelaiLettreTypeSuivante;
    uint32_t IdentFichierExterne;
    double DateCreation;
    int32_t GenreDestinataire_;
    int32_t GenreCible_;
    bool ProposeeParDefaut;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t OptionsVisibilite_;
    bool FichierPresent;
    uint32_t IdentEntete;
    bool AvecEntete;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLettreTypeCP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(OrigineCreation_, "_OrigineCreation"),
                             TAV_CHAMP(Libelle), TAV_CHAMP_NOMME(Categorie_, "_Categorie"),
                             TAV_CHAMP(IdentLettreTypeSuivante), TAV_CHAMP(DelaiLettreTypeSuivante),
                             TAV_CHAMP(IdentFichierExterne), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_NOMME(GenreDestinataire_, "_GenreDestinataire"),
                             TAV_CHAMP_NOMME(GenreCible_, "_GenreCible"),
                             TAV_CHAMP(ProposeeParDefaut), TAV_CHAMP(ProduitsUtilisateurs),
                             TAV_CHAMP_NOMME(OptionsVisibilite_, "_OptionsVisibilite"),
                             TAV_CHAMP(FichierPresent), TAV_CHAMP(IdentEntete),
                             TAV_CHAMP(AvecEntete))

// Below 26: no with-header flag (every template had its header).
struct TypeNetLettreTypeVUZAvant26_0_0 {
    uint32_t Ident;
    int32_t OrigineCreation_;
    QString Libelle;
    int32_t Categorie_;
    uint32_t IdentLettreTypeSuivante;
    uint32_t DelaiLettreTypeSuivante;
    uint32_t IdentFichierExterne;
    double DateCreation;
    int32_t GenreDestinataire_;
    int32_t GenreCible_;
    bool ProposeeParDefaut;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t OptionsVisibilite_;
    bool FichierPresent;
    uint32_t IdentEntete;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLettreTypeVUZAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(OrigineCreation_, "_OrigineCreation"),
                             TAV_CHAMP(Libelle), TAV_CHAMP_NOMME(Categorie_, "_Categorie"),
                             TAV_CHAMP(IdentLettreTypeSuivante), TAV_CHAMP(DelaiLettreTypeSuivante),
                             TAV_CHAMP(IdentFichierExterne), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_NOMME(GenreDestinataire_, "_GenreDestinataire"),
                             TAV_CHAMP_NOMME(GenreCible_, "_GenreCible"),
                             TAV_CHAMP(ProposeeParDefaut), TAV_CHAMP(ProduitsUtilisateurs),
                             TAV_CHAMP_NOMME(OptionsVisibilite_, "_OptionsVisibilite"),
                             TAV_CHAMP(FichierPresent), TAV_CHAMP(IdentEntete))

class TActionVerificationCochageDefaut;

class TNetLettreTypeCP : public TNetXiTransType<TypeLettreTypeCP, TypeNetLettreTypeCP> {
    TAV_CLASSE(TNetLettreTypeCP, TNetXiTrans)
public:
    explicit TNetLettreTypeCP(const TParametresNetXi &AParametres);

    // The fields both layouts hold, their references translated (errors into AErreurs).
    template <class TNet>
    static void LireCommun(const TNetXi &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                           TypeLettreTypeCP &AArticle);

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLettreTypeCP &ANet,
                            TypeLettreTypeCP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeLettreTypeCP &AArticle,
                          TypeNetLettreTypeCP &ANet, uint8_t AFlag, uint32_t ANumero) override;

private:
    TXiClientServeur_ *FFichiers;
    TXiClientServeur_ *FEntetes;
};

// A template of the current layout is read whatever its references (a broken one gives 0,
// unreported); each one read arms the default-tick check when the form holds it.
class TNetLettreType : public TNetLettreTypeCP {
    TAV_CLASSE(TNetLettreType, TNetLettreTypeCP)
public:
    using TNetLettreTypeCP::TNetLettreTypeCP;
    void SetActionCochage(TActionVerificationCochageDefaut *AAction) {
        if (!FAction) FAction = AAction;
    }

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLettreTypeCP &ANet,
                            TypeLettreTypeCP &AArticle, uint8_t AFlag) override;

private:
    TActionVerificationCochageDefaut *FAction = nullptr;
};

// Below 26: the references reported as usual, every template with its header.
class TNetLettreTypeVUZAvant26_0_0
    : public TNetXiTransType<TypeLettreTypeCP, TypeNetLettreTypeVUZAvant26_0_0> {
    TAV_CLASSE(TNetLettreTypeVUZAvant26_0_0, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;
    void SetActionCochage(TActionVerificationCochageDefaut *AAction) {
        if (!FAction) FAction = AAction;
    }

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLettreTypeVUZAvant26_0_0 &ANet,
                            TypeLettreTypeCP &AArticle, uint8_t AFlag) override;

private:
    TActionVerificationCochageDefaut *FAction = nullptr;
};

// Older bases could propose several templates of one kind by default (same recipient genre,
// category and products): once a proposed template is read, every other proposed one of its
// kind but the first in the table's order stops being proposed.
class TActionVerificationCochageDefaut : public TActionPostLectureArticleVuz {
public:
    using TActionPostLectureArticleVuz::TActionPostLectureArticleVuz;
    void SetInfos() { Armer(); }

protected:
    void Executer(TPtr<IErreur> &AErreurs, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, always in the others; the default-tick check below 26.0.1.3
// and, from an older major version, the letters' upgrade unless the options word stops it.
struct TInstanciateurLettreType {
    static constexpr uint32_t KOptionSansMiseANiveauCourrier = 1u << 22;
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
