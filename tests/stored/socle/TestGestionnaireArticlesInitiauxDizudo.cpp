/*
 * Checks how fixed countries get into a base when its initial rows are treated, and where a
 * refused creation is reported. The manager defined here obtains France, then runs a step that
 * throws, then obtains Belgique; both tests register it for the PAYS table before anything runs
 * it. The first test starts the treatment itself, once checking and twice for real, and takes the
 * errors from the manager. The second lets the reading of a file start it and looks for the same
 * error in the text that reading returns.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"

#include "school/lieux/Pays.h"

#include <gtest/gtest.h>

namespace {

// Three fixed countries: found by code (their origin here), else by name (given the code),
// else created; the second one's creation is refused.
class TGestionnairePaysEssai : public TGestionnaireArticlesInitiauxDizudo {
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    uint32_t France = 0, Belgique = 0;
    void CreerArticlesInitiaux(bool AVerificationSeule) override {
        France = Pays(AVerificationSeule, QStringLiteral("FR"), QStringLiteral("France"));
        // The throw sits between the two rows, so Belgique gets a number only if Essayer lets the
        // method go on past the exception.
        Essayer([]() -> uint32_t { throw Exception(QStringLiteral("création refusée")); });
        Belgique = Pays(AVerificationSeule, QStringLiteral("BE"), QStringLiteral("Belgique"));
    }

private:
    uint32_t Pays(bool AVerificationSeule, const QString &ACode, const QString &ANom) {
        TXiPays *t = BaseViVur()->XiPays;
        return ArticleFixe(
            AVerificationSeule, [&] { return t->NumeroDeCode(ACode); },
            [&] { return t->NumeroDeNom(ANom); },
            [&](uint32_t n) {
                // A copy of the whole row is changed and handed back, so the other fields survive:
                // the user's France goes from an empty code to FR and stays "française".
                TypePays p = *t->GetArticleExistant(n);
                p.Code = ACode;
                t->Modifier(n, p);
            },
            [&] {
                return t->Creer(TypePays{0, ACode, ANom, ANom + QStringLiteral("-nat")});
            });
    }
};

} // namespace

TEST(GestionnaireArticlesInitiauxDizudo, LignesFixesEtEchecsSignales) {
    TBasesEcole b(false);
    TXiPays *t = b.Base->XiPays;
    // A user's row of a fixed row's name takes the fixed row's origin.
    const uint32_t france =
        t->Creer(TypePays{0, QString(), QStringLiteral("France"), QStringLiteral("française")});
    const auto g = Creer<TGestionnairePaysEssai>(b.Base.get(), QStringLiteral("PAYS"));
    DeclarerGestionnaireArticlesInitiaux(*b.Net, b.Net->Table(QStringLiteral("PAYS")),
                                         TXiPays::ClassType(), g);
    // Only checking: nothing made, nothing changed.
    b.Base->TraiterArticlesInitiaux(TXiPays::ClassType(), true);
    EXPECT_EQ(t->NombreArticles(), 1);
    EXPECT_EQ(t->GetArticleExistant(france)->Code, QString());
    EXPECT_EQ(g->Belgique, 0u);
    // Taken here so that the exact text compared below comes from the second pass alone.
    g->PrendreErreurs();

    b.Base->TraiterArticlesInitiaux(TXiPays::ClassType(), false);
    EXPECT_EQ(g->France, france);
    EXPECT_EQ(t->GetArticleExistant(france)->Code, QStringLiteral("FR"));
    // The refused row does not stop the next one, and is reported under the table.
    EXPECT_NE(g->Belgique, 0u);
    // Two rows, not three: France is the user's row with its code filled in, and only Belgique is
    // new.
    EXPECT_EQ(t->NombreArticles(), 2);
    EXPECT_EQ(TexteErreur(g->PrendreErreurs()),
              QStringLiteral("Articles initiaux PAYS : création refusée"));

    // Again: nothing new.
    b.Base->TraiterArticlesInitiaux(TXiPays::ClassType(), false);
    EXPECT_EQ(t->NombreArticles(), 2);
}

TEST(GestionnaireArticlesInitiauxDizudo, LesEchecsVontAuxErreursDeLaLecture) {
    TBasesEcole source;
    const QByteArray section = source.Ecrire();
    TBasesEcole b(false);
    DeclarerGestionnaireArticlesInitiaux(
        *b.Net, b.Net->Table(QStringLiteral("PAYS")), TXiPays::ClassType(),
        Creer<TGestionnairePaysEssai>(b.Base.get(), QStringLiteral("PAYS")));
    // No direct call to TraiterArticlesInitiaux here: the reading itself has to run the manager
    // registered above.
    const QString erreurs = b.Lire(section);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Articles initiaux PAYS : création refusée")))
        << erreurs.toStdString();
    EXPECT_NE(b.Base->XiPays->NumeroDeNom(QStringLiteral("Belgique")), 0u);
}
