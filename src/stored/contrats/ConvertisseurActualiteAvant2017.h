#pragma once

#include "school/communication/GenreReponseInternetActualite.h"

#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// What a news item of a base below 2017 held of its content: the item's stored identifier,
// the answer it expected, its text and the answer's size.
struct TypeDonneeActualite {
    uint32_t IdentActu;
    TypeGenreReponseInternetActualite GenreReponse;
    QString Texte;
    uint32_t TailleReponse;
};

// The converter that rebuilds the news contents of bases below 2017 once the base is read
// (registered as "C_Cvt_ActualiteAvant2017" and made by the provider of the older bases'
// converters): the news items' older layouts hand it what the current layout no longer holds.
struct IConvertisseurActualiteAvant2017 : IInterface {
    TAV_GUID("{8D4F1C26-3A7E-4B95-A0D2-6E1B9F7C5A38}")
    virtual void AjouterDonneeActualite(const TypeDonneeActualite &ADonnee) = 0;

protected:
    ~IConvertisseurActualiteAvant2017() = default;
};

// The name the converter is registered under.
inline constexpr const char16_t *KNomConvertisseurActualiteAvant2017 = u"C_Cvt_ActualiteAvant2017";
