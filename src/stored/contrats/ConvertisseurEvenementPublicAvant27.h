#pragma once

#include "school/types/InternetPublic.h"

#include "core/objets/Interface.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The audience of an event as the layouts below 27 stored it (one byte).
TAV_INFO_TYPE_ENSEMBLE(TypeListeInternetPublics, TypeGenreInternetPublic, 0, 7)

// One public of an event below 27: the event and the public in the table of its kind (0 for a
// kind without one).
struct TypeInternetRelationEvenementPublicAvant27 {
    uint32_t NumeroInternetEvenement;
    uint32_t NumeroPublic;
    TypeGenreInternetPublic GenrePublic;
};

// The converter that rebuilds the audiences of the published events of bases below 27 once
// the base is read (registered as "C_Cvt_InternetRelationEvenementPublicAvant27" and made by
// the provider of the older bases' converters): an event of that layout hands it its audience,
// keyed by the event's stored identifier, and the older table of publics each of its rows.
struct IConvertisseurEvenementPublicAvant27 : IInterface {
    TAV_GUID("{5B2E9A41-7C3D-4F86-9E15-2A8D6C4B7F90}")
    virtual void AjouterPublics(uint32_t AIdentEvenement,
                                const TypeListeInternetPublics &APublics) = 0;
    virtual void AjouterArticle(const TypeInternetRelationEvenementPublicAvant27 &AArticle) = 0;

protected:
    ~IConvertisseurEvenementPublicAvant27() = default;
};

// The name the converter is registered under.
inline constexpr const char16_t *KNomConvertisseurEvenementPublicAvant27 =
    u"C_Cvt_InternetRelationEvenementPublicAvant27";
