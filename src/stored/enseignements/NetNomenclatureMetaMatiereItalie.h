/*
 * Declares the stored form of the relation and the description that drives its conversion. The
 * description splits the record in two: References lists the links to translate, and CopierValeurs
 * carries the plain values. The table class adds no conversion of its own and takes everything
 * from the base template.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/NomenclatureMetaMatiereItalie.h"

#include <QString>

#include <cstdint>

// "NOMENCLATUREMETAMATIEREITALIE": the code of a group of subjects for a kind of
// establishment, both required.
struct TypeNetNomenclatureMetaMatiereItalie {
    uint32_t Ident;
    uint32_t IdentMetaMatiere;
    uint32_t IdentGenreEtablissement;
    QString Code;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNomenclatureMetaMatiereItalie, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(IdentGenreEtablissement),
                             TAV_CHAMP(Code))

struct TDescriptionNetNomenclatureMetaMatiereItalie {
    static const TReferenceVuz<TypeNomenclatureMetaMatiereItalie,
                               TypeNetNomenclatureMetaMatiereItalie>
        References[2];
    // Both record types are template parameters, so one body can serve either direction as long as
    // the two records use the same field name. A new plain field has to be added here to be
    // carried over; the references stay out because they need translation.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Code = ADe.Code;
    }
};

// Inherits the constructors and hands the description to the template as a type, so the link
// between table and description is fixed at compile time.
class TNetNomenclatureMetaMatiereItalie
    : public TNetRelationVuz<TypeNomenclatureMetaMatiereItalie,
                             TypeNetNomenclatureMetaMatiereItalie,
                             TDescriptionNetNomenclatureMetaMatiereItalie> {
    TAV_CLASSE(TNetNomenclatureMetaMatiereItalie, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 26 whatever the product.
struct TInstanciateurNomenclatureMetaMatiereItalie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
