#include "school/enseignements/NomenclatureMetaMatiereItalie.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiNomenclatureMetaMatiereItalie_Base::TXiNomenclatureMetaMatiereItalie_Base(
    TXiGenreEtablissement &AGenresEtablissement, TXiMetaMatiere &AMetaMatieres)
    : TXiClientServeur(u"TXiNomenclatureMetaMatiereItalie"_s),
      FGenresEtablissement(AGenresEtablissement), FMetaMatieres(AMetaMatieres) {
    FIndexMetaMatiereGenre =
        CreerIndex(true, {u"NumeroMetaMatiere"_s, u"NumeroGenreEtablissement"_s});
    FIndexGenre = CreerIndex(false, {u"NumeroGenreEtablissement"_s});
    Referencements().ProposerIndex(*FIndexMetaMatiereGenre);
    Referencements().ProposerIndex(*FIndexGenre);
}

void TXiNomenclatureMetaMatiereItalie_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroGenreEtablissement"_s}, &FGenresEtablissement, false);
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, false);
}

TCardinalDynArray
TXiNomenclatureMetaMatiereItalie::ArticlesDeGenreEtablissement(uint32_t AGenreEtablissement) const {
    return NumerosDeChamp(*FIndexGenre,
                          &TypeNomenclatureMetaMatiereItalie::NumeroGenreEtablissement,
                          AGenreEtablissement);
}

TCardinalDynArray
TXiNomenclatureMetaMatiereItalie::ArticlesDeMetaMatiere(uint32_t AMetaMatiere) const {
    return NumerosDeChamp(*FIndexMetaMatiereGenre,
                          &TypeNomenclatureMetaMatiereItalie::NumeroMetaMatiere, AMetaMatiere, 1);
}
