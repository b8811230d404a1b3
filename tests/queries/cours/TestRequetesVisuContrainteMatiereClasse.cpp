/*
 * Checks the text for each kind of constraint in the table, and for a maximum of hours, on a new
 * test base.
 */
#include "queries/cours/RequetesVisuContrainteMatiereClasse.h"

#include "school/BaseEcoleEssai.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The kinds' texts; the weekly order follows the grids' mode; two kinds have none.
TEST(RequetesVisuContrainteMatiereClasse, TextesDesGenres) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TRequetesVisuContrainteMatiereClasse &q = *base->RequetesVisuContrainteMatiereClasse;
    const struct {
        TypeIncompatibiliteMatiereClasse genre;
        const char16_t *texte;
    } cas[] = {{MemeDemiJournee, u"Même demi-journée"},
               {MemeJournee, u"Même journée"},
               {DeuxJours, u"Deux jours"},
               {SuccessionInterdite, u"Succession interdite"},
               {MaxHDemiJournee, u"MH demi-journée"},
               {MaxHJournee, u"MH journée"},
               {OrdreHebdo, u"Ordre hebdomadaire"},
               {SuccessionImposee, u""},
               {EcartDj, u""},
               {Rien, u"Aucune"}};
    for (const auto &c : cas) EXPECT_EQ(q.StrIncompatibilite(c.genre), QString::fromUtf16(c.texte));
    // This comes after the loop because it changes the text of OrdreHebdo on the same base, from
    // Ordre hebdomadaire to Ordre dans le cycle. Moving it up would break that row of the table.
    base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleSansFeries);
    EXPECT_EQ(q.StrIncompatibilite(OrdreHebdo), u"Ordre dans le cycle"_s);
    // Zero and an unknown number give the same dash, not an empty text.
    EXPECT_EQ(q.StrMaxHeures(0), u"-"_s);
    EXPECT_EQ(q.StrMaxHeures(9999), u"-"_s);
}
