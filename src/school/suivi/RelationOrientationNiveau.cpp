/*
 * Links orientations to the levels they start from or belong to, with a nature on each link, and
 * answers questions across the three. Simple queries read one index and return link rows. The set
 * queries work in two stages: they first gather the links of several orientations, for all levels
 * or for one, then ChampsDes picks one field from each link. Lists of orientations found through a
 * nature are sorted by the orientations' label index before they are returned.
 */
#include "school/suivi/RelationOrientationNiveau.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelationON = TypeRelationOrientationNiveau;

TXiRelationOrientationNiveau_Base::TXiRelationOrientationNiveau_Base(TXiNature &ANatures,
                                                                     TXiNiveau &ANiveaux,
                                                                     TXiOrientation &AOrientations)
    : TXiClientServeur(u"TXiRelationOrientationNiveau"_s), FNatures(ANatures), FNiveaux(ANiveaux),
      FOrientations(AOrientations) {
    // Unique on level and orientation, so a link has a single nature; the nature is not part of
    // the key.
    FIndexNiveauOrientation = CreerIndex(true, {u"NumeroNiveau"_s, u"NumeroOrientation"_s});
    FIndexOrientationNiveau = CreerIndex(false, {u"NumeroOrientation"_s, u"NumeroNiveau"_s});
    FIndexNatureNiveau = CreerIndex(false, {u"NumeroNature"_s, u"NumeroNiveau"_s});
    Referencements().ProposerIndex(*FIndexNiveauOrientation);
    Referencements().ProposerIndex(*FIndexOrientationNiveau);
    Referencements().ProposerIndex(*FIndexNatureNiveau);
}

void TXiRelationOrientationNiveau_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
    DeclarerReferencement({u"NumeroOrientation"_s}, &FOrientations, false);
    // The true sets the nature apart from the two links above, which are declared with false.
    DeclarerReferencement({u"NumeroNature"_s}, &FNatures, true);
}

uint32_t TXiRelationOrientationNiveau::NumeroRelation(uint32_t ANiveau,
                                                      uint32_t AOrientation) const {
    // Filled by position: Ident, level, orientation, nature. The nature is left at 0 because this
    // index does not compare it.
    const TypeRelationON cle{0, ANiveau, AOrientation, 0};
    return FIndexNiveauOrientation->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationOrientationNiveau::RelationsDeLOrientation(uint32_t AOrientation) const {
    return NumerosDeChamp(*FIndexOrientationNiveau, &TypeRelationON::NumeroOrientation,
                          AOrientation, 1);
}

TCardinalDynArray TXiRelationOrientationNiveau::RelationsDuNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveauOrientation, &TypeRelationON::NumeroNiveau, ANiveau, 1);
}

// Compares the nature alone, so the rows of all its levels come back, grouped by level.
TCardinalDynArray TXiRelationOrientationNiveau::RelationsDeLaNature(uint32_t ANature) const {
    return NumerosDeChamp(*FIndexNatureNiveau, &TypeRelationON::NumeroNature, ANature, 1);
}

TCardinalDynArray TXiRelationOrientationNiveau::RelationsDeNatureEtNiveau(uint32_t ANature,
                                                                          uint32_t ANiveau) const {
    // Both fields of the index are compared, so no field count is given. The orientation stays 0
    // and plays no part in the search.
    const TypeRelationON cle{0, ANiveau, 0, ANature};
    return FIndexNatureNiveau->NumerosDeCle(&cle);
}

uint32_t TXiRelationOrientationNiveau::GetNumeroOrientation(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationON::NumeroOrientation);
}

uint32_t TXiRelationOrientationNiveau::GetNumeroNature(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationON::NumeroNature);
}

uint32_t TXiRelationOrientationNiveau::GetNumeroNiveau(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationON::NumeroNiveau);
}

// Each orientation appears once, since the level is fixed and the pair is unique. The order is
// that of the orientation numbers, not of their labels.
TypeListeCardinal TXiRelationOrientationNiveau::OrientationsDuNiveau(uint32_t ANiveau) const {
    TypeListeCardinal r;
    for (const uint32_t n : RelationsDuNiveau(ANiveau)) r.Append(Get(n)->NumeroOrientation);
    return r;
}

// Gathers links in a set, so an orientation given twice in the input adds nothing the second time.
// An empty input gives an empty set.
TypeEnsembleCardinal TXiRelationOrientationNiveau::RelationsDesOrientations(
    std::span<const uint32_t> AOrientations) const {
    TypeEnsembleCardinal r;
    for (const uint32_t o : AOrientations) r.Add(RelationsDeLOrientation(o));
    r.Remove(0);
    return r;
}

// AChamp selects the field to collect, which lets levels and natures share this loop. Numbers with
// no row are skipped, and equal values merge: three links at levels 4, 4 and 6 give the set 4, 6.
TypeEnsembleCardinal
TXiRelationOrientationNiveau::ChampsDes(const TypeEnsembleCardinal &ARelations,
                                        uint32_t TypeRelationON::*AChamp) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ARelations)
        if (const TypeRelationON *relation = Get(n)) r.Add(relation->*AChamp);
    return r;
}

TypeEnsembleCardinal TXiRelationOrientationNiveau::NiveauxDesOrientations(
    std::span<const uint32_t> AOrientations) const {
    return ChampsDes(RelationsDesOrientations(AOrientations), &TypeRelationON::NumeroNiveau);
}

// ChampsDes does not filter values, so a link whose nature is 0 puts 0 in the result.
TypeEnsembleCardinal TXiRelationOrientationNiveau::NaturesDesOrientations(
    std::span<const uint32_t> AOrientations) const {
    return ChampsDes(RelationsDesOrientations(AOrientations), &TypeRelationON::NumeroNature);
}

TypeEnsembleCardinal TXiRelationOrientationNiveau::RelationsDuNiveauPourOrientations(
    std::span<const uint32_t> AOrientations, uint32_t ANiveau) const {
    TypeEnsembleCardinal r;
    for (const uint32_t o : AOrientations) r.Add(NumeroRelation(ANiveau, o));
    // NumeroRelation gives 0 for an orientation not linked to the level. Removing it once after
    // the loop covers all such misses: links 15, 0 and 22 leave 15 and 22.
    r.Remove(0);
    return r;
}

// Same second stage as NaturesDesOrientations, but at most one link for each orientation feeds it,
// since the level is fixed.
TypeEnsembleCardinal TXiRelationOrientationNiveau::NaturesDuNiveauPourOrientations(
    std::span<const uint32_t> AOrientations, uint32_t ANiveau) const {
    return ChampsDes(RelationsDuNiveauPourOrientations(AOrientations, ANiveau),
                     &TypeRelationON::NumeroNature);
}

TypeListeCardinal
TXiRelationOrientationNiveau::OrientationsTrieesDe(const TCardinalDynArray &ARelations) const {
    TCardinalDynArray orientations;
    for (const uint32_t n : ARelations) orientations.append(Get(n)->NumeroOrientation);
    // The same array is passed as source and result, so the sorted numbers replace the unsorted
    // ones before the list is built from them.
    FOrientations.IndexLibelle().TrierNumeros(orientations, orientations, true);
    return TypeListeCardinal(
        std::span<const uint32_t>(orientations.constData(), size_t(orientations.size())));
}

// An orientation linked at two levels under the same nature is collected twice before the sort.
TypeListeCardinal TXiRelationOrientationNiveau::OrientationsDeLaNature(uint32_t ANature) const {
    return OrientationsTrieesDe(RelationsDeLaNature(ANature));
}

TypeListeCardinal
TXiRelationOrientationNiveau::OrientationsDeNatureEtNiveau(uint32_t ANature,
                                                           uint32_t ANiveau) const {
    // With the level fixed as well, the unique pair ensures that each orientation is collected
    // once.
    return OrientationsTrieesDe(RelationsDeNatureEtNiveau(ANature, ANiveau));
}
