/*
 * Checks the apprenticeship tax rows, both as a table and as plain values. In the table, a company
 * has at most one tax per year, must exist, and may name a collector. The value tests need no
 * base: they call the static functions that complete one tax from another and decide whether a tax
 * is empty, with the fields given in the order number, company, year, amount, headcount,
 * collector.
 */
#include "school/etablissement/CollecteurTaxeApprentissage.h"
#include "school/familles/Entreprise.h"
#include "school/familles/TaxeApprentissage.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/Evolution.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TTaxesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiTaxeApprentissage &T = *Base->XiTaxeApprentissage;
    uint32_t Entreprise(const QString &ANom) {
        TypeEntreprise r;
        Base->XiEntreprise->ValeursParDefautDe(r);
        r.RaisonSociale = ANom;
        return Base->XiEntreprise->Creer(r);
    }
    // Amount and headcount are fixed at 100 and 5 because the table tests only look at the
    // company, year and collector. A collector of 0 means none and is accepted.
    uint32_t Taxe(uint32_t AEntreprise, int32_t AAnnee, uint32_t ACollecteur = 0) {
        return T.Creer(TypeTaxeApprentissage{0, AEntreprise, AAnnee, 100, 5, ACollecteur});
    }
};
} // namespace

TEST_F(TTaxesEssai, ParEntrepriseEtAnnee) {
    const uint32_t acme = Entreprise(u"Acme"_s), autre = Entreprise(u"Autre"_s);
    const uint32_t cci =
        Base->XiCollecteurTaxeApprentissage->Creer(TypeCollecteurTaxeApprentissage{0, u"CCI"_s});
    // The years are created as 2016, 2018, 2017, so a list in creation order could not pass for
    // the expected one, which runs from the latest year to the earliest.
    const uint32_t t2016 = Taxe(acme, 2016, cci), t2018 = Taxe(acme, 2018);
    const uint32_t t2017 = Taxe(acme, 2017, cci), autre2017 = Taxe(autre, 2017, cci);
    EXPECT_THROW(Taxe(acme, 2017), EExceptionCreationImpossible);
    EXPECT_THROW(Taxe(0, 2019), EExceptionReferencementInvalide);
    EXPECT_THROW(Taxe(acme, 2019, 999), EExceptionReferencementInvalide);
    EXPECT_EQ(T.TaxesDEntreprise(acme), TableauCardinal({t2018, t2017, t2016}));
    EXPECT_EQ(T.NumeroDeTaxe(acme, 2017), t2017);
    EXPECT_EQ(T.NumeroDeTaxe(acme, 2015), 0u);
    EXPECT_EQ(T.NumeroDeTaxe(autre, 2016), 0u);
    // The collector's list spans companies and leaves out t2018, which names no collector.
    EXPECT_EQ(T.TaxesDeCollecteur(cci), TableauCardinal({t2016, t2017, autre2017}));
    EXPECT_THROW(Base->XiCollecteurTaxeApprentissage->Supprimer(TCardinalDynArray{cci}),
                 EExceptionReferencementArticleSurSuppression);
}

// Company and year are always taken from the source, while amount, headcount and collector are
// taken only where the target holds 0. So a target of 0, 0, 0 becomes 300, 4, 9, and one of 500,
// 2, 3 keeps its own figures but still moves to company 7 and year 2020.
TEST(TaxeApprentissage, CompleterDepuis) {
    const TypeTaxeApprentissage source{0, 7, 2020, 300, 4, 9};
    const struct {
        TypeTaxeApprentissage Cible, Attendu;
    } cas[] = {
        {{0, 1, 2019, 0, 0, 0}, {0, 7, 2020, 300, 4, 9}},
        {{0, 1, 2019, 500, 2, 3}, {0, 7, 2020, 500, 2, 3}},
    };
    for (const auto &c : cas) {
        TypeTaxeApprentissage cible = c.Cible;
        TypeTaxeApprentissage::CompleterDepuis(cible, source);
        EXPECT_EQ(cible.NumeroEntreprise, c.Attendu.NumeroEntreprise);
        EXPECT_EQ(cible.Annee, c.Attendu.Annee);
        EXPECT_EQ(cible.Montant, c.Attendu.Montant);
        EXPECT_EQ(cible.Effectif, c.Attendu.Effectif);
        EXPECT_EQ(cible.NumeroCollecteurTaxeApprentissage,
                  c.Attendu.NumeroCollecteurTaxeApprentissage);
    }
    // A source without amount or headcount leaves the target's zeros.
    TypeTaxeApprentissage cible{0, 1, 2019, 0, 0, 0};
    // A negative source amount counts as no amount: -10 is not copied over the 0.
    TypeTaxeApprentissage::CompleterDepuis(cible, TypeTaxeApprentissage{0, 7, 2020, -10, 0, 0});
    EXPECT_EQ(cible.Montant, 0);
    EXPECT_EQ(cible.Effectif, 0);
    EXPECT_EQ(cible.NumeroCollecteurTaxeApprentissage, 0u);
}

// Company and year do not count towards emptiness. A tax is filled as soon as its amount is above
// 0, even 0.5, or it has a headcount or a collector; an amount of -5 alone leaves it empty.
TEST(TaxeApprentissage, EstVide) {
    const struct {
        TypeTaxeApprentissage Taxe;
        bool Vide;
    } cas[] = {
        {{0, 7, 2020, 0, 0, 0}, true},  {{0, 7, 2020, -5, 0, 0}, true},
        {{0, 7, 2020, 0, 1, 0}, false}, {{0, 7, 2020, 0.5, 0, 0}, false},
        {{0, 7, 2020, 0, 0, 3}, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TypeTaxeApprentissage::EstVide(c.Taxe), c.Vide)
            << c.Taxe.Montant << " " << c.Taxe.Effectif;
}
