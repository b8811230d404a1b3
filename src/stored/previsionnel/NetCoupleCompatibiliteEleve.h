/*
 * Lays out a stored pair of pupils with its compatibility flag. The pupils pass through
 * References, which pairs an in-memory number with a stored identifier, and the flag passes
 * through CopierValeurs; TNetRelationVuz receives both through the description given as its third
 * parameter.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/previsionnel/CoupleCompatibiliteEleve.h"

#include <cstdint>

// "COUPLECOMPATIBILITEELEVE": two pupils (both required) who may or may not share a class.
struct TypeNetCoupleCompatibiliteEleve {
    uint32_t Ident;
    uint32_t IdentEleve1;
    uint32_t IdentEleve2;
    bool Compatibilite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCoupleCompatibiliteEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve1), TAV_CHAMP(IdentEleve2),
                             TAV_CHAMP(Compatibilite))

struct TDescriptionNetCoupleCompatibiliteEleve {
    static const TReferenceVuz<TypeCoupleCompatibiliteEleve, TypeNetCoupleCompatibiliteEleve>
        References[2];
    // Being a template on both row types, the same body can copy in either direction, provided
    // both name the field alike. A value added to the record must be copied here too.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Compatibilite = ADe.Compatibilite;
    }
};

class TNetCoupleCompatibiliteEleve
    : public TNetRelationVuz<TypeCoupleCompatibiliteEleve, TypeNetCoupleCompatibiliteEleve,
                             TDescriptionNetCoupleCompatibiliteEleve> {
    TAV_CLASSE(TNetCoupleCompatibiliteEleve, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored whatever the version and the product.
struct TInstanciateurCoupleCompatibiliteEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
