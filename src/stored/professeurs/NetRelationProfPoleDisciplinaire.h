#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationProfPoleDisciplinaire.h"

#include <cstdint>

// "RELATIONPROFPOLEDISCIPLINAIRE": a teacher's subject department.
struct TypeNetRelationProfPoleDisciplinaire {
    uint32_t Ident;
    uint32_t IdentProf;
    uint32_t IdentPole;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfPoleDisciplinaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProf), TAV_CHAMP(IdentPole))

struct TDescriptionNetRelationProfPoleDisciplinaire : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationProfPoleDisciplinaire,
                               TypeNetRelationProfPoleDisciplinaire>
        References[2];
};

class TNetRelationProfPoleDisciplinaire
    : public TNetRelationVuz<TypeRelationProfPoleDisciplinaire,
                             TypeNetRelationProfPoleDisciplinaire,
                             TDescriptionNetRelationProfPoleDisciplinaire> {
    TAV_CLASSE(TNetRelationProfPoleDisciplinaire, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationProfPoleDisciplinaire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
