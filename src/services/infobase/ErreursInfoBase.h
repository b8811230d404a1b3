#pragma once

// The refusals of InfoBase documents. A document comes from outside the program (a converter,
// a hand-made file): every value read is checked where it is read, and a refusal names the
// element, its line and the attribute, so that the author can mend the file.

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/xml/DomXml.h"

#include <QString>

#include <cstdint>

// Every refusal of an InfoBase document, with its French message.
TAV_EXCEPTION_SERIALISABLE(EInfoBaseInvalide, EExceptionSerialisable)

// "Document InfoBase invalide : élément %s ligne %d : attribut %s %s": ADetail says what is
// wrong with the value ("absent", "« x » n'est pas un nombre", "= 9 hors des sites lus (1..3)").
[[noreturn]] void LeverAttributInvalide(const TPtr<INoeudXml> &AElement, const QString &AAttribut,
                                        const QString &ADetail);
// "« texte » n'est pas <ANature>".
QString DetailValeurNonConvertie(const QString &ATexte, const QString &ANature);
// "= <valeur> hors de <ALimites>".
QString DetailHorsLimites(const QString &AValeur, const QString &ALimites);
// A refusal of the document as a whole.
[[noreturn]] void LeverDocumentInvalide(const QString &ADetail);

// Why a text of numbers was refused: a value beyond what it may hold. The attribute readers
// turn it into EInfoBaseInvalide naming the element.
TAV_EXCEPTION(ETexteEnsembleHorsLimites, Exception)

// Documents above this size are refused before parsing.
inline constexpr qsizetype TailleMaxDocumentInfoBase = 64 * 1024 * 1024;
// The document of AOctets, whose root must be "InfoTAV"; refused with EInfoBaseInvalide
// (too large, not well formed with its line, another root).
TPtr<IDocumentXml> ChargerDocumentInfoBase(const QByteArray &AOctets);

void DeclarerErreursInfoBase();
