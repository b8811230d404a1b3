/*
 * Declares the service modality record and its table, which inherits lookups and row protection
 * from the shared template, bounded by OCMS_Pre_MiTemps.
 */
#pragma once

#include "school/personnels/LibellePredefini.h"
#include "school/personnels/OrigineCreationModaliteService.h"

// A teacher's service modality (full time, shared time, half time, ...).
struct TypeModaliteService {
    uint32_t Ident;
    // Origins 1 to 3 are protected; a predefined origin added after OCMS_Pre_MiTemps stays
    // unprotected until the template argument below follows.
    TypeOrigineCreationModaliteService OrigineCreation;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeModaliteService, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiModaliteService_Base : public TXiLibellePredefini<TypeModaliteService, OCMS_Pre_MiTemps> {
    TAV_CLASSE_XI(TXiModaliteService_Base, TXiClientServeur_)
public:
    TXiModaliteService_Base();
};

class TXiModaliteService : public TXiModaliteService_Base {
    TAV_CLASSE_XI(TXiModaliteService, TXiModaliteService_Base)
};
