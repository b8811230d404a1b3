#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/restauration/GenrePlat.h"

#include <QString>
#include <cstdint>

// A food of the published canteen menus.
struct TypeInternetAliment {
    uint32_t Ident;
    QString Nom; // unique
    TypeGenrePlat Plat;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetAliment, TAV_CHAMP(Ident), TAV_CHAMP(Nom), TAV_CHAMP(Plat))

class TXiInternetAliment_Base : public TXiClientServeur<TypeInternetAliment> {
    TAV_CLASSE_XI(TXiInternetAliment_Base, TXiClientServeur_)
public:
    TXiInternetAliment_Base();

protected:
    TIndexComparaison<TypeInternetAliment> *FIndexNom; // unique
};

class TXiInternetAliment : public TXiInternetAliment_Base {
    TAV_CLASSE_XI(TXiInternetAliment, TXiInternetAliment_Base)
public:
    // A name refused as a duplicate while a base loads is renamed; no other key is repaired.
    bool ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) override;
};
