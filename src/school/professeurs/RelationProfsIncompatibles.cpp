/*
 * Keeps the pairs of teachers who must not share a teaching team and answers questions about them
 * from either side. Two indexes over the same columns, in opposite orders, find a teacher as first
 * or as second of a pair, and the wider queries merge the two results. The search for a pair puts
 * the smaller number first, so it relies on rows having been stored that way.
 */
#include "school/professeurs/RelationProfsIncompatibles.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base(TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationProfsIncompatibles"_s), FProfesseurs(AProfesseurs) {
    // Unique on the ordered pair: (7, 12) can be there once, but (12, 7) would be a different key.
    FIndexProf1Prof2 = CreerIndex(true, {u"NumeroProf1"_s, u"NumeroProf2"_s});
    FIndexProf2Prof1 = CreerIndex(false, {u"NumeroProf2"_s, u"NumeroProf1"_s});
    Referencements().ProposerIndex(*FIndexProf1Prof2);
    Referencements().ProposerIndex(*FIndexProf2Prof1);
}

void TXiRelationProfsIncompatibles_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroProf1"_s}, &FProfesseurs, false);
    DeclarerReferencement({u"NumeroProf2"_s}, &FProfesseurs, false);
}

void TXiRelationProfsIncompatibles_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // When the teacher table gives 0 there is no placeholder to refuse, and neither field gets a
    // forbidden value.
    if (const uint32_t vide = FProfesseurs.PremierProfesseurReserve()) {
        DeclarerValeurInterdite(u"NumeroProf1"_s, vide);
        DeclarerValeurInterdite(u"NumeroProf2"_s, vide);
    }
}

uint32_t TXiRelationProfsIncompatibles::NumeroRelationOrdonnee(uint32_t AProf1,
                                                               uint32_t AProf2) const {
    // The index compares the two teacher fields alone, so the 0 given as Ident plays no part in
    // the match.
    const TypeRelationProfsIncompatibles cle{0, AProf1, AProf2};
    return FIndexProf1Prof2->NumeroDeCle(&cle);
}

uint32_t TXiRelationProfsIncompatibles::NumeroRelation(uint32_t AProfA, uint32_t AProfB) const {
    // Asked for (12, 7), this looks up (7, 12); a row stored as (12, 7) would not be found.
    return NumeroRelationOrdonnee(std::min(AProfA, AProfB), std::max(AProfA, AProfB));
}

TCardinalDynArray TXiRelationProfsIncompatibles::RelationsEnPremier(uint32_t AProfesseur) const {
    // The final 1 limits the match to the leading field of the index and leaves the other teacher
    // free.
    return NumerosDeChamp(*FIndexProf1Prof2, &TypeRelationProfsIncompatibles::NumeroProf1,
                          AProfesseur, 1);
}

TCardinalDynArray TXiRelationProfsIncompatibles::RelationsEnSecond(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProf2Prof1, &TypeRelationProfsIncompatibles::NumeroProf2,
                          AProfesseur, 1);
}

TypeEnsembleCardinal
TXiRelationProfsIncompatibles::RelationsDuProfesseur(uint32_t AProfesseur) const {
    TypeEnsembleCardinal r(RelationsEnPremier(AProfesseur));
    // A self pair comes out of both lists under the same row number, which the set merges.
    r.Add(RelationsEnSecond(AProfesseur));
    return r;
}

TypeEnsembleCardinal
TXiRelationProfsIncompatibles::ProfesseursIncompatibles(uint32_t AProfesseur,
                                                        bool AGarderLuiMeme) const {
    TypeEnsembleCardinal r;
    // For teacher 7, rows (3, 7), (7, 7) and (7, 9) give 3, 7 and 9; the 7 is then dropped unless
    // the caller keeps it.
    for (const uint32_t n : RelationsDuProfesseur(AProfesseur))
        if (const TypeRelationProfsIncompatibles *ligne = Get(n))
            r.Add(ligne->NumeroProf1 == AProfesseur ? ligne->NumeroProf2 : ligne->NumeroProf1);
    if (!AGarderLuiMeme) r.Remove(AProfesseur);
    return r;
}

int32_t TXiRelationProfsIncompatibles::NombreRelations(uint32_t AProfesseur) const {
    // The sizes are added without merging: for teacher 7, rows (3, 7) and (7, 7) give 1 + 2 = 3.
    return int32_t(RelationsEnPremier(AProfesseur).size() + RelationsEnSecond(AProfesseur).size());
}

bool TXiRelationProfsIncompatibles::EstIncompatibleAvecLuiMeme(uint32_t AProfesseur) const {
    return NumeroRelation(AProfesseur, AProfesseur) != 0;
}

bool TXiRelationProfsIncompatibles::AUnProfesseurIncompatible(uint32_t AProfesseur) const {
    // The self pair is counted through both keys: two rows' worth for one row.
    return NombreRelations(AProfesseur) > (EstIncompatibleAvecLuiMeme(AProfesseur) ? 1 : 0);
}
