/*
 * Checks the table of EPI themes, used here alone without a school base: the labels of origins,
 * the uniqueness of labels and origins, and which themes may be changed or deleted.
 */
#include "school/cours/ThematiqueEPI.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ThematiqueEPI, LibellesEtOrigines) {
    TXiThematiqueEPI t;
    const QString sante = LibelleOrigineCreationThematiqueEPI(OCTEPI_SAN);
    EXPECT_EQ(sante, u"Corps, santé, bien-être et sécurité"_s);
    EXPECT_EQ(LibelleOrigineCreationThematiqueEPI(OCTEPI_Utilisateur), QString());
    const uint32_t san = t.Creer(TypeThematiqueEPI{0, OCTEPI_SAN, u"SAN"_s, sante, {}});
    const uint32_t u = t.Creer(TypeThematiqueEPI{0, OCTEPI_Utilisateur, {}, u"Santé"_s, {}});
    // The label is unique whatever its case and accents; an origin is held once.
    for (const QString &l : {u"Sante"_s, u"SANTÉ"_s})
        EXPECT_THROW(t.Creer(TypeThematiqueEPI{0, OCTEPI_Utilisateur, {}, l, {}}),
                     EExceptionCreationImpossible)
            << l.toStdString();
    // The label is new, so the refusal comes from the origin alone.
    EXPECT_THROW(t.Creer(TypeThematiqueEPI{0, OCTEPI_SAN, {}, u"Autre"_s, {}}),
                 EExceptionCreationImpossible);

    EXPECT_FALSE(t.EstModifiable(san));
    EXPECT_FALSE(t.EstSupprimable(san));
    // Number 99 names no theme but gets the same answers as a user's theme, so true does not prove
    // that the row exists.
    for (const uint32_t n : {u, 99u}) {
        EXPECT_TRUE(t.EstModifiable(n)) << n;
        EXPECT_TRUE(t.EstSupprimable(n)) << n;
    }
    EXPECT_EQ(t.OrigineCreation(san), OCTEPI_SAN);
    EXPECT_EQ(t.OrigineCreation(99), OCTEPI_Utilisateur);
    EXPECT_EQ(t.GetLibelle(u), u"Santé"_s);
    EXPECT_EQ(t.GetLibelle(99), QString());
}
