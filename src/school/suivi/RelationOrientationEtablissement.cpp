/*
 * Records which establishments offer which orientation and lists either side from the other. Two
 * indexes on the same pair of fields, in opposite orders, give the link rows for a fixed
 * orientation or a fixed establishment. The last two methods go one step further: they walk those
 * rows and read the number on the far side of each link.
 */
#include "school/suivi/RelationOrientationEtablissement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationOrientationEtablissement_Base::TXiRelationOrientationEtablissement_Base(
    TXiEtablissement &AEtablissements, TXiOrientation &AOrientations)
    : TXiClientServeur(u"TXiRelationOrientationEtablissement"_s), FEtablissements(AEtablissements),
      FOrientations(AOrientations) {
    // Unique, so an orientation and an establishment are linked once at most, which also keeps the
    // derived lists free of repeats.
    FIndexOrientationEtablissement =
        CreerIndex(true, {u"NumeroOrientation"_s, u"NumeroEtablissement"_s});
    FIndexEtablissementOrientation =
        CreerIndex(false, {u"NumeroEtablissement"_s, u"NumeroOrientation"_s});
    // Each of the two references gets an index that leads with its own field.
    Referencements().ProposerIndex(*FIndexOrientationEtablissement);
    Referencements().ProposerIndex(*FIndexEtablissementOrientation);
}

void TXiRelationOrientationEtablissement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroOrientation"_s}, &FOrientations, false);
    DeclarerReferencement({u"NumeroEtablissement"_s}, &FEtablissements, false);
}

uint32_t TXiRelationOrientationEtablissement::NumeroRelation(uint32_t AOrientation,
                                                             uint32_t AEtablissement) const {
    // Filled by position in the struct's order: Ident, orientation, establishment. Moving a field
    // there would silently swap the key.
    const TypeRelationOrientationEtablissement cle{0, AOrientation, AEtablissement};
    return FIndexOrientationEtablissement->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationOrientationEtablissement::RelationsDeLOrientation(uint32_t AOrientation) const {
    // The 1 stops the comparison after the orientation, the first of the two fields.
    return NumerosDeChamp(*FIndexOrientationEtablissement,
                          &TypeRelationOrientationEtablissement::NumeroOrientation, AOrientation,
                          1);
}

TCardinalDynArray
TXiRelationOrientationEtablissement::RelationsDeLEtablissement(uint32_t AEtablissement) const {
    return NumerosDeChamp(*FIndexEtablissementOrientation,
                          &TypeRelationOrientationEtablissement::NumeroEtablissement,
                          AEtablissement, 1);
}

// A missing relation gives 0, which no stored link uses as its establishment.
uint32_t TXiRelationOrientationEtablissement::GetNumeroEtablissement(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationOrientationEtablissement::NumeroEtablissement);
}

TypeListeCardinal
TXiRelationOrientationEtablissement::EtablissementsDeLOrientation(uint32_t AOrientation) const {
    TypeListeCardinal r;
    // With the orientation fixed, the index goes by establishment number, so the list needs no
    // sort. Links to establishments 8 and 3 come out as 3, 8. The rows come straight from the
    // index, so Get is read without a null test.
    for (const uint32_t n : RelationsDeLOrientation(AOrientation))
        r.Append(Get(n)->NumeroEtablissement);
    return r;
}

TypeListeCardinal
TXiRelationOrientationEtablissement::OrientationsDeLEtablissement(uint32_t AEtablissement) const {
    TypeListeCardinal r;
    // Relies on the reverse index, whose second field puts the orientations in ascending order.
    for (const uint32_t n : RelationsDeLEtablissement(AEtablissement))
        r.Append(Get(n)->NumeroOrientation);
    return r;
}
