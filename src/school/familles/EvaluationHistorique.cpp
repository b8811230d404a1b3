#include "school/familles/EvaluationHistorique.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeEval = TypeEvaluationHistorique;

TXiEvaluationHistorique_Base::TXiEvaluationHistorique_Base(TXiMatiere &AMatieres,
                                                           TXiNiveau &ANiveaux, TXiPersonnel &,
                                                           TXiPersonnelHistorique &,
                                                           TXiProfesseur &,
                                                           TXiProfesseurHistorique &)
    : TXiClientServeur(u"TXiEvaluationHistorique"_s), FMatieres(AMatieres), FNiveaux(ANiveaux) {
    FIndexGUID = CreerIndex(true, {u"IdentifiantGUID"_s});
    FIndexAuteurLibelle =
        CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s, u"Libelle"_s});
    FIndexExtraitLibelle = CreerIndex(false, {u"!EstExtrait"_s, u"Libelle"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    FIndexMatiereLVE = CreerIndex(false, {u"NumeroMatiereLVE"_s});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"_s});
    for (auto *i : {FIndexAuteurLibelle, FIndexMatiere, FIndexMatiereLVE, FIndexNiveau})
        Referencements().ProposerIndex(*i);
}

void TXiEvaluationHistorique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroMatiereLVE"_s}, &FMatieres, true);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, false);
}

void TXiEvaluationHistorique::ValeursParDefautDe(TypeEval &ARecord) const {
    TXiEvaluationHistorique_Base::ValeursParDefautDe(ARecord);
    ARecord.EstExtrait = true;
    ARecord.Coefficient = 1;
}

TCardinalDynArray TXiEvaluationHistorique::EvaluationsDeLaMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeEval::NumeroMatiere, AMatiere);
}

TCardinalDynArray TXiEvaluationHistorique::EvaluationsDeLaMatiereLVE(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiereLVE, &TypeEval::NumeroMatiereLVE, AMatiere);
}

TCardinalDynArray TXiEvaluationHistorique::EvaluationsDuNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeEval::NumeroNiveau, ANiveau);
}

TCardinalDynArray
TXiEvaluationHistorique::EvaluationsDeLAuteur(uint32_t AAuteur,
                                              TypeGenreIndividuAuteur AGenre) const {
    TypeEval cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AAuteur;
    return FIndexAuteurLibelle->NumerosDeCle(&cle, 2);
}

bool TXiEvaluationHistorique::EstDUnPersonnel(uint32_t AEvaluation) const {
    const TypeEval *eval = Get(AEvaluation);
    return eval &&
           (eval->GenreIndividu == GIA_Personnel || eval->GenreIndividu == GIA_PersonnelHistorique);
}

uint32_t TXiEvaluationHistorique::NumeroMatiere(uint32_t AEvaluation) const {
    return ChampOu(Get(AEvaluation), &TypeEval::NumeroMatiere);
}

TDateTime TXiEvaluationHistorique::DateValidation(uint32_t AEvaluation) const {
    return ChampOu(Get(AEvaluation), &TypeEval::DateValidation);
}

uint32_t TXiEvaluationHistorique::NumeroIndividu(uint32_t AEvaluation) const {
    return ChampOu(Get(AEvaluation), &TypeEval::NumeroIndividu);
}

int32_t TXiEvaluationHistorique::Coefficient(uint32_t AEvaluation) const {
    return ChampOu(Get(AEvaluation), &TypeEval::Coefficient);
}
