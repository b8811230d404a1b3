#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// The categories of e-mail templates, as the composing windows offer them.
enum TypeCategorieModeleMail : uint8_t {
    CMM_FicheCours,
    CMM_FicheAbsences,
    CMM_FicheConseils,
    CMM_FicheCoursSemaine,
    CMM_Divers,
    CMM_Annulation,
    CMM_DemandeResa,
    CMM_FicheRencontre,
    CMM_Aucune
};
TAV_INFO_TYPE_ENUMERATION(TypeCategorieModeleMail, u"CMM_FicheCours", u"CMM_FicheAbsences",
                          u"CMM_FicheConseils", u"CMM_FicheCoursSemaine", u"CMM_Divers",
                          u"CMM_Annulation", u"CMM_DemandeResa", u"CMM_FicheRencontre",
                          u"CMM_Aucune")

// The ordinal the shared table stores; raises ERangeError "Valeur hors limites" for a value
// outside the enumeration.
int32_t CategorieModeleMailVersEntier(TypeCategorieModeleMail ACategorie);

// Where a template comes from: users only so far.
enum TypeOrigineCreationMailType : uint8_t { OCMT_Utilisateur };
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationMailType, u"OCMT_Utilisateur")
