/*
 * Checks news items between their two neighbours: the category above them and the ranked contents
 * below. Rows are created from the top down, since a news item must name an existing category and
 * a content an existing news item. Deletion goes the other way: a row still referred to from below
 * is refused. The tests also fix the default answers given for missing numbers.
 */
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetCategorie.h"

#include "school/BaseEcoleEssai.h"
#include "school/familles/FamillesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/communication/GenreReponseInternetActualite.h"
#include "school/communication/OrigineCreationInternetCategorie.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TActualitesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiInternetCategorie &Categories = *Base->XiInternetCategorie;
    TXiInternetActualite &Actualites = *Base->XiInternetActualite;
    TXiInternetActualiteContenu &Contenus = *Base->XiInternetActualiteContenu;

    // Without an origin the category is an ordinary user one, free to be changed or deleted.
    uint32_t Categorie(const QString &ANom,
                       TypeOrigineCreationInternetCategorie AOrigine = OCIC_Utilisateur) {
        return Categories.Creer(TypeInternetCategorie{0, AOrigine, ANom});
    }
    // The default author is staff with number 0, meaning no named person, so a test about
    // categories or contents needs no author row.
    uint32_t Actualite(uint32_t ACategorie, TypeGenreIndividuAuteur AGenre = GIA_Personnel,
                       uint32_t AAuteur = 0) {
        TypeInternetActualite r{};
        r.NumeroCategorie = ACategorie;
        r.Titre = u"Sortie"_s;
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AAuteur;
        return Actualites.Creer(r);
    }
    uint32_t Contenu(uint32_t AActualite, int32_t ARang,
                     TypeGenreReponseInternetActualite AGenre = AvecAR) {
        return Contenus.Creer(
            TypeInternetActualiteContenu{0, AActualite, ARang, AGenre, u"Texte"_s, 0});
    }
};
} // namespace

// The four predefined categories are each held once, found by their origin and protected;
// the user's are free, and a missing number is protected too.
TEST_F(TActualitesEssai, CategoriesPredefinies) {
    const uint32_t sorties = Categorie(u"Sorties"_s, OCIC_Pre_Sorties);
    const uint32_t divers = Categorie(u"Divers"_s, OCIC_Pre_Divers);
    const uint32_t club = Categorie(u"Club"_s), theatre = Categorie(u"Théâtre"_s);

    // Zero is the answer in three cases: a predefined category not yet created, the user origin,
    // which does not identify one category, and a value outside the enumeration.
    const struct {
        TypeOrigineCreationInternetCategorie origine;
        uint32_t numero;
    } origines[] = {{OCIC_Pre_Sorties, sorties},
                    {OCIC_Pre_Divers, divers},
                    {OCIC_Pre_EvenementsSportifs, 0},
                    {OCIC_Utilisateur, 0},
                    {TypeOrigineCreationInternetCategorie(9), 0}};
    for (const auto &o : origines)
        EXPECT_EQ(Categories.NumeroCategoriePredefinie(o.origine), o.numero) << int(o.origine);

    const struct {
        uint32_t numero;
        bool libre;
    } protections[] = {
        {sorties, false}, {divers, false}, {club, true}, {theatre, true}, {999, false}};
    for (const auto &p : protections) {
        EXPECT_EQ(Categories.ArticleModifiable(p.numero), p.libre) << p.numero;
        EXPECT_EQ(Categories.ArticleSupprimable(p.numero), p.libre) << p.numero;
    }

    // Two separate rules: a predefined origin is held once even under a new name, and a user
    // category cannot reuse the name of another.
    EXPECT_THROW(Categorie(u"Autres sorties"_s, OCIC_Pre_Sorties), EExceptionCreationImpossible);
    EXPECT_THROW(Categorie(u"Club"_s), EExceptionCreationImpossible);
    EXPECT_EQ(Categories.NumeroCategorieDeNom(u"Théâtre"_s), theatre);
    EXPECT_EQ(Categories.NumeroCategorieDeNom(u"Cinéma"_s), 0u);
    EXPECT_EQ(Categories.Nom(club), u"Club"_s);
    EXPECT_EQ(Categories.Nom(999), QString());
}

TEST_F(TActualitesEssai, ActualitesParCategorieEtAuteur) {
    const uint32_t club = Categorie(u"Club"_s), divers = Categorie(u"Divers"_s);
    const uint32_t prof = CreerProfesseurEssai(*Base, u"Martin"_s);
    const uint32_t a = Actualite(club, GIA_Professeur, prof);
    const uint32_t b = Actualite(divers, GIA_Professeur, prof);
    const uint32_t c = Actualite(club);
    EXPECT_EQ(Actualites.ActualitesDeCategorie(club), (TCardinalDynArray{a, c}));
    EXPECT_EQ(Actualites.ActualitesDAuteur(prof, GIA_Professeur), (TCardinalDynArray{a, b}));
    // The author is a number together with a genre: this teacher's number, asked for as staff,
    // finds nothing.
    EXPECT_EQ(Actualites.ActualitesDAuteur(prof, GIA_Personnel), TCardinalDynArray{});

    // The record is copied, changed and saved back, so the flag reaches c alone and a keeps its
    // default.
    TypeInternetActualite r = *Actualites.Get(c);
    r.ReponseAnonyme = true;
    Actualites.Modifier(c, r);
    EXPECT_TRUE(Actualites.EstReponseAnonyme(c));
    EXPECT_FALSE(Actualites.EstReponseAnonyme(a));
    EXPECT_FALSE(Actualites.EstReponseAnonyme(999));

    // Every news item has a category; the author follows his genre's table.
    EXPECT_THROW(Actualite(0), EExceptionReferencementInvalide);
    EXPECT_THROW(Actualite(club, GIA_Professeur, 999), EExceptionReferencementInvalide);
    // Both deletions fail because rows still point there: a and c use the category, a and b the
    // teacher.
    EXPECT_THROW(Categories.Supprimer(TCardinalDynArray{club}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiProfesseur->Supprimer(TCardinalDynArray{prof}),
                 EExceptionReferencementArticleSurSuppression);
}

// Contents by rank: one rank per news item, read in rank order both ways.
TEST_F(TActualitesEssai, ContenusParRang) {
    const uint32_t club = Categorie(u"Club"_s);
    const uint32_t a = Actualite(club), b = Actualite(club);
    // The contents are created with ranks 3, 1 and -2, out of order, so that sorting by rank gives
    // a2, a1, a3, the reverse of nothing but a real reordering of the creation sequence. A
    // negative rank is accepted.
    const uint32_t a3 = Contenu(a, 3, ChoixUnique), a1 = Contenu(a, 1), a2 = Contenu(a, -2);
    // Rank 1 is already taken by a1, but in the other news item, so there is no conflict.
    // Repeating it within the same one, just below, is refused.
    const uint32_t b1 = Contenu(b, 1, Textuelle);
    EXPECT_THROW(Contenu(a, 1), EExceptionCreationImpossible);

    const TypeListeCardinal attendu{a2, a1, a3};
    EXPECT_EQ(Contenus.ContenusDActualite(a), attendu);
    EXPECT_EQ(Contenus.ContenusDActualiteTries(a), attendu);
    EXPECT_EQ(Contenus.ContenusDActualite(b), TypeListeCardinal{b1});
    EXPECT_EQ(Contenus.ContenusDActualite(999).Count(), 0);

    // The comparison looks at the ranks alone, even across news items, so a1 and b1 are equal. A
    // missing content counts as rank 0: a2 at -2 comes before 999, and two missing ones are equal.
    const struct {
        uint32_t a, b;
        int32_t signe;
    } comparaisons[] = {{a1, a3, -1}, {a3, a1, 1}, {a1, b1, 0}, {a2, 999, -1}, {999, 998, 0}};
    for (const auto &c : comparaisons)
        EXPECT_EQ(Contenus.ComparerRangs(c.a, c.b), c.signe) << c.a << ' ' << c.b;

    EXPECT_EQ(Contenus.GenreReponse(a3), ChoixUnique);
    EXPECT_EQ(Contenus.GenreReponse(a1), AvecAR);
    // A missing content reads as SansAR, whereas the fixture creates contents as AvecAR by
    // default, so the two answers cannot be confused here.
    EXPECT_EQ(Contenus.GenreReponse(999), SansAR);
    EXPECT_EQ(Contenus.NumeroActualite(b1), b);
    EXPECT_EQ(Contenus.NumeroActualite(999), 0u);
    EXPECT_EQ(Contenus.Rang(a2), -2);
    // Zero could also be the rank of a real content, so this answer does not tell whether the
    // content exists.
    EXPECT_EQ(Contenus.Rang(999), 0);
    EXPECT_EQ(Contenus.Texte(999), QString());

    // The news item still has three contents, and deleting it does not remove them: the deletion
    // is refused.
    EXPECT_THROW(Actualites.Supprimer(TCardinalDynArray{a}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Contenu(0, 5), EExceptionReferencementInvalide);
}
