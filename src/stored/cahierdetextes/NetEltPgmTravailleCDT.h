/*
 * Declares the stored link between a homework-book entry and a programme element. Like other plain
 * relations it leaves reading and writing to TNetRelationVuz, which takes the two references from
 * the description class.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cahierdetextes/EltPgmTravailleCDT.h"

#include <cstdint>

// "ELTPGMTRAVAILLECDT": a programme element worked on in a homework-book entry; both required.
struct TypeNetEltPgmTravailleCDT {
    uint32_t Ident;
    uint32_t IdentCDT;
    uint32_t IdentElementProgramme;
};
// The registered fields follow the struct, so a field added above has to be added here too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEltPgmTravailleCDT, TAV_CHAMP(Ident), TAV_CHAMP(IdentCDT),
                             TAV_CHAMP(IdentElementProgramme))

struct TDescriptionNetEltPgmTravailleCDT : TSansValeursVuz {
    static const TReferenceVuz<TypeEltPgmTravailleCDT, TypeNetEltPgmTravailleCDT> References[2];
};

class TNetEltPgmTravailleCDT
    : public TNetRelationVuz<TypeEltPgmTravailleCDT, TypeNetEltPgmTravailleCDT,
                             TDescriptionNetEltPgmTravailleCDT> {
    TAV_CLASSE(TNetEltPgmTravailleCDT, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 27.
struct TInstanciateurEltPgmTravailleCDT {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
