/*
 * Wraps XML parsing and writing for the tests, so that they can state documents as short texts and
 * compare the results as texts.
 */
#include "services/infobase/DocumentsInfoBaseEssai.h"

#include "services/infobase/CorrespondanceAbstraite.h"

#include <gtest/gtest.h>

TPtr<IDocumentXml> DocumentEssai(const QString &ATexte) {
    TPtr<IDocumentXml> d = CreerDocumentXml();
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; after a
    // failed parse the document is still returned.
    EXPECT_TRUE(d->loadXML(ATexte)) << d->parseError().reason.toStdString();
    return d;
}

TPtr<IElementXml> ElementEssai(const QString &ATexte) {
    return DocumentEssai(ATexte)->documentElement();
}

QString AttributOuAbsent(const TPtr<IElementXml> &AElement, const QString &ANom) {
    // The marker keeps a missing attribute apart from one that is present but empty.
    return AElement->hasAttribute(ANom) ? AElement->getAttribute(ANom) : QStringLiteral("<absent>");
}

void LireElementsEssai(TCorrespondanceBaseXML &ACorrespondance, const QString &AElements) {
    ACorrespondance.LireXML(
        ElementEssai(QStringLiteral("<InfoTAV>") + AElements + QStringLiteral("</InfoTAV>")));
}

QString EcritCorrespondanceEssai(TCorrespondanceBaseXML &ACorrespondance) {
    TPtr<IDocumentXml> d = DocumentEssai(QStringLiteral("<InfoTAV/>"));
    ACorrespondance.EcrireXML(d->documentElement());
    return d->documentElement()->xml();
}
