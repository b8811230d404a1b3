#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/NommagePartieVuz.h"
#include "school/types/OptionsNommageGroupe.h"
#include "school/types/OrigineCreationEntete.h"

#include <gtest/gtest.h>

// The ordinals are the stored form: a value moved in its list would misread every file.
TEST(EnumerationsEcole, OrdinauxStockes) {
    EXPECT_EQ(int(TypeGenrePeriode::SemaineQ), 3);
    EXPECT_EQ(int(TypeFrequencePlace::QZ2), 2);
    EXPECT_EQ(int(GAPEleve), 11);
    EXPECT_EQ(int(partitionArbitraire), 3);
    EXPECT_EQ(int(eongNumParClasse), 7);
    EXPECT_EQ(int(OCE_Pre_Principal), 1);
    EXPECT_EQ(sizeof(TypeRepasEleve), 1u);
    EXPECT_EQ(InfoType<TypeGenreGenerationAutomatiquePartie>()->NomsValeurs.value(7),
              QStringLiteral("GADorvaneGAEV"));
}
