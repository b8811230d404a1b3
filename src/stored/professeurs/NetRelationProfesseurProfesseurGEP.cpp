/*
 * Ties the stored match between a teacher and a GEP teacher to its in-memory record, and registers
 * its table with a minimum version that depends on the product.
 */
#include "stored/professeurs/NetRelationProfesseurProfesseurGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/ProfesseurGEP.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// The two ends belong to different tables, XiProfesseur and XiProfesseurGEP, so their idents are
// not interchangeable. The GEP individual's number and type are absent here because they are
// copied, not translated.
const TReferenceVuz<TypeRelationProfesseurProfesseurGEP, TypeNetRelationProfesseurProfesseurGEP>
    TDescriptionNetRelationProfesseurProfesseurGEP::References[2] = {
        {&TypeRelationProfesseurProfesseurGEP::NumeroProfesseur,
         &TypeNetRelationProfesseurProfesseurGEP::IdentProfesseur,
         &TableVuz<&TBaseViVur::XiProfesseur>, true},
        {&TypeRelationProfesseurProfesseurGEP::NumeroProfesseurGEP,
         &TypeNetRelationProfesseurProfesseurGEP::IdentProfesseurGEP,
         &TableVuz<&TBaseViVur::XiProfesseurGEP>, true}};

TNetXi *TInstanciateurRelationProfesseurProfesseurGEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                  uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationProfesseurProfesseurGEP>(),
        TXiRelationProfesseurProfesseurGEP::ClassType(),
        QStringLiteral("RELATIONPROFESSEURPROFESSEURGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
