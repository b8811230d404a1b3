#include "stored/cahierdetextes/NetRelationDocumentJointTAF.h"

#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/DocumentJoint.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationDocumentJointTAF, RS_GenreElementCDT, "ElementCDT")

const TReferenceVuz<TypeRelationDocumentJointTAF, TypeNetRelationDocumentJointTAF>
    TDescriptionNetRelationDocumentJointTAF::References[1] = {
        {&TypeRelationDocumentJointTAF::NumeroDocumentJoint,
         &TypeNetRelationDocumentJointTAF::IdentDocumentJoint,
         &TableVuz<&TBaseViVur::XiDocumentJoint>, true}};
const TReferenceGenreVuz<TypeRelationDocumentJointTAF, TypeNetRelationDocumentJointTAF>
    TDescriptionNetRelationDocumentJointTAF::Genres[1] = {
        {&TypeRelationDocumentJointTAF::NumeroElementCDT,
         &TypeNetRelationDocumentJointTAF::IdentElementCDT,
         &GenreDeVuz<TypeRelationDocumentJointTAF, &TypeRelationDocumentJointTAF::GenreElementCDT>,
         &TableDeGenreVuz<TypeGenreElementCDT>, TEnsembleGenresVuz::Premiers(2),
         &NetRelationDocumentJointTAF_RS_GenreElementCDT, true, false, false}};

TNetXi *TInstanciateurRelationDocumentJointTAF::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationDocumentJointTAF>(),
                               TXiRelationDocumentJointTAF::ClassType(),
                               QStringLiteral("RELATIONDOCUMENTJOINTTAF"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
