/*
 * Builds one school base and compares, for ten record tables, the number of correctors a verifier
 * retains on its table with the number that verifier is expected to have. The counts are taken
 * while the array of cases is initialised, and a single loop compares them afterwards. Nothing is
 * verified or corrected here.
 */
#include "verify/cahierdetextes/VerificateursProgrammesCDT.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/cahierdetextes/ElementProgramme.h"
#include "school/cahierdetextes/EltPgmTravailleBulletin.h"
#include "school/cahierdetextes/EltPgmTravailleCDT.h"
#include "school/cahierdetextes/ExecutionQCM.h"
#include "school/cahierdetextes/LienDS.h"
#include "school/cahierdetextes/ModeleTravailAFaire.h"
#include "school/enseignements/IManuel.h"
#include "school/enseignements/PanierRessourceKiosque.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/LienSocle.h"

#include <gtest/gtest.h>

namespace {

// Every declared field is found in its table's record: a misspelt one would be dropped.
TEST(VerificateursProgrammesCDT, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    struct TCas {
        const char *Nom;
        // Retenus is computed from the table itself, while Declares is typed by hand beside it. A
        // verifier that gains or loses a corrector needs its number changed here too: LienDS, for
        // example, is expected to keep 2.
        int32_t Retenus, Declares;
    };
    const TCas cas[] = {
        {"ElementPilierDeCompetence",
         CorrecteursRetenus<TVerificateurElementPilierDeCompetence>(*b,
                                                                    b->XiElementPilierDeCompetence),
         2},
        {"LienSocle", CorrecteursRetenus<TVerificateurLienSocle>(*b, b->XiLienSocle), 2},
        {"ElementProgramme",
         CorrecteursRetenus<TVerificateurElementProgramme>(*b, b->XiElementProgramme), 2},
        {"EltPgmTravailleBulletin",
         CorrecteursRetenus<TVerificateurEltPgmTravailleBulletin>(*b, b->XiEltPgmTravailleBulletin),
         3},
        {"EltPgmTravailleCDT",
         CorrecteursRetenus<TVerificateurEltPgmTravailleCDT>(*b, b->XiEltPgmTravailleCDT), 2},
        {"ExecutionQCM", CorrecteursRetenus<TVerificateurExecutionQCM>(*b, b->XiExecutionQCM), 3},
        {"LienDS", CorrecteursRetenus<TVerificateurLienDS>(*b, b->XiLienDS), 2},
        {"ModeleTravailAFaire",
         CorrecteursRetenus<TVerificateurModeleTravailAFaire>(*b, b->XiModeleTravailAFaire), 1},
        {"IManuel", CorrecteursRetenus<TVerificateurIManuel>(*b, b->XiIManuel), 1},
        {"PanierRessourceKiosque",
         CorrecteursRetenus<TVerificateurPanierRessourceKiosque>(*b, b->XiPanierRessourceKiosque),
         1},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run shows them all. Both sides are
    // bare integers, hence the name in the message.
    for (const TCas &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
