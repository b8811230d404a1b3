/*
 * Reads a teaching service's settings for a marking period in either of two layouts and creates
 * their table. The references are written once as a template and instantiated for each record
 * type. Bases below 26 go through Completer, which converts the packed coefficients, roundings and
 * threshold to the current types; later ones need a plain field copy.
 */
#include "stored/notation/NetRelationPeriodeNotationService.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/enseignements/Service.h"
#include "school/notation/PeriodeNotation.h"

#include "data/net/NetBase.h"

namespace {
// Works for any record that has IdentService and IdentPeriodeNotation. The period ends in false
// because 0 is a valid value there, standing for the year; the service ends in true.
template <class TNet>
constexpr TReferenceVuz<TypeRelationPeriodeNotationService, TNet> ReferencesService[2] = {
    {&TypeRelationPeriodeNotationService::NumeroService, &TNet::IdentService,
     &TableVuz<&TBaseViVur::XiService>, true},
    {&TypeRelationPeriodeNotationService::NumeroPeriodeNotation, &TNet::IdentPeriodeNotation,
     &TableVuz<&TBaseViVur::XiPeriodeNotation>, false}};
} // namespace

// The elements are named one by one because an array cannot be initialised from another array. A
// third shared reference would have to be added here and in the array below.
const TReferenceVuz<TypeRelationPeriodeNotationService, TypeNetRelationPeriodeNotationService>
    TDescriptionNetRelationPeriodeNotationService::References[2] = {
        ReferencesService<TypeNetRelationPeriodeNotationService>[0],
        ReferencesService<TypeNetRelationPeriodeNotationService>[1]};
const TReferenceVuz<TypeRelationPeriodeNotationService,
                    TypeNetRelationPeriodeNotationServiceAvant26_0_0>
    TDescriptionNetRelationPeriodeNotationServiceAvant26_0_0::References[2] = {
        ReferencesService<TypeNetRelationPeriodeNotationServiceAvant26_0_0>[0],
        ReferencesService<TypeNetRelationPeriodeNotationServiceAvant26_0_0>[1]};

// Does the work of CopierValeurs for the older layout, with the table and the error holder at
// hand, which reading the roundings requires.
void TDescriptionNetRelationPeriodeNotationServiceAvant26_0_0::Completer(
    const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
    const TypeNetRelationPeriodeNotationServiceAvant26_0_0 &AStocke,
    TypeRelationPeriodeNotationService &AArticle) {
    CopierDrapeauxPeriodeNotationService(AStocke, AArticle);
    AArticle.CoefficientService = CoefficientDeCoefficientV1(AStocke.CoefficientService);
    AArticle.CoefficientNoteHaute = CoefficientDeCoefficientV1(AStocke.CoefficientNoteHaute);
    AArticle.CoefficientNoteBasse = CoefficientDeCoefficientV1(AStocke.CoefficientNoteBasse);
    // Unlike the coefficients, a rounding is not returned: it is written into the article, and the
    // call also receives the error holder and the field's name.
    LireArrondiAvant26(ANet, AErreurs, AStocke.Arrondi, AArticle.Arrondi, "Arrondi");
    LireArrondiAvant26(ANet, AErreurs, AStocke.ArrondiMoyClasseGroupe,
                       AArticle.ArrondiMoyClasseGroupe, "ArrondiMoyClasseGroupe");
    AArticle.SeuilAcquisitionECTS = NoteDeNoteV1(AStocke.SeuilAcquisitionECTS);
}

TNetXi *TInstanciateurRelationPeriodeNotationService::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                 uint8_t AOption) {
    // A base at 25 gets the Avant26_0_0 class, one at 26 the current class, both under the same
    // table name.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetRelationPeriodeNotationServiceAvant26_0_0>()}},
                     ClasseNetXi<TNetRelationPeriodeNotationService>()),
        TXiRelationPeriodeNotationService::ClassType(),
        QStringLiteral("RELATIONPERIODENOTATIONSERVICE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
