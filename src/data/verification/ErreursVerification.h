#pragma once

#include "core/services/Resultat.h"

#include <QList>
#include <QString>

// Helpers that build the error trees of the verifications: an error is a text with child
// errors; an empty reference means nothing to report.

// Ignores a nil child. A parent holding no error first becomes one with the title (an
// empty text without one); then the child is attached.
void AjouterErreurFille(const TPtr<IErreur> &AFille, TPtr<IErreur> &AParent,
                        const QString &ATitre = QString());

// Ignores a nil result. A nil parent first becomes a TErreur holding the text; then the
// result is added to its sub-results.
void AjouterSousResultat(const TPtr<IResultat> &AResultat, TPtr<IResultat> &AParent,
                         const QString &ATexte);

// One child of the parent holding the title and the errors; nothing for an empty list.
void ChainerErreurs(const QList<TPtr<IErreur>> &AErreurs, TPtr<IErreur> &AParent,
                    const QString &ATitre);

// The text of a tree: its message, then the text of each child on the following lines,
// empty messages skipped; lines are separated by CR LF.
QString TexteErreur(const TPtr<IResultat> &AResultat);
inline QString TexteErreur(const TPtr<IErreur> &AErreur) {
    return AErreur ? TexteErreur(TPtr<IResultat>(static_cast<IResultat *>(AErreur.get())))
                   : QString();
}

// A new TErreur holding AMessage.
TPtr<IErreur> NouvelleErreur(const QString &AMessage);

// The message of an exception caught by a check: an Exception's own, else what().
// Called inside the handler: grave errors are raised again.
QString MessageExceptionVerification(const std::exception &AException);
