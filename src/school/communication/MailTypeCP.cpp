#include "school/communication/MailTypeCP.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiMailTypeCP_Base::TXiMailTypeCP_Base() : TXiClientServeur(u"TXiMailTypeCP"_s) {
    // Names that differ by case are two templates, as the other products of the family may
    // hold them; the layer's text comparison would take them for one.
    DefinirComparateurChamp(*this, u"Libelle"_s, &ComparerTexteAvecCasse);
    FIndexCategorieLibelle = CreerIndex(true, {u"_Categorie"_s, u"Libelle"_s});
}

TCardinalDynArray TXiMailTypeCP::MailsTypesDeCategorie(int32_t ACategorie) const {
    return NumerosDeChamp(*FIndexCategorieLibelle, &TypeMailTypeCP::Categorie_, ACategorie, 1);
}
