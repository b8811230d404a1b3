#pragma once

#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// A head office as the table of bases below 27 stored it, its references as article numbers.
struct TypeSiegeSocialAvant27 {
    uint32_t Ident; // the file's: the companies name it by it
    QString Nom;
    uint32_t NumeroCoordonnees;
    QString NoSIRET;
    QString NoURSSAF;
    uint32_t NumeroCompagnieAssurance;
    QString PoliceAssurance;
};

// The converter that turns the head offices of companies of bases below 27 into links
// (registered as "C_Cvt_SiegeSocialEnEntrepriseAvant27" and made by the provider of the older
// bases' converters): the companies' older layouts hand it each company's head office, as the
// file's identifiers, and the older table of head offices each of its rows.
struct IConvertisseurSiegeSocialEntreprise : IInterface {
    TAV_GUID("{5E2A9C14-7B3D-4A86-B1F0-3D8C6E4A2B97}")
    virtual void AjouterEntreprise(uint32_t AIdentEntreprise, uint32_t AIdentSiegeSocial) = 0;
    virtual void AjouterArticle(const TypeSiegeSocialAvant27 &AArticle) = 0;

protected:
    ~IConvertisseurSiegeSocialEntreprise() = default;
};

// The name the converter is registered under.
inline constexpr const char16_t *KNomConvertisseurSiegeSocialEntreprise =
    u"C_Cvt_SiegeSocialEnEntrepriseAvant27";
