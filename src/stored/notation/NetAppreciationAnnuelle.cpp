/*
 * Binds the yearly appreciation records in memory to their stored table. A static array pairs the
 * reference numbers of the record with the identifiers of the row, and a factory asks the base to
 * create the table under its stored name. The conversion itself comes from the inherited relation
 * class, which gets this array through the description type.
 */
#include "stored/notation/NetAppreciationAnnuelle.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"

#include "data/net/NetBase.h"

// The closing true marks a reference as required, false as optional.
const TReferenceVuz<TypeAppreciationAnnuelle, TypeNetAppreciationAnnuelle>
    TDescriptionNetAppreciationAnnuelle::References[4] = {
        {&TypeAppreciationAnnuelle::NumeroEleve, &TypeNetAppreciationAnnuelle::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeAppreciationAnnuelle::NumeroMetaMatiere,
         &TypeNetAppreciationAnnuelle::IdentMetaMatiere, &TableVuz<&TBaseViVur::XiMetaMatiere>,
         false},
        {&TypeAppreciationAnnuelle::NumeroNiveau, &TypeNetAppreciationAnnuelle::IdentNiveau,
         &TableVuz<&TBaseViVur::XiNiveau>, true},
        {&TypeAppreciationAnnuelle::NumeroService, &TypeNetAppreciationAnnuelle::IdentService,
         &TableVuz<&TBaseViVur::XiService>, false}};

TNetXi *TInstanciateurAppreciationAnnuelle::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                       uint8_t AOption) {
    // With the minimum {20, 0, 0, 0}, a Tav base at version 19 falls short and one at version 20
    // meets it.
    return ABase.CreerNetTable(ClasseNetXi<TNetAppreciationAnnuelle>(),
                               TXiAppreciationAnnuelle::ClassType(),
                               QStringLiteral("APPRECIATIONANNUELLE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
