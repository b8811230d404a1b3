/*
 * Converts the observations made on pupils between their stored rows and
 * TypeObservationIndividuEleve. Both stored forms share one reading path: plain fields are copied
 * first, then the references to other tables are resolved from descriptor tables, the author last
 * because its table depends on its genre. The current form stores the place directly, whereas the
 * form before 26 stores a date from which the place is worked out. Rows are written in the current
 * form only.
 */
#include "stored/viescolaire/NetObservationIndividuEleve.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "school/classes/Eleve.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/Observation.h"
#include "school/viescolaire/Punition.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

// The first text is handed to both author descriptors below; the second is the message of a row
// given up for its date.
TAV_RESSOURCE(NetObservationIndividuEleve, RS_IndividuAuteur, "IndividuAuteur")
TAV_RESSOURCE(NetObservationIndividuEleve, RS_HorsAnnee,
              "ObservationIndividuEleve hors année scolaire")

namespace {

using TObsInd = TypeObservationIndividuEleve;

// A template, because both stored forms name these identifiers alike. The instance for the current
// form also serves for writing, so a change here affects both directions.
template <class TNet>
const TReferenceVuz<TObsInd, TNet> KReferencesObsInd[] = {
    {&TObsInd::NumeroObservation, &TNet::IdentObservation, TableVuz<&TBaseViVur::XiObservation>,
     true},
    {&TObsInd::NumeroEleve, &TNet::IdentEleve, TableVuz<&TBaseViVur::XiEleve>, true},
    {&TObsInd::NumeroPunition, &TNet::IdentPunition, TableVuz<&TBaseViVur::XiPunition>, false},
};

// The author: a staff member or a teacher; the administration names nobody.
template <class TNet>
const TReferenceGenreVuz<TObsInd, TNet> KAuteurObsInd[] = {
    {&TObsInd::NumeroIndividu, &TNet::IdentIndividu, &GenreDeVuz<TObsInd, &TObsInd::GenreIndividu>,
     &TableDeGenreVuz<TypeGenreIndividuAuteur>, GenresVuz(GIA_Personnel, GIA_Professeur),
     &NetObservationIndividuEleve_RS_IndividuAuteur, true, false, true}};
// Writing has its own author table, which differs from the reading one only in the first of its
// three flags. A genre added to one must be added to the other.
const TReferenceGenreVuz<TObsInd, TypeNetObservationIndividuEleve> KAuteurEcritObsInd[] = {
    {&TObsInd::NumeroIndividu, &TypeNetObservationIndividuEleve::IdentIndividu,
     &GenreDeVuz<TObsInd, &TObsInd::GenreIndividu>, &TableDeGenreVuz<TypeGenreIndividuAuteur>,
     GenresVuz(GIA_Personnel, GIA_Professeur), &NetObservationIndividuEleve_RS_IndividuAuteur,
     false, false, true}};

// Works in both directions, since the article and the stored forms use the same field names. Place
// is left out because the form before 26 lacks it, and the references because they are numbers on
// one side and identifiers on the other.
template <class A, class B> void CopierChampsObsInd(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.GenreIndividu = ADe.GenreIndividu;
    AVers.HorsCours = ADe.HorsCours;
    AVers.Commentaire = ADe.Commentaire;
    AVers.PublicationWeb = ADe.PublicationWeb;
    AVers.DTVisuWeb = ADe.DTVisuWeb;
}

// The copy must come first: the author's descriptor takes the genre from the article, where
// CopierChampsObsInd has just put it.
template <class TNet>
void LireObsInd(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                TObsInd &AArticle) {
    CopierChampsObsInd(AStocke, AArticle);
    LireReferencesVuz(ANet, AErreurs, AStocke, AArticle, KReferencesObsInd<TNet>);
    LireReferencesGenreVuz(ANet, AErreurs, AStocke, AArticle, KAuteurObsInd<TNet>);
}

} // namespace

void TNetObservationIndividuEleve::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetObservationIndividuEleve &ANet,
                                                      TypeObservationIndividuEleve &AArticle,
                                                      uint8_t) {
    LireObsInd(*this, AErreurs, ANet, AArticle);
    // The shared reading does not set the place; each form supplies its own.
    AArticle.Place = ANet.Place;
}

void TNetObservationIndividuEleve::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                    const TypeObservationIndividuEleve &AArticle,
                                                    TypeNetObservationIndividuEleve &ANet, uint8_t,
                                                    uint32_t) {
    CopierChampsObsInd(AArticle, ANet);
    ANet.Place = AArticle.Place;
    EcrireReferencesVuz(*this, AErreurs, AArticle, ANet,
                        KReferencesObsInd<TypeNetObservationIndividuEleve>);
    EcrireReferencesGenreVuz(*this, AErreurs, AArticle, ANet, KAuteurEcritObsInd);
}

void TNetObservationIndividuEleveAvant26_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetObservationIndividuEleveAvant26_0_0 &ANet,
    TypeObservationIndividuEleve &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    // Tested before anything is copied, so a row given up leaves the article unfilled. A missing
    // base, year parameters or place queries end the same way as a date outside the school year,
    // because the place could not be worked out.
    if (!b || !b->ParametresAnnee || !b->RequetesPlaces ||
        !b->ParametresAnnee->EstDansAnnee(ANet.DTObservation)) {
        AErreurs = Creer<TErreurAbandonLectureArticle>(
            ChargerChaineRessourceTraduite(NetObservationIndividuEleve_RS_HorsAnnee));
        return;
    }
    LireObsInd(*this, AErreurs, ANet, AArticle);
    // An observation outside lessons takes the first place of its date; one made in a lesson takes
    // the place matching its date and hour.
    const int32_t place = ANet.HorsCours
                              ? b->RequetesPlaces->PremierePlaceAnnuelleDeDate(ANet.DTObservation)
                              : b->RequetesPlaces->PlaceAnnuelleDeDateHeure(ANet.DTObservation);
    AArticle.Place = uint32_t(place);
}

TNetXi *TInstanciateurObservationIndividuEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26, 0, 0, 0}, ClasseNetXi<TNetObservationIndividuEleveAvant26_0_0>()}},
                     ClasseNetXi<TNetObservationIndividuEleve>()),
        TXiObservationIndividuEleve::ClassType(), QStringLiteral("OBSERVATIONINDIVIDUELEVE"),
        TypeVersion{22, 0, 0, 0}, ATaille, AOption, false);
}
