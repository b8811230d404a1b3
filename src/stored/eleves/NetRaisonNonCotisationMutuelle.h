/*
 * Defines the stored form of a reason, an ident and one label, and ties it to the program's record
 * through the shared copy routine TCopieLibelleVuz.
 */
#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/eleves/RaisonNonCotisationMutuelle.h"

#include <QString>

#include <cstdint>

// "RAISONNONCOTISATIONMUTUELLE": why a family does not pay the mutual insurance, every field
// copied.
struct TypeNetRaisonNonCotisationMutuelle {
    uint32_t Ident;
    QString Libelle;
};
// The fields are named one by one, so one added to the record must be added here too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRaisonNonCotisationMutuelle, TAV_CHAMP(Ident),
                             TAV_CHAMP(Libelle))

class TNetRaisonNonCotisationMutuelle
    : public TNetCopieVuz<TypeRaisonNonCotisationMutuelle, TypeNetRaisonNonCotisationMutuelle,
                          TCopieLibelleVuz> {
    TAV_CLASSE(TNetRaisonNonCotisationMutuelle, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 22.
struct TInstanciateurRaisonNonCotisationMutuelle {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
