#include "data/verification/EcrituresVerification.h"

#include "data/tables/CustomXi.h"
#include "data/tables/ExceptionsXi.h"
#include "core/text/ChaineRessource.h"

TAV_RESSOURCE(Verification, RS_SuppressionEffectuee, "Suppression article effectuée")
TAV_RESSOURCE(Verification, RS_ModificationEffectuee, "Modification article effectuée")

QString TexteSuppressionEffectuee() { return ChargerChaineRessourceTraduite(Verification_RS_SuppressionEffectuee); }

QString TexteModificationEffectuee() { return ChargerChaineRessourceTraduite(Verification_RS_ModificationEffectuee); }

void SupprimerArticleVerification(TCustomXi &ATable, uint32_t ANumero) {
    ATable.VerifierExistence(ANumero);
    ATable.SupprimerNumeros(&ANumero, 1);
    if (ATable.Existe(ANumero)) throw EExceptionReferencementArticleSurSuppression(&ATable, ANumero, QString());
}

void ModifierArticleVerification(TCustomXi &ATable, uint32_t ANumero, const void *ARecord) {
    ATable.VerifierExistence(ANumero);
    if (!ATable.ModifierArticle(ANumero, ARecord)) throw EExceptionModificationImpossible();
}
