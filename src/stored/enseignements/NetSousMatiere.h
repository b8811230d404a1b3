/*
 * Declares the stored sub-subject record and the class that converts it to and from the row. The
 * description gives the generic relation code what is specific to this table: its reference and
 * its plain values.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/SousMatiere.h"

#include <QString>

#include <cstdint>

// "SOUSMATIERE": the sub-subjects, their mother subject required.
struct TypeNetSousMatiere {
    uint32_t Ident;
    uint32_t IdentMatiereMere;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSousMatiere, TAV_CHAMP(Ident), TAV_CHAMP(IdentMatiereMere),
                             TAV_CHAMP(Libelle))

struct TDescriptionNetSousMatiere {
    static const TReferenceVuz<TypeSousMatiere, TypeNetSousMatiere> References[1];
    // Templated on both sides, so one body can copy either way; the mother subject is left to
    // References.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetSousMatiere
    : public TNetRelationVuz<TypeSousMatiere, TypeNetSousMatiere, TDescriptionNetSousMatiere> {
    TAV_CLASSE(TNetSousMatiere, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurSousMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
