/*
 * Checks the memos attached to a course, each valid on a domain of cycles: which are refused,
 * which one answers for a cycle, which touch a domain, and how their texts are joined. The fixture
 * supplies a base and one course C, and Memo creates a row from a course, a text and a list of
 * cycles.
 */
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TMemosEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMemoCours &M = *Base->XiMemoCours;
    uint32_t Cours() {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        return Base->XiCours->Creer(r);
    }
    uint32_t C = Cours();
    uint32_t Memo(uint32_t ACours, const QString &ALibelle,
                  std::initializer_list<int32_t> ACycles) {
        return M.Creer(TypeMemoCours{0, ALibelle, ACours, TypeDomaine::FromArray(ACycles)});
    }
};
} // namespace

TEST_F(TMemosEssai, MemosEnCycle) {
    const uint32_t tard = Memo(C, u"Salle changée"_s, {5, 6});
    const uint32_t tot = Memo(C, u"Apporter la calculatrice"_s, {2, 5});
    Memo(Cours(), u"Autre cours"_s, {2, 5});
    // Course and domain together form a key, so a new text does not help. The same domain was
    // accepted twice above, for two different courses.
    EXPECT_THROW(Memo(C, u"Même domaine"_s, {5, 6}), EExceptionCreationImpossible);
    EXPECT_THROW(Memo(0, u"Sans cours"_s, {1}), EExceptionReferencementInvalide);

    // Index 1 orders by domain: {2, 5} comes before {5, 6}.
    EXPECT_EQ(M.LibelleMemoEnCycle(C, 5), u"Apporter la calculatrice"_s);
    EXPECT_EQ(M.LibelleMemoEnCycle(C, 6), u"Salle changée"_s);
    EXPECT_EQ(M.LibelleMemoEnCycle(C, 3), QString());
    EXPECT_EQ(M.MemosDeCours(C), TableauCardinal({tot, tard})) << "by text";
    // One common cycle is enough: {6, 7} meets {5, 6} at 6. {1, 3} passes around cycle 2 and meets
    // nothing.
    const struct {
        std::initializer_list<int32_t> Cycles;
        TypeEnsembleCardinal Attendu;
    } cas[] = {{{5}, {tard, tot}}, {{6, 7}, {tard}}, {{1, 3}, {}}, {{}, {}}};
    for (const auto &c : cas)
        EXPECT_EQ(M.MemosDeCoursSurDomaine(C, TypeDomaine::FromArray(c.Cycles)), c.Attendu);
}

TEST_F(TMemosEssai, StrLibelles) {
    // Texts are trimmed before joining. Empty or blank ones and unknown numbers leave no blank
    // line, and the order given is kept.
    const uint32_t a = Memo(C, u"  Premier "_s, {1});
    const uint32_t vide = Memo(C, QString(), {2});
    const uint32_t blancs = Memo(C, u"   "_s, {3});
    const uint32_t b = Memo(C, u"Troisième\t"_s, {4});
    EXPECT_EQ(M.StrLibelles({a, vide, b}), u"Premier\r\nTroisième"_s);
    EXPECT_EQ(M.StrLibelles({a, blancs, b}), u"Premier\r\nTroisième"_s);
    EXPECT_EQ(M.StrLibelles({b, 999, a}), u"Troisième\r\nPremier"_s);
    EXPECT_EQ(M.StrLibelles({}), QString());
}
