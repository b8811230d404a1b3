/*
 * Checks the annotation table and the texts tied to each origin. Those texts come from free
 * functions tested without a base; the uniqueness and lookup rules need stored rows, which the
 * fixture's record builder prepares. An origin other than OCA_Utilisateur marks a predefined
 * annotation, and this decides whether the row may be repeated, changed or deleted.
 */
#include "school/notation/Annotation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/GenreAnnotation.h"
#include "school/notation/OrigineCreationAnnotation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Inner scope: hides the alternances' unscoped OCA_Utilisateur.
using enum TypeOrigineCreationAnnotation;

struct TAnnotationsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiAnnotation &A = *Base->XiAnnotation;

    // Returns a record without storing it, so a test can list rows that are meant to be refused
    // and create them one at a time.
    TypeAnnotation Annotation(TypeGenreAnnotation AGenre, const QString &ALibelle,
                              const QString &AAbreviation, int32_t AOrdre,
                              TypeOrigineCreationAnnotation AOrigine = OCA_Utilisateur) {
        TypeAnnotation r;
        A.ValeursParDefautDe(r);
        r.GenreAnnotation = AGenre;
        r.Libelle = ALibelle;
        r.Abreviation = AAbreviation;
        r.Ordre = AOrdre;
        r.OrigineCreation = AOrigine;
        return r;
    }
};

TEST(OrigineAnnotation, Textes) {
    const struct {
        int ordinal;
        QString libelle, libelleAvecNonPrecise, abreviation;
        bool predefinie;
    } cas[] = {
        {0, {}, u"Non précisé"_s, u"NP"_s, false},
        {1, u"Insuffisant"_s, u"Insuffisant"_s, u"Ins."_s, true},
        {4, u"Très bon"_s, u"Très bon"_s, u"TB"_s, true},
        {5, u"Distingué"_s, u"Distingué"_s, u"Dis."_s, true},
        {7, u"Excellent"_s, u"Excellent"_s, u"Exc."_s, true},
        {8, {}, {}, {}, false},
    };
    // Ordinal 0 has a label only when the unspecified one is asked for, yet it keeps its
    // abbreviation "NP" in both cases. Ordinal 8 lies past the known origins: each text is empty
    // and it is not predefined.
    for (const auto &c : cas) {
        const auto o = TypeOrigineCreationAnnotation(c.ordinal);
        EXPECT_EQ(LibelleOrigineAnnotation(o, false), c.libelle) << c.ordinal;
        EXPECT_EQ(LibelleOrigineAnnotation(o, true), c.libelleAvecNonPrecise) << c.ordinal;
        EXPECT_EQ(AbreviationOrigineAnnotation(o), c.abreviation) << c.ordinal;
        EXPECT_EQ(EstOrigineAnnotationPredefinie(o), c.predefinie) << c.ordinal;
    }
}

TEST_F(TAnnotationsEssai, ClesUniques) {
    // The reference row: each refused case below collides with it in a single field.
    const uint32_t bon = A.Creer(Annotation(tga_Religion, u"Bon"_s, u"B"_s, 1));
    const struct {
        const char *cas;
        TypeAnnotation ligne;
    } refusees[] = {
        {"même libellé au genre près des accents", Annotation(tga_Religion, u"BÔN"_s, u"X"_s, 2)},
        {"même abréviation", Annotation(tga_Religion, u"Autre"_s, u"b"_s, 3)},
        {"même ordre dans le genre", Annotation(tga_Religion, u"Autre"_s, u"X"_s, 1)},
        {"même ordre dans un autre genre", Annotation(tga_None, u"Autre"_s, u"X"_s, 1)},
    };
    // Label and abbreviation are compared without case, and the label without accents too: "BÔN"
    // meets "Bon" and "b" meets "B". The order is stricter, since 1 is refused even in the other
    // kind.
    for (const auto &c : refusees)
        EXPECT_THROW(A.Creer(c.ligne), EExceptionCreationImpossible) << c.cas;
    // Label and abbreviation are unique within a kind only.
    const uint32_t autre = A.Creer(Annotation(tga_None, u"Bon"_s, u"B"_s, 2));
    EXPECT_EQ(A.NumeroAnnotationDOrdre(tga_Religion, 1), bon);
    EXPECT_EQ(A.NumeroAnnotationDOrdre(tga_None, 2), autre);
    // Order 1 is taken, but by the religion kind, so the search within this kind gives 0.
    EXPECT_EQ(A.NumeroAnnotationDOrdre(tga_None, 1), 0u);
    EXPECT_EQ(A.OrdreDAnnotation(autre), 2);
    // An unknown number gives order 0 instead of an error.
    EXPECT_EQ(A.OrdreDAnnotation(999), 0);
}

TEST_F(TAnnotationsEssai, AnnotationsPredefinies) {
    const uint32_t bon =
        A.Creer(Annotation(tga_Religion, LibelleOrigineAnnotation(OCA_Italie_Bon, false),
                           AbreviationOrigineAnnotation(OCA_Italie_Bon), 3, OCA_Italie_Bon));
    // Two user rows of the same origin are both accepted: only predefined origins are limited to
    // one row.
    const uint32_t a1 = A.Creer(Annotation(tga_Religion, u"U1"_s, u"U1"_s, 10));
    const uint32_t a2 = A.Creer(Annotation(tga_Religion, u"U2"_s, u"U2"_s, 11));
    // Label, abbreviation and order are all new here; the origin alone causes the refusal.
    EXPECT_THROW(A.Creer(Annotation(tga_Religion, u"Bon 2"_s, u"B2"_s, 4, OCA_Italie_Bon)),
                 EExceptionCreationImpossible);
    EXPECT_EQ(A.NumeroAnnotationDOrigine(OCA_Italie_Bon), bon);
    EXPECT_EQ(A.NumeroAnnotationDOrigine(OCA_Italie_Excellent), 0u);
    // The user origin designates no particular row, so the search gives 0 although a1 and a2 carry
    // it.
    EXPECT_EQ(A.NumeroAnnotationDOrigine(OCA_Utilisateur), 0u);
    // A predefined row can be neither changed nor deleted, while user rows can; a number without a
    // row is not modifiable either.
    EXPECT_FALSE(A.EstModifiable(bon));
    EXPECT_FALSE(A.EstSupprimable(bon));
    EXPECT_TRUE(A.EstModifiable(a1));
    EXPECT_TRUE(A.EstSupprimable(a2));
    EXPECT_FALSE(A.EstModifiable(999));
}
} // namespace
