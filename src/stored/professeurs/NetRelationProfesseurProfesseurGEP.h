/*
 * Declares the stored form of a match between a teacher and a GEP teacher, in which the relation
 * template handles the two references and the description copies the remaining values.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationProfesseurProfesseurGEP.h"

#include <QString>

#include <cstdint>

// "RELATIONPROFESSEURPROFESSEURGEP": a teacher matched with a teacher of the national file.
struct TypeNetRelationProfesseurProfesseurGEP {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentProfesseurGEP;
    // Held as text, so leading zeros survive: "0012" does not become 12. It is separate from
    // IdentProfesseurGEP, which is translated through a table.
    QString NumeroIndividuGEP;
    TypeRessourceProfesseur TypeIndividuGEP;
};
// All five fields are listed, in declaration order; keep the two in step.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfesseurProfesseurGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentProfesseurGEP),
                             TAV_CHAMP(NumeroIndividuGEP), TAV_CHAMP(TypeIndividuGEP))

struct TDescriptionNetRelationProfesseurProfesseurGEP {
    static const TReferenceVuz<TypeRelationProfesseurProfesseurGEP,
                               TypeNetRelationProfesseurProfesseurGEP>
        References[2];
    // Carries the two fields that are not references. Since both record types use the same member
    // names, one template can copy in either direction; renaming a member on one side alone breaks
    // the build.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.NumeroIndividuGEP = ADe.NumeroIndividuGEP;
        AVers.TypeIndividuGEP = ADe.TypeIndividuGEP;
    }
};

class TNetRelationProfesseurProfesseurGEP
    : public TNetRelationVuz<TypeRelationProfesseurProfesseurGEP,
                             TypeNetRelationProfesseurProfesseurGEP,
                             TDescriptionNetRelationProfesseurProfesseurGEP> {
    TAV_CLASSE(TNetRelationProfesseurProfesseurGEP, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationProfesseurProfesseurGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
