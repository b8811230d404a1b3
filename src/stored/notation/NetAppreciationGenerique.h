#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/AppreciationGenerique.h"

#include <QString>

#include <cstdint>

// "APPRECIATIONGENERIQUE": a generic appreciation of a family, the teacher optional (the
// school's own names none).
struct TypeNetAppreciationGenerique {
    uint32_t Ident;
    uint32_t IdentFamilleGenerique;
    QString Libelle;
    uint32_t IdentProfesseur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAppreciationGenerique, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentFamilleGenerique), TAV_CHAMP(Libelle),
                             TAV_CHAMP(IdentProfesseur))

struct TDescriptionNetAppreciationGenerique {
    static const TReferenceVuz<TypeAppreciationGenerique, TypeNetAppreciationGenerique>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetAppreciationGenerique
    : public TNetRelationVuz<TypeAppreciationGenerique, TypeNetAppreciationGenerique,
                             TDescriptionNetAppreciationGenerique> {
    TAV_CLASSE(TNetAppreciationGenerique, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurAppreciationGenerique {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
