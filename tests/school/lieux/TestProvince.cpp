/*
 * Checks the province table, whose key is the code together with the label, and the text form
 * "label (code)" in both directions: composed from a stored row, and split again by a static
 * helper that needs no table.
 */
#include "school/lieux/Province.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Province, CodeEtLibelle) {
    TXiProvince t;
    const uint32_t qc = t.Creer(TypeProvince{0, u"QC"_s, u"Québec"_s});
    // The label of the unique pair ignores case and accents.
    EXPECT_THROW(t.Creer(TypeProvince{0, u"QC"_s, u"QUEBEC"_s}), EExceptionCreationImpossible);
    // Same label as the first row, but another code, so the pair is new.
    const uint32_t autre = t.Creer(TypeProvince{0, u"Q"_s, u"QUEBEC"_s});
    const uint32_t sansCode = t.Creer(TypeProvince{0, QString(), u"Ontario"_s});
    EXPECT_EQ(t.NumeroDeCodeEtLibelle(u"QC"_s, u"quebec"_s), qc);
    EXPECT_EQ(t.NumeroDeCodeEtLibelle(u"Q"_s, u"Québec"_s), autre);
    // Ontario is stored with an empty code, which does not act as a wildcard: asking for "ON"
    // finds nothing.
    EXPECT_EQ(t.NumeroDeCodeEtLibelle(u"ON"_s, u"Ontario"_s), 0u);

    EXPECT_EQ(t.LibelleProvince(qc, true), u"Québec (QC)"_s);
    EXPECT_EQ(t.LibelleProvince(qc, false), u"Québec"_s);
    EXPECT_EQ(t.LibelleProvince(sansCode, true), u"Ontario"_s);
    EXPECT_EQ(t.LibelleProvince(99, true), QString());
    EXPECT_EQ(t.GetCode(qc), u"QC"_s);
    EXPECT_EQ(t.GetCode(99), QString());
}

TEST(Province, Decomposer) {
    const struct {
        QString Texte, Code, Libelle;
    } cas[] = {
        {u"Ontario (ON)"_s, u"ON"_s, u"Ontario"_s},
        {u"Ontario"_s, QString(), u"Ontario"_s},
        {u"alberta (ab)"_s, u"ab"_s, u"alberta"_s},
        {QString(), QString(), QString()},
    };
    for (const auto &c : cas) {
        // Both outputs start as "x", so a split that left one untouched would fail the cases
        // expecting an empty code or label.
        QString code = u"x"_s, libelle = u"x"_s;
        TXiProvince::DecomposerNomProvince(c.Texte, code, libelle);
        EXPECT_EQ(code, c.Code) << c.Texte.toStdString();
        EXPECT_EQ(libelle, c.Libelle) << c.Texte.toStdString();
    }
}
