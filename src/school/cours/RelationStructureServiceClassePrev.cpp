/*
 * Links structures to services, many to many, and reads the links from either end. Two indexes
 * hold the same pair in opposite orders, so each direction is a search on a leading field. The
 * queries returning services or structures turn link numbers into the number at the other end, and
 * those that filter on discipline or kind of hours then look each structure up in FStructures.
 */
#include "school/cours/RelationStructureServiceClassePrev.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructureClassePrev.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLienStructure = TypeRelationStructureServiceClassePrev;

TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base(
    TXiServicePrevisionnel &AServices, TXiStructureClassePrev &AStructures)
    : TXiClientServeur(u"TXiRelationStructureServiceClassePrev"_s), FServices(AServices),
      FStructures(AStructures) {
    // The uniqueness of the pair is enforced once, here; the mirrored index serves only to search
    // by service.
    FIndexStructureService = CreerIndex(true, {u"NumeroStructure"_s, u"NumeroService"_s});
    FIndexServiceStructure = CreerIndex(false, {u"NumeroService"_s, u"NumeroStructure"_s});
}

void TXiRelationStructureServiceClassePrev_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroService"_s}, &FServices, false);
    DeclarerReferencement({u"NumeroStructure"_s}, &FStructures, false);
}

uint32_t TXiRelationStructureServiceClassePrev::NumeroRelation(uint32_t AStructure,
                                                               uint32_t AService) const {
    // By position: the structure comes before the service, as in the record.
    const TypeLienStructure cle{0, AStructure, AService};
    return FIndexStructureService->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationStructureServiceClassePrev::RelationsDeService(uint32_t AService) const {
    // Comparing one field of the two returns every link of the service, sorted by structure.
    return NumerosDeChamp(*FIndexServiceStructure, &TypeLienStructure::NumeroService, AService, 1);
}

TCardinalDynArray
TXiRelationStructureServiceClassePrev::RelationsDeStructure(uint32_t AStructure) const {
    return NumerosDeChamp(*FIndexStructureService, &TypeLienStructure::NumeroStructure, AStructure,
                          1);
}

TCardinalDynArray
TXiRelationStructureServiceClassePrev::ServicesDeStructure(uint32_t AStructure) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeStructure(AStructure)) r.append(Get(n)->NumeroService);
    return r;
}

TCardinalDynArray
TXiRelationStructureServiceClassePrev::StructuresDeService(uint32_t AService) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeService(AService)) r.append(Get(n)->NumeroStructure);
    return r;
}

TCardinalDynArray
TXiRelationStructureServiceClassePrev::StructuresDeServiceDeDiscipline(uint32_t AService,
                                                                       uint32_t ADiscipline) const {
    TCardinalDynArray r;
    for (const uint32_t s : StructuresDeService(AService)) {
        // The link alone does not prove that the structure has a row, hence the null test before
        // its discipline is read.
        const TypeStructureClassePrev *structure = FStructures.Get(s);
        if (structure && structure->NumeroDiscipline == ADiscipline) r.append(s);
    }
    return r;
}

uint32_t
TXiRelationStructureServiceClassePrev::StructureDeServiceDeGenre(uint32_t AService,
                                                                 TypeGenreDureePrev AGenre) const {
    uint32_t r = 0;
    for (const uint32_t s : StructuresDeService(AService)) {
        const TypeStructureClassePrev *structure = FStructures.Get(s);
        // Each match overwrites the one before, and the structures arrive in ascending order, so
        // the highest stays. With 4, 7 and 9, where only 4 and 7 have that kind, the answer is 7.
        if (structure && structure->GenreDuree == AGenre) r = s;
    }
    return r;
}

uint32_t
TXiRelationStructureServiceClassePrev::PremierServiceDeStructure(uint32_t AStructure) const {
    // Only the structure is compared, so the first entry found carries its lowest service, without
    // building the whole list.
    const TypeLienStructure *lien = Get(
        NumeroDeChamp(*FIndexStructureService, &TypeLienStructure::NumeroStructure, AStructure, 1));
    return lien ? lien->NumeroService : 0;
}
