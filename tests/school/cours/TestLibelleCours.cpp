/*
 * Checks which course labels are refused as duplicates, which rows may be changed or deleted, and
 * what a lookup gives afterwards. The rights follow the origin of the row: the predefined TD is
 * locked, the two user rows are open.
 */
#include "school/cours/LibelleCours.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LibelleCours, ClesEtPredefinis) {
    TXiLibelleCours t;
    const uint32_t td = t.Creer(TypeLibelleCours{0, OCLC_Pre_TD, u"TD"_s});
    const uint32_t atelier = t.Creer(TypeLibelleCours{0, OCLC_Utilisateur, u"Atelier"_s});
    const uint32_t soutien = t.Creer(TypeLibelleCours{0, OCLC_Utilisateur, u"Soutien"_s});
    // The origin cannot be the cause here, since two user rows were just accepted; the clash is on
    // the label.
    EXPECT_THROW(t.Creer(TypeLibelleCours{0, OCLC_Utilisateur, u"TD"_s}),
                 EExceptionCreationImpossible);
    // One row per predefined origin.
    EXPECT_THROW(t.Creer(TypeLibelleCours{0, OCLC_Pre_TD, u"TD2"_s}), EExceptionCreationImpossible);

    const struct {
        uint32_t numero;
        bool changeable;
    } cas[] = {{td, false}, {atelier, true}, {soutien, true}};
    for (const auto &c : cas) {
        EXPECT_EQ(t.EstModifiable(c.numero), c.changeable) << c.numero;
        EXPECT_EQ(t.EstSupprimable(c.numero), c.changeable) << c.numero;
    }
    // The user's label may be changed and deleted.
    TypeLibelleCours r = *t.GetArticleExistant(atelier);
    // r is a copy, so the table keeps the old label until Modifier is called.
    r.Libelle = u"Atelier libre"_s;
    t.Modifier(atelier, r);
    EXPECT_EQ(t.LibelleDeNumero(atelier), u"Atelier libre"_s);
    t.Supprimer(TCardinalDynArray{atelier});
    EXPECT_EQ(t.LibelleDeNumero(atelier), QString());
    EXPECT_EQ(t.LibelleDeNumero(td), u"TD"_s);

    // The row starts with other values, to show that the defaults overwrite them.
    r = TypeLibelleCours{5, OCLC_Pre_TP, u"x"_s};
    t.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCLC_Utilisateur);
    EXPECT_EQ(r.Libelle, QString());
}
