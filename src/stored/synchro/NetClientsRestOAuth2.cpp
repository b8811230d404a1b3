#include "stored/synchro/NetClientsRestOAuth2.h"

#include "stored/socle/ChoixForme.h"

#include "school/base/BaseViVur.h"
#include "school/types/GenreIndividuAuteur.h"

#include "data/net/NetBase.h"

namespace {

// The table of an owner's genre; nil for the administration and past the known genres.
const TXiClientServeur_ *TableUtilisateur(const TNetXi &AForme, int32_t AGenre) {
    const auto *b = dynamic_cast<const TBaseViVur *>(AForme.BaseXi());
    if (!b || AGenre <= GIA_Administratif || AGenre > GIA_Utilisateur) return nullptr;
    return b->XiDeGenreIndividuAuteur(TypeGenreIndividuAuteur(AGenre));
}

uint32_t LireUtilisateurVuz(const TNetXi &AForme, TPtr<IErreur> &AErreurs, int32_t AGenre,
                            uint32_t AIdent) {
    const TXiClientServeur_ *t = TableUtilisateur(AForme, AGenre);
    return t ? TraduireIdentEnNumero(t, AIdent, false, &AForme, AErreurs) : 0;
}

template <class A, class B> void CopierCommun(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.GenreUtilisateur_ = ADe.GenreUtilisateur_;
    AVers.FinValiditeAccessToken = ADe.FinValiditeAccessToken;
    AVers.AccessToken = ADe.AccessToken;
    AVers.RefreshToken = ADe.RefreshToken;
}

} // namespace

::TypeClientRest ClientRestDeServiceOAuth2(uint8_t AService) {
    switch (AService) {
    case CS_DropBox: return crDropBox;
    case CS_GoogleDrive: return crGoogleDrive;
    case CS_OneDrive: return crOneDrive;
    case CS_Hubic: return crHubic;
    case CS_OneDriveO365: return crGraph;
    default: return crBox;
    }
}

void TNetClientsRestOAuth2CP::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetClientsRestOAuth2CP &ANet,
                                                 TypeClientsRestOAuth2CP &AArticle, uint8_t) {
    CopierCommun(ANet, AArticle);
    AArticle.TypeClientRest = ANet.TypeClientRest;
    AArticle.NumeroUtilisateur =
        LireUtilisateur(AErreurs, ANet.GenreUtilisateur_, ANet.IdentUtilisateur);
}

void TNetClientsRestOAuth2CP::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                               const TypeClientsRestOAuth2CP &AArticle,
                                               TypeNetClientsRestOAuth2CP &ANet, uint8_t,
                                               uint32_t) {
    CopierCommun(AArticle, ANet);
    ANet.TypeClientRest = AArticle.TypeClientRest;
    ANet.IdentUtilisateur =
        EcrireUtilisateur(AErreurs, AArticle.GenreUtilisateur_, AArticle.NumeroUtilisateur);
}

void TNetClientsRestOAuth2CPAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetClientsRestOAuth2CPAvant2017 &ANet,
    TypeClientsRestOAuth2CP &AArticle, uint8_t) {
    CopierCommun(ANet, AArticle);
    AArticle.TypeClientRest = ClientRestDeServiceOAuth2(uint8_t(ANet.TypeServiceOAuth2));
    AArticle.NumeroUtilisateur =
        LireUtilisateur(AErreurs, ANet.GenreUtilisateur_, ANet.IdentUtilisateur);
}

uint32_t TNetClientsRestOAuth2::LireUtilisateur(TPtr<IErreur> &AErreurs, int32_t AGenre,
                                                uint32_t AIdent) {
    return LireUtilisateurVuz(*this, AErreurs, AGenre, AIdent);
}

uint32_t TNetClientsRestOAuth2::EcrireUtilisateur(TPtr<IErreur> &AErreurs, int32_t AGenre,
                                                  uint32_t ANumero) {
    const TXiClientServeur_ *t = TableUtilisateur(*this, AGenre);
    return t ? TraduireNumeroEnIdent(t, ANumero, false, this, AErreurs) : 0;
}

uint32_t TNetClientsRestOAuth2Avant2017::LireUtilisateur(TPtr<IErreur> &AErreurs, int32_t AGenre,
                                                         uint32_t AIdent) {
    return LireUtilisateurVuz(*this, AErreurs, AGenre, AIdent);
}

TNetXi *TInstanciateurClientsRestOAuth2::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{2017}, ClasseNetXi<TNetClientsRestOAuth2Avant2017>()}},
                     ClasseNetXi<TNetClientsRestOAuth2>()),
        TXiClientsRestOauth2::ClassType(), QStringLiteral("CLIENTSRESTOAUTH2"),
        TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
}
