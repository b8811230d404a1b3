/*
 * Checks that a teacher has a single room per meeting session. Assigning twice must give back the
 * same row number, with the later room in it, and changing the room of that row must refuse a room
 * that does not exist.
 */
#include "services/rencontres/ServiceRelationSessionRencontreProfSalle.h"

#include "services/rencontres/ServicesRencontresEssai.h"

#include "calc/SessionRencontreEssai.h"

#include <gtest/gtest.h>

// One row per teacher and session: the second assignment moves the same row to its room.
TEST(ServiceRelationSessionRencontreProfSalle, UneLigneParProfesseurEtSession) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TOutilsRencontres outils(*base);
    TServicesRencontresEssai services(*base);
    const auto service = services.Liste.GetService<IServiceRelationSessionRencontreProfSalle>();
    const uint32_t session = CreerSessionEssai(*base, {1020, 120, 0, 0});
    const uint32_t p = outils.Professeur(), s1 = outils.Salle(), s2 = outils.Salle();
    uint32_t premier = 0, second = 0;
    service->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(p, session, s1, premier);
    service->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(p, session, s2, second);
    EXPECT_EQ(premier, second);
    const TXiRelationSessionRencontreProfSalle &liens = *base->XiRelationSessionRencontreProfSalle;
    // Equal numbers alone would not rule out a stray second row, so the session's whole list is
    // compared too.
    EXPECT_EQ(liens.RelationsDeSession(session), TCardinalDynArray{premier});
    EXPECT_EQ(liens.SalleDuProfesseurDansSession(p, session), s2);
    // Zero is refused like the unknown room 999: a row cannot be emptied of its room this way.
    EXPECT_THROW(service->ModifierSalle(premier, 0), EExceptionArticleInexistant);
    EXPECT_THROW(service->ModifierSalle(premier, 999), EExceptionArticleInexistant);
}
