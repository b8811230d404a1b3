#include "school/personnels/RelationInspecteurDiscipline.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationInspecteurDiscipline;

TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base(
    TXiDiscipline &ADisciplines, TXiInspecteurPedagogique &AInspecteurs)
    : TXiClientServeur(u"TXiRelationInspecteurDiscipline"_s), FDisciplines(ADisciplines),
      FInspecteurs(AInspecteurs) {
    FIndexInspecteurDiscipline = CreerIndex(true, {u"NumeroInspecteur"_s, u"NumeroDiscipline"_s});
    FIndexDisciplineInspecteur = CreerIndex(false, {u"NumeroDiscipline"_s, u"NumeroInspecteur"_s});
}

void TXiRelationInspecteurDiscipline_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDiscipline"_s}, &FDisciplines, false);
    DeclarerReferencement({u"NumeroInspecteur"_s}, &FInspecteurs, false);
}

TCardinalDynArray TXiRelationInspecteurDiscipline::DInspecteur(uint32_t AInspecteur) const {
    return NumerosDeChamp(*FIndexInspecteurDiscipline, &TypeRelation::NumeroInspecteur, AInspecteur,
                          1);
}

TCardinalDynArray TXiRelationInspecteurDiscipline::DeDiscipline(uint32_t ADiscipline) const {
    return NumerosDeChamp(*FIndexDisciplineInspecteur, &TypeRelation::NumeroDiscipline, ADiscipline,
                          1);
}
