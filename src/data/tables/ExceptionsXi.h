#pragma once

#include "core/serialisation/ExceptionSerialisable.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TCustomXi;

// The refusals of the data layer; pick lists treat them as handled refusals.
class EOperationImpossibleCS : public EExceptionSerialisable {
public:
    using EExceptionSerialisable::EExceptionSerialisable;
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EOperationImpossibleCS, EExceptionSerialisable)
};

// "Erreur : création de l'article impossible", with the refusal's details.
class EExceptionCreationImpossible : public EOperationImpossibleCS {
public:
    explicit EExceptionCreationImpossible(const QString &ADetails = QString());
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionCreationImpossible, EOperationImpossibleCS)
};

// "Erreur : modification de l'article impossible".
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

// "Tentative de suppression d'un article référencé"; ADetails (the referencing tables
// and rows) is added in diagnostic mode.
class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
public:
    explicit EExceptionReferencementArticleSurSuppression(const QString &AMessage = QString());
    EExceptionReferencementArticleSurSuppression(const TCustomXi *ATable, uint32_t ANumero, const QString &ADetails);
    const QString &NomTable() const { return FNomTable; }
    uint32_t Numero() const { return FNumero; }
    TAV_CLASSE_EXCEPTION_SERIALISABLE(EExceptionReferencementArticleSurSuppression, EOperationImpossibleCS)

private:
    QString FNomTable;
    uint32_t FNumero = 0;
};
