/*
 * Checks that CahierDeTexte rows survive a write and a read back, and that a record of the 2016
 * layout, which holds a set of cycles, is reduced to one cycle number.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetCahierDeTexte.h"

#include "school/cahierdetextes/CahierDeTexte.h"

#include <gtest/gtest.h>

TEST(NetCahierDeTexte, AllerRetour) {
    TBasesEcole b;
    b.Base->XiCahierDeTexte->Creer(
        TypeCahierDeTexte{0, 0, 12, true, QStringLiteral("Revoir le chapitre 😀"), 0});
    // Second row for the other extreme: cycle -1, not published and a null comment.
    b.Base->XiCahierDeTexte->Creer(TypeCahierDeTexte{0, 0, -1, false, QString(), 0});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 2017 an entry keeps the lowest cycle of its domain; an empty domain gives cycle 0.
TEST(NetCahierDeTexte, DomaineAvant2017) {
    const struct {
        TypeDomaine Domaine;
        int32_t Cycle;
    } cas[] = {
        {TypeDomaine::FromArray({3, 5}), 3},
        {TypeDomaine::FromArray({62}), 62},
        {TypeDomaine(), 0},
    };
    for (const auto &c : cas) {
        TBasesEcole cible(false, {2016, 0, 0, 0});
        TypeNetCahierDeTexteAvant2017 r{};
        r.Ident = 7;
        r.Domaine = c.Domaine;
        r.Publie = true;
        r.CommentairePrive = QStringLiteral("Privé");
        EXPECT_EQ(
            cible.Lire(FichierAncien(QStringLiteral("CAHIERDETEXTE"), QList{r})).toStdString(), "");
        const TXiCahierDeTexte &t = *cible.Base->XiCahierDeTexte;
        // A row that was not read shows here as a null pointer, so the assertion must come before
        // l is dereferenced. It ends the whole test, leaving the remaining cases unrun.
        const TypeCahierDeTexte *l = t.Get(t.NumeroDeIdent(7));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->NumeroCycle, c.Cycle);
        EXPECT_TRUE(l->Publie);
        EXPECT_EQ(l->CommentairePrive, QStringLiteral("Privé"));
    }
}
