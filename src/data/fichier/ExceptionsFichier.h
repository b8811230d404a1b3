#pragma once

#include "data/net/ExceptionsNetBase.h"
#include "data/net/NetException.h"

#include "core/conteneurs/Version.h"
#include "core/services/Resultat.h"
#include "core/systeme/InformationApplication.h"

#include <QString>

// The refusals of a base file. Each carries an error result whose message it shows, with the
// cause (a stream error, the system's reason) as its child when there is one.
TAV_EXCEPTION_SERIALISABLE(EExceptionLectureStream, EResultat)
TAV_EXCEPTION_SERIALISABLE(EExceptionFormatFichierInconnu, EResultat)
// A file saved by a later release of the program: the message asks for that release.
class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture {
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionAbandonLectureVersionUlterieure,
                                      EExceptionAbandonLecture)
public:
    explicit EExceptionAbandonLectureVersionUlterieure(const QString &AMessage = QString())
        : EExceptionAbandonLecture(AMessage) {}
    // AMemeVersion: the first two numbers are the program's (a later update of this release).
    EExceptionAbandonLectureVersionUlterieure(IInformationApplication *AInformation,
                                              const TypeVersion &AVersionFichier,
                                              bool AMemeVersion);

    const TypeVersion &VersionFichier() const { return FVersionFichier; }
    bool MemeVersion() const { return FMemeVersion; }
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    TypeVersion FVersionFichier;
    bool FMemeVersion = false;
};

// The error AMessage, ADetail (when not empty) as its child.
TPtr<IResultat> ResultatFichier(const QString &AMessage, const QString &ADetail = QString());
template <class E>
[[noreturn]] void LeverFichier(const QString &AMessage, const QString &ADetail = QString()) {
    throw E(ResultatFichier(AMessage, ADetail));
}

// Declares the exceptions and results of the base file (the data layer's start-up).
void InitialiserFichier();
