/*
 * Declares the stored row of a competence report appreciation, the description that tells how it
 * converts, and the table class built from both. The description splits the work in two: the links
 * go through References, the plain values through CopierValeurs. The factory is the entry point
 * that makes the table for a base.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/AppreciationBulletinCompetence.h"

#include <QString>

#include <cstdint>

// "APPRECIATIONBULLETINCOMPETENCE": an appreciation of a competence report of a class, every
// other reference optional.
struct TypeNetAppreciationBulletinCompetence {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentClasse;
    uint32_t IdentPeriodeNotation;
    uint32_t IdentPilierDeCompetence;
    uint32_t IdentService;
    uint32_t IdentMatiere;
    uint32_t IdentElementPilierDeCompetence;
    TypeAppreciationGenerale TypeApp;
    QString Appreciation;
};
// Lists the ten fields in the order of the struct; a field added to the struct needs its entry
// here too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAppreciationBulletinCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentClasse),
                             TAV_CHAMP(IdentPeriodeNotation), TAV_CHAMP(IdentPilierDeCompetence),
                             TAV_CHAMP(IdentService), TAV_CHAMP(IdentMatiere),
                             TAV_CHAMP(IdentElementPilierDeCompetence), TAV_CHAMP(TypeApp),
                             TAV_CHAMP(Appreciation))

struct TDescriptionNetAppreciationBulletinCompetence {
    // The length is repeated in the definition in the .cpp, so a new link changes both.
    static const TReferenceVuz<TypeAppreciationBulletinCompetence,
                               TypeNetAppreciationBulletinCompetence>
        References[7];
    // Both types are parameters, so the same body can copy a row to a record or a record to a row,
    // as long as the two name these fields alike. The links are not copied here.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.TypeApp = ADe.TypeApp;
        AVers.Appreciation = ADe.Appreciation;
    }
};

class TNetAppreciationBulletinCompetence
    : public TNetRelationVuz<TypeAppreciationBulletinCompetence,
                             TypeNetAppreciationBulletinCompetence,
                             TDescriptionNetAppreciationBulletinCompetence> {
    TAV_CLASSE(TNetAppreciationBulletinCompetence, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 25 whatever the product.
struct TInstanciateurAppreciationBulletinCompetence {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
