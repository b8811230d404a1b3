#pragma once

#include <QString>

struct IFormatter;
class TBaseXi;
class TObjetInterfacable;
class TXiClientServeur_;

// What a reader of a service call finds in its formatter's context (the registry of the
// endpoint or of the base file): an object by name, nil when the context has none.
TObjetInterfacable *ObjetDuContexte(IFormatter *AFormateur, const QString &ANom);
// The base registered as "BaseXi"; nil when none.
TBaseXi *BaseDuContexte(IFormatter *AFormateur);
// The table of the base whose class name is ANom; nil when none (or no base).
TXiClientServeur_ *TableDeNom(const TBaseXi *ABase, const QString &ANom);
// The same in the context's base, raising EListError "Table %s introuvable dans la base du
// contexte" when there is none: a stream that names a table this side does not have.
TXiClientServeur_ *TableDuContexte(IFormatter *AFormateur, const QString &ANom);
