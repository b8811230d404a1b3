/*
 * Checks the map from an enumeration value to a table: association, replacement, lookup by ordinal
 * or by class, and the list of tables of one enumeration. One association object is filled step by
 * step, and the later expectations depend on the calls before them.
 */
#include "data/tables/references/AssocParGenreValeurEtTable.h"

#include "data/tables/coeur/TablesEssai.h"
#include "data/tables/references/TablesClientServeurEssai.h"

#include <gtest/gtest.h>

enum class TypeGenreEssai : uint8_t { geMatiere, geCours, geAucun };
TAV_INFO_TYPE_ENUMERATION(TypeGenreEssai, u"geMatiere", u"geCours", u"geAucun")
enum class TypeAutreGenreEssai : uint8_t { agUn, agDeux };
TAV_INFO_TYPE_ENUMERATION(TypeAutreGenreEssai, u"agUn", u"agDeux")

TEST(AssocParGenre, UneTableParValeur) {
    TXiMatiereEssai matieres;
    // A second table of the same type, so that comparing addresses shows which association was
    // kept.
    TXiMatiereEssai autresMatieres;
    TXiCoursEssai cours(matieres);
    TAssocParGenreValeurEtTable assoc;

    // Nothing associated yet.
    EXPECT_EQ(assoc.Table(TypeGenreEssai::geMatiere), nullptr);
    EXPECT_TRUE(assoc.TablesDeGenre<TypeGenreEssai>().isEmpty());

    assoc.Associer(TypeGenreEssai::geCours, &cours);
    assoc.Associer(TypeGenreEssai::geMatiere, &autresMatieres);
    // Associating a value again keeps the last table.
    assoc.Associer(TypeGenreEssai::geMatiere, &matieres);
    // Outside the enumeration: ignored.
    assoc.Associer(InfoType<TypeGenreEssai>(), 3, &cours);
    assoc.Associer(InfoType<TypeGenreEssai>(), -1, &cours);

    struct Cas {
        int32_t ordinal;
        TXiClientServeur_ *table;
    };
    // Valid ordinals run from 0 to 2. Value 2 has no table, while 3 and -1 lie outside, and their
    // attempted associations must have left no trace.
    const Cas cas[] = {{0, &matieres}, {1, &cours}, {2, nullptr}, {3, nullptr}, {-1, nullptr}};
    for (const Cas &c : cas) {
        EXPECT_EQ(assoc.Table(InfoType<TypeGenreEssai>(), c.ordinal), c.table) << c.ordinal;
        EXPECT_EQ(assoc.TableDe(InfoType<TypeGenreEssai>(), c.ordinal), c.table) << c.ordinal;
    }
    EXPECT_EQ(assoc.TableDe(TypeGenreEssai::geCours), &cours);
    EXPECT_EQ(assoc.TableDeClasse<TXiCoursEssai>(TypeGenreEssai::geCours), &cours);
    // This value has a table, but of another class: the typed lookup gives null instead of a
    // wrongly typed pointer.
    EXPECT_EQ(assoc.TableDeClasse<TXiCoursEssai>(TypeGenreEssai::geMatiere), nullptr);
    // One entry per enumeration value, in ordinal order, with null kept for geAucun.
    EXPECT_EQ(assoc.TablesDeGenre<TypeGenreEssai>(),
              (QList<TXiClientServeur_ *>{&matieres, &cours, nullptr}));
    // Each enumeration has its own array.
    EXPECT_EQ(assoc.Table(TypeAutreGenreEssai::agUn), nullptr);
    EXPECT_TRUE(assoc.TablesDeGenre(InfoType<TypeAutreGenreEssai>()).isEmpty());
    EXPECT_TRUE(assoc.TablesDeGenre(nullptr).isEmpty());
}
