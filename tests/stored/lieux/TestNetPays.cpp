/*
 * Checks the countries table: a write and a read with accents, an emoji and empty texts, the bytes
 * of an empty table, its presence by product and version, and the reading of a damaged file. The
 * damaged case needs two rows, so that one can be spoilt and the other still looked for.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/lieux/NetPays.h"

#include "school/lieux/Pays.h"

#include "data/net/PersistanceBidonPourIdentsAuto.h"

#include <gtest/gtest.h>

namespace {

uint32_t CreerPays(TBaseEcoleEssai &B, const QString &ACode, const QString &ANom,
                   const QString &ANationalite) {
    return B.XiPays->Creer(TypePays{0, ACode, ANom, ANationalite});
}

} // namespace

TEST(NetPays, AllerRetour) {
    TBasesEcole b;
    CreerPays(*b.Base, QStringLiteral("CL"), QStringLiteral("Chili"), QStringLiteral("chilienne"));
    CreerPays(*b.Base, QString(), QStringLiteral("Côte d'Ivoire"), QStringLiteral("ivoirienne"));
    CreerPays(*b.Base, QStringLiteral("ÅL"), QStringLiteral("Åland 😀"), QString());
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// An empty table is still written under its tag: eight zero bytes and no record.
TEST(NetPays, UneTableVideNEcritQueSonEntete) {
    TBasesEcole b(false);
    const QByteArray table = TableDeSection(b.Ecrire(), QStringLiteral("PAYS"));
    EXPECT_EQ(table, QByteArray(8, '\0'));
}

// Stored from 20 in a Dizudo base, in every version of the other products.
TEST(NetPays, VersionMinimaleSelonLeProduit) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    };
    // For Dizudo, {20} is expected to be absent and {20, 0, 0, 0} present, so the two forms do not
    // compare as equal and the number of parts given matters.
    const Cas cas[] = {
        {PKV_DIZUDO, {19, 9}, false}, {PKV_DIZUDO, {20}, false}, {PKV_DIZUDO, {20, 0, 0, 0}, true},
        {PKV_TAV, {19}, true},        {PKV_DORVANE, {5}, true},  {PKV_NONASSIGNE, {5}, true},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("PAYS")) != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
        // The rest of the loop concerns the bases that do not store the table.
        if (c.stocke) continue;
        // Not stored: the table still numbers its rows, in memory only.
        EXPECT_TRUE(dynamic_cast<TPersistanceBidonPourIdentsAuto *>(b.Base->XiPays->Persistance()));
        const uint32_t n = CreerPays(*b.Base, QStringLiteral("PE"), QStringLiteral("Pérou"),
                                     QStringLiteral("péruvienne"));
        // A row gets an ident other than 0 even here, so other code can go on using idents
        // whatever the version.
        EXPECT_NE(b.Base->XiPays->IdentDeNumero(n), 0u);
    }
}

TEST(NetPays, UnArticleEndommageEstRefuseSousSonTag) {
    TBasesEcole b;
    CreerPays(*b.Base, QStringLiteral("CL"), QStringLiteral("Chili"), QStringLiteral("chilienne"));
    CreerPays(*b.Base, QStringLiteral("PE"), QStringLiteral("Pérou"), QStringLiteral("péruvienne"));
    // Index 1 is the second record, Pérou, so Chili comes before the damage and must still be
    // found.
    const QByteArray section = Endommager<TypeNetPays>(b.Ecrire(), QStringLiteral("PAYS"), 1);
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(section);
    // The message has to begin with the table's tag, which tells the reader of the report where
    // the file is damaged.
    EXPECT_TRUE(erreurs.contains(QStringLiteral("PAYS - Canary article non vérifié")))
        << erreurs.toStdString();
    // The record before the damaged one was read.
    EXPECT_NE(cible.Base->XiPays->NumeroDeNom(QStringLiteral("Chili")), 0u);
}
