/*
 * Records the subjects in which a teacher may stand in for a colleague, and tells whether one
 * teacher or a group can do so for a given subject. Two indexes serve the two directions, from
 * teacher to subjects and from subject to teachers. The row readers look at the stored links
 * alone, while the yes-or-no tests also require the potential-substitute flag held by the teacher
 * table, so the two can disagree on the same teacher.
 */
#include "school/professeurs/RelationRemplacantMatiere.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationRemplacantMatiere;

TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base(TXiMatiere &AMatieres,
                                                                     TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationRemplacantMatiere"_s), FMatieres(AMatieres),
      FProfesseurs(AProfesseurs) {
    // Unique, so a teacher has a subject once; the second index holds the same columns reversed
    // and needs no uniqueness of its own.
    FIndexRemplacantMatiere = CreerIndex(true, {u"NumeroRemplacant"_s, u"NumeroMatiere"_s});
    FIndexMatiereRemplacant = CreerIndex(false, {u"NumeroMatiere"_s, u"NumeroRemplacant"_s});
    Referencements().ProposerIndex(*FIndexRemplacantMatiere);
    Referencements().ProposerIndex(*FIndexMatiereRemplacant);
}

void TXiRelationRemplacantMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroRemplacant"_s}, &FProfesseurs, false);
}

void TXiRelationRemplacantMatiere_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // The two placeholders are handled apart: a table that gives 0 adds no restriction, and the
    // other one is still declared.
    if (const uint32_t vide = FMatieres.NumeroMatiereVide())
        DeclarerValeurInterdite(u"NumeroMatiere"_s, vide);
    if (const uint32_t vide = FProfesseurs.NumeroProfesseurVide())
        DeclarerValeurInterdite(u"NumeroRemplacant"_s, vide);
}

uint32_t TXiRelationRemplacantMatiere::NumeroRelation(uint32_t ARemplacant,
                                                      uint32_t AMatiere) const {
    // The values follow the field order of the record. Both are plain uint32_t, so swapping them
    // would compile and search for the wrong pair.
    const TypeRelation cle{0, ARemplacant, AMatiere};
    return FIndexRemplacantMatiere->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationRemplacantMatiere::RelationsDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiereRemplacant, &TypeRelation::NumeroMatiere, AMatiere, 1);
}

TCardinalDynArray TXiRelationRemplacantMatiere::RelationsDeRemplacant(uint32_t ARemplacant) const {
    return NumerosDeChamp(*FIndexRemplacantMatiere, &TypeRelation::NumeroRemplacant, ARemplacant,
                          1);
}

TCardinalDynArray TXiRelationRemplacantMatiere::MatieresDeRemplacant(uint32_t ARemplacant) const {
    TCardinalDynArray r = RelationsDeRemplacant(ARemplacant);
    // Each row number is overwritten in place by its subject. The index sorts one teacher's rows
    // by subject and allows no repeat, so the result needs neither sorting nor removal of
    // duplicates.
    for (uint32_t &n : r) n = Get(n)->NumeroMatiere;
    return r;
}

bool TXiRelationRemplacantMatiere::EstRemplacantDeMatiere(uint32_t ARemplacant,
                                                          uint32_t AMatiere) const {
    // A number without a row in the teacher table is judged by the default record instead of being
    // refused outright.
    const TypeProfesseur *prof = FProfesseurs.Get(ARemplacant);
    const bool potentiel = prof ? prof->RemplacantPotentiel
                                : LigneOuParDefaut(FProfesseurs, ARemplacant).RemplacantPotentiel;
    // With the flag off the relation index is not consulted, and an existing row does not change
    // the answer.
    return potentiel && NumeroRelation(ARemplacant, AMatiere) != 0;
}

bool TXiRelationRemplacantMatiere::TousRemplacantsDeMatiere(std::span<const uint32_t> ARemplacants,
                                                            uint32_t AMatiere) const {
    // std::all_of is true on an empty range, so without the first test an empty group would pass
    // as able to replace.
    return !ARemplacants.empty() &&
           std::all_of(ARemplacants.begin(), ARemplacants.end(),
                       [&](uint32_t P) { return EstRemplacantDeMatiere(P, AMatiere); });
}

bool TXiRelationRemplacantMatiere::UnRemplacantDeMatiere(std::span<const uint32_t> ARemplacants,
                                                         uint32_t AMatiere) const {
    // An empty group gives false by itself here, and the search stops at the first teacher who
    // qualifies.
    return std::any_of(ARemplacants.begin(), ARemplacants.end(),
                       [&](uint32_t P) { return EstRemplacantDeMatiere(P, AMatiere); });
}
