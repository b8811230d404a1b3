#include "core/conteneurs/EnsembleString.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
QList<QString> Valeurs(const TEnsembleTrieChaines &AEnsemble) { return AEnsemble.Items(); }
} // namespace

// Ordinal order (upper case before lower case, a prefix first), each value once, whether
// made from few values inserted one by one or from many sorted at once.
TEST(EnsembleTrieChaines, CreationEtOrdre) {
    const struct {
        std::vector<QString> valeurs;
        QList<QString> attendues;
    } cas[] = {
        {{}, {}},
        {{u"b"_s, u"a"_s, u"B"_s, u"ab"_s, u"a"_s}, {u"B"_s, u"a"_s, u"ab"_s, u"b"_s}},
        {{u"j"_s, u"i"_s, u"h"_s, u"g"_s, u"f"_s, u"e"_s, u"d"_s, u"c"_s, u"b"_s, u"j"_s},
         {u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s, u"j"_s}},
    };
    for (const auto &c : cas) {
        const TEnsembleTrieChaines e =
            TEnsembleTrieChaines::Create(std::span<const QString>(c.valeurs));
        EXPECT_EQ(Valeurs(e), c.attendues);
    }
    std::vector<QString> beaucoup;
    for (int i = 20; i > 0; --i) beaucoup.push_back(QString::number(i % 10));
    EXPECT_EQ(Valeurs(TEnsembleTrieChaines::Create(std::span<const QString>(beaucoup))).size(), 10);
}

// Contains on an empty set, union keeping one of two equal values, difference and the
// count Remove gives.
TEST(EnsembleTrieChaines, OperationsEnsemblistes) {
    EXPECT_FALSE(TEnsembleTrieChaines().Contains(QString()));
    TEnsembleTrieChaines champs{u"Nom"_s, u"Prenom"_s};
    EXPECT_TRUE(champs.Contains(u"Nom"_s));
    EXPECT_FALSE(champs.Contains(u"nom"_s));
    const TEnsembleTrieChaines autres{u"Ident"_s, u"Nom"_s};
    EXPECT_EQ(Valeurs(champs + autres), (QList<QString>{u"Ident"_s, u"Nom"_s, u"Prenom"_s}));
    EXPECT_EQ(Valeurs(champs - autres), QList<QString>{u"Prenom"_s});
    EXPECT_EQ(champs.Remove(TEnsembleTrieChaines{u"Ville"_s}), 0);
    EXPECT_EQ(Valeurs(champs), (QList<QString>{u"Nom"_s, u"Prenom"_s}));
    EXPECT_EQ(champs.Remove(autres), 1);
    EXPECT_EQ(Valeurs(champs), QList<QString>{u"Prenom"_s});
}
