#pragma once

#include "stored/socle/NetViVur.h"

#include "school/conseils/CoursGenantSession.h"

#include <cstdint>

// "COURSGENANTSESSION": the session and the course required.
struct TypeNetCoursGenantSession {
    uint32_t Ident;
    uint32_t IdentSession;
    uint32_t IdentCours;
    TypePrioriteCoursGenant Priorite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCoursGenantSession, TAV_CHAMP(Ident), TAV_CHAMP(IdentSession),
                             TAV_CHAMP(IdentCours), TAV_CHAMP(Priorite))

class TNetCoursGenantSession
    : public TNetViVurType<TypeCoursGenantSession, TypeNetCoursGenantSession> {
    TAV_CLASSE(TNetCoursGenantSession, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCoursGenantSession &ANet,
                            TypeCoursGenantSession &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeCoursGenantSession &AArticle,
                          TypeNetCoursGenantSession &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurCoursGenantSession {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
