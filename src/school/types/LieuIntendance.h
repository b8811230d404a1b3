#pragma once

#include "core/serialisation/InfoType.h"
#include <cstdint>

// Which table the place of a facilities request refers to.
enum TypeGenreLieuIntendance : uint8_t { GLI_Salle, GLI_LieuDossier };
TAV_INFO_TYPE_ENUMERATION(TypeGenreLieuIntendance, u"GLI_Salle", u"GLI_LieuDossier")

// The place of a facilities request: a room, or a place of the places list.
struct TypeLieuIntendance {
    uint32_t Numero = 0;
    TypeGenreLieuIntendance Genre = GLI_Salle;

    constexpr TypeLieuIntendance() = default;
    constexpr TypeLieuIntendance(TypeGenreLieuIntendance AGenre, uint32_t ANumero)
        : Numero(ANumero), Genre(AGenre) {}
    static constexpr TypeLieuIntendance Create(TypeGenreLieuIntendance AGenre, uint32_t ANumero) {
        return {AGenre, ANumero};
    }
    static constexpr TypeLieuIntendance Create(const TypeLieuIntendance &ALieu) { return ALieu; }
    constexpr bool EstDeGenre(TypeGenreLieuIntendance AGenre) const { return Genre == AGenre; }

    friend constexpr bool operator==(const TypeLieuIntendance &,
                                     const TypeLieuIntendance &) = default;
    // As ComparerLieuIntendance: the genre, then the number.
    friend bool operator<(const TypeLieuIntendance &A, const TypeLieuIntendance &B);
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLieuIntendance, TAV_CHAMP(Numero), TAV_CHAMP(Genre))

// No room chosen, no place chosen: number 0, which no article carries.
constexpr TypeLieuIntendance SalleNonSelectionnee{GLI_Salle, 0};
constexpr TypeLieuIntendance LieuNonSelectionne{GLI_LieuDossier, 0};

// Every room before every place of the list; then the numbers, unsigned.
int32_t ComparerLieuIntendance(const TypeLieuIntendance &A, const TypeLieuIntendance &B);
