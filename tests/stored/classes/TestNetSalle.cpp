#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetSalle.h"

#include "school/classes/Salle.h"
#include "school/etablissement/Etablissement.h"

#include <gtest/gtest.h>

namespace {

uint32_t CreerSalle(TBaseEcoleEssai &ABase, const QString &ANom, int32_t AOccurrences) {
    TypeSalle s;
    ABase.XiSalle->ValeursParDefautDe(s);
    s.Nom = ANom;
    s.NombreDOccurences = AOccurrences;
    s.Capacite = 35;
    s.Infos = QStringLiteral("Vidéoprojecteur 😀");
    s.NumeroSite = 0;
    return ABase.XiSalle->Creer(s);
}

const TypeSalle *Lue(const TBasesEcole &ACible, const QString &ANom) {
    const uint32_t n = ACible.Base->XiSalle->NumeroSalleDeNom(ANom);
    return n ? ACible.Base->XiSalle->GetArticleExistant(n) : nullptr;
}

template <class TNet> TNet Ancienne(uint32_t AIdent, const QString &ANom) {
    TNet n{};
    n.Ident = AIdent;
    n.Nom = ANom;
    // Unsigned in the older layouts: read bit for bit.
    n.NombreDOccurences = 0xFFFFFFFF;
    n.Capacite = 24;
    n.Infos = QStringLiteral("étage 2");
    return n;
}

} // namespace

TEST(NetSalle, AllerRetour) {
    TBasesEcole b;
    CreerSalle(*b.Base, QStringLiteral("S101"), 1);
    CreerSalle(*b.Base, QStringLiteral("Gymnase Hélène"), 3);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The records of a base of 2017 are encrypted: the room's name is nowhere in the clear, though
// the same text is in the clear in a table stored plain.
TEST(NetSalle, Chiffree) {
    TBasesEcole b;
    const QString nom = QStringLiteral("TEXTEENCLAIR");
    TypeSalle s;
    b.Base->XiSalle->ValeursParDefautDe(s);
    s.Nom = nom;
    s.NumeroSite = 0;
    b.Base->XiSalle->Creer(s);
    TypeEtablissement e{};
    e.Nom = nom;
    e.NumeroRNE = QStringLiteral("0930001X");
    b.Base->XiEtablissement->Creer(e);
    const QByteArray section = b.Ecrire();
    auto enClair = [&](const QString &ATag) {
        const QByteArray table = TableDeSection(section, ATag);
        return table.contains(nom.toUtf8()) ||
               table.contains(
                   QByteArray(reinterpret_cast<const char *>(nom.utf16()), 2 * nom.size()));
    };
    EXPECT_TRUE(enClair(QStringLiteral("ETABLISSEMENT")));
    EXPECT_FALSE(enClair(QStringLiteral("SALLE")));
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(section), QString());
    EXPECT_NE(cible.Base->XiSalle->NumeroSalleDeNom(nom), 0u);
}

// The older layouts: the count bit for bit, no contact details; the partner identifier and
// the manager's address of a file below 27 are not kept.
TEST(NetSalle, AnciennesFormes) {
    auto avant27 = Ancienne<TypeNetSalleAvant27_0_0>(8, QStringLiteral("B12"));
    avant27.EmailResponsable = QStringLiteral("a@b.fr");
    avant27.IDPartenaire = QStringLiteral("P-1");
    struct Cas {
        TypeVersion version;
        QByteArray fichier;
    };
    const QString tag = QStringLiteral("SALLE");
    const Cas cas[] = {
        {{2016, 0, 0, 0},
         FichierAncien<TypeNetSalleAvant2017>(
             tag, {Ancienne<TypeNetSalleAvant2017>(7, QStringLiteral("B12"))})},
        {{26, 0, 0, 0}, FichierAncien<TypeNetSalleAvant27_0_0>(tag, {avant27})},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.version.EnChaine().toStdString());
        TBasesEcole cible(false, c.version);
        EXPECT_EQ(cible.Lire(c.fichier), QString());
        const TypeSalle *s = Lue(cible, QStringLiteral("B12"));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->NombreDOccurences, -1);
        EXPECT_EQ(s->Capacite, 24u);
        EXPECT_EQ(s->Infos, QStringLiteral("étage 2"));
        EXPECT_EQ(s->NumeroCoordonnees, 0u);
        // The unnamed room was made after the reading.
        EXPECT_NE(cible.Base->XiSalle->NumeroSalleVide(), 0u);
    }
}

// A base without one gets the unnamed room; only checking makes nothing; a second run makes
// nothing.
TEST(NetSalle, SalleSansNom) {
    TBasesEcole b(false);
    TXiSalle &t = *b.Base->XiSalle;
    b.Base->TraiterArticlesInitiaux(TXiSalle::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.NumeroSalleVide(), 0u);
    b.Base->TraiterArticlesInitiaux(TXiSalle::ClassType(), false);
    ASSERT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.NumeroSalleVide(), t.NumeroSalleDeNom(QString()));
    EXPECT_NE(t.NumeroSalleVide(), 0u);
    b.Base->TraiterArticlesInitiaux(TXiSalle::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 1);
}

TEST(NetSalle, UnArticleEndommageEstRefuseSousSonTag) {
    TBasesEcole b;
    CreerSalle(*b.Base, QStringLiteral("S101"), 1);
    // The first record's marker: the encrypted records before another one are not skipped here.
    const QByteArray section = Endommager<TypeNetSalle>(b.Ecrire(), QStringLiteral("SALLE"), 0);
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(section);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("SALLE - Canary article non vérifié")))
        << erreurs.toStdString();
}
