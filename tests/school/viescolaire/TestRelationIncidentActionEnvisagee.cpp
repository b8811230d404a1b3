/*
 * Checks the links between incidents and the actions considered for them. Two actions and two
 * incidents are linked in three of the four possible ways, and the links are then searched by
 * pair, by incident and by action. A pair can be linked once, both ends must exist, and a linked
 * action or incident cannot be deleted.
 */
#include "school/viescolaire/RelationIncidentActionEnvisagee.h"

#include "school/viescolaire/IncidentEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/viescolaire/ActionEnvisagee.h"
#include "school/viescolaire/OrigineCreationActionEnvisagee.h"

using namespace Qt::StringLiterals;

TEST_F(TIncidentsEssai, ActionsDIncident) {
    TXiRelationIncidentActionEnvisagee &R = *Base->XiRelationIncidentActionEnvisagee;
    TXiActionEnvisagee &A = *Base->XiActionEnvisagee;
    const uint32_t police = A.Creer(TypeActionEnvisagee{0, OCAE_AppelPolice, u"Police"_s});
    const uint32_t samu = A.Creer(TypeActionEnvisagee{0, OCAE_AppelSAMU, u"SAMU"_s});
    const uint32_t bagarre = Incident(Jour(2024, 3, 11)), vol = Incident(Jour(2024, 3, 12));
    const auto lien = [&](uint32_t AIncident, uint32_t AAction) {
        return R.Creer(TypeRelationIncidentActionEnvisagee{0, AIncident, AAction});
    };
    const uint32_t bagarreSamu = lien(bagarre, samu);
    const uint32_t bagarrePolice = lien(bagarre, police);
    const uint32_t volPolice = lien(vol, police);
    EXPECT_THROW(lien(bagarre, samu), EExceptionCreationImpossible);
    EXPECT_THROW(lien(bagarre, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(0, samu), EExceptionReferencementInvalide);

    EXPECT_EQ(R.RelationIncidentAction(bagarre, samu), bagarreSamu);
    // The missing fourth pair: no link answers 0.
    EXPECT_EQ(R.RelationIncidentAction(vol, samu), 0u);
    // The link to samu was created first but comes second: the order follows the actions, where
    // police is the older.
    EXPECT_EQ(R.RelationsDIncident(bagarre), (TCardinalDynArray{bagarrePolice, bagarreSamu}));
    EXPECT_EQ(R.RelationsDAction(police), (TCardinalDynArray{bagarrePolice, volPolice}));
    EXPECT_THROW(A.Supprimer({samu}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(I.Supprimer({vol}), EExceptionReferencementArticleSurSuppression);
}
