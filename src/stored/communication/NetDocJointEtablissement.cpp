#include "stored/communication/NetDocJointEtablissement.h"

#include "stored/socle/ChoixForme.h"

#include "school/requetes/RequetesPersonnel.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetDocJointEtablissement, RS_GenreIndividu, "IndividuAuteur")

namespace {

bool EstProprietaireNomme(TypeGenreIndividuAuteur AGenre) {
    return AGenre == GIA_Personnel || AGenre == GIA_Professeur;
}

QString RefusProprietaire() {
    return TNetViVur::MessageGenreSansTable(
        ChargerChaineRessourceTraduite(NetDocJointEtablissement_RS_GenreIndividu));
}

} // namespace

uint32_t TNetDocJointEtablissement::PersonnelConnecte() const {
    const TBaseViVur *base = BaseViVur();
    return base && base->RequetesPersonnel ? base->RequetesPersonnel->PersonnelConnecte() : 0;
}

void TNetDocJointEtablissement::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetDocJointEtablissement &ANet,
                                                   TypeDocJointEtablissement &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    LireLienExterne(*this, AErreurs, ANet.LienExterne, AArticle.LienExterne);
    AArticle.GenreProprietaire = ANet.GenreProprietaire;
    if (EstProprietaireNomme(ANet.GenreProprietaire)) {
        AArticle.NumeroProprietaire =
            TraduireIdentEnNumero(TableDeGenre<TypeGenreIndividuAuteur>(ANet.GenreProprietaire),
                                  ANet.IdentProprietaire, false, this, AErreurs);
        return;
    }
    AArticle.NumeroProprietaire = PersonnelConnecte();
    AjouterErreurDeserialisation(this, AErreurs, RefusProprietaire());
}

void TNetDocJointEtablissement::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                 const TypeDocJointEtablissement &AArticle,
                                                 TypeNetDocJointEtablissement &ANet, uint8_t,
                                                 uint32_t) {
    ANet.Ident = AArticle.Ident;
    EcrireLienExterne(*this, AErreurs, AArticle.LienExterne, ANet.LienExterne);
    ANet.GenreProprietaire = AArticle.GenreProprietaire;
    if (EstProprietaireNomme(AArticle.GenreProprietaire)) {
        ANet.IdentProprietaire =
            TraduireNumeroEnIdent(TableDeGenre<TypeGenreIndividuAuteur>(AArticle.GenreProprietaire),
                                  AArticle.NumeroProprietaire, false, this, AErreurs);
        return;
    }
    // The fallback owner is a staff member: its identifier is the staff table's.
    ANet.IdentProprietaire = TraduireNumeroEnIdent(BaseViVur() ? BaseViVur()->XiPersonnel : nullptr,
                                                   PersonnelConnecte(), false, this, AErreurs);
    AjouterErreurSerialisation(this, AErreurs, RefusProprietaire());
}

void TNetDocJointEtablissementAvant27::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetDocJointEtablissementAvant27 &ANet,
    TypeDocJointEtablissement &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    LireLienExterne(*this, AErreurs, ANet.LienExterne, AArticle.LienExterne);
    AArticle.GenreProprietaire = GIA_Personnel;
    AArticle.NumeroProprietaire = 0;
}

TNetXi *TInstanciateurDocJointEtablissement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{27}, ClasseNetXi<TNetDocJointEtablissementAvant27>()}},
                     ClasseNetXi<TNetDocJointEtablissement>()),
        TXiDocJointEtablissement::ClassType(), QStringLiteral("DOCJOINTETABLISSEMENT"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
