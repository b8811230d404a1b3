#pragma once

#include "core/serialisation/ExceptionSerialisable.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TCustomXi;

// Whether the refusals of creation and deletion carry their details (the refusing table,
// the referencing rows); off in normal use.
struct TOptionsExceptionsXi {
    static void SetDetailsDiagnostic(bool AActive);
    static bool DetailsDiagnostic();
};

// The refusals of the data layer; pick lists treat them as handled refusals.
class EOperationImpossibleCS : public EExceptionSerialisable {
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EOperationImpossibleCS, EExceptionSerialisable)
};

// "Erreur : création de l'article impossible", then " : " and the refusal's details when
// the diagnostic details are on.
class EExceptionCreationImpossible : public EOperationImpossibleCS {
public:
    explicit EExceptionCreationImpossible(const QString &ADetails = QString());
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionCreationImpossible, EOperationImpossibleCS)
};

// "Erreur : modification de l'article impossible" (details as for the creation).
class EExceptionModificationImpossible : public EOperationImpossibleCS {
public:
    explicit EExceptionModificationImpossible(const QString &ADetails = QString());
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionModificationImpossible, EOperationImpossibleCS)
};

// "Erreur de référencement :" and every failing reference, each as its text form
// followed by " = " and its value (AEchecs holds those entries).
class EExceptionReferencementInvalide : public EOperationImpossibleCS {
public:
    explicit EExceptionReferencementInvalide(const QString &AMessage = QString());
    explicit EExceptionReferencementInvalide(const QStringList &AEchecs);
    const QStringList &Echecs() const { return FEchecs; }
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionReferencementInvalide, EOperationImpossibleCS)

private:
    QStringList FEchecs;
};

// "Tentative de modification d'un champ protégé (ident)".
class EExceptionModificationIdent : public EOperationImpossibleCS {
public:
    explicit EExceptionModificationIdent(const QString &AMessage = QString());
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionModificationIdent, EOperationImpossibleCS)
};

// "Tentative de suppression d'un article référencé"; " :" and ADetails (the referencing
// tables and rows) are added when the diagnostic details are on. Keeps the table's class
// name and the number.
class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
public:
    explicit EExceptionReferencementArticleSurSuppression(const QString &AMessage = QString());
    EExceptionReferencementArticleSurSuppression(const TCustomXi *ATable, uint32_t ANumero,
                                                 const QString &ADetails);
    const QString &NomTable() const { return FNomTable; }
    uint32_t Numero() const { return FNumero; }
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionReferencementArticleSurSuppression,
                                      EOperationImpossibleCS)

private:
    QString FNomTable;
    uint32_t FNumero = 0;
};

// Declares the serialisable exceptions and results of the tables (the data layer's start-up).
void InitialiserTables();
