#pragma once

#include "core/objets/Interface.h"

#include <QStringList>

#include <array>
#include <cstdint>

// What the annex data of remote calls asks of the layers that know the connected user and
// the server's usage mode; each is found in the process registry.

// The connected-user manager: its state travels around a remote call.
struct IGestionUtilisateurConnecte : IInterface {
    TAV_GUID("{5E2A7C41-93B8-4D0F-A6E2-7F1B3C9D4E60}")
    using TEtat = std::array<uint8_t, 32>;
    virtual TEtat SauverEtat() = 0;
    virtual void RestaurerEtat(const TEtat &AEtat) = 0;
    // The caller's login token becomes the connected user's for the call.
    virtual void PrendreJetonLogin(uint32_t AJeton) = 0;
    // 0 administrative user, 1 teacher, 2 staff member.
    virtual uint8_t GetGenreUtilisateurConnecte() = 0;
    // The ident of the teacher or staff member behind the login; for an administrative
    // user, the user's own.
    virtual uint32_t GetIdentIndividuConnecte() = 0;
    // In the users base; 0 when none.
    virtual uint32_t GetNumeroUtilisateurConnecte() = 0;
    // False unless the connected user is an administrative user known in an open users
    // base and administrator on that data server.
    virtual bool EstAdministrateurSurServeurDonnees(uint32_t AServeur) = 0;
};

// The sending side's login token.
struct IMemorisationJetonLogin : IInterface {
    TAV_GUID("{B71D0E5A-2C64-4F39-8E1A-6D3F9B2C7A15}")
    virtual uint32_t JetonLogin() = 0;
};

// Whether the server is in exclusive use, and whether this client is the one using it.
struct IConsultationEtatModeExclusif : IInterface {
    TAV_GUID("{D4C8A2F6-0B1E-4A7D-9C35-8E6F2A1B4D70}")
    virtual bool GetModeExclusifServeur() = 0;
    virtual bool GetModeExclusifClient() = 0;
};

// Whether the connected user may change another user's password for a data server; found in
// the users base's extension dictionary. Without one, such a change is refused.
struct IGestionnaireDroitModifMdPUtilisateur : IInterface {
    TAV_GUID("{B84E1F27-6C3A-4D59-9E02-A7F5C18D3B64}")
    virtual bool AutoriseModificationMotDePasse(uint32_t AUtilisateurConnecte,
                                                uint32_t AServeurDonnees) = 0;
};

// The server side's registry of client connections, found in the process registry; without
// it, no connection but the program's own is known.
struct IServeur : IInterface {
    TAV_GUID("{3C9D2A71-E54B-4F18-A06D-8B27F1E4C539}")
    // The connection's local addresses and its user's identifier; false when unknown.
    virtual bool InfoConnexion(int32_t AIdentConnexion, QStringList &AAdressesIpLocales,
                               uint32_t &AIdentUtilisateur) = 0;
    // The connection now serves the server of that identifier.
    virtual void AffecterServeurAConnexion(int32_t AIdentConnexion, uint32_t AIdentServeur) = 0;
};
