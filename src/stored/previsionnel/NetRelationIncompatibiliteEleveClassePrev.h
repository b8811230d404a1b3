/*
 * Lays out the stored prohibition that keeps a pupil out of a forecast class. The row's existence
 * is the whole information: it has no flag, and the description therefore inherits TSansValeursVuz
 * and supplies only references.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/previsionnel/RelationIncompatibiliteEleveClassePrev.h"

#include <cstdint>

// "RELATIONINCOMPATIBILITEELEVECLASSEPREV": a forecast class a pupil must not go to in a
// simulation.
struct TypeNetRelationIncompatibiliteEleveClassePrev {
    uint32_t Ident;
    // The prohibition holds for this simulation only; another simulation needs a row of its own.
    uint32_t IdentSimulation;
    uint32_t IdentEleve;
    uint32_t IdentClassePrev;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationIncompatibiliteEleveClassePrev, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSimulation), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentClassePrev))

struct TDescriptionNetRelationIncompatibiliteEleveClassePrev : TSansValeursVuz {
    // Three entries, one for each identifier other than Ident; a new reference changes this bound
    // as well as the definition.
    static const TReferenceVuz<TypeRelationIncompatibiliteEleveClassePrev,
                               TypeNetRelationIncompatibiliteEleveClassePrev>
        References[3];
};

class TNetRelationIncompatibiliteEleveClassePrev
    : public TNetRelationVuz<TypeRelationIncompatibiliteEleveClassePrev,
                             TypeNetRelationIncompatibiliteEleveClassePrev,
                             TDescriptionNetRelationIncompatibiliteEleveClassePrev> {
    TAV_CLASSE(TNetRelationIncompatibiliteEleveClassePrev, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 26.
struct TInstanciateurRelationIncompatibiliteEleveClassePrev {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
