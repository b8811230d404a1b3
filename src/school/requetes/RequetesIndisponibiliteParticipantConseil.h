#pragma once

#include "core/conteneurs/MethodesBitSet.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/Conseil.h"

#include <array>
#include <cstdint>

class TXiIndisponibiliteParticipantConseil;

// The places of a council session, 0 to 16,383, as bits.
constexpr uint32_t NombrePlacesBitSetConseil = NombrePlacesSessionConseil;
using TypeBitSetPlacesConseil = std::array<BitSet, NombrePlacesBitSetConseil / 32>;

// Where a council participant cannot sit, for the council solver.
class TRequetesIndisponibiliteParticipantConseil : public TRequetesViVUR {
    TAV_CLASSE(TRequetesIndisponibiliteParticipantConseil, TRequetesViVUR)
public:
    explicit TRequetesIndisponibiliteParticipantConseil(
        TXiIndisponibiliteParticipantConseil &AIndisponibilites)
        : FIndisponibilites(AIndisponibilites) {}

    // Adds to APlaces every place of the participant's unavailabilities in ASession (0: every
    // session); places past the set are left out, bits already set stay.
    void PlacesIndisponibles(uint32_t ASession, TypeParticipantConseil AGenre,
                             uint32_t AParticipant, TypeBitSetPlacesConseil &APlaces) const;

private:
    TXiIndisponibiliteParticipantConseil &FIndisponibilites;
};
