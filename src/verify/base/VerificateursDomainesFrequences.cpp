/*
 * Checks two rules on the year's frequency domains and repairs a breach by rewriting the three
 * domains together. The checks read H, QZ1 and QZ2 from the year's parameters and compare them as
 * sets of weeks, where * keeps the weeks common to both sides and - takes weeks away. Each
 * Corriger works out the new domains from the base again, keeping nothing from Tester, and hands
 * them to CorrigerDomainesFrequences. That function does the writing and decides whether the run
 * starts again or stops.
 */
#include "verify/base/VerificateursDomainesFrequences.h"

#include "calc/analyse/CoursComplexe.h"
#include "calc/contrats/AccesServices.h"
#include "calc/contrats/ServiceParametresConfiguration.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/types/DateEffet.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/conteneurs/Domaine.h"
#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateursDomainesFrequences, RS_DomainesFeries,
              "Domaines fréquences incompatibles avec le domaine férié  ")
TAV_RESSOURCE(VerificateursDomainesFrequences, RS_Qz1EtQz2, "Cycles à la fois QZ1 et QZ2 ")
TAV_RESSOURCE(VerificateursDomainesFrequences, RS_NiQz1NiQz2, "Cycles non fériés ni QZ1, niQZ2")
TAV_RESSOURCE(VerificateursDomainesFrequences, RS_Correction, "Correction des domaines fréquences.")
TAV_RESSOURCE(VerificateursDomainesFrequences, RS_CorrectionDepositionnement,
              "Correction des domaines fréquences avec dépositionnement de cours.")

namespace {

QString Texte(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

TypeDomaine Frequence(TBaseViVur &ABase, TypeFrequencePlace AFrequence) {
    return ABase.ParametresAnnee->GetDomaineFrequence(AFrequence);
}

TypeDomaine Feries(TBaseViVur &ABase) {
    return ABase.RequetesDomaines->DomaineSemainesNonOuvreesAnnee();
}

} // namespace

void CorrigerDomainesFrequences(TBaseViVur &ABase, const TypeDomaine &AHebdomadaire,
                                const TypeDomaine &AQz1, const TypeDomaine &AQz2,
                                TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    // Both services are fetched before the lock is touched, so a missing one leaves the locked
    // weeks as they were.
    const TPtr<IServiceGestionFrequences> frequences = AccesServiceGestionFrequences(ABase);
    const TPtr<IServiceParametresConfiguration> configuration =
        AccesServiceDeBase<IServiceParametresConfiguration>(ABase);
    // Held by value, because the lock is emptied next and this copy is what gets restored.
    const TypeDomaine verrou = ABase.ParametresConfiguration->GetDomaineVerrouCycles();
    // Locked weeks would refuse the change of their courses.
    configuration->ModifierDomaineVerrouillageCycles(TypeDomaine());
    try {
        const bool premiere = AOptions.NombreCorrections == 1;
        // Set before the service call, so the loop also stops when a later correction throws.
        if (!premiere) AOptions.SetArret(true);
        TCardinalDynArray depositionnes;
        frequences->AffecterDomainesFrequencesEtHebdomadaire(TypeDateEffet{}, AHebdomadaire, AQz1,
                                                             AQz2, true, depositionnes);
        // AErreur carries a report even when the correction succeeds. The wording depends on
        // whether the service listed any courses in depositionnes.
        AErreur = NouvelleErreur(
            Texte(depositionnes.isEmpty()
                      ? VerificateursDomainesFrequences_RS_Correction
                      : VerificateursDomainesFrequences_RS_CorrectionDepositionnement));
        // Reached when the service has not thrown, so a first correction that fails asks for no
        // new run.
        if (premiere) AOptions.Relancer = true;
    } catch (...) {
        // The lock goes back before the rethrow, so the caller gets the error with the locked
        // weeks already restored.
        configuration->ModifierDomaineVerrouillageCycles(verrou);
        throw;
    }
    configuration->ModifierDomaineVerrouillageCycles(verrou);
}

void TVerificateurDomaineFrequenceAvecDomaineFerie::Tester(TPtr<IErreur> &AErreur,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &b = *BaseVuz();
    const TypeDomaine feries = Feries(b);
    // The first test is an equality, so H fails both when it holds a holiday and when it lacks a
    // working week. With week 3 as the sole holiday, H must be every week but 3, and a QZ1 of {1,
    // 3, 5} fails because its overlap with the holidays is {3}.
    const bool coherent = Frequence(b, TypeFrequencePlace::H) == DomainePlein - feries &&
                          (Frequence(b, TypeFrequencePlace::QZ1) * feries).EstVide() &&
                          (Frequence(b, TypeFrequencePlace::QZ2) * feries).EstVide();
    if (!coherent)
        AErreur = NouvelleErreur(Texte(VerificateursDomainesFrequences_RS_DomainesFeries));
}

void TVerificateurDomaineFrequenceAvecDomaineFerie::Corriger(
    TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    TBaseViVur &b = *BaseVuz();
    // With week 3 as the holiday, a QZ1 of {1, 3, 5} becomes {1, 5}, and QZ2 becomes every other
    // working week. The old QZ2 is not read, so a week that was in both fortnights stays in QZ1.
    const TypeDomaine ouvrees = DomainePlein - Feries(b);
    const TypeDomaine qz1 = Frequence(b, TypeFrequencePlace::QZ1) * ouvrees;
    CorrigerDomainesFrequences(b, ouvrees, qz1, ouvrees - qz1, AErreur, AOptions);
}

void TVerificateurDomainesFrequencesQuinzaines::Tester(TPtr<IErreur> &AErreur,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &b = *BaseVuz();
    const TypeDomaine qz1 = Frequence(b, TypeFrequencePlace::QZ1);
    const TypeDomaine qz2 = Frequence(b, TypeFrequencePlace::QZ2);
    const TypeDomaine lesDeux = qz1 * qz2;
    // Measured against H, so a week outside H is not reported as missing. With H {1, 2, 3, 4}, QZ1
    // {1, 3} and QZ2 {3, 4}, lesDeux is {3} and aucune is {2}.
    const TypeDomaine aucune = Frequence(b, TypeFrequencePlace::H) - qz1 - qz2;
    QStringList textes;
    if (!lesDeux.EstVide())
        textes << Texte(VerificateursDomainesFrequences_RS_Qz1EtQz2) + lesDeux.ToString();
    if (!aucune.EstVide())
        textes << Texte(VerificateursDomainesFrequences_RS_NiQz1NiQz2) + aucune.ToString();
    // Both findings go into one error, one per line, since a single correction settles them
    // together.
    if (!textes.isEmpty()) AErreur = NouvelleErreur(textes.join(QStringLiteral("\r\n")));
}

void TVerificateurDomainesFrequencesQuinzaines::Corriger(TPtr<IErreur> &AErreur,
                                                         TOptionsVerificationArticle &AOptions) {
    TBaseViVur &b = *BaseVuz();
    const TypeDomaine hebdomadaire = Frequence(b, TypeFrequencePlace::H);
    const TypeDomaine qz1 = Frequence(b, TypeFrequencePlace::QZ1);
    // H and QZ1 are passed on unchanged and QZ2 alone is rebuilt. H {1, 2, 3, 4} with QZ1 {1, 3}
    // gives QZ2 {2, 4}.
    CorrigerDomainesFrequences(b, hebdomadaire, qz1, hebdomadaire - qz1, AErreur, AOptions);
}
