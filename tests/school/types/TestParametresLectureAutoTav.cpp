/*
 * Checks that a set of alert messages survives packing into an integer and back.
 */
#include "school/types/ParametresLectureAutoTav.h"

#include <gtest/gtest.h>

using TMethodes = TMethodesEnsembleMessagesDAlerteImportAutoTav;

TEST(ParametresLectureAutoTav, Paquets) {
    EXPECT_EQ(TMethodes::EnsembleEnCardinal({}), 0u);
    EXPECT_TRUE(TMethodes::CardinalEnEnsemble(0).EstVide());
    const TypeEnsembleMessagesDAlerte deux{MessageIA_NbrProf, MessageIA_ImportTAVInterrompu};
    // 8193 = 8192 + 1, bits 13 and 0; unpacking ignores the upper 16 bits.
    EXPECT_EQ(TMethodes::EnsembleEnCardinal(deux), 8193u);
    EXPECT_EQ(TMethodes::CardinalEnEnsemble(8193u | 0xFFFF0000u), deux);
    EXPECT_EQ(sizeof(TypeEnsembleMessagesDAlerte), 2u);
}
