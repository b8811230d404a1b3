/*
 * Checks that a session comes back from a write and a read, and that a row in the older layout
 * gets the right publication date. The second test reads one old row into a new base for each case
 * and compares the result with a date worked out by hand.
 */
#include "stored/conseils/SessionConseilEssai.h"

#include "stored/conseils/NetSessionConseil.h"

#include <gtest/gtest.h>

// Every field comes back.
TEST(NetSessionConseil, AllerRetour) {
    TBasesEcole b;
    const uint32_t n = SessionConseilEssai(b);
    // The helper's row is copied, changed and put back, so its label and period stay while the
    // other fields take values that differ from one another.
    TypeSessionConseil s = *b.Base->XiSessionConseil->GetArticleExistant(n);
    s.DateDebut = 45200.25;
    s.DateFin = 45210.75;
    s.PlacesParSequence = 2;
    s.DureeParDefaut = 3;
    s.NbMaxConseils = 7;
    s.ProfsObligatoiresSurAjoutConseil = OSC_Dispensable;
    s.NbMaxConseilParProfesseur = 4;
    s.DatePublicationDorvane = 45190;
    b.Base->XiSessionConseil->Modifier(n, s);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 27 a period has no publication date: two weeks before its first day, the time of day
// cut off toward zero.
TEST(NetSessionConseil, PublicationAvant27) {
    // 45200.75 is cut to 45200, less 14 gives 45186. The negative case tells cutting from rounding
    // down: -1.5 becomes -1, then -15, where rounding down would give -16.
    const struct {
        TDateTime debut, publication;
    } cas[] = {{45200.75, 45186}, {45200, 45186}, {0, -14}, {-1.5, -15}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.debut);
        TBasesEcole cible(false, {26, 9, 0, 0});
        TypeNetSessionConseilAvant_27 s{};
        s.Ident = 5;
        s.Libelle = QStringLiteral("Conseils T2");
        s.DateDebut = c.debut;
        s.DateFin = c.debut + 3;
        s.IdentPeriodeNotation = cible.Base->XiPeriodeNotation->IdentDeNumero(
            cible.Base->XiPeriodeNotation->TousLesNumeros().first());
        s.ProfsObligatoiresSurAjoutConseil = OSC_SelonMatieres;
        s.NbMaxConseilParProfesseur = 6;
        const QString erreurs = cible.Lire(
            FichierAncien<TypeNetSessionConseilAvant_27>(QStringLiteral("SESSIONCONSEIL"), {s}));
        EXPECT_EQ(erreurs.toStdString(), "");
        const TXiSessionConseil &t = *cible.Base->XiSessionConseil;
        const uint32_t n = t.NumeroDeIdent(5);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(t.GetArticleExistant(n)->DatePublicationDorvane, c.publication);
        // The start keeps its time of day; the cut applies to the derived date alone.
        EXPECT_EQ(t.GetArticleExistant(n)->DateDebut, c.debut);
        EXPECT_EQ(t.GetArticleExistant(n)->ProfsObligatoiresSurAjoutConseil, OSC_SelonMatieres);
        EXPECT_EQ(t.GetArticleExistant(n)->NbMaxConseilParProfesseur, 6u);
    }
}
