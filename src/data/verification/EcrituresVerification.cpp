/*
 * Deletes or rewrites one article for the checks and correctors. Each write first verifies that
 * the article exists, then takes the client-server route if the table's class supports it, or the
 * plain table call otherwise.
 */
#include "data/verification/EcrituresVerification.h"

#include "core/socle/ChaineRessource.h"
#include "data/tables/coeur/CustomXi.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/XiClientServeur.h"

TAV_RESSOURCE(Verification, RS_SuppressionEffectuee, "Suppression article effectuée")
TAV_RESSOURCE(Verification, RS_ModificationEffectuee, "Modification article effectuée")

QString TexteSuppressionEffectuee() {
    return ChargerChaineRessourceTraduite(Verification_RS_SuppressionEffectuee);
}

QString TexteModificationEffectuee() {
    return ChargerChaineRessourceTraduite(Verification_RS_ModificationEffectuee);
}

namespace {
// A table of the base: its writes check the references and tell the listeners.
TXiClientServeur_ *TableClientServeur(TCustomXi &ATable) {
    // The class test is what makes the static_cast valid; nullptr sends the caller down the local
    // route.
    return ATable.ClasseTable()->InheritsFrom(TXiClientServeur_::ClassType())
               ? static_cast<TXiClientServeur_ *>(&ATable)
               : nullptr;
}
} // namespace

void SupprimerArticleVerification(TCustomXi &ATable, uint32_t ANumero) {
    // Comes before the choice of route, so an absent number raises the same way for both kinds of
    // table.
    ATable.VerifierExistence(ANumero);
    if (TXiClientServeur_ *cs = TableClientServeur(ATable)) {
        cs->Supprimer(TCardinalDynArray{ANumero});
        return;
    }
    ATable.SupprimerNumeros(&ANumero, 1);
}

void ModifierArticleVerification(TCustomXi &ATable, uint32_t ANumero, const void *ARecord) {
    ATable.VerifierExistence(ANumero);
    if (TXiClientServeur_ *cs = TableClientServeur(ATable)) {
        cs->Modifier(ANumero, ARecord);
        return;
    }
    // The local call signals refusal by returning false; raising here lets callers handle both
    // routes through exceptions.
    if (!ATable.ModifierArticle(ANumero, ARecord))
        throw EExceptionModificationImpossible(ATable.NomClasse());
}
