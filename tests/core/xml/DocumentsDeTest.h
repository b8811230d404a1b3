#pragma once

#include "core/xml/DomXml.h"

#include <gtest/gtest.h>

// The document of a text that must load.
inline TPtr<IDocumentXml> LireDocument(const QString &ATexte, bool APreserverBlancs = false) {
    TPtr<IDocumentXml> d = CreerDocumentXml();
    d->setPreserveWhiteSpace(APreserverBlancs);
    EXPECT_TRUE(d->loadXML(ATexte)) << d->parseError().reason.toStdString();
    return d;
}
