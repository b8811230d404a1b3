/*
 * Looks up the wait window factory and ties one window to a scope: opened by the constructor,
 * closed by the destructor.
 */
#include "school/taches/FenetrePatience.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/Exceptions.h"

TPtr<IInstanciateurProgression> InstanciateurProgression() {
    TPtr<IInstanciateurProgression> instanciateur;
    TryGetExtension<IInstanciateurProgression>(instanciateur);
    return instanciateur;
}

TFenetrePatienceTemporaire::TFenetrePatienceTemporaire(IInstanciateurProgression *AInstanciateur,
                                                       const QString &ATitre) {
    // Without a factory FFenetre stays nil, and the destructor has nothing to close.
    if (AInstanciateur) FFenetre = AInstanciateur->CreerFenetrePatience(ATitre);
}

TFenetrePatienceTemporaire::~TFenetrePatienceTemporaire() {
    if (!FFenetre) return;
    // Destructors are noexcept by default: an exception leaving this one would end the process.
    try {
        FFenetre->Fermer();
    } catch (...) {
        // A window that fails to close must not hide the work's own outcome.
    }
}
