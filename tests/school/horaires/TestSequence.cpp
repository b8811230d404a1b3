/*
 * Checks sequences, unique by code, and the labels attached to sequence numbers with their screen
 * and print flags. A sequence number has at most one label, and the readers by sequence must give
 * neutral answers when it has none. Labels are created here for sequence numbers without first
 * creating matching sequence rows.
 */
#include "school/horaires/Sequence.h"
#include "school/horaires/SequenceHoraire.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TSequenceEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiSequenceHoraire &T = *Base->XiSequenceHoraire;
    // ASequence is the sequence being labelled, not the number of the new row, which is what the
    // helper returns.
    uint32_t Libeller(uint32_t ASequence, const QString &ACode, bool AEcran = true,
                      bool AImpression = true) {
        return T.Creer(TypeSequenceHoraire{0, ASequence, ACode, AEcran, AImpression});
    }
};

} // namespace

TEST_F(TSequenceEssai, CodesUniques) {
    TXiSequence &s = *Base->XiSequence;
    s.Creer(TypeSequence{0, u"M1"_s, 0, 2});
    // Only the code is repeated; the other two values differ, so the code alone is the key.
    EXPECT_THROW(s.Creer(TypeSequence{0, u"M1"_s, 4, 1}), EExceptionCreationImpossible);
    EXPECT_EQ(s.NombreArticles(), 1);

    Libeller(2, u"3"_s);
    // The code is new, so the refusal comes from sequence 2 already having a label, and the first
    // label must survive it.
    EXPECT_THROW(Libeller(2, u"autre"_s), EExceptionCreationImpossible);
    EXPECT_EQ(T.CodeDeSequence(2), u"3"_s);
}

TEST_F(TSequenceEssai, LecturesParSequence) {
    EXPECT_TRUE(T.TableauSequencesHoraires().isEmpty());
    const uint32_t trois = Libeller(3, u"10h"_s, true, false);
    // Zero is an ordinary sequence number here, whereas a row number of 0, as NumeroDeSequence
    // returns for sequence 2, means that no label exists.
    Libeller(0, u"8h"_s, false, true);
    Libeller(1, u"9h"_s);

    struct Cas {
        uint32_t sequence;
        QString code;
        bool ecran, impression;
    };
    const Cas cas[] = {
        {3, u"10h"_s, true, false},
        {0, u"8h"_s, false, true},
        {1, u"9h"_s, true, true},
        // No label: false whatever a new row's defaults.
        {2, QString(), false, false},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(T.CodeDeSequence(c.sequence), c.code) << c.sequence;
        EXPECT_EQ(T.AffichageEcranDeSequence(c.sequence), c.ecran) << c.sequence;
        EXPECT_EQ(T.AffichageImpressionDeSequence(c.sequence), c.impression) << c.sequence;
    }
    EXPECT_EQ(T.NumeroDeSequence(3), trois);
    EXPECT_EQ(T.NumeroDeSequence(2), 0u);
    TypeSequenceHoraire r;
    EXPECT_FALSE(T.LireSequenceHoraire(2, r));
    // The assertion stops the test if the read fails, so the fields of r are not checked without
    // having been filled.
    ASSERT_TRUE(T.LireSequenceHoraire(3, r));
    EXPECT_EQ(r.Code, u"10h"_s);
    EXPECT_FALSE(r.AffichageImpression);

    // Created as 3, 0, 1: listed by sequence.
    const TTypeSequenceHoraireDynArray tableau = T.TableauSequencesHoraires();
    // The size is asserted before indexing, since reading past the end of a shorter array would be
    // invalid.
    ASSERT_EQ(tableau.size(), 3);
    EXPECT_EQ(tableau[0].Sequence, 0u);
    EXPECT_EQ(tableau[1].Sequence, 1u);
    EXPECT_EQ(tableau[2].Sequence, 3u);
    EXPECT_EQ(tableau[2].Code, u"10h"_s);
}
