/*
 * Describes the two links of a row joining a class to a MEF, and registers the table with a
 * minimum version that depends on the product. The base template converts the rows from the
 * References array.
 */
#include "stored/enseignements/NetRelationClasseMEF.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Classe.h"
#include "school/classes/MEF.h"

#include "data/net/NetBase.h"

// Both links are required, and each entry names its own table accessor, so the order of the
// entries does not decide which table is used.
const TReferenceVuz<TypeRelationClasseMEF, TypeNetRelationClasseMEF>
    TDescriptionNetRelationClasseMEF::References[2] = {
        {&TypeRelationClasseMEF::NumeroClasse, &TypeNetRelationClasseMEF::IdentClasse,
         &TableVuz<&TBaseViVur::XiClasse>, true},
        {&TypeRelationClasseMEF::NumeroMEF, &TypeNetRelationClasseMEF::IdentMEF,
         &TableVuz<&TBaseViVur::XiMEF>, true}};

TNetXi *TInstanciateurRelationClasseMEF::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationClasseMEF>(), TXiRelationClasseMEF::ClassType(),
        QStringLiteral("RELATIONCLASSEMEF"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
