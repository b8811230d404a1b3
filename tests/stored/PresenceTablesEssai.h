#pragma once

// Which stored tables a base of a product and version has: each case's tags present, the
// others absent.

#include "stored/NetBaseEcoleEssai.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

struct TCasPresenceTables {
    TypeProduitOrlek produit;
    TypeVersion version;
    QStringList stockees, absentes;
};

inline void VerifierPresenceTables(std::initializer_list<TCasPresenceTables> ACas) {
    for (const TCasPresenceTables &c : ACas) {
        TBasesEcole b(false, c.version, c.produit);
        const std::string contexte =
            std::to_string(c.produit) + " " + c.version.EnChaine().toStdString();
        for (const QString &tag : c.stockees)
            EXPECT_TRUE(b.Net->Table(tag)) << contexte << " " << tag.toStdString();
        for (const QString &tag : c.absentes)
            EXPECT_FALSE(b.Net->Table(tag)) << contexte << " " << tag.toStdString();
    }
}
