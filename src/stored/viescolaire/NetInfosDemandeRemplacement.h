#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/viescolaire/InfosDemandeRemplacement.h"

#include <cstdint>

// "DEMANDEREMPLACEMENT": a replacement request sent to a teacher for a cancelled course, the
// cancellation and the teacher required, the letter sent optional.
struct TypeNetInfosDemandeRemplacement {
    uint32_t Ident;
    uint32_t IdentAnnulation;
    uint32_t SemaineRemplacement;
    uint32_t IdentProfesseur;
    bool EstProfesseurExclu;
    uint32_t IdentLettreEnvoyee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInfosDemandeRemplacement, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentAnnulation), TAV_CHAMP(SemaineRemplacement),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(EstProfesseurExclu),
                             TAV_CHAMP(IdentLettreEnvoyee))

struct TDescriptionNetInfosDemandeRemplacement {
    static const TReferenceVuz<TypeInfosDemandeRemplacement, TypeNetInfosDemandeRemplacement>
        References[3];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.SemaineRemplacement = ADe.SemaineRemplacement;
        AVers.EstProfesseurExclu = ADe.EstProfesseurExclu;
    }
};

class TNetInfosDemandeRemplacement
    : public TNetRelationVuz<TypeInfosDemandeRemplacement, TypeNetInfosDemandeRemplacement,
                             TDescriptionNetInfosDemandeRemplacement> {
    TAV_CLASSE(TNetInfosDemandeRemplacement, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20, under the tag of the requests rather than the table's name.
struct TInstanciateurInfosDemandeRemplacement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
