#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"
#include "school/etablissement/Filiere.h"

#include <QString>
#include <cstdint>

// The code of a meta-subject for one track and one level (Italian schools).
struct TypeMetaMatiereItalie {
    uint32_t Ident;
    uint32_t NumeroMetaMatiere; // required
    uint32_t NumeroFiliere;     // required
    uint32_t NumeroNiveau;      // required
    QString Code;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMetaMatiereItalie, TAV_CHAMP(Ident), TAV_CHAMP(NumeroMetaMatiere),
                             TAV_CHAMP(NumeroFiliere), TAV_CHAMP(NumeroNiveau), TAV_CHAMP(Code))

class TXiMetaMatiereItalie_Base : public TXiClientServeur<TypeMetaMatiereItalie> {
    TAV_CLASSE_XI(TXiMetaMatiereItalie_Base, TXiClientServeur_)
public:
    TXiMetaMatiereItalie_Base(TXiFiliere &AFilieres, TXiMetaMatiere &AMetaMatieres,
                              TXiNiveau &ANiveaux);

    void DeclarerReferencements() override;

protected:
    TXiFiliere &FFilieres;
    TXiMetaMatiere &FMetaMatieres;
    TXiNiveau &FNiveaux;
    // Unique: meta-subject, track, level.
    TIndexComparaison<TypeMetaMatiereItalie> *FIndexMetaMatiereFiliereNiveau;
    TIndexComparaison<TypeMetaMatiereItalie> *FIndexFiliere;
    TIndexComparaison<TypeMetaMatiereItalie> *FIndexNiveau;
};

class TXiMetaMatiereItalie : public TXiMetaMatiereItalie_Base {
    TAV_CLASSE_XI(TXiMetaMatiereItalie, TXiMetaMatiereItalie_Base)
public:
    using TXiMetaMatiereItalie_Base::TXiMetaMatiereItalie_Base;

    TCardinalDynArray ArticlesDeFiliere(uint32_t AFiliere) const;
    // By track, then level.
    TCardinalDynArray ArticlesDeMetaMatiere(uint32_t AMetaMatiere) const;
    TCardinalDynArray ArticlesDeNiveau(uint32_t ANiveau) const;
};
