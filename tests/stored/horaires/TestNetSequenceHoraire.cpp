/*
 * Checks that edited timetable sequences survive a write and a read, and when the default ones are
 * made. The defaults come from an initialisation object that counts its calls in Appels;
 * TraiterArticlesInitiaux calls on it when the table is empty. The last test checks from which
 * versions the table is stored.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/horaires/NetSequenceHoraire.h"

#include "school/horaires/SequenceHoraire.h"

#include <gtest/gtest.h>

// The managers' sequences and a user's code come back.
TEST(NetSequenceHoraire, AllerRetour) {
    TBasesEcole b;
    TXiSequenceHoraire &sequences = *b.Base->XiSequenceHoraire;
    ASSERT_GT(sequences.NombreArticles(), 0);
    // The row is copied, changed and handed back through Modifier, because the table gives out its
    // rows as const.
    TypeSequenceHoraire s = *sequences.GetArticleExistant(sequences.NumeroDeSequence(0));
    s.Code = QStringLiteral("M1 😀");
    s.AffichageImpression = false;
    sequences.Modifier(sequences.NumeroDeSequence(0), s);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A new base gets the default sequences once, even checked only; a table with a row is left as
// it is.
TEST(NetSequenceHoraire, SequencesParDefautMemeSansCreation) {
    for (const bool sansCreation : {true, false}) {
        SCOPED_TRACE(sansCreation);
        TBasesEcole b(false);
        // The counter is reset after the base is built, so that the calls counted below come from
        // TraiterArticlesInitiaux alone.
        b.InitialisationSequencesHoraires->Appels = 0;
        TXiSequenceHoraire &sequences = *b.Base->XiSequenceHoraire;
        ASSERT_EQ(sequences.NombreArticles(), 0);
        b.Base->TraiterArticlesInitiaux(TXiSequenceHoraire::ClassType(), sansCreation);
        EXPECT_EQ(b.InitialisationSequencesHoraires->Appels, 1);
        EXPECT_GT(sequences.NombreArticles(), 0);
        EXPECT_EQ(sequences.GetArticleExistant(sequences.NumeroDeSequence(0))->Code,
                  QStringLiteral("1"));
        // The table now has rows, so this second call must leave the counter at 1.
        b.Base->TraiterArticlesInitiaux(TXiSequenceHoraire::ClassType(), sansCreation);
        EXPECT_EQ(b.InitialisationSequencesHoraires->Appels, 1);
    }
    TBasesEcole b(false);
    b.InitialisationSequencesHoraires->Appels = 0;
    // One row is enough to hold the defaults back, even though it is sequence 3 and not the first.
    b.Base->XiSequenceHoraire->Creer(TypeSequenceHoraire{0, 3, QStringLiteral("S4"), true, false});
    b.Base->TraiterArticlesInitiaux(TXiSequenceHoraire::ClassType(), false);
    EXPECT_EQ(b.InitialisationSequencesHoraires->Appels, 0);
    EXPECT_EQ(b.Base->XiSequenceHoraire->NombreArticles(), 1);
}

// The expected text is empty when the table's presence matches the flag of each case.
TEST(NetSequenceHoraire, Presence) {
    EXPECT_EQ(
        CasStockageFaux(QStringLiteral("SEQUENCEHORAIRE"), {{PKV_DORVANE, {23, 9, 0, 0}, false},
                                                            {PKV_TAV, {24, 0, 0, 0}, true},
                                                            {PKV_DIZUDO, {2017}, true}})
            .toStdString(),
        "");
}
