/*
 * Records which programme elements a service worked on for a grading period's report card, and
 * finds these marks from any of the three sides. The unique index on service, period and element
 * answers exact lookups as well as those by service or by service and period, since they fix its
 * leading columns. Lookups by element or by period alone need indexes of their own.
 */
#include "school/cahierdetextes/EltPgmTravailleBulletin.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeMarque = TypeEltPgmTravailleBulletin;

TXiEltPgmTravailleBulletin_Base::TXiEltPgmTravailleBulletin_Base(TXiElementProgramme &AElements,
                                                                 TXiPeriodeNotation &APeriodes,
                                                                 TXiService &AServices)
    : TXiClientServeur(u"TXiEltPgmTravailleBulletin"_s), FElements(AElements), FPeriodes(APeriodes),
      FServices(AServices) {
    FIndexServicePeriodeElement = CreerIndex(
        true, {u"NumeroService"_s, u"NumeroPeriodeNotation"_s, u"NumeroElementProgramme"_s});
    FIndexElement = CreerIndex(false, {u"NumeroElementProgramme"_s});
    FIndexPeriode = CreerIndex(false, {u"NumeroPeriodeNotation"_s});
    Referencements().ProposerIndex(*FIndexServicePeriodeElement);
    Referencements().ProposerIndex(*FIndexElement);
    Referencements().ProposerIndex(*FIndexPeriode);
}

void TXiEltPgmTravailleBulletin_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroElementProgramme"_s}, &FElements, false);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, false);
    // Optional, unlike the two above: a mark may have no service.
    DeclarerReferencement({u"NumeroService"_s}, &FServices, true);
}

uint32_t TXiEltPgmTravailleBulletin::NumeroDeCle(uint32_t AService, uint32_t APeriode,
                                                 uint32_t AElement) const {
    // Ident stays 0; it is not a key column, so it plays no part in the search.
    TypeMarque cle{};
    cle.NumeroService = AService;
    cle.NumeroPeriodeNotation = APeriode;
    cle.NumeroElementProgramme = AElement;
    return FIndexServicePeriodeElement->NumeroDeCle(&cle);
}

TCardinalDynArray TXiEltPgmTravailleBulletin::DeElementProgramme(uint32_t AElement) const {
    return NumerosDeChamp(*FIndexElement, &TypeMarque::NumeroElementProgramme, AElement);
}

TCardinalDynArray TXiEltPgmTravailleBulletin::DePeriodeNotation(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeMarque::NumeroPeriodeNotation, APeriode);
}

TCardinalDynArray TXiEltPgmTravailleBulletin::DeService(uint32_t AService) const {
    return NumerosDeChamp(*FIndexServicePeriodeElement, &TypeMarque::NumeroService, AService, 1);
}

TCardinalDynArray TXiEltPgmTravailleBulletin::DeServiceEtPeriode(uint32_t AService,
                                                                 uint32_t APeriode) const {
    TypeMarque cle{};
    cle.NumeroService = AService;
    cle.NumeroPeriodeNotation = APeriode;
    // The 2 stops the comparison after service and period, and the element left at 0 in cle is
    // ignored. Service 3 and period 2 find marks (3, 2, 10) and (3, 2, 11), not (3, 1, 10).
    return FIndexServicePeriodeElement->NumerosDeCle(&cle, 2);
}
