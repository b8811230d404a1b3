#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Where the events of a pupil file happen: a work placement or school life. Stored values.
enum TypeGenreLieuDossier : uint8_t { LD_Stage, LD_DirIzirorar };
TAV_INFO_TYPE_ENUMERATION(TypeGenreLieuDossier, u"LD_Stage", u"LD_DirIzirorar")

// Who made a place of pupil files. Ordinals are the stored values.
enum TypeOrigineCreationLieuDossier : uint8_t {
    OCLD_Utilisateur,
    OCLD_Expl_DirIzirorar_Etablissement,
    OCLD_Expl_DirIzirorar_CoursRecreation,
    OCLD_Expl_DirIzirorar_SalleClasse,
    OCLD_Expl_DirIzirorar_Gymnase,
    OCLD_Expl_DirIzirorar_SalleRetenue,
    OCLD_Expl_DirIzirorar_Maison,
    OCLD_Expl_Stage_College,
    OCLD_Expl_Stage_Lycee,
    OCLD_Expl_Stage_Entreprise
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationLieuDossier, u"OCLD_Utilisateur",
                          u"OCLD_Expl_DirIzirorar_Etablissement",
                          u"OCLD_Expl_DirIzirorar_CoursRecreation",
                          u"OCLD_Expl_DirIzirorar_SalleClasse", u"OCLD_Expl_DirIzirorar_Gymnase",
                          u"OCLD_Expl_DirIzirorar_SalleRetenue", u"OCLD_Expl_DirIzirorar_Maison",
                          u"OCLD_Expl_Stage_College", u"OCLD_Expl_Stage_Lycee",
                          u"OCLD_Expl_Stage_Entreprise")
