#include "services/identifiants/IdentifiantsEssai.h"

#include "school/cours/Matiere.h"
#include "school/tables/Codage.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ServiceIdSourceIdentifiant : ::testing::Test, TIdentifiantsEssai {};

// Gives its words in turn.
class TSourceSuite : public ISourceAleatoire {
public:
    uint32_t Mot32() override { return 0xBEEF + FTires++; }

private:
    uint32_t FTires = 0;
};

} // namespace

TEST_F(ServiceIdSourceIdentifiant, CreerOuModifier) {
    // Nothing for an empty identifier, a resource 0 or a source 0.
    Ids->CreerOuModifier(ClasseA, RP_Classe, Source, Id({}));
    Ids->CreerOuModifier(0, RP_Classe, Source, Id(u"x"_s));
    Ids->CreerOuModifier(ClasseA, RP_Classe, 0, Id(u"x"_s));
    EXPECT_EQ(Base->XiIdSourceIdentifiant->NombreArticles(), 0);

    Ids->CreerOuModifier(ClasseA, RP_Classe, Source, Id(u"6A-2026"_s));
    const uint32_t l = Ligne(ClasseA);
    ASSERT_NE(l, 0u);
    EXPECT_EQ(Clair(ClasseA), u"6A-2026"_s);
    Ids->CreerOuModifier(ClasseA, RP_Classe, Source, Id({}));
    EXPECT_EQ(Clair(ClasseA), u"6A-2026"_s);
    Ids->CreerOuModifier(ClasseA, RP_Classe, Source, Id(u"6A-2027"_s));
    EXPECT_EQ(Ligne(ClasseA), l);
    EXPECT_EQ(Clair(ClasseA), u"6A-2027"_s);
}

TEST_F(ServiceIdSourceIdentifiant, NeJamaisRapprocher) {
    Ids->CreerOuModifier(ClasseA, RP_Classe, Source, Id(u"6A"_s));
    Ids->NeJamaisRapprocher(Source, ClasseA, RP_Classe);
    EXPECT_TRUE(JamaisRapproche(ClasseA));
    EXPECT_TRUE(Clair(ClasseA).isEmpty());
    // A resource without a row gets one, marked.
    Ids->NeJamaisRapprocher(Source, ClasseB, RP_Classe);
    EXPECT_TRUE(JamaisRapproche(ClasseB));
    Ids->CreerOuModifier(ClasseA, RP_Classe, Source, Id(u"6A"_s));
    EXPECT_FALSE(JamaisRapproche(ClasseA));
    EXPECT_EQ(Clair(ClasseA), u"6A"_s);
}

TEST_F(ServiceIdSourceIdentifiant, AffecterIdentifiant) {
    Ids->CreerOuModifier(ClasseA, RP_Classe, Source, Id(u"X"_s));
    // Without the deletion, the table's identifier key refuses a second holder, and the
    // transaction leaves nothing.
    EXPECT_THROW(Ids->AffecterIdentifiant(Source, ClasseB, RP_Classe, Id(u"X"_s), false),
                 Exception);
    EXPECT_EQ(Clair(ClasseA), u"X"_s);
    EXPECT_EQ(Ligne(ClasseB), 0u);
    // With it, the identifier leaves the class that had it.
    Ids->AffecterIdentifiant(Source, ClasseB, RP_Classe, Id(u"X"_s), true);
    EXPECT_EQ(Ligne(ClasseA), 0u);
    EXPECT_EQ(Clair(ClasseB), u"X"_s);
    EXPECT_THROW(Ids->Supprimer(0), EExceptionArticleInexistant);
}

// 20 upper-case hexadecimal digits; a second call makes nothing and answers the same row.
TEST_F(ServiceIdSourceIdentifiant, PreparerPourPartenaire) {
    TSourceSuite suite;
    TSourceAleatoireImposee imposee(suite);
    EXPECT_EQ(Ids->PreparerIdentifiantsDeRessourcesPourPartenaire(Source, {}, RP_Classe), 0u);
    const uint32_t dernier = Ids->PreparerIdentifiantsDeRessourcesPourPartenaire(
        Source, std::array{ClasseA, ClasseB}, RP_Classe);
    EXPECT_EQ(dernier, Ligne(ClasseB));
    static const QRegularExpression forme(u"^[0-9A-F]{20}$"_s);
    const QString a = Clair(ClasseA), b = Clair(ClasseB);
    EXPECT_TRUE(forme.match(a).hasMatch()) << a.toStdString();
    EXPECT_TRUE(forme.match(b).hasMatch()) << b.toStdString();
    // One establishment checksum, then each row's own identifier.
    EXPECT_EQ(a.left(8), b.left(8));
    EXPECT_NE(a.mid(8, 8), b.mid(8, 8));
    const qsizetype lignes = Base->XiIdSourceIdentifiant->NombreArticles();
    EXPECT_EQ(Ids->PreparerIdentifiantsDeRessourcesPourPartenaire(
                  Source, std::array{ClasseB, ClasseA}, RP_Classe),
              Ligne(ClasseA));
    EXPECT_EQ(Base->XiIdSourceIdentifiant->NombreArticles(), lignes);
    EXPECT_EQ(Clair(ClasseA), a);
}

TEST_F(ServiceIdSourceIdentifiant, AffecterIdsSourceIdentifiant) {
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Libelle = u"Histoire"_s;
    m.Code = u"HG"_s;
    const uint32_t matiere = Base->XiMatiere->Creer(m);
    Ids->CreerOuModifier(ClasseA, RP_Classe, Source, Id(u"ancien"_s));
    const uint32_t ancien = Ligne(ClasseA);

    TypeRecAffectationsIdRessourcesSourceIdentifiantParGenre a;
    a.AffectationsClasse = {{ClasseB, Id(u"6B"_s)}, {0, Id(u"rien"_s)}};
    a.AffectationsMatiere = {{matiere, Id(u"HIST"_s)}};
    // An obsolete number naming no row undoes everything.
    EXPECT_THROW(Ids->AffecterIdsSourceIdentifiant(Source, false, std::array{ancien + 40}, a),
                 EExceptionArticleInexistant);
    EXPECT_EQ(Base->XiIdSourceIdentifiant->NombreArticles(), 1);

    Ids->AffecterIdsSourceIdentifiant(Source, false, std::array{ancien}, a);
    EXPECT_EQ(Ligne(ClasseA), 0u);
    EXPECT_EQ(Clair(ClasseB), u"6B"_s);
    EXPECT_EQ(Base->XiIdSourceIdentifiant->IdentifiantDeRessource(matiere, RP_Matiere, Source),
              u"HIST"_s);
    EXPECT_EQ(Base->XiIdSourceIdentifiant->NombreArticles(), 2);

    // Clearing everything first, the obsolete list is not read.
    TypeRecAffectationsIdRessourcesSourceIdentifiantParGenre b;
    b.AffectationsClasse = {{ClasseA, Id(u"6A"_s)}};
    Ids->AffecterIdsSourceIdentifiant(Source, true, std::array{ancien + 40}, b);
    EXPECT_EQ(Clair(ClasseA), u"6A"_s);
    EXPECT_EQ(Ligne(ClasseB), 0u);
    EXPECT_EQ(Base->XiIdSourceIdentifiant->NombreArticles(), 1);
}
