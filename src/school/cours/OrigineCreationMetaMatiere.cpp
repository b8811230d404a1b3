/*
 * Supplies the fixed texts of the predefined subject families from their origin: a short label, a
 * long label and, for four of them, a national code. Both labels follow the same path, the
 * origin's ordinal indexing a table of resource pointers that is handed to TexteRessourceDe. The
 * codes sit in a small list of pairs instead, searched from the start in either direction, so a
 * code can be turned back into its origin. Nothing here changes at run time, and calls need no
 * particular order. The two label tables depend on the order of the enum; the code list does not.
 */
#include "school/cours/OrigineCreationMetaMatiere.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

// The texts come in pairs, a short label and an RS_LibLong_ one for the same family. Some pairs
// hold the same text twice, others differ, as "LV1" and "PREMIÈRE LANGUE VIVANTE". A long label
// does not identify a family: Latin, Greek, the regional language and the 3H option all have
// "OPTION FACULTATIVE". The macro's two arguments make up the name used in the tables below, such
// as TableVuz_MetaMatiere_RS_LV1.
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_FRANCAIS, "FRANÇAIS")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_FRANCAIS, "FRANÇAIS")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_MATHEMATIQUES, "MATHÉMATIQUES")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_MATHEMATIQUES, "MATHÉMATIQUES")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LV1, "LV1")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_LV1, "PREMIÈRE LANGUE VIVANTE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_SVT, "SVT")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_SVT, "SCIENCES DE LA VIE ET DE LA TERRE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_PHYSIQUE_CHIMIE, "PHYSIQUE-CHIMIE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_PHYSIQUE_CHIMIE, "PHYSIQUE-CHIMIE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_EPS, "EPS")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_EPS, "ÉDUCATION PHYSIQUE ET SPORTIVE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_ARTS_PLASTIQUES, "ARTS PLASTIQUES")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_ARTS_PLASTIQUES, "ARTS PLASTIQUES")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_EDUCATION_MUSICALE, "ÉDUCATION MUSICALE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_EDUCATION_MUSICALE, "ÉDUCATION MUSICALE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_TECHNOLOGIE, "TECHNOLOGIE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_TECHNOLOGIE, "TECHNOLOGIE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LV2, "LV2")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_LV2, "DEUXIÈME LANGUE VIVANTE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LATIN, "LATIN")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_LATIN, "OPTION FACULTATIVE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_GREC, "GREC")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_GREC, "OPTION FACULTATIVE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LANGUE_REGIONALE, "LANGUE RÉGIONALE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_LANGUE_REGIONALE, "OPTION FACULTATIVE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_HISTOIRE_GEOGRAPHIE, "HISTOIRE-GÉOGRAPHIE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_HISTOIRE_GEOGRAPHIE, "HISTOIRE-GÉOGRAPHIE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_EDUCATION_CIVIQUE, "ÉDUCATION CIVIQUE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_EDUCATION_CIVIQUE, "ENSEIGNEMENT MORAL ET CIVIQUE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_SCIENCES_PHYSIQUES, "SCIENCES PHYSIQUES")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_SCIENCES_PHYSIQUES, "SCIENCES PHYSIQUES")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_PREVENTION_SANTE_ENVIRONNEMENT,
              "PRÉVENTION SANTÉ ENVIRONNEMENT")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_PREVENTION_SANTE_ENVIRONNEMENT,
              "PRÉVENTION SANTÉ ENVIRONNEMENT")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_EDUCATION_ARTISTIQUE, "ÉDUCATION ARTISTIQUE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_EDUCATION_ARTISTIQUE, "ÉDUCATION ARTISTIQUE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_HIST_GEO_ED_CIVIQUE, "HIST-GÉO-ED.CIVIQUE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_HIST_GEO_ED_CIVIQUE,
              "HISTOIRE GÉOGRAPHIE - ENSEIGNEMENT MORAL ET CIVIQUE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_ECONOMIE_FAMILIALE_ET_SOCIALE,
              "ÉCONOMIE FAMILIALE ET SOCIALE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_ECONOMIE_FAMILIALE_ET_SOCIALE,
              "ÉCONOMIE FAMILIALE ET SOCIALE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_EDUCATION_SOCIO_CULTURELLE, "ÉDUCATION SOCIO-CULTURELLE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_EDUCATION_SOCIO_CULTURELLE,
              "ÉDUCATION SOCIO-CULTURELLE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_SCIENCES_ET_TECHNOLOGIE, "SCIENCES ET TECHNOLOGIE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_SCIENCES_ET_TECHNOLOGIE, "SCIENCES ET TECHNOLOGIE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_TECHNO_SCIENCES_DEC_VIE_PRO,
              "TECHNO. SCIENCES. DEC. VIE PRO.")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_TECHNO_SCIENCES_DEC_VIE_PRO,
              "TECHNOLOGIE, SCIENCES ET DÉCOUVERTE DE LA VIE PROFESSIONNELLE ET DES MÉTIERS")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_DECOUV_PROFESSION_6H, "DÉCOUV. PROFESSION. 6H")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_DECOUV_PROFESSION_6H, "DÉCOUVERTE PROFESSIONNELLE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_DECOUV_PROFESSION_3H, "DÉCOUV. PROFESSION. 3H")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_DECOUV_PROFESSION_3H, "OPTION FACULTATIVE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_VIE_SCOLAIRE, "VIE SCOLAIRE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_VIE_SCOLAIRE, "VIE SCOLAIRE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_B2I, "B2I")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_B2I, "B2I")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_NIVEAU_A2_EN_LANGUE_ETRANGERE,
              "NIVEAU A2 EN LANGUE ÉTRANGÈRE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_NIVEAU_A2_EN_LANGUE_ETRANGERE, "LANGUES VIVANTES")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_NIVEAU_A2_EN_LANGUE_REGIONALE,
              "NIVEAU A2 EN LANGUE RÉGIONALE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_NIVEAU_A2_EN_LANGUE_REGIONALE,
              "NIVEAU A2 EN LANGUE RÉGIONALE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_HISTOIRE_DES_ARTS, "HISTOIRE DES ARTS")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_HISTOIRE_DES_ARTS, "HISTOIRE DES ARTS")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_NonDesignee, "Non désignée")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_NonDesignee, "Non désignée")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_EPI, "EPI")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_EPI, "ENSEIGNEMENT PRATIQUE INTERDISCIPLINAIRE")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_AP, "AP")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_AP, "ACCOMPAGNEMENT PERSONNALISÉ")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LANGUES_VIVANTES_ETRANGERES_OU_REGIONALES,
              "LANGUES VIVANTES (ÉTRANGÈRES OU RÉGIONALES)")
TAV_RESSOURCE(TableVuz_MetaMatiere, RS_LibLong_LANGUES_VIVANTES_ETRANGERES_OU_REGIONALES,
              "LANGUES VIVANTES (ÉTRANGÈRES OU RÉGIONALES)")

namespace {
// One entry for each of the 37 origins, in ordinal order; an entry inserted or dropped would shift
// the label of every later family. Match by position and not by name, since some names differ:
// OCMM_Pre_VieSocialeEtPprofessionnelle, 17, takes RS_PREVENTION_SANTE_ENVIRONNEMENT, and
// OCMM_Pre_SectTechnAgricTert, 23, takes RS_TECHNO_SCIENCES_DEC_VIE_PRO. The null entries stand
// for origins without a label: the user's, 0, and the last two, 35 and 36, which keep their place
// so that the table spans the whole enum.
constexpr const TChaineRessource *Libelles[] = {
    nullptr,
    &TableVuz_MetaMatiere_RS_FRANCAIS,
    &TableVuz_MetaMatiere_RS_MATHEMATIQUES,
    &TableVuz_MetaMatiere_RS_LV1,
    &TableVuz_MetaMatiere_RS_SVT,
    &TableVuz_MetaMatiere_RS_PHYSIQUE_CHIMIE,
    &TableVuz_MetaMatiere_RS_EPS,
    &TableVuz_MetaMatiere_RS_ARTS_PLASTIQUES,
    &TableVuz_MetaMatiere_RS_EDUCATION_MUSICALE,
    &TableVuz_MetaMatiere_RS_TECHNOLOGIE,
    &TableVuz_MetaMatiere_RS_LV2,
    &TableVuz_MetaMatiere_RS_LATIN,
    &TableVuz_MetaMatiere_RS_GREC,
    &TableVuz_MetaMatiere_RS_LANGUE_REGIONALE,
    &TableVuz_MetaMatiere_RS_HISTOIRE_GEOGRAPHIE,
    &TableVuz_MetaMatiere_RS_EDUCATION_CIVIQUE,
    &TableVuz_MetaMatiere_RS_SCIENCES_PHYSIQUES,
    &TableVuz_MetaMatiere_RS_PREVENTION_SANTE_ENVIRONNEMENT,
    &TableVuz_MetaMatiere_RS_EDUCATION_ARTISTIQUE,
    &TableVuz_MetaMatiere_RS_HIST_GEO_ED_CIVIQUE,
    &TableVuz_MetaMatiere_RS_ECONOMIE_FAMILIALE_ET_SOCIALE,
    &TableVuz_MetaMatiere_RS_EDUCATION_SOCIO_CULTURELLE,
    &TableVuz_MetaMatiere_RS_SCIENCES_ET_TECHNOLOGIE,
    &TableVuz_MetaMatiere_RS_TECHNO_SCIENCES_DEC_VIE_PRO,
    &TableVuz_MetaMatiere_RS_DECOUV_PROFESSION_6H,
    &TableVuz_MetaMatiere_RS_DECOUV_PROFESSION_3H,
    &TableVuz_MetaMatiere_RS_VIE_SCOLAIRE,
    &TableVuz_MetaMatiere_RS_B2I,
    &TableVuz_MetaMatiere_RS_NIVEAU_A2_EN_LANGUE_ETRANGERE,
    &TableVuz_MetaMatiere_RS_NIVEAU_A2_EN_LANGUE_REGIONALE,
    &TableVuz_MetaMatiere_RS_HISTOIRE_DES_ARTS,
    &TableVuz_MetaMatiere_RS_NonDesignee,
    &TableVuz_MetaMatiere_RS_EPI,
    &TableVuz_MetaMatiere_RS_AP,
    &TableVuz_MetaMatiere_RS_LANGUES_VIVANTES_ETRANGERES_OU_REGIONALES,
    nullptr,
    nullptr};
// Parallel to Libelles, position for position and with the same three nulls, so a new origin needs
// an entry in both. For OCMM_Pre_EducationCivique, 15, the short table gives "ÉDUCATION CIVIQUE"
// and this one "ENSEIGNEMENT MORAL ET CIVIQUE".
constexpr const TChaineRessource *LibellesLongs[] = {
    nullptr,
    &TableVuz_MetaMatiere_RS_LibLong_FRANCAIS,
    &TableVuz_MetaMatiere_RS_LibLong_MATHEMATIQUES,
    &TableVuz_MetaMatiere_RS_LibLong_LV1,
    &TableVuz_MetaMatiere_RS_LibLong_SVT,
    &TableVuz_MetaMatiere_RS_LibLong_PHYSIQUE_CHIMIE,
    &TableVuz_MetaMatiere_RS_LibLong_EPS,
    &TableVuz_MetaMatiere_RS_LibLong_ARTS_PLASTIQUES,
    &TableVuz_MetaMatiere_RS_LibLong_EDUCATION_MUSICALE,
    &TableVuz_MetaMatiere_RS_LibLong_TECHNOLOGIE,
    &TableVuz_MetaMatiere_RS_LibLong_LV2,
    &TableVuz_MetaMatiere_RS_LibLong_LATIN,
    &TableVuz_MetaMatiere_RS_LibLong_GREC,
    &TableVuz_MetaMatiere_RS_LibLong_LANGUE_REGIONALE,
    &TableVuz_MetaMatiere_RS_LibLong_HISTOIRE_GEOGRAPHIE,
    &TableVuz_MetaMatiere_RS_LibLong_EDUCATION_CIVIQUE,
    &TableVuz_MetaMatiere_RS_LibLong_SCIENCES_PHYSIQUES,
    &TableVuz_MetaMatiere_RS_LibLong_PREVENTION_SANTE_ENVIRONNEMENT,
    &TableVuz_MetaMatiere_RS_LibLong_EDUCATION_ARTISTIQUE,
    &TableVuz_MetaMatiere_RS_LibLong_HIST_GEO_ED_CIVIQUE,
    &TableVuz_MetaMatiere_RS_LibLong_ECONOMIE_FAMILIALE_ET_SOCIALE,
    &TableVuz_MetaMatiere_RS_LibLong_EDUCATION_SOCIO_CULTURELLE,
    &TableVuz_MetaMatiere_RS_LibLong_SCIENCES_ET_TECHNOLOGIE,
    &TableVuz_MetaMatiere_RS_LibLong_TECHNO_SCIENCES_DEC_VIE_PRO,
    &TableVuz_MetaMatiere_RS_LibLong_DECOUV_PROFESSION_6H,
    &TableVuz_MetaMatiere_RS_LibLong_DECOUV_PROFESSION_3H,
    &TableVuz_MetaMatiere_RS_LibLong_VIE_SCOLAIRE,
    &TableVuz_MetaMatiere_RS_LibLong_B2I,
    &TableVuz_MetaMatiere_RS_LibLong_NIVEAU_A2_EN_LANGUE_ETRANGERE,
    &TableVuz_MetaMatiere_RS_LibLong_NIVEAU_A2_EN_LANGUE_REGIONALE,
    &TableVuz_MetaMatiere_RS_LibLong_HISTOIRE_DES_ARTS,
    &TableVuz_MetaMatiere_RS_LibLong_NonDesignee,
    &TableVuz_MetaMatiere_RS_LibLong_EPI,
    &TableVuz_MetaMatiere_RS_LibLong_AP,
    &TableVuz_MetaMatiere_RS_LibLong_LANGUES_VIVANTES_ETRANGERES_OU_REGIONALES,
    nullptr,
    nullptr};

} // namespace

QString LibelleOrigineCreationMetaMatiere(TypeOrigineCreationMetaMatiere AOrigine) {
    // The enum value converts to the index unchecked here; the empty text for a null entry or a
    // value past 36 comes from TexteRessourceDe.
    return TexteRessourceDe(Libelles, AOrigine);
}

QString LibelleLongOrigineCreationMetaMatiere(TypeOrigineCreationMetaMatiere AOrigine) {
    // Takes the same index as the short label, so both texts of a family agree as long as the two
    // tables stay aligned.
    return TexteRessourceDe(LibellesLongs, AOrigine);
}

namespace {
// National codes: not translated.
constexpr struct {
    // Written out in each row, so rows can be added in any order without regard to ordinals. Each
    // origin appears once, as does each code, which lets the list be read both ways without
    // ambiguity.
    TypeOrigineCreationMetaMatiere Origine;
    // Plain ASCII literals, which is why both searches can treat them as Latin-1 without losing a
    // character.
    const char *Code;
} CodesRAC[] = {
    {OCMM_Pre_Francais, "FRA-RAC"},
    {OCMM_Pre_Mathematiques, "MAT-RAC"},
    {OCMM_Pre_QuestionnerMonde, "QLM-RAC"},
    {OCMM_Pre_EnseignementArtistique, "ART-RAC"},
};
} // namespace

// Having a code is independent of having a label: OCMM_Pre_QuestionnerMonde, 35, gives "QLM-RAC"
// here though its label is empty, while OCMM_Pre_LV1 has labels and no code.
QString CodeRACDeOrigine(TypeOrigineCreationMetaMatiere AOrigine) {
    // A linear search is enough for four rows. OCMM_Pre_EnseignementArtistique, 36, is found on
    // the last one and gives "ART-RAC"; the similarly named OCMM_Pre_EducationArtistique, 18,
    // matches none.
    for (const auto &c : CodesRAC)
        if (c.Origine == AOrigine) return QString::fromLatin1(c.Code);
    // Reached by the user's origin, by the other predefined families and by values outside the
    // enum alike, so a caller cannot tell these apart from the result.
    return QString();
}

// Reverses CodeRACDeOrigine for the four listed origins: "MAT-RAC" gives OCMM_Pre_Mathematiques,
// which gives "MAT-RAC" again. Other origins do not survive the round trip, as they all share the
// empty code.
TypeOrigineCreationMetaMatiere OrigineDeCodeRAC(const QString &ATexte) {
    // The whole text must match, with no trimming or case folding: "mat-rac" and "MAT-RAC " both
    // run through the list without a match.
    for (const auto &c : CodesRAC)
        if (ATexte == QLatin1String(c.Code)) return c.Origine;
    // No row holds OCMM_Utilisateur, so this result can only mean that the code is unknown. An
    // empty text ends here too, since no listed code is empty.
    return OCMM_Utilisateur;
}
