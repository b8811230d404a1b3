/*
 * Links a stored average to its pupil, period, notation structure, author and annotations, and
 * copies its plain values, for the current layout and three older ones. TReferencesMoyenne holds
 * the references that all four share, and the description of each layout picks its tables from
 * there. The older descriptions share one CopierValeurs, which adapts at compile time to what the
 * layout holds. Instancier then chooses the network class from the base's version.
 */
#include "stored/notation/NetMoyenneEleveSaisie.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ValeursAnciennes.h"

#include "data/net/NetBase.h"

#include <type_traits>

TAV_RESSOURCE(NetMoyenneEleveSaisie, RS_GenreStructureNotation, "StructureNotation")
TAV_RESSOURCE(NetMoyenneEleveSaisie, RS_GenreIndividu, "IndividuAuteur")

namespace {

using TMoyenne = TypeMoyenneEleveSaisie;

// A template because pointers to members differ from one stored struct to another, even where the
// fields have the same names.
template <class TNet> struct TReferencesMoyenne {
    static constexpr TReferenceVuz<TMoyenne, TNet> Eleve = {
        &TMoyenne::NumeroEleve, &TNet::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>, true};
    static constexpr TReferenceVuz<TMoyenne, TNet> Periode = {
        &TMoyenne::NumeroPeriode, &TNet::IdentPeriode, &TableVuz<&TBaseViVur::XiPeriodeNotation>,
        true};
    // The structure's identifier is looked up in the table of the genre held by the same record,
    // either a service or an exam discipline.
    static constexpr TReferenceGenreVuz<TMoyenne, TNet> Structure = {
        &TMoyenne::NumeroStructureNotation,
        &TNet::IdentStructureNotation,
        &GenreDeVuz<TMoyenne, &TMoyenne::GenreStructureNotation>,
        &TableDeGenreVuz<TypeGenreStructureNotation>,
        GenresVuz(GSN_Service, GSN_DisciplineBrevet),
        &NetMoyenneEleveSaisie_RS_GenreStructureNotation,
        true};
    // The administration is nobody, without an error.
    static constexpr TReferenceGenreVuz<TMoyenne, TNet> Individu = {
        &TMoyenne::NumeroIndividu,
        &TNet::IdentIndividu,
        &GenreDeVuz<TMoyenne, &TMoyenne::GenreIndividu>,
        &TableDeGenreVuz<TypeGenreIndividuAuteur>,
        GenresVuz(GIA_Personnel, GIA_Professeur),
        &NetMoyenneEleveSaisie_RS_GenreIndividu,
        true,
        false,
        true};
};

// Copies the genres but not the identifiers that go with them: those pass through the reference
// tables. It serves both directions, since the records and the rows name these two fields alike.
template <class A, class B> void CopierCommun(const A &ADe, B &AVers) {
    AVers.GenreStructureNotation = ADe.GenreStructureNotation;
    AVers.GenreIndividu = ADe.GenreIndividu;
}

} // namespace

using TRefsCourantes = TReferencesMoyenne<TypeNetMoyenneEleveSaisie>;

// The last two differ from the shared ones in their final false: an average may have no proposed
// or deliberated annotation.
const TReferenceVuz<TMoyenne, TypeNetMoyenneEleveSaisie>
    TDescriptionNetMoyenneEleveSaisie::References[4] = {
        TRefsCourantes::Eleve,
        TRefsCourantes::Periode,
        {&TMoyenne::NumeroAnnotationProposee, &TypeNetMoyenneEleveSaisie::IdentAnnotationPropose,
         &TableVuz<&TBaseViVur::XiAnnotation>, false},
        {&TMoyenne::NumeroAnnotationDeliberee, &TypeNetMoyenneEleveSaisie::IdentAnnotationDeLibere,
         &TableVuz<&TBaseViVur::XiAnnotation>, false}};
const TReferenceGenreVuz<TMoyenne, TypeNetMoyenneEleveSaisie>
    TDescriptionNetMoyenneEleveSaisie::Genres[2] = {TRefsCourantes::Structure,
                                                    TRefsCourantes::Individu};

void TDescriptionNetMoyenneEleveSaisie::CopierValeurs(const TypeNetMoyenneEleveSaisie &ADe,
                                                      TMoyenne &AVers) {
    CopierCommun(ADe, AVers);
    AVers.ValeurDeliberee = ADe.ValeurDeliberee;
    AVers.ValeurProposee = ADe.ValeurProposee;
    AVers.AvisReligion = ADe.AvisReligion;
}

// Mirror of the reading above; a value added to one must be added to the other, or it is lost on
// the way.
void TDescriptionNetMoyenneEleveSaisie::CopierValeurs(const TMoyenne &ADe,
                                                      TypeNetMoyenneEleveSaisie &AVers) {
    CopierCommun(ADe, AVers);
    AVers.ValeurDeliberee = ADe.ValeurDeliberee;
    AVers.ValeurProposee = ADe.ValeurProposee;
    AVers.AvisReligion = ADe.AvisReligion;
}

// Two references instead of four, as the older layouts have no annotation identifiers.
template <class TNet>
const TReferenceVuz<TMoyenne, TNet> TDescriptionNetMoyenneEleveSaisieAncienne<TNet>::References[2] =
    {TReferencesMoyenne<TNet>::Eleve, TReferencesMoyenne<TNet>::Periode};
template <class TNet>
const TReferenceGenreVuz<TMoyenne, TNet>
    TDescriptionNetMoyenneEleveSaisieAncienne<TNet>::Genres[2] = {
        TReferencesMoyenne<TNet>::Structure, TReferencesMoyenne<TNet>::Individu};

template <class TNet>
void TDescriptionNetMoyenneEleveSaisieAncienne<TNet>::CopierValeurs(const TNet &ADe,
                                                                    TMoyenne &AVers) {
    CopierCommun(ADe, AVers);
    // Below 26 a mark is a packed uint16_t and must go through NoteDeNoteV1; a plain assignment
    // would take the packed bits for the mark itself.
    if constexpr (std::is_same_v<TNet, TypeNetMoyenneEleveSaisieAvant26_0_0>) {
        AVers.ValeurDeliberee = NoteDeNoteV1(ADe.ValeurDeliberee);
        AVers.ValeurProposee = NoteDeNoteV1(ADe.ValeurProposee);
    } else {
        AVers.ValeurDeliberee = ADe.ValeurDeliberee;
        AVers.ValeurProposee = ADe.ValeurProposee;
    }
    // This has to be if constexpr: two of the three layouts have no AvisReligion member, and an
    // ordinary if would not compile for them. Those two get tARI_NonPrecise, whatever AVers held
    // before.
    if constexpr (std::is_same_v<TNet, TypeNetMoyenneEleveSaisieAvant2017_0_0>)
        AVers.AvisReligion = ADe.AvisReligion;
    else
        AVers.AvisReligion = tARI_NonPrecise;
}

// The tables and CopierValeurs are defined in this .cpp, so a further older layout needs its own
// instantiation here.
template struct TDescriptionNetMoyenneEleveSaisieAncienne<TypeNetMoyenneEleveSaisieAvant2017_0_0>;
template struct TDescriptionNetMoyenneEleveSaisieAncienne<TypeNetMoyenneEleveSaisieAvant27_0_2>;
template struct TDescriptionNetMoyenneEleveSaisieAncienne<TypeNetMoyenneEleveSaisieAvant26_0_0>;

// The limits are exclusive and rise, with 2017 coming after 27. A base at 25 reads packed marks,
// one at 26 or 27.0.1 plain marks without the opinion on religion, one at 27.0.2 adds that
// opinion, and one at 2017 uses the current layout.
TNetXi *TInstanciateurMoyenneEleveSaisie::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetMoyenneEleveSaisieAvant26_0_0>()},
                      {{27, 0, 2, 0}, ClasseNetXi<TNetMoyenneEleveSaisieAvant27_0_2>()},
                      {{2017, 0, 0, 0}, ClasseNetXi<TNetMoyenneEleveSaisieAvant2017_0_0>()}},
                     ClasseNetXi<TNetMoyenneEleveSaisie>()),
        TXiMoyenneEleveSaisie::ClassType(), QStringLiteral("MOYENNEELEVESAISIE"),
        TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
