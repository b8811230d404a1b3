/*
 * Keeps the links between imported pupils and imported guardians, and derives legal guardians and
 * siblings from them. The constructor sets a special order for the legal rank, then builds the
 * keys that depend on it. Queries run in layers: links of a pupil, then those that are legal, then
 * their guardians, then the pupils sharing exactly those guardians. The number arrays are often
 * rewritten in place, from link numbers to pupil or guardian numbers.
 */
#include "school/familles/RelationEleveGEPResponsableGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationEleveGEPResponsableGEP;

// Turns 0 into the largest 32-bit value, so ranks 0, 2, 1 sort as 1, 2, 0. The result comes from
// comparisons because an unsigned subtraction would wrap. A and B point at the field itself, not
// at the record.
int32_t ComparerResponsableLegal(const void *A, const void *B) {
    const auto rang = [](const void *P) {
        const uint32_t v = *static_cast<const uint32_t *>(P);
        return v == 0 ? 0xFFFFFFFFu : v;
    };
    const uint32_t a = rang(A), b = rang(B);
    return a < b ? -1 : (a > b ? 1 : 0);
}

TXiRelationEleveGEPResponsableGEP_Base::TXiRelationEleveGEPResponsableGEP_Base(
    TXiEleveGEP &AElevesGEP, TXiLienParente &ALiensParente, TXiResponsableGEP &AResponsablesGEP)
    // No identifier field, hence no ident index.
    : TXiClientServeur(u"TXiRelationEleveGEPResponsableGEP"_s, TypeModeIndexation::modeNonIndexe),
      FElevesGEP(AElevesGEP), FLiensParente(ALiensParente), FResponsablesGEP(AResponsablesGEP) {
    FIndexEleveResponsable = CreerIndex(true, {u"NumeroEleveGEP"_s, u"NumeroResponsableGEP"_s});
    // The pupil as second field makes the links of one guardian come out by ascending pupil
    // number.
    FIndexResponsableEleve = CreerIndex(false, {u"NumeroResponsableGEP"_s, u"NumeroEleveGEP"_s});
    // Before the two keys on it: 0 sorts after the legal ranks.
    DefinirComparateurChamp(*this, u"ResponsableLegal"_s, &ComparerResponsableLegal);
    FIndexEleveLegal = CreerIndex(false, {u"NumeroEleveGEP"_s, u"ResponsableLegal"_s});
    // A leading ! reverses the order of a field, so true comes before false. Between two links of
    // rank 0 and equal responsibility level, the one housing the pupil is listed first; the aids,
    // the payment and then TriParente settle the remaining ties.
    FIndexPresentation = CreerIndex(
        false, {u"NumeroEleveGEP"_s, u"ResponsableLegal"_s, u"NiveauResponsabilite"_s,
                u"!HebergeEleve"_s, u"!PercoitLesAides"_s, u"!Financier"_s, u"TriParente"_s});
    FIndexLienParente = CreerIndex(false, {u"NumeroLienParente"_s});
    for (auto *index : {FIndexEleveResponsable, FIndexResponsableEleve, FIndexLienParente})
        Referencements().ProposerIndex(*index);
}

void TXiRelationEleveGEPResponsableGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument is true on the three numbers because the record allows 0 in each of them.
    DeclarerReferencement({u"NumeroEleveGEP"_s}, &FElevesGEP, true);
    DeclarerReferencement({u"NumeroLienParente"_s}, &FLiensParente, true);
    DeclarerReferencement({u"NumeroResponsableGEP"_s}, &FResponsablesGEP, true);
}

uint32_t TXiRelationEleveGEPResponsableGEP::NumeroLien(uint32_t AEleveGEP,
                                                       uint32_t AResponsableGEP) const {
    TypeLien cle{};
    cle.NumeroEleveGEP = AEleveGEP;
    cle.NumeroResponsableGEP = AResponsableGEP;
    return FIndexEleveResponsable->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationEleveGEPResponsableGEP::LiensDEleve(uint32_t AEleveGEP) const {
    // Matches on the pupil alone; the other fields of the presentation key give the order, which
    // the queries built on this one preserve.
    return NumerosDeChamp(*FIndexPresentation, &TypeLien::NumeroEleveGEP, AEleveGEP, 1);
}

TCardinalDynArray
TXiRelationEleveGEPResponsableGEP::LiensDeResponsable(uint32_t AResponsableGEP) const {
    return NumerosDeChamp(*FIndexResponsableEleve, &TypeLien::NumeroResponsableGEP, AResponsableGEP,
                          1);
}

TCardinalDynArray
TXiRelationEleveGEPResponsableGEP::LiensDeLienParente(uint32_t ALienParente) const {
    return NumerosDeChamp(*FIndexLienParente, &TypeLien::NumeroLienParente, ALienParente);
}

TCardinalDynArray
TXiRelationEleveGEPResponsableGEP::ElevesDeResponsable(uint32_t AResponsableGEP) const {
    TCardinalDynArray r = LiensDeResponsable(AResponsableGEP);
    // Replaces each link number by its pupil number in the same array, which keeps the order of
    // the index.
    for (uint32_t &n : r) n = Get(n)->NumeroEleveGEP;
    return r;
}

// A link of rank 0 still counts as legal when its responsibility level is 1, although the
// presentation key places it after ranks 1 and 2. An unknown link number gives false.
bool TXiRelationEleveGEPResponsableGEP::EstLienLegal(uint32_t ANumeroLien) const {
    const TypeLien *l = Get(ANumeroLien);
    return l &&
           (l->ResponsableLegal == 1 || l->ResponsableLegal == 2 || l->NiveauResponsabilite == 1);
}

// Calling it with true and then with false splits the pupil's links into two lists with no link in
// common and none left out.
TCardinalDynArray TXiRelationEleveGEPResponsableGEP::LiensDEleveLegaux(uint32_t AEleveGEP,
                                                                       bool ALegal) const {
    TCardinalDynArray r;
    for (const uint32_t n : LiensDEleve(AEleveGEP))
        if (EstLienLegal(n) == ALegal) r.append(n);
    return r;
}

TCardinalDynArray TXiRelationEleveGEPResponsableGEP::ResponsablesDEleve(uint32_t AEleveGEP,
                                                                        bool ALegal) const {
    TCardinalDynArray r = LiensDEleveLegaux(AEleveGEP, ALegal);
    for (uint32_t &n : r) n = Get(n)->NumeroResponsableGEP;
    return r;
}

// A link naming guardian 0 (an imported line without one) names nobody: left out, so that
// two pupils without a known legal guardian are not siblings.
TCardinalDynArray
TXiRelationEleveGEPResponsableGEP::ResponsablesLegauxConnus(uint32_t AEleveGEP) const {
    TCardinalDynArray r = ResponsablesDEleve(AEleveGEP, true);
    r.removeAll(0u);
    // Sorting lets FratrieDEleve compare two lists with ==: guardians 9, 4 and 4, 9 both become 4,
    // 9.
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiRelationEleveGEPResponsableGEP::FratrieDEleve(uint32_t AEleveGEP) const {
    const TCardinalDynArray legaux = ResponsablesLegauxConnus(AEleveGEP);
    // Stops before first(), which needs a non-empty list.
    if (legaux.isEmpty()) return {};
    TCardinalDynArray r;
    // A sibling must share every legal guardian, so searching the pupils of the first one is
    // enough. If pupil 10 has guardians {4,9}, guardian 4 may lead to pupil 11 with {4,9}, which
    // is kept, and to pupil 12 with {4}, which is not.
    for (const uint32_t autre : ElevesDeResponsable(legaux.first()))
        if (autre != AEleveGEP && ResponsablesLegauxConnus(autre) == legaux) r.append(autre);
    TrierSansDoublons(r);
    return r;
}
