#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetMemoCours.h"

#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"

#include <gtest/gtest.h>

// The weeks kept bit for bit, the first and the last cycle included.
TEST(NetMemoCours, AllerRetourEtSemaines) {
    TBasesEcole b;
    TypeCours c;
    b.Base->XiCours->ValeursParDefautDe(c);
    const uint32_t cours = b.Base->XiCours->Creer(c);
    const TypeDomaine semaines(uint64_t(0x4000000000000002) | 0x0F0);
    b.Base->XiMemoCours->Creer(TypeMemoCours{0, QStringLiteral("Salle 😀"), cours, semaines});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    TypeNetMemoCours n{};
    n.Domaine = semaines;
    EXPECT_EQ(OctetsEnregistrement(n).right(8).toHex().toStdString(), "f200000000000040");
}

// A memo of no course is written with 0 and a writing error; that 0 reads back without one.
TEST(NetMemoCours, CoursAbsent) {
    TBasesEcole b;
    // Straight into the table: its checked writes refuse a memo of no course.
    const TypeMemoCours seul{7, QStringLiteral("Seul"), 0, TypeDomaine()};
    b.Base->XiMemoCours->CreerArticle(&seul);
    QString erreurs;
    const QByteArray section = b.Ecrire(&erreurs);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiCours"))) << erreurs.toStdString();
    TBasesEcole cible(false);
    EXPECT_EQ(cible
                  .Lire(RemplacerTable({}, QStringLiteral("MEMOCOURS"),
                                       TableDeSection(section, QStringLiteral("MEMOCOURS"))))
                  .toStdString(),
              "");
    EXPECT_EQ(cible.Base->XiMemoCours->NombreArticles(), 1);
}
