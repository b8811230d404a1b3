#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// Who made a subject family: the user, or which national family it stands for. The
// "Non désignée" family (OCMM_Util_NonDesignee) is the base's own and stays changeable.
// Ordinals are the stored values.
enum TypeOrigineCreationMetaMatiere : uint8_t {
    OCMM_Utilisateur,
    OCMM_Pre_Francais,
    OCMM_Pre_Mathematiques,
    OCMM_Pre_LV1,
    OCMM_Pre_SVT,
    OCMM_Pre_PhysiqueChimie,
    OCMM_Pre_EPS,
    OCMM_Pre_ArtsPlastiques,
    OCMM_Pre_EducationMusicale,
    OCMM_Pre_Technologie,
    OCMM_Pre_LV2,
    OCMM_Pre_Latin,
    OCMM_Pre_Grec,
    OCMM_Pre_LangueRegionale,
    OCMM_Pre_HistoireGeographie,
    OCMM_Pre_EducationCivique,
    OCMM_Pre_SciencesPhysiques,
    OCMM_Pre_VieSocialeEtPprofessionnelle,
    OCMM_Pre_EducationArtistique,
    OCMM_Pre_HistGeoEdCivique,
    OCMM_Pre_EconomieFamillialeEtSociale,
    OCMM_Pre_EducationSocioCulturelle,
    OCMM_Pre_SciencesTechnologie,
    OCMM_Pre_SectTechnAgricTert,
    OCMM_Pre_DecouvProfession6H,
    OCMM_Pre_DecouvProfession3H,
    OCMM_Pre_DirIzirorar,
    OCMM_Pre_B2I,
    OCMM_Pre_NiveauA2EnLangueEtrangere,
    OCMM_Pre_NiveauA2EnLangueRegionale,
    OCMM_Pre_HistoireDesArts,
    OCMM_Util_NonDesignee,
    OCMM_Pre_EPI,
    OCMM_Pre_AP,
    OCMM_Pre_LVE,
    OCMM_Pre_QuestionnerMonde,
    OCMM_Pre_EnseignementArtistique
};
TAV_INFO_TYPE_ENUMERATION(
    TypeOrigineCreationMetaMatiere, u"OCMM_Utilisateur", u"OCMM_Pre_Francais",
    u"OCMM_Pre_Mathematiques", u"OCMM_Pre_LV1", u"OCMM_Pre_SVT", u"OCMM_Pre_PhysiqueChimie",
    u"OCMM_Pre_EPS", u"OCMM_Pre_ArtsPlastiques", u"OCMM_Pre_EducationMusicale",
    u"OCMM_Pre_Technologie", u"OCMM_Pre_LV2", u"OCMM_Pre_Latin", u"OCMM_Pre_Grec",
    u"OCMM_Pre_LangueRegionale", u"OCMM_Pre_HistoireGeographie", u"OCMM_Pre_EducationCivique",
    u"OCMM_Pre_SciencesPhysiques", u"OCMM_Pre_VieSocialeEtPprofessionnelle",
    u"OCMM_Pre_EducationArtistique", u"OCMM_Pre_HistGeoEdCivique",
    u"OCMM_Pre_EconomieFamillialeEtSociale", u"OCMM_Pre_EducationSocioCulturelle",
    u"OCMM_Pre_SciencesTechnologie", u"OCMM_Pre_SectTechnAgricTert", u"OCMM_Pre_DecouvProfession6H",
    u"OCMM_Pre_DecouvProfession3H", u"OCMM_Pre_DirIzirorar", u"OCMM_Pre_B2I",
    u"OCMM_Pre_NiveauA2EnLangueEtrangere", u"OCMM_Pre_NiveauA2EnLangueRegionale",
    u"OCMM_Pre_HistoireDesArts", u"OCMM_Util_NonDesignee", u"OCMM_Pre_EPI", u"OCMM_Pre_AP",
    u"OCMM_Pre_LVE", u"OCMM_Pre_QuestionnerMonde", u"OCMM_Pre_EnseignementArtistique")

// The label and the long label a predefined family is created with; empty for the user's,
// the last two origins and any value past the last.
QString LibelleOrigineCreationMetaMatiere(TypeOrigineCreationMetaMatiere AOrigine);
QString LibelleLongOrigineCreationMetaMatiere(TypeOrigineCreationMetaMatiere AOrigine);

// The code of the national core-competence reference that ties a predefined family to it
// ("FRA-RAC"); empty for every origin but the four that have one.
QString CodeRACDeOrigine(TypeOrigineCreationMetaMatiere AOrigine);
// The first of those four origins whose code is ATexte exactly (case counts);
// OCMM_Utilisateur when none.
TypeOrigineCreationMetaMatiere OrigineDeCodeRAC(const QString &ATexte);
