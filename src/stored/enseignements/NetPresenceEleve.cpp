/*
 * Converts pupil presence rows between their stored and in-memory forms and registers their table.
 * The two conversions mirror each other: places and genre are copied, and the five links are
 * translated through the tables of the base. Four links have a fixed table, and the individual's
 * is picked by genre. Problems go to AErreurs, and the conversion carries on to the remaining
 * fields.
 */
#include "stored/enseignements/NetPresenceEleve.h"

#include "school/classes/Eleve.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

namespace {
// Shared by both directions, so the individual is named the same way in errors on reading and on
// writing.
const QString LibelleIndividuPresence = QStringLiteral("IndividuAuteur");
} // namespace

void TNetPresenceEleve::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetPresenceEleve &ANet,
                                           TypePresenceEleve &AArticle, uint8_t) {
    // The base may be absent, so each table lookup below tests the pointer and passes nullptr in
    // its place instead of dereferencing it.
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroEleve =
        TraduireIdentEnNumero(b ? b->XiEleve : nullptr, ANet.IdentEleve, true, this, AErreurs);
    // The places are copied without any check that the start comes before the end.
    AArticle.PlaceDebut = ANet.PlaceDebut;
    AArticle.PlaceFin = ANet.PlaceFin;
    AArticle.GenreIndividu = ANet.GenreIndividu;
    // The genre selects the table here, with no restriction to teachers as in the kiosk basket;
    // true makes the individual required.
    AArticle.NumeroIndividu = TraduireIdentGenreEnNumero<TypeGenreIndividuAuteur>(
        ANet.GenreIndividu, ANet.IdentIndividu, true, LibelleIndividuPresence, AErreurs);
    // The false makes the room optional, as for the course below, whereas the pupil and the
    // subject are passed with true.
    AArticle.NumeroSalle =
        TraduireIdentEnNumero(b ? b->XiSalle : nullptr, ANet.IdentSalle, false, this, AErreurs);
    AArticle.NumeroMatiere =
        TraduireIdentEnNumero(b ? b->XiMatiere : nullptr, ANet.IdentMatiere, true, this, AErreurs);
    AArticle.NumeroCours =
        TraduireIdentEnNumero(b ? b->XiCours : nullptr, ANet.IdentCours, false, this, AErreurs);
}

// Any change to which links are required has to be made in both conversions, since each passes its
// own flags.
void TNetPresenceEleve::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePresenceEleve &AArticle,
                                         TypeNetPresenceEleve &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentEleve =
        TraduireNumeroEnIdent(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true, this, AErreurs);
    ANet.PlaceDebut = AArticle.PlaceDebut;
    ANet.PlaceFin = AArticle.PlaceFin;
    ANet.GenreIndividu = AArticle.GenreIndividu;
    // The genre and number are both taken from the in-memory row, so they must agree before the
    // row is written.
    ANet.IdentIndividu = TraduireNumeroGenreEnIdent<TypeGenreIndividuAuteur>(
        AArticle.GenreIndividu, AArticle.NumeroIndividu, true, LibelleIndividuPresence, AErreurs);
    ANet.IdentSalle = TraduireNumeroEnIdent(b ? b->XiSalle : nullptr, AArticle.NumeroSalle, false,
                                            this, AErreurs);
    ANet.IdentMatiere = TraduireNumeroEnIdent(b ? b->XiMatiere : nullptr, AArticle.NumeroMatiere,
                                              true, this, AErreurs);
    ANet.IdentCours = TraduireNumeroEnIdent(b ? b->XiCours : nullptr, AArticle.NumeroCours, false,
                                            this, AErreurs);
}

TNetXi *TInstanciateurPresenceEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    // The minimum version is a fixed value and not chosen by product, so the product of the base
    // plays no part.
    return ABase.CreerNetTable(ClasseNetXi<TNetPresenceEleve>(), TXiPresenceEleve::ClassType(),
                               QStringLiteral("PresenceEleve"), TypeVersion{26, 0, 0, 0}, ATaille,
                               AOption, false);
}
