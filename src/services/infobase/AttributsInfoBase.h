#pragma once

// The attribute helpers through which every part of an InfoBase document reads and writes
// its values: AEcriture chooses writing (true) or reading (false).
//
// Writing: nothing is written without an element, nor a value equal to its default unless
// AForcer; the answer is true. Reading: true when the attribute is there, its value parsed;
// otherwise false and the value becomes the default (left unchanged with AForcer). A text
// that does not convert is refused with EInfoBaseInvalide naming the element and its line,
// never a bare conversion error: numbers are decimal and overflow-checked.

#include "services/infobase/TextesInfoBase.h"

#include "core/conteneurs/Domaine.h"
#include "core/xml/DomXml.h"

#include <QString>

#include <cstdint>

bool LectureEcritureCardinal(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                             uint32_t &AValeur, uint32_t ADefaut, bool AForcer);
bool LectureEcritureInteger(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                            int32_t &AValeur, int32_t ADefaut, bool AForcer);
// "true" or "false"; read in any case, or as a number (0 false, any other true).
bool LectureEcritureBoolean(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                            bool &AValeur, bool ADefaut, bool AForcer);
bool LectureEcritureString(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                           QString &AValeur, const QString &ADefaut, bool AForcer);
// The domain's own text ("[1..3,7]"); a text it cannot read keeps the cycles read before
// the fault, as the domain's reader does.
bool LectureEcritureDomaine(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                            TypeDomaine &AValeur, TypeDomaine ADefaut, bool AForcer);
// Only a non-empty set is written; reading an absent attribute empties the set. Members lie
// in 0 .. AMax.
bool LectureEcritureEnsemble(bool AEcriture, const QString &ANom, const TPtr<IElementXml> &AElement,
                             TypeEnsembleCardinal &AValeur, uint32_t AMax);
// Always written; reading an absent attribute leaves the array unchanged.
bool LectureEcritureEnsembles(bool AEcriture, const QString &ANom,
                              const TPtr<IElementXml> &AElement, TEnsemblesCardinal &AValeur,
                              uint32_t AMaxPosition, uint32_t AMaxValeur);
// Reading: the first child element named ANom, or none. Writing: a new last child named ANom
// when ACreer, else none.
void NoeudFils(TPtr<IElementXml> &AFils, bool AEcriture, bool ACreer, const QString &ANom,
               const TPtr<IElementXml> &AElement);

// Required values: an absent attribute is refused.
QString LireTexteRequis(const TPtr<IElementXml> &AElement, const QString &ANom);
uint32_t LireCardinalRequis(const TPtr<IElementXml> &AElement, const QString &ANom);
int32_t LireIntegerRequis(const TPtr<IElementXml> &AElement, const QString &ANom);
bool LireBooleanRequis(const TPtr<IElementXml> &AElement, const QString &ANom);
// A Cardinal that must lie in AMin .. AMax; ALimites names the range in the refusal
// ("des sites lus (1..3)").
uint32_t LireCardinalBorne(const TPtr<IElementXml> &AElement, const QString &ANom, uint32_t AMin,
                           uint32_t AMax, const QString &ALimites);
// The same for a value read with LectureEcritureCardinal.
void VerifierCardinalBorne(const TPtr<IElementXml> &AElement, const QString &ANom, uint32_t AValeur,
                           uint32_t AMin, uint32_t AMax, const QString &ALimites);

// The strict conversions behind the helpers; false for a text that is not such a value.
bool TexteVersCardinal(const QString &ATexte, uint32_t &AValeur);
bool TexteVersInteger(const QString &ATexte, int32_t &AValeur);
bool TexteVersBoolean(const QString &ATexte, bool &AValeur);

// The element children of ANoeud, in document order.
QList<TPtr<IElementXml>> ElementsFils(const TPtr<INoeudXml> &ANoeud);
