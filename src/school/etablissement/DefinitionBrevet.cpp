/*
 * Builds the table of exam papers for the four predefined series of the brevet. Each series has a
 * constant list of its papers, and InitialiserEpreuvesBrevets copies the lists into one table
 * addressed by subject, then by series. The lists are independent, so a change to a paper common
 * to several series must be made in each of them.
 */
#include "school/etablissement/DefinitionBrevet.h"

namespace {
struct TEpreuve {
    TypeEnumereMetaMatiereBrevet Matiere;
    const char *Code;
    uint32_t Ordre;
    // The defaults describe an ordinary paper: weight 1, compulsory, calculated and outside the
    // socle. A row states just what differs, in this field order.
    TypeCoefficient Coefficient = 1;
    bool Facultatif = false;
    bool NonCalculee = false;
    bool DansSocle = false;
};

// The ranks are not contiguous: the sheet orders by rank.
constexpr TEpreuve GGenerale[] = {
    {Francais, "101", 1},
    {Mathematiques, "102", 2},
    {LV1, "103", 3},
    {SVT, "104", 4},
    {Physique_Chimie, "105", 5},
    {EPS, "106", 6},
    {Arts_plastiques, "107", 7},
    {Education_musicale, "108", 8},
    {Technologie, "109", 9},
    {LV2, "110", 10},
    {Histoire_Geographie, "121", 12, 1, false, true},
    {Education_civique, "122", 13, 1, false, true},
    {Socle_Niveau_A2_Langue_Regionale, "130", 14, 1, false, true, true},
};
// The Latin option takes rank 12, which moves the last three papers one rank down from the general
// series.
constexpr TEpreuve GGeneraleOptionFacultative[] = {
    {Francais, "101", 1},
    {Mathematiques, "102", 2},
    {LV1, "103", 3},
    {SVT, "104", 4},
    {Physique_Chimie, "105", 5},
    {EPS, "106", 6},
    {Arts_plastiques, "107", 7},
    {Education_musicale, "108", 8},
    {Technologie, "109", 9},
    {LV2, "110", 10},
    {Option_facultative_Latin, "113", 12, 1, true},
    {Histoire_Geographie, "121", 13, 1, false, true},
    {Education_civique, "122", 14, 1, false, true},
    {Socle_Niveau_A2_Langue_Regionale, "130", 15, 1, false, true, true},
};
// A code identifies a paper within its series: "105" is physics and chemistry in the general
// series but Prevention_Sante_Environnement here.
constexpr TEpreuve GProfessionnelle[] = {
    {Francais, "101", 1},
    {Mathematiques, "102", 2},
    {SP_LanguesVivantes, "103", 3},
    {Prevention_Sante_Environnement, "105", 4},
    {EPS, "106", 5},
    {Education_artistique, "107", 6},
    {SP_Sciences_Technologie, "108", 7, 2},
    {Decouverte_Professionnelle, "110", 8, 3},
    {Hist_Geo_Ed_civique, "121", 10, 1, false, true},
    {Socle_Niveau_A2_Langue_Regionale, "130", 11, 1, false, true, true},
};
// The technical paper SPA_Techno_Agri_Tert weighs 3; the other papers weigh 1.
constexpr TEpreuve GAgricole[] = {
    {Francais, "101", 1},
    {Mathematiques, "102", 2},
    {LV1, "103", 3},
    {Prevention_Sante_Environnement, "105", 4},
    {EPS, "106", 5},
    {Education_socioculturelle, "107", 6},
    {SPA_Techno_Agri_Tert, "109", 7, 3},
    {Hist_Geo_Ed_civique, "121", 9, 1, false, true},
    {Socle_Niveau_A2_Langue_Regionale, "130", 10, 1, false, true, true},
};

template <size_t N>
void Remplir(TypeTableauEpreuveBrevet &ATableau, TypeOrigineCreationExamenScolaire ASerie,
             const TEpreuve (&AEpreuves)[N]) {
    // Writes one cell per paper. A subject listed twice in a series would keep its last row, and
    // subjects not listed are left untouched.
    for (const TEpreuve &e : AEpreuves)
        ATableau[e.Matiere][ASerie] = TypeDonneesEpreuve{e.Ordre,       QString::fromLatin1(e.Code),
                                                         e.Coefficient, e.Facultatif,
                                                         e.NonCalculee, e.DansSocle};
}
} // namespace

TypeTableauEpreuveBrevet TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets() {
    // The braces initialise every cell, so a subject that a series does not have keeps the default
    // value.
    TypeTableauEpreuveBrevet t{};
    Remplir(t, OCES_Pre_SerieGenerale, GGenerale);
    Remplir(t, OCES_Pre_SerieGeneraleOptionFacultative, GGeneraleOptionFacultative);
    Remplir(t, OCES_Pre_SerieProfessionnelle, GProfessionnelle);
    Remplir(t, OCES_Pre_SerieProfessionnelleOptionAgricole, GAgricole);
    return t;
}
