/*
 * Tests forecast alignments and their subject alignments, and repairs or deletes those that are
 * unused or disagree with their service. Each Tester clears AErreur, looks the row up in the base
 * and reports a fault; a row that no longer exists passes silently, so a deletion by one check
 * does not make the next one fail. Corrections take two routes: creations and deletions go through
 * services obtained from the base, while subject and colour are written straight into the record
 * by CorrigerArticle. The subject check carries FMatiere from its test to its correction, so both
 * must run on the same object for the same row.
 */
#include "verify/previsionnel/VerificateursAlignementsPrevisionnels.h"

#include "verify/contrats/ServiceProfesseurPrevisionnelVerifie.h"
#include "verify/contrats/ServicesAlignementsPrevisionnelsVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/professeurs/ProfesseurPrevisionnel.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

// The texts that end with "= " get the row number appended through TexteEtNumeroAlignement.
// RS_AlignementMatiereFantome has no such ending and is used bare, the number being passed to the
// error separately.
TAV_RESSOURCE(VerificateursAlignementsPrevisionnels, RS_AlignementMatiereFantome,
              "AlignementMatierePrevisionnel fantôme")
TAV_RESSOURCE(VerificateursAlignementsPrevisionnels, RS_SansProfesseur,
              "Pas de ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = ")
TAV_RESSOURCE(VerificateursAlignementsPrevisionnels, RS_AjoutProfesseur,
              "Correction Ajout ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel "
              "numéro = ")
TAV_RESSOURCE(VerificateursAlignementsPrevisionnels, RS_SuppressionAlignementMatiere,
              "Suppression de l'AlignementMatierePrevisionnel numéro = ")
TAV_RESSOURCE(VerificateursAlignementsPrevisionnels, RS_Matiere,
              "NumeroMatiere <> du service previsionnel pour le AlignementPrevisionnel Numéro = ")
TAV_RESSOURCE(VerificateursAlignementsPrevisionnels, RS_Couleur,
              "Couleur incorrect pour le AlignementPrevisionnel Numéro = ")
TAV_RESSOURCE(VerificateursAlignementsPrevisionnels, RS_SansCours,
              "AlignementPrevisionnel fantôme (utilisé par aucun cours prévisionnel) Numéro = ")
TAV_RESSOURCE(VerificateursAlignementsPrevisionnels, RS_SansService,
              "AlignementPrevisionnel fantôme (utilisé par aucun service prévisionnel) Numéro = ")
TAV_RESSOURCE(VerificateursAlignementsPrevisionnels, RS_Suppression,
              "Suppression alignement prévisionnel numéro = ")
TAV_RESSOURCE(VerificateursAlignementsPrevisionnels, RS_EchecSuppression,
              "Echec suppression alignement prévisionnel numéro = ")

namespace {

QString TexteEtNumeroAlignement(const TChaineRessource &ATexte, uint32_t ANumero) {
    return TexteVerificateur(ATexte) + QString::number(ANumero);
}

// The subject alignment's deletion through its service: its last correction.
void SupprimerAlignementMatiere(TVerificationArticleVuz &AVerification, TPtr<IErreur> &AErreur,
                                uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    const TPtr<IServiceAlignementMatierePrevisionnelVerifie> service =
        ServiceDeCorrection<IServiceAlignementMatierePrevisionnelVerifie>(
            *AVerification.BaseViVur(),
            QStringLiteral("IServiceAlignementMatierePrevisionnelVerifie"), AErreur);
    // Without the service nothing has been deleted, so the retest is switched off: it would find
    // the same fault again. AErreur keeps what ServiceDeCorrection left in it.
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    // Raised before the call, so the flag stands even if Supprimer throws; the exception is not
    // caught here and goes on to the caller.
    AOptions.SetArret(true);
    service->Supprimer(ANumero);
    AErreur = AVerification.GenerationErreurStandard(TexteEtNumeroAlignement(
        VerificateursAlignementsPrevisionnels_RS_SuppressionAlignementMatiere, ANumero));
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurAlignementMatierePrevisionnel,
                                       TAV_SUPPR("NumeroMatiere"),
                                       TAV_SUPPR("NumeroAlignementPrev"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurAlignementMatierePrevisionnel)

void TVerificateurAlignementMatierePrevisionnel::AjouterVerificateurs() {
    // The base class comes first, so the reference checks on NumeroMatiere and
    // NumeroAlignementPrev are registered before the two usage checks.
    TVerificateurAlignementMatierePrevisionnel_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<
            TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<
            TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel>());
}

void TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    // Existence is tested first because a missing row also has no services, and would otherwise be
    // reported as a phantom.
    if (base.XiAlignementMatierePrevisionnel->Existe(ANumero) &&
        base.XiServicePrevisionnel->NombreServicesDeAlignementMatiere(ANumero) == 0)
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursAlignementsPrevisionnels_RS_AlignementMatiereFantome),
            ANumero);
}

// Deletes at the first correction, whatever NombreCorrections says: nothing here could supply the
// missing service.
void TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    SupprimerAlignementMatiere(*this, AErreur, ANumero, AOptions);
}

void TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    // Rows are found by their alignment number. Father rows have 0 there, so they do not count as
    // a teacher for a real subject alignment.
    if (base.XiAlignementMatierePrevisionnel->Existe(ANumero) &&
        base.XiProfesseurPrevisionnel->ServicesDeAlignement(ANumero).isEmpty())
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroAlignement(VerificateursAlignementsPrevisionnels_RS_SansProfesseur,
                                    ANumero),
            ANumero);
}

void TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // At the first correction a teacher is created and the row tested again; if the test still
    // finds none, the second correction comes here with a count of 2 and deletes the subject
    // alignment.
    if (AOptions.NombreCorrections != 1) {
        SupprimerAlignementMatiere(*this, AErreur, ANumero, AOptions);
        return;
    }
    const TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceProfesseurPrevisionnelVerifie> service =
        ServiceDeCorrection<IServiceProfesseurPrevisionnelVerifie>(
            base, QStringLiteral("IServiceProfesseurPrevisionnelVerifie"), AErreur);
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    // GetExistant relies on the row being there, which Tester has just established. The course is
    // looked up from the parent alignment, not from the subject alignment itself; a result of 0 is
    // what the course check further down treats as having no course.
    const uint32_t cours = base.XiCoursPrevisionnel->NumeroCoursPrev(
        0, base.XiAlignementMatierePrevisionnel->GetExistant(ANumero).NumeroAlignementPrev);
    uint32_t cree = 0;
    // The number placed in cree is not used afterwards: the retest finds the new row through its
    // alignment.
    service->Creer(ANumero, cours, 0, cree);
    AErreur = GenerationErreurStandard(
        TexteEtNumeroAlignement(VerificateursAlignementsPrevisionnels_RS_AjoutProfesseur, ANumero));
    // Asks for the test to run again, which is what confirms the creation or leads on to the
    // deletion.
    AOptions.SetReverifier(true);
}

// The corrector for NumeroMatiere is given the base's own empty subject instead of 0. That number
// is read once, when the checks are registered, so the base must be attached and be a TBaseViVur
// by then, as the static_cast does not check it.
void TVerificateurAlignementPrevisionnel_Base::AjouterVerificateurs() {
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroMatiere"),
        static_cast<TBaseViVur *>(BaseXi())->XiMatiere->NumeroMatiereVide()));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurAlignementPrevisionnel)

void TVerificateurAlignementPrevisionnel::AjouterVerificateurs() {
    // Keeps the NumeroMatiere corrector declared above: without this call, overriding the method
    // would drop it.
    TVerificateurAlignementPrevisionnel_Base::AjouterVerificateurs();
    // The braced list needs a single element type, so further checks must also be built with
    // NouvelleVerificationArticle.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurCoherenceMatiereDAlignementPrevisionnel>(),
             NouvelleVerificationArticle<TVerificateurCoherenceCouleurDAlignementPrevisionnel>(),
             NouvelleVerificationArticle<
                 TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel>(),
             NouvelleVerificationArticle<
                 TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurCoherenceMatiereDAlignementPrevisionnel::Tester(TPtr<IErreur> &AErreur,
                                                                  uint32_t ANumero,
                                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Cleared first so that a test that returns early does not leave the subject of a previous row
    // for CorrigerArticle.
    FMatiere = 0;
    const TBaseViVur &base = *BaseViVur();
    const TypeAlignementPrevisionnel *a = base.XiAlignementPrevisionnel->Get(ANumero);
    if (!a) return;
    const TypeEnsembleCardinal services = base.XiServicePrevisionnel->ServicesDeAlignement(ANumero);
    // Guards the access to services[0] below. An alignment without services is the concern of the
    // service usage check.
    if (services.IsEmpty()) return;
    FMatiere = base.XiServicePrevisionnel->GetExistant(services[0]).NumeroMatiere;
    // The subject is imposed only when there is one service. If that service has subject 7 and the
    // alignment 9, the error is raised and the correction writes 7. With two or more services the
    // alignment's subject is not compared, though FMatiere still holds the first one's.
    if (services.Count() == 1 && a->NumeroMatiere != FMatiere)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroAlignement(VerificateursAlignementsPrevisionnels_RS_Matiere, ANumero),
            ANumero);
}

// The record arrives untyped and must be a TypeAlignementPrevisionnel, the type this check tests.
// FMatiere is valid here because an error was raised after it had been set.
void TVerificateurCoherenceMatiereDAlignementPrevisionnel::CorrigerArticle(void *ARecord) {
    static_cast<TypeAlignementPrevisionnel *>(ARecord)->NumeroMatiere = FMatiere;
}

void TVerificateurCoherenceCouleurDAlignementPrevisionnel::Tester(TPtr<IErreur> &AErreur,
                                                                  uint32_t ANumero,
                                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeAlignementPrevisionnel *a = base.XiAlignementPrevisionnel->Get(ANumero);
    // A colour other than the default is accepted as soon as there are two services, and an
    // alignment without services is not judged here either. Deleting one of two services can
    // therefore make a previously accepted colour a fault.
    if (a && base.XiServicePrevisionnel->NombreServicesDeAlignement(ANumero) == 1 &&
        a->Couleur != TXiAlignementPrevisionnel::CouleurParDefaut())
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroAlignement(VerificateursAlignementsPrevisionnels_RS_Couleur, ANumero),
            ANumero);
}

// Needs no value kept from the test, since the replacement is the same default the test compares
// with.
void TVerificateurCoherenceCouleurDAlignementPrevisionnel::CorrigerArticle(void *ARecord) {
    static_cast<TypeAlignementPrevisionnel *>(ARecord)->Couleur =
        TXiAlignementPrevisionnel::CouleurParDefaut();
}

// Shared by the two usage checks below, so an alignment lacking a course and one lacking a service
// are treated alike: deletion at the first correction, with no attempt to create what is missing.
void TVerificationUtilisationAlignementPrevisionnel::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceAlignementPrevisionnelVerifie> service =
        ServiceDeCorrection<IServiceAlignementPrevisionnelVerifie>(
            *BaseViVur(), QStringLiteral("IServiceAlignementPrevisionnelVerifie"), AErreur);
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    // Unlike the subject alignment's deletion above, a refusal by exception is caught here and
    // becomes the error text, so the verification can go on with other rows.
    try {
        service->Supprimer(ANumero);
        AErreur = GenerationErreurStandard(
            TexteEtNumeroAlignement(VerificateursAlignementsPrevisionnels_RS_Suppression, ANumero));
    } catch (const std::exception &) {
        AErreur = GenerationErreurStandard(TexteEtNumeroAlignement(
            VerificateursAlignementsPrevisionnels_RS_EchecSuppression, ANumero));
        // The row is still there after a refusal, and testing it again would only raise the same
        // fault.
        AOptions.SetReverifier(false);
    }
}

void TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    if (base.XiAlignementPrevisionnel->Existe(ANumero) &&
        base.XiCoursPrevisionnel->NumeroCoursPrev(0, ANumero) == 0)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroAlignement(VerificateursAlignementsPrevisionnels_RS_SansCours, ANumero),
            ANumero);
}

void TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    if (base.XiAlignementPrevisionnel->Existe(ANumero) &&
        base.XiServicePrevisionnel->NombreServicesDeAlignement(ANumero) == 0)
        GenerationErreurStandard(
            AErreur,
            TexteEtNumeroAlignement(VerificateursAlignementsPrevisionnels_RS_SansService, ANumero),
            ANumero);
}

// The macro supplies this verifier's body from one reference field; no article check is added to
// it here.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurClassePrev, TAV_ZERO("NumeroNiveau"))
