/*
 * Stores rows that tie a meta-subject to a stream and a level, and lists the rows for a given one
 * of the three. Three indexes are built so that each of these fields leads one of them, and the
 * queries return row numbers.
 */
#include "school/enseignements/MetaMatiereItalie.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiMetaMatiereItalie_Base::TXiMetaMatiereItalie_Base(TXiFiliere &AFilieres,
                                                     TXiMetaMatiere &AMetaMatieres,
                                                     TXiNiveau &ANiveaux)
    : TXiClientServeur(u"TXiMetaMatiereItalie"_s), FFilieres(AFilieres),
      FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux) {
    // Unique on the three together: the same meta-subject may recur in a stream at another level,
    // but a full combination occurs once.
    FIndexMetaMatiereFiliereNiveau =
        CreerIndex(true, {u"NumeroMetaMatiere"_s, u"NumeroFiliere"_s, u"NumeroNiveau"_s});
    // Stream and level come after the meta-subject in the first index, so searching on either
    // alone needs its own index.
    FIndexFiliere = CreerIndex(false, {u"NumeroFiliere"_s});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"_s});
    Referencements().ProposerIndex(*FIndexMetaMatiereFiliereNiveau);
    Referencements().ProposerIndex(*FIndexFiliere);
    Referencements().ProposerIndex(*FIndexNiveau);
}

void TXiMetaMatiereItalie_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The three links are declared alike with false, so a row takes part in all of them.
    DeclarerReferencement({u"NumeroFiliere"_s}, &FFilieres, false);
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, false);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
}

TCardinalDynArray TXiMetaMatiereItalie::ArticlesDeFiliere(uint32_t AFiliere) const {
    return NumerosDeChamp(*FIndexFiliere, &TypeMetaMatiereItalie::NumeroFiliere, AFiliere);
}

TCardinalDynArray TXiMetaMatiereItalie::ArticlesDeMetaMatiere(uint32_t AMetaMatiere) const {
    // The 1 stops the comparison at the meta-subject; the rows then follow by stream and level.
    return NumerosDeChamp(*FIndexMetaMatiereFiliereNiveau,
                          &TypeMetaMatiereItalie::NumeroMetaMatiere, AMetaMatiere, 1);
}

TCardinalDynArray TXiMetaMatiereItalie::ArticlesDeNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeMetaMatiereItalie::NumeroNiveau, ANiveau);
}
