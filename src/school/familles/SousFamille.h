#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/familles/Famille.h"

#include <QString>
#include <cstdint>

// A named division of a family.
struct TypeSousFamille {
    uint32_t Ident;
    QString Nom;            // unique within its family
    uint32_t NumeroFamille; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSousFamille, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NumeroFamille))

class TXiSousFamille_Base : public TXiClientServeur<TypeSousFamille> {
    TAV_CLASSE_XI(TXiSousFamille_Base, TXiClientServeur_)
public:
    explicit TXiSousFamille_Base(TXiFamille &AFamilles);

    void DeclarerReferencements() override;

protected:
    TXiFamille &FFamilles;
    TIndexComparaison<TypeSousFamille> *FIndexFamilleNom;
};

// Lists are in name order; a number naming no live row gives 0 or the empty text.
class TXiSousFamille : public TXiSousFamille_Base {
    TAV_CLASSE_XI(TXiSousFamille, TXiSousFamille_Base)
public:
    using TXiSousFamille_Base::TXiSousFamille_Base;

    TCardinalDynArray SousFamillesDeFamille(uint32_t AFamille) const;
    uint32_t NumeroFamilleDeSousFamille(uint32_t ASousFamille) const;
    QString NomSousFamille(uint32_t ASousFamille) const;
    // ARang counts from 1; a rank past the family's count gives its last sub-family, rank 0
    // or a family without sub-families gives 0.
    uint32_t SousFamilleDeRang(int32_t ARang, uint32_t AFamille) const;
};
