#pragma once

#include "core/services/Resultat.h"

#include <QString>

// The exceptions of the stored tables. EExceptionLectureFichier (a corrupt article marker)
// is the result layer's. Each carries an error result whose message it shows.

// A table whose written articles do not match its header.
class EExceptionEcritureFichier : public EResultat {
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionEcritureFichier, EResultat)
public:
    using EResultat::EResultat;
    // The error AMessage, with AErreur (when not empty) as its child.
    EExceptionEcritureFichier(const TPtr<IErreur> &AErreur, const QString &AMessage);
};

// Raised by a conversion while an article is read: the article is dropped, its error
// reported, and the reading goes on.
TAV_EXCEPTION_SERIALISABLE(EExceptionDeserialisationArticle, EResultat)
// Raised by a conversion while an article is written: "AnEc" and the error.
TAV_EXCEPTION_SERIALISABLE(EExceptionSerialisationArticle, EResultat)
// A step of a stored part's serialisation left an error: "Erreur de sérialisation
// NetDonnee %s" (or désérialisation), the step's error as its child.
TAV_EXCEPTION_SERIALISABLE(EExceptionSerializationNetDonnee, EResultat)
TAV_EXCEPTION_SERIALISABLE(EExceptionDeserializationNetDonnee, EResultat)

// A problem that neither stops a reading nor makes a written image incomplete: a table the
// program no longer knows, the torn tail of an interrupted append, a row written with a
// reference it could not translate (0 in its place, the row still written).
class TErreurNonFatale : public TErreur {
    TAV_CLASSE_SERIALISABLE(TErreurNonFatale, TErreur)
public:
    using TErreur::TErreur;
};
TPtr<IErreur> ErreurNonFatale(const QString &AMessage);
// AErreurs under a non-fatal heading of no text (nil for nil).
TPtr<IErreur> ErreurNonFataleDe(const TPtr<IErreur> &AErreurs);
// Whether a tree holds a fatal error: a node that is not non-fatal and has no child, or has a
// fatal child. Headings only gather; a non-fatal node makes its whole subtree non-fatal.
bool ErreurFatale(const TPtr<IResultat> &AErreur);
inline bool ErreurFatale(const TPtr<IErreur> &AErreur) {
    return AErreur && ErreurFatale(TPtr<IResultat>(static_cast<IResultat *>(AErreur.get())));
}

// Adds AFille under ATitre: AParent itself when it is that heading, else its child of that
// heading, made the first time.
void AjouterErreurSousTitre(TPtr<IErreur> &AParent, const QString &ATitre,
                            const TPtr<IErreur> &AFille);

// Declares the exceptions and error classes of the stored tables (the data layer's start-up).
void InitialiserNet();
