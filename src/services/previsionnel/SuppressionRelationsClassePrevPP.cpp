/*
 * Deletes main-teacher rows of forecast classes one by one, counting successes and recording
 * failures in one partial result. SurTableauTransactionnel runs the loop and decides from AOption
 * whether a transaction surrounds it.
 */
#include "services/previsionnel/SuppressionRelationsClassePrevPP.h"

#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"
#include "school/professeurs/RelationClassePrevPP.h"

TPtr<IResultat> SupprimerRelationsClassePrevPPTableau(TBaseViVur &ABase,
                                                      std::span<const uint32_t> ARelations,
                                                      TypeOptionOperationTableau AOption) {
    return SurTableauTransactionnel(ABase, AOption, [&] {
        TXiRelationClassePrevPP *table = ABase.XiRelationClassePrevPP;
        const TPtr<IEditionResultatOperationTableau> partiel =
            CreerResultatSuppressionTableauPartielle(false);
        partiel->DefinirTable(table);
        for (const uint32_t numero : ARelations) {
            try {
                // The table lets a missing row pass silently: it must fail here.
                table->VerifierExistence(numero);
                table->Supprimer({numero});
                partiel->AjouterSucces(1);
            } catch (const Exception &e) {
                // A grave error is not one row's failure: it leaves the loop at once, so no result
                // is built, and a transaction open around the loop ends without its Valider.
                if (e.EstGraveNePasIgnorer()) throw;
                partiel->EnregistrerException(e, numero, AOption);
            }
        }
        return partiel->ResultatFinal(AOption);
    });
}
