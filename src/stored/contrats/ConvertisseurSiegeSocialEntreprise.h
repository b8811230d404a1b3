#pragma once

#include "core/objets/Interface.h"

#include <cstdint>

// The converter that turns the head offices of companies of bases below 27 into links
// (registered as "C_Cvt_SiegeSocialEnEntrepriseAvant27" and made by the provider of the older
// bases' converters): the companies' older layouts hand it each company's head office, as the
// file's identifiers.
struct IConvertisseurSiegeSocialEntreprise : IInterface {
    TAV_GUID("{5E2A9C14-7B3D-4A86-B1F0-3D8C6E4A2B97}")
    virtual void AjouterEntreprise(uint32_t AIdentEntreprise, uint32_t AIdentSiegeSocial) = 0;

protected:
    ~IConvertisseurSiegeSocialEntreprise() = default;
};

// The name the converter is registered under.
inline constexpr const char16_t *KNomConvertisseurSiegeSocialEntreprise =
    u"C_Cvt_SiegeSocialEnEntrepriseAvant27";
