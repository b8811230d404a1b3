/*
 * Keeps the marking settings that tie a service to a grading period and answers which relations or
 * periods belong to which. The constructor creates two indexes over the same two numbers in
 * opposite order: exact pairs and the lists of a period go through the period-first one, the lists
 * of a service through the other. Look-ups take the service number as given, except
 * RelationDePeriodeEtServiceDeNotation and PeriodesActivesDeService, which first turn a class
 * share into another service.
 */
#include "school/notation/RelationPeriodeNotationService.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base(
    TXiPeriodeNotation &APeriodes, TXiService &AServices)
    : TXiClientServeur(u"TXiRelationPeriodeNotationService"_s), FPeriodes(APeriodes),
      FServices(AServices) {
    const QString periode = u"NumeroPeriodeNotation"_s, service = u"NumeroService"_s;
    // Unique, so a period and a service have at most one relation; the second index holds the same
    // pairs and leaves uniqueness to this one.
    FIndexPeriodeService = CreerIndex(true, {periode, service});
    FIndexServicePeriode = CreerIndex(false, {service, periode});
}

void TXiRelationPeriodeNotationService_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, true);
    DeclarerReferencement({u"NumeroService"_s}, &FServices, false);
}

void TXiRelationPeriodeNotationService::ValeursParDefautDe(
    TypeRelationPeriodeNotationService &ARecord) const {
    // Clearing must come first: fields not set below, such as AvecBonus and NombreECTS, keep their
    // false or 0 from here.
    ARecord = {};
    ARecord.PeriodeActive = true;
    // For the highest and lowest mark, 1 is the value that makes
    // AppliquerCoefficientsNotesExtremes leave the mark alone.
    ARecord.CoefficientService = ARecord.CoefficientNoteHaute = ARecord.CoefficientNoteBasse = 1.0;
    ARecord.Arrondi = ARecord.ArrondiMoyClasseGroupe = PasDArrondi;
    ARecord.SeuilAcquisitionECTS = 10;
}

uint32_t TXiRelationPeriodeNotationService::RelationDePeriodeEtService(uint32_t APeriode,
                                                                       uint32_t AService) const {
    TypeRelationPeriodeNotationService cle{};
    cle.NumeroPeriodeNotation = APeriode;
    cle.NumeroService = AService;
    return FIndexPeriodeService->NumeroDeCle(&cle);
}

uint32_t
TXiRelationPeriodeNotationService::RelationDePeriodeEtServiceDeNotation(uint32_t APeriode,
                                                                        uint32_t AService) const {
    const uint32_t service =
        FServices.EstServicePartie(AService) ? FServices.NumeroServiceEnGroupe(AService) : AService;
    return RelationDePeriodeEtService(APeriode, service);
}

TCardinalDynArray TXiRelationPeriodeNotationService::RelationsDePeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriodeService,
                          &TypeRelationPeriodeNotationService::NumeroPeriodeNotation, APeriode, 1);
}

TCardinalDynArray TXiRelationPeriodeNotationService::RelationsDeService(uint32_t AService) const {
    return NumerosDeChamp(*FIndexServicePeriode, &TypeRelationPeriodeNotationService::NumeroService,
                          AService, 1);
}

TCardinalDynArray TXiRelationPeriodeNotationService::PeriodesDeService(uint32_t AService) const {
    TCardinalDynArray r;
    // No period comes twice, since the unique index allows a single relation for each period of a
    // service.
    for (const uint32_t n : RelationsDeService(AService))
        r.push_back(Get(n)->NumeroPeriodeNotation);
    return r;
}

bool TXiRelationPeriodeNotationService::EstMoyenneParSousMatiere(uint32_t APeriode,
                                                                 uint32_t AService) const {
    return ChampOu(Get(RelationDePeriodeEtService(APeriode, AService)),
                   &TypeRelationPeriodeNotationService::MoyenneParSousMatiere);
}

TypeEnsembleCardinal
TXiRelationPeriodeNotationService::PeriodesActivesDeService(uint32_t AService) const {
    // A class share is answered from its father's relations; settings stored under the share's own
    // number are not read here.
    const uint32_t service =
        FServices.EstServicePartie(AService) ? FServices.NumeroServicePere(AService) : AService;
    TypeEnsembleCardinal r;
    for (const uint32_t n : RelationsDeService(service))
        if (const TypeRelationPeriodeNotationService *lien = Get(n); lien->PeriodeActive)
            r.Add(lien->NumeroPeriodeNotation);
    return r;
}
