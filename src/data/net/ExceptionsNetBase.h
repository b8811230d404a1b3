#pragma once

#include "core/conteneurs/Version.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/Resultat.h"
#include "core/systeme/InformationApplication.h"

#include <QString>

#include <cstdint>

// The refusals of a stored base's operations (opening, reading, writing). All are
// serialisable: the single seat carries some across the service boundary.

// A refusal that carries a result, whose text it shows (a version check that refuses).
TAV_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat)
// A write the base refuses before anything is written: the file stays as it is.
TAV_EXCEPTION_SERIALISABLE(EExceptionControlePreEcriture, EResultat)
TAV_EXCEPTION_SERIALISABLE(EExceptionEcritureDisqueNonPret, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EExceptionAbandonUtilisateur, EExceptionSerialisable)
// A post-read controller refuses the base; it carries no message.
TAV_EXCEPTION_SERIALISABLE(EExceptionControlePostLecture, EExceptionSerialisable)
// Commands of a file older than the program: the file must first be compacted.
TAV_EXCEPTION_SERIALISABLE(EExceptionLectureCommandesSurConversion, EResultat)

// The opening stops because a newer recovery file should be read instead: its name.
class EExceptionAbandonPourRecuperationBackup : public EExceptionSerialisable {
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionAbandonPourRecuperationBackup,
                                      EExceptionSerialisable)
public:
    explicit EExceptionAbandonPourRecuperationBackup(const QString &ANomFichier = QString())
        : FNomFichier(ANomFichier) {}
    const QString &NomFichier() const { return FNomFichier; }
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    QString FNomFichier;
};

// The opening stops: a reason code, and a title and message for the user when given.
class EExceptionAbandonLecture : public EExceptionSerialisable {
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionAbandonLecture, EExceptionSerialisable)
public:
    explicit EExceptionAbandonLecture(const QString &AMessage = QString())
        : EExceptionSerialisable(AMessage) {}
    explicit EExceptionAbandonLecture(int32_t ACode) : FCode(ACode) {}

    int32_t Code() const { return FCode; }
    const QString &Titre() const { return FTitre; }
    void AffecterMessageEtTitre(const QString &AMessage, const QString &ATitre);

    // The message, then the code and the title.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    int32_t FCode = 0;
    QString FTitre;
};

// Code 8: no compaction for the file's version; its message names the release that can
// save the file again.
EExceptionAbandonLecture AbandonSansCompactage(IInformationApplication *AInformation,
                                               const TypeVersion &AVersionFichier);

// Declares them (the data layer's start-up).
void InitialiserExceptionsNetBase();
