/*
 * Links school levels to competence stages in a table with one row per pair, and answers lookups
 * from either side. The constructor builds the two indexes that the lookups read and offers them
 * to the reference mechanism. Pair and level lookups share the unique index, stage lookups use the
 * second one. The national stage of a level takes another path: it is worked out from the origins
 * of levels and stages, without reading a row of this table.
 */
#include "school/notation/RelationNiveauPalier.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <utility>

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationNiveauPalier;

TXiRelationNiveauPalier_Base::TXiRelationNiveauPalier_Base(TXiNiveau &ANiveaux, TXiPalier &APaliers)
    : TXiClientServeur(u"TXiRelationNiveauPalier"_s), FNiveaux(ANiveaux), FPaliers(APaliers) {
    FIndexNiveauPalier = CreerIndex(true, {u"NumeroNiveau"_s, u"NumeroPalier"_s});
    FIndexPalier = CreerIndex(false, {u"NumeroPalier"_s});
    Referencements().ProposerIndex(*FIndexNiveauPalier);
    Referencements().ProposerIndex(*FIndexPalier);
}

void TXiRelationNiveauPalier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
    DeclarerReferencement({u"NumeroPalier"_s}, &FPaliers, false);
}

uint32_t TXiRelationNiveauPalier::NumeroRelationNiveauPalier(uint32_t ANiveau,
                                                             uint32_t APalier) const {
    TypeRelation cle{};
    cle.NumeroNiveau = ANiveau;
    cle.NumeroPalier = APalier;
    return FIndexNiveauPalier->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationNiveauPalier::NumerosRelationsDePalier(uint32_t APalier) const {
    return NumerosDeChamp(*FIndexPalier, &TypeRelation::NumeroPalier, APalier);
}

TCardinalDynArray TXiRelationNiveauPalier::PaliersDuNiveau(uint32_t ANiveau) const {
    TCardinalDynArray r;
    // The unique key orders a level's rows by stage number.
    for (const uint32_t n :
         NumerosDeChamp(*FIndexNiveauPalier, &TypeRelation::NumeroNiveau, ANiveau, 1))
        r.append(Get(n)->NumeroPalier);
    return r;
}

uint32_t TXiRelationNiveauPalier::PalierDeNiveau(uint32_t ANiveau) const {
    // A level is recognised by its creation origin. For the level whose origin is OCN_Pre_CM1, the
    // fourth pair matches and the result is the number of the OCPA_Cycle3 stage.
    static constexpr std::pair<TypeOrigineCreationNiveau, TypeOrigineCreationPalier> Table[] = {
        {OCN_Pre_CP, OCPA_Cycle2},   {OCN_Pre_CE1, OCPA_Cycle2},  {OCN_Pre_CE2, OCPA_Cycle2},
        {OCN_Pre_CM1, OCPA_Cycle3},  {OCN_Pre_CM2, OCPA_Cycle3},  {OCN_Pre_6EME, OCPA_Cycle3},
        {OCN_Pre_5EME, OCPA_Cycle4}, {OCN_Pre_4EME, OCPA_Cycle4}, {OCN_Pre_3EME, OCPA_Cycle4},
        {OCN_Pre_2ND, OCPA_Lycee},   {OCN_Pre_1ERE, OCPA_Lycee},  {OCN_Pre_TERMINALE, OCPA_Lycee}};
    // A missing national level answers 0: level 0 must not match it.
    if (ANiveau == 0) return 0;
    // The first match ends the search, so a missing stage is returned as is.
    for (const auto &[niveau, palier] : Table)
        if (FNiveaux.NumeroNiveauDOrigine(niveau) == ANiveau)
            return FPaliers.PalierDOrigine(palier);
    return 0;
}
