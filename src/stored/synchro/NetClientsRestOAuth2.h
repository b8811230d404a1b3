#pragma once

#include "data/net/NetXiTransType.h"

#include "school/synchro/ClientsRestOAuth2.h"

#include <cstdint>

// "CLIENTSRESTOAUTH2": the users' cloud tokens, two layouts. The shared forms copy every field
// and leave the owner to the product: its genre is an integer only the product reads. The
// tokens and their validity are copied as they are, never deciphered.
struct TypeNetClientsRestOAuth2CP {
    uint32_t Ident;
    int32_t GenreUtilisateur_;
    uint32_t IdentUtilisateur;
    ::TypeClientRest TypeClientRest;
    TDateTime FinValiditeAccessToken;
    TypeLoginChiffre AccessToken;
    TypeLoginChiffre RefreshToken;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetClientsRestOAuth2CP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(GenreUtilisateur_, "_GenreUtilisateur"),
                             TAV_CHAMP(IdentUtilisateur), TAV_CHAMP(TypeClientRest),
                             TAV_CHAMP_DATE(FinValiditeAccessToken), TAV_CHAMP(AccessToken),
                             TAV_CHAMP(RefreshToken))

// The services before 2017, of which the online office ones became the graph client.
enum TypeServiceOAuth2 : uint8_t {
    CS_Box,
    CS_DropBox,
    CS_GoogleDrive,
    CS_OneDrive,
    CS_Hubic,
    SO_O365,
    CS_OneDriveO365
};
TAV_INFO_TYPE_ENUMERATION(TypeServiceOAuth2, u"CS_Box", u"CS_DropBox", u"CS_GoogleDrive",
                          u"CS_OneDrive", u"CS_Hubic", u"SO_O365", u"CS_OneDriveO365")

struct TypeNetClientsRestOAuth2CPAvant2017 {
    uint32_t Ident;
    int32_t GenreUtilisateur_;
    uint32_t IdentUtilisateur;
    ::TypeServiceOAuth2 TypeServiceOAuth2;
    TDateTime FinValiditeAccessToken;
    TypeLoginChiffre AccessToken;
    TypeLoginChiffre RefreshToken;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetClientsRestOAuth2CPAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(GenreUtilisateur_, "_GenreUtilisateur"),
                             TAV_CHAMP(IdentUtilisateur), TAV_CHAMP(TypeServiceOAuth2),
                             TAV_CHAMP_DATE(FinValiditeAccessToken), TAV_CHAMP(AccessToken),
                             TAV_CHAMP(RefreshToken))

// The client of a service before 2017: the same service, the online office's drive as the
// graph client, and the online office itself (or any unknown value) as the first client.
::TypeClientRest ClientRestDeServiceOAuth2(uint8_t AService);

// The shared current form; the product translates the owner.
class TNetClientsRestOAuth2CP
    : public TNetXiTransType<TypeClientsRestOAuth2CP, TypeNetClientsRestOAuth2CP> {
    TAV_CLASSE(TNetClientsRestOAuth2CP, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    // The owner's number from its stored identifier, and back.
    virtual uint32_t LireUtilisateur(TPtr<IErreur> &AErreurs, int32_t AGenre, uint32_t AIdent) = 0;
    virtual uint32_t EcrireUtilisateur(TPtr<IErreur> &AErreurs, int32_t AGenre,
                                       uint32_t ANumero) = 0;
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetClientsRestOAuth2CP &ANet,
                            TypeClientsRestOAuth2CP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeClientsRestOAuth2CP &AArticle,
                          TypeNetClientsRestOAuth2CP &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// The shared form before 2017, read only.
class TNetClientsRestOAuth2CPAvant2017
    : public TNetXiTransType<TypeClientsRestOAuth2CP, TypeNetClientsRestOAuth2CPAvant2017> {
    TAV_CLASSE(TNetClientsRestOAuth2CPAvant2017, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    virtual uint32_t LireUtilisateur(TPtr<IErreur> &AErreurs, int32_t AGenre, uint32_t AIdent) = 0;
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetClientsRestOAuth2CPAvant2017 &ANet,
                            TypeClientsRestOAuth2CP &AArticle, uint8_t AFlag) override;
};

// The school's owners: a genre of individual of the school base (the administration and a
// genre past the known ones name nobody, silently), never required.
class TNetClientsRestOAuth2 : public TNetClientsRestOAuth2CP {
    TAV_CLASSE(TNetClientsRestOAuth2, TNetClientsRestOAuth2CP)
public:
    using TNetClientsRestOAuth2CP::TNetClientsRestOAuth2CP;

protected:
    uint32_t LireUtilisateur(TPtr<IErreur> &AErreurs, int32_t AGenre, uint32_t AIdent) override;
    uint32_t EcrireUtilisateur(TPtr<IErreur> &AErreurs, int32_t AGenre, uint32_t ANumero) override;
};

class TNetClientsRestOAuth2Avant2017 : public TNetClientsRestOAuth2CPAvant2017 {
    TAV_CLASSE(TNetClientsRestOAuth2Avant2017, TNetClientsRestOAuth2CPAvant2017)
public:
    using TNetClientsRestOAuth2CPAvant2017::TNetClientsRestOAuth2CPAvant2017;

protected:
    uint32_t LireUtilisateur(TPtr<IErreur> &AErreurs, int32_t AGenre, uint32_t AIdent) override;
};

// Stored from 26 in every product.
struct TInstanciateurClientsRestOAuth2 {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
