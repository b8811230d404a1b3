#include "school/personnels/RelationProfesseurGEPDisciplineGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
// Durations have no comparer of their own: the key orders them as doubles.
int32_t ComparerApportsHoraires(const void *A, const void *B) {
    int32_t r = 0;
    TypeDuree::ComparerDureeExact(*static_cast<const TypeDuree *>(A),
                                  *static_cast<const TypeDuree *>(B), r);
    return r;
}
} // namespace

TXiRelationProfesseurGEPDisciplineGEP_Base::TXiRelationProfesseurGEPDisciplineGEP_Base(
    TXiDisciplineGEP &ADisciplines, TXiProfesseurGEP &AProfesseurs)
    : TXiClientServeur(u"TXiRelationProfesseurGEPDisciplineGEP"_s), FDisciplines(ADisciplines),
      FProfesseurs(AProfesseurs) {
    DefinirComparateurChamp(*this, u"ApportHoraire"_s, &ComparerApportsHoraires);
    FIndexProfesseurDiscipline =
        CreerIndex(true, {u"NumeroProfesseurGEP"_s, u"NumeroDisciplineGEP"_s});
    FIndexDisciplineProfesseur =
        CreerIndex(false, {u"NumeroDisciplineGEP"_s, u"NumeroProfesseurGEP"_s});
    FIndexProfesseurApport = CreerIndex(false, {u"NumeroProfesseurGEP"_s, u"!ApportHoraire"_s});
    for (auto *index : {FIndexProfesseurDiscipline, FIndexDisciplineProfesseur})
        Referencements().ProposerIndex(*index);
}

void TXiRelationProfesseurGEPDisciplineGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDisciplineGEP"_s}, &FDisciplines, false);
    DeclarerReferencement({u"NumeroProfesseurGEP"_s}, &FProfesseurs, false);
}

uint32_t TXiRelationProfesseurGEPDisciplineGEP::NumeroRelation(uint32_t AProfesseur,
                                                               uint32_t ADiscipline) const {
    const TypeRelationProfesseurGEPDisciplineGEP cle{AProfesseur, ADiscipline, 0};
    return FIndexProfesseurDiscipline->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationProfesseurGEPDisciplineGEP::RelationsDeDiscipline(uint32_t ADiscipline) const {
    return NumerosDeChamp(*FIndexDisciplineProfesseur,
                          &TypeRelationProfesseurGEPDisciplineGEP::NumeroDisciplineGEP, ADiscipline,
                          1);
}

TCardinalDynArray
TXiRelationProfesseurGEPDisciplineGEP::RelationsDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseurApport,
                          &TypeRelationProfesseurGEPDisciplineGEP::NumeroProfesseurGEP, AProfesseur,
                          1);
}

TCardinalDynArray
TXiRelationProfesseurGEPDisciplineGEP::ProfesseursDeDiscipline(uint32_t ADiscipline) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeDiscipline(ADiscipline))
        r.append(Get(n)->NumeroProfesseurGEP);
    return r;
}
