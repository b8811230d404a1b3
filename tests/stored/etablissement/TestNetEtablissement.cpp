#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetEtablissement.h"

#include "school/etablissement/Etablissement.h"

#include <gtest/gtest.h>

namespace {

TypeEtablissement Etablissement(const QString &ANom, const QString &ARne) {
    TypeEtablissement e{};
    e.Nom = ANom;
    e.Abreviation = QStringLiteral("Abr");
    e.Sigle = QStringLiteral("LGT");
    e.Utilisation = TypeUtilisationsEtablissement{UE_Eleve, UE_VSprof};
    e.NumeroRNE = ARne;
    e.Academie = QStringLiteral("Créteil");
    e.Statut = SE_Prive;
    e.NumeroSIRET = QStringLiteral("12345678900011");
    e.REPPlus = true;
    e.CodeSIDISede = QStringLiteral("SIDI-7");
    return e;
}

// The layouts before 2017 share their first fields; each fills one more of the last ones.
template <class TNet> TNet Ancien(uint32_t AIdent, const QString &ANom) {
    TNet n{};
    n.Ident = AIdent;
    n.Nom = ANom;
    n.Utilisation = TypeUtilisationsEtablissement{UE_Accueil};
    n.NumeroRNE = QStringLiteral("0750001A");
    n.Academie = QStringLiteral("Paris");
    // Only the low byte is the status.
    n.Statut = 0x0101;
    return n;
}

const TypeEtablissement *Lu(const TBasesEcole &ACible, const QString &ARne) {
    const uint32_t n = ACible.Base->XiEtablissement->NumeroDeRNE(ARne);
    return n ? ACible.Base->XiEtablissement->GetArticleExistant(n) : nullptr;
}

} // namespace

TEST(NetEtablissement, AllerRetour) {
    TBasesEcole b;
    b.Base->XiEtablissement->Creer(
        Etablissement(QStringLiteral("Lycée Hélène 😀"), QStringLiteral("0930001X")));
    TypeEtablissement sans = Etablissement(QStringLiteral("Collège"), QString());
    sans.Statut = SE_Public;
    sans.REPPlus = false;
    b.Base->XiEtablissement->Creer(sans);
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// What each older layout lacks reads empty (the flag false); the status from its low byte.
TEST(NetEtablissement, AnciennesFormes) {
    auto avant2017 = Ancien<TypeNetEtablissementAvant2017_0_0>(4, QStringLiteral("A"));
    avant2017.NumeroSIRET = QStringLiteral("111");
    avant2017.REPPlus = true;
    auto avant27 = Ancien<TypeNetEtablissementAvant27_0_0>(5, QStringLiteral("B"));
    avant27.NumeroSIRET = QStringLiteral("222");
    const auto avant26 = Ancien<TypeNetEtablissementAvant26_0_0>(6, QStringLiteral("C"));
    struct Cas {
        TypeVersion version;
        QByteArray fichier;
        QString siret;
        bool repPlus;
    };
    const QString tag = QStringLiteral("ETABLISSEMENT");
    const Cas cas[] = {
        {{2016, 0, 3, 0},
         FichierAncien<TypeNetEtablissementAvant2017_0_0>(tag, {avant2017}),
         QStringLiteral("111"),
         true},
        {{26, 4, 0, 0},
         FichierAncien<TypeNetEtablissementAvant27_0_0>(tag, {avant27}),
         QStringLiteral("222"),
         false},
        {{25, 0, 0, 0},
         FichierAncien<TypeNetEtablissementAvant26_0_0>(tag, {avant26}),
         QString(),
         false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.version.EnChaine().toStdString());
        TBasesEcole cible(false, c.version);
        EXPECT_EQ(cible.Lire(c.fichier), QString());
        const TypeEtablissement *e = Lu(cible, QStringLiteral("0750001A"));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Academie, QStringLiteral("Paris"));
        EXPECT_EQ(e->Utilisation, TypeUtilisationsEtablissement{UE_Accueil});
        EXPECT_EQ(e->Statut, SE_Prive);
        EXPECT_EQ(e->NumeroSIRET, c.siret);
        EXPECT_EQ(e->REPPlus, c.repPlus);
        EXPECT_EQ(e->CodeSIDISede, QString());
    }
}

// 26 itself takes the layout of 26, 27 that of 27.
TEST(NetEtablissement, ChoixDeLaForme) {
    struct Cas {
        TypeVersion version;
        QString classe;
    };
    const Cas cas[] = {
        {{25, 9, 0, 0}, QStringLiteral("TNetEtablissementAvant26_0_0")},
        {{26, 0, 0, 0}, QStringLiteral("TNetEtablissementAvant27_0_0")},
        {{27, 0, 0, 0}, QStringLiteral("TNetEtablissementAvant2017_0_0")},
        {{2017, 0, 0, 0}, QStringLiteral("TNetEtablissement")},
    };
    for (const Cas &c : cas) {
        TBasesEcole b(false, c.version);
        const TNetXi *t = b.Net->Table(QStringLiteral("ETABLISSEMENT"));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ClassName(), c.classe) << c.version.EnChaine().toStdString();
    }
    // Stored from 20 in a Dizudo base only.
    EXPECT_EQ(
        TBasesEcole(false, {19, 9, 0, 0}, PKV_DIZUDO).Net->Table(QStringLiteral("ETABLISSEMENT")),
        nullptr);
}

TEST(NetEtablissement, UnArticleEndommageEstRefuseSousSonTag) {
    TBasesEcole b;
    b.Base->XiEtablissement->Creer(
        Etablissement(QStringLiteral("Lycée"), QStringLiteral("0930001X")));
    const QByteArray section =
        Endommager<TypeNetEtablissement>(b.Ecrire(), QStringLiteral("ETABLISSEMENT"), 1);
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(section);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("ETABLISSEMENT - Canary article non vérifié")))
        << erreurs.toStdString();
    EXPECT_EQ(cible.Base->XiEtablissement->NombreArticles(), 1);
}
