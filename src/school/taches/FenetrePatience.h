#pragma once

#include "core/objets/Interface.h"

#include <QString>

// The factory of wait windows that the windows layer installs in the process registry;
// without it no wait window is shown.
struct IFenetrePatience : IInterface {
    TAV_GUID("{FACAA4F5-7504-4F08-95E5-BA824E3A552C}")
    virtual void Fermer() = 0;

protected:
    ~IFenetrePatience() = default;
};
struct IInstanciateurProgression : IInterface {
    TAV_GUID("{33FEF2AC-6559-4444-9872-F302E9D9EC63}")
    // Shown, modal to the application, until closed; it gives the focus back when closed.
    virtual TPtr<IFenetrePatience> CreerFenetrePatience(const QString &ATitre) = 0;

protected:
    ~IInstanciateurProgression() = default;
};

// The registered factory; nil without one.
TPtr<IInstanciateurProgression> InstanciateurProgression();

// A wait window open for the time of a scope, when a factory is given.
class TFenetrePatienceTemporaire {
public:
    TFenetrePatienceTemporaire(IInstanciateurProgression *AInstanciateur, const QString &ATitre);
    ~TFenetrePatienceTemporaire();
    TFenetrePatienceTemporaire(const TFenetrePatienceTemporaire &) = delete;
    TFenetrePatienceTemporaire &operator=(const TFenetrePatienceTemporaire &) = delete;

private:
    TPtr<IFenetrePatience> FFenetre;
};
