#pragma once

#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/LettreEnvoyeeCP.h"

#include <cstdint>

// The school's sent letters: the shared table with its recipient and target referenced by
// genre, read through the school enumeration.
class TXiLettreEnvoyee : public TXiLettreEnvoyeeCP {
    TAV_CLASSE_XI(TXiLettreEnvoyee, TXiLettreEnvoyeeCP)
public:
    using TXiLettreEnvoyeeCP::TXiLettreEnvoyeeCP;
    void DeclarerReferencements() override;

    using TXiLettreEnvoyeeCP::LettresDeCible;
    using TXiLettreEnvoyeeCP::LettresDeDestinataire;
    using TXiLettreEnvoyeeCP::LettresDeGenreDestinataireEntreDates;
    // Raise "Valeur hors limites" for a value outside the enumeration.
    TCardinalDynArray LettresDeGenreDestinataireEntreDates(TypeGenreIndividu AGenre, double ADebut,
                                                           double AFin) const;
    TCardinalDynArray LettresDeDestinataire(uint32_t ADestinataire, TypeGenreIndividu AGenre) const;
    TCardinalDynArray LettresDeCible(uint32_t ACible, TypeGenreIndividu AGenre) const;
    static TypeGenreIndividu GenreDestinataire(const TypeLettreEnvoyeeCP &ARecord) {
        return TypeGenreIndividu(ARecord.GenreDestinataire_);
    }
    static TypeGenreIndividu GenreCible(const TypeLettreEnvoyeeCP &ARecord) {
        return TypeGenreIndividu(ARecord.GenreCible_);
    }
};
