/*
 * Checks families, which carry a set of genres, and the sub-families that belong to them. Names
 * are unique among families, while a sub-family's name has to be unique only within its family.
 * Listings come back in name order, and the rank lookups count from 1 in that order. Lookups on a
 * missing row return 0, an empty name or FAM_Aucun, whereas a bad reference on creation throws.
 */
#include "school/familles/Famille.h"
#include "school/familles/SousFamille.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/ModificationSiecle.h"
#include "school/types/GenreFamille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TFamillesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiFamille &F = *Base->XiFamille;
    TXiSousFamille &S = *Base->XiSousFamille;
    uint32_t Famille(const QString &ANom, TypeGenresFamille AGenres) {
        return F.Creer(TypeFamille{0, ANom, AGenres});
    }
    uint32_t SousFamille(uint32_t AFamille, const QString &ANom) {
        return S.Creer(TypeSousFamille{0, ANom, AFamille});
    }
};
} // namespace

TEST_F(TFamillesEssai, NomsUniquesEtReferenceALaFamille) {
    const uint32_t batiment = Famille(u"Bâtiment"_s, {FAM_Salle});
    const uint32_t option = Famille(u"Option"_s, {FAM_Eleve});
    // The genres differ from those of the first "Bâtiment", so the name alone makes it a
    // duplicate.
    EXPECT_THROW(Famille(u"Bâtiment"_s, {FAM_Classe}), EExceptionCreationImpossible);
    EXPECT_EQ(F.NumeroFamilleDeNom(u"Bâtiment"_s), batiment);
    EXPECT_EQ(F.NumeroFamilleDeNom(u"Inconnue"_s), 0u);

    const uint32_t a = SousFamille(batiment, u"A"_s);
    EXPECT_THROW(SousFamille(batiment, u"A"_s), EExceptionCreationImpossible);
    // The same name is accepted here because the parent family is another one.
    EXPECT_NE(SousFamille(option, u"A"_s), 0u);
    // The parent is required: 0 is refused just like an unknown number.
    EXPECT_THROW(SousFamille(0, u"B"_s), EExceptionReferencementInvalide);
    EXPECT_THROW(SousFamille(999, u"B"_s), EExceptionReferencementInvalide);
    // A family keeps its sub-families: it cannot go before them.
    EXPECT_THROW(F.Supprimer(TCardinalDynArray{batiment}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(S.NumeroFamilleDeSousFamille(a), batiment);
    EXPECT_EQ(S.NomSousFamille(a), u"A"_s);
    EXPECT_EQ(S.NumeroFamilleDeSousFamille(999), 0u);
    EXPECT_EQ(S.NomSousFamille(999), QString());
}

TEST_F(TFamillesEssai, GenresDUneFamilleSupprimee) {
    const uint32_t n = Famille(u"Équipe"_s, {FAM_Professeur, FAM_Personnel});
    EXPECT_EQ(F.GenresDeFamille(n), (TypeGenresFamille{FAM_Professeur, FAM_Personnel}));
    EXPECT_TRUE(F.EstFamilleDeGenre(n, FAM_Personnel));
    EXPECT_FALSE(F.EstFamilleDeGenre(n, FAM_Salle));
    F.Supprimer(TCardinalDynArray{n});
    EXPECT_EQ(F.GenresDeFamille(n), TypeGenresFamille{FAM_Aucun});
    // Even FAM_Aucun gives false, although GenresDeFamille has just returned it for this number.
    for (int g = FAM_Aucun; g <= FAM_Materiel; ++g)
        EXPECT_FALSE(F.EstFamilleDeGenre(n, TypeGenreFamille(g))) << g;
    // Starting at 99 shows that an unknown name resets the output to 0.
    uint32_t trouvee = 99;
    EXPECT_FALSE(F.EstFamilleDeNomEtDeGenre(u"Équipe"_s, FAM_Professeur, trouvee));
    EXPECT_EQ(trouvee, 0u);
}

TEST_F(TFamillesEssai, FamillesDeGenreEtRangs) {
    const uint32_t sans = Famille(QString(), {FAM_Salle});
    const uint32_t etage = Famille(u"Étage"_s, {FAM_Salle, FAM_Materiel});
    const uint32_t aile = Famille(u"Aile"_s, {FAM_Salle});
    Famille(u"Filière"_s, {FAM_Classe});
    // Name order, not creation order: the unnamed family comes first, then "Aile", then "Étage",
    // which was created before it.
    EXPECT_EQ(F.FamillesDeGenre(FAM_Salle), TableauCardinal({sans, aile, etage}));
    EXPECT_EQ(F.NombreFamillesDeGenre(FAM_Materiel), 1);
    EXPECT_EQ(F.NombreFamillesDeGenre(FAM_Cours), 0);
    uint32_t trouvee = 0;
    EXPECT_TRUE(F.EstFamilleDeNomEtDeGenre(u"Étage"_s, FAM_Materiel, trouvee));
    EXPECT_EQ(trouvee, etage);
    // The name exists but lacks this genre: the result is false while trouvee still holds the
    // family's number. Callers must therefore test the result and not the number.
    EXPECT_FALSE(F.EstFamilleDeNomEtDeGenre(u"Étage"_s, FAM_Classe, trouvee));
    EXPECT_EQ(trouvee, etage);

    // Rank 1 of FAM_Salle falls on the unnamed family and yields 0, yet that family still takes up
    // its rank, so "Aile" is at 2. Ranks 0 and 4 lie outside the three families and also give 0.
    const struct {
        int32_t Rang;
        TypeGenreFamille Genre;
        uint32_t Attendue;
    } cas[] = {
        {1, FAM_Salle, 0}, // the family at that rank has no name
        {2, FAM_Salle, aile}, {3, FAM_Salle, etage},    {4, FAM_Salle, 0},
        {0, FAM_Salle, 0},    {1, FAM_Materiel, etage}, {1, FAM_Cours, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(F.FamilleDeRang(c.Rang, c.Genre), c.Attendue) << c.Rang << " " << int(c.Genre);
}

TEST_F(TFamillesEssai, SousFamillesParNomEtRang) {
    const uint32_t f = Famille(u"Bâtiment"_s, {FAM_Salle});
    const uint32_t vide = Famille(u"Vide"_s, {FAM_Salle});
    // Created as C, A, B so that name order and creation order differ.
    const uint32_t c = SousFamille(f, u"C"_s);
    const uint32_t a = SousFamille(f, u"A"_s);
    const uint32_t b = SousFamille(f, u"B"_s);
    EXPECT_EQ(S.SousFamillesDeFamille(f), TableauCardinal({a, b, c}));
    EXPECT_TRUE(S.SousFamillesDeFamille(vide).isEmpty());
    // Unlike FamilleDeRang, a rank past the end gives the last sub-family: 5 among three returns
    // c. Rank 0, an empty family and an unknown family give 0.
    const struct {
        int32_t Rang;
        uint32_t Famille;
        uint32_t Attendue;
    } cas[] = {
        {1, f, a}, {3, f, c}, {5, f, c}, {0, f, 0}, {1, vide, 0}, {1, 999, 0},
    };
    for (const auto &k : cas)
        EXPECT_EQ(S.SousFamilleDeRang(k.Rang, k.Famille), k.Attendue) << k.Rang << " " << k.Famille;
}

TEST_F(TFamillesEssai, FamilleImportSiecle) {
    // Until a family with the import label has been created, the lookup gives 0 and does not
    // create it.
    EXPECT_EQ(F.NumeroFamilleImportSiecle(), 0u);
    const uint32_t n = Famille(LibelleFamilleImportSIECLE(), {FAM_Eleve});
    EXPECT_EQ(LibelleFamilleImportSIECLE(), u"Import depuis SIECLE"_s);
    EXPECT_EQ(F.NumeroFamilleImportSiecle(), n);
}
