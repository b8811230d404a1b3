#pragma once

#include "core/objets/Interface.h"

#include <QString>

class Exception;
struct IDossierSpecial;

// The exception journal, registered in the extension registry by the application. Its
// operations never raise.
struct IJournalException : IInterface {
    TAV_GUID("{E99B4101-5D6A-4324-8F47-A2C5AD94CA79}")
    virtual void JournaliserException(const Exception &E, const QString &AContexte) = 0;
    virtual void Journaliser(const QString &AContexte, const QString &AMessage) = 0;
};

// The context and the message to the registered exception journal; nothing when none is
// registered or when called off the main thread (the registry is the main thread's).
void JournaliserException(const QString &AContexte, const QString &AMessage);

// The folder of the journals, "Journaux/" under the application's data folder.
QString DossierJournaux(IDossierSpecial &ADossiers);
