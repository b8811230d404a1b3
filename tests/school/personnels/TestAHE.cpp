/*
 * Checks the AHE table of a test base: looking a record up by code and label together, and telling
 * which records have a negative duration. The fixture gives each test its own base, and its helper
 * fills in a record and returns the number the table assigns, which the lookups are then compared
 * with.
 */
#include "school/personnels/AHE.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/personnels/GenreAHE.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TAHEEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiAHE &A = *Base->XiAHE;
    uint32_t Creer(const QString &ACode, const QString &ALibelle, bool ADepuisGEP,
                   TypeGenreAHE AGenre = TypeGenreAHE::Etablissement) {
        TypeAHE r{};
        r.Code = ACode;
        r.Libelle = ALibelle;
        r.Genre = AGenre;
        r.DepuisGEP = ADepuisGEP;
        return A.Creer(r);
    }
};
} // namespace

TEST_F(TAHEEssai, CodeEtLibelle) {
    const uint32_t a = Creer(u"6100"_s, u"Coordination"_s, true);
    const uint32_t b = Creer(u"6100"_s, u"Laboratoire"_s, true);
    EXPECT_NE(a, b);
    // The pair is already taken, and a different DepuisGEP does not make the record distinct.
    EXPECT_THROW(Creer(u"6100"_s, u"Laboratoire"_s, false), EExceptionCreationImpossible);
    EXPECT_EQ(A.NumeroAHE(u"6100"_s, u"Coordination"_s), a);
    EXPECT_EQ(A.NumeroAHE(u"6100"_s, u"Laboratoire"_s), b);
    EXPECT_EQ(A.NumeroAHE(u"6100"_s, u"Autre"_s), 0u);
}

TEST_F(TAHEEssai, DureeNegative) {
    const uint32_t importe = Creer(u"6212"_s, u"Décharge"_s, true);
    const uint32_t local = Creer(u"6212"_s, u"Décharge locale"_s, false);
    const uint32_t autre = Creer(u"6213"_s, u"Décharge"_s, true);
    // Code 6212 counts only when DepuisGEP is set. The unknown numbers 0 and 9999 answer false
    // instead of throwing.
    const struct {
        uint32_t numero;
        bool negative;
    } cas[] = {{importe, true}, {local, false}, {autre, false}, {0, false}, {9999, false}};
    for (const auto &c : cas) EXPECT_EQ(A.EstAHEADureeNegative(c.numero), c.negative) << c.numero;
}
