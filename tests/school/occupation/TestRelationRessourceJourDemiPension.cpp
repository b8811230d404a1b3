/*
 * Checks the table linking a resource to its half-board days, in one pass over a single school:
 * rows are created, refused, looked up and finally deleted, so the later checks depend on the rows
 * made earlier.
 */
#include "school/occupation/RelationRessourceJourDemiPension.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/JourDeCycle.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The table's keys and references: one row per resource and day, a day and a resource of
// its genre required; the lookups of a row, of a resource's rows and of a row's day.
TEST(RelationRessourceJourDemiPension, ClesReferencesEtLectures) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiRelationRessourceJourDemiPension &t = *base->XiRelationRessourceJourDemiPension;
    // Reuses the day already holding this index and creates one only when the lookup gives 0.
    const auto jour = [&](int32_t AIndice) {
        const uint32_t n = base->XiJourDeCycle->NumeroDIndice(AIndice);
        return n ? n : base->XiJourDeCycle->Creer(TypeJourDeCycle{0, AIndice, true, {}, false, {}});
    };
    const uint32_t lundi = jour(0), mardi = jour(1);
    const uint32_t classe = base->CreerClasse(u"6A"_s);

    // The row for mardi goes in before the one for lundi, so creation order and day order can
    // differ in the lookup below.
    const uint32_t r2 = t.Creer({0, TypeGenreRessource::Classe, classe, mardi});
    const uint32_t r1 = t.Creer({0, TypeGenreRessource::Classe, classe, lundi});
    EXPECT_THROW(t.Creer({0, TypeGenreRessource::Classe, classe, lundi}), std::exception);
    EXPECT_THROW(t.Creer({0, TypeGenreRessource::Classe, 999, lundi}), std::exception);
    EXPECT_THROW(t.Creer({0, TypeGenreRessource::Classe, classe, 0}), std::exception);

    EXPECT_EQ(t.NumeroRelationJour(TypeGenreRessource::Classe, classe, lundi), r1);
    EXPECT_EQ(t.NumeroRelationJour(TypeGenreRessource::Professeur, classe, lundi), 0u);
    // Rows come ordered by day number, not day index, hence an expected order for either numbering
    // of the two days.
    EXPECT_EQ(t.RelationsDeRessource(classe, TypeGenreRessource::Classe),
              (lundi < mardi ? TCardinalDynArray{r1, r2} : TCardinalDynArray{r2, r1}));
    EXPECT_TRUE(
        t.RelationsDeRessource(base->CreerClasse(u"6B"_s), TypeGenreRessource::Classe).isEmpty());
    EXPECT_EQ(t.IndiceJourDeRelation(r2), 1);
    // A missing row gives -1 because 0 is a valid day index.
    EXPECT_EQ(t.IndiceJourDeRelation(0), -1);
    t.Supprimer(TCardinalDynArray{r2});
    EXPECT_EQ(t.IndiceJourDeRelation(r2), -1);
}
