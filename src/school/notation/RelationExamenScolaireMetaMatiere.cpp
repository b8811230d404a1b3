/*
 * Indexes the links between school exams and subject families, and looks them up by pair, by exam
 * or by family. The pair index guards uniqueness, while a second exam index carries the display
 * rank so that an exam's rows come out in order.
 */
#include "school/notation/RelationExamenScolaireMetaMatiere.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationExamenScolaireMetaMatiere;

TXiRelationExamenScolaireMetaMatiere_Base::TXiRelationExamenScolaireMetaMatiere_Base(
    TXiExamenScolaire &AExamens, TXiMetaMatiere &AMetaMatieres)
    : TXiClientServeur(u"TXiRelationExamenScolaireMetaMatiere"_s), FExamens(AExamens),
      FMetaMatieres(AMetaMatieres) {
    const QString examen = u"NumeroExamenScolaire"_s, meta = u"NumeroMetaMatiere"_s;
    FIndexExamenMeta = CreerIndex(true, {examen, meta});
    // Not unique, so two families of one exam may share a rank.
    FIndexExamenOrdre = CreerIndex(false, {examen, u"Ordre"_s});
    FIndexMeta = CreerIndex(false, {meta});
}

void TXiRelationExamenScolaireMetaMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroExamenScolaire"_s}, &FExamens, false);
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, false);
}

uint32_t
TXiRelationExamenScolaireMetaMatiere::RelationDeExamenEtMetaMatiere(uint32_t AExamen,
                                                                    uint32_t AMetaMatiere) const {
    // The rank and the other fields stay at 0, as the index compares just the exam and the family.
    TypeRelation cle{};
    cle.NumeroExamenScolaire = AExamen;
    cle.NumeroMetaMatiere = AMetaMatiere;
    return FIndexExamenMeta->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationExamenScolaireMetaMatiere::RelationsDeExamen(uint32_t AExamen) const {
    // Reads the rank index, not the pair index, which would return the families by their number.
    // Ranks 2, 1, 3 come back as 1, 2, 3.
    return NumerosDeChamp(*FIndexExamenOrdre, &TypeRelation::NumeroExamenScolaire, AExamen, 1);
}

TCardinalDynArray
TXiRelationExamenScolaireMetaMatiere::RelationsDeMetaMatiere(uint32_t AMetaMatiere) const {
    return NumerosDeChamp(*FIndexMeta, &TypeRelation::NumeroMetaMatiere, AMetaMatiere);
}
