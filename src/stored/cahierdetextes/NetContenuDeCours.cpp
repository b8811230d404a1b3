/*
 * Registers the CONTENUDECOURS table and ties a content to its category. One layout serves every
 * version, so no choice of form is made.
 */
#include "stored/cahierdetextes/NetContenuDeCours.h"

#include "school/cahierdetextes/CategorieCahierDeTexte.h"

#include "data/net/NetBase.h"

// The final false marks the category as optional. The array size must match the declaration in the
// description struct.
const TReferenceVuz<TypeContenuDeCours, TypeNetContenuDeCours>
    TDescriptionNetContenuDeCours::References[1] = {
        {&TypeContenuDeCours::NumeroCategorie, &TypeNetContenuDeCours::IdentCategorie,
         &TableVuz<&TBaseViVur::XiCategorieCahierDeTexte>, false}};

TNetXi *TInstanciateurContenuDeCours::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetContenuDeCours>(), TXiContenuDeCours::ClassType(),
                               QStringLiteral("CONTENUDECOURS"), TypeVersion{}, ATaille, AOption,
                               false);
}
