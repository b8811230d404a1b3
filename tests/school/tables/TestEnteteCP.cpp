#include "school/tables/EnteteCP.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/transactions/BaseTransMemoire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TypeEnteteCP Entete(const QString &ALibelle, TypeOrigineCreationEntete AOrigine = OCE_Utilisateur) {
    TypeEnteteCP r{};
    r.Libelle = ALibelle;
    r.OrigineCreation = AOrigine;
    return r;
}

struct TEntetesEssai : ::testing::Test {
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    TXiEnteteCP Entetes;

    void SetUp() override { Stockage->AjouterTable(Entetes); }
    void TearDown() override { Stockage->RetirerTable(Entetes); }
};
} // namespace

TEST_F(TEntetesEssai, Cles) {
    const uint32_t principal = Entetes.Creer(Entete(u"Principal"_s, OCE_Pre_Principal));
    const uint32_t a = Entetes.Creer(Entete(u"Bulletins"_s));
    const uint32_t b = Entetes.Creer(Entete(u"Relevés"_s));
    EXPECT_THROW(Entetes.Creer(Entete(u"Bulletins"_s)), EExceptionCreationImpossible);
    // The origin key holds the main header alone: a second one is refused, user headers
    // never meet in it.
    EXPECT_THROW(Entetes.Creer(Entete(u"Autre"_s, OCE_Pre_Principal)),
                 EExceptionCreationImpossible);
    TypeEnteteCP promu = *Entetes.GetArticleExistant(a);
    promu.OrigineCreation = OCE_Pre_Principal;
    EXPECT_THROW(Entetes.Modifier(a, promu), EExceptionModificationImpossible);
    EXPECT_EQ(Entetes.NombreArticles(), 3);
    const struct {
        TypeOrigineCreationEntete origine;
        TypeModeIndexation mode;
    } modes[] = {{OCE_Utilisateur, TypeModeIndexation::modeNonIndexe},
                 {OCE_Pre_Principal, TypeModeIndexation::modeUnique}};
    for (const auto &m : modes)
        EXPECT_EQ(Entetes.ModeIndexOrigineCreation(Entete(u"x"_s, m.origine)), m.mode) << m.origine;

    EXPECT_EQ(Entetes.NumeroDeLibelle(u"Principal"_s), principal);
    EXPECT_EQ(Entetes.NumeroDeLibelle(u"Relevés"_s), b);
    EXPECT_EQ(Entetes.NumeroDeLibelle(u"Inconnu"_s), 0u);
    EXPECT_EQ(Entetes.NumeroDeLibelle(QString()), 0u);

    // Once the main header is gone, another row may become it.
    Entetes.Supprimer(TCardinalDynArray{principal});
    Entetes.Modifier(a, promu);
    EXPECT_EQ(Entetes.GetArticleExistant(a)->OrigineCreation, OCE_Pre_Principal);
}

TEST_F(TEntetesEssai, EnteteParDefaut) {
    const uint32_t principal = Entetes.Creer(Entete(u"Principal"_s, OCE_Pre_Principal));
    const uint32_t autre = Entetes.Creer(Entete(u"Autre"_s));
    EXPECT_EQ(Entetes.NumeroEnteteParDefaut(), 0u);
    EXPECT_TRUE(Entetes.EstSupprimable(principal));
    Entetes.SetNumeroEnteteParDefaut(principal);
    EXPECT_FALSE(Entetes.EstSupprimable(principal));
    EXPECT_TRUE(Entetes.EstModifiable(principal));
    EXPECT_TRUE(Entetes.EstSupprimable(autre));
    {
        const TPtr<ITransactionBase> tr = Stockage->DebuterTransaction(false);
        Entetes.SetNumeroEnteteParDefaut(autre);
        EXPECT_TRUE(Entetes.EstSupprimable(principal));
        tr->Rollback();
    }
    EXPECT_EQ(Entetes.NumeroEnteteParDefaut(), principal);
    EXPECT_FALSE(Entetes.EstSupprimable(principal));

    Entetes.Vider();
    EXPECT_EQ(Entetes.NumeroEnteteParDefaut(), 0u);
    // Numbers are handed out again; none is kept from deletion.
    for (const uint32_t n : {Entetes.Creer(Entete(u"Principal"_s, OCE_Pre_Principal)),
                             Entetes.Creer(Entete(u"Autre"_s)), principal})
        EXPECT_TRUE(Entetes.EstSupprimable(n)) << n;
}

TEST(EnteteCP, ValeursInitiales) {
    TXiEnteteCP t;
    TypeEnteteCP r = Entete(u"x"_s, OCE_Pre_Principal);
    r.Texte[0] = u"ligne"_s;
    r.Couleur.fill(7);
    r.Logo = QByteArray("png");
    r.AlignementTexte = at_Droit;
    t.ValeursParDefautDe(r);

    EXPECT_EQ(r.OrigineCreation, OCE_Utilisateur);
    EXPECT_EQ(r.Libelle, QString());
    EXPECT_TRUE(r.AfficherLeLogo);
    EXPECT_EQ(r.TailleR, 94u);
    EXPECT_EQ(r.TailleB, 94u);
    EXPECT_TRUE(r.AfficherLeTexte && r.Proportions && r.AffichageADroite && r.AffichageCadre);
    EXPECT_EQ(r.AlignementTexte, at_Gauche);
    EXPECT_EQ(r.AutorisationTexte, (TypeLogoAutorisationTexte{true, true, true, true, true}));
    EXPECT_EQ(r.Height, (TypeLogoTaille{9, 9, 8, 8, 8}));
    EXPECT_EQ(r.Style, (TypeLogoStyle{2, 2, 0, 1, 0}));
    // The rest is the generic empty row.
    EXPECT_EQ(r.Texte, TypeLogoTexte{});
    EXPECT_EQ(r.Police, TypeLogoPolice{});
    EXPECT_EQ(r.Couleur, TypeLogoCouleur{});
    EXPECT_TRUE(r.Logo.isEmpty());

    // A header made from it goes in as a user's header.
    r.Libelle = u"Nouvel en-tête"_s;
    const uint32_t n = t.Creer(r);
    EXPECT_EQ(t.GetArticleExistant(n)->Height, (TypeLogoTaille{9, 9, 8, 8, 8}));
}
