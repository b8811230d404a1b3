/*
 * Ties forecast alignments to their stored table, with a single reference, the subject, described
 * as data for the generic relation class. Instancier creates the table and sets its lowest version
 * by product.
 */
#include "stored/cours/NetAlignementPrevisionnel.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

// The subject is required, hence the final true. The colour is no reference and goes through
// CopierValeurs instead.
const TReferenceVuz<TypeAlignementPrevisionnel, TypeNetAlignementPrevisionnel>
    TDescriptionNetAlignementPrevisionnel::References[1] = {
        {&TypeAlignementPrevisionnel::NumeroMatiere, &TypeNetAlignementPrevisionnel::IdentMatiere,
         &TableVuz<&TBaseViVur::XiMatiere>, true}};

TNetXi *TInstanciateurAlignementPrevisionnel::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetAlignementPrevisionnel>(),
                               TXiAlignementPrevisionnel::ClassType(),
                               QStringLiteral("ALIGNEMENTPREVISIONNEL"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
