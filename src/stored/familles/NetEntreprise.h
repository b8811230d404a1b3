#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/Entreprise.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

// "ENTREPRISE": the companies that host internships, their contact details, professional domain
// and insurer optional. A company read from the file is marked extracted; the mark is never
// written.
struct TypeNetEntreprise {
    uint32_t Ident;
    uint32_t IdentCoordonnees;
    QString RaisonSociale;
    uint32_t IdentDomaineProfessionnel;
    QString Commentaire;
    QString NoSIRET;
    QString NoURSSAF;
    QString NoAPE;
    uint32_t IdentCompagnieAssurance;
    QString PoliceAssurance;
    bool Hebergement;
    bool TaxeApprentissage;
    bool DerogationMachineDangereuse;
    TDateTime DateValiditeDerogationMachineDangereuse;
    bool AccepteStagiaires;
    bool EstSiegeSocial;
    int32_t NombreMaxStagiaire;
    bool PublicationWeb;
    QString CommentairePublie;
    TDateTime DateCreation;
    TDateTime DateDerniereModificaion; // spelt so in the file
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEntreprise, TAV_CHAMP(Ident), TAV_CHAMP(IdentCoordonnees),
                             TAV_CHAMP(RaisonSociale), TAV_CHAMP(IdentDomaineProfessionnel),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(NoSIRET), TAV_CHAMP(NoURSSAF),
                             TAV_CHAMP(NoAPE), TAV_CHAMP(IdentCompagnieAssurance),
                             TAV_CHAMP(PoliceAssurance), TAV_CHAMP(Hebergement),
                             TAV_CHAMP(TaxeApprentissage), TAV_CHAMP(DerogationMachineDangereuse),
                             TAV_CHAMP_DATE(DateValiditeDerogationMachineDangereuse),
                             TAV_CHAMP(AccepteStagiaires), TAV_CHAMP(EstSiegeSocial),
                             TAV_CHAMP(NombreMaxStagiaire), TAV_CHAMP(PublicationWeb),
                             TAV_CHAMP(CommentairePublie), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP_DATE(DateDerniereModificaion))

// From 27 to 2017: the first sixteen fields.
struct TypeNetEntrepriseAvant2017 {
    uint32_t Ident;
    uint32_t IdentCoordonnees;
    QString RaisonSociale;
    uint32_t IdentDomaineProfessionnel;
    QString Commentaire;
    QString NoSIRET;
    QString NoURSSAF;
    QString NoAPE;
    uint32_t IdentCompagnieAssurance;
    QString PoliceAssurance;
    bool Hebergement;
    bool TaxeApprentissage;
    bool DerogationMachineDangereuse;
    TDateTime DateValiditeDerogationMachineDangereuse;
    bool AccepteStagiaires;
    bool EstSiegeSocial;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEntrepriseAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCoordonnees), TAV_CHAMP(RaisonSociale),
                             TAV_CHAMP(IdentDomaineProfessionnel), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(NoSIRET), TAV_CHAMP(NoURSSAF), TAV_CHAMP(NoAPE),
                             TAV_CHAMP(IdentCompagnieAssurance), TAV_CHAMP(PoliceAssurance),
                             TAV_CHAMP(Hebergement), TAV_CHAMP(TaxeApprentissage),
                             TAV_CHAMP(DerogationMachineDangereuse),
                             TAV_CHAMP_DATE(DateValiditeDerogationMachineDangereuse),
                             TAV_CHAMP(AccepteStagiaires), TAV_CHAMP(EstSiegeSocial))

// In 26: the company named its head office, and a mobile code nothing reads.
struct TypeNetEntrepriseAvant27_0_0 {
    uint32_t Ident;
    uint32_t IdentCoordonnees;
    QString Raisonsociale;
    uint32_t IdentDomaineProfessionnel;
    QString Commentaire;
    QString NoSIRET;
    QString NoURSSAF;
    QString NoAPE;
    uint32_t IdentCompagnieAssurance;
    QString PoliceAssurance;
    bool Hebergement;
    QString IndicatifMobileResponsable;
    uint32_t IdentSiegeSocial;
    bool TaxeApprentissage;
    bool DerogationMachineDangereuse;
    TDateTime DateValiditeDerogationMachineDangereuse;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEntrepriseAvant27_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCoordonnees), TAV_CHAMP(Raisonsociale),
                             TAV_CHAMP(IdentDomaineProfessionnel), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(NoSIRET), TAV_CHAMP(NoURSSAF), TAV_CHAMP(NoAPE),
                             TAV_CHAMP(IdentCompagnieAssurance), TAV_CHAMP(PoliceAssurance),
                             TAV_CHAMP(Hebergement), TAV_CHAMP(IndicatifMobileResponsable),
                             TAV_CHAMP(IdentSiegeSocial), TAV_CHAMP(TaxeApprentissage),
                             TAV_CHAMP(DerogationMachineDangereuse),
                             TAV_CHAMP_DATE(DateValiditeDerogationMachineDangereuse))

// Below 26: no derogation for dangerous machines.
struct TypeNetEntrepriseAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentCoordonnees;
    QString Raisonsociale;
    uint32_t IdentDomaineProfessionnel;
    QString Commentaire;
    QString NoSIRET;
    QString NoURSSAF;
    QString NoAPE;
    uint32_t IdentCompagnieAssurance;
    QString PoliceAssurance;
    bool Hebergement;
    QString IndicatifMobileResponsable;
    uint32_t IdentSiegeSocial;
    bool TaxeApprentissage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEntrepriseAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCoordonnees), TAV_CHAMP(Raisonsociale),
                             TAV_CHAMP(IdentDomaineProfessionnel), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(NoSIRET), TAV_CHAMP(NoURSSAF), TAV_CHAMP(NoAPE),
                             TAV_CHAMP(IdentCompagnieAssurance), TAV_CHAMP(PoliceAssurance),
                             TAV_CHAMP(Hebergement), TAV_CHAMP(IndicatifMobileResponsable),
                             TAV_CHAMP(IdentSiegeSocial), TAV_CHAMP(TaxeApprentissage))

class TNetEntreprise : public TNetViVurType<TypeEntreprise, TypeNetEntreprise> {
    TAV_CLASSE(TNetEntreprise, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEntreprise &ANet,
                            TypeEntreprise &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEntreprise &AArticle,
                          TypeNetEntreprise &ANet, uint8_t AFlag, uint32_t AVersion) override;
};

// The older layouts: no creation date (the null date); below 27 the head office goes to the
// head-office converter, and the company is no head office itself.
class TNetEntrepriseAvant2017
    : public TNetViVurTypeAncien<TypeEntreprise, TypeNetEntrepriseAvant2017> {
    TAV_CLASSE(TNetEntrepriseAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEntrepriseAvant2017 &ANet,
                            TypeEntreprise &AArticle, uint8_t AFlag) override;
};

class TNetEntrepriseAvant27_0_0
    : public TNetViVurTypeAncien<TypeEntreprise, TypeNetEntrepriseAvant27_0_0> {
    TAV_CLASSE(TNetEntrepriseAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEntrepriseAvant27_0_0 &ANet,
                            TypeEntreprise &AArticle, uint8_t AFlag) override;
};

class TNetEntrepriseAvant26_0_0
    : public TNetViVurTypeAncien<TypeEntreprise, TypeNetEntrepriseAvant26_0_0> {
    TAV_CLASSE(TNetEntrepriseAvant26_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEntrepriseAvant26_0_0 &ANet,
                            TypeEntreprise &AArticle, uint8_t AFlag) override;
};

// "C_Cvt_PublicationWebAvant2017": once a base below 2017 is read, a company that takes
// interns and has a published internship offer is published on the web.
class TConvertisseurPublicationWebAvant2017 : public TObjetInterfacable,
                                              public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurPublicationWebAvant2017, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    explicit TConvertisseurPublicationWebAvant2017(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TBaseViVur *FBase;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurEntreprise {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
