#pragma once

#include "core/objets/Interface.h"

#include <QString>

// A check run when the application is put into service; it raises an
// EErreurNonRecuperableActivationServeur when the service cannot start.
struct IControleEtatApplication : IInterface {
    TAV_GUID("{1511D73A-FC25-488E-9E00-A124B640040E}")
    virtual void ControlerEtat() = 0;

protected:
    ~IControleEtatApplication() = default;
};

// A text for the user, posted to the controller.
struct IMessageAvecInfo : IInterface {
    TAV_GUID("{5E2B7C41-3A9D-4F06-8B1E-D47A62C90F35}")
    virtual QString Texte() = 0;

protected:
    ~IMessageAvecInfo() = default;
};

// Where those checks are registered, and where messages for the user are posted.
struct IControleurEtatApplication : IInterface {
    TAV_GUID("{0FBD5FC2-F7FA-452C-8116-ADA03CFC7086}")
    virtual void AjouterControle(IControleEtatApplication *AControle) = 0;
    virtual void RetirerControle(IControleEtatApplication *AControle) = 0;
    // How the message is shown is the controller's; ACanal names its audience ("APPLICATIF").
    virtual void PublierMessage(const QString &ACanal, const TPtr<IMessageAvecInfo> &AMessage) = 0;

protected:
    ~IControleurEtatApplication() = default;
};
