/*
 * Runs the generic sorted set with records, strings and interface pointers as elements. Ordering
 * and uniqueness follow from each element type's own comparison, and for interfaces the tests also
 * follow the reference counts.
 */
#include "core/conteneurs/EnsembleInterface.h"
#include "core/conteneurs/EnsembleString.h"
#include "core/objets/ObjetInterfacable.h"

#include <gtest/gtest.h>

namespace {
struct TPaire {
    uint8_t Genre;
    uint32_t Numero;
    // The defaulted comparison goes through the fields in declaration order, Genre before Numero,
    // so swapping them would change the sort: {0, 9} precedes {1, 2} despite its larger Numero.
    friend auto operator<=>(const TPaire &, const TPaire &) = default;
    friend bool operator==(const TPaire &, const TPaire &) = default;
};

class TObjetEssai : public TObjetInterfacable {
public:
    TObjetEssai() : TObjetInterfacable(true) {}
};
} // namespace

TEST(EnsembleGenerique, EnregistrementsParLeurOrdre) {
    TypeEnsemble<TPaire> e{{1, 4}, {0, 9}, {1, 2}, {0, 9}};
    ASSERT_EQ(e.Count(), 3);
    EXPECT_EQ(e[0], (TPaire{0, 9}));
    EXPECT_EQ(e[1], (TPaire{1, 2}));
    EXPECT_FALSE(e.Add({1, 2}));
}

TEST(EnsembleGenerique, Chaines) {
    TypeEnsembleString e{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c"),
                         QStringLiteral("a")};
    EXPECT_TRUE(e.IsEqual({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(e.Delete(-1), QStringLiteral("c"));
    EXPECT_TRUE(e.Contains(QStringLiteral("b")));
    EXPECT_FALSE(e.Contains(QStringLiteral("B")));
    const TypeEnsembleString u = TypeEnsembleString{QStringLiteral("a"), QStringLiteral("c")} +
                                 TypeEnsembleString{QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_TRUE(u.IsEqual({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(EnsembleGenerique, InterfacesCompteesUneFois) {
    TPtr<TObjetEssai> o1 = Creer<TObjetEssai>(), o2 = Creer<TObjetEssai>();
    // Each object now has two references, one from its object pointer and one from its interface
    // pointer; the counts below build on that.
    TPtr<IInterface> i1(o1->CommeInterface()), i2(o2->CommeInterface());
    {
        TypeEnsembleInterface e;
        EXPECT_TRUE(e.Add(i2));
        EXPECT_TRUE(e.Add(i1));
        EXPECT_FALSE(e.Add(i1));
        EXPECT_EQ(e.Count(), 2);
        // The set adds a single reference for i1, although it was offered twice.
        EXPECT_EQ(o1->RefCount(), 3);
        TypeEnsembleInterface copie = e;
        // The removal gives copie an array of its own, so e keeps i1 and the count stays at 3.
        copie.Remove(i1);
        EXPECT_EQ(e.Count(), 2);
        EXPECT_EQ(o1->RefCount(), 3);
        // Clear releases the references it drops.
        e.Clear();
        EXPECT_EQ(o1->RefCount(), 2);
        EXPECT_THROW(e[-1], ERangeError);
    }
    // Leaving the block destroys copie, which still held i2, so both objects are back to two
    // references.
    EXPECT_EQ(o1->RefCount(), 2);
    EXPECT_EQ(o2->RefCount(), 2);
}

TEST(EnsembleString, OrdreDeLaLocaleSensibleALaCasse) {
    TypeEnsembleString e;
    for (const char16_t *t : {u"côte", u"Cote", u"cote", u"coté", u"cote"})
        e.Add(QString::fromUtf16(t));
    // Five strings go in, but the second "cote" is a duplicate. Accents weigh more than case, so
    // "Cote" comes before "coté", and the earlier accent puts "côte" last. Plain code point order
    // would have put "Cote" first.
    ASSERT_EQ(e.Count(), 4);
    EXPECT_EQ(e[0], QStringLiteral("cote"));
    EXPECT_EQ(e[1], QStringLiteral("Cote"));
    EXPECT_EQ(e[2], QStringLiteral("coté"));
    EXPECT_EQ(e[3], QStringLiteral("côte"));
}
