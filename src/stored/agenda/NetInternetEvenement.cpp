/*
 * Reads and writes the published events, and brings those of bases below 27 to the present form.
 * The table's creation picks the record layout from the base's version. Old records go through
 * their own conversion, which rebuilds the dates, passes the audience to another converter and
 * leaves the family at 0. A converter run after the reading then gives the establishment's family
 * to the events of genre GIE_Autres. Council and meeting links depend on the event's genre in both
 * layouts.
 */
#include "stored/agenda/NetInternetEvenement.h"

#include "stored/socle/AuteurPublicationVuz.h"
#include "stored/socle/ChoixForme.h"

#include "school/agenda/FamilleEvenementAgenda.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

#include <cmath>

TAV_RESSOURCE(NetInternetEvenement, RS_GenreEvenement, "InternetEvenement")

namespace {

QString LibelleGenreEvenement() {
    return ChargerChaineRessourceTraduite(NetInternetEvenement_RS_GenreEvenement);
}

// A council or a meeting names its row (optional); another event none; a genre beyond them
// none, with the genre error.
uint32_t LireRessourceAgenda(const TNetViVur &ATable, TypeGenreInternetEvenement AGenre,
                             uint32_t AIdent, TPtr<IErreur> &AErreurs) {
    // Tested first, so that an ident stored with such an event is dropped without an error.
    if (AGenre == GIE_Autres) return 0;
    if (AGenre == GIE_ConseilDeClasse || AGenre == GIE_Rencontre)
        return ATable.TraduireIdentGenreEnNumero<TypeGenreInternetEvenement>(
            AGenre, AIdent, false, LibelleGenreEvenement(), AErreurs);
    // An unknown genre does not stop the reading: the error is added and the event is kept with no
    // linked row.
    AjouterErreurDeserialisation(&ATable, AErreurs,
                                 TNetViVur::MessageGenreSansTable(LibelleGenreEvenement()));
    return 0;
}

// The day count truncated toward zero, as the older files' readers did.
double Jour(TDateTime ADate) { return std::trunc(ADate); }

} // namespace

void TNetInternetEvenement::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                               const TypeNetInternetEvenement &ANet,
                                               TypeInternetEvenement &AArticle, uint8_t) {
    const TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Titre = ANet.Titre;
    AArticle.DateHeureDebut = ANet.DateHeureDebut;
    AArticle.DateHeureFin = ANet.DateHeureFin;
    AArticle.SansHoraire = ANet.SansHoraire;
    AArticle.Commentaire = ANet.Commentaire;
    AArticle.Publie = ANet.Publie;
    AArticle.Genre = ANet.Genre;
    LireAuteurPublicationVuz(*this, AErreurs, ANet, AArticle);
    AArticle.Verrouille = ANet.Verrouille;
    // The genre decides how the ident is understood, so both must come from the same record.
    AArticle.NumeroRessourceAgenda =
        LireRessourceAgenda(*this, ANet.Genre, ANet.IdentRessourceAgenda, AErreurs);
    // The family is optional, hence the false; the session of an availability, by contrast, is
    // translated with true.
    AArticle.NumeroFamille =
        TraduireIdentEnNumero(b ? b->XiFamilleEvenementAgenda : nullptr,
                              ANet.IdentFamilleEvenementAgenda, false, this, AErreurs);
}

void TNetInternetEvenement::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                             const TypeInternetEvenement &AArticle,
                                             TypeNetInternetEvenement &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Titre = AArticle.Titre;
    ANet.DateHeureDebut = AArticle.DateHeureDebut;
    ANet.DateHeureFin = AArticle.DateHeureFin;
    ANet.SansHoraire = AArticle.SansHoraire;
    ANet.Commentaire = AArticle.Commentaire;
    ANet.Publie = AArticle.Publie;
    ANet.Genre = AArticle.Genre;
    EcrireAuteurPublicationVuz(*this, AErreurs, AArticle, ANet);
    ANet.Verrouille = AArticle.Verrouille;
    // The same three cases as LireRessourceAgenda, kept in step with it so that an event written
    // here reads back with the same link.
    if (AArticle.Genre == GIE_Autres)
        ANet.IdentRessourceAgenda = 0;
    else if (AArticle.Genre == GIE_ConseilDeClasse || AArticle.Genre == GIE_Rencontre)
        ANet.IdentRessourceAgenda = TraduireNumeroGenreEnIdent<TypeGenreInternetEvenement>(
            AArticle.Genre, AArticle.NumeroRessourceAgenda, false, LibelleGenreEvenement(),
            AErreurs);
    else {
        // The field is set even in the error case, so the record does not carry an undefined
        // ident.
        ANet.IdentRessourceAgenda = 0;
        AjouterErreurSerialisation(this, AErreurs,
                                   TNetViVur::MessageGenreSansTable(LibelleGenreEvenement()));
    }
    ANet.IdentFamilleEvenementAgenda = TraduireNumeroEnIdent(
        b ? b->XiFamilleEvenementAgenda : nullptr, AArticle.NumeroFamille, false, this, AErreurs);
}

void TNetInternetEvenementAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetInternetEvenementAvant27 &ANet,
                                                      TypeInternetEvenement &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Titre = ANet.Titre;
    // A whole-day event keeps only its days, and any stored time is ignored: 45000.75 becomes
    // 45000. Truncation is toward zero, so -1.25 gives -1, where rounding down would give -2.
    if (ANet.SansHoraire) {
        AArticle.DateHeureDebut = Jour(ANet.DateDeDebut);
        AArticle.DateHeureFin = Jour(ANet.DateDeFin);
    } else {
        // Takes the day from one field and the time from the other. With DateDeDebut 45000.25 and
        // HeureDeDebut 2.5, the day is 45000, the time 0.5 and the result 45000.5; the stray
        // fraction and the stray day are both dropped.
        AArticle.DateHeureDebut =
            Jour(ANet.DateDeDebut) + (ANet.HeureDeDebut - Jour(ANet.HeureDeDebut));
        AArticle.DateHeureFin = Jour(ANet.DateDeFin) + (ANet.HeureDeFin - Jour(ANet.HeureDeFin));
    }
    AArticle.SansHoraire = ANet.SansHoraire;
    AArticle.Commentaire = ANet.Commentaire;
    AArticle.Publie = ANet.Publie;
    AArticle.Genre = ANet.Genre;
    LireAuteurPublicationAvant27Vuz(*this, AErreurs, ANet, AArticle);
    AArticle.Verrouille = ANet.Verrouille;
    AArticle.NumeroRessourceAgenda =
        LireRessourceAgenda(*this, ANet.Genre, ANet.IdentRessourceAgenda, AErreurs);
    // The old record has no family. TraiterPostLecture fills it in for GIE_Autres; councils and
    // meetings keep 0.
    AArticle.NumeroFamille = 0;
    // The audience has no field in the present event, so it is handed over under the event's
    // ident. If no converter is obtained, the list is not passed on.
    if (const auto c = FHandoff.Convertisseur(*this))
        c->AjouterPublics(ANet.Ident, ANet.ListePublics);
}

// Starts from the error held by the handoff and attaches the base class's errors to it, so that
// neither is lost.
TPtr<IErreur> TNetInternetEvenementAvant27::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs = FHandoff.PrendreErreur(*this);
    AjouterErreurFille(TNetViVurTypeAncien::TraiterConvertisseursPostTable(), erreurs);
    return erreurs;
}

// Works on the rows already in memory, so it has to run after the events have been read.
void TConvertisseurInternetEvenementAvant27::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    if (!FBase || !FBase->XiInternetEvenement) return;
    // Without a family table the value is 0, which the events read from the old layout already
    // have, so they are left as they are.
    const uint32_t famille = FBase->XiFamilleEvenementAgenda
                                 ? FBase->XiFamilleEvenementAgenda->NumeroFamilleEtablissement()
                                 : 0;
    TXiInternetEvenement &evenements = *FBase->XiInternetEvenement;
    for (const uint32_t n : evenements.EvenementsDeGenre(GIE_Autres)) {
        TypeInternetEvenement e;
        evenements.LireExistant(n, e);
        // Avoids a modification, and its checks, for an event that already has the right family.
        if (e.NumeroFamille == famille) continue;
        e.NumeroFamille = famille;
        try {
            // The row operation of the event service's family change
            // (IServiceInternetEvenement.ModifierNumeroFamille).
            evenements.Modifier(n, e);
        } catch (const std::exception &x) {
            // A refused event becomes an error in the list and the loop goes on, so one bad row
            // does not deprive the others of their family.
            AjouterErreurFille(NouvelleErreur(MessageExceptionVerification(x)), AErreurs);
        }
    }
}

TNetXi *TInstanciateurInternetEvenement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    // A base at version 26 gets the old layout and one at 27 the present one. Both use the same
    // table name and row class, so the rest of the program sees one kind of event.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(version, {{{27}, ClasseNetXi<TNetInternetEvenementAvant27>()}},
                     ClasseNetXi<TNetInternetEvenement>()),
        TXiInternetEvenement::ClassType(), QStringLiteral("INTERNETEVENEMENT"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}}),
        ATaille, AOption, false);
    // The limit must stay equal to the one given to ChoisirForme: the old layout leaves the family
    // at 0 and relies on this converter. Nothing is registered when no table was created or the
    // base has no converter dictionary.
    if (net && version < TypeVersion{27})
        if (TDictionnaireConvertisseurs *convertisseurs = ABase.Convertisseurs()) {
            // The cast gives null if the base is of another class; TraiterPostLecture tests for
            // that and does nothing.
            const auto c = Creer<TConvertisseurInternetEvenementAvant27>(
                dynamic_cast<TBaseViVur *>(ABase.BaseXi()));
            convertisseurs->AjouterConvertisseur(
                QStringLiteral("C_Cvt_InternetEvenementAvantVuz27"),
                TPtr<IInterface>(c->CommeInterface()));
        }
    return net;
}
