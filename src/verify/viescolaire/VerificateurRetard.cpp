/*
 * Sets up the checks on lateness: reference correctors first, then a follow-up test. The test and
 * its correction are inherited from TVerificateurSuiviDAbsenceDeGenre, so the subclass supplies
 * just its kind and its message.
 */
#include "verify/viescolaire/VerificateurRetard.h"

#include "school/base/BaseViVur.h"
#include "school/viescolaire/MotifRetard.h"

#include "data/verification/CorrecteurArticle.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurRetard, RS_Suivi, "Suivi Retard manquant")

void TVerificateurRetard_Base::AjouterVerificateurs() {
    const uint32_t motif =
        static_cast<TBaseViVur *>(BaseXi())->XiMotifRetard->NumeroMotifNonEncoreConnu();
    // Both reason fields share the one number read above. Declaring them through this helper,
    // between the other calls, keeps the correctors in a fixed order: pupil, reason, letters and
    // the like, parent's reason, company SMS.
    const auto versMotif = [&](const char16_t *AChamp) {
        DeclarerCorrecteurReference(
            Creer<TCorrecteurModification>(QString::fromUtf16(AChamp), motif));
    };
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("NumeroEleve")});
    versMotif(u"NumeroMotif");
    DeclarerCorrecteursReferences(
        *this, {TAV_ZERO("NumeroLettreType"), TAV_ZERO("NumeroLettreTypeEntreprise"),
                TAV_ZERO("NumeroSMSType"), TAV_ZERO("NumeroIndividu"), TAV_ZERO("NumeroPunition")});
    versMotif(u"NumeroMotifParent");
    DeclarerCorrecteursReferences(*this, {TAV_ZERO("NumeroSMSTypeEntreprise")});
}

TAV_INITIALISER_VERIFICATEUR(TVerificateurRetard)

void TVerificateurRetard::AjouterVerificateurs() {
    TVerificateurRetard_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurSuivisDeRetard>());
}

QString TVerificateurSuivisDeRetard::Message() const {
    return TexteVerificateur(VerificateurRetard_RS_Suivi);
}
