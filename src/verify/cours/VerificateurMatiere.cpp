/*
 * Checks two things on each subject: blanks around its code or label, and links to more than one
 * national row of the same establishment. A Tester leaves what it found in the fields of its
 * object, and the matching Corriger works from those fields, so a correction must follow a test of
 * the same number on the same object. Both corrections act only at the first attempt, through a
 * service obtained from the base, then ask for a new test. At a later attempt they stop and report
 * instead.
 */
#include "verify/cours/VerificateurMatiere.h"

#include "verify/contrats/ServiceMatiereVerifiee.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/MatiereGEP.h"
#include "school/enseignements/RelationMatiereMatiereGEP.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurMatiere, RS_Matiere, "La matiere numéro ")
TAV_RESSOURCE(VerificateurMatiere, RS_ExisteSansEspace, " existe déjà sans espace")
TAV_RESSOURCE(VerificateurMatiere, RS_CodeAvecEspaces, "Le code ou libellé de la matière ")
TAV_RESSOURCE(VerificateurMatiere, RS_ContientEspaces, " contient des espaces")
TAV_RESSOURCE(VerificateurMatiere, RS_Correction,
              "Correction Code ou/et Libelle pour la matière numéro ")
TAV_RESSOURCE(VerificateurMatiere, RS_CorrectionImpossible,
              "Correction impossible de Code ou/et Libelle pour la matière numéro ")
TAV_RESSOURCE(VerificateurMatiere, RS_MatiereNumero, "La matière numéro ")
TAV_RESSOURCE(VerificateurMatiere, RS_Correspondances,
              " est en correspondance avec plusieurs matières STS pour un même établissement")
TAV_RESSOURCE(VerificateurMatiere, RS_SuppressionCorrespondances,
              "Suppression des correspondances superflues de matière ")
TAV_RESSOURCE(VerificateurMatiere, RS_EchecCorrespondance,
              "Echec à la correction de la correspondance de la matiere ")
TAV_RESSOURCE(VerificateurMatiere, RS_VoirPourquoi, " Voir pourquoi")

namespace {

QString TexteMatiere(const TChaineRessource &AChaine, uint32_t ANumero) {
    return TexteVerificateur(AChaine) + QString::number(ANumero);
}

} // namespace

void TVerificateurMatiere_Base::AjouterVerificateurs() {
    for (const char16_t *champ :
         {u"NumeroMetaMatiere", u"NumeroDiscipline", u"NumeroThematiqueEPI"})
        DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QString::fromUtf16(champ), 0));
}

// Both steps are needed: the table's own initialisation first, then the registration.
// AjouterVerificateurs is virtual, so the override of the actual class is the one that runs.
void TVerificateurMatiere::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

// The reference correctors are registered first, then the blanks check, then the national rows.
void TVerificateurMatiere::AjouterVerificateurs() {
    TVerificateurMatiere_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCodeEtLibelleMatiereSansTrim>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurCorrespondanceUniquePourMatiere>());
}

// Hands over the blanks check alone, without the national rows check; the outcome comes back in
// AResultat.
void TVerificateurMatiere::VerifierCodeEtLibelleMatiereSansTrim(TBaseViVur &ABase,
                                                                TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurMatiere>(
        &ABase, ABase.XiMatiere,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurCodeEtLibelleMatiereSansTrim>().get())},
        AResultat);
}

// --- code and label ---

void TVerificateurCodeEtLibelleMatiereSansTrim::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The flags are cleared before the row is read, so a missing or clean subject does not keep
    // those of the subject tested before it.
    FCode = FLibelle = false;
    const TXiMatiere &matieres = *BaseViVur()->XiMatiere;
    const TypeMatiere *m = matieres.Get(ANumero);
    if (!m) return;
    const QString code = SansBlancsAutour(m->Code), libelle = SansBlancsAutour(m->Libelle);
    // Each field has its own flag, because only a field that had blanks may take a suffix later.
    // With code " MATH" and label "Maths", FCode becomes true and FLibelle stays false.
    FCode = code != m->Code;
    FLibelle = libelle != m->Libelle;
    if (!FCode && !FLibelle) return;
    // Either text reports the same fault. The first is chosen when the trimmed pair is already
    // found in the table, which tells the reader that trimming alone would produce a duplicate.
    // The lookup takes the label before the code.
    GenerationErreurStandard(AErreur,
                             matieres.NumeroDeLibelleEtCode(libelle, code) != 0
                                 ? TexteMatiere(VerificateurMatiere_RS_Matiere, ANumero) +
                                       TexteVerificateur(VerificateurMatiere_RS_ExisteSansEspace)
                                 : TexteMatiere(VerificateurMatiere_RS_CodeAvecEspaces, ANumero) +
                                       TexteVerificateur(VerificateurMatiere_RS_ContientEspaces),
                             ANumero);
}

void TVerificateurCodeEtLibelleMatiereSansTrim::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // A second attempt means that the first correction did not clear the fault. Stopping here
    // keeps the subject from being corrected and retested without end.
    if (AOptions.NombreCorrections != 1) {
        AOptions.SetArret(true);
        AErreur = GenerationErreurStandard(
            TexteMatiere(VerificateurMatiere_RS_CorrectionImpossible, ANumero));
        return;
    }
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceMatiereVerifiee> service = ServiceDeCorrection<IServiceMatiereVerifiee>(
        base, QStringLiteral("IServiceMatiere"), AErreur);
    // Without the service nothing can be written, so the correction stops and AErreur stays as
    // ServiceDeCorrection left it.
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    const TypeMatiere &m = base.XiMatiere->GetExistant(ANumero);
    const QString code = SansBlancsAutour(m.Code), libelle = SansBlancsAutour(m.Libelle);
    QString candidatCode, candidatLibelle;
    // The first pass tries the trimmed texts without a suffix, the next ones "_1", "_2" and so on,
    // until the pair is free. With only FCode set, code " MATH" and label "Maths", the pairs tried
    // are MATH/Maths, then MATH_1/Maths. When both flags are set, both fields take the same
    // suffix.
    for (int32_t k = 0; k < 100; ++k) {
        const QString suffixe = k == 0 ? QString() : QStringLiteral("_%1").arg(k);
        candidatCode = FCode ? code + suffixe : code;
        candidatLibelle = FLibelle ? libelle + suffixe : libelle;
        if (base.XiMatiere->NumeroDeLibelleEtCode(candidatLibelle, candidatCode) == 0) break;
    }
    service->ModifierCodeEtLibelle(ANumero, candidatCode, candidatLibelle);
    // AErreur is filled after a correction too: here it carries the report of what was done, and
    // the request for a new test follows.
    AErreur = GenerationErreurStandard(TexteMatiere(VerificateurMatiere_RS_Correction, ANumero));
    AOptions.SetReverifier(true);
}

// --- national rows ---

void TVerificateurCorrespondanceUniquePourMatiere::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The object serves for one subject after another, so the rows gathered for the previous one
    // must go first.
    FCorrespondances.Vider();
    TBaseViVur &base = *BaseViVur();
    const TXiRelationMatiereMatiereGEP &liens = *base.XiRelationMatiereMatiereGEP;
    for (const uint32_t lien : liens.RelationsDeLaMatiere(ANumero)) {
        const uint32_t g = liens.GetExistant(lien).NumeroMatiereGEP;
        // A link whose national row cannot be read is passed over. The others are recorded with
        // their establishment, since several links are a fault only within one establishment: rows
        // 4 and 9 of establishment 1 clash, row 7 of establishment 2 does not.
        if (const TypeMatiereGEP *gep = base.XiMatiereGEP->Get(g))
            FCorrespondances.Ajouter(g, gep->NumeroEtablissementBase);
    }
    if (FCorrespondances.EnFaute())
        GenerationErreurStandard(AErreur,
                                 TexteMatiere(VerificateurMatiere_RS_MatiereNumero, ANumero) +
                                     TexteVerificateur(VerificateurMatiere_RS_Correspondances),
                                 ANumero);
}

void TVerificateurCorrespondanceUniquePourMatiere::Corriger(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Same rule as for the code and label: one attempt, then a message and a stop.
    if (AOptions.NombreCorrections != 1) {
        AOptions.SetArret(true);
        AErreur = GenerationErreurStandard(
            TexteMatiere(VerificateurMatiere_RS_EchecCorrespondance, ANumero) +
            TexteVerificateur(VerificateurMatiere_RS_VoirPourquoi));
        return;
    }
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceRelationMatiereMatiereGEP> service =
        ServiceDeCorrection<IServiceRelationMatiereMatiereGEP>(
            base, QStringLiteral("IServiceRelationMatiereMatiereGEP"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // FCorrespondances holds national row numbers, while the service deletes links, so each
    // superfluous row is turned into the number of its link with this subject. The list is
    // complete before the deletion starts, so no lookup runs on a table that is being changed.
    TCardinalDynArray relations;
    for (const uint32_t g : FCorrespondances.Superflues())
        relations.append(base.XiRelationMatiereMatiereGEP->NumeroRelationMatiereGEP(ANumero, g));
    service->SupprimerTableau(relations, OOT_ContinuerSiErreur);
    AErreur = GenerationErreurStandard(
        TexteMatiere(VerificateurMatiere_RS_SuppressionCorrespondances, ANumero));
    // The new test gathers the links afresh; if the subject is still at fault, the next attempt
    // ends in the stop above.
    AOptions.SetReverifier(true);
}
