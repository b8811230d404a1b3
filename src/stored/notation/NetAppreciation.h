#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/Appreciation.h"

#include <QString>

#include <cstdint>

// "APPRECIATION": a report appreciation of a class, the pupil, service and marking period
// optional (a class appreciation names no pupil); the evolution stored in two bytes.
struct TypeNetAppreciation {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentClasse;
    uint32_t IdentService;
    uint32_t IdentPeriode;
    uint32_t Rang;
    QString Intitule;
    uint16_t Evolution;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAppreciation, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(IdentService),
                             TAV_CHAMP(IdentPeriode), TAV_CHAMP(Rang), TAV_CHAMP(Intitule),
                             TAV_CHAMP(Evolution))

struct TDescriptionNetAppreciation {
    static const TReferenceVuz<TypeAppreciation, TypeNetAppreciation> References[4];
    static void CopierValeurs(const TypeNetAppreciation &ADe, TypeAppreciation &AVers);
    static void CopierValeurs(const TypeAppreciation &ADe, TypeNetAppreciation &AVers);
};

class TNetAppreciation
    : public TNetRelationVuz<TypeAppreciation, TypeNetAppreciation, TDescriptionNetAppreciation> {
    TAV_CLASSE(TNetAppreciation, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurAppreciation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
