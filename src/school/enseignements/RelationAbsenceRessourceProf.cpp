#include "school/enseignements/RelationAbsenceRessourceProf.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationAbsenceRessourceProf_Base::TXiRelationAbsenceRessourceProf_Base(
    TXiAbsenceRessource &AAbsences, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationAbsenceRessourceProf"_s), FAbsences(AAbsences),
      FProfesseurs(AProfesseurs) {
    FIndexAbsenceProf = CreerIndex(true, {u"NumeroAbsenceRessource"_s, u"NumeroProf"_s});
    FIndexProfAbsence = CreerIndex(false, {u"NumeroProf"_s, u"NumeroAbsenceRessource"_s});
    Referencements().ProposerIndex(*FIndexAbsenceProf);
    Referencements().ProposerIndex(*FIndexProfAbsence);
}

void TXiRelationAbsenceRessourceProf_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAbsenceRessource"_s}, &FAbsences, false);
    DeclarerReferencement({u"NumeroProf"_s}, &FProfesseurs, false);
}

uint32_t TXiRelationAbsenceRessourceProf::NumeroRelation(uint32_t AAbsence, uint32_t AProf) const {
    const TypeRelationAbsenceRessourceProf cle{0, AAbsence, AProf};
    return FIndexAbsenceProf->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationAbsenceRessourceProf::RelationsDeAbsence(uint32_t AAbsence) const {
    return NumerosDeChamp(*FIndexAbsenceProf,
                          &TypeRelationAbsenceRessourceProf::NumeroAbsenceRessource, AAbsence, 1);
}

TCardinalDynArray TXiRelationAbsenceRessourceProf::RelationsDeProf(uint32_t AProf) const {
    return NumerosDeChamp(*FIndexProfAbsence, &TypeRelationAbsenceRessourceProf::NumeroProf, AProf,
                          1);
}

TCardinalDynArray TXiRelationAbsenceRessourceProf::ProfsDeAbsence(uint32_t AAbsence) const {
    TCardinalDynArray profs;
    if (!EstGenreAbsenceDeClasse(FAbsences.GetExistant(AAbsence).GenreRessource)) return profs;
    for (const uint32_t n : RelationsDeAbsence(AAbsence)) profs.append(Get(n)->NumeroProf);
    return profs;
}
