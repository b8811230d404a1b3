#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/serialisation/InfoType.h"
#include "school/cahierdetextes/GenreLienDS.h"
#include "school/etablissement/Coefficient.h"
#include "school/types/Note.h"

#include <QString>
#include <cstdint>

// The state of a supervised test. Ordinals are the stored values.
enum TypeEtatDS : uint8_t { eDS_Prevu, eDS_Rediger, eDS_ACorriger, eDS_Corriger };
TAV_INFO_TYPE_ENUMERATION(TypeEtatDS, u"eDS_Prevu", u"eDS_Rediger", u"eDS_ACorriger",
                          u"eDS_Corriger")

// A supervised test as the homework-book service receives it; not stored.
struct TypeInfosDS {
    TypeGenreLienDS GenreLien = tGL_Devoir;
    QString Titre;
    QString ContenuHTML;
    TypeEtatDS Etat = eDS_Prevu;
    uint32_t NumeroService = 0;
    uint32_t NumeroPeriode = 0;
    TypeNote Bareme = 0;
    TypeCoefficient Coefficient = 0;
    uint32_t NumeroProfesseur = 0;
    TCardinalDynArray NumerosEltsPilier;
    TCardinalDynArray NumerosCompetences;
    TCardinalDynArray NumerosSousItems;
    QString IntituleEval;
    bool SuppressionLien = false;
    bool SupprimerAssociation = false; // the test or evaluation goes too
};
