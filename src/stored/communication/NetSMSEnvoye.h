#pragma once

#include "stored/socle/NetViVur.h"

#include "school/communication/SMSEnvoye.h"

#include <QString>

#include <cstdint>

// "SMSENVOYE": the SMS sent, in the stored form every product of the line shares; the target
// and the recipient are translated by the products' own layer through the tables of their
// genres, every reference optional.
struct TypeNetSMSEnvoyeCP {
    uint32_t Ident;
    QString DvSMID;
    TDateTime DateEnvoi;
    int32_t GenreCible_;
    QString NomCible;
    QString NomClasseCible;
    uint32_t IdentCible;
    int32_t GenreDestinataire_;
    QString NomDestinataire;
    QString TelDestinataire;
    uint32_t IdentDestinataire;
    QString LibelleSMSType;
    uint32_t IdentSMSType;
    QString Texte;
    int32_t CodeEtat;
    TypeEtatSMS Etat;
    QString Erreur;
    double Cout;
    uint8_t ProduitEnvoyeur;
    bool EstExtrait;
    int32_t Categorie_;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSMSEnvoyeCP, TAV_CHAMP(Ident), TAV_CHAMP(DvSMID),
                             TAV_CHAMP_DATE(DateEnvoi), TAV_CHAMP_NOMME(GenreCible_, "_GenreCible"),
                             TAV_CHAMP(NomCible), TAV_CHAMP(NomClasseCible), TAV_CHAMP(IdentCible),
                             TAV_CHAMP_NOMME(GenreDestinataire_, "_GenreDestinataire"),
                             TAV_CHAMP(NomDestinataire), TAV_CHAMP(TelDestinataire),
                             TAV_CHAMP(IdentDestinataire), TAV_CHAMP(LibelleSMSType),
                             TAV_CHAMP(IdentSMSType), TAV_CHAMP(Texte), TAV_CHAMP(CodeEtat),
                             TAV_CHAMP(Etat), TAV_CHAMP(Erreur), TAV_CHAMP(Cout),
                             TAV_CHAMP(ProduitEnvoyeur), TAV_CHAMP(EstExtrait),
                             TAV_CHAMP_NOMME(Categorie_, "_Categorie"))

// Below 26: the gateway's code alone, its state derived from it.
struct TypeNetSMSEnvoyeVuzAvant26_0_0 {
    uint32_t Ident;
    QString DvSMID;
    TDateTime DateEnvoi;
    int32_t GenreCible_;
    QString NomCible;
    QString NomClasseCible;
    uint32_t IdentCible;
    int32_t GenreDestinataire_;
    QString NomDestinataire;
    QString TelDestinataire;
    uint32_t IdentDestinataire;
    QString LibelleSMSType;
    uint32_t IdentSMSType;
    QString Texte;
    int32_t CodeEtat26;
    QString Erreur;
    double Cout;
    uint8_t ProduitEnvoyeur;
    bool EstExtrait;
    int32_t Categorie_;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSMSEnvoyeVuzAvant26_0_0, TAV_CHAMP(Ident), TAV_CHAMP(DvSMID),
                             TAV_CHAMP_DATE(DateEnvoi), TAV_CHAMP_NOMME(GenreCible_, "_GenreCible"),
                             TAV_CHAMP(NomCible), TAV_CHAMP(NomClasseCible), TAV_CHAMP(IdentCible),
                             TAV_CHAMP_NOMME(GenreDestinataire_, "_GenreDestinataire"),
                             TAV_CHAMP(NomDestinataire), TAV_CHAMP(TelDestinataire),
                             TAV_CHAMP(IdentDestinataire), TAV_CHAMP(LibelleSMSType),
                             TAV_CHAMP(IdentSMSType), TAV_CHAMP(Texte), TAV_CHAMP(CodeEtat26),
                             TAV_CHAMP(Erreur), TAV_CHAMP(Cout), TAV_CHAMP(ProduitEnvoyeur),
                             TAV_CHAMP(EstExtrait), TAV_CHAMP_NOMME(Categorie_, "_Categorie"))

// The state of a gateway code of the older bases.
TypeEtatSMS EtatSMSDeCode26(int32_t ACode);

class TNetSMSEnvoyeCP : public TNetXiTransType<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeCP> {
    TAV_CLASSE(TNetSMSEnvoyeCP, TNetXiTrans)
public:
    explicit TNetSMSEnvoyeCP(const TParametresNetXi &AParametres);

protected:
    // The hook first, then the other fields and the template (optional).
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSMSEnvoyeCP &ANet,
                            TypeSMSEnvoyeCP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSMSEnvoyeCP &AArticle,
                          TypeNetSMSEnvoyeCP &ANet, uint8_t AFlag, uint32_t ANumero) override;
    // The target and the recipient; nothing in the shared form.
    virtual void ConvertirCibleEtDestinataireDepuisNet(TPtr<IErreur> &, const TypeNetSMSEnvoyeCP &,
                                                       TypeSMSEnvoyeCP &) {}
    virtual void ConvertirCibleEtDestinataireVersNet(TPtr<IErreur> &, const TypeSMSEnvoyeCP &,
                                                     TypeNetSMSEnvoyeCP &) {}

    TXiClientServeur_ *SMSTypes() const { return FSMSTypes; }

private:
    TXiClientServeur_ *FSMSTypes;
};

// The table of a person of genre AGenre (its low byte) in ABase: a teacher, a guardian, a
// pupil, a member of staff, an internship tutor or an inspector; nil for any other.
TXiClientServeur_ *TableIndividuSMS(TBaseXi *ABase, int32_t AGenre);

class TNetSMSEnvoye : public TNetSMSEnvoyeCP {
    TAV_CLASSE(TNetSMSEnvoye, TNetSMSEnvoyeCP)
public:
    using TNetSMSEnvoyeCP::TNetSMSEnvoyeCP;

protected:
    // Any other genre is 0 on both sides.
    void ConvertirCibleEtDestinataireDepuisNet(TPtr<IErreur> &AErreurs,
                                               const TypeNetSMSEnvoyeCP &ANet,
                                               TypeSMSEnvoyeCP &AArticle) override;
    void ConvertirCibleEtDestinataireVersNet(TPtr<IErreur> &AErreurs,
                                             const TypeSMSEnvoyeCP &AArticle,
                                             TypeNetSMSEnvoyeCP &ANet) override;
};

class TNetSMSEnvoyeVuzAvant26_0_0
    : public TNetViVurTypeAncien<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeVuzAvant26_0_0> {
    TAV_CLASSE(TNetSMSEnvoyeVuzAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSMSEnvoyeVuzAvant26_0_0 &ANet,
                            TypeSMSEnvoyeCP &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, always in the others.
struct TInstanciateurSMSEnvoye {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
