/*
 * Describes the link from a generated base to its teacher and creates the table of those bases.
 */
#include "stored/echanges/NetBasesProfesseurs.h"

#include "stored/socle/ChoixForme.h"

#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// The true makes the teacher required: a generated base has no meaning without the teacher it was
// made for.
const TReferenceVuz<TypeBasesProfesseurs, TypeNetBasesProfesseurs>
    TDescriptionNetBasesProfesseurs::References[1] = {{&TypeBasesProfesseurs::NumeroProfesseur,
                                                       &TypeNetBasesProfesseurs::IdentProfesseur,
                                                       &TableVuz<&TBaseViVur::XiProfesseur>, true}};

TNetXi *TInstanciateurBasesProfesseurs::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    // The two products listed are Dizudo and the timetable one; a base of either at 19 is below
    // the minimum.
    return ABase.CreerNetTable(ClasseNetXi<TNetBasesProfesseurs>(),
                               TXiBasesProfesseurs::ClassType(), QStringLiteral("BASESPROFESSEURS"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
