/*
 * Describes the two links of a row joining a course to a ServiceGEP, and registers the table with
 * a minimum version that depends on the product. The rows are converted by the base template from
 * the References array.
 */
#include "stored/enseignements/NetRelationCoursServiceGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Cours.h"
#include "school/enseignements/ServiceGEP.h"

#include "data/net/NetBase.h"

// Both links are required. NumeroCoursTav is translated through XiCours, the ordinary course
// table, in spite of its longer name.
const TReferenceVuz<TypeRelationCoursServiceGEP, TypeNetRelationCoursServiceGEP>
    TDescriptionNetRelationCoursServiceGEP::References[2] = {
        {&TypeRelationCoursServiceGEP::NumeroCoursTav,
         &TypeNetRelationCoursServiceGEP::IdentCoursTav, &TableVuz<&TBaseViVur::XiCours>, true},
        {&TypeRelationCoursServiceGEP::NumeroServiceGEP,
         &TypeNetRelationCoursServiceGEP::IdentServiceGEP, &TableVuz<&TBaseViVur::XiServiceGEP>,
         true}};

TNetXi *TInstanciateurRelationCoursServiceGEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                          uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationCoursServiceGEP>(), TXiRelationCoursServiceGEP::ClassType(),
        QStringLiteral("RELATIONCOURSSERVICEGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
