/*
 * Checks the stored rows of meal absences, first by a round trip through the current form, then by
 * reading one hand-built row in the layout used below 27. In both, the pupil is made in the
 * reading base beforehand, since the row refers to him.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetAbsenceRepas.h"

#include "school/classes/Eleve.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/MotifAbsenceEleve.h"

#include <gtest/gtest.h>

namespace {

uint32_t EleveAbsRep(TBaseEcoleEssai &ABase) { return ABase.CreerEleve(QStringLiteral("Durand")); }

} // namespace

TEST(NetAbsenceRepas, AllerRetour) {
    TBasesEcole b;
    TypeAbsenceRepas a = b.Base->XiAbsenceRepas->Defaut();
    a.NumeroEleve = EleveAbsRep(*b.Base);
    a.NumeroMotif = b.Base->XiMotifAbsenceEleve->NumeroMotifNonEncoreConnu();
    a.DateRepas = 45000;
    // Midday holds two states at once and the evening a single different one, so sets that were
    // swapped or cut down to one state would show.
    a.GenreAbsenceRepas[RepasMidi] = TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee};
    a.GenreAbsenceRepas[RepasSoir] = TypeSetEtatAbsenceRepas{EAR_Effective};
    // The two entries differ for the same reason.
    a.SaisieManuellePrev = {false, true};
    a.Reglee = true;
    b.Base->XiAbsenceRepas->Creer(a);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      EleveAbsRep(*ACible.Base);
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 27 no forecast was entered by hand; the meals' states are read as stored.
TEST(NetAbsenceRepas, FormeAvant27) {
    // A base at version 26 takes the Avant27 layout of the row built below.
    TBasesEcole cible(true, {26, 0, 0, 0});
    const uint32_t eleve = EleveAbsRep(*cible.Base);
    TypeNetAbsenceRepasAvant27 r{};
    r.Ident = 1;
    r.IdentEleve = cible.Base->XiEleve->IdentDeNumero(eleve);
    r.IdentMotif = cible.Base->XiMotifAbsenceEleve->IdentDeNumero(
        cible.Base->XiMotifAbsenceEleve->NumeroMotifNonEncoreConnu());
    r.DateRepas = 45000;
    // Midday is left as the empty set by the zeroed row.
    r.GenreAbsenceRepas[RepasSoir] = TypeSetEtatAbsenceRepas{EAR_Prevue};
    EXPECT_EQ(
        cible.Lire(FichierAncien<TypeNetAbsenceRepasAvant27>(QStringLiteral("ABSENCEREPAS"), {r}))
            .toStdString(),
        "");
    const TCardinalDynArray n = cible.Base->XiAbsenceRepas->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    const TypeAbsenceRepas *lu = cible.Base->XiAbsenceRepas->GetArticleExistant(n.first());
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(lu->SaisieManuellePrev, (TypeSaisieManuellePrevionnel{false, false}));
    EXPECT_TRUE(lu->GenreAbsenceRepas[RepasSoir].Contient(EAR_Prevue));
    EXPECT_EQ(lu->NumeroEleve, eleve);
}
