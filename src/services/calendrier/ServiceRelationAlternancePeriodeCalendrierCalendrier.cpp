#include "services/calendrier/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"

#include "services/calendrier/ServicePeriodeCalendrier.h"
#include "services/contrats/ServicesAutourDesCalendriers.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"
#include "school/requetes/RequetesAlternance.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

using TServiceRAPCC = TServiceRelationAlternancePeriodeCalendrierCalendrier;

void TServiceRAPCC::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    TXiClientServeur_ *liens = b.XiRelationAlternancePeriodeCalendrierCalendrier;
    TXiClientServeur_ *periodes = b.XiPeriodeCalendrier;
    const auto info =
        InfoServiceInvocableAuto<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(
            QStringLiteral("ARelationAlternancePeriodeCalendrierCalendrier"),
            ::Creer<TSerialisateurParametreArticle>(liens));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", liens);
    LierNumerosArticle(*info, {"ModifierPeriodeCalendrier", "Supprimer"},
                       "ANumeroRelationAlternancePeriodeCalendrierCalendrier", liens);
    LierNumerosArticle(*info, {"ModifierPeriodeCalendrierTableau", "SupprimerTableau"},
                       "ATableauRelations.Elements", liens);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroAlternance", b.XiAlternance);
    LierNumerosArticle(*info,
                       {"Creer", "ModifierPeriodeCalendrier", "ModifierPeriodeCalendrierTableau",
                        "DetacherPeriodeCalendrierDuCalendrier"},
                       "ANumeroPeriodeCalendrier", periodes);
    LierNumerosArticle(*info, {"RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier"},
                       "ANumeroPeriodeARemplacer", periodes);
    LierNumerosArticle(*info, {"RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier"},
                       "ANumeroPeriodeRemplacante", periodes);
    LierNumerosArticle(*info, {"Copier"}, "ANumeroDepuisPeriode", periodes);
    LierNumerosArticle(*info, {"Copier"}, "ANumeroVersPeriode", periodes);
    LierNumerosArticle(*info, {"ReaffecterLesAlternancesPourReunionPeriodes"},
                       "APeriodesAReunir.Elements", periodes);
    LierNumerosArticle(*info, {"ReaffecterLesAlternancesPourReunionPeriodes"},
                       "ANumeroPeriodeDestination", periodes);
    LierNumerosArticle(*info,
                       {"Creer", "CreerAnnuellesCalendrier",
                        "DetacherPeriodeCalendrierDuCalendrier",
                        "RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier", "Copier",
                        "ReaffecterLesAlternancesPourReunionPeriodes"},
                       "ANumeroCalendrier", b.XiCalendrier);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationsAnnuellesCalendrier::IID));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceRelationAlternancePeriodeVerifiee::IID));
}

uint32_t TServiceRAPCC::AlternanceVide() const {
    return BaseViVur()->XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
}

uint32_t TServiceRAPCC::AlternanceDeLaPeriode(uint32_t APeriode, uint32_t ACalendrier) const {
    const uint32_t a =
        BaseViVur()->RequetesAlternance->AlternanceDeLaPeriode(APeriode, ACalendrier);
    return a == 0 ? AlternanceVide() : a;
}

void TServiceRAPCC::CreerSurModele(TRelation &ARelationAlternancePeriodeCalendrierCalendrier,
                                   uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
        ARelationAlternancePeriodeCalendrierCalendrier);
}

void TServiceRAPCC::Creer(TypeOrigineCreationRAPCC AOrigineCreation, uint32_t ANumeroAlternance,
                          uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier,
                          uint32_t &ANumeroCree) {
    auto &liens = *BaseViVur()->XiRelationAlternancePeriodeCalendrierCalendrier;
    TRelation r = liens.Defaut();
    r.OrigineCreation = AOrigineCreation;
    r.NumeroAlternance = ANumeroAlternance;
    r.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    r.NumeroCalendrier = ANumeroCalendrier;
    ANumeroCree = liens.Creer(r);
}

void TServiceRAPCC::ModifierPeriodeCalendrier(
    uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier,
    uint32_t ANumeroPeriodeCalendrier) {
    TBaseViVur &b = *BaseViVur();
    b.XiPeriodeCalendrier->VerifierExistence(ANumeroPeriodeCalendrier, false);
    auto &liens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    VerifierArticleModifiable(&liens, ANumeroRelationAlternancePeriodeCalendrierCalendrier);
    ModifierArticle(liens, ANumeroRelationAlternancePeriodeCalendrierCalendrier,
                    [&](TRelation &R) { R.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier; });
}

TPtr<IResultat>
TServiceRAPCC::ModifierPeriodeCalendrierTableau(std::span<const uint32_t> ATableauRelations,
                                                uint32_t ANumeroPeriodeCalendrier,
                                                TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [&](uint32_t ANumero) { ModifierPeriodeCalendrier(ANumero, ANumeroPeriodeCalendrier); },
        ATableauRelations, AOption, CreerResultatModificationTableauPartielle(false),
        BaseViVur()->XiRelationAlternancePeriodeCalendrierCalendrier);
}

TPtr<IResultat> TServiceRAPCC::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                TypeOptionOperationTableau AOption) {
    auto *liens = BaseViVur()->XiRelationAlternancePeriodeCalendrierCalendrier;
    return ParcourirTableau(
        [&](uint32_t ANumero) {
            if (liens->Existe(ANumero)) Supprimer(ANumero);
        },
        ATableauRelations, AOption, CreerResultatSuppressionTableauPartielle(false), liens);
}

void TServiceRAPCC::Supprimer(uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier) {
    TBaseViVur &b = *BaseViVur();
    auto &liens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t numero = ANumeroRelationAlternancePeriodeCalendrierCalendrier;
    TGardeTransaction garde(OuvrirTransaction(false));
    VerifierArticleSupprimable(&liens, numero);
    const TRelation lien = liens.GetExistant(numero);
    const uint32_t a = lien.NumeroAlternance;
    const uint32_t c = lien.NumeroCalendrier;
    const uint32_t vide = AlternanceVide();
    liens.Supprimer({numero});
    if (a != vide) {
        const TCardinalDynArray restants = liens.RelationsDAlternanceDansCalendrier(a, c);
        if (restants.size() == 1) {
            // A period with an alternance of its own there drops the cover of A, which covered
            // only that period.
            const uint32_t dernier = restants.first();
            const uint32_t p1 = liens.GetExistant(dernier).NumeroPeriodeCalendrier;
            for (const uint32_t x : liens.RelationsDePeriodeEtCalendrier(p1, c)) {
                if (!liens.Existe(x)) continue;
                const TRelation autre = liens.GetExistant(x);
                const uint32_t a2 = autre.NumeroAlternance;
                if (a2 == a || a2 == vide) continue;
                if (liens.NombreRelationsDAlternanceDansCalendrier(a2, autre.NumeroCalendrier) != 1)
                    continue;
                if (liens.Existe(dernier)) liens.Supprimer({dernier});
            }
        }
    }
    const TypeDomaine domaine = a == vide ? TypeDomaine() : liens.DomaineAlternance(a);
    DonnerService<IServiceAlternance>(b)->ModifierDomaineAlternance(a, domaine);
    garde.Valider();
}

void TServiceRAPCC::CreerAnnuellesCalendrier(uint32_t ANumeroCalendrier) {
    TBaseViVur &b = *BaseViVur();
    auto &liens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    TGardeTransaction garde(OuvrirTransaction(false));
    b.XiCalendrier->VerifierExistence(ANumeroCalendrier, true);
    const uint32_t annee = b.XiPeriodeCalendrier->NumeroPeriodePredefinie();
    const uint32_t vide = AlternanceVide();
    uint32_t cree = 0;
    if (liens.NumeroRelationAlternancePeriodeCalendrier(vide, annee, ANumeroCalendrier) == 0)
        Creer(ANumeroCalendrier == 0 ? OCRAPCC_Vide : OCRAPCC_Pre_AltVidePeAnnuelle, vide, annee,
              ANumeroCalendrier, cree);
    for (const TypeOrigineCreationAlternance genre :
         {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
        const uint32_t x = b.XiAlternance->NumeroAlternancePredefinie(genre);
        if (x == 0 || !b.XiAlternance->Existe(x)) continue;
        const TypeDomaine d = liens.DomaineAlternance(x);
        if (!d.EstVide() && d != DomainePlein) continue;
        if (liens.NumeroRelationAlternancePeriodeCalendrier(x, annee, ANumeroCalendrier) == 0)
            Creer(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, x, annee, ANumeroCalendrier, cree);
    }
    garde.Valider();
}

void TServiceRAPCC::DetacherPeriodeCalendrierDuCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                                          uint32_t ANumeroCalendrier) {
    TBaseViVur &b = *BaseViVur();
    auto &liens = *b.XiRelationAlternancePeriodeCalendrierCalendrier;
    TGardeTransaction garde(OuvrirTransaction(false));
    b.XiCalendrier->VerifierExistence(ANumeroCalendrier, false);
    b.XiPeriodeCalendrier->VerifierExistence(ANumeroPeriodeCalendrier, false);
    if (liens.EstPeriodeDuCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier)) {
        const TypeEnsembleCardinal calendriers =
            liens.CalendriersDePeriode(ANumeroPeriodeCalendrier);
        if (calendriers.Count() == 1) {
            DonnerService<IServicePeriodeCalendrier>(b)->Supprimer(ANumeroPeriodeCalendrier);
        } else {
            const TCardinalDynArray propres =
                liens.RelationsDePeriodeEtCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier);
            SupprimerTableau(propres, OOT_ContinuerSiErreur);
        }
    }
    garde.Valider();
}

void TServiceRAPCC::RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
    uint32_t ANumeroPeriodeARemplacer, uint32_t ANumeroCalendrier,
    uint32_t ANumeroPeriodeRemplacante, bool AGarderDansCalendrier) {
    auto &liens = *BaseViVur()->XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t vide = AlternanceVide();
    TGardeTransaction garde(OuvrirTransaction(false));
    const TCardinalDynArray anciens =
        liens.RelationsDePeriodeEtCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier);
    ModifierPeriodeCalendrierTableau(anciens, ANumeroPeriodeRemplacante, OOT_ContinuerSiErreur);
    uint32_t cree = 0;
    if (AGarderDansCalendrier)
        Creer(OCRAPCC_Pre_AltVidePeriode, vide, ANumeroPeriodeARemplacer, ANumeroCalendrier, cree);
    DetacherPeriodeCalendrierDuCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier);
    if (liens.NumeroRelationAlternancePeriodeCalendrier(vide, ANumeroPeriodeRemplacante,
                                                        ANumeroCalendrier) == 0)
        Creer(OCRAPCC_Pre_AltVidePeriode, vide, ANumeroPeriodeRemplacante, ANumeroCalendrier, cree);
    garde.Valider();
}

void TServiceRAPCC::Copier(uint32_t ANumeroCalendrier, uint32_t ANumeroDepuisPeriode,
                           uint32_t ANumeroVersPeriode) {
    auto &liens = *BaseViVur()->XiRelationAlternancePeriodeCalendrierCalendrier;
    for (const uint32_t n :
         liens.RelationsDePeriodeEtCalendrier(ANumeroDepuisPeriode, ANumeroCalendrier)) {
        TRelation r = liens.GetExistant(n);
        if (liens.NumeroRelationAlternancePeriodeCalendrier(r.NumeroAlternance, ANumeroVersPeriode,
                                                            ANumeroCalendrier) != 0)
            continue;
        r.OrigineCreation = OCRAPCC_Utilisateur;
        r.NumeroPeriodeCalendrier = ANumeroVersPeriode;
        uint32_t cree = 0;
        CreerSurModele(r, cree);
    }
}

void TServiceRAPCC::ReaffecterLesAlternancesPourReunionPeriodes(
    std::span<const uint32_t> APeriodesAReunir, uint32_t ANumeroPeriodeDestination,
    uint32_t ANumeroCalendrier) {
    auto &liens = *BaseViVur()->XiRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t vide = AlternanceVide();
    TypeEnsembleCardinal avecAlternance;
    for (const uint32_t p : APeriodesAReunir)
        if (AlternanceDeLaPeriode(p, ANumeroCalendrier) != vide) avecAlternance.Add(p);
    if (avecAlternance.Count() > 1)
        for (const uint32_t p : avecAlternance) {
            const uint32_t a = AlternanceDeLaPeriode(p, ANumeroCalendrier);
            Supprimer(liens.NumeroRelationAlternancePeriodeCalendrier(a, p, ANumeroCalendrier));
        }
    for (const uint32_t p : APeriodesAReunir) {
        if (p == ANumeroPeriodeDestination) continue;
        const TCardinalDynArray deP = liens.RelationsDePeriodeEtCalendrier(p, ANumeroCalendrier);
        ModifierPeriodeCalendrierTableau(deP, ANumeroPeriodeDestination, OOT_ContinuerSiErreur);
    }
}
