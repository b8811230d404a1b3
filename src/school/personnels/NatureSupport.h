/*
 * Declares the support nature record and its table, which adds a label getter to the lookups and
 * row protection inherited from the shared template.
 */
#pragma once

#include "school/personnels/LibellePredefini.h"
#include "school/personnels/OrigineCreationNatureSupport.h"

// The national kind of a teacher's post.
struct TypeNatureSupport {
    uint32_t Ident;
    // Origins 1 to 4, up to OCNS_Pre_SNB, make the row predefined and therefore locked; 0 marks a
    // user row.
    TypeOrigineCreationNatureSupport OrigineCreation;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNatureSupport, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiNatureSupport_Base : public TXiLibellePredefini<TypeNatureSupport, OCNS_Pre_SNB> {
    TAV_CLASSE_XI(TXiNatureSupport_Base, TXiClientServeur_)
public:
    TXiNatureSupport_Base();
};

class TXiNatureSupport : public TXiNatureSupport_Base {
    TAV_CLASSE_XI(TXiNatureSupport, TXiNatureSupport_Base)
public:
    // Empty for an absent row.
    QString GetLibelle(uint32_t ANumero) const;
};
