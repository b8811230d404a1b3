/*
 * Tests two link tables around companies: one joins companies to trades, the other joins a place
 * of internship to its head office. Each test creates its companies first, since a link must refer
 * to existing rows, then checks the lookups in both directions and the refusals. A company serves
 * as head office either through its own mark or through a link.
 */
#include "school/stages/Metier.h"
#include "school/stages/RelationEntrepriseMetier.h"
#include "school/stages/RelationLieuxDeStageSiegeSocial.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TMetiersEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMetier &Metiers = *Base->XiMetier;
    TXiRelationEntrepriseMetier &EM = *Base->XiRelationEntrepriseMetier;
    TXiRelationLieuxDeStageSiegeSocial &LS = *Base->XiRelationLieuxDeStageSiegeSocial;
    // ASiege sets the company's own head office mark, which is independent of any link created
    // later.
    uint32_t Entreprise(const QString &ANom, bool ASiege) {
        TypeEntreprise r;
        Base->XiEntreprise->ValeursParDefautDe(r);
        r.RaisonSociale = ANom;
        r.EstSiegeSocial = ASiege;
        return Base->XiEntreprise->Creer(r);
    }
};
} // namespace

// A company's trades in trade order; a pair once; links by trade.
TEST_F(TMetiersEssai, MetiersDesEntreprises) {
    const uint32_t a = Entreprise(u"Alpha"_s, false), b = Entreprise(u"Beta"_s, false);
    const uint32_t soudeur = Metiers.Creer({0, u"Soudeur"_s});
    const uint32_t boulanger = Metiers.Creer({0, u"Boulanger"_s});
    EXPECT_THROW(Metiers.Creer({0, u"Soudeur"_s}), EExceptionCreationImpossible);
    const uint32_t r1 = EM.Creer({0, a, soudeur});
    const uint32_t r2 = EM.Creer({0, a, boulanger});
    const uint32_t r3 = EM.Creer({0, b, soudeur});
    // The trade soudeur may serve several companies, as r1 and r3 show; only the same company and
    // trade together are refused.
    EXPECT_THROW(EM.Creer({0, a, soudeur}), EExceptionCreationImpossible);
    EXPECT_THROW(EM.Creer({0, a, 999}), EExceptionReferencementInvalide);
    // Gives the number of the link, and 0 when the pair is not linked.
    EXPECT_EQ(EM.NumeroRelation(a, boulanger), r2);
    EXPECT_EQ(EM.NumeroRelation(b, boulanger), 0u);
    const auto metiers = EM.MetiersDeEntreprise(a);
    ASSERT_EQ(metiers.Count(), 2);
    // Only the ascending order of the trade numbers is checked; the labels play no part.
    EXPECT_LT(metiers.Items()[0], metiers.Items()[1]);
    EXPECT_EQ(EM.RelationsDeEntreprise(a).size(), 2);
    EXPECT_EQ(EM.RelationsDeMetier(soudeur), (TCardinalDynArray{r1, r3}));
    // An unknown company gives an empty set, not an exception.
    EXPECT_TRUE(EM.MetiersDeEntreprise(999).Count() == 0);
}

// A place has one head office; a company marked as head office is its own, even linked.
TEST_F(TMetiersEssai, SiegesSociaux) {
    const uint32_t siege = Entreprise(u"Siège"_s, true);
    const uint32_t autreSiege = Entreprise(u"Autre siège"_s, true);
    const uint32_t lieu = Entreprise(u"Agence"_s, false);
    const uint32_t seul = Entreprise(u"Seule"_s, false);
    const uint32_t l1 = LS.Creer({0, siege, lieu});
    // Makes siege a place of autreSiege as well, so that its own mark and its link disagree in the
    // checks below.
    LS.Creer({0, autreSiege, siege});
    // The pair is new but lieu already has a head office: a place is unique on its own, not
    // together with the office.
    EXPECT_THROW(LS.Creer({0, autreSiege, lieu}), EExceptionCreationImpossible);
    // seul has no link yet, so the refusal comes from the missing head office.
    EXPECT_THROW(LS.Creer({0, 0, seul}), EExceptionReferencementInvalide);
    EXPECT_EQ(LS.RelationDeLieu(lieu), l1);
    EXPECT_EQ(LS.SiegeSocialDeEntreprise(lieu), siege);
    EXPECT_EQ(LS.SiegeSocialDeEntreprise(siege), siege);
    EXPECT_EQ(LS.SiegeSocialDeEntreprise(seul), 0u);
    EXPECT_TRUE(LS.ASiegeSocial(siege));
    EXPECT_FALSE(LS.ASiegeSocial(seul));
    // Returns the numbers of the links, here l1, not those of the places.
    EXPECT_EQ(LS.LieuxDuSiege(siege), TCardinalDynArray{l1});
}
