#include "core/texte/MasqueSaisie.h"

#include <gtest/gtest.h>

namespace {
QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }
} // namespace

TEST(MasqueSaisie, PositionsEtLiteraux) {
    const struct {
        const char16_t *masque;
        const char16_t *valeur;
        const char16_t *texte;
    } cas[] = {
        {u"!99 99 99 99 99 99;0;\u2013", u"012345678901", u"01 23 45 67 89 01"},
        // A short value leaves the first positions empty with "!", the literals stay.
        {u"!99 99 99 99 99 99;0;\u2013", u"0123456789", u" 01 23 45 67 89"},
        {u"!99 99 99 99 99 99;0;\u2013", u"", u"     "},
        // Without "!", the last ones.
        {u"99-99-99;0;_", u"1234", u"12-34-"},
        {u"!\\+\\ 999;0; ", u"33", u"+ 33"},
        {u"!\\+\\ 999;0; ", u"262", u"+ 262"},
        // A longer value: the last characters with "!", the first without.
        {u"!99.99;0;_", u"123456", u"34.56"},
        {u"99.99;0;_", u"123456", u"12.34"},
        {u"\\9\\;00", u"12", u"9;12"},
        {u"LL-00", u"AB12", u"AB-12"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(FormaterTexteMasque(T(c.masque), T(c.valeur)), T(c.texte))
            << T(c.masque).toStdString();
}
