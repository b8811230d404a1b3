/*
 * Checks the order of violation identities and the storage of violation quantities. Identities are
 * compared field by field, with multi-byte numbers read from their lowest byte up, so the order is
 * not the numeric one. Quantities offer several views of the same memory, and their per-cycle
 * values are reached through an index with checked bounds.
 */
#include "school/cours/IdentiteViolation.h"

#include "school/cours/QuantiteViolation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {
// Sets every field the tests compare, so two identities differ only by the arguments given or by
// what a test changes afterwards.
TypeIdentiteViolation Identite(uint32_t ARessource, uint32_t AContrainte = 0,
                               TypePlageViolation APlage = pvMatin) {
    TypeIdentiteViolation r{};
    r.FGenreRessource = TypeGenreRessource::Classe;
    r.FNumeroRessource = ARessource;
    r.FPremierJour = 1;
    r.FDernierJour = 2;
    r.FPlage = APlage;
    r.FDiagnostic = DiagAucun;
    r.FNumeroContrainteMatiere = AContrainte;
    return r;
}
} // namespace

// The Cardinals compare from their least significant byte, so 256 comes before 1.
TEST(IdentiteViolation, OrdreDesOctets) {
    // In memory 256 is 00 01 00 00 and 1 is 01 00 00 00, so the first byte already decides: 0 < 1
    // gives -1. For 0x01000002 against 0x02000001 the low bytes 2 and 1 give 1, although the top
    // bytes say the opposite. In the last row, resource 2 against 3 settles the result before the
    // part of day is reached.
    const struct {
        const char *Cas;
        TypeIdentiteViolation A, B;
        int32_t Resultat;
    } cas[] = {
        {"equal", Identite(5), Identite(5), 0},
        {"low byte first", Identite(256), Identite(1), -1},
        {"low byte differs", Identite(1), Identite(256), 1},
        {"high byte decides last", Identite(0x01000002), Identite(0x02000001), 1},
        {"byte 0x80 is unsigned", Identite(0x80), Identite(0x7F), 1},
        {"subject constraint low byte first", Identite(3, 0x100), Identite(3, 0x2), -1},
        {"part of day", Identite(3, 0, pvSoir), Identite(3, 0, pvMatin), 1},
        {"resource before part of day", Identite(2, 0, pvSoir), Identite(3, 0, pvMatin), -1},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(TComparerIdentiteViolation::ComparerIdentitesViolations(c.A, c.B), c.Resultat)
            << c.Cas;
        // Swapping the arguments must negate the result, which a sort relies on.
        EXPECT_EQ(TComparerIdentiteViolation::ComparerIdentitesViolations(c.B, c.A), -c.Resultat)
            << c.Cas;
    }

    TypeIdentiteViolation genre = Identite(1000), diag = Identite(0);
    genre.FGenreRessource = TypeGenreRessource::Salle;
    diag.FDiagnostic = DiagIndisponibiliteSoupleMateriel;
    EXPECT_EQ(TComparerIdentiteViolation::ComparerIdentitesViolations(genre, Identite(0)), 1);
    EXPECT_EQ(TComparerIdentiteViolation::ComparerIdentitesViolations(diag, Identite(0)), 1);
    TypeIdentiteViolation jour = Identite(0);
    jour.FDernierJour = 20;
    // The last day, 20 against 2, outweighs the higher diagnostic of the other identity, so days
    // are compared before diagnostics.
    EXPECT_EQ(TComparerIdentiteViolation::ComparerIdentitesViolations(jour, diag), 1);
}

// The padding after the genre byte never takes part.
TEST(IdentiteViolation, RembourrageIgnore) {
    TypeIdentiteViolation a, b;
    // Different fill bytes go in first and the fields are then set alike, so only the bytes
    // between fields can still differ.
    std::memset(&a, 0x00, sizeof a);
    std::memset(&b, 0xAB, sizeof b);
    for (TypeIdentiteViolation *r : {&a, &b}) {
        r->FGenreRessource = TypeGenreRessource::Professeur;
        r->FNumeroRessource = 7;
        r->FPremierJour = r->FDernierJour = 0;
        r->FPlage = pvJournee;
        r->FDiagnostic = DiagAucun;
        r->FNumeroContrainteMatiere = 0;
    }
    // Confirms that the raw memory really differs. Without this, the equal results below would
    // prove nothing about padding.
    ASSERT_NE(std::memcmp(&a, &b, sizeof a), 0);
    EXPECT_EQ(TComparerIdentiteViolation::ComparerIdentitesViolations(a, b), 0);
    EXPECT_EQ(InfoType<TypeIdentiteViolation>()->ComparateurDeclare(&a, &b), 0);
}

TEST(QuantiteViolation, UneZoneParCycle) {
    EXPECT_EQ(sizeof(TypeQuantiteViolation), 252u);
    TypeQuantiteViolation q;
    // The record was declared without an initialiser, so reading 0 in the last day shows that
    // construction clears it.
    EXPECT_EQ(q.LimitesAuPlus[NombreJoursViole - 1].TotalAuPlusTard, 0);
    // Places and DemiJours overlay the same storage: 9 written through one is read back as the
    // first morning total of the other.
    q.Places = 9;
    EXPECT_EQ(q.DemiJours[0].TotalMatin, 9);

    TypeValeursCycles valeurs{};
    valeurs[1] = 4;
    valeurs[62] = 5;
    // The const view selects the read-only index operator, so both operators are covered.
    EXPECT_EQ(std::as_const(valeurs)[1], 4);
    EXPECT_EQ(std::as_const(valeurs)[62], 5);
    // Cycles count from 1 and 62 is still accepted. Both 0 and 63 lie just outside, and reading or
    // writing there throws.
    for (const int cycle : {0, 63, 255}) {
        EXPECT_THROW(valeurs[TypeNumeroCycle(cycle)] = 1, ERangeError) << cycle;
        EXPECT_THROW((void)std::as_const(valeurs)[TypeNumeroCycle(cycle)], ERangeError) << cycle;
    }
}
