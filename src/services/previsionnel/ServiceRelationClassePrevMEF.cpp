/*
 * Keeps the MEF rows of a forecast class and the forecast services of that class in step. Creer,
 * ModifierEffectif and Supprimer each open a transaction, change the row and then act on the
 * services through IServiceServicePrevisionnel, so that both sides change together. Changing or
 * deleting a row first notes which services carry their computed headcount, because that
 * comparison means nothing once the row has changed. The array methods apply the single-row ones
 * element by element, and CreerSurModele writes the row without touching the services.
 */
#include "services/previsionnel/ServiceRelationClassePrevMEF.h"

#include "services/contrats/ServicesPrevisionnels.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/MEF.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/requetes/RequetesPrevisionnels.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationClassePrevMEF::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *relations = base.XiRelationClassePrevMEF;
    const auto info = InfoServiceInvocableAuto<IServiceRelationClassePrevMEF>();
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationClassePrevMEF"),
                                         ::Creer<TSerialisateurParametreArticle>(relations));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", relations);
    LierNumerosArticle(*info, {"ModifierEffectif", "Supprimer"}, "ANumeroRelationClassePrevMEF",
                       relations);
    LierNumerosArticle(*info, {"ModifierEffectifTableau", "SupprimerTableau"},
                       "ATableauRelationsClassePrevMEF.Elements", relations);
    // Class and MEF numbers are parameters of Creer alone; the other methods get at them through
    // the row or its record.
    LierNumerosArticle(*info, {"Creer"}, "ANumeroClassePrev", base.XiClassePrev);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroMEF", base.XiMEF);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationClassePrevMEF::CreerSurModele(
    TypeRelationClassePrevMEF &ARelationClassePrevMEF, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiRelationClassePrevMEF->Creer(ARelationClassePrevMEF);
}

void TServiceRelationClassePrevMEF::Creer(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF,
                                          uint32_t AEffectif, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    TXiRelationClassePrevMEF &relations = *base.XiRelationClassePrevMEF;
    TGardeTransaction transaction(base);
    TypeRelationClassePrevMEF r = relations.Defaut();
    r.NumeroClassePrev = ANumeroClassePrev;
    r.NumeroMEF = ANumeroMEF;
    r.Effectif = AEffectif;
    // The row goes in before its services are requested, so the service creation finds the MEF
    // already attached to the class.
    const uint32_t cree = relations.Creer(r);
    DonnerService<IServiceServicePrevisionnel>(base)->CreerDeMEFPourClassePrev(ANumeroMEF,
                                                                               ANumeroClassePrev);
    transaction.Valider();
    // Handed out only after validation: if making the services throws, the caller keeps 0 rather
    // than the number of a row that was undone.
    ANumeroCree = cree;
}

// Compares the stored headcount of each service of the class with the one the forecast computes
// now. With 30 computed, a service holding 30 is kept and one holding 28 is taken as set by hand
// and left out. A value typed by hand that happens to equal the computed one is kept too. Callers
// must ask before they change a row, as the computed side moves with it.
TCardinalDynArray
TServiceRelationClassePrevMEF::ServicesAEffectifCalcule(uint32_t AClassePrev) const {
    const TBaseViVur &base = *BaseViVur();
    TCardinalDynArray r;
    for (const uint32_t service : base.XiServicePrevisionnel->ServicesDeClassePrev(AClassePrev))
        if (base.XiServicePrevisionnel->GetExistant(service).Effectif ==
            base.RequetesPrevisionnels->EffectifCalculeServicePrevisionnel(service))
            r.append(service);
    return r;
}

void TServiceRelationClassePrevMEF::ModifierEffectif(uint32_t ANumeroRelationClassePrevMEF,
                                                     uint32_t AEffectif) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationClassePrevMEF &relations = *base.XiRelationClassePrevMEF;
    TypeRelationClassePrevMEF r = relations.GetExistant(ANumeroRelationClassePrevMEF);
    // Changes the local copy only; the table keeps the old headcount until Modifier, which the
    // reads in between depend on.
    r.Effectif = AEffectif;
    TGardeTransaction transaction(base);
    // Both sets are taken before the write: they match the old headcounts.
    const TCardinalDynArray calcules = ServicesAEffectifCalcule(r.NumeroClassePrev);
    const uint32_t ancienTotal = relations.EffectifClassePrev(r.NumeroClassePrev);
    TCardinalDynArray totaux;
    for (const uint32_t service :
         base.XiServicePrevisionnel->ServicesDeClassePrev(r.NumeroClassePrev)) {
        const TypeServicePrevisionnel s = base.XiServicePrevisionnel->GetExistant(service);
        // Services already in calcules are left out, otherwise the second update below would
        // replace their computed value with a fixed total. If the class goes from 30 to 33, a
        // father service at 30 outside calcules gets 33, while one at 28 is not added.
        if (s.EstPere && s.Effectif == ancienTotal && !calcules.contains(service))
            totaux.append(service);
    }
    relations.Modifier(ANumeroRelationClassePrevMEF, r);
    const TPtr<IServiceServicePrevisionnel> services =
        DonnerService<IServiceServicePrevisionnel>(base);
    services->ModifierEffectifTableau(calcules, CValeurCalculee, OOT_AnnulerSiErreur);
    // The total is read again here, after the row was written, so it is the new one.
    services->ModifierEffectifTableau(totaux, relations.EffectifClassePrev(r.NumeroClassePrev),
                                      OOT_AnnulerSiErreur);
    transaction.Valider();
}

TPtr<IResultat> TServiceRelationClassePrevMEF::ModifierEffectifTableau(
    std::span<const uint32_t> ATableauRelationsClassePrevMEF, uint32_t AEffectif,
    TypeOptionOperationTableau AOption) {
    // Each row realigns the services before the next is handled, so a later row of the same class
    // is compared with headcounts already updated.
    return ParcourirTableau([&](uint32_t N) { ModifierEffectif(N, AEffectif); },
                            ATableauRelationsClassePrevMEF, AOption,
                            CreerResultatModificationTableauPartielle(false),
                            BaseViVur()->XiRelationClassePrevMEF, false);
}

void TServiceRelationClassePrevMEF::Supprimer(uint32_t ANumeroRelationClassePrevMEF) {
    TBaseViVur &base = *BaseViVur();
    TXiRelationClassePrevMEF &relations = *base.XiRelationClassePrevMEF;
    const TypeRelationClassePrevMEF r = relations.GetExistant(ANumeroRelationClassePrevMEF);
    TGardeTransaction transaction(base);
    // Taken while the row still exists, since the computed headcounts depend on it.
    const TCardinalDynArray calcules = ServicesAEffectifCalcule(r.NumeroClassePrev);
    const TPtr<IServiceServicePrevisionnel> services =
        DonnerService<IServiceServicePrevisionnel>(base);
    const TXiRelationServicePrevisionnelMatiereMEF &liens =
        *base.XiRelationServicePrevisionnelMatiereMEF;
    for (const uint32_t service :
         base.XiServicePrevisionnel->ServicesDeClassePrev(r.NumeroClassePrev)) {
        const TypeServicePrevisionnel s = base.XiServicePrevisionnel->GetExistant(service);
        // Goes on only with a father service whose father number is its own; the rest of the
        // class's services are not examined for links.
        if (!s.EstPere || s.NumeroServicePere != service) continue;
        // Splits off the links that belong to the deleted row's MEF. With 3 links of which 2 are
        // of this MEF, those 2 go and the service stays; with 2 out of 2, the links go and then
        // the service.
        const TCardinalDynArray tous = liens.RelationsDeServicePrev(service);
        TCardinalDynArray deCeMEF;
        for (const uint32_t lien : tous) {
            const uint32_t matiereMEF = liens.GetExistant(lien).NumeroRelationMatiereMEF;
            if (base.XiRelationMatiereMEF->GetExistant(matiereMEF).NumeroMEF == r.NumeroMEF)
                deCeMEF.append(lien);
        }
        if (!deCeMEF.isEmpty())
            DonnerService<IServiceRelationServicePrevisionnelMatiereMEF>(base)->SupprimerTableau(
                deCeMEF, OOT_AnnulerSiErreur);
        // A service with no link at all counts as called for by this MEF only.
        if (deCeMEF.size() == tous.size()) services->Supprimer(service);
    }
    relations.Supprimer({ANumeroRelationClassePrevMEF});
    // Some services in calcules may have been deleted by the loop, so only those that still exist
    // are recomputed, and only now that the row is gone.
    services->ModifierEffectifTableau(base.XiServicePrevisionnel->NumerosExistants(calcules),
                                      CValeurCalculee, OOT_AnnulerSiErreur);
    transaction.Valider();
}

TPtr<IResultat> TServiceRelationClassePrevMEF::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsClassePrevMEF, TypeOptionOperationTableau AOption) {
    return ParcourirTableau([&](uint32_t N) { Supprimer(N); }, ATableauRelationsClassePrevMEF,
                            AOption, CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRelationClassePrevMEF, false);
}
