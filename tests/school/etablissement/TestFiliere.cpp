/*
 * Checks the table of filières on a test school base, then the text conversion of the Italian
 * classification. gtest builds a new fixture object for each TEST_F, so every table test calls
 * CreerBaseEcoleEssai again and works with its own Base and F. Rows go in through the fixture's
 * Creer and are then read back by number, by origin or by label. The tests cover the predefined
 * rows, the two unique keys (genre with short label, and predefined origin), the reference to a
 * genre d'établissement, and deletion followed by a new creation. The classification test needs no
 * base.
 */
#include "school/etablissement/Filiere.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/ClassificationItalie.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/etablissement/GenreFiliere.h"
#include "school/etablissement/OrigineCreationFiliere.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TFilieresEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // A reference into Base, so Base must stay declared first: members are initialised in
    // declaration order.
    TXiFiliere &F = *Base->XiFiliere;
    // Starts from the table's own defaults and overrides three fields, so the origin stays
    // OCF_Utilisateur. An AGenreEtab of 0 means no genre d'établissement and is accepted, whereas
    // a nonzero number must exist.
    uint32_t Creer(TypeGenreFiliere AGenre, const QString &ALibelle, uint32_t AGenreEtab = 0) {
        TypeFiliere r;
        F.ValeursParDefautDe(r);
        r.Genre = AGenre;
        r.LibelleCourt = ALibelle;
        r.NumeroGenreEtablissement = AGenreEtab;
        return F.Creer(r);
    }
};
} // namespace

// The shared base made the 46 predefined rows as the initial-rows step does.
TEST_F(TFilieresEssai, FilieresPredefinies) {
    EXPECT_EQ(F.NombreArticles(), 46);
    const struct {
        TypeOrigineCreationFiliere origine;
        TypeGenreFiliere genre;
        const char16_t *libelle;
    } cas[] = {
        {OCF_Pre_College_6eme, TypeGenreFiliere::College, u"6ème"},
        {OCF_Pre_College_Segpa, TypeGenreFiliere::College, u"Total des SEGPA"},
        {OCF_Pre_Lycee_2ndDetermination, TypeGenreFiliere::Lycee,
         u"Seconde générale et technologique"},
        {OCF_Pre_Lycee_1ereAdaptation, TypeGenreFiliere::Lycee, u"1ère d'adaptation"},
        {OCF_Pre_Lycee_TerST2DA, TypeGenreFiliere::Lycee, u"Terminale STD2A"},
        {OCF_Pre_Lycee_AutresTerTechno, TypeGenreFiliere::Lycee,
         u"Autres terminales technologiques"},
        {OCF_Pre_Pro_CAP1Production, TypeGenreFiliere::Professionnel,
         u"1ère année de CAP (en 2 ans) production"},
        {OCF_Pre_Pro_AutresPro, TypeGenreFiliere::Professionnel,
         u"Autres niveaux de second cycle professionnel"},
        {OCF_Pre_Lycee_1ereSTMG, TypeGenreFiliere::Lycee, u"1ère STMG"},
        {OCF_Pre_Lycee_TermSTHR, TypeGenreFiliere::Lycee, u"Terminale STHR"},
    };
    // Goes round in a circle for each case: origin to row number, number to genre and label, then
    // genre and label back to the same number. A label attached to the wrong origin breaks the
    // loop at one of these steps.
    for (const auto &c : cas) {
        const uint32_t n = F.NumeroFiliereDOrigine(c.origine);
        // Stops the test here, because the next line dereferences the row found under n.
        ASSERT_NE(n, 0u) << c.origine;
        EXPECT_EQ(F.Get(n)->Genre, c.genre) << c.origine;
        EXPECT_EQ(F.GetLibelleCourt(n), QString::fromUtf16(c.libelle)) << c.origine;
        EXPECT_EQ(F.NumeroFiliereDeGenreEtLibelle(c.genre, QString::fromUtf16(c.libelle)), n);
        EXPECT_TRUE(F.EstFilierePredefinie(n)) << c.origine;
    }
    // An origin with no predefined label gives an empty text, both for the user origin and for the
    // value 47. QString equality treats null and empty alike, so either would pass.
    EXPECT_EQ(LibellesFilieresPredefinies(OCF_Utilisateur), QString());
    EXPECT_EQ(LibellesFilieresPredefinies(TypeOrigineCreationFiliere(47)), QString());
    EXPECT_EQ(F.NumeroFiliereDOrigine(OCF_Utilisateur), 0u);

    TypeFiliere r;
    F.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCF_Utilisateur);
    EXPECT_EQ(r.Genre, TypeGenreFiliere::College);
    EXPECT_EQ(r.Classification, CL_Aucune);
    const uint32_t u = Creer(TypeGenreFiliere::Lycee, u"Option théâtre"_s);
    // The row took its origin from the defaults, hence it counts as a user row.
    EXPECT_FALSE(F.EstFilierePredefinie(u));
    // An unknown number is answered with false, and below with an empty label, rather than with an
    // exception.
    EXPECT_FALSE(F.EstFilierePredefinie(999));
    EXPECT_EQ(F.GetLibelleCourt(999), QString());
}

TEST_F(TFilieresEssai, ClesEtReferences) {
    const uint32_t college = F.NumeroFiliereDOrigine(OCF_Pre_College_6eme);
    // The short label is unique per genre only.
    const uint32_t lycee = Creer(TypeGenreFiliere::Lycee, u"6ème"_s);
    EXPECT_THROW(Creer(TypeGenreFiliere::College, u"6ème"_s), EExceptionCreationImpossible);
    // Copies the lycée row but gives it a new label, so the genre and label key is free and the
    // refusal can only come from the origin, already held by the collège row.
    TypeFiliere autre = *F.Get(lycee);
    autre.LibelleCourt = u"Autre"_s;
    autre.OrigineCreation = OCF_Pre_College_6eme;
    EXPECT_THROW(F.Creer(autre), EExceptionCreationImpossible);

    // The exact lookup heeds case and takes the first in creation order.
    EXPECT_EQ(F.NumeroFiliereDeLibelleCourt(u"6ème"_s), college);
    // Three genres now carry this word. The capitals find only this row, and the mixed spelling
    // "6Ème" matches none and gives 0.
    const uint32_t majuscules = Creer(TypeGenreFiliere::Professionnel, u"6ÈME"_s);
    EXPECT_EQ(F.NumeroFiliereDeLibelleCourt(u"6ÈME"_s), majuscules);
    EXPECT_EQ(F.NumeroFiliereDeLibelleCourt(u"6Ème"_s), 0u);
    // With the collège row gone, the same label leads to the lycée row, which was next in creation
    // order.
    F.Supprimer(TCardinalDynArray{college});
    EXPECT_EQ(F.NumeroFiliereDeLibelleCourt(u"6ème"_s), lycee);

    const uint32_t genre = Base->XiGenreEtablissement->NumeroGenreEtablissementInitial();
    const uint32_t avecGenre = Creer(TypeGenreFiliere::College, u"Bilangue"_s, genre);
    // The label is new, so the refusal comes from genre + 50, a number with no row behind it.
    EXPECT_THROW(Creer(TypeGenreFiliere::College, u"Euro"_s, genre + 50),
                 EExceptionReferencementInvalide);
    // The genre cannot go while the "Bilangue" row refers to it. Holding that reference does not
    // lock the filière itself, as the next check shows.
    EXPECT_THROW(Base->XiGenreEtablissement->Supprimer(TCardinalDynArray{genre}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(F.EstModifiable(avecGenre));
}

// Predefined and user rows alike may go; the next load makes the predefined one again.
TEST_F(TFilieresEssai, ModificationEtSuppression) {
    const uint32_t predefinie = F.NumeroFiliereDOrigine(OCF_Pre_Lycee_TerS);
    const uint32_t u = Creer(TypeGenreFiliere::Lycee, u"Prépa"_s);
    for (const uint32_t n : {predefinie, u}) {
        EXPECT_TRUE(F.EstModifiable(n)) << n;
        EXPECT_TRUE(F.EstSupprimable(n)) << n;
    }
    // Both rows go in one call, after which the origin lookup gives 0 and the origin is free to be
    // used again.
    F.Supprimer(TCardinalDynArray{predefinie, u});
    EXPECT_EQ(F.NumeroFiliereDOrigine(OCF_Pre_Lycee_TerS), 0u);
    TypeFiliere r;
    F.ValeursParDefautDe(r);
    // Rebuilds the predefined row from its origin alone: the two helper functions supply the genre
    // and label that belong to OCF_Pre_Lycee_TerS.
    r.OrigineCreation = OCF_Pre_Lycee_TerS;
    r.Genre = GenreFilierePredefinie(OCF_Pre_Lycee_TerS);
    r.LibelleCourt = LibellesFilieresPredefinies(OCF_Pre_Lycee_TerS);
    EXPECT_EQ(F.NumeroFiliereDOrigine(OCF_Pre_Lycee_TerS), F.Creer(r));
}

TEST(ClassificationItalie, Libelles) {
    // The text must match exactly, case included: "Q3" is recognised but "q3" is not. Unknown and
    // empty texts fall back to CL_Aucune, as does the word "Aucune".
    const struct {
        const char16_t *texte;
        TypeClassificationItalie valeur;
    } cas[] = {{u"Q3", CL_Q3}, {u"q3", CL_Aucune}, {u"XX", CL_Aucune},    {u"", CL_Aucune},
               {u"MM", CL_MM}, {u"S4", CL_S4},     {u"Aucune", CL_Aucune}};
    for (const auto &c : cas)
        EXPECT_EQ(ClassificationItalieDeLibelle(QString::fromUtf16(c.texte)), c.valeur)
            << QString::fromUtf16(c.texte).toStdString();
    // Each value from CL_Aucune to CL_S4 must survive the trip to its label and back. The counter
    // is an int because a plain enum has no increment operator, hence the cast.
    for (int c = CL_Aucune; c <= CL_S4; ++c)
        EXPECT_EQ(
            ClassificationItalieDeLibelle(LibelleClassificationItalie(TypeClassificationItalie(c))),
            c);
    EXPECT_EQ(LibelleClassificationItalie(TypeClassificationItalie(9)), QString());
}
