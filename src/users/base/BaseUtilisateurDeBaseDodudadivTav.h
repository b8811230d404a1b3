#pragma once

#include "users/base/BasesUtilisateurs.h"

#include <cstdint>

// The users base of a school base of this program.
class TBaseUtilisateurDeBaseTav : public TBaseUtilisateurDeBase {
    TAV_CLASSE(TBaseUtilisateurDeBaseTav, TBaseUtilisateurDeBase)
public:
    using TBaseUtilisateurDeBase::TBaseUtilisateurDeBase;
};

// The users base of a school base opened by the single seat, which keeps the number of that
// base and logs the user in for a consultation.
class TBaseUtilisateurDeBaseDodudadivTav : public TBaseUtilisateurDeBaseTav {
    TAV_CLASSE(TBaseUtilisateurDeBaseDodudadivTav, TBaseUtilisateurDeBaseTav)
public:
    TBaseUtilisateurDeBaseDodudadivTav(uint32_t AIndex, uint32_t ANumeroBase)
        : TBaseUtilisateurDeBaseTav(AIndex), FNumeroBase(ANumeroBase) {}

    uint32_t NumeroBase() const { return FNumeroBase; }
    // The login of a consultation: access 3 when the user chose it (AConsultationDemandee),
    // else the access the consultation-password window gives. The information is attached to
    // this base, which owns it; a refused access gives a login that is not granted
    // (NonAutorise).
    TInfoUtilisateurLogue *InfoUtilisateurConsultation(bool AConsultationDemandee);

private:
    const uint32_t FNumeroBase;
};
