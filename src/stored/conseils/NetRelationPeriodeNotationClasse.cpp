/*
 * Builds the reference tables of both layouts from one template, turns a row stored below 26 into
 * the current row, and picks the layout when the table is created. Current rows are copied by the
 * description in the header, while older ones go through Completer, which converts the coefficient
 * and the rounding and derives what was not stored.
 */
#include "stored/conseils/NetRelationPeriodeNotationClasse.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/classes/Classe.h"
#include "school/etablissement/Bulletin.h"
#include "school/notation/PeriodeNotation.h"

#include "data/net/NetBase.h"

namespace {
// Written once for both layouts, which name their three identifiers alike. The marking period
// alone has false, since 0 is a valid value there and means the whole year; class and report
// layout have true.
template <class TNet>
constexpr TReferenceVuz<TypeRelationPeriodeNotationClasse, TNet> ReferencesClasse[3] = {
    {&TypeRelationPeriodeNotationClasse::NumeroClasse, &TNet::IdentClasse,
     &TableVuz<&TBaseViVur::XiClasse>, true},
    {&TypeRelationPeriodeNotationClasse::NumeroPeriodeNotation, &TNet::IdentPeriodeNotation,
     &TableVuz<&TBaseViVur::XiPeriodeNotation>, false},
    {&TypeRelationPeriodeNotationClasse::NumeroBulletin, &TNet::IdentBulletin,
     &TableVuz<&TBaseViVur::XiBulletin>, true}};
} // namespace

// The entries are copied one by one because an array cannot initialise another array.
const TReferenceVuz<TypeRelationPeriodeNotationClasse, TypeNetRelationPeriodeNotationClasse>
    TDescriptionNetRelationPeriodeNotationClasse::References[3] = {
        ReferencesClasse<TypeNetRelationPeriodeNotationClasse>[0],
        ReferencesClasse<TypeNetRelationPeriodeNotationClasse>[1],
        ReferencesClasse<TypeNetRelationPeriodeNotationClasse>[2]};
const TReferenceVuz<TypeRelationPeriodeNotationClasse, TypeNetRelationPeriodeNotationClasseAvant26>
    TDescriptionNetRelationPeriodeNotationClasseAvant26::References[3] = {
        ReferencesClasse<TypeNetRelationPeriodeNotationClasseAvant26>[0],
        ReferencesClasse<TypeNetRelationPeriodeNotationClasseAvant26>[1],
        ReferencesClasse<TypeNetRelationPeriodeNotationClasseAvant26>[2]};

void TDescriptionNetRelationPeriodeNotationClasseAvant26::Completer(
    const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
    const TypeNetRelationPeriodeNotationClasseAvant26 &AStocke,
    TypeRelationPeriodeNotationClasse &AArticle) {
    AArticle.Coefficient = CoefficientDeCoefficientV1(AStocke.Coefficient);
    // The table and the error list go along with the field's name, as this conversion, unlike the
    // others here, takes them.
    LireArrondiAvant26(ANet, AErreurs, AStocke.Arrondi, AArticle.Arrondi, "Arrondi");
    AArticle.ArrondiMoyClasse = PasDArrondi;
    // Sets the two closed flags and DateClotureVS, but not the separate dates of the two closings,
    // which follow.
    CopierCloturesPeriodeNotationClasse(AStocke, AArticle);
    // Both dates are set whatever the closed flags say. A stored DateClotureVS of 45000 ends up in
    // DateClotureVS, DateNoteCloture and DateAppCloture.
    AArticle.DateNoteCloture = AStocke.DateClotureVS;
    AArticle.DateAppCloture = AStocke.DateClotureVS;
}

TNetXi *TInstanciateurRelationPeriodeNotationClasse::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                uint8_t AOption) {
    // The bound 26 is exclusive: a version 25 base gets the older layout, a version 26 base the
    // current one. The minimum version depends on the product as well, and is a separate question
    // from the layout.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetRelationPeriodeNotationClasseAvant26>()}},
                     ClasseNetXi<TNetRelationPeriodeNotationClasse>()),
        TXiRelationPeriodeNotationClasse::ClassType(),
        QStringLiteral("RELATIONPERIODENOTATIONCLASSE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
