#pragma once

#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>

class TCustomXi;

// The results of the services of the base's tables.
class TResultatBase : public TResultat {
    TAV_CLASSE_SERIALISABLE(TResultatBase, TResultat)
public:
    using TResultat::TResultat;
};

// A result about one table. The table itself stays in this process; its class name travels
// with the result.
class TResultatBaseOperationTable : public TResultatBase {
    TAV_CLASSE_SERIALISABLE(TResultatBaseOperationTable, TResultatBase)
public:
    explicit TResultatBaseOperationTable(bool AAutoLiberer = true);
    explicit TResultatBaseOperationTable(const TCustomXi *ATable);

    // Nil once read back from another process.
    const TCustomXi *Table() const { return FTable; }
    const QString &NomTable() const { return FNomTable; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    const TCustomXi *FTable = nullptr;
    QString FNomTable;
};

// A table's modification or deletion test refused the row (a reserved row).
class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
    TAV_CLASSE_SERIALISABLE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
public:
    using TResultatBaseOperationTable::TResultatBaseOperationTable;
    bool EstErreur() override { return true; }
    QString GetMessage() override;
};

// An operation was given a number that names no row.
class TResultatBaseArticleInexistant : public TResultatBaseOperationTable {
    TAV_CLASSE_SERIALISABLE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
public:
    using TResultatBaseOperationTable::TResultatBaseOperationTable;
    bool EstErreur() override { return true; }
    QString GetMessage() override;
};

// An error that names the key of an index (its fields, then the key's values); the message
// is empty.
class TResultatBaseInfosIndex : public TResultatBase {
    TAV_CLASSE_SERIALISABLE(TResultatBaseInfosIndex, TResultatBase)
public:
    explicit TResultatBaseInfosIndex(bool AAutoLiberer = true);
    TResultatBaseInfosIndex(const QString &AChampsCle, const QString &AValeursCle);

    bool EstErreur() override { return true; }
    const QString &ChampsCle() const { return FChampsCle; }
    const QString &ValeursCle() const { return FValeursCle; }

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

protected:
    // ATexte, then ": <fields> (<values>)" when the key is known and AAvecCle.
    QString TexteAvecCle(const QString &ATexte, bool AAvecCle) const;

private:
    QString FChampsCle;
    QString FValeursCle;
};

// "Modification impossible", with the refusing key when known; keeps the table and the
// number.
class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
    TAV_CLASSE_SERIALISABLE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
public:
    explicit TResultatBaseModificationImpossible(bool AAutoLiberer = true);
    TResultatBaseModificationImpossible(const TCustomXi *ATable, uint32_t ANumero,
                                        const QString &AChampsCle = QString(),
                                        const QString &AValeursCle = QString());

    const QString &NomTable() const { return FNomTable; }
    uint32_t Numero() const { return FNumero; }
    QString GetMessage() override;

    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    QString FNomTable;
    uint32_t FNumero = 0;
};

// "Cet article existe déjà": a service's own check found the key taken. The key is shown
// only with the diagnostic details on.
class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
    TAV_CLASSE_SERIALISABLE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
public:
    using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
    QString GetMessage() override;
};

class TResultatBaseSuppressionImpossible : public TResultatBase {
    TAV_CLASSE_SERIALISABLE(TResultatBaseSuppressionImpossible, TResultatBase)
public:
    using TResultatBase::TResultatBase;
    bool EstErreur() override { return true; }
    QString GetMessage() override;
};

// Declares the results above (the tables' start-up).
void DeclarerResultatsBase();
