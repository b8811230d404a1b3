#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreRepasEleve.h"

#include <array>
#include <cstdint>

// Per meal (midday, then evening).
using TypeTableauBooleanGenreRepasEleve = std::array<bool, 2>;
using TypeTableauCardinalGenreRepasEleve = std::array<uint32_t, 2>;

// The half-board check of one day: per meal, the figures and whether they are locked.
struct TypeControleDemiPension {
    uint32_t Ident;
    double Date; // the day
    double Heure;
    TypeTableauBooleanGenreRepasEleve Verrouille;
    TypeTableauCardinalGenreRepasEleve NombreInscrits;
    TypeTableauCardinalGenreRepasEleve NombreAbsentsPrevus;
    TypeTableauCardinalGenreRepasEleve NombreRepasAPreparer;
    TypeTableauCardinalGenreRepasEleve NombreRepasAPreparerSup;
    TypeTableauCardinalGenreRepasEleve NombreRepasServis;
    TypeTableauCardinalGenreRepasEleve NombreRepasServisSup;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeControleDemiPension, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP_DATE(Heure), TAV_CHAMP(Verrouille),
                             TAV_CHAMP(NombreInscrits), TAV_CHAMP(NombreAbsentsPrevus),
                             TAV_CHAMP(NombreRepasAPreparer), TAV_CHAMP(NombreRepasAPreparerSup),
                             TAV_CHAMP(NombreRepasServis), TAV_CHAMP(NombreRepasServisSup))

class TXiControleDemiPension : public TXiClientServeur<TypeControleDemiPension> {
    TAV_CLASSE_XI(TXiControleDemiPension, TXiClientServeur_)
public:
    TXiControleDemiPension();

    // The check whose stored day equals ADate as given; 0 when none.
    uint32_t ControleDuJour(double ADate) const;
    // Whether the day has a check, whatever the meal: the caller reads the meal's figures
    // from ANumero's row.
    bool ControleDuJourExiste(double ADate, TypeGenreRepasEleve ARepas, uint32_t &ANumero) const;
    // The check of ADate's whole day locks the meal.
    bool EstRepasVerrouille(double ADate, TypeGenreRepasEleve ARepas) const;

private:
    TIndexComparaison<TypeControleDemiPension> *FIndexDate; // unique
};
