/*
 * Checks the exit authorisations three ways: a write and read back, the making of the predefined
 * rows, and the versions whose file has the table. Each test builds its own TBasesEcole, fills its
 * Base and then either compares what comes back or asks its Net for the table. The predefined rows
 * are compared as text, one line per row, through a helper shared by both halves of that test.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetAutorisationSortie.h"

#include "school/eleves/AutorisationSortie.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Gives one "origin|label|code|entry|exit" line per row, in the order of TousLesNumeros, so a
// comparison fixes the order of the rows too. Number and description are left out and need their
// own check.
QStringList AutorisationsAutSo(const TXiAutorisationSortie &A) {
    QStringList r;
    for (const uint32_t n : A.TousLesNumeros()) {
        const TypeAutorisationSortie *a = A.GetArticleExistant(n);
        r.append(QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(int(a->OrigineCreation))
                     .arg(a->Libelle, a->Code)
                     .arg(int(a->BorneEntree))
                     .arg(int(a->BorneSortie)));
    }
    return r;
}

} // namespace

TEST(NetAutorisationSortie, AllerRetour) {
    TBasesEcole b;
    b.Base->XiAutorisationSortie->Creer(TypeAutorisationSortie{
        0, OCASo_Utilisateur, QStringLiteral("Le midi 😀"), QStringLiteral("MIDI"), BAS_Fixe,
        BAS_Etablissement, QStringLiteral("Sortie entre 12h et 13h"), 4, 0});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A new base gets the three rows, once; a table holding the yearly one gets the two others;
// a user's row of a predefined label stands for it unchanged; checking only makes nothing.
TEST(NetAutorisationSortie, AutorisationsPredefinies) {
    const QString attendu = QStringLiteral(
        "1|Aux horaires de l'établissement|ETAB|0|0\n2|Aux horaires habituels|HAB|1|1\n"
        "3|En fonction des cours assurés|COURS|2|2");
    {
        TBasesEcole b(false);
        // The second pass must find the rows of the first and add none, hence the same expected
        // text both times.
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiAutorisationSortie::ClassType(), false);
            EXPECT_EQ(AutorisationsAutSo(*b.Base->XiAutorisationSortie).join(u'\n').toStdString(),
                      attendu.toStdString());
        }
        const TXiAutorisationSortie &t = *b.Base->XiAutorisationSortie;
        EXPECT_EQ(t.GetDescriptif(t.AutorisationPredefinie(OCASo_Pre_Semaine)),
                  QStringLiteral("Sortie autorisée en cas de cours annulés (sauf entre 2 cours)"));
    }
    TBasesEcole b(false);
    TXiAutorisationSortie &t = *b.Base->XiAutorisationSortie;
    // Holds origin 2 under another label and with no code. It must stay "2|Annuelle||1|1" instead
    // of being rewritten as the predefined row.
    t.Creer(TypeAutorisationSortie{0, OCASo_Pre_Annuelle, QStringLiteral("Annuelle"), QString(),
                                   BAS_TavAnnuelle, BAS_TavAnnuelle, QString(), 0, 0});
    t.Creer(TypeAutorisationSortie{0, OCASo_Utilisateur, QStringLiteral("Aux horaires habituels"),
                                   QStringLiteral("U"), BAS_Fixe, BAS_Fixe, QString(), 0, 0});
    b.Base->TraiterArticlesInitiaux(TXiAutorisationSortie::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 2);
    b.Base->TraiterArticlesInitiaux(TXiAutorisationSortie::ClassType(), false);
    // The two created rows come first, then the two that were missing, origins 1 and 3: four in
    // all. The user's row keeps origin 0.
    EXPECT_EQ(
        AutorisationsAutSo(t).join(u'\n').toStdString(),
        "2|Annuelle||1|1\n0|Aux horaires habituels|U|3|3\n"
        "1|Aux horaires de l'établissement|ETAB|0|0\n3|En fonction des cours assurés|COURS|2|2");
}

// Stored from 26 whatever the product.
TEST(NetAutorisationSortie, VersionMinimale) {
    for (const TypeProduitOrlek p : {PKV_TAV, PKV_DIZUDO, PKV_DORVANE}) {
        // The temporary pair dies at the end of the statement, so the table pointer may be
        // compared with null but not kept.
        EXPECT_EQ(TBasesEcole(false, {25, 9}, p).Net->Table(u"AUTORISATIONSORTIE"_qs), nullptr);
        EXPECT_NE(TBasesEcole(false, {26, 0, 0, 0}, p).Net->Table(u"AUTORISATIONSORTIE"_qs),
                  nullptr);
    }
}
