#pragma once

#include "core/crypto/LoginChiffre.h"
#include "core/types/TypesChiffres.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/synchro/ClientRestBase.h"

#include <cstdint>

// A user's OAuth2 tokens for one cloud service, kept from one use to the next; shared by the
// product family, so the user's genre is an Integer each product reads as its own. The
// member of the stored field "_GenreUtilisateur" ends with "_" instead (a leading underscore
// before a capital is reserved in C++).
struct TypeClientsRestOAuth2CP {
    uint32_t Ident;
    int32_t GenreUtilisateur_;
    uint32_t NumeroUtilisateur; // in the genre's table; 0: none
    ::TypeClientRest TypeClientRest;
    TypeLoginChiffre AccessToken; // enciphered in memory too
    double FinValiditeAccessToken;
    TypeLoginChiffre RefreshToken;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeClientsRestOAuth2CP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(GenreUtilisateur_, "_GenreUtilisateur"),
                             TAV_CHAMP(NumeroUtilisateur), TAV_CHAMP(TypeClientRest),
                             TAV_CHAMP(AccessToken), TAV_CHAMP_DATE(FinValiditeAccessToken),
                             TAV_CHAMP(RefreshToken))

class TXiClientsRestOAuth2CP_Base : public TXiClientServeur<TypeClientsRestOAuth2CP> {
    TAV_CLASSE_XI(TXiClientsRestOAuth2CP_Base, TXiClientServeur_)
public:
    TXiClientsRestOAuth2CP_Base();

protected:
    // Not unique: the cloud clients may keep two rows for one user and service.
    TIndexComparaison<TypeClientsRestOAuth2CP> *FIndexUtilisateurClient;
};

// Declares no reference: the school layer knows what the genre's tables are.
class TXiClientsRestOAuth2CP : public TXiClientsRestOAuth2CP_Base {
    TAV_CLASSE_XI(TXiClientsRestOAuth2CP, TXiClientsRestOAuth2CP_Base)
public:
    using TXiClientsRestOAuth2CP_Base::TXiClientsRestOAuth2CP_Base;

    // The first row of that key in index order; 0 when none.
    uint32_t NumeroClientRest(int32_t AGenreUtilisateur, uint32_t ANumeroUtilisateur,
                              TypeClientRest AClient) const;
};
