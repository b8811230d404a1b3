/*
 * Defines a pure link record between a pupil's project and a medical information, with the class
 * that converts it. The record holds idents only; the description tells TNetRelationVuz which row
 * numbers of the article they stand for and in which tables.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/suivi/RelationProjetIndividuelEleveInfoMedicale.h"

#include <cstdint>

// "RELATIONPROJETINDIVIDUELELEVEINFOMEDICALE": a medical information an individual project of a
// pupil rests on.
struct TypeNetRelationProjetIndividuelEleveInfoMedicale {
    uint32_t Ident;
    uint32_t IdentProjetIndividuelEleve;
    uint32_t IdentInfoMedicale;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProjetIndividuelEleveInfoMedicale, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProjetIndividuelEleve), TAV_CHAMP(IdentInfoMedicale))

struct TDescriptionNetRelationProjetIndividuelEleveInfoMedicale : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationProjetIndividuelEleveInfoMedicale,
                               TypeNetRelationProjetIndividuelEleveInfoMedicale>
        References[2];
};

class TNetRelationProjetIndividuelEleveInfoMedicale
    : public TNetRelationVuz<TypeRelationProjetIndividuelEleveInfoMedicale,
                             TypeNetRelationProjetIndividuelEleveInfoMedicale,
                             TDescriptionNetRelationProjetIndividuelEleveInfoMedicale> {
    TAV_CLASSE(TNetRelationProjetIndividuelEleveInfoMedicale, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 27.
struct TInstanciateurRelationProjetIndividuelEleveInfoMedicale {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
