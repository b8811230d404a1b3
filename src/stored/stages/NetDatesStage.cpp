#include "stored/stages/NetDatesStage.h"

#include "data/net/NetBase.h"

// Every genre is taken: one without a table fails as a missing table does.
const TReferenceGenreVuz<TypeDatesStage, TypeNetDatesStage> TDescriptionNetDatesStage::Genres[1] = {
    {&TypeDatesStage::NumeroNatureStage, &TypeNetDatesStage::IdentNatureStage,
     &GenreDeVuz<TypeDatesStage, &TypeDatesStage::GenreNatureStage>,
     &TableDeGenreVuz<TypeGenreNatureStage>, KTousGenresVuz, nullptr, true}};

TNetXi *TInstanciateurDatesStage::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetDatesStage>(), TXiDatesStage::ClassType(),
                               QStringLiteral("DATESSTAGE"), {}, ATaille, AOption, false);
}
