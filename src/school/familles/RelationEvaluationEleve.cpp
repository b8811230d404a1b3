#include "school/familles/RelationEvaluationEleve.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLigne = TypeRelationEvaluationEleve;

TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base(
    TXiEleve &AEleves, TXiNiveauDAcquisition &ANiveaux, TXiRelationEvaluationSousItem &ARelations)
    : TXiClientServeur(u"TXiRelationEvaluationEleve"_s), FEleves(AEleves), FNiveaux(ANiveaux),
      FRelations(ARelations) {
    const QString relation = u"NumeroRelationEvaluationSousItem"_s, eleve = u"NumeroEleve"_s;
    FIndexRelationEleve = CreerIndex(true, {relation, eleve});
    FIndexEleveRelation = CreerIndex(false, {eleve, relation});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveauDAcquisition"_s});
    Referencements().ProposerIndex(*FIndexRelationEleve);
    Referencements().ProposerIndex(*FIndexEleveRelation);
    Referencements().ProposerIndex(*FIndexNiveau);
}

void TXiRelationEvaluationEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroNiveauDAcquisition"_s}, &FNiveaux, true);
    DeclarerReferencement({u"NumeroRelationEvaluationSousItem"_s}, &FRelations, false);
}

uint32_t TXiRelationEvaluationEleve::NumeroDeCle(uint32_t ARelation, uint32_t AEleve) const {
    TypeLigne cle{};
    cle.NumeroRelationEvaluationSousItem = ARelation;
    cle.NumeroEleve = AEleve;
    return FIndexRelationEleve->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationEvaluationEleve::RelationsDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveRelation, &TypeLigne::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiRelationEvaluationEleve::RelationsDeNiveauDAcquisition(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeLigne::NumeroNiveauDAcquisition, ANiveau, 1);
}

TCardinalDynArray TXiRelationEvaluationEleve::RelationsDeRelationESI(uint32_t ARelation) const {
    return NumerosDeChamp(*FIndexRelationEleve, &TypeLigne::NumeroRelationEvaluationSousItem,
                          ARelation, 1);
}

TypeEnsembleCardinal TXiRelationEvaluationEleve::ElevesDeRelation(uint32_t ARelation) const {
    TypeEnsembleCardinal r;
    for (const uint32_t ligne : RelationsDeRelationESI(ARelation)) r.Add(Get(ligne)->NumeroEleve);
    return r;
}

TCardinalDynArray TXiRelationEvaluationEleve::RelationsESIDEleve(uint32_t AEleve) const {
    TCardinalDynArray r;
    for (const uint32_t ligne : RelationsDEleve(AEleve))
        r.append(Get(ligne)->NumeroRelationEvaluationSousItem);
    return r;
}

TCardinalDynArray
TXiRelationEvaluationEleve::LignesDEvaluation(TypeGenreEvaluation AGenreEvaluation,
                                              uint32_t AEvaluation) const {
    // Each pupil has one row per item, so the items' rows never repeat.
    TCardinalDynArray r;
    for (const uint32_t relation : FRelations.RelationsDEvaluation(AEvaluation, AGenreEvaluation))
        r.append(RelationsDeRelationESI(relation));
    return r;
}

TypeEnsembleCardinal TXiRelationEvaluationEleve::ElevesDeEvaluation(uint32_t AEvaluation) const {
    TypeEnsembleCardinal r;
    for (const uint32_t ligne : LignesDEvaluation(tGE_Evaluation, AEvaluation))
        r.Add(Get(ligne)->NumeroEleve);
    return r;
}

uint32_t TXiRelationEvaluationEleve::NiveauDAcquisition(uint32_t ARelation, uint32_t AEleve) const {
    return NiveauDAcquisitionDeLigne(NumeroDeCle(ARelation, AEleve));
}

uint32_t TXiRelationEvaluationEleve::NiveauDAcquisitionDeLigne(uint32_t ALigne) const {
    return ChampOu(Get(ALigne), &TypeLigne::NumeroNiveauDAcquisition);
}

uint32_t TXiRelationEvaluationEleve::NumeroEleveDeLigne(uint32_t ALigne) const {
    return ChampOu(Get(ALigne), &TypeLigne::NumeroEleve);
}

uint32_t TXiRelationEvaluationEleve::RelationESIDeLigne(uint32_t ALigne) const {
    return ChampOu(Get(ALigne), &TypeLigne::NumeroRelationEvaluationSousItem);
}

uint32_t TXiRelationEvaluationEleve::CompetenceDeLigne(uint32_t ALigne) const {
    return FRelations.CompetenceDeRelation(RelationESIDeLigne(ALigne));
}

uint32_t TXiRelationEvaluationEleve::EvaluationDeLigne(uint32_t ALigne) const {
    return FRelations.NumeroEvaluationDeRelation(RelationESIDeLigne(ALigne));
}

TypeEnsembleCardinal
TXiRelationEvaluationEleve::RelationsDEleveDeGenre(uint32_t AEleve,
                                                   TypeGenreEvaluation AGenreEvaluation) const {
    TypeEnsembleCardinal r;
    for (const uint32_t ligne : RelationsDEleve(AEleve)) {
        const uint32_t relation = Get(ligne)->NumeroRelationEvaluationSousItem;
        if (FRelations.Get(relation) &&
            FRelations.GenreEvaluationDeRelation(relation) == AGenreEvaluation)
            r.Add(ligne);
    }
    return r;
}

TypeEnsembleCardinal
TXiRelationEvaluationEleve::EvaluationsDEleve(uint32_t AEleve,
                                              TypeGenreEvaluation AGenreEvaluation) const {
    TypeEnsembleCardinal r;
    for (const uint32_t ligne : RelationsDEleveDeGenre(AEleve, AGenreEvaluation))
        r.Add(EvaluationDeLigne(ligne));
    return r;
}

bool TXiRelationEvaluationEleve::NiveauUtiliseParEvaluationCourante(uint32_t ANiveau) const {
    for (const uint32_t ligne : RelationsDeNiveauDAcquisition(ANiveau)) {
        const uint32_t relation = Get(ligne)->NumeroRelationEvaluationSousItem;
        if (FRelations.Get(relation) && !FRelations.EstRelationHistorique(relation)) return true;
    }
    return false;
}
