/*
 * Declares the assignment modality record and its table, whose label lookup and row protection
 * come from the shared template, with OCMA_Pre_Remplacement as the last protected origin.
 */
#pragma once

#include "school/personnels/LibellePredefini.h"
#include "school/personnels/OrigineCreationModaliteAffectation.h"

// A teacher's assignment modality (permanent post, replacement, ...). The default record is a
// user row.
struct TypeModaliteAffectation {
    uint32_t Ident;
    // Origins 1 and 2 lock the row against change and deletion; 0, the user's origin, leaves it
    // free.
    TypeOrigineCreationModaliteAffectation OrigineCreation;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeModaliteAffectation, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiModaliteAffectation_Base
    : public TXiLibellePredefini<TypeModaliteAffectation, OCMA_Pre_Remplacement> {
    TAV_CLASSE_XI(TXiModaliteAffectation_Base, TXiClientServeur_)
public:
    TXiModaliteAffectation_Base();
};

class TXiModaliteAffectation : public TXiModaliteAffectation_Base {
    TAV_CLASSE_XI(TXiModaliteAffectation, TXiModaliteAffectation_Base)
};
