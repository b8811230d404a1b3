#pragma once

#include <QString>

#include <cstdint>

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

// The rows a refusal names cross as persistent identifiers of their table, itself written by
// class name (an empty name for none); 0 (no row) crosses as 0 and a nil table leaves the
// values as they are.
uint32_t IdentDeNumeroCS(const TXiClientServeur_ *ATable, uint32_t ANumero);
uint32_t NumeroDeIdentCS(const TXiClientServeur_ *ATable, uint32_t AIdent);
void EcrireTableCS(IFormatter *AFormateur, const TXiClientServeur_ *ATable);
// Nil for an empty name.
TXiClientServeur_ *LireTableCS(IFormatter *AFormateur);
