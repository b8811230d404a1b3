/*
 * Converts council sessions between their stored row and their row in memory, and chooses the
 * layout when the table is created. Both layouts are read through one template that copies the
 * common fields and translates the marking period; each reader then sets the publication date,
 * stored from 27 and computed below. Writing exists for the current layout alone and mirrors the
 * same fields in reverse.
 */
#include "stored/conseils/NetSessionConseil.h"

#include "stored/socle/ChoixForme.h"

#include "school/notation/PeriodeNotation.h"

#include "data/net/NetBase.h"

#include <cmath>

namespace {

// The fields both layouts hold.
template <class TNet>
void LireSessionConseil(TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                        TypeSessionConseil &AArticle) {
    // Here ANet is the table and AStocke the stored row, whereas in the ConvertirDepuisNet methods
    // ANet is the stored row.
    const TBaseViVur *b = ANet.BaseViVur();
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
    AArticle.PlaceRelativeATav = AStocke.PlaceRelativeATav;
    AArticle.PlacesParSequence = AStocke.PlacesParSequence;
    AArticle.DureeParJour = AStocke.DureeParJour;
    AArticle.JoursDansSession = AStocke.JoursDansSession;
    AArticle.PlacesDansSession = AStocke.PlacesDansSession;
    AArticle.DureeParDefaut = AStocke.DureeParDefaut;
    // Without a base the translation gets a null table, yet the other fields are still copied. The
    // true marks the period as required, and the table and error list are passed along for the
    // translation to use.
    AArticle.NumeroPeriodeNotation = TraduireIdentEnNumero(
        b ? b->XiPeriodeNotation : nullptr, AStocke.IdentPeriodeNotation, true, &ANet, AErreurs);
    AArticle.NbMaxConseils = AStocke.NbMaxConseils;
    AArticle.ProfsObligatoiresSurAjoutConseil = AStocke.ProfsObligatoiresSurAjoutConseil;
    AArticle.NbMaxConseilParProfesseur = AStocke.NbMaxConseilParProfesseur;
}

} // namespace

void TNetSessionConseil::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetSessionConseil &ANet,
                                            TypeSessionConseil &AArticle, uint8_t) {
    LireSessionConseil(*this, AErreurs, ANet, AArticle);
    // The one field the shared reader cannot set, since the older layout does not have it.
    AArticle.DatePublicationDorvane = ANet.DatePublicationDorvane;
}

// The counterpart of LireSessionConseil plus the publication date: a field added to one must be
// added to the other, or it is lost on the next write. The flag and the row number are not used.
void TNetSessionConseil::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeSessionConseil &AArticle,
                                          TypeNetSessionConseil &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Libelle = AArticle.Libelle;
    ANet.DateDebut = AArticle.DateDebut;
    ANet.DateFin = AArticle.DateFin;
    ANet.PlaceRelativeATav = AArticle.PlaceRelativeATav;
    ANet.PlacesParSequence = AArticle.PlacesParSequence;
    ANet.DureeParJour = AArticle.DureeParJour;
    ANet.JoursDansSession = AArticle.JoursDansSession;
    ANet.PlacesDansSession = AArticle.PlacesDansSession;
    ANet.DureeParDefaut = AArticle.DureeParDefaut;
    // The reverse translation, with the same null guard and the same required mark as on reading.
    ANet.IdentPeriodeNotation = TraduireNumeroEnIdent(
        b ? b->XiPeriodeNotation : nullptr, AArticle.NumeroPeriodeNotation, true, this, AErreurs);
    ANet.NbMaxConseils = AArticle.NbMaxConseils;
    ANet.ProfsObligatoiresSurAjoutConseil = AArticle.ProfsObligatoiresSurAjoutConseil;
    ANet.NbMaxConseilParProfesseur = AArticle.NbMaxConseilParProfesseur;
    ANet.DatePublicationDorvane = AArticle.DatePublicationDorvane;
}

void TNetSessionConseilAvant_27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                    const TypeNetSessionConseilAvant_27 &ANet,
                                                    TypeSessionConseil &AArticle, uint8_t) {
    LireSessionConseil(*this, AErreurs, ANet, AArticle);
    // One unit is a day and the fraction is the time of day. Truncating first gives a whole day
    // whatever the starting hour: 45000.75 becomes 45000, then 44986, where a plain subtraction
    // would give 44986.75.
    AArticle.DatePublicationDorvane = std::trunc(ANet.DateDebut) - 14;
}

TNetXi *TInstanciateurSessionConseil::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // A version 26 base is read with the older layout and a version 27 base with the current one.
    // The second list sets from which version each named product has the table at all.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{27}, ClasseNetXi<TNetSessionConseilAvant_27>()}},
                     ClasseNetXi<TNetSessionConseil>()),
        TXiSessionConseil::ClassType(), QStringLiteral("SESSIONCONSEIL"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
