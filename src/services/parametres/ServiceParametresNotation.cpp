/*
 * Writes the marking settings to the base's ParametresNotation block, which is looked up again on
 * every call, as the service keeps no pointer of its own. Most operations hand their value
 * straight to one setter. Marks go through ArrondirNote of RequetesCalculMoyenne first, so what is
 * stored fits the current precision. Two operations reach further and run inside a transaction:
 * the general-average switch also updates the report-card templates, and a new precision also
 * rounds marks that were stored earlier, some of them in the ParametresBrevet block.
 */
#include "services/parametres/ServiceParametresNotation.h"

#include "services/socle/ServiceBase.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/Bulletin.h"
#include "school/parametres/ParametresBrevet.h"
#include "school/parametres/ParametresNotation.h"
#include "school/requetes/RequetesCalculMoyenne.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <memory>

void TServiceParametresNotation::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresNotation>(), TypesClientsServicesMetier, false));
}

void TServiceParametresNotation::ModifierGenreHyperNoteParDefaut(TypeGenreHyperNote AValeur) {
    BaseViVur()->ParametresNotation->SetGenreHyperNoteParDefaut(AValeur);
}

// The gap is rounded before the setter sees it, so a value finer than the current precision is not
// kept as typed. The low gap, the service scale and the threshold mark follow the same path.
void TServiceParametresNotation::ModifierEcartHyperNoteHaut(TypeNote AEcart) {
    BaseViVur()->ParametresNotation->SetEcartHyperNoteHaut(
        BaseViVur()->RequetesCalculMoyenne->ArrondirNote(AEcart));
}

void TServiceParametresNotation::ModifierEcartHyperNoteBas(TypeNote AEcart) {
    BaseViVur()->ParametresNotation->SetEcartHyperNoteBas(
        BaseViVur()->RequetesCalculMoyenne->ArrondirNote(AEcart));
}

// Keeps the general setting and the copy of it held in each template in step. The setting is
// written first, then every template is read, changed and written back whole.
void TServiceParametresNotation::ModifierAfficherMoyenneGenerale(bool AAfficher) {
    TBaseViVur &base = *BaseViVur();
    TGardeTransaction transaction(base);
    base.ParametresNotation->SetAfficherMoyenneGenerale(AAfficher);
    // The value is read back from the block instead of reusing AAfficher, so the templates receive
    // what the block reports after the setter has run.
    const bool afficher = base.ParametresNotation->GetAfficherMoyenneGenerale();
    TXiBulletin &bulletins = *base.XiBulletin;
    for (const uint32_t numero : bulletins.TousLesNumeros()) {
        // A template is a large record: kept off the stack.
        const auto bulletin = std::make_unique<TypeBulletin>();
        // The whole record is loaded before one field is changed, because Modifier is given the
        // complete record; a record not filled first would carry default values for the other
        // fields.
        bulletins.LireExistant(numero, *bulletin);
        bulletin->AfficherMoyenneGenerale = afficher;
        bulletins.Modifier(numero, *bulletin);
    }
    // Reached only when the setting and all the templates have been written: an exception in the
    // loop leaves the method without validating. With no template, the loop is skipped and the
    // setting alone is validated.
    transaction.Valider();
}

void TServiceParametresNotation::ModifierResultatAfficherRegroupement(bool AValeur) {
    BaseViVur()->ParametresNotation->SetResultatAfficherRegroupement(AValeur);
}

void TServiceParametresNotation::ModifierNotationParDefaut(TypeGenreNotation AValeur) {
    BaseViVur()->ParametresNotation->SetNotationParDefaut(AValeur);
}

void TServiceParametresNotation::ModifierBaremeServiceNotation(TypeNote ABareme) {
    BaseViVur()->ParametresNotation->SetBaremeServiceNotation(
        BaseViVur()->RequetesCalculMoyenne->ArrondirNote(ABareme));
}

// Changes the precision, then passes the marks that depend on it through the rounder: both gaps,
// the service scale, the threshold mark and two thresholds of the other block. A new stored mark
// that follows the precision has to be added here as well. Rounding starts from the stored values,
// so digits lost to a coarser precision do not come back when a finer one is set later.
void TServiceParametresNotation::ModifierInvPrecisionNotation(int32_t AInvPrecisionNotation) {
    TBaseViVur &base = *BaseViVur();
    TParametresNotation &notation = *base.ParametresNotation;
    TParametresBrevet &brevet = *base.ParametresBrevet;
    const TRequetesCalculMoyenne &arrondisseur = *base.RequetesCalculMoyenne;
    TGardeTransaction transaction(base);
    // Has to come before the calls below; otherwise the marks would be rounded to the old
    // precision and stored unchanged in effect.
    notation.SetInvPrecisionNotation(AInvPrecisionNotation);
    // The rounder reads the new precision.
    notation.SetEcartHyperNoteHaut(arrondisseur.ArrondirNote(notation.GetEcartHyperNoteHaut()));
    notation.SetEcartHyperNoteBas(arrondisseur.ArrondirNote(notation.GetEcartHyperNoteBas()));
    notation.SetBaremeServiceNotation(
        arrondisseur.ArrondirNote(notation.GetBaremeServiceNotation()));
    notation.SetNoteSeuil(arrondisseur.ArrondirNote(notation.GetNoteSeuil()));
    // These thresholds belong to the ParametresBrevet block and are stored per kind; the two kinds
    // named here are the ones rounded again.
    for (const TypeGenreAffectationAuto genre : {Aff_Auto_MaitriseA2, Aff_Auto_Avis})
        brevet.SetSeuilAffectationMaitrise(
            genre, arrondisseur.ArrondirNote(brevet.GetSeuilAffectationMaitrise(genre)));
    // One validation covers both blocks, so it must stay after the last write.
    transaction.Valider();
}

void TServiceParametresNotation::ModifierTailleMaxAppreciation(
    TypeGenreAppreciation AGenreAppreciation, uint32_t ATailleMax) {
    BaseViVur()->ParametresNotation->SetTailleMaxAppreciation(AGenreAppreciation, ATailleMax);
}

void TServiceParametresNotation::ModifierAfficherMoyenneAnnuelleDesServices(bool AValeur) {
    BaseViVur()->ParametresNotation->SetAfficherMoyenneAnnuelleDesServices(AValeur);
}

void TServiceParametresNotation::ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool AValeur) {
    BaseViVur()->ParametresNotation->SetAfficherMoyenneGeneraleSuiviPluriannuel(AValeur);
}

void TServiceParametresNotation::ModifierAfficherAbbreviationNiveauDAcquisition(bool AValeur) {
    BaseViVur()->ParametresNotation->SetAfficherAbbreviationNiveauDAcquisition(AValeur);
}

void TServiceParametresNotation::ModifierVerrouValidationsAnneesPrecedentes(bool AValeur) {
    BaseViVur()->ParametresNotation->SetVerrouValidationsAnneesPrecedentes(AValeur);
}

void TServiceParametresNotation::ModifierVerrouValidationsAnneesEnCours(bool AValeur) {
    BaseViVur()->ParametresNotation->SetVerrouValidationsAnneesEnCours(AValeur);
}

// The number of days is signed and is handed on as received.
void TServiceParametresNotation::ModifierVerrouApresNbJours(int32_t AValeur) {
    BaseViVur()->ParametresNotation->SetVerrouApresNbJours(AValeur);
}

void TServiceParametresNotation::ModifierGestionLPCSimplifie(bool AValeur) {
    BaseViVur()->ParametresNotation->SetGestionLPCSimplifie(AValeur);
}

void TServiceParametresNotation::ModifierNoteSeuil(TypeNote ANote) {
    BaseViVur()->ParametresNotation->SetNoteSeuil(
        BaseViVur()->RequetesCalculMoyenne->ArrondirNote(ANote));
}

void TServiceParametresNotation::ModifierCalculerMoyAnnuelleSurPeriodesCloturees(bool AValeur) {
    BaseViVur()->ParametresNotation->SetCalculerMoyAnnuelleSurPeriodesCloturees(AValeur);
}

void TServiceParametresNotation::ModifierEchellePositionnementNiveauxMaitrise(bool AValeur) {
    BaseViVur()->ParametresNotation->SetEchellePositionnementNiveauxMaitrise(AValeur);
}

void TServiceParametresNotation::ModifierNeComptabiliserQueLesEvalsAnVuzDsValidationAutoCompetence(
    bool AValeur) {
    BaseViVur()->ParametresNotation->SetNeComptabiliserQueLesEvalsAnVuzDsValidationAutoCompetence(
        AValeur);
}

void TServiceParametresNotation::
    ModifierNePasValiderNiveauxIntermediairesDsValidationAutoCompetence(bool AValeur) {
    BaseViVur()->ParametresNotation->SetNePasValiderNiveauxIntermediairesDsValidationAutoCompetence(
        AValeur);
}

// The setter's name ends in Bulletin where the operation's does not; both refer to the same
// setting.
void TServiceParametresNotation::ModifierNbMaxElementsTravailles(int32_t AValeur) {
    BaseViVur()->ParametresNotation->SetNbMaxElementsTravaillesBulletin(AValeur);
}
