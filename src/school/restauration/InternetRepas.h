#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreRepasEleve.h"

#include <QString>
#include <cstdint>

// A canteen menu published on the web space: one per day and meal.
struct TypeInternetRepas {
    uint32_t Ident;
    double Date;
    TypeGenreRepasEleve GenreRepas;
    QString Nom;
    bool Publie; // shown on the web space
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetRepas, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(GenreRepas), TAV_CHAMP(Nom), TAV_CHAMP(Publie))

class TXiInternetRepas_Base : public TXiClientServeur<TypeInternetRepas> {
    TAV_CLASSE_XI(TXiInternetRepas_Base, TXiClientServeur_)
public:
    TXiInternetRepas_Base();

protected:
    TIndexComparaison<TypeInternetRepas> *FIndexDateGenre; // unique
};

class TXiInternetRepas : public TXiInternetRepas_Base {
    TAV_CLASSE_XI(TXiInternetRepas, TXiInternetRepas_Base)
};
