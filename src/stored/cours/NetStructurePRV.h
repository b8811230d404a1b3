#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/StructurePRV.h"

#include <cstdint>

// "STRUCTUREPRV": how next year a level is taught a subject. The sub-subject is a row of the
// subjects' table, required as the subject is; the level and the discipline optional.
struct TypeNetStructurePRV {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentMatiere;
    uint32_t IdentSousMatiere;
    uint32_t IdentDiscipline;
    uint32_t IdentPonderation;
    TypeDuree DureeMEF;
    uint32_t EffectifReel;
    uint32_t NombreClasses;
    uint32_t NombreGroupes;
    TypeGenreDureePrev GenreDuree;
    TypeModaliteDElection Modalite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetStructurePRV, TAV_CHAMP(Ident), TAV_CHAMP(IdentNiveau),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentSousMatiere),
                             TAV_CHAMP(IdentDiscipline), TAV_CHAMP(IdentPonderation),
                             TAV_CHAMP(DureeMEF), TAV_CHAMP(EffectifReel), TAV_CHAMP(NombreClasses),
                             TAV_CHAMP(NombreGroupes), TAV_CHAMP(GenreDuree), TAV_CHAMP(Modalite))

struct TDescriptionNetStructurePRV {
    static const TReferenceVuz<TypeStructurePRV, TypeNetStructurePRV> References[5];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DureeMEF = ADe.DureeMEF;
        AVers.EffectifReel = ADe.EffectifReel;
        AVers.NombreClasses = ADe.NombreClasses;
        AVers.NombreGroupes = ADe.NombreGroupes;
        AVers.GenreDuree = ADe.GenreDuree;
        AVers.Modalite = ADe.Modalite;
    }
};

class TNetStructurePRV
    : public TNetRelationVuz<TypeStructurePRV, TypeNetStructurePRV, TDescriptionNetStructurePRV> {
    TAV_CLASSE(TNetStructurePRV, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurStructurePRV {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
