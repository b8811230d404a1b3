#pragma once

#include "school/synchro/ClientsRestOAuth2CP.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

// The school's cloud tokens: the shared table with its owner read as an individual of the
// base.
class TXiClientsRestOauth2 : public TXiClientsRestOAuth2CP {
    TAV_CLASSE_XI(TXiClientsRestOauth2, TXiClientsRestOAuth2CP)
public:
    using TXiClientsRestOAuth2CP::NumeroClientRest;
    using TXiClientsRestOAuth2CP::TXiClientsRestOAuth2CP;

    // NumeroUtilisateur names a row of the genre's table, or 0.
    void DeclarerReferencements() override;

    uint32_t NumeroClientRest(TypeGenreIndividuAuteur AGenre, uint32_t ANumero,
                              TypeClientRest AClient) const {
        return NumeroClientRest(int32_t(AGenre), ANumero, AClient);
    }
};
