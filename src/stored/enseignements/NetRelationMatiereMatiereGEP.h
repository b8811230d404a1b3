/*
 * Describes a link between a subject and a national subject that also keeps two codes as text. The
 * ids are translated through References, while CopierValeurs moves the codes. The codes thus
 * travel with the relation and do not depend on the lookup.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/RelationMatiereMatiereGEP.h"

#include <cstdint>

// "RELATIONMATIEREMATIEREGEP": a national subject row a subject stands for, with its codes.
struct TypeNetRelationMatiereMatiereGEP {
    uint32_t Ident;
    uint32_t IdentMatiere;
    uint32_t IdentMatiereGEP;
    QString CodeGestionMatiereGEP;
    QString CodeSTSMatiereGEP;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationMatiereMatiereGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentMatiereGEP),
                             TAV_CHAMP(CodeGestionMatiereGEP), TAV_CHAMP(CodeSTSMatiereGEP))

struct TDescriptionNetRelationMatiereMatiereGEP {
    static const TReferenceVuz<TypeRelationMatiereMatiereGEP, TypeNetRelationMatiereMatiereGEP>
        References[2];
    // The codes come from the relation itself, not from the row IdentMatiereGEP points to. A code
    // changed in that table is therefore not picked up by this copy.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.CodeGestionMatiereGEP = ADe.CodeGestionMatiereGEP;
        AVers.CodeSTSMatiereGEP = ADe.CodeSTSMatiereGEP;
    }
};

class TNetRelationMatiereMatiereGEP
    : public TNetRelationVuz<TypeRelationMatiereMatiereGEP, TypeNetRelationMatiereMatiereGEP,
                             TDescriptionNetRelationMatiereMatiereGEP> {
    TAV_CLASSE(TNetRelationMatiereMatiereGEP, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, school-management bases from 12.
struct TInstanciateurRelationMatiereMatiereGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
