/*
 * Passes a context and a message to the exception journal found in the extension registry, and
 * builds the name of the journals' folder.
 */
#include "core/journaux/JournalException.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ThreadPrincipal.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/DossierSpecial.h"

void JournaliserException(const QString &AContexte, const QString &AMessage) {
    if (!EstThreadPrincipal()) return;
    try {
        TPtr<IJournalException> journal;
        if (TSingletonDictionnaireExtensions::TryGetExtension(journal))
            journal->Journaliser(AContexte, AMessage);
    } catch (...) {
        // Called from failure paths: the journal never adds a failure of its own.
        RelancerSiGrave();
    }
}

// The application folder must end with a separator, as none is added here.
QString DossierJournaux(IDossierSpecial &ADossiers) {
    return ADossiers.GetDossierApplication() + QStringLiteral("Journaux/");
}
