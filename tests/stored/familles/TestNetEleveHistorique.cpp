/*
 * Checks that past pupils survive a write and a read, in which product versions their table is
 * stored, and that names are unreadable in the file from 27 but in clear before.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetEleveHistorique.h"

#include "school/familles/EleveHistorique.h"

#include <gtest/gtest.h>

namespace {

const QString KTagEleveHistorique = QStringLiteral("ELEVEHISTORIQUE");

} // namespace

// Every field travels, enciphered from 27.
TEST(NetEleveHistorique, AllerRetourChiffre) {
    TBasesEcole b;
    b.Base->XiEleveHistorique->Creer(TypeEleveHistorique{
        0, QStringLiteral("DURAND"), QStringLiteral("Léa 😀"), 39000, QStringLiteral("123AB")});
    // The zero date and empty last text cover a record that is only partly filled.
    b.Base->XiEleveHistorique->Creer(
        TypeEleveHistorique{0, QStringLiteral("PETIT"), QStringLiteral("Marc"), 0, QString()});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    const QByteArray element = TableDeSection(b.Ecrire(), KTagEleveHistorique);
    // An empty table would make the next check pass without proving anything.
    ASSERT_FALSE(element.isEmpty());
    EXPECT_FALSE(element.contains(QByteArrayLiteral("DURAND")));
}

// Where the table is stored, and in clear below 27.
TEST(NetEleveHistorique, VersionsEtChiffrement) {
    struct Cas {
        TypeVersion version;
        TypeProduitOrlek produit;
        bool stocke;
    };
    // For three products the rows frame the first stored version: 20 for PKV_DIZUDO, 16 for
    // PKV_TAV, 12 for PKV_DORVANE.
    for (const Cas &c : {Cas{{19, 0, 0, 0}, PKV_DIZUDO, false},
                         Cas{{20, 0, 0, 0}, PKV_DIZUDO, true}, Cas{{15, 0, 0, 0}, PKV_TAV, false},
                         Cas{{16, 0, 0, 0}, PKV_TAV, true}, Cas{{11, 0, 0, 0}, PKV_DORVANE, false},
                         Cas{{12, 0, 0, 0}, PKV_DORVANE, true}, Cas{{5, 0, 0, 0}, PKV_QA, true}}) {
        SCOPED_TRACE(c.version.EnChaine().toStdString() + " " + std::to_string(c.produit));
        TBasesEcole b(false, c.version, c.produit);
        EXPECT_EQ(b.Net->Table(KTagEleveHistorique) != nullptr, c.stocke);
    }
    for (const TypeVersion &v : {TypeVersion{26, 9, 0, 0}, TypeVersion{27, 0, 0, 0}}) {
        TBasesEcole b(false, v);
        // The file is built with the base itself, so that it follows that base's version.
        const QByteArray f = FichierAncien<TypeNetEleveHistorique>(
            b, KTagEleveHistorique,
            {{3, QStringLiteral("DURAND"), QStringLiteral("Léa"), 39000, QString()}});
        // For 26.9 the name must be found in the bytes; for 27.0, which is not less than 27, it
        // must be absent.
        EXPECT_EQ(f.contains(QByteArrayLiteral("DURAND")), v < TypeVersion{27});
        EXPECT_EQ(b.Lire(f).toStdString(), "");
        EXPECT_EQ(b.Base->XiEleveHistorique->NombreArticles(), 1);
    }
}
