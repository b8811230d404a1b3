#include "stored/communication/NetInternetActualite.h"

#include "stored/socle/ChoixForme.h"

#include "school/requetes/RequetesPersonnel.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetInternetActualite, RS_GenreIndividu, "IndividuAuteur")
TAV_RESSOURCE(NetInternetActualite, RS_SansConvertisseur,
              "%s : %d contenus d'actualités non repris, convertisseur %s absent")

namespace {

bool EstAuteurNomme(TypeGenreIndividuAuteur AGenre) {
    return AGenre == GIA_Personnel || AGenre == GIA_Professeur;
}

QString RefusAuteur() {
    return TNetViVur::MessageGenreSansTable(
        ChargerChaineRessourceTraduite(NetInternetActualite_RS_GenreIndividu));
}

// The staff member linked to the connected user; 0 when not exactly one.
uint32_t PersonnelConnecte(const TNetViVur &ATable) {
    const TBaseViVur *b = ATable.BaseViVur();
    return b && b->RequetesPersonnel ? b->RequetesPersonnel->PersonnelConnecte() : 0;
}

// The fields every layout holds alike.
template <class TNet>
void LireCommunActualite(TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                         TypeInternetActualite &AArticle) {
    const TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroCategorie = TraduireIdentEnNumero(b ? b->XiInternetCategorie : nullptr,
                                                     ANet.IdentCategorie, true, &ATable, AErreurs);
    AArticle.Titre = ANet.Titre;
    AArticle.DateCreation = ANet.DateCreation;
    AArticle.DateDePublicationDebut = ANet.DateDePublicationDebut;
    AArticle.DateDePublicationFin = ANet.DateDePublicationFin;
    AArticle.InfoPubliee = ANet.InfoPubliee;
}

// From 27: another genre than a staff member or a teacher keeps its genre and stands for the
// connected user's staff member.
template <class TNet>
void LireAuteurActualite(TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                         TypeInternetActualite &AArticle) {
    AArticle.GenreIndividu = ANet.GenreIndividu;
    if (EstAuteurNomme(ANet.GenreIndividu)) {
        AArticle.NumeroIndividu =
            TraduireIdentEnNumero(ATable.TableDeGenre<TypeGenreIndividuAuteur>(ANet.GenreIndividu),
                                  ANet.IdentIndividu, true, &ATable, AErreurs);
        return;
    }
    AArticle.NumeroIndividu = PersonnelConnecte(ATable);
    AjouterErreurDeserialisation(&ATable, AErreurs, RefusAuteur());
}

// Below 27 the administration wrote as a staff member, nobody in particular; another genre
// than a staff member or a teacher does the same, with the genre error.
template <class TNet>
void LireAuteurActualiteAvant27(TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                                TypeInternetActualite &AArticle) {
    if (EstAuteurNomme(ANet.GenreIndividu)) {
        LireAuteurActualite(ATable, AErreurs, ANet, AArticle);
        return;
    }
    AArticle.GenreIndividu = GIA_Personnel;
    AArticle.NumeroIndividu = 0;
    if (ANet.GenreIndividu != GIA_Administratif)
        AjouterErreurDeserialisation(&ATable, AErreurs, RefusAuteur());
}

} // namespace

template <class TNet> void TNetInternetActualiteAncien<TNet>::TransmettreContenu(const TNet &ANet) {
    TPtr<IConvertisseurActualiteAvant2017> c;
    if (this->Convertisseurs())
        Supports<IConvertisseurActualiteAvant2017>(
            this->Convertisseurs()->Get(QString::fromUtf16(KNomConvertisseurActualiteAvant2017)),
            c);
    if (!c) {
        ++FSansConvertisseur;
        return;
    }
    c->AjouterDonneeActualite(
        TypeDonneeActualite{ANet.Ident, ANet.GenreReponse, ANet.Texte, ANet.TailleReponse});
}

template <class TNet>
TPtr<IErreur> TNetInternetActualiteAncien<TNet>::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs;
    if (FSansConvertisseur)
        AjouterErreurDeserialisation(
            this, erreurs,
            Format(ChargerChaineRessourceTraduite(NetInternetActualite_RS_SansConvertisseur),
                   this->Tag(), FSansConvertisseur,
                   QString::fromUtf16(KNomConvertisseurActualiteAvant2017)));
    FSansConvertisseur = 0;
    AjouterErreurFille(
        TNetViVurTypeAncien<TypeInternetActualite, TNet>::TraiterConvertisseursPostTable(),
        erreurs);
    return erreurs;
}

template class TNetInternetActualiteAncien<TypeNetInternetActualiteAvant2017>;
template class TNetInternetActualiteAncien<TypeNetInternetActualiteAvant27>;
template class TNetInternetActualiteAncien<TypeNetInternetActualiteAvant26>;

void TNetInternetActualite::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                               const TypeNetInternetActualite &ANet,
                                               TypeInternetActualite &AArticle, uint8_t) {
    LireCommunActualite(*this, AErreurs, ANet, AArticle);
    LireAuteurActualite(*this, AErreurs, ANet, AArticle);
    AArticle.ReponseAnonyme = ANet.ReponseAnonyme;
    AArticle.AliasDestinataires = ANet.AliasDestinataires;
}

void TNetInternetActualite::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                             const TypeInternetActualite &AArticle,
                                             TypeNetInternetActualite &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentCategorie = TraduireNumeroEnIdent(b ? b->XiInternetCategorie : nullptr,
                                                AArticle.NumeroCategorie, true, this, AErreurs);
    ANet.Titre = AArticle.Titre;
    ANet.DateCreation = AArticle.DateCreation;
    ANet.DateDePublicationDebut = AArticle.DateDePublicationDebut;
    ANet.DateDePublicationFin = AArticle.DateDePublicationFin;
    ANet.InfoPubliee = AArticle.InfoPubliee;
    ANet.ReponseAnonyme = AArticle.ReponseAnonyme;
    ANet.GenreIndividu = AArticle.GenreIndividu;
    ANet.AliasDestinataires = AArticle.AliasDestinataires;
    if (EstAuteurNomme(AArticle.GenreIndividu)) {
        ANet.IdentIndividu =
            TraduireNumeroEnIdent(TableDeGenre<TypeGenreIndividuAuteur>(AArticle.GenreIndividu),
                                  AArticle.NumeroIndividu, true, this, AErreurs);
        return;
    }
    // The fallback author is a staff member: its identifier is the staff table's.
    ANet.IdentIndividu = TraduireNumeroEnIdent(b ? b->XiPersonnel : nullptr,
                                               PersonnelConnecte(*this), false, this, AErreurs);
    AjouterErreurSerialisation(this, AErreurs, RefusAuteur());
}

void TNetInternetActualiteAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetInternetActualiteAvant2017 &ANet,
    TypeInternetActualite &AArticle, uint8_t) {
    LireCommunActualite(*this, AErreurs, ANet, AArticle);
    LireAuteurActualite(*this, AErreurs, ANet, AArticle);
    AArticle.ReponseAnonyme = ANet.ReponseAnonyme;
    AArticle.AliasDestinataires.clear();
    TransmettreContenu(ANet);
}

void TNetInternetActualiteAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetInternetActualiteAvant27 &ANet,
                                                      TypeInternetActualite &AArticle, uint8_t) {
    LireCommunActualite(*this, AErreurs, ANet, AArticle);
    LireAuteurActualiteAvant27(*this, AErreurs, ANet, AArticle);
    AArticle.ReponseAnonyme = ANet.ReponseAnonyme;
    AArticle.AliasDestinataires.clear();
    TransmettreContenu(ANet);
}

void TNetInternetActualiteAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                      const TypeNetInternetActualiteAvant26 &ANet,
                                                      TypeInternetActualite &AArticle, uint8_t) {
    LireCommunActualite(*this, AErreurs, ANet, AArticle);
    LireAuteurActualiteAvant27(*this, AErreurs, ANet, AArticle);
    AArticle.ReponseAnonyme = false;
    AArticle.AliasDestinataires.clear();
    TransmettreContenu(ANet);
}

TNetXi *TInstanciateurInternetActualite::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetInternetActualiteAvant26>()},
                      {{27}, ClasseNetXi<TNetInternetActualiteAvant27>()},
                      {{2017}, ClasseNetXi<TNetInternetActualiteAvant2017>()}},
                     ClasseNetXi<TNetInternetActualite>()),
        TXiInternetActualite::ClassType(), QStringLiteral("INTERNETACTUALITE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
