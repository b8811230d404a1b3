#pragma once

#include <cstdint>

// Whether a room can join a group.
enum TypeSalleInserable : uint8_t {
    SalleIncompatible,
    SalleTotalementNecessaire,
    SallePartiellementNecessaire,
    SalleDejaDansGroupe,
};

// Why a room cannot join a group.
enum TypeIncompatibiliteSalle : uint8_t {
    isElleMeme, // the group itself
    isSite,
    isCapacite,
    isSalleDansGroupe,
    isDejaDansLeGroupe,
    isNbOccurences,
    isGroupeDansGroupe,
    isGroupeDeGroupe,
    isIndisponibilites,
    isOccupation,
};
