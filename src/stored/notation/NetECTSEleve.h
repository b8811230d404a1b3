/*
 * Describes the stored form of a pupil's credits and ties it to the in-memory article. The
 * description struct supplies the links and the value copy, and the generic relation class takes
 * it as a parameter.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/ECTSEleve.h"

#include <cstdint>

// "ECTSELEVE": a pupil's European credits in one service of a marking period, both required.
struct TypeNetECTSEleve {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentRelationPeriodeNotationService;
    int32_t NbECTS;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetECTSEleve, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentRelationPeriodeNotationService), TAV_CHAMP(NbECTS))

struct TDescriptionNetECTSEleve {
    static const TReferenceVuz<TypeECTSEleve, TypeNetECTSEleve> References[2];
    // A template so that either record can be the source: NbECTS has the same name in both. Ident
    // and the two references are not copied here.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.NbECTS = ADe.NbECTS;
    }
};

class TNetECTSEleve
    : public TNetRelationVuz<TypeECTSEleve, TypeNetECTSEleve, TDescriptionNetECTSEleve> {
    TAV_CLASSE(TNetECTSEleve, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 21.
struct TInstanciateurECTSEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
