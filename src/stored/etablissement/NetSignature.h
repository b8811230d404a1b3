#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetAvecGestionnaireVuz.h"

#include "data/net/NetXiTransType.h"

#include "school/etablissement/Signature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// "SIGNATURE": a signature's label and picture, every field as the table holds it.
struct TypeNetSignatureCP {
    uint32_t Ident;
    TypeOrigineCreationEntete OrigineCreation;
    QString Libelle;
    QByteArray Logo;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSignatureCP, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Logo))

// The signature table's stored form that every program of the line shares: it needs no
// school base.
class TNetSignatureCP : public TNetXiTransType<TypeSignatureCP, TypeNetSignatureCP> {
    TAV_CLASSE(TNetSignatureCP, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSignatureCP &ANet,
                            TypeSignatureCP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSignatureCP &AArticle,
                          TypeNetSignatureCP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The school's: the shared form, and what its manager failed to make goes into its reading's
// errors.
class TNetSignature : public TNetAvecGestionnaireVuz<TNetSignatureCP> {
    TAV_CLASSE(TNetSignature, TNetSignatureCP)
public:
    using TNetAvecGestionnaireVuz::TNetAvecGestionnaireVuz;
};

// A table with no signature gets "Signature 1" to "Signature 3", without picture; a table
// holding any is left as it is.
class TGestionnaireArticlesInitiauxSignature : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxSignature, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool) override {}
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// Stored from 22 in every product.
struct TInstanciateurSignature {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
