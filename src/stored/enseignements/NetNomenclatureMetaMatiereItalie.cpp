/*
 * Describes to the generic relation table how two stored identifiers map to two in-memory numbers,
 * and registers that table with a base. The base template gets each reference from the References
 * array, so no conversion code is written here. Adding a reference means changing both this array
 * and its bound in the header.
 */
#include "stored/enseignements/NetNomenclatureMetaMatiereItalie.h"

#include "school/cours/MetaMatiere.h"
#include "school/etablissement/GenreEtablissement.h"

#include "data/net/NetBase.h"

// Each entry pairs the in-memory member with its stored counterpart, then gives the accessor of
// the table that translates between them; the final true makes the reference required. Both
// members of a pair must designate the same link, as the compiler accepts a swap between fields of
// the same type.
const TReferenceVuz<TypeNomenclatureMetaMatiereItalie, TypeNetNomenclatureMetaMatiereItalie>
    TDescriptionNetNomenclatureMetaMatiereItalie::References[2] = {
        {&TypeNomenclatureMetaMatiereItalie::NumeroMetaMatiere,
         &TypeNetNomenclatureMetaMatiereItalie::IdentMetaMatiere,
         &TableVuz<&TBaseViVur::XiMetaMatiere>, true},
        {&TypeNomenclatureMetaMatiereItalie::NumeroGenreEtablissement,
         &TypeNetNomenclatureMetaMatiereItalie::IdentGenreEtablissement,
         &TableVuz<&TBaseViVur::XiGenreEtablissement>, true}};

TNetXi *TInstanciateurNomenclatureMetaMatiereItalie::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetNomenclatureMetaMatiereItalie>(),
                               TXiNomenclatureMetaMatiereItalie::ClassType(),
                               QStringLiteral("NOMENCLATUREMETAMATIEREITALIE"),
                               TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
}
