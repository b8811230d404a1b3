/*
 * Declares the stored form of a programme element worked on for a report card, a pure link made of
 * its own ident and three foreign ones. With no other value to copy, the description derives from
 * TSansValeursVuz and adds just the list of references, so the net class writes no conversion
 * itself.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cahierdetextes/EltPgmTravailleBulletin.h"

#include <cstdint>

// "ELTPGMTRAVAILLEBULLETIN": a programme element a teaching service marked as worked on a report
// card of a marking period; all three required.
struct TypeNetEltPgmTravailleBulletin {
    uint32_t Ident;
    uint32_t IdentService;
    uint32_t IdentPeriodeNotation;
    uint32_t IdentElementProgramme;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEltPgmTravailleBulletin, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentService), TAV_CHAMP(IdentPeriodeNotation),
                             TAV_CHAMP(IdentElementProgramme))

struct TDescriptionNetEltPgmTravailleBulletin : TSansValeursVuz {
    // Another link needs a field, its TAV_CHAMP, an entry in the list and a larger size here.
    static const TReferenceVuz<TypeEltPgmTravailleBulletin, TypeNetEltPgmTravailleBulletin>
        References[3];
};

class TNetEltPgmTravailleBulletin
    : public TNetRelationVuz<TypeEltPgmTravailleBulletin, TypeNetEltPgmTravailleBulletin,
                             TDescriptionNetEltPgmTravailleBulletin> {
    TAV_CLASSE(TNetEltPgmTravailleBulletin, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 27.
struct TInstanciateurEltPgmTravailleBulletin {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
