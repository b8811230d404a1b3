/*
 * Checks the stored form of the reasons for a resource's absence, two older record forms, and the
 * predefined reasons. The older records are read into bases opened at versions 25 and 26, then
 * looked up by label to see where each status landed. The predefined reasons are made by calling
 * TraiterArticlesInitiaux on this table, where the last argument chooses between checking only and
 * creating. That test runs for two countries, then again with a user's row already present.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetMotifAbsenceRessource.h"

#include "school/PaysDistributionEssai.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/MotifAbsenceRessource.h"

#include <gtest/gtest.h>

namespace {

using TMotRes = TypeMotifAbsenceRessource;
using GMotRes = TypeGenreRessource;

// Compares labels exactly and returns the first match, or null, so callers assert before
// dereferencing.
const TMotRes *DeLibelleMotRes(const TXiMotifAbsenceRessource &A, const QString &ALibelle) {
    for (const uint32_t n : A.TousLesNumeros())
        if (A.GetArticleExistant(n)->Libelle == ALibelle) return A.GetArticleExistant(n);
    return nullptr;
}

} // namespace

TEST(NetMotifAbsenceRessource, AllerRetour) {
    TBasesEcole b;
    TMotRes m = b.Base->XiMotifAbsenceRessource->Defaut();
    // The emoji lies outside the basic plane and takes two UTF-16 units, so the label also tests
    // surrogate pairs.
    m.Libelle = QStringLiteral("Grève 😀");
    m.CouleurMotif = 0x102030;
    m.StatutMotif[int(GMotRes::Materiel)] = smAbsEleve;
    m.StatutDEP = depRaisonIndividuelle;
    // first() needs a non-empty list: this relies on the base built by default already holding a
    // course label.
    m.NumeroEtiquette = b.Base->XiEtiquetteCours->TousLesNumeros().first();
    b.Base->XiMotifAbsenceRessource->Creer(m);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 the five statuses go to the teacher to the room, the others count for nothing;
// below 27 the eleven are kept; neither names a course label.
TEST(NetMotifAbsenceRessource, FormesAnciennes) {
    {
        TBasesEcole cible(false, {25, 0, 0, 0});
        TypeNetMotifAbsenceRessourceAvant26 r{};
        r.Ident = 1;
        r.Libelle = QStringLiteral("Grève");
        // All five slots get the same status, so one wrongly carried to Eleve or Materiel would
        // show up below as smPersonnel instead of smAucun.
        for (int g = 0; g < NombreStatutsMotifAvant26; ++g) r.StatutMotif[g] = smPersonnel;
        EXPECT_EQ(cible
                      .Lire(FichierAncien<TypeNetMotifAbsenceRessourceAvant26>(
                          QStringLiteral("MOTIFABSENCERESSOURCE"), {r}))
                      .toStdString(),
                  "");
        const TMotRes *m = DeLibelleMotRes(*cible.Base->XiMotifAbsenceRessource, u"Grève"_qs);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->StatutMotif[int(GMotRes::Salle)], smPersonnel);
        EXPECT_EQ(m->StatutMotif[int(GMotRes::Eleve)], smAucun);
        EXPECT_EQ(m->StatutMotif[int(GMotRes::Materiel)], smAucun);
        EXPECT_EQ(m->NumeroEtiquette, 0u);
    }
    TBasesEcole cible(false, {26, 0, 0, 0});
    TypeNetMotifAbsenceRessourceAvant27 r{};
    r.Ident = 1;
    r.Libelle = QStringLiteral("Grève");
    // This form is indexed by the genre itself. Materiel is chosen because the form before 26 has
    // no slot for it.
    r.StatutMotif[int(GMotRes::Materiel)] = smAccompagnateur;
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetMotifAbsenceRessourceAvant27>(
                      QStringLiteral("MOTIFABSENCERESSOURCE"), {r}))
                  .toStdString(),
              "");
    const TMotRes *m = DeLibelleMotRes(*cible.Base->XiMotifAbsenceRessource, u"Grève"_qs);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->StatutMotif[int(GMotRes::Materiel)], smAccompagnateur);
}

// A new base gets the fifteen; the illness counts for the teacher as personal, as
// administrative in Italy. A user's "Syndicat" stands for its row unchanged, and checking only
// makes nothing (the table's reason of a missing origin is 0).
TEST(NetMotifAbsenceRessource, MotifsPredefinis) {
    for (const TypePaysDistribution pays : {FRANCE, ITALIE}) {
        TBasesEcole b(false);
        DefinirPaysDistribution(*b.Base, pays);
        const TXiMotifAbsenceRessource &t = *b.Base->XiMotifAbsenceRessource;
        // The second pass must find the rows of the first: the count stays at 15 instead of
        // growing to 30.
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiMotifAbsenceRessource::ClassType(), false);
            EXPECT_EQ(t.NombreArticles(), 15);
        }
        const TMotRes *maladie = t.GetArticleExistant(t.GetNumeroMotifPredefini(OCMAR_Pre_Maladie));
        ASSERT_NE(maladie, nullptr);
        EXPECT_EQ(maladie->Libelle, u"Maladie"_qs);
        EXPECT_EQ(maladie->StatutMotif[int(GMotRes::Professeur)],
                  pays == ITALIE ? smAdministratif : smPersonnel);
        const TMotRes *stage = t.GetArticleExistant(t.GetNumeroMotifPredefini(OCMAR_Pre_Stage));
        EXPECT_EQ(stage->StatutMotif[int(GMotRes::Professeur)], smAucun);
        EXPECT_EQ(stage->StatutMotif[int(GMotRes::PartieDivision)], smAbsEleve);
        EXPECT_EQ(stage->CouleurMotif, 0xFF00FF);
    }
    TBasesEcole b(false);
    TXiMotifAbsenceRessource &t = *b.Base->XiMotifAbsenceRessource;
    TMotRes m = t.Defaut();
    // Only the label and the colour differ from the defaults, so the label is what ties this row
    // to the predefined reason.
    m.Libelle = QStringLiteral("Syndicat");
    m.CouleurMotif = 0x123456;
    const uint32_t syndicat = t.Creer(m);
    b.Base->TraiterArticlesInitiaux(TXiMotifAbsenceRessource::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.GetNumeroMotifPredefini(OCMAR_Pre_Maladie), 0u);
    EXPECT_EQ(t.GetNumeroMotifPredefini(OCMAR_Pre_Syndicat), syndicat);
    b.Base->TraiterArticlesInitiaux(TXiMotifAbsenceRessource::ClassType(), false);
    // Fourteen rows are added to the user's one. A duplicate "Syndicat" would give 16.
    EXPECT_EQ(t.NombreArticles(), 15);
    EXPECT_EQ(t.GetArticleExistant(syndicat)->OrigineCreation, OCMAR_Utilisateur);
    EXPECT_EQ(t.GetArticleExistant(syndicat)->CouleurMotif, 0x123456);
}
