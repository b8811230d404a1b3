#pragma once

#include "school/communication/GenreReponseInternetActualite.h"

#include "school/communication/InternetActualiteReponse.h"

#include "core/dates/Times.h"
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

// A choice of a news item below 2017: it hung on the item, not on one of its contents.
struct TypeActualiteChoixAvant2017 {
    uint32_t NumeroInternetActualite;
    QString Texte;
    uint32_t Rang;
};

// An answer below 2017: it named neither its content nor its reader (the reader's row names
// the answer's stored identifier).
struct TypeReponseAvant2017 {
    TDateTime DateReponse;
    TypeNumerosCycles ReponseEnumere;
    QString TexteReponse;
};

// A document attached to a news item below 2017, not to one of its contents.
struct TypeRelationActualiteDocJointEtablissementAvant2017 {
    uint32_t NumeroDocJointEtablissement;
    uint32_t NumeroInternetActualite;
};

// A reader's row below 2017 that names its answer: the item and the reader row's stored
// identifier.
struct TypeDonneeReponseAvant2017 {
    uint32_t NumeroInternetActualite;
    uint32_t IdentRelationIndividu;
};

// The converter that rebuilds the news contents of bases below 2017 once the base is read
// (registered as "C_Cvt_ActualiteAvant2017" and made by the provider of the older bases'
// converters): the news items' older layouts hand it what the current layout no longer holds.
struct IConvertisseurActualiteAvant2017 : IInterface {
    TAV_GUID("{8D4F1C26-3A7E-4B95-A0D2-6E1B9F7C5A38}")
    virtual void AjouterDonneeActualite(const TypeDonneeActualite &ADonnee) = 0;
    virtual void AjouterChoix(const TypeActualiteChoixAvant2017 &AChoix) = 0;
    // Keyed by the answer's stored identifier.
    virtual void AjouterReponse(uint32_t AIdentReponse, const TypeReponseAvant2017 &AReponse) = 0;
    virtual void
    AjouterDocJoint(const TypeRelationActualiteDocJointEtablissementAvant2017 &ADoc) = 0;
    // Keyed by the answer's stored identifier the reader's row names.
    virtual void AjouterDonneeReponse(uint32_t AIdentReponse,
                                      const TypeDonneeReponseAvant2017 &ADonnee) = 0;

protected:
    ~IConvertisseurActualiteAvant2017() = default;
};

// The name the converter is registered under.
inline constexpr const char16_t *KNomConvertisseurActualiteAvant2017 = u"C_Cvt_ActualiteAvant2017";
