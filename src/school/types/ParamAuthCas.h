#pragma once

#include <cstdint>

// The single-sign-on profile of a user.
enum TypeProfilUtilisateurCas : uint8_t {
    pucInconnu,
    pucProfesseurs,
    pucEleves,
    pucParents,
    pucMaitresDeStage,
    pucInspecteurs,
    pucPersonnelsAdministratifs,
    pucPersonnelsTechniques
};

// Where the identifiers are exported.
enum TypeDestExportCasIdProduit : uint8_t { DEIP_Aucun, DEIP_Kosmos };
