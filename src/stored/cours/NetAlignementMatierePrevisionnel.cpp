/*
 * Ties the forecast alignment's subject rows to their stored table. The References array tells the
 * generic relation class which article field pairs with which stored field and in which table the
 * row is looked up, so no conversion code is written here. Instancier creates the table under its
 * stored name, with the lowest version that depends on the product.
 */
#include "stored/cours/NetAlignementMatierePrevisionnel.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

// The final true marks a reference as required, here for the subject and for the alignment.
const TReferenceVuz<TypeAlignementMatierePrevisionnel, TypeNetAlignementMatierePrevisionnel>
    TDescriptionNetAlignementMatierePrevisionnel::References[2] = {
        {&TypeAlignementMatierePrevisionnel::NumeroMatiere,
         &TypeNetAlignementMatierePrevisionnel::IdentMatiere, &TableVuz<&TBaseViVur::XiMatiere>,
         true},
        {&TypeAlignementMatierePrevisionnel::NumeroAlignementPrev,
         &TypeNetAlignementMatierePrevisionnel::IdentAlignementPrevisionnel,
         &TableVuz<&TBaseViVur::XiAlignementPrevisionnel>, true}};

TNetXi *TInstanciateurAlignementMatierePrevisionnel::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetAlignementMatierePrevisionnel>(),
                               TXiAlignementMatierePrevisionnel::ClassType(),
                               QStringLiteral("ALIGNEMENTMATIEREPREVISIONNEL"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
