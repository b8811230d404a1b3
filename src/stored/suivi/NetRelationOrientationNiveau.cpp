/*
 * Describes the three links of a row, to a level, an orientation and a nature, and registers the
 * table. The level and the orientation identify the relation and are required, while the nature
 * only qualifies it and may be absent.
 */
#include "stored/suivi/NetRelationOrientationNiveau.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"
#include "school/suivi/Nature.h"
#include "school/suivi/Orientation.h"

#include "data/net/NetBase.h"

// The last flag of each entry says whether the link is required. Only the nature has false, so a
// row whose IdentNature is 0 is still a valid relation, while the level and the orientation have
// to be there.
const TReferenceVuz<TypeRelationOrientationNiveau, TypeNetRelationOrientationNiveau>
    TDescriptionNetRelationOrientationNiveau::References[3] = {
        {&TypeRelationOrientationNiveau::NumeroNiveau,
         &TypeNetRelationOrientationNiveau::IdentNiveau, &TableVuz<&TBaseViVur::XiNiveau>, true},
        {&TypeRelationOrientationNiveau::NumeroOrientation,
         &TypeNetRelationOrientationNiveau::IdentOrientation, &TableVuz<&TBaseViVur::XiOrientation>,
         true},
        {&TypeRelationOrientationNiveau::NumeroNature,
         &TypeNetRelationOrientationNiveau::IdentNature, &TableVuz<&TBaseViVur::XiNature>, false}};

TNetXi *TInstanciateurRelationOrientationNiveau::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                            uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationOrientationNiveau>(),
                               TXiRelationOrientationNiveau::ClassType(),
                               QStringLiteral("RELATIONORIENTATIONNIVEAU"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
