/*
 * Describes the stored link between an incident and an attached file. Unlike a bare link it
 * carries a value, so its description has a CopierValeurs next to the two references handed to the
 * generic relation class.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/RelationIncidentFichierExterne.h"

#include <cstdint>

// "RELATIONINCIDENTFICHIEREXTERNE": a file attached to an incident, with its label.
struct TypeNetRelationIncidentFichierExterne {
    uint32_t Ident;
    uint32_t IdentIncident;
    uint32_t IdentFichierExterne;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationIncidentFichierExterne, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentIncident), TAV_CHAMP(IdentFichierExterne),
                             TAV_CHAMP(Libelle))

struct TDescriptionNetRelationIncidentFichierExterne {
    static const TReferenceVuz<TypeRelationIncidentFichierExterne,
                               TypeNetRelationIncidentFichierExterne>
        References[2];
    // Only the label is copied here. The two identifiers are left out because they need
    // translating through References, and a plain copy would mix stored identifiers with in-memory
    // numbers.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetRelationIncidentFichierExterne
    : public TNetRelationVuz<TypeRelationIncidentFichierExterne,
                             TypeNetRelationIncidentFichierExterne,
                             TDescriptionNetRelationIncidentFichierExterne> {
    TAV_CLASSE(TNetRelationIncidentFichierExterne, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 25.
struct TInstanciateurRelationIncidentFichierExterne {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
