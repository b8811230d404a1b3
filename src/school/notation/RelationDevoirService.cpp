/*
 * Links assessments to the services they count in, each link carrying a main grading period and
 * possibly a second one. Queries find link numbers through an index whose leading column is the
 * known field, then read the rows with Get when a service, assessment or period is wanted. The
 * period table also supplies the default main period of a new link, and the service table gives
 * the class behind a link.
 */
#include "school/notation/RelationDevoirService.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationDevoirService_Base::TXiRelationDevoirService_Base(TXrEverer &ADevoirs,
                                                             TXiPeriodeNotation &APeriodes,
                                                             TXiService &AServices)
    : TXiClientServeur(u"TXiRelationDevoirService"_s), FDevoirs(ADevoirs), FPeriodes(APeriodes),
      FServices(AServices) {
    const QString devoir = u"NumeroDevoir"_s, service = u"NumeroService"_s,
                  principale = u"NumeroPeriodeNotationPrincipale"_s,
                  secondaire = u"NumeroPeriodeNotationSecondaire"_s;
    // Unique on the pair, so an assessment has at most one link, and one set of periods, per
    // service.
    FIndexDevoirService = CreerIndex(true, {devoir, service});
    FIndexServiceDevoir = CreerIndex(false, {service, devoir});
    FIndexServicePrincipale = CreerIndex(false, {service, principale});
    FIndexServiceSecondaire = CreerIndex(false, {service, secondaire});
    FIndexPrincipale = CreerIndex(false, {principale});
    FIndexSecondaire = CreerIndex(false, {secondaire});
}

void TXiRelationDevoirService_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDevoir"_s}, &FDevoirs, false);
    DeclarerReferencement({u"NumeroPeriodeNotationPrincipale"_s}, &FPeriodes, false);
    // Declared with true, unlike the others, because a link may have no second period and then
    // holds 0.
    DeclarerReferencement({u"NumeroPeriodeNotationSecondaire"_s}, &FPeriodes, true);
    DeclarerReferencement({u"NumeroService"_s}, &FServices, false);
}

void TXiRelationDevoirService::ValeursParDefautDe(TypeRelationDevoirService &ARecord) const {
    // The clearing must come before the period is set, or it would wipe it. Assessment and service
    // stay 0 and are left for the caller to fill, and the second period starts as none.
    ARecord = {};
    ARecord.NumeroPeriodeNotationPrincipale = FPeriodes.GetPeriodeOfficielle(PremierTrimestre);
}

uint32_t TXiRelationDevoirService::RelationDeDevoirEtService(uint32_t ADevoir,
                                                             uint32_t AService) const {
    // Positional, in the record's order: number, assessment, service, then both periods. The
    // periods are not part of the index and play no role in the match.
    const TypeRelationDevoirService cle{0, ADevoir, AService, 0, 0};
    return FIndexDevoirService->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationDevoirService::RelationsDeDevoir(uint32_t ADevoir) const {
    return NumerosDeChamp(*FIndexDevoirService, &TypeRelationDevoirService::NumeroDevoir, ADevoir,
                          1);
}

TCardinalDynArray TXiRelationDevoirService::RelationsDeService(uint32_t AService) const {
    // FIndexServiceDevoir would find the same links but order them by assessment; this index is
    // what gives the order by second period, with links that have none at 0.
    return NumerosDeChamp(*FIndexServiceSecondaire, &TypeRelationDevoirService::NumeroService,
                          AService, 1);
}

TCardinalDynArray TXiRelationDevoirService::RelationsDePeriodePrincipale(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPrincipale,
                          &TypeRelationDevoirService::NumeroPeriodeNotationPrincipale, APeriode);
}

TCardinalDynArray TXiRelationDevoirService::RelationsDePeriodeSecondaire(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexSecondaire,
                          &TypeRelationDevoirService::NumeroPeriodeNotationSecondaire, APeriode);
}

// No service appears twice, since the pair of assessment and service is unique.
TCardinalDynArray TXiRelationDevoirService::ServicesDeDevoir(uint32_t ADevoir) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeDevoir(ADevoir)) r.push_back(Get(n)->NumeroService);
    return r;
}

uint32_t TXiRelationDevoirService::PremierServiceDeDevoir(uint32_t ADevoir) const {
    // Searches on the assessment column alone and fetches a single link, without building the list
    // that ServicesDeDevoir returns.
    return ChampOu(Get(NumeroDeChamp(*FIndexDevoirService, &TypeRelationDevoirService::NumeroDevoir,
                                     ADevoir, 1)),
                   &TypeRelationDevoirService::NumeroService);
}

TCardinalDynArray TXiRelationDevoirService::DevoirsDeService(uint32_t AService) const {
    TCardinalDynArray r;
    // Uses the index ordered by assessment within the service, so the result order differs from
    // that of RelationsDeService.
    for (const uint32_t n : NumerosDeChamp(*FIndexServiceDevoir,
                                           &TypeRelationDevoirService::NumeroService, AService, 1))
        r.push_back(Get(n)->NumeroDevoir);
    return r;
}

uint32_t TXiRelationDevoirService::GetPeriodeSecondaire(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelationDevoirService::NumeroPeriodeNotationSecondaire);
}

uint32_t TXiRelationDevoirService::PeriodePrincipaleDeDevoirEtService(uint32_t ADevoir,
                                                                      uint32_t AService) const {
    // Chains three steps: the pair gives the link number, Get gives the row, and ChampOu reads the
    // main period from it.
    return ChampOu(Get(RelationDeDevoirEtService(ADevoir, AService)),
                   &TypeRelationDevoirService::NumeroPeriodeNotationPrincipale);
}

uint32_t TXiRelationDevoirService::PeriodeSecondaireDeDevoirEtService(uint32_t ADevoir,
                                                                      uint32_t AService) const {
    // A 0 here can mean that the link has no second period, so it does not tell whether the link
    // exists; RelationDeDevoirEtService does.
    return GetPeriodeSecondaire(RelationDeDevoirEtService(ADevoir, AService));
}

uint32_t TXiRelationDevoirService::ClasseDuServiceDeRelation(uint32_t ANumero) const {
    const TypeRelationDevoirService *r = Get(ANumero);
    // The class is not stored in the link but asked of the service at each call. A number without
    // a row gives 0.
    return r ? FServices.NumeroClasse(r->NumeroService) : 0;
}

// For example, links with periods (1, none) and (1, 3) give the set 1 and 3.
TypeEnsembleCardinal TXiRelationDevoirService::PeriodesDeDevoir(uint32_t ADevoir) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsDeDevoir(ADevoir)) {
        const TypeRelationDevoirService *lien = Get(n);
        r.Add(lien->NumeroPeriodeNotationPrincipale);
        // 0 means no second period and must not enter the set as if it were a period number.
        if (lien->NumeroPeriodeNotationSecondaire != 0)
            r.Add(lien->NumeroPeriodeNotationSecondaire);
    }
    return r;
}
