/*
 * Checks the lists of professions and family situations, whose long labels must be unique
 * regardless of case. Profession codes may repeat, so a lookup by code has to deal with several
 * matches. The test of ResoudreDoublon shows how a clashing row is given a new label before it is
 * stored.
 */
#include "school/familles/Profession.h"
#include "school/familles/Situation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TProfessionsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiProfession &P = *Base->XiProfession;
    uint32_t Creer(const QString &ALibelle, const QString &ACode) {
        return P.Creer(TypeProfession{0, ALibelle, QString(), ACode});
    }
};
} // namespace

TEST_F(TProfessionsEssai, CodeSconet) {
    const uint32_t agriculteur = Creer(u"Agriculteur"_s, u"10"_s);
    const uint32_t artisan = Creer(u"Artisan"_s, u"21"_s);
    const uint32_t commercant = Creer(u"Commerçant"_s, u"21"_s);
    Creer(u"Sans code"_s, QString());
    // A code yields a number only when one profession has it: "21" belongs to two and gives 0. The
    // empty code gives 0 as well, although "Sans code" was stored with it.
    const struct {
        QString Code;
        uint32_t Attendu;
    } cas[] = {{u"10"_s, agriculteur}, {u"21"_s, 0}, {QString(), 0}, {u"99"_s, 0}};
    for (const auto &c : cas)
        EXPECT_EQ(P.NumeroDeCodeSconet(c.Code), c.Attendu) << c.Code.toStdString();
    EXPECT_EQ(P.ProfessionsDeCodeSconet(u"21"_s), TableauCardinal({artisan, commercant}));
    EXPECT_EQ(P.NumeroDeLibelleLong(u"artisan"_s), artisan);
    EXPECT_EQ(P.GetLibelleLong(commercant), u"Commerçant"_s);
    EXPECT_EQ(P.GetLibelleLong(99), QString());
    // The code "22" is new, so the label, equal but for case, causes the refusal.
    EXPECT_THROW(Creer(u"ARTISAN"_s, u"22"_s), EExceptionCreationImpossible);
}

TEST_F(TProfessionsEssai, ResoudreDoublon) {
    Creer(u"Artisan"_s, u"21"_s);
    TypeProfession r{0, u"Artisan"_s, QString(), u"21"_s};
    // Without a key to resolve, the call reports false and leaves the row unchanged.
    EXPECT_FALSE(P.ResoudreDoublon(&r, nullptr));
    EXPECT_EQ(r.LibelleLong, u"Artisan"_s);
    // Given the first unique key, the call appends an underscore and a GUID in braces to the
    // label, so the row no longer clashes and can be created.
    ASSERT_TRUE(P.ResoudreDoublon(&r, P.PremiereCleUnique()));
    EXPECT_TRUE(
        QRegularExpression(u"^Artisan_\\{[0-9A-F-]{36}\\}$"_s).match(r.LibelleLong).hasMatch())
        << r.LibelleLong.toStdString();
    EXPECT_NE(P.Creer(r), 0u);
}

TEST(Situation, LibellesUniques) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiSituation &s = *base->XiSituation;
    const uint32_t n = s.Creer(TypeSituation{0, u"Marié"_s, u"M"_s, u"1"_s});
    // The match ignores case for the accented letter too.
    EXPECT_THROW(s.Creer(TypeSituation{0, u"MARIÉ"_s, u"M"_s, u"2"_s}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(s.GetLibelleLong(n), u"Marié"_s);
    EXPECT_EQ(s.GetLibelleLong(0), QString());
}
