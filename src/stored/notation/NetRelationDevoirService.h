#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/RelationDevoirService.h"

#include <cstdint>

// "RELATIONDEVOIRSERVICE": the service a homework is marked in, in its main marking period and a
// second one (0: none).
struct TypeNetRelationDevoirService {
    uint32_t Ident;
    uint32_t IdentDevoir;
    uint32_t IdentService;
    uint32_t IdentPeriodePrincipale;
    uint32_t IdentPeriodeSecondaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationDevoirService, TAV_CHAMP(Ident), TAV_CHAMP(IdentDevoir),
                             TAV_CHAMP(IdentService), TAV_CHAMP(IdentPeriodePrincipale),
                             TAV_CHAMP(IdentPeriodeSecondaire))

struct TDescriptionNetRelationDevoirService : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationDevoirService, TypeNetRelationDevoirService>
        References[4];
};

class TNetRelationDevoirService
    : public TNetRelationVuz<TypeRelationDevoirService, TypeNetRelationDevoirService,
                             TDescriptionNetRelationDevoirService> {
    TAV_CLASSE(TNetRelationDevoirService, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20.
struct TInstanciateurRelationDevoirService {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
