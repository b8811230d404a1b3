#pragma once

// A connected-user manager whose answers the test sets.

#include "core/objets/ObjetInterfacable.h"
#include "users/contrats/UtilisateurConnecte.h"

class TUtilisateurConnecteEssai : public TObjetInterfacable, public IGestionUtilisateurConnecte {
    TAV_INTERFACES(TUtilisateurConnecteEssai, TObjetInterfacable, IGestionUtilisateurConnecte)
public:
    TUtilisateurConnecteEssai() : TObjetInterfacable(true) {}
    uint8_t Genre = 1;
    uint32_t Ident = 0;
    // Zero stands for nobody connected: TestUtilisateurConnecteBase expects no user until it
    // writes 7 here.
    uint32_t Utilisateur = 0;
    TEtat SauverEtat() override { return {}; }
    void RestaurerEtat(const TEtat &) override {}
    void PrendreJetonLogin(uint32_t) override {}
    uint8_t GetGenreUtilisateurConnecte() override { return Genre; }
    uint32_t GetIdentIndividuConnecte() override { return Ident; }
    uint32_t GetNumeroUtilisateurConnecte() override { return Utilisateur; }
    bool EstAdministrateurSurServeurDonnees(uint32_t) override { return false; }
};
