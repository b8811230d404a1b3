/*
 * Gives the shared table verifiers identical bodies that differ only in the fields passed.
 * Initialiser runs the base setup, then AjouterVerificateurs, which hands the field list to
 * MettreAZero. That registers one corrector per field on the verifier; no row is changed at this
 * stage.
 */
#include "verify/tables/VerificateursCommunsCP.h"

#include "data/verification/CorrecteurArticle.h"

#include <QString>

#include <initializer_list>

namespace {

// Each field's corrector sets it to 0, in the order given.
void MettreAZero(TVerificateurTable &AVerificateur,
                 std::initializer_list<const char16_t *> AChamps) {
    for (const char16_t *champ : AChamps)
        AVerificateur.DeclarerCorrecteurReference(
            Creer<TCorrecteurModification>(QString::fromUtf16(champ), 0u));
}

} // namespace

// The arguments after NOM must be char16_t literals, since they become the initializer list that
// MettreAZero walks.
#define TAV_VERIFICATEUR_COMMUN_CP(NOM, ...)                                                       \
    void NOM::Initialiser() {                                                                      \
        TVerificateurTable::Initialiser();                                                         \
        AjouterVerificateurs();                                                                    \
    }                                                                                              \
    void NOM::AjouterVerificateurs() { MettreAZero(*this, {__VA_ARGS__}); }

// With no field after the name the list is empty, so MettreAZero's loop registers nothing and the
// verifier keeps only what the base setup gives it.
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurEnteteCP)
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurFichierExterne)
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurFormatImportExport, u"NumeroFichierExterne")
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurLettreEnvoyeeCP, u"NumeroFichierExterne",
                           u"NumeroLettreType", u"NumeroEntete")
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurLettreTypeCP, u"IdentLettreTypeSuivante",
                           u"NumeroFichierExterne", u"NumeroEntete")
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurRapportDImport, u"NumeroFichierExterne")
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurSignatureCP)
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurSignatureEMailCP, u"NumeroFichierExterne", u"DefautRef")
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurSMSEnvoyeCP, u"NumeroSMSType")
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurSuiviRoviroz, u"NumeroLettreEnvoyee")

#undef TAV_VERIFICATEUR_COMMUN_CP
