#include "school/enseignements/AttributionRessourceKiosque.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiAttributionRessourceKiosque_Base::TXiAttributionRessourceKiosque_Base(
    TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &,
    TXiRessourceNumeriqueKiosque &ARessources)
    : TXiClientServeur(u"TXiAttributionRessourceKiosque"_s), FRessources(ARessources) {
    FIndexRessourceGenreNumero = CreerIndex(
        true, {u"NumeroRessourceNumeriqueKiosque"_s, u"GenreRessource"_s, u"NumeroRessource"_s});
    FIndexGenreNumero = CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s});
    for (auto *index : {FIndexRessourceGenreNumero, FIndexGenreNumero})
        Referencements().ProposerIndex(*index);
}

void TXiAttributionRessourceKiosque_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroRessourceNumeriqueKiosque"_s}, &FRessources, false);
    // The two profiles have no table: their numbers go unchecked.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessourceAttributionKiosque>(), false,
                                  {u"NumeroRessource"_s}, u"GenreRessource"_s, true);
}

uint32_t
TXiAttributionRessourceKiosque::NumeroAttribution(uint32_t ARessourceNumerique,
                                                  TypeGenreRessourceAttributionKiosque AGenre,
                                                  uint32_t ANumero) const {
    const TypeAttributionRessourceKiosque cle{0, ARessourceNumerique, AGenre, ANumero};
    return FIndexRessourceGenreNumero->NumeroDeCle(&cle);
}

TCardinalDynArray TXiAttributionRessourceKiosque::AttributionsDeRessource(
    uint32_t ANumero, TypeGenreRessourceAttributionKiosque AGenre) const {
    const TypeAttributionRessourceKiosque cle{0, 0, AGenre, ANumero};
    return FIndexGenreNumero->NumerosDeCle(&cle);
}

TCardinalDynArray TXiAttributionRessourceKiosque::AttributionsDeRessourceNumerique(
    uint32_t ARessourceNumerique) const {
    return NumerosDeChamp(*FIndexRessourceGenreNumero,
                          &TypeAttributionRessourceKiosque::NumeroRessourceNumeriqueKiosque,
                          ARessourceNumerique, 1);
}
