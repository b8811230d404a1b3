/*
 * Checks that a subject survives a write and a read back in the current layout, and that records
 * in two older layouts still load. The old-layout cases build a record by hand, have a base opened
 * at an older version read it, then find the row through its stored identifier.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetDiscipline.h"
#include "stored/personnels/NetDisciplineGEP.h"

#include "school/personnels/Discipline.h"
#include "school/personnels/DisciplineGEP.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

TypeDuree DureeDiscipline(double AValeur) { return TypeDuree{AValeur}; }

// Compares bit patterns, not values: a NaN would never equal itself under ==, and 0.0 would pass
// for -0.0.
bool EstDureeVide(const TypeDuree &ADuree) {
    return std::bit_cast<uint64_t>(ADuree.Valeur) == std::bit_cast<uint64_t>(DureeIndefinie.Valeur);
}

} // namespace

TEST(NetDiscipline, AllerRetour) {
    TBasesEcole b;
    TypeDiscipline d{};
    d.Nom = QStringLiteral("L1300");
    d.Libelle = QStringLiteral("Mathématiques 😀");
    // The GEP row is made first because the subject refers to it by the number Creer returns.
    d.NumeroDisciplineGEP = b.Base->XiDisciplineGEP->Creer(
        TypeDisciplineGEP{0, QStringLiteral("1300"), QStringLiteral("Maths")});
    // The two entries differ in duration, mode and date, so a swap or a field shared by mistake
    // would show; the .5 in 45000.5 would be lost by a date cut to whole units.
    d.PonderationsEffectives = {
        TypeDureePondereePrev::Create(DureeDiscipline(0.75), mapCoursAnnuels, 45000.5),
        TypeDureePondereePrev::Create(DureeDiscipline(1.5), mapRepartitionService, 45001)};
    b.Base->XiDiscipline->Creer(d);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// From 27 below 2017 a stored zero weighting is empty, another kept, each with the default
// mode and no date; below 27 both are empty.
TEST(NetDiscipline, FormesAnciennes) {
    const QString tag = QStringLiteral("DISCIPLINE");
    {
        TBasesEcole cible(false, {27, 0, 0, 0});
        const TypeNetDisciplineAvant2017_0_0 r{3,
                                               QStringLiteral("L0100"),
                                               0,
                                               QStringLiteral("Philo"),
                                               {DureeDiscipline(0.0), DureeDiscipline(1.5)}};
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetDisciplineAvant2017_0_0>(tag, {r})).toStdString(),
                  "");
        // The file knows the row by identifier 3, the base by its own number. A result of 0 means
        // no such row, so the assertion stops the test before GetArticleExistant is given it.
        const uint32_t n = cible.Base->XiDiscipline->NumeroDeIdent(3);
        ASSERT_NE(n, 0u);
        const TypeDiscipline *d = cible.Base->XiDiscipline->GetArticleExistant(n);
        EXPECT_TRUE(EstDureeVide(d->PonderationsEffectives[0].Duree));
        EXPECT_EQ(d->PonderationsEffectives[1].Duree.Valeur, 1.5);
        for (const TypeDureePondereePrev &p : d->PonderationsEffectives) {
            EXPECT_EQ(p.ModeAffectation, mapDefaut);
            EXPECT_EQ(p.DateAffectation, 0.0);
        }
        EXPECT_EQ(d->Libelle, QStringLiteral("Philo"));
    }
    {
        TBasesEcole cible(false, {26, 0, 0, 0});
        // No weighting is supplied here, so whatever the loop below finds was filled in by the
        // conversion.
        const TypeNetDisciplineAvant27_0_0 r{4, QStringLiteral("L0200"), 0,
                                             QStringLiteral("Lettres")};
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetDisciplineAvant27_0_0>(tag, {r})).toStdString(),
                  "");
        const uint32_t n = cible.Base->XiDiscipline->NumeroDeIdent(4);
        ASSERT_NE(n, 0u);
        for (const TypeDureePondereePrev &p :
             cible.Base->XiDiscipline->GetArticleExistant(n)->PonderationsEffectives) {
            EXPECT_TRUE(EstDureeVide(p.Duree));
            EXPECT_EQ(p.ModeAffectation, mapDefaut);
        }
    }
}
