/*
 * Checks the follow-up rows that tie a sent letter to a deposit tracking identifier. A letter has
 * at most one follow-up, while several letters may share an identifier. The fixture creates both
 * kinds of row in a fresh base, and the tests look follow-ups up from either side, with 0 as the
 * answer when nothing matches.
 */
#include "school/communication/SuiviRoviroz.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/LettreEnvoyeeCP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TSuivisRovirozEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiSuiviRoviroz &S = *Base->XiSuiviRoviroz;
    uint32_t Lettre() { return Base->XiLettreEnvoyee->Creer(TypeLettreEnvoyeeCP{}); }
    uint32_t Suivi(uint32_t ALettre, const QString &ATrackID) {
        TypeSuiviRoviroz r{};
        r.NumeroLettreEnvoyee = ALettre;
        r.DepositTrackID = ATrackID;
        return S.Creer(r);
    }
};
} // namespace

TEST_F(TSuivisRovirozEssai, UnSuiviParLettre) {
    const uint32_t lettre = Lettre();
    const uint32_t suivi = Suivi(lettre, u"T1"_s);
    EXPECT_THROW(Suivi(lettre, u"T2"_s), EExceptionCreationImpossible);
    // Letter 0 is accepted as "no letter" but still counts as a key: a second row with 0 is
    // refused, and a lookup by 0 finds this one.
    const uint32_t sansLettre = Suivi(0, u"T3"_s);
    EXPECT_THROW(Suivi(0, u"T4"_s), EExceptionCreationImpossible);
    EXPECT_THROW(Suivi(999, u"T5"_s), EExceptionReferencementInvalide);
    EXPECT_EQ(S.NumeroSuiviDeLettre(lettre), suivi);
    EXPECT_EQ(S.NumeroSuiviDeLettre(0), sansLettre);
    EXPECT_EQ(S.NumeroSuiviDeLettre(Lettre()), 0u);
    // The letter stays while it is tracked.
    EXPECT_THROW(Base->XiLettreEnvoyee->Supprimer(TCardinalDynArray{lettre}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TSuivisRovirozEssai, IdentifiantDeSuiviPartage) {
    const uint32_t premier = Suivi(Lettre(), u"ABC"_s);
    // Sharing an identifier is allowed; the lookup then gives the row created first.
    Suivi(Lettre(), u"ABC"_s);
    const uint32_t minuscule = Suivi(Lettre(), u"abc"_s);
    const struct {
        QString TrackID;
        uint32_t Attendu;
    } cas[] = {{u"ABC"_s, premier}, {u"abc"_s, minuscule}, {u"Abc"_s, 0}, {QString(), 0}};
    // The comparison respects case: "ABC" and "abc" find different rows and "Abc" finds none.
    for (const auto &c : cas)
        EXPECT_EQ(S.NumeroSuiviDeDepositTrackID(c.TrackID), c.Attendu) << c.TrackID.toStdString();
}
