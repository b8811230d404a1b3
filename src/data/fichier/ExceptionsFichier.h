#pragma once

#include "core/services/Resultat.h"

#include <QString>

// The refusals of a base file. Each carries an error result whose message it shows, with the
// cause (a stream error, the system's reason) as its child when there is one.
TAV_EXCEPTION_SERIALISABLE(EExceptionLectureStream, EResultat)
TAV_EXCEPTION_SERIALISABLE(EExceptionFormatFichierInconnu, EResultat)
// Commands of a file older than the program: the file must first be compacted.
TAV_EXCEPTION_SERIALISABLE(EExceptionLectureCommandesSurConversion, EResultat)

// A problem of one element that does not stop the reading (a table the program no longer
// knows, the torn tail of an interrupted append).
class TErreurNonFatale : public TErreur {
    TAV_CLASSE_SERIALISABLE(TErreurNonFatale, TErreur)
public:
    using TErreur::TErreur;
};

// The error AMessage, ADetail (when not empty) as its child.
TPtr<IResultat> ResultatFichier(const QString &AMessage, const QString &ADetail = QString());
template <class E> [[noreturn]] void LeverFichier(const QString &AMessage, const QString &ADetail = QString()) {
    throw E(ResultatFichier(AMessage, ADetail));
}
TPtr<IErreur> ErreurNonFatale(const QString &AMessage);

// Declares the exceptions and results of the base file (the data layer's start-up).
void InitialiserFichier();
