/*
 * Connects a pupil, a marking period and a distinction, and creates the table that stores them.
 * The three identifiers are resolved through the reference array, while the comment text is copied
 * by the description's CopierValeurs.
 */
#include "stored/notation/NetRelationPeriodeNotationEleve.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/notation/Mention.h"
#include "school/notation/PeriodeNotation.h"

#include "data/net/NetBase.h"

// All three links end in true, the distinction included, so none is declared as optional.
const TReferenceVuz<TypeRelationPeriodeNotationEleve, TypeNetRelationPeriodeNotationEleve>
    TDescriptionNetRelationPeriodeNotationEleve::References[3] = {
        {&TypeRelationPeriodeNotationEleve::NumeroPeriodeNotation,
         &TypeNetRelationPeriodeNotationEleve::IdentPeriodeNotation,
         &TableVuz<&TBaseViVur::XiPeriodeNotation>, true},
        {&TypeRelationPeriodeNotationEleve::NumeroEleve,
         &TypeNetRelationPeriodeNotationEleve::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationPeriodeNotationEleve::NumeroMention,
         &TypeNetRelationPeriodeNotationEleve::IdentMention, &TableVuz<&TBaseViVur::XiMention>,
         true}};

TNetXi *TInstanciateurRelationPeriodeNotationEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationPeriodeNotationEleve>(),
        TXiRelationPeriodeNotationEleve::ClassType(),
        QStringLiteral("RELATIONPERIODENOTATIONELEVE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
