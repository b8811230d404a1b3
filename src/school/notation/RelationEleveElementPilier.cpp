/*
 * Builds the indexes of the table holding pupils' results on pillar elements, and answers lookups
 * from them. The constructor creates the indexes by field name, and DeclarerReferencements ties
 * the number fields to the tables received at construction. The lookups turn a full key or one
 * field value into row numbers; the accessors at the end go the other way, from a row number to
 * one field of the row read through Get.
 */
#include "school/notation/RelationEleveElementPilier.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationEleveElementPilier;

TXiRelationEleveElementPilier_Base::TXiRelationEleveElementPilier_Base(
    TXiElementPilierDeCompetence &AElements, TXiEleve &AEleves, TXiNiveauDAcquisition &ANiveaux,
    TXiRelationElevePilierDeCompetence &ARelationsPilier)
    : TXiClientServeur(u"TXiRelationEleveElementPilier"_s), FElements(AElements), FEleves(AEleves),
      FNiveaux(ANiveaux), FRelationsPilier(ARelationsPilier) {
    const QString eleve = u"NumeroEleve"_s, element = u"NumeroElementPilier"_s,
                  relation = u"NumeroRelationElevePilier"_s;
    // Uniqueness covers all three fields, so a pupil may have two results on one element when they
    // belong to different pillar results: (12, 5, 40) and (12, 5, 41) can coexist, a second (12,
    // 5, 40) cannot.
    FIndexEleve = CreerIndex(true, {eleve, element, relation});
    FIndexRelationPilier = CreerIndex(false, {relation, eleve, element});
    FIndexElement = CreerIndex(false, {element});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveauDAcquisition"_s});
}

void TXiRelationEleveElementPilier_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroElementPilier"_s}, &FElements, false);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroRelationElevePilier"_s}, &FRelationsPilier, false);
    // The last argument is true just for the level, the one reference here that may stay 0; the
    // three others are required.
    DeclarerReferencement({u"NumeroNiveauDAcquisition"_s}, &FNiveaux, true);
}

uint32_t TXiRelationEleveElementPilier::RelationEleveElementPilier(uint32_t AEleve,
                                                                   uint32_t AElement,
                                                                   uint32_t ARelationPilier) const {
    // Zeroed first, so that the fields outside the key hold no leftover values.
    TypeRelation cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroElementPilier = AElement;
    cle.NumeroRelationElevePilier = ARelationPilier;
    return FIndexEleve->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationEleveElementPilier::RelationsEleveElementDElement(uint32_t AElement) const {
    return NumerosDeChamp(*FIndexElement, &TypeRelation::NumeroElementPilier, AElement);
}

TCardinalDynArray
TXiRelationEleveElementPilier::RelationsEleveElementDEleve(uint32_t AEleve) const {
    // The final 1 limits the comparison to the leading field of the three-field index, leaving
    // element and pillar result free.
    return NumerosDeChamp(*FIndexEleve, &TypeRelation::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiRelationEleveElementPilier::RelationsEleveElementDeNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeRelation::NumeroNiveauDAcquisition, ANiveau);
}

TCardinalDynArray TXiRelationEleveElementPilier::RelationsEleveElementDeRelationPilier(
    uint32_t ARelationPilier) const {
    return NumerosDeChamp(*FIndexRelationPilier, &TypeRelation::NumeroRelationElevePilier,
                          ARelationPilier, 1);
}

TCardinalDynArray
TXiRelationEleveElementPilier::RelationsEleveElementDEleveEtNiveau(uint32_t AEleve,
                                                                   uint32_t ANiveau) const {
    TCardinalDynArray r;
    // No index pairs pupil with level, so the pupil's rows are read and filtered, which keeps
    // their index order.
    for (const uint32_t n : RelationsEleveElementDEleve(AEleve))
        if (Get(n)->NumeroNiveauDAcquisition == ANiveau) r.append(n);
    return r;
}

uint32_t TXiRelationEleveElementPilier::ElementDeRelationEleveElement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroElementPilier);
}

uint32_t TXiRelationEleveElementPilier::NiveauDeRelationEleveElement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroNiveauDAcquisition);
}

TDateTime TXiRelationEleveElementPilier::DateDeRelationEleveElement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::Date);
}

uint32_t
TXiRelationEleveElementPilier::RelationPilierDeRelationEleveElement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroRelationElevePilier);
}
