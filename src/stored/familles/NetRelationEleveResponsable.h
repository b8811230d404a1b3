/*
 * Describes how the relation between a pupil and a guardian is stored. The identifiers go through
 * the References table of the description, while the flags and the legal status are copied by
 * CopierValeurs. The net class joins both parts through its template base.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationEleveResponsable.h"

#include <cstdint>

// "RELATIONELEVERESPONSABLE": a guardian of a pupil, the parental link (0: none) and what the
// guardian receives.
struct TypeNetRelationEleveResponsable {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentResponsable;
    uint32_t IdentLienParente;
    bool DestinataireBulletin;
    bool DestinataireInfosEleve;
    bool DestinataireInfosProfesseur;
    bool DestinataireInfosRencontre;
    // A number and not a flag, unlike the fields around it. It has no row in References, so it is
    // copied unchanged and not treated as an identifier.
    uint32_t ResponsableLegal;
    bool AccesEspaceParents;
};
// Keep the fields here in the order of the record.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEleveResponsable, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentResponsable),
                             TAV_CHAMP(IdentLienParente), TAV_CHAMP(DestinataireBulletin),
                             TAV_CHAMP(DestinataireInfosEleve),
                             TAV_CHAMP(DestinataireInfosProfesseur),
                             TAV_CHAMP(DestinataireInfosRencontre), TAV_CHAMP(ResponsableLegal),
                             TAV_CHAMP(AccesEspaceParents))

struct TDescriptionNetRelationEleveResponsable {
    static const TReferenceVuz<TypeRelationEleveResponsable, TypeNetRelationEleveResponsable>
        References[3];
    // A and B are free, so one body can copy from stored to in-memory record or back, as the
    // fields have the same names in both. Identifiers are left out because References pairs them
    // under different names. A new plain field must be added here or its value is not carried
    // over.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DestinataireBulletin = ADe.DestinataireBulletin;
        AVers.DestinataireInfosEleve = ADe.DestinataireInfosEleve;
        AVers.DestinataireInfosProfesseur = ADe.DestinataireInfosProfesseur;
        AVers.DestinataireInfosRencontre = ADe.DestinataireInfosRencontre;
        AVers.ResponsableLegal = ADe.ResponsableLegal;
        AVers.AccesEspaceParents = ADe.AccesEspaceParents;
    }
};

class TNetRelationEleveResponsable
    : public TNetRelationVuz<TypeRelationEleveResponsable, TypeNetRelationEleveResponsable,
                             TDescriptionNetRelationEleveResponsable> {
    TAV_CLASSE(TNetRelationEleveResponsable, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20, school-management bases
// from 11.
struct TInstanciateurRelationEleveResponsable {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
