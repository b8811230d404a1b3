#pragma once

// Small documents for the InfoBase tests: a text parsed into a document, and the first
// element of a document.

#include "core/xml/DomXml.h"

class TCorrespondanceBaseXML;

#include <QString>

// The document of the text; the test fails when it does not parse.
TPtr<IDocumentXml> DocumentEssai(const QString &ATexte);
// The document element of the text.
TPtr<IElementXml> ElementEssai(const QString &ATexte);
// The element's attribute, or "<absent>".
QString AttributOuAbsent(const TPtr<IElementXml> &AElement, const QString &ANom);
// The correspondence reads the elements given as the children of a root "InfoTAV".
void LireElementsEssai(TCorrespondanceBaseXML &ACorrespondance, const QString &AElements);
// What the correspondence writes under a root "InfoTAV", that root included.
QString EcritCorrespondanceEssai(TCorrespondanceBaseXML &ACorrespondance);
