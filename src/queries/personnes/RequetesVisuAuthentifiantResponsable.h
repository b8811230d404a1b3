#pragma once

#include "queries/personnes/RequetesVisuAuthentifiant.h"

#include <QString>

#include <cstdint>

class TRequetesAuthentifiantResponsable;

// A parent's logins for the portal, the digital workspace and the single sign-on service,
// and the state of the portal password. A parent without a login of a kind gives the texts
// of an empty row.
class TRequetesVisuAuthentifiantResponsable : public TRequetesVisuAuthentifiant {
    TAV_CLASSE(TRequetesVisuAuthentifiantResponsable, TRequetesVisuAuthentifiant)
public:
    explicit TRequetesVisuAuthentifiantResponsable(
        TRequetesAuthentifiantResponsable &AAuthentifiantsResponsables)
        : FAuthentifiantsResponsables(AAuthentifiantsResponsables) {}

    using TRequetesVisuAuthentifiant::StrLogin;
    using TRequetesVisuAuthentifiant::StrMotDePasse;

    // The portal login, in clear or "*****".
    QString StrLogin(uint32_t AResponsable, bool AVisible) const;
    QString StrLoginVisible(uint32_t AResponsable) const { return StrLogin(AResponsable, true); }
    QString StrMotDePasse(uint32_t AResponsable, bool ARespecterMasque) const;
    bool EstMotDePasseMasque(uint32_t AResponsable) const;
    QString StrLoginENT(uint32_t AResponsable, bool AVisible) const;
    QString StrLoginENTVisible(uint32_t AResponsable) const {
        return StrLoginENT(AResponsable, true);
    }
    // Always in clear.
    QString StrLoginCAS(uint32_t AResponsable) const;

private:
    // The parent's row of that kind, or the default row of that kind.
    TypeAuthentifiant Authentifiant(uint32_t AResponsable, TypeGenreAuthentifiant AGenre) const;

    TRequetesAuthentifiantResponsable &FAuthentifiantsResponsables;
};
