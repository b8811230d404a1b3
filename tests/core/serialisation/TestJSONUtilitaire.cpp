/*
 * Checks the JSON helper in both directions: building objects and arrays and turning them into
 * compact text, then parsing text and reading typed values from it. Reads are lenient, giving a
 * neutral value or a null pointer where a pair is absent or of the wrong type, while text that is
 * not valid JSON gives no value at all.
 */
#include "core/serialisation/JSONUtilitaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A pair set again replaces the old one at the end of the object; the text keeps the order
// of the pairs and has no blank.
TEST(JSONUtilitaire, OrdreDesPairesEtRemplacement) {
    TJSONValeur o = TJSONUtilitaire::CreerObjet();
    TJSONUtilitaire::SetBoolean(o, u"b"_s, true);
    TJSONUtilitaire::SetString(o, u"a"_s, u"x"_s);
    TJSONUtilitaire::SetInteger(o, u"c"_s, -3);
    // t refers to the array stored inside o, not to a copy, which is why the elements added
    // through it appear in the text of o.
    TJSONValeur &t = TJSONUtilitaire::CreerTableau(o, u"t"_s);
    TJSONUtilitaire::AddElement(t, TJSONValeur::Entier(4));
    TJSONUtilitaire::AddElement(t, TJSONValeur::Entier(2));
    TJSONValeur interieur = TJSONUtilitaire::CreerObjet();
    TJSONUtilitaire::SetString(interieur, u"r"_s, u"é \"q\"\n"_s);
    TJSONUtilitaire::AjouterObjet(o, u"o"_s, interieur);
    // The pair a was second; set again, it moves behind o, which gives the order b, c, t, o, a.
    TJSONUtilitaire::SetString(o, u"a"_s, u"y"_s);
    EXPECT_EQ(TJSONUtilitaire::ToStr(o),
              u"{\"b\":true,\"c\":-3,\"t\":[4,2],\"o\":{\"r\":\"é \\\"q\\\"\\n\"},\"a\":\"y\"}"_s);
    const std::optional<TJSONValeur> relu = TJSONUtilitaire::Parse(TJSONUtilitaire::ToStr(o));
    ASSERT_TRUE(relu);
    EXPECT_EQ(TJSONUtilitaire::GetString(*TJSONUtilitaire::GetObjet(*relu, u"o"_s), u"r"_s),
              u"é \"q\"\n"_s);
    EXPECT_EQ(TJSONUtilitaire::GetTableauListeInteger(*relu, u"t"_s), (QList<int32_t>{4, 2}));
}

// Missing and mistyped pairs read as nothing; numbers are clamped to the range asked for.
TEST(JSONUtilitaire, LecturesManquantesEtBornes) {
    // A fraction is not rounded: 2.5 reads as 0. Whole numbers out of range go to the nearest
    // limit, so 4294967296 becomes 4294967295 as a Cardinal and -1 becomes 0, while GetEntier
    // returns the first one unchanged.
    const std::optional<TJSONValeur> o = TJSONUtilitaire::Parse(
        u"{\"n\":\"1\",\"b\":1,\"s\":2,\"f\":2.5,\"g\":5e30,\"m\":-5e30,\"h\":4294967296,"
        u"\"neg\":-1,\"o\":3,\"t\":[1,\"2\",2.5,3000000000,{}]}"_s);
    ASSERT_TRUE(o);
    EXPECT_EQ(TJSONUtilitaire::GetInteger(*o, u"absent"_s), 0);
    EXPECT_EQ(TJSONUtilitaire::GetInteger(*o, u"n"_s), 0);
    EXPECT_FALSE(TJSONUtilitaire::GetBoolean(*o, u"b"_s));
    EXPECT_EQ(TJSONUtilitaire::GetString(*o, u"s"_s), QString());
    EXPECT_EQ(TJSONUtilitaire::GetInteger(*o, u"f"_s), 0);
    EXPECT_EQ(TJSONUtilitaire::GetInteger(*o, u"g"_s), INT32_MAX);
    EXPECT_EQ(TJSONUtilitaire::GetInteger(*o, u"m"_s), INT32_MIN);
    EXPECT_EQ(TJSONUtilitaire::GetCardinal(*o, u"h"_s), UINT32_MAX);
    EXPECT_EQ(TJSONUtilitaire::GetCardinal(*o, u"neg"_s), 0u);
    EXPECT_EQ(TJSONUtilitaire::GetEntier(*o, u"h"_s), 4294967296);
    EXPECT_EQ(TJSONUtilitaire::GetObjet(*o, u"o"_s), nullptr);
    EXPECT_EQ(TJSONUtilitaire::GetTableau(*o, u"o"_s), nullptr);
    // The string, the fraction and the object are left out of the list, not replaced by 0, so
    // positions in the list do not match those in the array. 3000000000 is kept, clamped to
    // INT32_MAX.
    EXPECT_EQ(TJSONUtilitaire::GetTableauListeInteger(*o, u"t"_s), (QList<int32_t>{1, INT32_MAX}));
    const TJSONValeur *t = TJSONUtilitaire::GetTableau(*o, u"t"_s);
    ASSERT_TRUE(t);
    // Element 0 is a number, not an object; index 5 is just past the five elements. Each gives
    // null, as does -1.
    EXPECT_EQ(TJSONUtilitaire::GetItemsObject(*t, 0), nullptr);
    EXPECT_NE(TJSONUtilitaire::GetItemsObject(*t, 4), nullptr);
    EXPECT_EQ(TJSONUtilitaire::GetItemsObject(*t, 5), nullptr);
    EXPECT_EQ(TJSONUtilitaire::GetItemsObject(*t, -1), nullptr);
}

TEST(JSONUtilitaire, TextesQuiNeSontPasDuJSON) {
    // The last text fails only through its trailing comma. The root does not have to be an object,
    // as the array below shows.
    for (const QString &t : {u""_s, u"{"_s, u"pas du json"_s, u"{\"a\":1,}"_s})
        EXPECT_FALSE(TJSONUtilitaire::Parse(t)) << t.toStdString();
    EXPECT_TRUE(TJSONUtilitaire::Parse(u"[1]"_s));
}
