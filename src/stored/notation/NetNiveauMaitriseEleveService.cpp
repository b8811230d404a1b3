/*
 * Describes as tables of rows how a pupil's mastery records turn stored idents into article
 * numbers, and picks the layout for the base's version. The plain references come from one list
 * shared by both layouts, while the assessed element goes through a genre row that the current
 * layout alone has. For the older layout, Completer supplies the values its record does not hold.
 */
#include "stored/notation/NetNiveauMaitriseEleveService.h"

#include "stored/socle/ChoixForme.h"

#include "school/notation/NiveauDAcquisition.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetNiveauMaitriseEleveService, RS_GenreElementEvalue, "ElementEvalue")

namespace {

using TMaitrise = TypeNiveauMaitriseEleveService;

// Both layouts name these four ident fields alike, so one template yields the rows for either; a
// record type lacking one of the names would not compile.
template <class TNet> struct TReferencesMaitrise {
    static constexpr TReferenceVuz<TMaitrise, TNet> Liste[4] = {
        {&TMaitrise::NumeroEleve, &TNet::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TMaitrise::NumeroPeriodeNotation, &TNet::IdentPeriodeNotation,
         &TableVuz<&TBaseViVur::XiPeriodeNotation>, true},
        {&TMaitrise::NumeroService, &TNet::IdentService, &TableVuz<&TBaseViVur::XiService>, true},
        {&TMaitrise::NumeroNiveauDAcquisition, &TNet::IdentNiveauDAcquisition,
         &TableVuz<&TBaseViVur::XiNiveauDAcquisition>, false}};
};

} // namespace

// An array cannot be initialised from another array, so the rows are copied one by one; a fifth
// row would need the sizes and both copies extended.
template <class TNet>
const TReferenceVuz<TMaitrise, TNet>
    TDescriptionNetNiveauMaitriseEleveService<TNet>::References[4] = {
        TReferencesMaitrise<TNet>::Liste[0], TReferencesMaitrise<TNet>::Liste[1],
        TReferencesMaitrise<TNet>::Liste[2], TReferencesMaitrise<TNet>::Liste[3]};
// The table is chosen by the genre held in the article, not in the stored record, so on reading
// CopierValeurs has to set that genre before the element's ident is translated.
template <class TNet>
const TReferenceGenreVuz<TMaitrise, TNet>
    TDescriptionNetNiveauMaitriseEleveService<TNet>::Genres[1] = {
        {&TMaitrise::NumeroElementEvalue, &TNet::IdentElementEvalue,
         &GenreDeVuz<TMaitrise, &TMaitrise::GenreElementEvalue>,
         &TableDeGenreVuz<TypeGenreElementEvalue>,
         GenresVuz(TGEEV_Service, TGEEV_ElementPilier, TGEEV_Competence, TGEEV_SousItem),
         &NetNiveauMaitriseEleveService_RS_GenreElementEvalue, true}};

// The static members are defined in this unit and not in the header, so other units can link with
// them thanks to this instantiation.
template struct TDescriptionNetNiveauMaitriseEleveService<TypeNetNiveauMaitriseEleveService>;

const TReferenceVuz<TMaitrise, TypeNetNiveauMaitriseEleveServiceAvant2017>
    TDescriptionNetNiveauMaitriseEleveServiceAvant2017::References[4] = {
        TReferencesMaitrise<TypeNetNiveauMaitriseEleveServiceAvant2017>::Liste[0],
        TReferencesMaitrise<TypeNetNiveauMaitriseEleveServiceAvant2017>::Liste[1],
        TReferencesMaitrise<TypeNetNiveauMaitriseEleveServiceAvant2017>::Liste[2],
        TReferencesMaitrise<TypeNetNiveauMaitriseEleveServiceAvant2017>::Liste[3]};

void TDescriptionNetNiveauMaitriseEleveServiceAvant2017::Completer(
    const TNetViVur &, TPtr<IErreur> &, const TypeNetNiveauMaitriseEleveServiceAvant2017 &,
    TypeNiveauMaitriseEleveService &AArticle) {
    AArticle.Note = NoteVide;
    AArticle.GenreElementEvalue = TGEEV_Service;
    // This needs the references already translated: service number 12 then gives genre
    // TGEEV_Service and element number 12, with no second lookup.
    AArticle.NumeroElementEvalue = AArticle.NumeroService;
}

TNetXi *TInstanciateurNiveauMaitriseEleveService::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    // A base at 2016 gets the older layout, one at 2017 the current one.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017}, ClasseNetXi<TNetNiveauMaitriseEleveServiceAvant2017>()}},
                     ClasseNetXi<TNetNiveauMaitriseEleveService>()),
        TXiNiveauMaitriseEleveService::ClassType(), QStringLiteral("NIVEAUMAITRISEELEVESERVICE"),
        TypeVersion{27, 0, 2, 0}, ATaille, AOption, false);
}
