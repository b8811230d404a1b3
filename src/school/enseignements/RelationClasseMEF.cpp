/*
 * Stores which training levels each class belongs to, as rows pairing a class with a MEF, and
 * answers lookups from either side. The constructor builds two indexes over the same pair in
 * opposite field orders, so a search on the leading field alone finds the rows of a class or of a
 * MEF. The relation queries return row numbers, and the MEF and class queries build on them by
 * reading the other side of each row.
 */
#include "school/enseignements/RelationClasseMEF.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationClasseMEF;

// The class-first index is unique, so a class can hold a given MEF once; the MEF-first index
// covers the same pairs and need not enforce that again.
TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base(TXiClasse &AClasses, TXiMEF &AMEFs)
    : TXiClientServeur(u"TXiRelationClasseMEF"_s), FClasses(AClasses), FMEFs(AMEFs),
      FIndexClasseMEF(CreerIndex(true, {u"NumeroClasse"_s, u"NumeroMEF"_s})),
      FIndexMEFClasse(CreerIndex(false, {u"NumeroMEF"_s, u"NumeroClasse"_s})) {
    Referencements().ProposerIndex(*FIndexClasseMEF);
    Referencements().ProposerIndex(*FIndexMEFClasse);
}

void TXiRelationClasseMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroMEF"_s}, &FMEFs, false);
}

void TXiRelationClasseMEF_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // When there is no reserved class the number is 0, and no forbidden value is declared.
    if (const uint32_t vide = FClasses.ClasseReservee())
        DeclarerValeurInterdite(u"NumeroClasse"_s, vide);
}

uint32_t TXiRelationClasseMEF::NumeroRelation(uint32_t AClasse, uint32_t AMEF) const {
    // The leading 0 fills Ident, which is not a field of the index and plays no part in the
    // search.
    const TypeLien cle{0, AClasse, AMEF};
    return FIndexClasseMEF->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationClasseMEF::RelationsDeLaClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasseMEF, &TypeLien::NumeroClasse, AClasse, 1);
}

TCardinalDynArray TXiRelationClasseMEF::RelationsDuMEF(uint32_t AMEF) const {
    return NumerosDeChamp(*FIndexMEFClasse, &TypeLien::NumeroMEF, AMEF, 1);
}

TCardinalDynArray TXiRelationClasseMEF::MEFsDeLaClasse(uint32_t AClasse) const {
    // The array of row numbers is overwritten in place with MEF numbers, keeping its order. The
    // unique pair means no MEF appears twice.
    TCardinalDynArray r = RelationsDeLaClasse(AClasse);
    for (uint32_t &n : r) n = Get(n)->NumeroMEF;
    return r;
}

TCardinalDynArray TXiRelationClasseMEF::ClassesDuMEF(uint32_t AMEF) const {
    TCardinalDynArray r = RelationsDuMEF(AMEF);
    for (uint32_t &n : r) n = Get(n)->NumeroClasse;
    return r;
}

TCardinalDynArray
TXiRelationClasseMEF::RelationsDeLaClassePourMEFs(uint32_t AClasse,
                                                  std::span<const uint32_t> AMEFs) const {
    TCardinalDynArray r;
    // Pairs without a row give 0 and are skipped, so the result can be shorter than AMEFs. A MEF
    // listed twice gives its row twice: {7, 3, 7} with row 12 for 7 and none for 3 returns {12,
    // 12}.
    for (const uint32_t mef : AMEFs)
        if (const uint32_t n = NumeroRelation(AClasse, mef)) r.append(n);
    return r;
}
