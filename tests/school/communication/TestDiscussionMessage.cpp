/*
 * Checks the links between messages, seen as a directed graph from a source to what was made of
 * it. Direct lookups filter these links by kind, while the walks build on them: up to the root,
 * down through a discussion, or in both directions through all connected messages. The graphs are
 * chosen for the places where a walk could go wrong: two parents, cycles and a very long chain.
 */
#include "school/communication/DiscussionMessage.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"
#include "school/communication/LienMessage.h"
#include "school/communication/Message.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Each message has nothing but a subject: the links alone decide every result.
struct TDiscussionsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiDiscussionMessage &D = *Base->XiDiscussionMessage;

    uint32_t Message() {
        TypeMessage m{};
        m.Objet = u"Objet"_s;
        return Base->XiMessage->Creer(m);
    }
    uint32_t Lien(uint32_t ASource, uint32_t AReponse, TypeLienMessage ALien = LM_Reponse) {
        return D.Creer(TypeDiscussionMessage{0, ASource, AReponse, ALien});
    }
};
} // namespace

// Every kind but forwards and reports is an answer.
TEST(LienMessage, GenresDeReponse) {
    for (const auto l : {LM_Reponse, LM_ReponseATous, LM_Relance, LM_Discussion, LM_Brouillon})
        EXPECT_TRUE(EstLienDeReponse(l)) << int(l);
    EXPECT_FALSE(EstLienDeReponse(LM_Transfert));
    EXPECT_FALSE(EstLienDeReponse(LM_Signalement));
}

// A message answered twice, forwarded once and reported once.
TEST_F(TDiscussionsEssai, LiensDUnMessage) {
    const uint32_t m = Message(), r1 = Message(), r2 = Message(), t = Message(), s = Message();
    const uint32_t l1 = Lien(m, r1), l2 = Lien(m, r2, LM_ReponseATous),
                   l3 = Lien(m, t, LM_Transfert), l4 = Lien(m, s, LM_Signalement);
    EXPECT_EQ(D.ReponsesDeMessage(m), (TypeEnsembleCardinal{r1, r2}));
    EXPECT_EQ(D.TransfertsDeMessage(m), TypeEnsembleCardinal{t});
    // Despite its name, this lookup does not filter by kind: the forward and the report are listed
    // with the two answers, in the order of the links.
    EXPECT_EQ(D.MessagesReponses(m), (TCardinalDynArray{r1, r2, t, s}));
    EXPECT_EQ(D.SignalementsDeMessage(m), TypeEnsembleCardinal{s});
    EXPECT_EQ(D.LiensDepuisMessage(m), (TCardinalDynArray{l1, l2, l3, l4}));
    EXPECT_EQ(D.LiensVersMessage(t), TCardinalDynArray{l3});
    EXPECT_EQ(D.LiensDeMessage(t), TypeEnsembleCardinal{l3});
    EXPECT_EQ(D.MessagesSources(r2), TCardinalDynArray{m});
    EXPECT_EQ(D.NumeroLienEntreMessages(m, r2), l2);
    // The direction matters: the link from m to r2 is not found from r2 to m.
    EXPECT_EQ(D.NumeroLienEntreMessages(r2, m), 0u);

    EXPECT_TRUE(D.EstTransfere(m));
    EXPECT_TRUE(D.EstTransfert(t));
    EXPECT_FALSE(D.EstTransfert(r1));
    EXPECT_EQ(D.MessagesTransferesPar(t), TypeEnsembleCardinal{m});
    EXPECT_TRUE(D.EstSignale(m));
    EXPECT_TRUE(D.EstSignalement(s));
    // This goes from the report back to the message it reports. For r1, whose link is an answer,
    // it gives 0.
    EXPECT_EQ(D.MessageSignale(s), m);
    EXPECT_EQ(D.MessageSignale(r1), 0u);

    // The forward and the report are no part of the discussion, but are connected.
    EXPECT_EQ(D.MessageParent(r1), m);
    EXPECT_EQ(D.MessageParent(t), 0u);
    // Starting from an answer, the walk goes up to m and back down, so it also finds the other
    // answer, r2.
    EXPECT_EQ(D.MessagesDeDiscussion(r1), (TypeEnsembleCardinal{m, r1, r2}));
    EXPECT_EQ(D.MessagesConnexes(r1), (TypeEnsembleCardinal{m, r1, r2, t, s}));
    EXPECT_EQ(D.RacineDeDiscussion(r2), m);
    EXPECT_TRUE(D.EstRacineDeDiscussion(m));
    EXPECT_FALSE(D.EstRacineDeDiscussion(r1));

    // One link between two messages, whatever its kind; both messages must exist and stay.
    EXPECT_THROW(Lien(m, r1, LM_Transfert), EExceptionCreationImpossible);
    EXPECT_THROW(Lien(m, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiMessage->Supprimer({r1}), EExceptionReferencementArticleSurSuppression);
}

// A message answering two messages has no parent: it is its own root, and the walk up stops
// there.
TEST_F(TDiscussionsEssai, DeuxParents) {
    const uint32_t a = Message(), b = Message(), c = Message();
    Lien(a, c);
    Lien(b, c, LM_Relance);
    EXPECT_EQ(D.MessageParent(c), 0u);
    EXPECT_EQ(D.RacineDeDiscussion(c), c);
    // With two parents there is no single way up, so the discussion of c is c alone.
    EXPECT_EQ(D.MessagesDeDiscussion(c), TypeEnsembleCardinal{c});
    // The discussion depends on where it starts: going down from a reaches c, though c does not
    // lead back to a. The other parent, b, is not reached.
    EXPECT_EQ(D.MessagesDeDiscussion(a), (TypeEnsembleCardinal{a, c}));
    // Connected messages are followed both ways, from a down to c and from c up to b.
    EXPECT_EQ(D.MessagesConnexes(a), (TypeEnsembleCardinal{a, b, c}));
}

// Cycles, which a damaged file may hold, end every walk.
TEST_F(TDiscussionsEssai, Cycles) {
    const uint32_t a = Message(), b = Message();
    // The pairs (a, b) and (b, a) are two different links, so the table accepts the loop.
    Lien(a, b);
    Lien(b, a);
    EXPECT_EQ(D.MessagesDeDiscussion(a), (TypeEnsembleCardinal{a, b}));
    EXPECT_EQ(D.MessagesConnexes(b), (TypeEnsembleCardinal{a, b}));
    // The parent of a is b, and the parent of b is a, already seen: the walk stops on b. Each of
    // the two thus has the other as its root.
    EXPECT_EQ(D.RacineDeDiscussion(a), b);
    EXPECT_EQ(D.RacineDeDiscussion(b), a);

    // Three single parents in a ring: the walk answers the last message before coming back.
    const uint32_t x = Message(), y = Message(), z = Message();
    Lien(x, y);
    Lien(y, z);
    Lien(z, x);
    // Going up from x gives z, then y, whose parent is x again: y is the answer. Starting
    // elsewhere in the ring would give another root.
    EXPECT_EQ(D.RacineDeDiscussion(x), y);
    EXPECT_EQ(D.MessagesDeDiscussion(y), (TypeEnsembleCardinal{x, y, z}));
}

// A long chain is walked without recursion.
TEST_F(TDiscussionsEssai, LongueDiscussion) {
    const uint32_t premier = Message();
    uint32_t dernier = premier;
    // 5000 links make 5001 messages, the first included. A walk calling itself once per message
    // would go 5000 calls deep.
    for (int i = 0; i < 5000; ++i) {
        const uint32_t suivant = Message();
        Lien(dernier, suivant);
        dernier = suivant;
    }
    EXPECT_EQ(D.RacineDeDiscussion(dernier), premier);
    EXPECT_EQ(D.MessagesDeDiscussion(dernier).Count(), 5001);
    EXPECT_EQ(D.MessagesConnexes(premier).Count(), 5001);
}

TEST_F(TDiscussionsEssai, MemeDiscussion) {
    const uint32_t a = Message(), b = Message(), seul = Message();
    Lien(a, b);
    // An empty list is in no discussion and neither is an unknown message, but a known message
    // alone is in its own. The order of the messages makes no difference.
    const struct {
        TCardinalDynArray messages;
        bool attendu;
    } cas[] = {
        {{}, false},    {{seul}, true}, {{999}, false},
        {{a, b}, true}, {{b, a}, true}, {{a, seul}, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(D.MemeDiscussion(
                      std::span<const uint32_t>(c.messages.constData(), size_t(c.messages.size()))),
                  c.attendu)
            << c.messages.size();
    // An unknown message has an empty discussion, not one holding its own number.
    EXPECT_TRUE(D.MessagesDeDiscussion(999).IsEmpty());
}
