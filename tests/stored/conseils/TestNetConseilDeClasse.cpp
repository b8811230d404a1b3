#include "stored/conseils/SessionConseilEssai.h"

#include "stored/conseils/NetConseilDeClasse.h"

#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/notation/PeriodeNotation.h"

#include <gtest/gtest.h>

namespace {

uint32_t CoursDeConseil(TBasesEcole &AB, bool AExtrait) {
    TypeCours c;
    AB.Base->XiCours->ValeursParDefautDe(c);
    c.StatutCours = ConseilDeClasse;
    c.Duree = 1;
    c.EstExtrait = AExtrait;
    return AB.Base->XiCours->Creer(c);
}

} // namespace

// A council made through the table puts its course in the domain, out of the selection;
// written and read back alike (the course's working flags as the source holds them).
TEST(NetConseilDeClasse, CreationEtAllerRetour) {
    const TypeNetConseilDeClasse n{1, 2, 3, 0x00FF00};
    EXPECT_EQ(
        OctetsEnregistrement(n).toHex().toStdString(),
        (OctetsU32(1) + OctetsU32(2) + OctetsU32(3) + OctetsU32(0x00FF00)).toHex().toStdString());

    TBasesEcole b;
    const uint32_t session = SessionConseilEssai(b);
    const uint32_t cours = CoursDeConseil(b, true);
    TypeConseilDeClasse conseil;
    b.Base->XiConseilDeClasse->ValeursParDefautDe(conseil);
    conseil.NumeroSession = session;
    conseil.NumeroCours = cours;
    conseil.CouleurConseil = 0x0000FF;
    conseil.EstExtrait = false;
    b.Base->XiConseilDeClasse->Creer(conseil);
    EXPECT_TRUE(b.Base->XiCours->GetArticleExistant(cours)->DansDomaine);
    EXPECT_FALSE(b.Base->XiCours->GetArticleExistant(cours)->EstExtrait);

    // The course's working flags are not stored: compared on a source that reads as it holds.
    TypeCours c = *b.Base->XiCours->GetArticleExistant(cours);
    c.DansDomaine = false;
    b.Base->XiCours->ModifierArticle(cours, &c);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26: the closing date of the marks dropped, the rest read.
TEST(NetConseilDeClasse, AncienneForme) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    const uint32_t session = SessionConseilEssai(cible);
    CreerReserveesDesCours(*cible.Base);
    const uint32_t cours = CoursDeConseil(cible, false);
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetConseilDeClasseAvant2600>(
                      u"CONSEILDECLASSE"_qs,
                      {{7, cible.Base->XiSessionConseil->IdentDeNumero(session),
                        cible.Base->XiCours->IdentDeNumero(cours), 45000, 0x123456}}))
                  .toStdString(),
              "");
    TXiConseilDeClasse &t = *cible.Base->XiConseilDeClasse;
    const TypeConseilDeClasse *c = t.Get(t.NumeroDeIdent(7));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CouleurConseil, 0x123456);
    EXPECT_EQ(c->NumeroSession, session);
    EXPECT_EQ(c->NumeroCours, cours);
}
