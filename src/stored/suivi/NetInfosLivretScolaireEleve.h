#pragma once

#include "stored/socle/NetViVur.h"

#include "school/suivi/InfosLivretScolaireEleve.h"

#include <array>
#include <cstdint>

// "INFOSLIVRETSCOLAIREELEVE": what the school booklet says of a pupil for one level, the pupil
// and the level required, the head of school's opinion optional; three comments, each by a
// staff member or a teacher (the administration names nobody), stored with the author's
// identifier.
using TypeTableauAvisCommentaire = std::array<TInfosAvisCommentaire, 3>;

struct TypeNetInfosLivretScolaireEleve {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentNiveau;
    uint32_t IdentAvisChefDetablissement;
    TypeTableauAvisCommentaire TableauAvisCommentaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInfosLivretScolaireEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentNiveau),
                             TAV_CHAMP(IdentAvisChefDetablissement),
                             TAV_CHAMP(TableauAvisCommentaire))

class TNetInfosLivretScolaireEleve
    : public TNetViVurType<TypeInfosLivretScolaireEleve, TypeNetInfosLivretScolaireEleve> {
    TAV_CLASSE(TNetInfosLivretScolaireEleve, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInfosLivretScolaireEleve &ANet,
                            TypeInfosLivretScolaireEleve &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeInfosLivretScolaireEleve &AArticle,
                          TypeNetInfosLivretScolaireEleve &ANet, uint8_t AFlag,
                          uint32_t AVersion) override;
};

// Stored from 23.
struct TInstanciateurInfosLivretScolaireEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
