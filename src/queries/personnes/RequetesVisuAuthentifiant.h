#pragma once

#include "school/eleves/Authentifiant.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

// The login and password of a credential row the caller has read, as letters and lists show
// them to the staff who may see them. The clear text lives only in the string returned.
class TRequetesVisuAuthentifiant : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuAuthentifiant, TRequetesViVUR)
public:
    TRequetesVisuAuthentifiant() = default;

    // The login in clear when AVisible, else "*****"; "" for a login never set.
    QString StrLogin(const TypeAuthentifiant &AAuthentifiant, bool AVisible) const;
    // "*****" when ARespecterMasque and the row masks its password; else the password in
    // clear ("" for one never set).
    QString StrMotDePasse(const TypeAuthentifiant &AAuthentifiant, bool ARespecterMasque) const;
};
