/*
 * Checks homework rows and repairs what can be repaired: lost references, missing links to
 * services, a service that is gone and a scale of 0. Each check is a pair of steps on one row:
 * Tester reports the fault, then Corriger repairs it. The links check keeps the missing services
 * it found in Tester for Corriger to work on, so the two must run in that order on the same row.
 * Repairs of links, service and scale go through service objects obtained with
 * ServiceDeCorrection, not by writing the row here. The check on a service that is gone is not
 * part of the table's own list and runs through its static entry.
 */
#include "verify/notation/VerificateurDevoir.h"

#include "verify/contrats/ServicesDevoirVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"
#include "school/requetes/RequetesEleve.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <exception>

TAV_RESSOURCE(VerificateurDevoir, RS_RelationsManquantes, "%d RelationsDevoirService manquantes")
TAV_RESSOURCE(VerificateurDevoir, RS_RelationsCreees, "%d RelationDevoirService créée(s). ")
TAV_RESSOURCE(VerificateurDevoir, RS_RelationsNonCreees, "%d RelationDevoirService non créées.")
TAV_RESSOURCE(VerificateurDevoir, RS_ServiceInexistant, "Le service du devoir est inexistant.")
TAV_RESSOURCE(VerificateurDevoir, RS_ServiceCorrige,
              "Le champs NumeroService a été corrigé pour le devoir")
TAV_RESSOURCE(VerificateurDevoir, RS_Suppression, "Suppression du devoir.")
TAV_RESSOURCE(VerificateurDevoir, RS_CorrectionImpossible,
              "La correction du devoir n'a pas pu être faite.")
TAV_RESSOURCE(VerificateurDevoir, RS_BaremeNul, "Barème du devoir %d est à 0 !")

namespace {

const QString KServiceDevoir = QStringLiteral("IServiceDevoir");
const QString KServiceRelation = QStringLiteral("IServiceRelationDevoirService");
constexpr TypeNote KBaremeParDefaut = 20;

} // namespace

// Climbs two levels at most and takes a service that is its own father as the top. A service with
// father 0 gives 0, not itself, so callers must read 0 as no usable top.
uint32_t ServiceRacineVerifie(const TBaseViVur &ABase, uint32_t AService) {
    const TXiService &services = *ABase.XiService;
    if (!services.Existe(AService)) return 0;
    const uint32_t pere = services.NumeroServicePere(AService);
    if (pere == 0) return 0;
    const uint32_t grandPere = services.NumeroServicePere(pere);
    // With 30 under 20 and 20 under 10 the result is 10; with 30 under 20 and 20 its own father it
    // is 20. A father whose own father is 0 gives 0.
    return grandPere != pere ? grandPere : pere;
}

void TVerificateurDevoir_Base::AjouterVerificateurs() {
    for (const char16_t *champ : {u"NumeroService", u"NumeroFichierExterneCorrige"})
        DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QString::fromUtf16(champ)));
    // The 0 is the value written in place of the lost reference; the homework itself stays.
    for (const char16_t *champ : {u"NumeroExecutionDevoirKiosque", u"NumeroEvaluation"})
        DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QString::fromUtf16(champ), 0));
}

void TVerificateurDevoir::Initialiser() {
    TVerificateurTable::Initialiser();
    // This virtual call declares the reference correctors of the base class first, then adds the
    // row checks.
    AjouterVerificateurs();
}

void TVerificateurDevoir::AjouterVerificateurs() {
    TVerificateurDevoir_Base::AjouterVerificateurs();
    // The two links checks are separate objects, so each holds its own list of missing services
    // and the second starts from a fresh test.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurRelationsDevoirServiceDeDevoir>(),
             NouvelleVerificationArticle<TVerificateurRelationsDevoirServiceDeDevoir>(),
             NouvelleVerificationArticle<TVerificateurBaremeDevoir>(),
         })
        AjouterVerificationArticle(v);
}

void TVerificateurDevoir::VerifierServiceDeDevoir(TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurDevoir>(
        &ABase, ABase.XrEverer,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurServiceDeDevoir>().get())}, AResultat);
}

// Runs a single pass of the links check, where the full table verification runs two.
void TVerificateurDevoir::VerifierRelationDevoirServiceDeDevoir(TBaseViVur &ABase,
                                                                TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurDevoir>(
        &ABase, ABase.XrEverer,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurRelationsDevoirServiceDeDevoir>().get())},
        AResultat);
}

// --- missing links ---

void TVerificateurRelationsDevoirServiceDeDevoir::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Emptied before the first return, so a row that cannot be read leaves Corriger nothing from
    // the row before.
    FManquants.clear();
    TBaseViVur &base = *BaseViVur();
    const TypeDevoir *devoir = base.XrEverer->Get(ANumero);
    if (!devoir) return;
    const TypeService *service = base.XiService->Get(devoir->NumeroService);
    // If service 12 has no class and its parts are 13 and 14, links to 13 and 14 are expected and
    // none to 12 itself. A service that cannot be read falls in the other branch: its own number
    // is expected, and Corriger later passes over it.
    const TCardinalDynArray attendus = service && service->NumeroClasse == 0
                                           ? base.XiService->ServicesParties(devoir->NumeroService)
                                           : TCardinalDynArray{devoir->NumeroService};
    // A relation number of 0 means no link. With 13 linked and 14 not, the list holds 14 alone and
    // the message counts 1.
    for (const uint32_t s : attendus)
        if (base.XiRelationDevoirService->RelationDeDevoirEtService(ANumero, s) == 0)
            FManquants.append(s);
    if (!FManquants.isEmpty())
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateurDevoir_RS_RelationsManquantes),
                   int64_t(FManquants.size())),
            ANumero);
}

// Works only on the list left by Tester and does not look for missing links again, so a call
// without a test of the same row just before would act on the wrong services.
void TVerificateurRelationsDevoirServiceDeDevoir::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Set before any work so that it holds on every way out, the early return included.
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    TPtr<IServiceRelationDevoirService> service;
    int64_t creees = 0, nonCreees = 0;
    for (const uint32_t s : FManquants) {
        const TypeService *r = base.XiService->Get(s);
        const TypeClasse *classe = r ? base.XiClasse->Get(r->NumeroClasse) : nullptr;
        // The period comes from the class, so a service that is gone or has no existing class gets
        // no link. It is counted neither as created nor as refused.
        if (!classe) continue;
        // Asked for at the first link that can be created, then kept for the others. The return
        // can therefore only happen before any link was made, with AErreur as ServiceDeCorrection
        // left it.
        if (!service) {
            service =
                ServiceDeCorrection<IServiceRelationDevoirService>(base, KServiceRelation, AErreur);
            if (!service) return;
        }
        const uint32_t principale =
            base.XiPeriodeNotation->PremierePeriodeOfficielle(classe->GenreNotation);
        // Caught for each link, so that one refusal does not keep the remaining ones from being
        // created.
        try {
            uint32_t cree = 0;
            service->AffecterDevoirAuService(ANumero, s, principale, 0, cree);
            ++creees;
        } catch (const std::exception &) {
            ++nonCreees;
        }
    }
    // Both messages can apply to one homework: with three missing links and one refusal, two are
    // reported as created and one as not created.
    if (creees > 0)
        GenerationErreurStandard(
            AErreur, Format(TexteVerificateur(VerificateurDevoir_RS_RelationsCreees), creees),
            ANumero);
    if (nonCreees > 0)
        GenerationErreurStandard(
            AErreur, Format(TexteVerificateur(VerificateurDevoir_RS_RelationsNonCreees), nonCreees),
            ANumero);
}

// --- the homework's service ---

void TVerificateurServiceDeDevoir::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeDevoir *devoir = base.XrEverer->Get(ANumero);
    if (devoir && !base.XiService->Existe(devoir->NumeroService))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurDevoir_RS_ServiceInexistant), ANumero);
}

// Looks for a replacement among the services the homework is still linked to, in the order of its
// links, and stops at the first that fits. The result 0 makes Corriger delete the homework.
uint32_t TVerificateurServiceDeDevoir::ServiceQualifie(uint32_t ADevoir) const {
    TBaseViVur &base = *BaseViVur();
    const TCardinalDynArray eleves = base.XiNoteDEleve->ElevesDeDevoir(ADevoir);
    // Without a marked pupil there is nothing to compare a resource with, so no linked service is
    // chosen, even if some exist.
    if (eleves.isEmpty()) return 0;
    const TDateTime date = base.XrEverer->GetDateDevoir(ADevoir);
    for (const uint32_t relation : base.XiRelationDevoirService->RelationsDeDevoir(ADevoir)) {
        const uint32_t s = base.XiRelationDevoirService->GetExistant(relation).NumeroService;
        const TypeService *service = base.XiService->Get(s);
        if (!service) continue;
        // Only a service on a group must have a top; one on a class is accepted without that test.
        if (service->NumeroGroupe != 0 && ServiceRacineVerifie(base, s) == 0) continue;
        const bool groupe = service->NumeroGroupe != 0;
        // The group goes before the class: a service with group 7 and class 3 is judged on the
        // pupils of group 7. With neither, the link is passed over.
        const uint32_t ressource = groupe ? service->NumeroGroupe : service->NumeroClasse;
        if (ressource == 0) continue;
        if (base.RequetesEleve->TousLesElevesDansRessourceALaDate(
                eleves, ressource, groupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe,
                date))
            return s;
    }
    return 0;
}

void TVerificateurServiceDeDevoir::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                            TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    const TPtr<IServiceDevoir> service =
        ServiceDeCorrection<IServiceDevoir>(*BaseViVur(), KServiceDevoir, AErreur);
    if (!service) return;
    // Searched outside the try block: an exception raised here goes up to the caller, and only the
    // change or the deletion is turned into a message.
    const uint32_t s = ServiceQualifie(ANumero);
    const TChaineRessource *texte = nullptr;
    try {
        if (s != 0) {
            service->ModifierService(ANumero, s, false);
            // Chosen after the call has returned, so the message never announces a change that
            // threw. Each path through the try and the catch sets the text, which is why it can be
            // dereferenced below.
            texte = &VerificateurDevoir_RS_ServiceCorrige;
        } else {
            service->Supprimer(TCardinalDynArray{ANumero}, true);
            texte = &VerificateurDevoir_RS_Suppression;
        }
    } catch (const std::exception &) {
        texte = &VerificateurDevoir_RS_CorrectionImpossible;
    }
    GenerationErreurStandard(AErreur, TexteVerificateur(*texte), ANumero);
}

// --- scale ---

void TVerificateurBaremeDevoir::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeDevoir *devoir = BaseViVur()->XrEverer->Get(ANumero);
    if (devoir && devoir->Bareme == 0)
        GenerationErreurStandard(
            AErreur, Format(TexteVerificateur(VerificateurDevoir_RS_BaremeNul), int64_t(ANumero)),
            ANumero);
}

void TVerificateurBaremeDevoir::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                         TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    const TPtr<IServiceDevoir> service =
        ServiceDeCorrection<IServiceDevoir>(*BaseViVur(), KServiceDevoir, AErreur);
    // The stop is asked for only when the service could not be had, unlike the two other
    // corrections here, which ask for it from the start. A scale that was changed adds no message
    // of its own.
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    service->ModifierBareme(ANumero, KBaremeParDefaut);
}
