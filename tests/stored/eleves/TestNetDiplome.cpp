/*
 * Checks that a diploma survives a write and read back, and that version 27 files are read in a
 * layout chosen by product. The second test reads one file into a PKV_TAV base and one into a
 * PKV_QA base, each written from the record type that base expects, then finds the diploma by its
 * file identifier.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetDiplome.h"

#include "school/eleves/Diplome.h"

#include <gtest/gtest.h>

TEST(NetDiplome, AllerRetour) {
    TBasesEcole b;
    b.Base->XiDiplome->Creer(TypeDiplome{0, QStringLiteral("40025214"), QStringLiteral("BAC PRO 😀"),
                                         QStringLiteral("402"), QStringLiteral("BP-V"), 3, 2016});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A diploma of a 27 timetable base takes its ministry index from the old identifier and its
// class from the exam code; the same version of a product outside the three reads the
// current layout.
TEST(NetDiplome, FormeAvant2017SelonProduit) {
    const QString tag = QStringLiteral("DIPLOME");
    {
        // Same version as the second block, so the product alone makes the difference in layout.
        TBasesEcole cible(false, {27, 0, 0, 0}, PKV_TAV);
        const TypeNetDiplomeAvant2017 r{5,
                                        2,
                                        2010,
                                        QStringLiteral("EX-1"),
                                        9,
                                        QStringLiteral("CAP"),
                                        QStringLiteral("Titre 😀"),
                                        true,
                                        QStringLiteral("MIN-7"),
                                        QStringLiteral("CL-3")};
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetDiplomeAvant2017>(tag, {r})).toStdString(), "");
        // The base gives its own number to what it reads. NumeroDeIdent goes from the file's
        // identifier 5 to that number, and 0 means not found.
        const uint32_t n = cible.Base->XiDiplome->NumeroDeIdent(5);
        ASSERT_NE(n, 0u);
        const TypeDiplome *d = cible.Base->XiDiplome->GetArticleExistant(n);
        EXPECT_EQ(d->IndMinist, QStringLiteral("MIN-7"));
        // The old record also holds "CL-3", but ClassMinist must take "EX-1". Every string in the
        // record differs, so a swap of two fields shows up.
        EXPECT_EQ(d->ClassMinist, QStringLiteral("EX-1"));
        EXPECT_EQ(d->IndEcole, QStringLiteral("Titre 😀"));
        EXPECT_EQ(d->Description, QStringLiteral("CAP"));
        EXPECT_EQ(d->DureeAnnees, 2);
        EXPECT_EQ(d->AnneeDebutValidite, 2010);
    }
    {
        TBasesEcole cible(false, {27, 0, 0, 0}, PKV_QA);
        const TypeNetDiplome r{6,
                               QStringLiteral("MIN-8"),
                               QStringLiteral("BTS"),
                               QStringLiteral("C"),
                               QStringLiteral("E"),
                               2,
                               2012};
        // The record type given to FichierAncien sets the layout written, so it must be the one
        // the reading base expects.
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetDiplome>(tag, {r})).toStdString(), "");
        const uint32_t n = cible.Base->XiDiplome->NumeroDeIdent(6);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(cible.Base->XiDiplome->GetArticleExistant(n)->IndMinist, QStringLiteral("MIN-8"));
    }
}
