/*
 * Links teachers to allowances and finds the links by pair, by teacher or by allowance. The unique
 * pair index answers both the exact lookup and the list of a teacher, while a single-field index
 * covers the allowance side. The value stored in a link is part of neither index and is not read
 * by these lookups.
 */
#include "school/professeurs/RelationProfesseurIndemnite.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationProfesseurIndemnite;

TXiRelationProfesseurIndemnite_Base::TXiRelationProfesseurIndemnite_Base(
    TXiIndemnite &AIndemnites, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationProfesseurIndemnite"_s), FIndemnites(AIndemnites),
      FProfesseurs(AProfesseurs) {
    FIndexProfesseurIndemnite = CreerIndex(true, {u"NumeroProfesseur"_s, u"NumeroIndemnite"_s});
    FIndexIndemnite = CreerIndex(false, {u"NumeroIndemnite"_s});
    Referencements().ProposerIndex(*FIndexProfesseurIndemnite);
    Referencements().ProposerIndex(*FIndexIndemnite);
}

void TXiRelationProfesseurIndemnite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroIndemnite"_s}, &FIndemnites, false);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
}

uint32_t TXiRelationProfesseurIndemnite::NumeroRelation(uint32_t AProfesseur,
                                                        uint32_t AIndemnite) const {
    // Ident and Valeur stay 0, as the index compares neither.
    TypeRelation cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroIndemnite = AIndemnite;
    return FIndexProfesseurIndemnite->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationProfesseurIndemnite::RelationsDeLIndemnite(uint32_t AIndemnite) const {
    // The index has a single field, so no count of leading fields is passed, unlike the search by
    // teacher below.
    return NumerosDeChamp(*FIndexIndemnite, &TypeRelation::NumeroIndemnite, AIndemnite);
}

TCardinalDynArray
TXiRelationProfesseurIndemnite::RelationsDuProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseurIndemnite, &TypeRelation::NumeroProfesseur, AProfesseur,
                          1);
}

TCardinalDynArray
TXiRelationProfesseurIndemnite::IndemnitesDuProfesseur(uint32_t AProfesseur) const {
    TCardinalDynArray r = RelationsDuProfesseur(AProfesseur);
    // Each link number gives way to its allowance in the same array; the unique pair means that no
    // allowance is repeated.
    for (uint32_t &n : r) n = Get(n)->NumeroIndemnite;
    return r;
}
