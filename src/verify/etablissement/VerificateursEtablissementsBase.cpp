/*
 * Verifies and repairs establishment bases, establishments, tracks, report layouts and export
 * settings. Each table verifier declares correctors for lost references, and two of them add a
 * check of their own: the presence of a main establishment, and duplicate export settings. The
 * checks read the tables directly, but their corrections write through services fetched from the
 * base, and a missing service ends the correction without a write. AErreur carries success
 * messages as well as failures, so a filled AErreur after a correction does not mean that it
 * failed.
 */
#include "verify/etablissement/VerificateursEtablissementsBase.h"

#include "verify/contrats/ServiceEtablissementBaseVerifie.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/echanges/ExportationParEtablissement.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/MaquetteReleve.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <vector>

TAV_RESSOURCE(VerificateursEtablissementsBase, RS_SansPrincipal, "Aucun établissement principal")
TAV_RESSOURCE(VerificateursEtablissementsBase, RS_Promotion,
              "Promotion de l'établissement secondaire en établissement principal")
TAV_RESSOURCE(VerificateursEtablissementsBase, RS_PromotionImpossible,
              "Promotion impossible de l'établissement secondaire en établissement principal")

TAV_RESSOURCE(VerificateursEtablissementsBase, RS_ModificationEffectuee,
              "Modification article effectuée")
TAV_RESSOURCE(VerificateursEtablissementsBase, RS_ModificationImpossible,
              "Modification article impossible")
TAV_RESSOURCE(VerificateursEtablissementsBase, RS_Doublons,
              "TExportationParEtablissement: Doublons pour les etablissements %s")
TAV_RESSOURCE(VerificateursEtablissementsBase, RS_DoublonsSupprimes,
              "Les TExportationParEtablissement en double ont été supprimés")

namespace {

// Shared by the promotion of the main establishment and the replacement of a lost one, so that
// both ask for and report the service under the same name.
const QString KServiceEtablissementBase = QStringLiteral("IServiceEtablissementBaseVerifie");

// The header table's default header, read when the verifier declares its correctors.
uint32_t EnteteParDefaut(const TVerificateurTable &AVerificateur) {
    return static_cast<TBaseViVur *>(AVerificateur.BaseXi())->XiEntete->NumeroEnteteParDefaut();
}

// The partners whose several settings of one task and establishment are allowed.
bool PartenaireExempte(TypeExportPartenaire APartenaire) {
    using P = TypeExportPartenaire;
    // These partners are filtered out before the duplicates are counted, so their rows are neither
    // reported nor deleted. Adding a partner here keeps all its settings.
    return APartenaire == P::UnoWhy || APartenaire == P::ARDSelf || APartenaire == P::ArcEnSelf ||
           APartenaire == P::TurboSelf || APartenaire == P::ScolaConcept;
}

TBaseViVur &BaseExportations(const TVerificationTable &AVerification) {
    return *static_cast<TBaseViVur *>(AVerification.BaseXi());
}

} // namespace

void TVerificateurEtablissementBase_Base::AjouterVerificateurs() {
    // This corrector fixes its field, NumeroEtablissement, in its own constructor, while the next
    // one receives its field and its replacement value here.
    DeclarerCorrecteurReference(Creer<TCorrecteurEtablissementDEtablissementBase>());
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroEnteteParDefaut"), EnteteParDefaut(*this)));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurEtablissementBase)
void TVerificateurEtablissementBase::AjouterVerificateurs() {
    // The inherited call declares the reference correctors; without it only the check for a main
    // establishment would remain.
    TVerificateurEtablissementBase_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurPresenceEtablissementPrincipal>());
}

void TVerificateurPresenceEtablissementPrincipal::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The condition does not depend on ANumero, which only says which row the error is attached
    // to; 0 means that no main establishment was found.
    if (BaseViVur()->XiEtablissementBase->NumeroEtablissementBasePrincipal() == 0)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursEtablissementsBase_RS_SansPrincipal), ANumero);
}

void TVerificateurPresenceEtablissementPrincipal::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // With several rows there is no ground for choosing one, so nothing is written, AErreur stays
    // null and the options keep their values.
    if (BaseViVur()->XiEtablissementBase->NombreArticles() != 1) return;
    const TPtr<IServiceEtablissementBaseVerifie> service =
        ServiceDeCorrection<IServiceEtablissementBaseVerifie>(*BaseViVur(),
                                                              KServiceEtablissementBase, AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    try {
        // The only row takes the main rank, which makes the test's condition false when the row is
        // verified again, as requested below.
        service->ModifierRang(ANumero, Et_Principal);
        AErreur = NouvelleErreur(TexteVerificateur(VerificateursEtablissementsBase_RS_Promotion));
        AOptions.SetReverifier(true);
    } catch (const std::exception &) {
        // A refused promotion stops instead of asking for another test, which would find the same
        // missing main establishment.
        AOptions.SetArret(true);
        AErreur = NouvelleErreur(
            TexteVerificateur(VerificateursEtablissementsBase_RS_PromotionImpossible));
    }
}

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurEtablissement, TAV_ZERO("NumeroCoordonnees"),
                                  TAV_ZERO("NumeroGenreEtablissement"), TAV_ZERO("NumeroZone"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurFiliere, TAV_ZERO("NumeroGenreEtablissement"))
// The layouts hold no signature of their own: only the header is repaired.
void TVerificateurMaquetteReleve_Base::AjouterVerificateurs() {
    DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QStringLiteral("NumeroEntete"), EnteteParDefaut(*this)));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurMaquetteReleve)

TCorrecteurEtablissementDEtablissementBase::TCorrecteurEtablissementDEtablissementBase()
    : TCorrecteurArticle(QStringLiteral("NumeroEtablissement")) {}

void TCorrecteurEtablissementDEtablissementBase::Corriger(TPtr<IErreur> &AErreur,
                                                          uint32_t ANumero) {
    // Replaces the lost establishment in two writes: the first creates an empty one, the second
    // gives its number to row ANumero. Both services are fetched before either write, so an absent
    // second service cannot leave behind an establishment that no row uses.
    const TBaseXi &base = *BaseXi();
    TPtr<IServiceEtablissementVerifie> etablissements;
    TPtr<IServiceEtablissementBaseVerifie> etablissementsBase;
    if (!base.TryGetExtension(etablissements) || !etablissements) {
        AErreur = ErreurServiceAbsent(QStringLiteral("IServiceEtablissementVerifie"));
        return;
    }
    if (!base.TryGetExtension(etablissementsBase) || !etablissementsBase) {
        AErreur = ErreurServiceAbsent(KServiceEtablissementBase);
        return;
    }
    try {
        uint32_t cree = 0;
        // Creer returns the new number through cree, which the next call needs; the order of the
        // two calls cannot change.
        etablissements->Creer(QString(), QString(), TypeUtilisationsEtablissement(), cree);
        etablissementsBase->ModifierEtablissement(ANumero, cree);
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateursEtablissementsBase_RS_ModificationEffectuee), ANumero);
    } catch (const std::exception &) {
        AErreur = ErreurCorrecteur(
            TexteVerificateur(VerificateursEtablissementsBase_RS_ModificationImpossible), ANumero);
    }
}

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurExportationParEtablissement,
                                       TAV_SUPPR("NumeroEtablissement"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurExportationParEtablissement)
void TVerificateurExportationParEtablissement::AjouterVerificateurs() {
    // The reference correctors come from the base class; the duplicate check is added as a table
    // verification because it compares rows with each other and cannot judge one alone.
    TVerificateurExportationParEtablissement_Base::AjouterVerificateurs();
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurDoublonParEtablissement>().get()));
}

// Finds the duplicates and prepares their deletion in one pass: the rows to remove go into
// FASupprimer, which Corriger later empties out of the table. Nothing is written here.
void TVerificateurDoublonParEtablissement::Tester(TPtr<IErreur> &AErreur,
                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The set outlives the call, so numbers from an earlier test must go, or the correction would
    // try to delete rows that this test did not choose.
    FASupprimer.Clear();
    const TBaseViVur &base = BaseExportations(*this);
    const TXiExportationParEtablissement &exports = *base.XiExportationParEtablissement;
    QString messages;
    for (const uint32_t etablissement : base.XiEtablissementBase->TousLesNumeros()) {
        for (const TypeExportTache tache : {TypeExportTache::Manuel, TypeExportTache::SocleENT}) {
            std::vector<const TypeExportationParEtablissement *> lignes;
            std::vector<uint32_t> numeros;
            for (const uint32_t n :
                 exports.ExportationsDeTacheEtEtablissement(tache, etablissement))
                if (const TypeExportationParEtablissement *e = exports.Get(n);
                    e && !PartenaireExempte(e->Partenaire))
                    numeros.push_back(n);
            // Only non-exempt rows are counted: one exempt and one ordinary setting give a size of
            // 1 and are no duplicates.
            if (numeros.size() < 2) continue;
            messages += QStringLiteral(" (%1, %2)")
                            .arg(etablissement)
                            .arg(tache == TypeExportTache::Manuel ? QStringLiteral("Manu")
                                                                  : QStringLiteral("Auto"));
            // The active rows first, then the highest partner: the first one stays.
            std::stable_sort(numeros.begin(), numeros.end(), [&](uint32_t A, uint32_t B) {
                // Both pointers can be followed without a test, since a number entered the list
                // only after Get had found its row.
                const TypeExportationParEtablissement &a = *exports.Get(A), &b = *exports.Get(B);
                // Activity outweighs the partner. Take row 4 inactive with partner value 9, row 5
                // active with 2 and row 6 active with 7: the order is 6, 5, 4, so 6 stays and 5
                // and 4 are deleted. Equal rows keep the order in which the table gave them.
                if (a.ExportActif != b.ExportActif) return a.ExportActif;
                return uint8_t(a.Partenaire) > uint8_t(b.Partenaire);
            });
            for (size_t i = 1; i < numeros.size(); ++i) FASupprimer.Add(numeros[i]);
        }
    }
    // One error covers the whole table, listing each pair of establishment base and task, for
    // example " (12, Manu) (12, Auto)". Without duplicates the text is empty and AErreur stays
    // null.
    if (!messages.isEmpty())
        AErreur = GenerationErreurStandard(
            Format(TexteVerificateur(VerificateursEtablissementsBase_RS_Doublons), messages));
}

void TVerificateurDoublonParEtablissement::Corriger(TPtr<IErreur> &AErreur,
                                                    TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Deletes what the last test collected; with an empty set the service is not even asked for.
    if (FASupprimer.IsEmpty()) return;
    const TPtr<IServiceExportationParEtablissementVerifie> service =
        ServiceDeCorrection<IServiceExportationParEtablissementVerifie>(
            BaseExportations(*this), QStringLiteral("IServiceExportationParEtablissementVerifie"),
            AErreur);
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    try {
        // The whole loop shares one try block, so the first refusal also leaves the numbers after
        // it untried.
        for (const uint32_t n : FASupprimer) service->Supprimer(n);
        AErreur = GenerationErreurStandard(
            TexteVerificateur(VerificateursEtablissementsBase_RS_DoublonsSupprimes));
    } catch (const std::exception &e) {
        // A refused deletion would be met again at once: the loop ends with its message.
        AErreur = GenerationErreurStandard(MessageExceptionVerification(e));
        AOptions.SetReverifier(false);
    }
}
