/*
 * Checks a dictionary that stores typed parameters by name. A helper builds one dictionary holding
 * a parameter of each of eight kinds, and both main tests read it back. Required reads return the
 * value or raise an exception whose exact text is compared, while the Try reads report failure
 * through their result. The last checks use the one-entry factories, then add two parameters to an
 * empty dictionary.
 */
#include "data/parametres/DictionnaireParametres.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The values would expose a narrowing on the way in or out: 4000000000 is above the signed 32-bit
// maximum of 2147483647, and -(1 << 40) needs more than 32 bits. The doubles 0.25 and 45000.5 are
// exact in binary, so the tests can compare them with EXPECT_EQ.
TDictionnaireParametres Exemple() {
    const std::vector<TPtr<TCustomParametre>> liste{
        NouveauParametre<TParametreCardinal>(u"ACardinal"_s, 4000000000u),
        NouveauParametre<TParametreInteger>(u"AInteger"_s, -5),
        NouveauParametre<TParametreBooleen>(u"ABooleen"_s, true),
        NouveauParametre<TParametreDouble>(u"ADouble"_s, 0.25),
        NouveauParametre<TParametreDateTime>(u"ADate"_s, 45000.5),
        NouveauParametre<TParametreInt64>(u"AInt64"_s, -(int64_t(1) << 40)),
        NouveauParametre<TParametreString>(u"AString"_s, u"texte"_s),
        NouveauParametre<TParametreBytes>(u"ABytes"_s, QByteArray("ab")),
    };
    return TDictionnaireParametres(liste);
}

} // namespace

TEST(DictionnaireParametres, ValeursRequises) {
    const TDictionnaireParametres d = Exemple();
    EXPECT_EQ(d.Nombre(), 8);
    EXPECT_EQ(d.GetCardinal(u"ACardinal"_s), 4000000000u);
    EXPECT_EQ(d.GetInteger(u"AInteger"_s), -5);
    EXPECT_TRUE(d.GetBooleen(u"ABooleen"_s));
    EXPECT_EQ(d.GetDouble(u"ADouble"_s), 0.25);
    EXPECT_EQ(d.GetDateTime(u"ADate"_s), 45000.5);
    EXPECT_EQ(d.GetInt64(u"AInt64"_s), -(int64_t(1) << 40));
    EXPECT_EQ(d.GetString(u"AString"_s), u"texte"_s);
    EXPECT_EQ(d.GetBytes(u"ABytes"_s), QByteArray("ab"));

    // A missing name, a name in another case, another kind (a date is not a Double).
    struct Cas {
        std::function<void()> lire;
        const char *message;
    };
    const Cas erreurs[] = {
        {[&] { d.GetCardinal(u"AAbsent"_s); }, "Paramètre \"AAbsent\" absent"},
        {[&] { d.GetString(u"astring"_s); }, "Paramètre \"astring\" absent"},
        {[&] { d.GetDouble(u"ADate"_s); },
         "Paramètre \"ADate\" : TParametreDouble attendu, TParametreDateTime trouvé"},
        {[&] { d.GetInteger(u"ACardinal"_s); },
         "Paramètre \"ACardinal\" : TParametreInteger attendu, TParametreCardinal trouvé"},
    };
    for (const Cas &c : erreurs) {
        try {
            c.lire();
            // Reached when the read raised nothing; the failure is recorded and the loop still
            // runs the remaining cases.
            ADD_FAILURE() << c.message;
        } catch (const EExceptionParametreDictionnaire &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

TEST(DictionnaireParametres, EssaisEtDictionnairesDUneEntree) {
    const TDictionnaireParametres d = Exemple();
    bool b = false;
    uint32_t c = 1;
    double v = 1;
    QString s = u"inchangé"_s;
    // The variables start at values other than the expected ones (b false, c 1, v 1), so a read
    // that returned true without storing anything would fail here.
    EXPECT_TRUE(d.TryGetBooleen(u"ABooleen"_s, b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(d.TryGetCardinal(u"ACardinal"_s, c));
    EXPECT_EQ(c, 4000000000u);
    EXPECT_TRUE(d.TryGetDateTime(u"ADate"_s, v));
    EXPECT_EQ(v, 45000.5);
    // Absent or of another kind: false, the value unchanged.
    EXPECT_FALSE(d.TryGetString(u"AAbsent"_s, s));
    EXPECT_FALSE(d.TryGetString(u"AInteger"_s, s));
    EXPECT_EQ(s, u"inchangé"_s);
    EXPECT_FALSE(d.TryGetDouble(u"ADate"_s, v));
    EXPECT_EQ(v, 45000.5);

    EXPECT_EQ(TDictionnaireParametres::DeString(u"AUAJ"_s, u"x"_s).GetString(u"AUAJ"_s), u"x"_s);
    EXPECT_EQ(
        TDictionnaireParametres::DeDateTime(u"ADateExport"_s, 3.5).GetDateTime(u"ADateExport"_s),
        3.5);
    const TDictionnaireParametres un = TDictionnaireParametres::DeCardinal(u"AHorodatage"_s, 9);
    EXPECT_EQ(un.Nombre(), 1);
    EXPECT_EQ(un.GetCardinal(u"AHorodatage"_s), 9u);

    // A second parameter of a name replaces the first.
    TDictionnaireParametres r;
    r.Ajouter(NouveauParametre<TParametreInteger>(u"A"_s, 1));
    // The kind is replaced along with the value: the count stays at 1 and the name now reads as a
    // string.
    r.Ajouter(NouveauParametre<TParametreString>(u"A"_s, u"deux"_s));
    EXPECT_EQ(r.Nombre(), 1);
    EXPECT_EQ(r.GetString(u"A"_s), u"deux"_s);
}
