/*
 * Exercises the list of strings: exact searches, removals, sorting, joining and enumeration while
 * the list changes. Liste builds a list from UTF-8 literals and Texte joins it with "|", so most
 * expectations compare a whole list as one text. As with the numeric lists, a failed search gives
 * -n - 1, and changing a copy leaves its source alone.
 */
#include "core/conteneurs/ListeString.h"

#include <gtest/gtest.h>

namespace {
TypeListeString Liste(std::initializer_list<const char *> ATextes) {
    TypeListeString l;
    for (const char *t : ATextes) l.Append(QString::fromUtf8(t));
    return l;
}
QString Texte(const TypeListeString &AListe) {
    return ListeStringEnTexte(AListe, QStringLiteral("|"));
}
} // namespace

TEST(ListeString, RecherchesEtRetraits) {
    const TypeListeString l = Liste({"a", "b", "a"});
    EXPECT_EQ(l.IndexOf(QStringLiteral("x")), -4);
    EXPECT_EQ(TypeListeString().IndexOf(QStringLiteral("x")), -1);
    EXPECT_EQ(l.LastIndexOf(QStringLiteral("a"), 0), 2);
    EXPECT_EQ(l.LastIndexOf(QStringLiteral("a"), 2), 0);
    EXPECT_EQ(l.IndexOf(QStringLiteral("A")), -4); // exact equality

    TypeListeString m = l;
    EXPECT_EQ(m.RemoveOnce(QStringLiteral("a"), true), 2);
    EXPECT_EQ(Texte(m), QStringLiteral("a|b"));
    EXPECT_EQ(Texte(l), QStringLiteral("a|b|a"));
    m = l;
    EXPECT_EQ(m.RemoveAll(QStringLiteral("a")), 2);
    EXPECT_EQ(Texte(m), QStringLiteral("b"));
}

TEST(ListeString, AddNoDupEtTris) {
    TypeListeString l = Liste({"a"});
    l.AddNoDup({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(Texte(l), QStringLiteral("a|b|b"));

    const TypeListeString s = Liste({"b", "a", "c"});
    // GetSort gives positions in sorted order and leaves the list as it was: "a" is at 1, "b" at 0
    // and "c" at 2.
    EXPECT_EQ(s.GetSort(), (QList<int32_t>{1, 0, 2}));
    EXPECT_EQ(Texte(s), QStringLiteral("b|a|c"));
    EXPECT_TRUE(TypeListeString().GetSort().isEmpty());

    // Ordinal: code units as unsigned numbers, a prefix first.
    TypeListeString t = Liste({"é", "z", "Z", "ab", "a"});
    t.SortInPlace();
    EXPECT_EQ(Texte(t), QString::fromUtf8("Z|a|ab|z|é"));
    // Longest first. Only "ab" has two characters, so just the first place is checked; the other
    // four texts tie.
    t.SortInPlace([](const QString &A, const QString &B) { return int32_t(B.size() - A.size()); });
    EXPECT_EQ(t[0], QStringLiteral("ab"));
}

TEST(ListeString, TexteJoint) {
    // A leading empty text leaves no separator behind, while one in the middle gives two in a row.
    EXPECT_EQ(ListeStringEnTexte(Liste({"", "a", "b"}), QStringLiteral("-")),
              QStringLiteral("a-b"));
    EXPECT_EQ(ListeStringEnTexte(Liste({"a", "", "b"}), QStringLiteral("-")),
              QStringLiteral("a--b"));
    EXPECT_EQ(ListeStringEnTexteVirgule(Liste({"a", "b"})), QStringLiteral("a, b"));
}

TEST(ListeString, IterateurAvantAppend) {
    TypeListeString a = Liste({"x"});
    const TypeListeString b = a;
    auto it = a.GetEnumerator();
    a.Append(QStringLiteral("y"));
    int n = 0;
    // The enumerator was taken before "y" was added, so it meets "x" alone.
    while (it.MoveNext()) {
        it.GetCurrent();
        ++n;
    }
    EXPECT_EQ(n, 1);
    EXPECT_EQ(b.Count(), 1);
    a.Insert(0, QStringLiteral("w"));
    EXPECT_EQ(Texte(a), QStringLiteral("w|x|y"));
    EXPECT_EQ(a.Delete(1), QStringLiteral("x"));
}
