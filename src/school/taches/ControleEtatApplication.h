#pragma once

#include "core/objets/Interface.h"

// A check run when the application is put into service; it raises an
// EErreurNonRecuperableActivationServeur when the service cannot start.
struct IControleEtatApplication : IInterface {
    TAV_GUID("{1511D73A-FC25-488E-9E00-A124B640040E}")
    virtual void ControlerEtat() = 0;

protected:
    ~IControleEtatApplication() = default;
};

// Where those checks are registered.
struct IControleurEtatApplication : IInterface {
    TAV_GUID("{0FBD5FC2-F7FA-452C-8116-ADA03CFC7086}")
    virtual void AjouterControle(IControleEtatApplication *AControle) = 0;
    virtual void RetirerControle(IControleEtatApplication *AControle) = 0;

protected:
    ~IControleurEtatApplication() = default;
};
