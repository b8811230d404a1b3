#pragma once

#include "core/socle/ClasseFinalisable.h"
#include "school/etablissement/Coefficient.h"
#include "school/etablissement/OrigineCreationExamenScolaire.h"

#include <QString>

#include <array>
#include <cstdint>

// The subjects of the lower-secondary national diploma, in ordinal order.
enum TypeEnumereMetaMatiereBrevet : uint8_t {
    Francais,
    Mathematiques,
    LV1,
    SVT,
    Physique_Chimie,
    EPS,
    Arts_plastiques,
    Education_musicale,
    Technologie,
    LV2,
    Option_facultative_Latin,
    Option_facultative_Grec,
    Option_facultative_LangueRegionale,
    Histoire_Geographie,
    Education_civique,
    Sciences_physiques,
    Prevention_Sante_Environnement,
    Education_artistique,
    Hist_Geo_Ed_civique,
    Economie_familiale_et_sociale,
    Education_socioculturelle,
    SPA_Techno_Agri_Tert,
    SP_Sciences_Technologie,
    Decouverte_Professionnelle,
    Decouverte_Professionnelle_3h,
    Vie_Scolaire,
    Socle_B2I,
    SP_LanguesVivantes,
    Socle_Niveau_A2_Langue_Regionale
};
inline constexpr int NombreMetaMatieresBrevet = Socle_Niveau_A2_Langue_Regionale + 1;
inline constexpr int NombreSeriesBrevet = OCES_Pre_SerieProfessionnelleOptionAgricole + 1;

// One test of a series.
struct TypeDonneesEpreuve {
    uint32_t Ordre = 0; // its rank on the series' sheet; 0 when the subject is no test there
    QString Code;       // the national code; empty when no test
    TypeCoefficient Coefficient = 1;
    bool Facultatif = false;
    bool NonCalculee = false; // not counted in the diploma's points
    bool DansSocle = false;   // part of the common core
};

// The tests by subject, then by series.
using TypeTableauEpreuveBrevet =
    std::array<std::array<TypeDonneesEpreuve, NombreSeriesBrevet>, NombreMetaMatieresBrevet>;

class TUtilitaireDefinitionBrevet : public TClasseNonInstanciable {
public:
    // The national definitions: every test reset (rank 0, no code, coefficient 1), then the
    // tests of the four series; the user's series has none.
    static TypeTableauEpreuveBrevet InitialiserEpreuvesBrevets();
};
