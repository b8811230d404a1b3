/*
 * Supplies the two references of the division and course of study relation and creates its table.
 * A single layout serves all versions, so Instancier passes the class directly, without
 * ChoisirForme.
 */
#include "stored/enseignements/NetRelationDivisionMEFGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/MEFGEP.h"
#include "school/etablissement/DivisionGEP.h"

#include "data/net/NetBase.h"

// The entries are filled by position: field of the article, field of the record, then the table
// the id belongs to. With fewer than two entries the rest would hold null pointers.
const TReferenceVuz<TypeRelationDivisionMEFGEP, TypeNetRelationDivisionMEFGEP>
    TDescriptionNetRelationDivisionMEFGEP::References[2] = {
        {&TypeRelationDivisionMEFGEP::NumeroDivision, &TypeNetRelationDivisionMEFGEP::IdentDivision,
         &TableVuz<&TBaseViVur::XiDivisionGEP>, true},
        {&TypeRelationDivisionMEFGEP::NumeroMEF, &TypeNetRelationDivisionMEFGEP::IdentMEF,
         &TableVuz<&TBaseViVur::XiMEFGEP>, true}};

TNetXi *TInstanciateurRelationDivisionMEFGEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationDivisionMEFGEP>(), TXiRelationDivisionMEFGEP::ClassType(),
        QStringLiteral("RELATIONDIVISIONMEFGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
