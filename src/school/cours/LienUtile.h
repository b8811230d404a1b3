#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// A useful link published on the web space to some kinds of users. Address, label and order
// are each unique.
struct TypeLienUtile {
    uint32_t Ident;
    QString Libelle;
    QString URL;
    TypeGenresIndividuAuteur PublicCible;
    QString Commentaire;
    int32_t Ordre; // display order
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLienUtile, TAV_CHAMP(Ident), TAV_CHAMP(Libelle), TAV_CHAMP(URL),
                             TAV_CHAMP(PublicCible), TAV_CHAMP(Commentaire), TAV_CHAMP(Ordre))

class TXiLienUtile_Base : public TXiClientServeur<TypeLienUtile> {
    TAV_CLASSE_XI(TXiLienUtile_Base, TXiClientServeur_)
public:
    TXiLienUtile_Base();

protected:
    TIndexComparaison<TypeLienUtile> *FIndexURL;
    TIndexComparaison<TypeLienUtile> *FIndexLibelle;
    TIndexComparaison<TypeLienUtile> *FIndexOrdre;
};

class TXiLienUtile : public TXiLienUtile_Base {
    TAV_CLASSE_XI(TXiLienUtile, TXiLienUtile_Base)
public:
    // -1 for a missing link.
    int32_t GetOrdre(uint32_t ANumero) const;
};
