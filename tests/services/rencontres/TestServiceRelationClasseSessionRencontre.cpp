/*
 * Checks that inviting a class to a meeting session stores the link between the two, and that
 * deleting this link by its number takes the class out of the session again. The service is driven
 * through its interface and the outcome is read back from the tables of the same base.
 */
#include "services/rencontres/ServiceRelationClasseSessionRencontre.h"

#include "services/rencontres/ServicesRencontresEssai.h"

#include "calc/SessionRencontreEssai.h"
#include "calc/contrats/ExceptionsServices.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Inviting a class asks the meeting service for its pupils' meetings (none for a class
// without pupils). A missing session raises before any class.
TEST(ServiceRelationClasseSessionRencontre, LeServiceDesRencontresSuitLInvitation) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TServicesRencontresEssai services(*base);
    const auto service = services.Liste.GetService<IServiceRelationClasseSessionRencontre>();
    const uint32_t session = CreerSessionEssai(*base, {1020, 120, 0, 0});
    const uint32_t classe = base->CreerClasse(u"5B"_s);
    uint32_t lien = 0;
    service->CreerEtActualiserRencontres(classe, session, lien);
    EXPECT_TRUE(base->XiRencontre->RencontresDeSession(session).isEmpty());
    // The link is stored even though no meeting came of the invitation.
    EXPECT_TRUE(base->XiRelationClasseSessionRencontre->EstClasseDeSession(classe, session));
    // Asking to continue on errors does not soften this case: the unknown session 999 raises
    // instead of being reported class by class.
    EXPECT_THROW(service->CreerTableauEtActualiserRencontres(TCardinalDynArray{classe}, 999,
                                                             OOT_ContinuerSiErreur),
                 EExceptionArticleInexistant);
    service->Supprimer(base->XiRelationClasseSessionRencontre->NumeroRelation(session, classe));
    EXPECT_FALSE(base->XiRelationClasseSessionRencontre->EstClasseDeSession(classe, session));
}
