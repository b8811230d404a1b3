/*
 * Links forecast classes to training levels, with a headcount on each link. Two indexes hold the
 * same pair of fields in opposite orders, so links can be found from the class or from the level.
 * The other queries build on those lookups: they get row numbers first, then read the wanted field
 * from each row.
 */
#include "school/previsionnel/RelationClassePrevMEF.h"

#include "data/tables/references/Referencement.h"
#include "school/classes/MEF.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLienMEF = TypeRelationClassePrevMEF;

TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base(TXiClassePrev &AClassesPrev,
                                                             TXiMEF &AMEFs)
    : TXiClientServeur(u"TXiRelationClassePrevMEF"_s), FClassesPrev(AClassesPrev), FMEFs(AMEFs) {
    FIndexClasseMEF = CreerIndex(true, {u"NumeroClassePrev"_s, u"NumeroMEF"_s});
    // Not declared unique, since the first index already refuses a repeated pair. It exists to
    // search by level, which is only the second field of the other index.
    FIndexMEFClasse = CreerIndex(false, {u"NumeroMEF"_s, u"NumeroClassePrev"_s});
}

void TXiRelationClassePrevMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClassePrev"_s}, &FClassesPrev, false);
    DeclarerReferencement({u"NumeroMEF"_s}, &FMEFs, false);
}

uint32_t TXiRelationClassePrevMEF::NumeroRelationClassePrevMEF(uint32_t AClasse,
                                                               uint32_t AMEF) const {
    // Only the class and the level matter in this key; the identifier and headcount are fillers
    // outside the index.
    const TypeLienMEF cle{0, AClasse, AMEF, 0};
    return FIndexClasseMEF->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationClassePrevMEF::RelationsDeClassePrev(uint32_t AClasse) const {
    // The search uses only the index's first field, so the links of a class come out by ascending
    // level, an order MEFsDeClassePrev passes on.
    return NumerosDeChamp(*FIndexClasseMEF, &TypeLienMEF::NumeroClassePrev, AClasse, 1);
}

TCardinalDynArray TXiRelationClassePrevMEF::RelationsDeMEF(uint32_t AMEF) const {
    return NumerosDeChamp(*FIndexMEFClasse, &TypeLienMEF::NumeroMEF, AMEF, 1);
}

TCardinalDynArray TXiRelationClassePrevMEF::MEFsDeClassePrev(uint32_t AClasse) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeClassePrev(AClasse)) r.append(Get(n)->NumeroMEF);
    return r;
}

TCardinalDynArray TXiRelationClassePrevMEF::ClassesPrevDeMEF(uint32_t AMEF) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeMEF(AMEF)) r.append(Get(n)->NumeroClassePrev);
    return r;
}

uint32_t TXiRelationClassePrevMEF::EffectifClassePrevMEF(uint32_t AClasse, uint32_t AMEF) const {
    // A missing link gives row number 0, and ChampOu turns the absent row into a headcount of 0.
    return ChampOu(Get(NumeroRelationClassePrevMEF(AClasse, AMEF)), &TypeLienMEF::Effectif);
}

uint32_t TXiRelationClassePrevMEF::EffectifClassePrev(uint32_t AClasse) const {
    uint32_t r = 0;
    // Adds up the levels of the class: links of 12 and 15 pupils give 27, and a class without
    // links gives 0.
    for (const uint32_t n : RelationsDeClassePrev(AClasse)) r += Get(n)->Effectif;
    return r;
}

TCardinalDynArray
TXiRelationClassePrevMEF::ClassesPrevDesMEFs(std::span<const uint32_t> AMEFs) const {
    TCardinalDynArray r;
    for (const uint32_t mef : AMEFs) r += ClassesPrevDeMEF(mef);
    // Sorted once all levels are gathered, since each level's own list comes by class number.
    // Repeats are kept.
    FClassesPrev.TrierParNom(r);
    return r;
}
