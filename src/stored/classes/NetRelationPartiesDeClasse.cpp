/*
 * Gives the generic relation table the two references it has to translate and creates the stored
 * table of links between class parts. The conversion itself comes from the base class, driven by
 * the References array.
 */
#include "stored/classes/NetRelationPartiesDeClasse.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/PartieDeClasse.h"

#include "data/net/NetBase.h"

// Each entry pairs a row number in the working record with an identifier in the stored one, then
// gives the table that links them and whether the reference is required. Both ends are looked up
// in the same table of parts, so a swap of the two entries' fields would still compile.
const TReferenceVuz<TypeRelationPartiesDeClasse, TypeNetRelationPartiesDeClasse>
    TDescriptionNetRelationPartiesDeClasse::References[2] = {
        {&TypeRelationPartiesDeClasse::NumeroPartie1, &TypeNetRelationPartiesDeClasse::IdentPartie1,
         &TableVuz<&TBaseViVur::XiPartieDeClasse>, true},
        {&TypeRelationPartiesDeClasse::NumeroPartie2, &TypeNetRelationPartiesDeClasse::IdentPartie2,
         &TableVuz<&TBaseViVur::XiPartieDeClasse>, true}};

TNetXi *TInstanciateurRelationPartiesDeClasse::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                          uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationPartiesDeClasse>(), TXiRelationPartiesDeClasse::ClassType(),
        QStringLiteral("RELATIONPARTIESDECLASSE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
