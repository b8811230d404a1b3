/*
 * Checks the forecast classes' link tables and creates the forecast services that a class's MEF
 * link calls for. The other links get reference checks alone, through the macros, while the MEF
 * link adds one check of its own. That check's Tester gathers in FSansService the subject
 * relations that no service covers, and its Corriger creates a service for each of them, so
 * Corriger depends on a Tester run on the same link just before it.
 */
#include "verify/previsionnel/VerificateursClassesPrev.h"

#include "verify/contrats/ServicesRelationMatiereMEFVerifiee.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationRelationsMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"
#include "school/previsionnel/RelationClassePrevMEF.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(VerificateursClassesPrev, RS_SansService,
              "Aucun service de la classe prev n°%d n'est rattaché à la RelationMatiereMef n°%d")
TAV_RESSOURCE(VerificateursClassesPrev, RS_CorrectionImpossible,
              "Correction impossible pour la RelationClassePrevMef numéro ")
TAV_RESSOURCE(VerificateursClassesPrev, RS_Creation,
              "Création service manquants pour la RelationClassePrevMef numéro ")

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationClassePrevMEF,
                                       TAV_SUPPR("NumeroClassePrev"), TAV_SUPPR("NumeroMEF"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurRelationClassePrevMEF)

void TVerificateurRelationClassePrevMEF::AjouterVerificateurs() {
    // The base declares the reference corrections; without this call only the service check would
    // be added.
    TVerificateurRelationClassePrevMEF_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurServicesPrevSelonMef>());
}

// The result is a set difference: with relations 4, 7 and 9 kept for the MEF and services covering
// 4 and 9, FSansService ends as 7 alone and one line is reported.
void TVerificateurServicesPrevSelonMef::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Left uncleared, relations found for a link tested earlier would be created for this link's
    // class.
    FSansService.Clear();
    const TBaseViVur &base = *BaseViVur();
    const TypeRelationClassePrevMEF *l = base.XiRelationClassePrevMEF->Get(ANumero);
    if (!l) return;
    // The MEF's relations without daughter and active.
    for (const uint32_t m : base.XiRelationMatiereMEF->RelationsDeMEF(l->NumeroMEF))
        if (base.XiRelationRelationsMatiereMEF->EstRelationActiveSansFille(m)) FSansService.Add(m);
    // Any service of the class counts as cover, since the loop does not filter on the MEF.
    for (const uint32_t s : base.XiServicePrevisionnel->ServicesDeClassePrev(l->NumeroClassePrev))
        for (const uint32_t m :
             base.XiRelationServicePrevisionnelMatiereMEF->RelationsMatiereMEFDuService(s))
            FSansService.Remove(m);
    if (FSansService.IsEmpty()) return;
    QString texte;
    for (const uint32_t m : FSansService.Items())
        texte += QStringLiteral("\r\n") +
                 Format(TexteVerificateur(VerificateursClassesPrev_RS_SansService),
                        l->NumeroClassePrev, m);
    GenerationErreurStandard(AErreur, texte, ANumero);
}

void TVerificateurServicesPrevSelonMef::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Creation is tried once. If the retest still finds relations uncovered, the next correction
    // comes with a count of 2, reports that it is impossible and stops.
    if (AOptions.NombreCorrections != 1) {
        AOptions.SetArret(true);
        AErreur = GenerationErreurStandard(
            TexteVerificateur(VerificateursClassesPrev_RS_CorrectionImpossible) +
            QString::number(ANumero));
        return;
    }
    const TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceServicePrevisionnelVerifie> service =
        ServiceDeCorrection<IServiceServicePrevisionnelVerifie>(
            base, QStringLiteral("IServiceServicePrevisionnelVerifie"), AErreur);
    if (!service) {
        // Nothing was changed, so a new test would give the same answer.
        AOptions.SetReverifier(false);
        return;
    }
    // Read before the creations start. There is no null check, so the link must still exist at
    // this point.
    const uint32_t classe = base.XiRelationClassePrevMEF->GetExistant(ANumero).NumeroClassePrev;
    for (const uint32_t m : FSansService.Items()) {
        uint32_t cree = 0;
        service->CreerSelonRelationMatiereMEFPourClassePrev(m, classe, false, cree);
    }
    AErreur = GenerationErreurStandard(TexteVerificateur(VerificateursClassesPrev_RS_Creation) +
                                       QString::number(ANumero));
    // The retest decides whether the link is now in order.
    AOptions.SetReverifier(true);
}

// NumeroDiscipline is the one field here given TAV_ZERO instead of TAV_SUPPR.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationClassePrevPP, TAV_SUPPR("NumeroClassePrev"),
                                  TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationEleveClassePrev,
                                  TAV_SUPPR("NumeroSimulation"), TAV_SUPPR("NumeroEleve"),
                                  TAV_SUPPR("NumeroClassePrev"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationIncompatibiliteEleveClassePrev,
                                  TAV_SUPPR("NumeroSimulation"), TAV_SUPPR("NumeroClassePrev"),
                                  TAV_SUPPR("NumeroEleve"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationClasseSimulation,
                                  TAV_SUPPR("NumeroSimulation"), TAV_SUPPR("NumeroClasse"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurRelationDisciplineStructurePRV,
                                  TAV_SUPPR("NumeroStructure"), TAV_ZERO("NumeroDiscipline"))
