#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/AppreciationAnnuelle.h"

#include <QString>

#include <cstdint>

// "APPRECIATIONANNUELLE": a pupil's yearly appreciation at a level, the group of subjects and
// the service optional.
struct TypeNetAppreciationAnnuelle {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentMetaMatiere;
    uint32_t IdentNiveau;
    uint32_t IdentService;
    bool Prioritaire;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAppreciationAnnuelle, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentMetaMatiere), TAV_CHAMP(IdentNiveau),
                             TAV_CHAMP(IdentService), TAV_CHAMP(Prioritaire), TAV_CHAMP(Libelle))

struct TDescriptionNetAppreciationAnnuelle {
    static const TReferenceVuz<TypeAppreciationAnnuelle, TypeNetAppreciationAnnuelle> References[4];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Prioritaire = ADe.Prioritaire;
        AVers.Libelle = ADe.Libelle;
    }
};

class TNetAppreciationAnnuelle
    : public TNetRelationVuz<TypeAppreciationAnnuelle, TypeNetAppreciationAnnuelle,
                             TDescriptionNetAppreciationAnnuelle> {
    TAV_CLASSE(TNetAppreciationAnnuelle, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurAppreciationAnnuelle {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
