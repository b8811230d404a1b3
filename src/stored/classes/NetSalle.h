#pragma once

#include "stored/socle/NetViVur.h"

#include "school/classes/Salle.h"

#include <QString>

#include <cstdint>

// "SALLE": a room, its site and contact details by identifier (0 for none). The working
// selection is never stored.
struct TypeNetSalle {
    uint32_t Ident;
    QString Nom;
    int32_t NombreDOccurences;
    uint32_t Capacite;
    uint32_t IdentSite;
    QString Infos;
    uint32_t IdentCoordonnees;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSalle, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NombreDOccurences), TAV_CHAMP(Capacite),
                             TAV_CHAMP(IdentSite), TAV_CHAMP(Infos), TAV_CHAMP(IdentCoordonnees))

// From 27 to below 2017: no contact details; the occurrences unsigned.
struct TypeNetSalleAvant2017 {
    uint32_t Ident;
    QString Nom;
    uint32_t NombreDOccurences;
    uint32_t Capacite;
    uint32_t IdentSite;
    QString Infos;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSalleAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NombreDOccurences), TAV_CHAMP(Capacite),
                             TAV_CHAMP(IdentSite), TAV_CHAMP(Infos))

// Below 27: a manager's address and a partner identifier besides, neither kept.
struct TypeNetSalleAvant27_0_0 {
    uint32_t Ident;
    QString Nom;
    uint32_t NombreDOccurences;
    uint32_t Capacite;
    uint32_t IdentSite;
    QString Infos;
    QString EmailResponsable;
    QString IDPartenaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSalleAvant27_0_0, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NombreDOccurences), TAV_CHAMP(Capacite),
                             TAV_CHAMP(IdentSite), TAV_CHAMP(Infos), TAV_CHAMP(EmailResponsable),
                             TAV_CHAMP(IDPartenaire))

class TNetSalle : public TNetViVurType<TypeSalle, TypeNetSalle> {
    TAV_CLASSE(TNetSalle, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSalle &ANet, TypeSalle &AArticle,
                            uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSalle &AArticle, TypeNetSalle &ANet,
                          uint8_t AFlag, uint32_t ANumero) override;
};

class TNetSalleAvant2017 : public TNetViVurTypeAncien<TypeSalle, TypeNetSalleAvant2017> {
    TAV_CLASSE(TNetSalleAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSalleAvant2017 &ANet,
                            TypeSalle &AArticle, uint8_t AFlag) override;
};

class TNetSalleAvant27_0_0 : public TNetViVurTypeAncien<TypeSalle, TypeNetSalleAvant27_0_0> {
    TAV_CLASSE(TNetSalleAvant27_0_0, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSalleAvant27_0_0 &ANet,
                            TypeSalle &AArticle, uint8_t AFlag) override;
};

// The unnamed room other tables treat as no room: found by its empty name, else created
// (a failure dropped: the table then has none); its number becomes the table's.
class TGestionnaireArticlesInitiauxSalle : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxSalle, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesReferences(bool AVerificationSeule) override;
};

// In every base; encrypted from 2017.
struct TInstanciateurSalle {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
