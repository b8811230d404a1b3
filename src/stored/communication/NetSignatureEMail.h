#pragma once

#include "data/net/NetXiTransType.h"

#include "school/communication/SignatureEMail.h"

#include <QString>

#include <cstdint>

class TBaseViVur;
class TXiFichierExterne;

// "SIGNATUREEMAIL": an e-mail signature, its owner by the genre stored beside him, its file
// (0 accepted) and the signature of the same table it stands for (0 accepted).
struct TypeNetSignatureEMailCP {
    uint32_t Ident;
    int32_t GenreProprietaire_;
    uint32_t IdentNumeroProprietaire;
    QString Libelle;
    QString Texte;
    uint32_t IdentFichierExterne;
    bool EstDefaut;
    uint32_t IdentDefaut;
    int32_t NiveauPartage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSignatureEMailCP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(GenreProprietaire_, "_GenreProprietaire"),
                             TAV_CHAMP_NOMME(IdentNumeroProprietaire, "Ident_NumeroProprietaire"),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Texte), TAV_CHAMP(IdentFichierExterne),
                             TAV_CHAMP(EstDefaut), TAV_CHAMP(IdentDefaut), TAV_CHAMP(NiveauPartage))

// The form every program of the line shares: it knows the file table; the owner's and the
// default's tables are the product's, through the four conversions a product's form defines
// (left undefined, the first article fails with EAbstractError).
class TNetSignatureEMailCP : public TNetXiTransType<TypeSignatureEMailCP, TypeNetSignatureEMailCP> {
    TAV_CLASSE(TNetSignatureEMailCP, TNetXiTrans)
public:
    explicit TNetSignatureEMailCP(const TParametresNetXi &AParametres);

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSignatureEMailCP &ANet,
                            TypeSignatureEMailCP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSignatureEMailCP &AArticle,
                          TypeNetSignatureEMailCP &ANet, uint8_t AFlag, uint32_t ANumero) override;

    virtual uint32_t NumeroProprietaire(int32_t AGenre, uint32_t AIdent, TPtr<IErreur> &AErreurs);
    virtual uint32_t IdentProprietaire(int32_t AGenre, uint32_t ANumero, TPtr<IErreur> &AErreurs);
    virtual uint32_t NumeroDefaut(uint32_t AIdent, TPtr<IErreur> &AErreurs);
    virtual uint32_t IdentDefaut(uint32_t ANumero, TPtr<IErreur> &AErreurs);

private:
    TXiFichierExterne *FFichiers;
};

// The school's: the owner is a member of staff (2), a teacher (3) or a user's copy (9); any
// other genre names nobody and is no fault.
class TNetSignatureEMail : public TNetSignatureEMailCP {
    TAV_CLASSE(TNetSignatureEMail, TNetSignatureEMailCP)
public:
    explicit TNetSignatureEMail(const TParametresNetXi &AParametres);

protected:
    uint32_t NumeroProprietaire(int32_t AGenre, uint32_t AIdent, TPtr<IErreur> &AErreurs) override;
    uint32_t IdentProprietaire(int32_t AGenre, uint32_t ANumero, TPtr<IErreur> &AErreurs) override;
    uint32_t NumeroDefaut(uint32_t AIdent, TPtr<IErreur> &AErreurs) override;
    uint32_t IdentDefaut(uint32_t ANumero, TPtr<IErreur> &AErreurs) override;

private:
    // The owner's table of a genre; nil for a genre that names nobody.
    const TXiClientServeur_ *TableProprietaire(int32_t AGenre) const;
    TBaseViVur *FBaseViVur;
};

// Stored from 27 in every product.
struct TInstanciateurSignatureEMail {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
