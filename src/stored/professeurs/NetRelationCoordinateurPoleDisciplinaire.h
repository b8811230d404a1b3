#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationCoordinateurPoleDisciplinaire.h"

#include <cstdint>

// "RELATIONCOORDINATEURPOLEDISCIPLINAIRE": a coordinator of a subject department.
struct TypeNetRelationCoordinateurPoleDisciplinaire {
    uint32_t Ident;
    uint32_t IdentPoleDisciplinaire;
    uint32_t IdentCoordinateur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationCoordinateurPoleDisciplinaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentPoleDisciplinaire), TAV_CHAMP(IdentCoordinateur))

struct TDescriptionNetRelationCoordinateurPoleDisciplinaire : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationCoordinateurPoleDisciplinaire,
                               TypeNetRelationCoordinateurPoleDisciplinaire>
        References[2];
};

class TNetRelationCoordinateurPoleDisciplinaire
    : public TNetRelationVuz<TypeRelationCoordinateurPoleDisciplinaire,
                             TypeNetRelationCoordinateurPoleDisciplinaire,
                             TDescriptionNetRelationCoordinateurPoleDisciplinaire> {
    TAV_CLASSE(TNetRelationCoordinateurPoleDisciplinaire, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationCoordinateurPoleDisciplinaire {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
