#pragma once

#include "core/objets/Interface.h"

#include <cstdint>

// A medical file of a base below 27 that named an individual project: the file's stored
// identifier, the project's article number and whether the teaching team could read it.
struct TDossierMedicalAvant27 {
    uint32_t Ident;
    uint32_t NumeroProjetIndividuel;
    bool ConsultableParEquipePedagogique;
};

// The converter that makes the pupils' individual projects of bases below 27 (registered as
// "C_Cvt_ProjetIndividuelAvant27" and made by the provider of the older bases' converters):
// the relation tables hand it the rows they no longer hold, as pairs of article numbers.
struct IConvertisseurProjetIndividuelAvant27 : IInterface {
    TAV_GUID("{3B8E2D71-6A4C-4F19-9E0B-7C5D1A2F8E63}")
    // An attached document of a pupil and the medical file that held the project.
    virtual void AjouterRelationDocJoint(uint32_t ADocJointEleve, uint32_t ADossierMedical) = 0;
    // A medical file and its handicap information.
    virtual void AjouterRelationDossierInfoMedical(uint32_t ADossierMedical,
                                                   uint32_t AInfoMedicale) = 0;
    // A medical file and the project it named, applied once the base is read.
    virtual void AjouterDossierMedical(const TDossierMedicalAvant27 &ADossier) = 0;

protected:
    ~IConvertisseurProjetIndividuelAvant27() = default;
};

// The name the converter is registered under.
inline constexpr const char16_t *KNomConvertisseurProjetIndividuelAvant27 =
    u"C_Cvt_ProjetIndividuelAvant27";
