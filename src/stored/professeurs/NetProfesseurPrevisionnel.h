#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/ProfesseurPrevisionnel.h"

#include <cstdint>

// "PROFESSEURPREVISIONNEL": the blocks of next year's hours of the forecast, each with the
// teacher wished and the one proposed; its four references optional, a missing one read as 0.
struct TypeNetProfesseurPrevisionnel {
    uint32_t Ident;
    uint32_t IdentAlignementMatiere;
    uint32_t IdentProfSouhaite;
    uint32_t IdentProfPropose;
    uint32_t IdentDiscipline;
    bool ProfDeLaDiscipline;
    TypeDuree Duree;
    TypeEtatServiceRepart EtatService;
    TypeCauseEchecRepart CauseEchec;
    bool EstRattache;
    bool Desactive;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProfesseurPrevisionnel, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentAlignementMatiere), TAV_CHAMP(IdentProfSouhaite),
                             TAV_CHAMP(IdentProfPropose), TAV_CHAMP(IdentDiscipline),
                             TAV_CHAMP(ProfDeLaDiscipline), TAV_CHAMP(Duree),
                             TAV_CHAMP(EtatService), TAV_CHAMP(CauseEchec), TAV_CHAMP(EstRattache),
                             TAV_CHAMP(Desactive))

struct TDescriptionNetProfesseurPrevisionnel {
    static const TReferenceVuz<TypeProfesseurPrevisionnel, TypeNetProfesseurPrevisionnel>
        References[4];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.ProfDeLaDiscipline = ADe.ProfDeLaDiscipline;
        AVers.Duree = ADe.Duree;
        AVers.EtatService = ADe.EtatService;
        AVers.CauseEchec = ADe.CauseEchec;
        AVers.EstRattache = ADe.EstRattache;
        AVers.Desactive = ADe.Desactive;
    }
};

class TNetProfesseurPrevisionnel
    : public TNetRelationVuz<TypeProfesseurPrevisionnel, TypeNetProfesseurPrevisionnel,
                             TDescriptionNetProfesseurPrevisionnel> {
    TAV_CLASSE(TNetProfesseurPrevisionnel, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurProfesseurPrevisionnel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
