/*
 * Checks and repairs the links that tie a homework to a service. Reference correctors deal with a
 * homework, service or period that no longer exists; three article checks then look at the service
 * the homework names, at the period rows behind the link, and at links placed on a subject service
 * with active sub-services. Testing reports without writing, and corrections write through
 * interfaces asked for by name with ServiceDeCorrection. The service check passes its decision
 * from Tester to Corriger in FService, so a correction has to follow the test of the same link.
 */
#include "verify/notation/VerificateurRelationDevoirService.h"

#include "verify/contrats/ServicesDevoirVerifies.h"
#include "verify/contrats/ServicesServiceVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesServiceNotation.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <exception>

// The two texts about a missing row take the period first and the service second.
// TVerificateurPeriodeNotationDeRelation::Tester passes them to Format in that order, as int64_t,
// so a reworded text has to keep it.
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_ServiceIncoherent, "NumeroService incohérent")
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_ModificationEffectuee,
              "Modification article effectuée")
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_ModificationImpossible,
              "Modification article impossible")
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_PrincipaleSansLigne,
              "Il n'y a pas de RelationPeriodeNotationService pour la période principale (%d) et "
              "le service (%d)")
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_PrincipaleInactive,
              "La période notation principale n'est pas active")
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_SecondaireSansLigne,
              "Il n'y a pas de RelationPeriodeNotationService pour la période secondaire (%d) et "
              "le service (%d)")
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_SecondaireInactive,
              "La période notation secondaire n'est pas active")
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_SousServices,
              "La relation porte sur un service avec des sous-services.")
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_Deplacement,
              "Déplacement du devoir vers un sous-service et suppression de la relation effectué")
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_DeplacementImpossible,
              "Impossible de déplacer le devoir vers un sous-service.")
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_DestructionImpossible,
              "Déplacement réussi mais destruction de la relation impossible")

namespace {

const QString KServiceLiensDevoir = QStringLiteral("IServiceRelationDevoirService");

// The service whose period rows a link's service reads: a class part's group service.
uint32_t ServiceDesPeriodes(const TBaseViVur &ABase, uint32_t AService) {
    // Part 31 of group service 20 gives 20. If the lookup of the group service yields 0, the
    // part's own number comes back, so a non-zero AService never turns into 0 here.
    if (!ABase.XiService->EstServicePartie(AService)) return AService;
    const uint32_t groupe = ABase.XiService->NumeroServiceEnGroupe(AService);
    return groupe != 0 ? groupe : AService;
}

} // namespace

void TVerificateurRelationDevoirService_Base::AjouterVerificateurs() {
    // A link joins one homework to one service, so when either end is lost nothing remains to
    // repair and both fields get the deleting corrector. The two period fields below are replaced
    // instead, which keeps the link.
    for (const char16_t *champ : {u"NumeroDevoir", u"NumeroService"})
        DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QString::fromUtf16(champ)));
    DeclarerCorrecteurReference(Creer<TCorrecteurPeriodePrimaireDeRelationDevoirService>());
    DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QStringLiteral("NumeroPeriodeNotationSecondaire"), 0));
}

void TVerificateurRelationDevoirService::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurRelationDevoirService::AjouterVerificateurs() {
    TVerificateurRelationDevoirService_Base::AjouterVerificateurs();
    // The sub-service check is registered last of the three: its correction can destroy the link,
    // which the two others read by its number.
    for (const TPtr<TVerificationArticle> &v : {
             NouvelleVerificationArticle<TVerificateurServiceRelationDevoirService>(),
             NouvelleVerificationArticle<TVerificateurPeriodeNotationDeRelation>(),
             NouvelleVerificationArticle<TVerificateurServicePossedantSousServices>(),
         })
        AjouterVerificationArticle(v);
}

// Over the links, whose numbers the check reads (the service table would hand it service
// numbers).
void TVerificateurRelationDevoirService::VerifierCoeherenceServiceDeRelation(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurRelationDevoirService>(
        &ABase, ABase.XiRelationDevoirService,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurServicePossedantSousServices>().get())},
        AResultat);
}

// --- lost main period ---

void TCorrecteurPeriodePrimaireDeRelationDevoirService::Corriger(TPtr<IErreur> &AErreur,
                                                                 uint32_t ANumero) {
    TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    const TypeRelationDevoirService *lien = base.XiRelationDevoirService->Get(ANumero);
    uint32_t periode = lien ? lien->NumeroPeriodeNotationSecondaire : 0;
    // The scan is the fallback for a link without a second period. It keeps the first period that
    // is neither 0 nor closed for this service: with rows for periods 0, 3 (closed) and 5 (open),
    // periode ends as 5. When no row qualifies, periode stays 0 and the link is left unchanged.
    if (lien && periode == 0) {
        const TXiRelationPeriodeNotationService &lignes = *base.XiRelationPeriodeNotationService;
        // The year row (period 0) stands for no grading period.
        for (const uint32_t r : lignes.RelationsDeService(lien->NumeroService))
            if (const uint32_t p = lignes.GetExistant(r).NumeroPeriodeNotation;
                p != 0 &&
                !base.RequetesServiceNotation->EstNotationCloturee(p, lien->NumeroService, true)) {
                periode = p;
                break;
            }
    }
    TPtr<IErreur> absent;
    const TPtr<IServiceRelationDevoirService> service =
        ServiceDeCorrection<IServiceRelationDevoirService>(base, KServiceLiensDevoir, absent);
    if (!service) {
        AErreur = absent;
        return;
    }
    // fait turns true once the call has returned, so a link without a candidate period and a
    // refused change both end in the "impossible" text. The exception goes no further than this
    // corrector.
    bool fait = false;
    if (periode != 0) {
        try {
            service->ModifierPeriodePrincipale(ANumero, periode);
            fait = true;
        } catch (const std::exception &) {}
    }
    AErreur = ErreurCorrecteur(
        TexteVerificateur(fait ? VerificateurRelationDevoirService_RS_ModificationEffectuee
                               : VerificateurRelationDevoirService_RS_ModificationImpossible),
        ANumero);
}

void TVerificateurServiceRelationDevoirService::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The check object keeps its members from one link to the next. Without this reset, Corriger
    // could move a homework to the service worked out for an earlier link.
    FService = 0;
    TBaseViVur &base = *BaseViVur();
    const TypeRelationDevoirService *relation = base.XiRelationDevoirService->Get(ANumero);
    if (!relation || !base.XiService->Existe(relation->NumeroService)) return;
    const TypeDevoir *devoir = base.XrEverer->Get(relation->NumeroDevoir);
    const TypeService &service = base.XiService->GetExistant(relation->NumeroService);
    if (devoir) {
        // A homework is expected to name a whole service, not a class part: for a link on part 31
        // whose father is 20, the homework must carry 20, and for a link on service 20 itself it
        // must carry 20 too.
        const uint32_t attendu = service.EstServicePartie()
                                     ? base.XiService->NumeroServicePere(relation->NumeroService)
                                     : relation->NumeroService;
        if (devoir->NumeroService == attendu) return;
        const TCardinalDynArray eleves = base.XiNoteDEleve->ElevesDeDevoir(relation->NumeroDevoir);
        const bool groupe = service.NumeroGroupe != 0;
        // One pupil outside the group or class on the homework's date is enough to refuse the
        // move. If pupils 4 and 9 have marks and 9 was elsewhere that day, FService stays 0 and
        // the correction deletes the link. With no marked pupil the loop doesn't run, tous stays
        // true and the homework takes the expected service. The group is looked at first, so a
        // class part, which has both a group and a class, is judged on its group.
        bool tous = true;
        for (const uint32_t e : eleves)
            tous = tous && (groupe ? base.RequetesEleve->EstEleveDansGroupeALaDate(
                                         e, service.NumeroGroupe, devoir->DateDevoir)
                                   : base.RequetesEleve->EstEleveDansClasseALaDate(
                                         e, service.NumeroClasse, devoir->DateDevoir));
        if (tous) FService = attendu;
    }
    // A lost homework also arrives here, with FService still 0, so its link is reported and then
    // deleted.
    GenerationErreurStandard(
        AErreur, TexteVerificateur(VerificateurRelationDevoirService_RS_ServiceIncoherent),
        ANumero);
}

void TVerificateurServiceRelationDevoirService::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &AOptions) {
    if (FService == 0) {
        TVerificationArticleVuzCorrectionSuppression::Corriger(AErreur, ANumero, AOptions);
        return;
    }
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceDevoir> service =
        ServiceDeCorrection<IServiceDevoir>(base, QStringLiteral("IServiceDevoir"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // It is the homework that changes service; the link's own fields stay as they are. The request
    // to check again further down lets Tester compare the link with the homework's new service.
    service->ModifierService(base.XiRelationDevoirService->GetExistant(ANumero).NumeroDevoir,
                             FService, false);
    GenerationErreurStandard(
        AErreur, TexteVerificateur(VerificateurRelationDevoirService_RS_ModificationEffectuee),
        ANumero);
    AOptions.SetReverifier(true);
}

// --- periods of the link ---

void TVerificateurPeriodeNotationDeRelation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationDevoirService *lien = base.XiRelationDevoirService->Get(ANumero);
    if (!lien || !base.XiService->Existe(lien->NumeroService)) return;
    const TXiRelationPeriodeNotationService &lignes = *base.XiRelationPeriodeNotationService;
    const uint32_t s = lien->NumeroService;
    const uint32_t p1 = lien->NumeroPeriodeNotationPrincipale;
    const uint32_t p2 = lien->NumeroPeriodeNotationSecondaire;
    // A period without a row for this service gives row number 0, and the callers below read the
    // resulting null record as "no row".
    const auto ligne = [&](uint32_t APeriode) {
        return lignes.Get(lignes.RelationDePeriodeEtServiceDeNotation(APeriode, s));
    };
    // The main period's error is held apart until the second period has been judged, so that a
    // fault on one doesn't cut short the test of the other.
    TPtr<IErreur> principale;
    if (const TypeRelationPeriodeNotationService *r = ligne(p1))
        principale = r->PeriodeActive
                         ? nullptr
                         : GenerationErreurStandard(TexteVerificateur(
                               VerificateurRelationDevoirService_RS_PrincipaleInactive));
    else
        principale = GenerationErreurStandard(
            Format(TexteVerificateur(VerificateurRelationDevoirService_RS_PrincipaleSansLigne),
                   int64_t(p1), int64_t(s)));
    // The second period is judged less strictly than the main one. An inactive row is reported in
    // each case, but a missing row counts only when the main period is 0 and the service is a
    // subject service: with main period 2 and no row for the second period, nothing is reported
    // for the latter.
    if (const TypeRelationPeriodeNotationService *r = ligne(p2)) {
        if (!r->PeriodeActive)
            AErreur = GenerationErreurStandard(
                TexteVerificateur(VerificateurRelationDevoirService_RS_SecondaireInactive));
    } else if (p1 == 0 && base.XiService->EstServiceMatiere(s)) {
        AErreur = GenerationErreurStandard(
            Format(TexteVerificateur(VerificateurRelationDevoirService_RS_SecondaireSansLigne),
                   int64_t(p2), int64_t(s)));
    }
    if (principale) principale->AjouterAErreur(AErreur, QString());
}

void TVerificateurPeriodeNotationDeRelation::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                      TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeRelationDevoirService *lien = base.XiRelationDevoirService->Get(ANumero);
    if (!lien) {
        AOptions.SetArret(true);
        return;
    }
    const TPtr<IServiceRelationPeriodeNotationService> service =
        ServiceDeCorrection<IServiceRelationPeriodeNotationService>(
            base, QStringLiteral("IServiceRelationPeriodeNotationService"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    const TXiRelationPeriodeNotationService &lignes = *base.XiRelationPeriodeNotationService;
    // A class part's rows are its group service's: a row made for the part itself would not
    // be the one read.
    const uint32_t s = ServiceDesPeriodes(base, lien->NumeroService);
    // The row is looked up afresh on each turn, after the writes of the turn before, which matters
    // when both fields hold the same period. A missing row is created under s, while an existing
    // inactive one is switched on in place.
    for (const uint32_t p :
         {lien->NumeroPeriodeNotationPrincipale, lien->NumeroPeriodeNotationSecondaire}) {
        const uint32_t r = lignes.RelationDePeriodeEtServiceDeNotation(p, lien->NumeroService);
        if (r == 0) {
            uint32_t cree = 0;
            service->Creer(p, s, cree);
        } else if (!lignes.GetExistant(r).PeriodeActive) {
            service->ModifierPeriodeActive(r, true);
        }
    }
}

// --- a link on a service with sub-services ---

void TVerificateurServicePossedantSousServices::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationDevoirService *lien = base.XiRelationDevoirService->Get(ANumero);
    if (!lien || !base.XiService->EstServiceMatiere(lien->NumeroService)) return;
    TypeFiltrePeriodeNotation filtre;
    filtre.Genre = 4;
    filtre.NumeroPeriode = lien->NumeroPeriodeNotationPrincipale;
    // Sub-services that are inactive in the link's main period don't count, so a subject service
    // may keep its link while its sub-services are dormant in that period.
    if (base.RequetesServiceNotation->NombreSousServicesActifsSurPeriode(lien->NumeroService,
                                                                         filtre) > 0)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurRelationDevoirService_RS_SousServices), ANumero);
}

// Returns true when the homework is linked to a sub-service, whether it was before or has just
// become so; Corriger takes that as leave to destroy the old link. False means that a record was
// not found, with AErreur untouched, or that a correction service is missing, with AErreur set by
// the lookup and the attempts stopped.
bool TVerificateurServicePossedantSousServices::DeplacerVersSousService(
    uint32_t ANumero, TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    TBaseViVur &base = *BaseViVur();
    const TypeRelationDevoirService *l = base.XiRelationDevoirService->Get(ANumero);
    if (!l) return false;
    // The link is copied by value because a new link may be added to this same table further down,
    // and its fields are still needed then.
    const TypeRelationDevoirService lien = *l;
    const TXiService &services = *base.XiService;
    // If the homework already has a link on one of the sub-services, nothing has to be created.
    // Class parts come in the same list, and those that are subject services are passed over,
    // since a link on them is not a move to a sub-service.
    for (const uint32_t c : services.SousServicesEtParties(lien.NumeroService))
        if (services.Existe(c) && !services.EstServiceMatiere(c) &&
            base.XiRelationDevoirService->RelationDeDevoirEtService(lien.NumeroDevoir, c) != 0)
            return true;
    const TypeService *s = services.Get(lien.NumeroService);
    if (!s) return false;
    const uint32_t matiere = s->NumeroMatiere, professeur = s->NumeroProfesseur;
    const auto absent = [&](bool AAbsent) {
        if (AAbsent) AOptions.SetArret(true);
        return AAbsent;
    };
    // The three services are fetched before the first write, so a missing one ends the move before
    // a sub-subject or sub-service has been created for nothing.
    const TPtr<IServiceSousMatiere> sousMatieres = ServiceDeCorrection<IServiceSousMatiere>(
        base, QStringLiteral("IServiceSousMatiere"), AErreur);
    if (absent(!sousMatieres)) return false;
    const TPtr<IServiceServiceVerifie> servicesEns = ServiceDeCorrection<IServiceServiceVerifie>(
        base, QStringLiteral("IServiceServiceVerifie"), AErreur);
    if (absent(!servicesEns)) return false;
    const TPtr<IServiceRelationDevoirService> liens =
        ServiceDeCorrection<IServiceRelationDevoirService>(base, KServiceLiensDevoir, AErreur);
    if (absent(!liens)) return false;
    uint32_t sousMatiere = 0, sousService = 0, cree = 0;
    sousMatieres->CreerDeMatiere(matiere, sousMatiere);
    servicesEns->CreerSousService(lien.NumeroService, sousMatiere, 1.0, true, true, professeur,
                                  sousService);
    // The pair is looked up again after the sub-service is created, so that the homework doesn't
    // get a second link to it if one is already there.
    if (base.XiRelationDevoirService->RelationDeDevoirEtService(lien.NumeroDevoir, sousService) ==
        0)
        liens->AffecterDevoirAuService(lien.NumeroDevoir, sousService,
                                       lien.NumeroPeriodeNotationPrincipale,
                                       lien.NumeroPeriodeNotationSecondaire, cree);
    return true;
}

void TVerificateurServicePossedantSousServices::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    const bool deplace = DeplacerVersSousService(ANumero, AErreur, AOptions);
    if (AErreur) return; // a service is missing: its text is the report
    const TChaineRessource *texte = &VerificateurRelationDevoirService_RS_DeplacementImpossible;
    if (deplace) {
        texte = &VerificateurRelationDevoirService_RS_Deplacement;
        const TPtr<IServiceRelationDevoirService> liens =
            ServiceDeCorrection<IServiceRelationDevoirService>(base, KServiceLiensDevoir, AErreur);
        if (!liens) return;
        // The old link goes last, once the homework is attached to a sub-service, so a failure
        // here leaves the homework with both links and not with none. The text then says that the
        // move succeeded but the deletion did not.
        try {
            liens->Detruire(ANumero);
        } catch (const std::exception &) {
            texte = &VerificateurRelationDevoirService_RS_DestructionImpossible;
        }
    }
    GenerationErreurStandard(AErreur, TexteVerificateur(*texte), ANumero);
}
