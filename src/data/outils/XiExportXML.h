#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TBaseXi;

// The dump of a base's tables as XML, one file per table, for developers to read or compare
// the contents of a base.

// Fields left out of a dump. Table: a table key (its class name upper-cased), empty for
// every table. NomChamps: field keys upper-cased; empty means the whole table.
struct TypeIgnoreImport {
    QString Table;
    QStringList NomChamps;
    void Init(const QString &ATable, const QStringList &ANoms) {
        Table = ATable;
        NomChamps = ANoms;
    }
};

// "TXiCours" ignores a table, "TXiCours.Place" one of its fields, ".Place" or "*.Place" that
// field in every table. Items are separated by ","; only the first two "."-separated parts
// of an item are read, so a nested field cannot be named by its full path.
QList<TypeIgnoreImport> LireChampsAIgnorer(const QString &ATexte);

// Writes, for each table of ABase selected by ATables ("," separated class names, case
// ignored; empty for all) and not ignored, the file <class name>.xml into ADossier,
// replacing it. With AAvecReferences, a top-level integer field that references a table
// with a unique key shows that key ("Ref:..."). Raises, writing nothing, when the folder is
// missing or a selected table's class name is not a plain identifier (the file name is made
// from it and must stay in the folder); a file that cannot be written raises and stops the
// dump there.
void ExporterTablesXML(TBaseXi &ABase, const QString &ADossier,
                       const QList<TypeIgnoreImport> &AIgnores, const QString &ATables,
                       bool AAvecReferences);

// The command's routine: the dialog's three texts, references shown.
void ExporterBaseXML(TBaseXi &ABase, const QString &ADossier, const QString &AChampsAIgnorer,
                     const QString &ATables);
