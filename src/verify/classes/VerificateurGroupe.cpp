/*
 * Builds the list of checks run on the groups table and carries out their corrections. Reference
 * correctors come first, then the checks on the contract, the two names and the computed notation
 * genre. Each check has a test that reports a faulty group and a correction that repairs it. The
 * contract is written straight into the record, while names and notation genre go through the
 * group service, which can also delete a group. The contract test hands its result to its
 * correction through a field, whereas the other corrections work their value out again.
 */
#include "verify/classes/VerificateurGroupe.h"

#include "verify/contrats/ServiceGroupeVerifie.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Groupe.h"
#include "school/etablissement/Contrat.h"
#include "school/requetes/RequetesContrat.h"
#include "school/requetes/RequetesGroupe.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

// Texts ending in a space are completed by TexteNumero. Those holding %s and %d go through Format,
// which must receive the kind of name first and the group number second; RS_NomTav and
// RS_NomDorvane supply that kind.
TAV_RESSOURCE(VerificateurGroupe, RS_Contrat,
              "NumeroContrat incorrect vis à vis des composants du groupe numéro ")
TAV_RESSOURCE(VerificateurGroupe, RS_NomTav, "NomTAV")
TAV_RESSOURCE(VerificateurGroupe, RS_NomDorvane, "NomDORVANE")
TAV_RESSOURCE(VerificateurGroupe, RS_ExisteSansEspace,
              "Le %s du groupe numéro %d existe déjà sans espace")
TAV_RESSOURCE(VerificateurGroupe, RS_Espaces, "Le %s du groupe numéro %d contient des espaces")
TAV_RESSOURCE(VerificateurGroupe, RS_CorrectionNom, "Correction %s pour groupe numéro %d")
TAV_RESSOURCE(VerificateurGroupe, RS_Suppression, "Suppression du groupe numéro ")
TAV_RESSOURCE(VerificateurGroupe, RS_GenreNotation,
              "GenreNotationCalculee incorrect du groupe numéro ")
TAV_RESSOURCE(VerificateurGroupe, RS_GenreNotationAffecte,
              "GenreNotationCalculee affectée au groupe numéro ")

namespace {

// The text followed by the group's number.
QString TexteNumero(const TChaineRessource &AChaine, uint32_t ANumero) {
    // The number is appended with no separator, so a text used here must carry its own trailing
    // space: group 12 gives "Suppression du groupe numéro 12".
    return TexteVerificateur(AChaine) + QString::number(ANumero);
}

// Name under which both service-based corrections ask for the group service.
const QString KServiceGroupe = QStringLiteral("IServiceGroupe");

} // namespace

void TVerificateurGroupe_Base::AjouterVerificateurs() {
    // Each of these references gets a corrector whose replacement value is 0.
    for (const char16_t *champ : {u"NumeroNiveau", u"NumeroContrat", u"NumeroGroupeGEP"})
        DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QString::fromUtf16(champ), 0));
}

void TVerificateurGroupe::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurGroupe::AjouterVerificateurs() {
    // The base call has to stay, since this override would otherwise drop the reference
    // correctors.
    TVerificateurGroupe_Base::AjouterVerificateurs();
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurValiditeContratDeGroupe>(),
             NouvelleVerificationArticle<TVerificateurClesUniquesNomTAVSansTrimDeGroupe>(),
             NouvelleVerificationArticle<TVerificateurClesUniquesNomDORVANESansTrimDeGroupe>(),
             NouvelleVerificationArticle<TVerificateurGenreNotationCalculeeDeGroupe>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurGroupe::VerifierGenreNotationCalculee(TBaseViVur &ABase,
                                                        TPtr<IErreur> &AResultat) {
    // The list passed here holds the notation check alone, so neither the reference correctors nor
    // the contract and name checks are part of this run.
    TVerificateurTable::CorrigerUnitaire<TVerificateurGroupe>(
        &ABase, ABase.XiGroupe,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurGenreNotationCalculeeDeGroupe>().get())},
        AResultat);
}

// --- contract ---

void TVerificateurValiditeContratDeGroupe::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    // FContrat starts at the initial contract so that the comparison below can tell whether the
    // request put another one in its place.
    FContrat = base.XiContrat->NumeroContratInitial();
    const bool conforme = base.RequetesContrat->ContratDuGroupeConforme(ANumero, FContrat);
    // A group that does not conform is reported only when there is a different contract to give
    // it; if FContrat is still the initial one, the group passes.
    if (!conforme && FContrat != base.XiContrat->NumeroContratInitial())
        GenerationErreurStandard(AErreur, TexteNumero(VerificateurGroupe_RS_Contrat, ANumero),
                                 ANumero);
}

void TVerificateurValiditeContratDeGroupe::CorrigerArticle(void *ARecord) {
    // Relies on the FContrat left by the last Tester call, so the test must have run on this same
    // group just before.
    static_cast<TypeGroupe *>(ARecord)->NumeroContrat = FContrat;
}

// --- names ---

QString TVerificateurClesUniquesSansTrimDeGroupe::Nom(uint32_t AGroupe) const {
    const TypeGroupe &g = BaseViVur()->XiGroupe->GetExistant(AGroupe);
    // FNomTav selects the name handled, and Pris and Corriger follow the same flag, so one class
    // serves both fields.
    return FNomTav ? g.NomTav : g.NomDorvane;
}

bool TVerificateurClesUniquesSansTrimDeGroupe::Pris(const QString &ANom) const {
    const TXiGroupe &groupes = *BaseViVur()->XiGroupe;
    // A lookup result of 0 means that no group bears the name.
    return (FNomTav ? groupes.GroupeDeNomTav(ANom) : groupes.GroupeDeNomDorvane(ANom)) != 0;
}

void TVerificateurClesUniquesSansTrimDeGroupe::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const QString nom = Nom(ANumero);
    const QString propre = SansBlancsAutour(nom);
    // Only a name changed by trimming is faulty: " 3A" is reported, "3A" is not.
    if (propre == nom) return;
    const QString genre = TexteVerificateur(FNomTav ? VerificateurGroupe_RS_NomTav
                                                    : VerificateurGroupe_RS_NomDorvane);
    // Both cases are errors; whether the trimmed name is already taken only changes the message.
    GenerationErreurStandard(
        AErreur,
        Format(TexteVerificateur(Pris(propre) ? VerificateurGroupe_RS_ExisteSansEspace
                                              : VerificateurGroupe_RS_Espaces),
               genre, int64_t(ANumero)),
        ANumero);
}

void TVerificateurClesUniquesSansTrimDeGroupe::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                        TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceGroupeVerifie> service =
        ServiceDeCorrection<IServiceGroupeVerifie>(*BaseViVur(), KServiceGroupe, AErreur);
    if (!service) {
        // Without the service nothing can be changed, so the correction stops and AErreur stays as
        // the service request left it.
        AOptions.SetArret(true);
        return;
    }
    // A new name is sought on the first correction only. On a later one the name is left empty,
    // which leads to the deletion below, as does a first search that finds no free name.
    const QString nom = AOptions.NombreCorrections == 1
                            ? NomLibreApresTrim(SansBlancsAutour(Nom(ANumero)),
                                                [this](const QString &ANom) { return Pris(ANom); })
                            : QString();
    if (nom.isEmpty()) {
        AOptions.SetArret(true);
        service->Supprimer(ANumero);
        AErreur = GenerationErreurStandard(TexteNumero(VerificateurGroupe_RS_Suppression, ANumero));
        return;
    }
    if (FNomTav)
        service->ModifierNomTav(ANumero, nom);
    else
        service->ModifierNomDorvane(ANumero, nom);
    // Built after the service call, this report names the field corrected and the group, not the
    // new name.
    AErreur = GenerationErreurStandard(
        Format(TexteVerificateur(VerificateurGroupe_RS_CorrectionNom),
               TexteVerificateur(FNomTav ? VerificateurGroupe_RS_NomTav
                                         : VerificateurGroupe_RS_NomDorvane),
               int64_t(ANumero)));
    // Asks for another test of the group; if it is still faulty, the next correction no longer has
    // a count of 1 and deletes it.
    AOptions.SetReverifier(true);
}

// --- notation genre ---

void TVerificateurGenreNotationCalculeeDeGroupe::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                        TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    // A group with no classes is accepted whatever genre it stores, before any comparison is made.
    if (base.RequetesGroupe->ClassesDeGroupe(ANumero).Count() == 0) return;
    if (base.XiGroupe->GetGenreNotation(ANumero) !=
        base.RequetesGroupe->GenreNotationDeGroupe(ANumero))
        GenerationErreurStandard(AErreur, TexteNumero(VerificateurGroupe_RS_GenreNotation, ANumero),
                                 ANumero);
}

void TVerificateurGenreNotationCalculeeDeGroupe::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Set before the service is requested, so the correction stops after this one attempt whether
    // or not the service is obtained.
    AOptions.SetArret(true);
    const TPtr<IServiceGroupeVerifie> service =
        ServiceDeCorrection<IServiceGroupeVerifie>(*BaseViVur(), KServiceGroupe, AErreur);
    if (!service) return;
    // The genre is computed again with the request used by the test, so this correction needs no
    // state kept from Tester.
    service->ModifierGenreNotation(ANumero,
                                   BaseViVur()->RequetesGroupe->GenreNotationDeGroupe(ANumero));
    AErreur =
        GenerationErreurStandard(TexteNumero(VerificateurGroupe_RS_GenreNotationAffecte, ANumero));
}
