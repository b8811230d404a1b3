/*
 * Checks the verifiers of a set of smaller tables, mainly by counting the correctors that find
 * their field. One table drives that count, with a line for each verifier, and a single loop
 * compares the figures. The second test follows one corrector through a failure: a class history
 * row whose level has been deleted cannot be rewritten, and must be reported on every pass without
 * being lost.
 */
#include "verify/etablissement/VerificateursTablesAnnexes.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/communication/DepotDocumentCasier.h"
#include "school/communication/DiscussionMessage.h"
#include "school/cours/Modalite.h"
#include "school/echanges/BasesProfesseurs.h"
#include "school/echanges/Correspondance.h"
#include "school/eleves/CoordonneesMemoire.h"
#include "school/eleves/MEFGEP.h"
#include "school/enseignements/AttributionRessourceKiosque.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/TaxeApprentissage.h"
#include "school/intendance/DemandeTravaux.h"
#include "school/lieux/Ville.h"
#include "school/personnels/Discipline.h"
#include "school/synchro/ComposanteEntiteSync.h"
#include "school/synchro/IdSourceIdentifiant.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(VerificateursTablesAnnexes, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    // The last argument is the count expected for that table, so adding or removing a corrector
    // means changing its line here.
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, BasesProfesseurs, 1),
        TAV_CAS_CORRECTEURS(b, ComposanteEntiteSync, 2),
        TAV_CAS_CORRECTEURS(b, AttributionRessourceKiosque, 2),
        TAV_CAS_CORRECTEURS(b, DepotDocumentCasier, 2),
        TAV_CAS_CORRECTEURS(b, DiscussionMessage, 2),
        TAV_CAS_CORRECTEURS(b, DemandeTravaux, 3),
        TAV_CAS_CORRECTEURS(b, Discipline, 1),
        TAV_CAS_CORRECTEURS(b, TaxeApprentissage, 2),
        TAV_CAS_CORRECTEURS(b, Correspondance, 1),
        TAV_CAS_CORRECTEURS(b, Ville, 1),
        TAV_CAS_CORRECTEURS(b, CoordonneesMemoire, 3),
        TAV_CAS_CORRECTEURS(b, ClasseHistorique, 1),
        TAV_CAS_CORRECTEURS(b, MEF, 3),
        TAV_CAS_CORRECTEURS(b, MEFGEP, 1),
        TAV_CAS_CORRECTEURS(b, Modalite, 1),
        TAV_CAS_CORRECTEURS(b, IdSourceIdentifiant, 2),
    };
    // A mismatch does not stop the loop, so one run names all the tables at fault.
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

// The table requires a level, so the rewrite with 0 is refused: the corrector says so and
// the row stays whole, to be met again, rather than being lost.
TEST(VerificateursTablesAnnexes, UneClasseHistoriqueSansNiveauEstSignaleeEtGardee) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    const uint32_t niveau = b->XiNiveau->GetNumeroNiveauPredefini(1);
    // The row is created while its level still exists, because the table requires one; deleting
    // the level afterwards is what produces the broken link.
    const uint32_t perdue = b->XiClasseHistorique->Creer(TypeClasseHistorique{0, u"3A"_s, niveau});
    b->XiNiveau->SupprimerNumeros(TCardinalDynArray{niveau});
    ASSERT_FALSE(b->XiNiveau->Existe(niveau));

    // The second pass must give the same message as the first, which shows that the failed rewrite
    // neither removed nor altered the row.
    for (int passe = 0; passe < 2; ++passe) {
        const QString correction =
            CorrigerTableEntiere<TVerificateurClasseHistorique>(*b, b->XiClasseHistorique);
        // The message gives the field, the table it points to and the lost number, so the broken
        // link can be found from the report.
        EXPECT_TRUE(correction.contains(u"NumeroNiveau -> TXiNiveau = %1 - Modification article "
                                        u"impossible"_s.arg(niveau)))
            << correction.toStdString();
        // Stops the test if the row is gone, since the next line reads it.
        ASSERT_TRUE(b->XiClasseHistorique->Existe(perdue));
        EXPECT_EQ(b->XiClasseHistorique->GetExistant(perdue).Nom, u"3A"_s);
    }
}

} // namespace
