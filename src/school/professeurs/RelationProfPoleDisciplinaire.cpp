/*
 * Links teachers to disciplinary poles through a table whose two indexes hold the same pair of
 * fields in opposite orders, so that rows can be listed from either side. The constructor creates
 * the indexes, the two declaration overrides add the references and the refused teacher, and the
 * lookups turn a pole or a teacher into row numbers. ProfesseursDePole goes one step further and
 * reads the teacher out of each row.
 */
#include "school/professeurs/RelationProfPoleDisciplinaire.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationProfPoleDisciplinaire;

TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base(
    TXiPoleDisciplinaire &APoles, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationProfPoleDisciplinaire"_s), FPoles(APoles),
      FProfesseurs(AProfesseurs) {
    FIndexPoleProf = CreerIndex(true, {u"NumeroPole"_s, u"NumeroProf"_s});
    FIndexProfPole = CreerIndex(false, {u"NumeroProf"_s, u"NumeroPole"_s});
    Referencements().ProposerIndex(*FIndexPoleProf);
    Referencements().ProposerIndex(*FIndexProfPole);
}

void TXiRelationProfPoleDisciplinaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPole"_s}, &FPoles, false);
    DeclarerReferencement({u"NumeroProf"_s}, &FProfesseurs, false);
}

void TXiRelationProfPoleDisciplinaire_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // When the number is 0, nothing is added to the inherited declarations.
    if (const uint32_t vide = FProfesseurs.NumeroProfesseurVide())
        DeclarerValeurInterdite(u"NumeroProf"_s, vide);
}

uint32_t TXiRelationProfPoleDisciplinaire::NumeroRelation(uint32_t APole, uint32_t AProf) const {
    // Filled by position in the order of the struct (Ident, NumeroProf, NumeroPole), the reverse
    // of the parameters: pole 3 and teacher 12 give {0, 12, 3}.
    const TypeRelation cle{0, AProf, APole};
    return FIndexPoleProf->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationProfPoleDisciplinaire::RelationsDePole(uint32_t APole) const {
    return NumerosDeChamp(*FIndexPoleProf, &TypeRelation::NumeroPole, APole, 1);
}

TCardinalDynArray TXiRelationProfPoleDisciplinaire::RelationsDeProfesseur(uint32_t AProf) const {
    return NumerosDeChamp(*FIndexProfPole, &TypeRelation::NumeroProf, AProf, 1);
}

TCardinalDynArray TXiRelationProfPoleDisciplinaire::ProfesseursDePole(uint32_t APole) const {
    TCardinalDynArray r = RelationsDePole(APole);
    // Row numbers are replaced in place, which keeps the index order; each number must still have
    // its row, since Get is dereferenced directly.
    for (uint32_t &n : r) n = Get(n)->NumeroProf;
    return r;
}
