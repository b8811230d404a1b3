#include "school/requetes/RequetesIndisponibiliteParticipantConseil.h"

#include "school/conseils/IndisponibiliteParticipantConseil.h"

#include <algorithm>

void TRequetesIndisponibiliteParticipantConseil::PlacesIndisponibles(
    uint32_t ASession, TypeParticipantConseil AGenre, uint32_t AParticipant,
    TypeBitSetPlacesConseil &APlaces) const {
    for (const uint32_t n :
         FIndisponibilites.IndisposDuParticipantDansLaSession(AParticipant, AGenre, ASession)) {
        const TypeIndisponibiliteParticipantConseil &i = FIndisponibilites.GetExistant(n);
        // On 64 bits and within the set: a damaged last place must neither wrap nor write
        // past the array.
        const uint64_t fin = std::min<uint64_t>(i.PlaceFin, NombrePlacesBitSetConseil - 1);
        for (uint64_t p = i.PlaceDebut; p <= fin; ++p)
            TMethodesBitSet::IncludeBit(uint16_t(p), APlaces.data());
    }
}
