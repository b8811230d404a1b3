/*
 * Finds the sub-families of a family, and the family or name of a sub-family. A single index on
 * family then name serves for uniqueness, for the lists and for the name order that ranks count
 * in.
 */
#include "school/familles/SousFamille.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiSousFamille_Base::TXiSousFamille_Base(TXiFamille &AFamilles)
    : TXiClientServeur(u"TXiSousFamille"_s), FFamilles(AFamilles) {
    FIndexFamilleNom = CreerIndex(true, {u"NumeroFamille"_s, u"Nom"_s});
    Referencements().ProposerIndex(*FIndexFamilleNom);
}

void TXiSousFamille_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // False, unlike for optional references: a sub-family must have a family.
    DeclarerReferencement({u"NumeroFamille"_s}, &FFamilles, false);
}

TCardinalDynArray TXiSousFamille::SousFamillesDeFamille(uint32_t AFamille) const {
    // The final 1 limits the match to the first index field, the family; the name then only orders
    // the result.
    return NumerosDeChamp(*FIndexFamilleNom, &TypeSousFamille::NumeroFamille, AFamille, 1);
}

uint32_t TXiSousFamille::NumeroFamilleDeSousFamille(uint32_t ASousFamille) const {
    return ChampOu(Get(ASousFamille), &TypeSousFamille::NumeroFamille);
}

QString TXiSousFamille::NomSousFamille(uint32_t ASousFamille) const {
    return ChampOu(Get(ASousFamille), &TypeSousFamille::Nom);
}

uint32_t TXiSousFamille::SousFamilleDeRang(int32_t ARang, uint32_t AFamille) const {
    if (ARang < 1) return 0;
    const TCardinalDynArray sousFamilles = SousFamillesDeFamille(AFamille);
    if (sousFamilles.isEmpty()) return 0;
    // With three sub-families, rank 2 reads position 1, and rank 5 is brought down to 3 and reads
    // position 2, the last. The empty list has to be dealt with before, as it would give position
    // -1.
    return sousFamilles[std::min<qsizetype>(ARang, sousFamilles.size()) - 1];
}
