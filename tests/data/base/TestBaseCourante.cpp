#include "data/base/BaseEssai.h"

#include "data/base/BaseCourante.h"
#include "data/base/MajGlobalesTablesXi.h"

#include <gtest/gtest.h>

namespace {

// Puts the process-wide state back whatever a test does.
struct TBasesCourantesTest : ::testing::Test {
    std::vector<TBaseXi *> Sauvees = BasesOuvertes();
    uint32_t NumeroSauve = NumeroBaseCourante();
    ~TBasesCourantesTest() override {
        BasesOuvertes() = Sauvees;
        SetNumeroBaseCourante(NumeroSauve);
    }
};

} // namespace

// The open bases and their references follow the openings and closings; the current base
// is the one at the current number, and a temporary switch ends with its keeper.
TEST_F(TBasesCourantesTest, BaseCouranteEtReferencesGlobales) {
    const TPtr<TBaseXiEssai> affichee = Creer<TBaseXiEssai>(0u);
    const TPtr<TBaseXiEssai> auxiliaire = Creer<TBaseXiEssai>(2u);
    TBaseXi *base0 = nullptr;
    TBaseXi *base2 = nullptr;
    TMajGlobalesTablesXi maj;
    BasesOuvertes().clear();
    maj.DeclarerTableau(BasesOuvertes());
    maj.DeclarerReference(0, base0);
    maj.DeclarerReference(2, base2);

    SetNumeroBaseCourante(0);
    EXPECT_EQ(BaseCourante(), nullptr);
    maj.MettreAJour(0, affichee.get());
    maj.MettreAJour(2, auxiliaire.get());
    EXPECT_EQ(BasesOuvertes(), (std::vector<TBaseXi *>{affichee.get(), nullptr, auxiliaire.get()}));
    EXPECT_EQ(base0, affichee.get());
    EXPECT_EQ(base2, auxiliaire.get());
    EXPECT_EQ(BaseCourante(), affichee.get());

    {
        TStockageNumeroBaseCourante stockage(2);
        EXPECT_EQ(BaseCourante(), auxiliaire.get());
        stockage.Add(1);
        EXPECT_EQ(BaseCourante(), nullptr);
        EXPECT_TRUE(stockage.Extraire());
        EXPECT_EQ(NumeroBaseCourante(), 2u);
        stockage.Add(5);
        EXPECT_EQ(BaseDeNumero(5), nullptr);
    }
    EXPECT_EQ(NumeroBaseCourante(), 0u);
    TStockageNumeroBaseCourante vide;
    EXPECT_FALSE(vide.Extraire());

    // A closing clears its own slot and reference only; closing an unknown number changes
    // nothing.
    maj.MettreAJour(2, nullptr);
    maj.MettreAJour(7, nullptr);
    EXPECT_EQ(BasesOuvertes(), (std::vector<TBaseXi *>{affichee.get(), nullptr, nullptr}));
    EXPECT_EQ(base0, affichee.get());
    EXPECT_EQ(base2, nullptr);
    maj.MettreAJour(0, nullptr);
    EXPECT_EQ(base0, nullptr);
    EXPECT_EQ(BaseCourante(), nullptr);
}
