/*
 * Adds the school's own checks to a verifier already built for a common table. The table decides
 * which: letters and SMS get a recipient and a target check, headers a check on the table as a
 * whole, external files a check on each row.
 */
#include "verify/communication/VerificationsEcoleCommunes.h"

#include "verify/communication/VerificateursDestinatairesEnvoyes.h"
#include "verify/etablissement/VerificateurEntetePrincipal.h"
#include "verify/etablissement/VerificateurReferencementFichierExterne.h"

#include "school/base/BaseViVur.h"
#include "school/communication/SMSEnvoye.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/LettreEnvoyee.h"

#include "data/verification/VerificateurTable.h"

// Calling it twice on the same verifier would request the same checks twice.
void AjouterVerificationsEcoleCommunes(TVerificateurTable &AVerificateur) {
    const auto *base = static_cast<const TBaseViVur *>(AVerificateur.BaseXi());
    const TCustomXi *table = AVerificateur.Table();
    // Tables are compared by address, so the verifier must belong to the same base as the pointers
    // read here.
    if (table == base->XiLettreEnvoyee) {
        AVerificateur.AjouterVerificationArticle(
            NouvelleVerificationArticle<TVerificateurDestinataireDeLettreEnvoyee>());
        AVerificateur.AjouterVerificationArticle(
            NouvelleVerificationArticle<TVerificateurCibleDeLettreEnvoyee>());
    } else if (table == base->XiSMSEnvoye) {
        AVerificateur.AjouterVerificationArticle(
            NouvelleVerificationArticle<TVerificateurDestinataireDeSMSEnvoye>());
        AVerificateur.AjouterVerificationArticle(
            NouvelleVerificationArticle<TVerificateurCibleDeSMSEnvoye>());
    } else if (table == base->XiEntete) {
        // Added as a table check, not a row check. Rewrapping the raw pointer as the base type
        // relies on the object carrying its own reference count.
        AVerificateur.AjouterVerificationTable(
            TPtr<TVerificationTable>(Creer<TVerificateurExistenceEntetePrincipal>().get()));
    } else if (table == base->XiFichierExterne) {
        AVerificateur.AjouterVerificationArticle(
            NouvelleVerificationArticle<TVerificateurReferencementUniqueFichierExterne>());
    }
}
