#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/MetaMatiereItalie.h"

#include <QString>

#include <cstdint>

// "METAMATIEREITALIE": the code of a group of subjects for one stream and one level of the
// Italian distribution; the three references required.
struct TypeNetMetaMatiereItalie {
    uint32_t Ident;
    uint32_t IdentMetaMatiere;
    uint32_t IdentFiliere;
    uint32_t IdentNiveau;
    QString Code;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetMetaMatiereItalie, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(IdentFiliere),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(Code))

struct TDescriptionNetMetaMatiereItalie {
    static const TReferenceVuz<TypeMetaMatiereItalie, TypeNetMetaMatiereItalie> References[3];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Code = ADe.Code;
    }
};

class TNetMetaMatiereItalie
    : public TNetRelationVuz<TypeMetaMatiereItalie, TypeNetMetaMatiereItalie,
                             TDescriptionNetMetaMatiereItalie> {
    TAV_CLASSE(TNetMetaMatiereItalie, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 26 whatever the product.
struct TInstanciateurMetaMatiereItalie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
