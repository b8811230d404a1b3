/*
 * Compares addresses to check that the query holders hand out the very tables, queries and
 * settings their base points to, not copies or objects of another base. The holders are themselves
 * reached through that base, which lives until the end of the test.
 */
#include "school/stages/RequetesPresenceEtablissement.h"
#include "school/stages/RequetesSuiviAbsenceRetard.h"
#include "school/viescolaire/RequetesMetaMatiere.h"

#include "school/BaseEcoleEssai.h"

#include <gtest/gtest.h>

// The holders give their users the base's own objects.
TEST(DetenteursRequetes, ObjetsDeLaBase) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const TRequetesPresenceEtablissement &p = *base->RequetesPresenceEtablissement;
    // An object with equal contents at another address would fail here.
    EXPECT_EQ(&p.Eleves(), base->XiEleve);
    EXPECT_EQ(&p.Passages(), base->XiPassageInfirmerie);
    EXPECT_EQ(&p.RequetesPassages(), base->RequetesPassageInfirmerie);
    EXPECT_EQ(&p.Grille(), base->ParametresGrille);
    const TRequetesSuiviAbsenceRetard &s = *base->RequetesSuiviAbsenceRetard;
    EXPECT_EQ(&s.Suivis(), base->XiSuiviAbsenceRetard);
    EXPECT_EQ(&s.SMSTypes(), base->XiSMSType);
    EXPECT_EQ(&s.RequetesRetards(), base->RequetesRetard);
    EXPECT_EQ(&base->RequetesMetaMatiere->Matieres(), base->XiMatiere);
    EXPECT_EQ(&base->RequetesMetaMatiere->RequetesMatiere(), base->RequetesMatiere);
}
