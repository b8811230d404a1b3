#pragma once

#include "calc/contrats/UtilisateurConnecteBase.h"
#include "core/objets/ObjetInterfacable.h"

#include <cstdint>

// The connected user a base file's reading, writing and closing are told (the batch
// treatments ask it in the process registry): the connected-user manager's when one is
// registered, else the logged-in user of the application's users base. Asked at each call,
// so that it follows logins and bases as they change.
class TUtilisateurConnecteBase : public TObjetInterfacable, public IUtilisateurConnecteBase {
    TAV_INTERFACES(TUtilisateurConnecteBase, TObjetInterfacable, IUtilisateurConnecteBase)
    TAV_CLASSE(TUtilisateurConnecteBase, TObjetInterfacable)
public:
    TUtilisateurConnecteBase() : TObjetInterfacable(true) {}

    bool AvecUtilisateurConnecte() override { return NumeroUtilisateurConnecte() != 0; }
    // In the users base; 0 when nobody is known.
    uint32_t NumeroUtilisateurConnecte() override;

    // Registers one object under IUtilisateurConnecteBase, replacing any earlier one.
    static void Enregistrer();
    static void Retirer();
};
