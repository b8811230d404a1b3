#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// Where the default hyper-mark is taken: nowhere, over one level, over the establishment.
enum TypeGenreHyperNote : uint8_t { SansHyperNote, SurUnNiveau, SurLEtablissement };
TAV_INFO_TYPE_ENUMERATION(TypeGenreHyperNote, u"SansHyperNote", u"SurUnNiveau",
                          u"SurLEtablissement")

// The appraisals: on report cards, mark statements, annual reviews, competence
// observations and competence report cards; by the teacher, general or by the education
// adviser (CPE).
enum TypeGenreAppreciation : uint8_t {
    GA_Bulletin_Professeur,
    GA_Bulletin_Generale,
    GA_Bulletin_CPE,
    GA_Releve_Professeur,
    GA_Releve_Generale,
    GA_BilanAnnuel_Professeur,
    GA_BilanAnnuel_Generale,
    GA_Observations_Competences,
    GA_BulletinCompetence_Professeur,
    GA_BulletinCompetence_Generale,
    GA_BulletinCompetence_CPE
};
TAV_INFO_TYPE_ENUMERATION(TypeGenreAppreciation, u"GA_Bulletin_Professeur", u"GA_Bulletin_Generale",
                          u"GA_Bulletin_CPE", u"GA_Releve_Professeur", u"GA_Releve_Generale",
                          u"GA_BilanAnnuel_Professeur", u"GA_BilanAnnuel_Generale",
                          u"GA_Observations_Competences", u"GA_BulletinCompetence_Professeur",
                          u"GA_BulletinCompetence_Generale", u"GA_BulletinCompetence_CPE")
