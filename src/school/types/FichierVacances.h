#pragma once

#include "core/objets/Interface.h"
#include "core/socle/Exceptions.h"
#include "core/xml/DomXml.h"

#include <QString>
#include <cstdint>

// The errors of updating the school-holiday file from the maker's server.
TAV_EXCEPTION(EExceptionMetierFichierVacances, Exception)

class EExceptionCreationFichier : public EExceptionMetierFichierVacances {
public:
    // The general sentence, a line break, then the file error with AMessage.
    explicit EExceptionCreationFichier(const QString &AMessage);
    QString ClassName() const override { return QStringLiteral("EExceptionCreationFichier"); }
};

class EExceptionProblemeServeur : public EExceptionMetierFichierVacances {
public:
    // The general sentence, the server sentence and AMessage, on three lines.
    EExceptionProblemeServeur(const QString &AMessage, int32_t ACodeHttp);
    QString ClassName() const override { return QStringLiteral("EExceptionProblemeServeur"); }
    int32_t FCodeErreurHttp;
};

class EExceptionAccesInternet : public EExceptionMetierFichierVacances {
public:
    EExceptionAccesInternet();
    QString ClassName() const override { return QStringLiteral("EExceptionAccesInternet"); }
};

// The holiday-file service.
struct IFichierVacances : IInterface {
    TAV_GUID("{8227E05D-4B7B-4AE8-BC98-AA5D3C67E7FF}")
    // The school-holiday file as a document; empty when there is none.
    virtual TPtr<IDocumentXml> Document() = 0;
};
