#include "stored/NetBaseEcoleEssai.h"

#include "stored/restauration/NetInternetAliment.h"
#include "stored/restauration/NetInternetRelationRepasAliment.h"
#include "stored/restauration/NetInternetRepas.h"

#include "school/restauration/InternetAliment.h"
#include "school/restauration/InternetRelationRepasAliment.h"
#include "school/restauration/InternetRepas.h"

#include <gtest/gtest.h>

// The published menus: the foods, the meals and the foods of a meal.

TEST(NetInternetRepas, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const uint32_t aliment =
        e.XiInternetAliment->Creer(TypeInternetAliment{0, QStringLiteral("Gratin 😀"), Fromage});
    e.XiInternetAliment->Creer(TypeInternetAliment{0, QStringLiteral("Eau"), Boisson});
    const uint32_t repas = e.XiInternetRepas->Creer(
        TypeInternetRepas{0, 45000, RepasSoir, QStringLiteral("Dîner 😀"), true});
    e.XiInternetRepas->Creer(TypeInternetRepas{0, 45000, RepasMidi, QString(), false});
    e.XiInternetRelationRepasAliment->Creer(TypeInternetRelationRepasAliment{0, repas, aliment});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 27 the meal was told by its time: a whole day is the midday meal, any fraction the
// evening's, and the day is the stored date truncated toward zero (before 1899-12-30 too).
TEST(NetInternetRepas, RepasAvant27) {
    const struct {
        double Stockee;
        double Jour;
        TypeGenreRepasEleve Genre;
    } cas[] = {{45000.0, 45000, RepasMidi},
               {45000.25, 45000, RepasSoir},
               {-1.5, -1, RepasSoir},
               {-2.0, -2, RepasMidi}};
    QList<TypeNetInternetRepasAvant27> stockes;
    uint32_t ident = 0;
    for (const auto &c : cas)
        stockes.append({++ident, c.Stockee, QStringLiteral("Repas %1").arg(ident), ident % 2 == 0});
    TBasesEcole cible(false, {26, 0, 0, 0});
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetInternetRepasAvant27>(QStringLiteral("INTERNETREPAS"),
                                                                   stockes))
                  .toStdString(),
              "");
    ident = 0;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Stockee);
        const uint32_t n = cible.Base->XiInternetRepas->NumeroDeIdent(++ident);
        ASSERT_NE(n, 0u);
        const TypeInternetRepas *r = cible.Base->XiInternetRepas->GetArticleExistant(n);
        EXPECT_EQ(r->Date, c.Jour);
        EXPECT_EQ(r->GenreRepas, c.Genre);
        EXPECT_EQ(r->Nom, QStringLiteral("Repas %1").arg(ident));
        EXPECT_EQ(r->Publie, ident % 2 == 0);
    }
}

// A food of no meal, or a meal of no food, is a broken reference.
TEST(NetInternetRepas, RelationSansRepas) {
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetInternetRelationRepasAliment>(
        QStringLiteral("INTERNETRELATIONREPASALIMENT"), {{1, 0, 0}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("INTERNETRELATIONREPASALIMENT")))
        << erreurs.toStdString();
}

// A Tav base of 16 holds the meal tables; a Dizudo one from 20.
TEST(NetInternetRepas, VersionsSelonProduit) {
    for (const QString &tag :
         {QStringLiteral("INTERNETREPAS"), QStringLiteral("INTERNETRELATIONREPASALIMENT")})
        EXPECT_EQ(CasStockageFaux(tag, {{PKV_TAV, {15, 0, 0, 0}, false},
                                        {PKV_TAV, {16, 0, 0, 0}, true},
                                        {PKV_DIZUDO, {19, 0, 0, 0}, false},
                                        {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                        {PKV_DORVANE, {10, 0, 0, 0}, true}})
                      .toStdString(),
                  "")
            << tag.toStdString();
}
