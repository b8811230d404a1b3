#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/RelationMatiereEleve.h"

#include <cstdint>

// "RELATIONMATIEREELEVE": a subject a pupil takes, its rank among the pupil's options, the year and
// the way it was chosen.
struct TypeNetRelationMatiereEleve {
    uint32_t Ident;
    uint32_t IdentMatiere;
    uint32_t IdentEleve;
    uint32_t Ordre;
    TypeGenreAnnee GenreAnnee;
    TypeModaliteDElection ModaliteDElection;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationMatiereEleve, TAV_CHAMP(Ident), TAV_CHAMP(IdentMatiere),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(Ordre), TAV_CHAMP(GenreAnnee),
                             TAV_CHAMP(ModaliteDElection))

struct TDescriptionNetRelationMatiereEleve {
    static const TReferenceVuz<TypeRelationMatiereEleve, TypeNetRelationMatiereEleve> References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Ordre = ADe.Ordre;
        AVers.GenreAnnee = ADe.GenreAnnee;
        AVers.ModaliteDElection = ADe.ModaliteDElection;
    }
};

class TNetRelationMatiereEleve
    : public TNetRelationVuz<TypeRelationMatiereEleve, TypeNetRelationMatiereEleve,
                             TDescriptionNetRelationMatiereEleve> {
    TAV_CLASSE(TNetRelationMatiereEleve, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20.
struct TInstanciateurRelationMatiereEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
