#pragma once

#include <cstdint>

// The status a login asks for and the one it is granted.
enum TypeStatutConnexion : uint8_t {
    AutoriseModif,
    AutoriseModifRestreinte,
    AutoriseConsult,
    DemandeModif,
    DemandeModifRestreinte,
    DemandeConsult,
    NonAutorise,
    DemandeInvite,
    DemandeAdmin,
    DemandeAutomatique
};
