/*
 * Keeps the levels each teacher teaches, with their rank in Ordre. One unique index finds the link
 * of a teacher and level, while two others place Ordre right after the searched field so that
 * lists come back already ranked.
 */
#include "school/professeurs/RelationProfNiveau.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationProfNiveau;

TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base(TXiNiveau &ANiveaux,
                                                       TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationProfNiveau"_s), FNiveaux(ANiveaux), FProfesseurs(AProfesseurs) {
    FIndexProfNiveau = CreerIndex(true, {u"NumeroProf"_s, u"NumeroNiveau"_s});
    FIndexNiveauOrdre = CreerIndex(false, {u"NumeroNiveau"_s, u"Ordre"_s, u"NumeroProf"_s});
    // Not offered to Referencements: FIndexProfNiveau, which is, already starts with NumeroProf.
    FIndexProfOrdre = CreerIndex(false, {u"NumeroProf"_s, u"Ordre"_s, u"NumeroNiveau"_s});
    Referencements().ProposerIndex(*FIndexProfNiveau);
    Referencements().ProposerIndex(*FIndexNiveauOrdre);
}

void TXiRelationProfNiveau_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
    DeclarerReferencement({u"NumeroProf"_s}, &FProfesseurs, false);
}

void TXiRelationProfNiveau_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t vide = FProfesseurs.NumeroProfesseurVide())
        DeclarerValeurInterdite(u"NumeroProf"_s, vide);
}

uint32_t TXiRelationProfNiveau::NumeroRelation(uint32_t AProf, uint32_t ANiveau) const {
    // Only the two indexed fields are set; the braces zero the other numbers.
    TypeRelation cle{};
    cle.NumeroProf = AProf;
    cle.NumeroNiveau = ANiveau;
    return FIndexProfNiveau->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationProfNiveau::RelationsDeNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveauOrdre, &TypeRelation::NumeroNiveau, ANiveau, 1);
}

TCardinalDynArray TXiRelationProfNiveau::RelationsDeProfesseur(uint32_t AProf) const {
    // FIndexProfNiveau would sort by level number instead. With level 4 at Ordre 2 and level 7 at
    // Ordre 1, this index lists level 7 first.
    return NumerosDeChamp(*FIndexProfOrdre, &TypeRelation::NumeroProf, AProf, 1);
}
