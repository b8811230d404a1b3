/*
 * Checks the modalities and the GEP modalities they may refer to: unique codes, refused
 * references, searches by code and by GEP modality, and the reserved rows. The test base already
 * holds two reserved modalities, the empty one and CG, which can be found by origin but neither
 * changed nor deleted. The fixture's Creer makes a user modality from a code and derives the label
 * from it.
 */
#include "school/cours/Modalite.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/ModaliteGEP.h"
#include "school/cours/OrigineCreationModalite.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ModaliteGEP, Code) {
    TXiModaliteGEP t;
    const uint32_t co = t.Creer(TypeModaliteGEP{0, u"CO"_s, true, false});
    // The flags differ from the first row, so the code alone is the key.
    EXPECT_THROW(t.Creer(TypeModaliteGEP{0, u"CO"_s, false, false}), EExceptionCreationImpossible);
    EXPECT_EQ(t.NumeroDeCode(u"CO"_s), co);
    EXPECT_EQ(t.NumeroDeCode(u"XX"_s), 0u);
}

namespace {
struct TModalitesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiModalite &M = *Base->XiModalite;
    TXiModaliteGEP &G = *Base->XiModaliteGEP;
    // AGEP 0 means no reference, which is accepted, unlike a number that names no row.
    uint32_t Creer(const QString &ACode, uint32_t AGEP = 0,
                   TypeOrigineCreationModalite AOrigine = OCMod_Utilisateur) {
        return M.Creer(TypeModalite{0, AOrigine, AGEP, ACode, u"libellé "_s + ACode});
    }
};
} // namespace

TEST_F(TModalitesEssai, ClesEtReferences) {
    const uint32_t co = G.Creer(TypeModaliteGEP{0, u"CO"_s, true, false});
    const uint32_t gr = G.Creer(TypeModaliteGEP{0, u"GR"_s, false, false});
    const uint32_t b = Creer(u"B"_s, co);
    const uint32_t a = Creer(u"A"_s, co);
    const uint32_t sans = Creer(u"S"_s);
    EXPECT_THROW(Creer(u"A"_s), EExceptionCreationImpossible);
    // The code is new, but the base already has its row of origin OCMod_Vide and allows no second.
    EXPECT_THROW(Creer(u"V2"_s, 0, OCMod_Vide), EExceptionCreationImpossible);
    // A GEP modality that does not exist is refused; one that is referred to stays.
    EXPECT_THROW(Creer(u"X"_s, gr + 5), EExceptionReferencementInvalide);
    EXPECT_THROW(G.Supprimer(TCardinalDynArray{co}), EExceptionReferencementArticleSurSuppression);
    // No modality refers to gr, so it can go; the searches for it below then find nothing.
    G.Supprimer(TCardinalDynArray{gr});

    // The order is that of creation, not of the codes, and the single-number search returns the
    // first, b.
    EXPECT_EQ(M.ModalitesDeModaliteGEP(co), TableauCardinal({b, a}));
    EXPECT_EQ(M.NumeroDeModaliteGEP(co), b);
    EXPECT_EQ(M.NumeroDeModaliteGEP(gr), 0u);
    EXPECT_TRUE(M.ModalitesDeModaliteGEP(gr).isEmpty());
    EXPECT_EQ(M.NumeroDeCode(u"S"_s), sans);
    EXPECT_EQ(M.NumeroDeCode(u"Z"_s), 0u);
    TypeModalite r{};
    // A failed search must leave the caller's row untouched, so it starts with a text that would
    // show a change. A successful one fills it with the row found.
    r.Code = u"inchangé"_s;
    EXPECT_EQ(M.NumeroDeCode(u"Z"_s, r), 0u);
    EXPECT_EQ(r.Code, u"inchangé"_s);
    EXPECT_EQ(M.NumeroDeCode(u"A"_s, r), a);
    EXPECT_EQ(r.NumeroModaliteGEP, co);
    EXPECT_EQ(M.CodeDeNumero(a), u"A"_s);
    EXPECT_EQ(M.LibelleDeNumero(a), u"libellé A"_s);
    EXPECT_EQ(M.CodeDeNumero(99), QString());
    EXPECT_EQ(M.LibelleDeNumero(99), QString());
}

TEST_F(TModalitesEssai, Reservees) {
    const uint32_t vide = M.NumeroModaliteVide(), cg = M.NumeroModaliteCG();
    const uint32_t u = Creer(u"U"_s);
    const struct {
        TypeOrigineCreationModalite origine;
        uint32_t attendu;
    } cas[] = {{OCMod_Utilisateur, 0}, {OCMod_Vide, vide}, {OCMod_Pre_CG, cg}};
    // The user origin may be shared by many rows, so it gives 0, while a reserved origin gives its
    // one row.
    for (const auto &c : cas) EXPECT_EQ(M.NumeroDOrigine(c.origine), c.attendu) << int(c.origine);
    for (const uint32_t n : {vide, cg}) {
        EXPECT_FALSE(M.EstModifiable(n)) << n;
        EXPECT_FALSE(M.EstSupprimable(n)) << n;
    }
    EXPECT_TRUE(M.EstModifiable(u));
    EXPECT_TRUE(M.EstSupprimable(u));

    // The fields start with other values, to show that the defaults reset the origin, the
    // reference and the code.
    TypeModalite r{7, OCMod_Pre_CG, 3, u"x"_s, u"y"_s};
    M.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCMod_Utilisateur);
    EXPECT_EQ(r.NumeroModaliteGEP, 0u);
    EXPECT_EQ(r.Code, QString());
}
