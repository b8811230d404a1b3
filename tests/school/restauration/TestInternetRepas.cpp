/*
 * Exercises menus, foods and the links joining them, on a test base built anew for each test. The
 * fixture's helpers create records with identifier 0 and return the identifier they receive, which
 * later calls pass on to links, lookups and deletions. The tests cover refused duplicates,
 * references to nothing, deletion of records in use and renaming on a name clash.
 */
#include "school/restauration/InternetAliment.h"
#include "school/restauration/InternetRelationRepasAliment.h"
#include "school/restauration/InternetRepas.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/restauration/GenrePlat.h"
#include "school/types/GenreRepasEleve.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TRepasEssai : ::testing::Test {
    // Must stay declared before the references below, since members initialise in declaration
    // order and these dereference it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiInternetRepas &R = *Base->XiInternetRepas;
    TXiInternetAliment &A = *Base->XiInternetAliment;
    TXiInternetRelationRepasAliment &L = *Base->XiInternetRelationRepasAliment;
    uint32_t Repas(double ADate, TypeGenreRepasEleve AGenre) {
        return R.Creer(TypeInternetRepas{0, ADate, AGenre, u"Menu"_s, true});
    }
    uint32_t Aliment(const QString &ANom, TypeGenrePlat APlat = PlatPrincipal) {
        return A.Creer(TypeInternetAliment{0, ANom, APlat});
    }
    uint32_t Lien(uint32_t ARepas, uint32_t AAliment) {
        return L.Creer(TypeInternetRelationRepasAliment{0, ARepas, AAliment});
    }
};
} // namespace

TEST_F(TRepasEssai, UnMenuParJourEtRepas) {
    const double lundi = 46000;
    Repas(lundi, RepasMidi);
    EXPECT_THROW(Repas(lundi, RepasMidi), EExceptionCreationImpossible);
    EXPECT_NE(Repas(lundi, RepasSoir), 0u);
    EXPECT_NE(Repas(lundi + 1, RepasMidi), 0u);
    // Day and meal together form the key, so the refused second lunch adds nothing: 46000 midday,
    // 46000 evening, 46001 midday.
    EXPECT_EQ(R.NombreArticles(), 3);
}

TEST_F(TRepasEssai, AlimentsDUnMenu) {
    const uint32_t midi = Repas(46000, RepasMidi), soir = Repas(46000, RepasSoir);
    const uint32_t pates = Aliment(u"Pâtes"_s), pomme = Aliment(u"Pomme"_s, Dessert);
    const uint32_t midiPomme = Lien(midi, pomme), midiPates = Lien(midi, pates);
    const uint32_t soirPomme = Lien(soir, pomme);
    EXPECT_THROW(Lien(midi, pomme), EExceptionCreationImpossible);
    EXPECT_THROW(Lien(0, pomme), EExceptionReferencementInvalide);
    EXPECT_THROW(Lien(midi, 0), EExceptionReferencementInvalide);
    // The pomme link was created first yet comes second, so creation order does not decide.
    EXPECT_EQ(L.RelationsDeRepas(midi), TableauCardinal({midiPates, midiPomme})) << "by food";
    EXPECT_EQ(L.RelationsDeAliment(pomme), TableauCardinal({midiPomme, soirPomme}));
    // A food without links yields an empty array, not an exception.
    EXPECT_EQ(L.RelationsDeAliment(Aliment(u"Riz"_s)), TCardinalDynArray{});
    // A food or a menu in use stays.
    EXPECT_THROW(A.Supprimer(TCardinalDynArray{pates}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(R.Supprimer(TCardinalDynArray{soir}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TRepasEssai, AlimentDeMemeNom) {
    Aliment(u"Pâtes"_s);
    // A different dish kind does not help: the name alone must be unique.
    EXPECT_THROW(Aliment(u"Pâtes"_s, Accompagnement), EExceptionCreationImpossible);
    TypeInternetAliment r{0, u"Pâtes"_s, Accompagnement};
    // The identifier index, the table's only other one, is left to the reader.
    ASSERT_NE(A.IndexIdent(), nullptr);
    EXPECT_FALSE(A.ResoudreDoublon(&r, A.IndexIdent()));
    EXPECT_EQ(r.Nom, u"Pâtes"_s);
    // On the name key, the record itself is altered: a braced 36-character suffix makes it
    // creatable beside the first "Pâtes".
    ASSERT_TRUE(A.ResoudreDoublon(&r, A.PremiereCleUnique()));
    EXPECT_TRUE(QRegularExpression(u"^Pâtes_\\{[0-9A-F-]{36}\\}$"_s).match(r.Nom).hasMatch())
        << r.Nom.toStdString();
    EXPECT_NE(A.Creer(r), 0u);
}
