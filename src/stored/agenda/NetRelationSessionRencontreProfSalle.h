/*
 * Lays out the stored assignment of a room to a teacher for one meeting session. The room is kept
 * per session and not per meeting, which is why the row refers to no meeting. Conversion is left
 * to the relation template, driven by the References array.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/agenda/RelationSessionRencontreProfSalle.h"

#include <cstdint>

// "RELATIONSESSIONRENCONTREPROFSALLE": a teacher's room during a meeting session.
struct TypeNetRelationSessionRencontreProfSalle {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentSalle;
    uint32_t IdentSessionRencontre;
};
// Repeats the struct's fields in order; a field added to the row belongs here too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationSessionRencontreProfSalle, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentSalle),
                             TAV_CHAMP(IdentSessionRencontre))

struct TDescriptionNetRelationSessionRencontreProfSalle : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationSessionRencontreProfSalle,
                               TypeNetRelationSessionRencontreProfSalle>
        References[3];
};

class TNetRelationSessionRencontreProfSalle
    : public TNetRelationVuz<TypeRelationSessionRencontreProfSalle,
                             TypeNetRelationSessionRencontreProfSalle,
                             TDescriptionNetRelationSessionRencontreProfSalle> {
    TAV_CLASSE(TNetRelationSessionRencontreProfSalle, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but Dizudo and Dorvane bases below 20.
struct TInstanciateurRelationSessionRencontreProfSalle {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
