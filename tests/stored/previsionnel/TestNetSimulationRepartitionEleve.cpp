/*
 * Checks how a distribution simulation and its array of criteria are stored, read from an older
 * layout and created by default. One helper supplies criteria that differ from each other, and
 * both the current round trip and the older record take their values from it. The older record is
 * built by hand and read into a base of version 26, while the default simulation comes from the
 * processing of initial rows, with no file involved.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/previsionnel/NetSimulationRepartitionEleve.h"

#include "school/previsionnel/SimulationRepartitionEleve.h"

#include <gtest/gtest.h>

namespace {

TypeParametresRepartition ParametresVaries() {
    TypeParametresRepartition p{};
    // The three fields cycle with periods 2, 3 and 5, so a combination comes back only after 30
    // criteria and a shifted or swapped criterion shows. Criterion 0 is active, homogeneous,
    // weight 1; criterion 1 is inactive, heterogeneous, weight 2; criterion 5 is inactive,
    // heterogeneous, weight 1 again.
    for (size_t c = 0; c < p.size(); ++c)
        p[c] = {c % 2 == 0, c % 3 == 0 ? grHomogene : grHeterogene, TypePoidsCritere(1 + c % 5)};
    return p;
}

} // namespace

// Every criterion, the establishment of origin included, and the year of origin travel.
TEST(NetSimulationRepartitionEleve, AllerRetour) {
    TBasesEcole b;
    b.Base->XiSimulationRepartitionEleve->Creer(TypeSimulationRepartitionEleve{
        0, QStringLiteral("Répartition 😀"), ParametresVaries(), IA_Previsionnelle});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_EQ(TBasesEcole(false, {24, 0, 0, 0}, PKV_DORVANE)
                  .Net->Table(QStringLiteral("SIMULATIONREPARTITIONELEVE")),
              nullptr);
}

// Below 27 the thirteen criteria read as they were; the establishment of origin is inactive,
// spread and of weight 1, whatever the file's bytes around it.
TEST(NetSimulationRepartitionEleve, Avant27) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    const TypeParametresRepartition varies = ParametresVaries();
    TypeNetSimulationRepartitionEleveAvant27_0_0 r{};
    r.Ident = 3;
    r.Libelle = QStringLiteral("Ancienne");
    // The older array's own size bounds the copy, since it is shorter than the current one.
    for (size_t c = 0; c < r.Parametres.size(); ++c) r.Parametres[c] = varies[c];
    r.GenreAnneeProvenance = IA_Precedente;
    EXPECT_EQ(cible.Lire(FichierAncien(QStringLiteral("SIMULATIONREPARTITIONELEVE"), QList{r}))
                  .toStdString(),
              "");
    TXiSimulationRepartitionEleve &t = *cible.Base->XiSimulationRepartitionEleve;
    // The row is looked up by the identifier it had in the file, 3, because the table works with
    // its own numbers.
    const TypeSimulationRepartitionEleve *s = t.Get(t.NumeroDeIdent(3));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Libelle, QStringLiteral("Ancienne"));
    EXPECT_EQ(s->GenreAnneeProvenance, IA_Precedente);
    for (size_t c = 0; c < crEtablissementOrigine; ++c) {
        EXPECT_EQ(s->Parametres[c].Actif, varies[c].Actif) << c;
        EXPECT_EQ(s->Parametres[c].Genre, varies[c].Genre) << c;
        EXPECT_EQ(s->Parametres[c].Poids, varies[c].Poids) << c;
    }
    EXPECT_FALSE(s->Parametres[crEtablissementOrigine].Actif);
    EXPECT_EQ(s->Parametres[crEtablissementOrigine].Genre, grHomogene);
    EXPECT_EQ(s->Parametres[crEtablissementOrigine].Poids, 1);
    EXPECT_EQ(t.NombreArticles(), 1);
}

// A new base gets "Simulation 1" once, with the default criteria on the current year.
TEST(NetSimulationRepartitionEleve, ArticlesInitiaux) {
    TBasesEcole b;
    TXiSimulationRepartitionEleve &t = *b.Base->XiSimulationRepartitionEleve;
    b.Base->TraiterArticlesInitiaux(nullptr, false);
    ASSERT_EQ(t.NombreArticles(), 1);
    const TypeSimulationRepartitionEleve *s = t.Get(t.PremiereSimulation());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Libelle, QStringLiteral("Simulation 1"));
    EXPECT_EQ(s->GenreAnneeProvenance, IA_EnCours);
    for (size_t c = 0; c < s->Parametres.size(); ++c) {
        // The two sets do not overlap: the three active criteria are homogeneous, and the three
        // heterogeneous ones start inactive.
        const bool actif = c == crEffectif || c == crAge || c == crSexe;
        const bool heterogene = c == crClasse || c == crOptions1 || c == crVoeuxRegroupement;
        EXPECT_EQ(s->Parametres[c].Actif, actif) << c;
        EXPECT_EQ(s->Parametres[c].Genre, heterogene ? grHeterogene : grHomogene) << c;
        EXPECT_EQ(s->Parametres[c].Poids, 1) << c;
    }
}
