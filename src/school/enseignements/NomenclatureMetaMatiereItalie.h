#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/MetaMatiere.h"
#include "school/etablissement/GenreEtablissement.h"

#include <QString>
#include <cstdint>

// The code of a meta-subject in the nomenclature of one genre of school (Italian schools).
struct TypeNomenclatureMetaMatiereItalie {
    uint32_t Ident;
    uint32_t NumeroMetaMatiere;        // required
    uint32_t NumeroGenreEtablissement; // required
    QString Code;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNomenclatureMetaMatiereItalie, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroMetaMatiere), TAV_CHAMP(NumeroGenreEtablissement),
                             TAV_CHAMP(Code))

class TXiNomenclatureMetaMatiereItalie_Base
    : public TXiClientServeur<TypeNomenclatureMetaMatiereItalie> {
    TAV_CLASSE_XI(TXiNomenclatureMetaMatiereItalie_Base, TXiClientServeur_)
public:
    TXiNomenclatureMetaMatiereItalie_Base(TXiGenreEtablissement &AGenresEtablissement,
                                          TXiMetaMatiere &AMetaMatieres);

    void DeclarerReferencements() override;

protected:
    TXiGenreEtablissement &FGenresEtablissement;
    TXiMetaMatiere &FMetaMatieres;
    // Unique: meta-subject, school genre.
    TIndexComparaison<TypeNomenclatureMetaMatiereItalie> *FIndexMetaMatiereGenre;
    TIndexComparaison<TypeNomenclatureMetaMatiereItalie> *FIndexGenre;
};

class TXiNomenclatureMetaMatiereItalie : public TXiNomenclatureMetaMatiereItalie_Base {
    TAV_CLASSE_XI(TXiNomenclatureMetaMatiereItalie, TXiNomenclatureMetaMatiereItalie_Base)
public:
    using TXiNomenclatureMetaMatiereItalie_Base::TXiNomenclatureMetaMatiereItalie_Base;

    TCardinalDynArray ArticlesDeGenreEtablissement(uint32_t AGenreEtablissement) const;
    TCardinalDynArray ArticlesDeMetaMatiere(uint32_t AMetaMatiere) const;
};
