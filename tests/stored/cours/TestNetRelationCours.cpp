#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetRelationCours.h"

#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

namespace {

uint32_t CreerCours(TBaseEcoleEssai &ABase, TypeParenteCours AParente) {
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    c.Parente = AParente;
    return ABase.XiCours->Creer(c);
}

uint32_t PereDe(const TBasesEcole &AB, uint32_t ACours) {
    return AB.Base->XiCours->GetArticleExistant(ACours)->NumeroCoursPere;
}

} // namespace

// The record: the identifier, the father's, the child's.
TEST(NetRelationCours, OctetsDeLEnregistrement) {
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationCours{1, 2, 3}).toHex().toStdString(),
              (OctetsU32(1) + OctetsU32(2) + OctetsU32(3)).toHex().toStdString());
}

// A relation read gives its child its father; one made in memory too, through the course
// table (its change is recorded like any other).
TEST(NetRelationCours, LeFilsPrendSonPere) {
    TBasesEcole b;
    const uint32_t pere = CreerCours(*b.Base, CoursPere);
    const uint32_t fils = CreerCours(*b.Base, CoursFils);
    b.Base->XiRelationCours->Creer(TypeRelationCours{0, pere, fils});
    EXPECT_EQ(PereDe(b, fils), pere);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(b.Ecrire()).toStdString(), "");
    EXPECT_EQ(PereDe(cible, fils), pere);
    EXPECT_EQ(PereDe(cible, pere), pere);
}

// Damaged files: a child its own father, a child that fathers another relation, a second
// relation of one child. Each leaves its child as the courses' reading left it, with one error
// naming the child; the rows refused are kept for the verifiers (the second relation of a child
// cannot be: the table's child index is unique).
TEST(NetRelationCours, RelationsRefusees) {
    struct Cas {
        const char *nom;
        int refuse; // the rank of the refused relation among those of the file
    };
    for (const Cas &cas : {Cas{"son propre père", 0}, Cas{"père d'une autre relation", 1},
                           Cas{"deuxième relation du fils", 2}}) {
        SCOPED_TRACE(cas.nom);
        TBasesEcole b;
        const uint32_t p = CreerCours(*b.Base, CoursPere);
        const uint32_t f = CreerCours(*b.Base, CoursFils);
        const uint32_t g = CreerCours(*b.Base, CoursFils);
        const auto id = [&](uint32_t ACours) { return b.Base->XiCours->IdentDeNumero(ACours); };
        QList<TypeNetRelationCours> relations;
        switch (cas.refuse) {
        case 0: relations = {{1, id(f), id(f)}}; break;
        // f fathers g, then f is made p's child.
        case 1: relations = {{1, id(f), id(g)}, {2, id(p), id(f)}}; break;
        default: relations = {{1, id(p), id(f)}, {2, id(g), id(f)}}; break;
        }
        const QString tag = QStringLiteral("RELATIONCOURS");
        const QByteArray fichier = RemplacerTable(
            b.Ecrire(), tag,
            TableDeSection(FichierAncien<TypeNetRelationCours>(tag, relations), tag));
        TBasesEcole cible(false);
        const QString erreurs = cible.Lire(fichier);
        EXPECT_EQ(erreurs.count(QStringLiteral("Cours père invalide : %1").arg(f)), 1)
            << erreurs.toStdString();
        const uint32_t attendu = cas.refuse == 2 ? p : 0;
        EXPECT_EQ(PereDe(cible, f), attendu);
        const TXiRelationCours &lues = *cible.Base->XiRelationCours;
        EXPECT_EQ(lues.NombreArticles(), cas.refuse == 2 ? 1 : int(relations.size()));
        if (cas.refuse == 0) {
            EXPECT_NE(lues.RelationDuFils(f), 0u);
        }
    }
}

// In memory the same rules hold: a child its own father, or made the child of a course while it
// fathers another, keeps its father.
TEST(NetRelationCours, RefusEnMemoire) {
    TBasesEcole b;
    const uint32_t s = CreerCours(*b.Base, CoursFils);
    const uint32_t p = CreerCours(*b.Base, CoursPere);
    const uint32_t f = CreerCours(*b.Base, CoursFils);
    const uint32_t g = CreerCours(*b.Base, CoursFils);
    const uint32_t avantS = PereDe(b, s), avantF = PereDe(b, f);
    b.Base->XiRelationCours->Creer(TypeRelationCours{0, s, s});
    EXPECT_EQ(PereDe(b, s), avantS);
    b.Base->XiRelationCours->Creer(TypeRelationCours{0, f, g});
    EXPECT_EQ(PereDe(b, g), f);
    b.Base->XiRelationCours->Creer(TypeRelationCours{0, p, f});
    EXPECT_EQ(PereDe(b, f), avantF);
}

// A replayed change of a relation is no second relation of its child; a replayed creation of
// another relation for the same child is.
TEST(NetRelationCours, CommandesRejouees) {
    TBasesEcole b;
    const uint32_t pere = CreerCours(*b.Base, CoursPere);
    const uint32_t fils = CreerCours(*b.Base, CoursFils);
    const uint32_t n = b.Base->XiRelationCours->Creer(TypeRelationCours{0, pere, fils});
    TNetXi &net = *b.Net->Table(QStringLiteral("RELATIONCOURS"));
    const uint32_t ident = b.Base->XiRelationCours->IdentDeNumero(n);
    const QByteArray enregistrement = net.EnregistrementNet(n);
    EXPECT_EQ(TexteErreur(net.AppliquerCommande(1, ident, enregistrement, false)).toStdString(),
              "");
    QByteArray autre = enregistrement;
    autre.replace(0, 4, OctetsU32(ident + 100));
    EXPECT_TRUE(TexteErreur(net.AppliquerCommande(0, ident + 100, autre, false))
                    .contains(QStringLiteral("Cours père invalide : %1").arg(fils)));
    EXPECT_EQ(PereDe(b, fils), pere);
}
