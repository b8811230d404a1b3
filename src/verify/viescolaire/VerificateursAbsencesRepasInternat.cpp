/*
 * Sets up the checks on boarding and meal absences. Both tables share one helper for their
 * reference correctors and add a follow-up test on top; meal absences also get a test of the
 * pupil's entry and leaving dates. Initialisation runs the table's own set-up and then the virtual
 * AjouterVerificateurs, which calls its base version first, so correctors are declared before
 * article tests.
 */
#include "verify/viescolaire/VerificateursAbsencesRepasInternat.h"

#include "verify/contrats/ServicesAbsencesVerifiees.h"
#include "verify/tables/ServiceVerification.h"

#include "queries/eleves/RequetesVisuEleve.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Eleve.h"
#include "school/viescolaire/AbsenceInternat.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/dates/UtilitaireDate.h"
#include "core/socle/ChaineRessource.h"

#include <initializer_list>

TAV_RESSOURCE(VerificateursAbsencesRepasInternat, RS_SuiviInternat,
              "Suivi AbsenceInternat manquant")
TAV_RESSOURCE(VerificateursAbsencesRepasInternat, RS_SuiviRepas, "Suivi AbsenceRepas manquant")
TAV_RESSOURCE(VerificateursAbsencesRepasInternat, RS_Eleve, "Eleve ")
TAV_RESSOURCE(VerificateursAbsencesRepasInternat, RS_Sortie, " sortie de l'établissement le ")
TAV_RESSOURCE(VerificateursAbsencesRepasInternat, RS_NoteAbsent,
              " mais noté absent à la DP ce jour-là ")

namespace {

// The pupil deletes the absence; the reason becomes the one not yet known, the fields of
// AZero 0, in the order given (the reason before or after them).
void DeclarerCorrecteursAbsence(TVerificateurTable &AVerificateur, bool AMotifDAbord) {
    // The reason's number is fetched here and handed to the corrector as a plain value, so the
    // reason table must already be loaded when the verifier is declared.
    const uint32_t motif = static_cast<TBaseViVur *>(AVerificateur.BaseXi())
                               ->XiMotifAbsenceEleve->NumeroMotifNonEncoreConnu();
    AVerificateur.DeclarerCorrecteurReference(
        Creer<TCorrecteurSuppression>(QStringLiteral("NumeroEleve")));
    // Kept in a lambda because the same declaration is made at one of two points, depending on
    // AMotifDAbord.
    const auto declarerMotif = [&] {
        AVerificateur.DeclarerCorrecteurReference(
            Creer<TCorrecteurModification>(QStringLiteral("NumeroMotif"), motif));
    };
    // With true the order is pupil, reason, letter, SMS; with false it is pupil, letter, SMS,
    // reason. The flag changes the order alone, not the set of correctors.
    if (AMotifDAbord) declarerMotif();
    for (const char16_t *champ : {u"NumeroLettreType", u"NumeroSMSType"})
        AVerificateur.DeclarerCorrecteurReference(
            Creer<TCorrecteurModification>(QString::fromUtf16(champ), 0u));
    if (!AMotifDAbord) declarerMotif();
}

} // namespace

void TVerificateurAbsenceInternat_Base::AjouterVerificateurs() {
    DeclarerCorrecteursAbsence(*this, true);
}
void TVerificateurAbsenceInternat::Initialiser() {
    TVerificateurTable::Initialiser();
    // This virtual call reaches the most derived override, so the correctors and the article tests
    // are both added in one pass.
    AjouterVerificateurs();
}
void TVerificateurAbsenceInternat::AjouterVerificateurs() {
    TVerificateurAbsenceInternat_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurSuivisDAbsenceInternat>());
}

void TVerificateurAbsenceRepas_Base::AjouterVerificateurs() {
    DeclarerCorrecteursAbsence(*this, false);
}
void TVerificateurAbsenceRepas::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}
void TVerificateurAbsenceRepas::AjouterVerificateurs() {
    TVerificateurAbsenceRepas_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurSuivisDAbsenceRepas>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurPresenceDansEtablissementEleveDAbsenceRepas>());
}

// --- follow-ups ---

QString TVerificateurSuivisDAbsenceInternat::Message() const {
    return TexteVerificateur(VerificateursAbsencesRepasInternat_RS_SuiviInternat);
}

QString TVerificateurSuivisDAbsenceRepas::Message() const {
    return TexteVerificateur(VerificateursAbsencesRepasInternat_RS_SuiviRepas);
}

bool TVerificateurSuivisDAbsenceRepas::EstSuivie(uint32_t ANumero) const {
    const TXiAbsenceRepas &absences = *BaseViVur()->XiAbsenceRepas;
    // One validated meal is enough to require a follow-up. An absence validated for neither lunch
    // nor dinner is left alone, even when it has none.
    return absences.EstMidiValide(ANumero) || absences.EstSoirValide(ANumero);
}

// --- presence ---

void TVerificateurPresenceDansEtablissementEleveDAbsenceRepas::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAbsenceRepas *a = base.XiAbsenceRepas->Get(ANumero);
    if (!a) return;
    const TypeEleve *e = base.XiEleve->Get(a->NumeroEleve);
    // Both bounds are inclusive, and a leaving date of 0 or less means no leaving date. With entry
    // on day 100 and leaving on day 150, meals on days 100 and 150 pass and one on day 151 is
    // reported; with leaving 0, day 151 passes too. A pupil who cannot be found counts as not
    // present.
    const bool present =
        e && e->DateEntreeEtablissement <= a->DateRepas &&
        (e->DateSortieEtablissement <= 0 || a->DateRepas <= e->DateSortieEtablissement);
    if (present) return;
    // The name needs both the query object and the pupil; without either, the message falls back
    // to the pupil's number.
    const QString nom = base.RequetesVisuEleve && e
                            ? base.RequetesVisuEleve->StrNom(a->NumeroEleve, MNP_Nom_Prenom)
                            : QString::number(a->NumeroEleve);
    GenerationErreurStandard(
        AErreur,
        TexteVerificateur(VerificateursAbsencesRepasInternat_RS_Eleve) + nom +
            TexteVerificateur(VerificateursAbsencesRepasInternat_RS_Sortie) +
            FormaterDate(TUtilitaireDate::GetFormatDateCourtEtAnnee(true), a->DateRepas) +
            TexteVerificateur(VerificateursAbsencesRepasInternat_RS_NoteAbsent),
        ANumero);
}
