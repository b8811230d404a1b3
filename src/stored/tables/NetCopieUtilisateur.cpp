#include "stored/tables/NetCopieUtilisateur.h"

#include "school/tables/Utilisateur.h"

#include "data/net/NetBase.h"

namespace {

// The users table of the base's users base; nil without one.
const TXiUtilisateur *Utilisateurs(const TNetViVur &ANet) {
    const TBaseViVur *b = ANet.BaseViVur();
    return b && b->GestionBaseUtilisateurs ? b->GestionBaseUtilisateurs->TableUtilisateurs()
                                           : nullptr;
}

} // namespace

void TNetCopieUtilisateur::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetCopieUtilisateur &ANet,
                                              TypeCopieUtilisateur &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.Prenom = ANet.Prenom;
    const TBaseViVur *b = BaseViVur();
    AArticle.NumeroCopieGroupe = TraduireIdentEnNumero(
        b ? b->XiCopieGroupeUtilisateur : nullptr, ANet.IdentCopieGroupe, false, this, AErreurs);
    AArticle.NumeroOriginal = 0;
    const TXiUtilisateur *utilisateurs = Utilisateurs(*this);
    if (!utilisateurs) return;
    const uint32_t n = utilisateurs->NumeroDeIdent(ANet.IdentOriginal);
    if (!n) return;
    if (!Verification()) {
        const TypeUtilisateur *u = utilisateurs->Get(n);
        if (u && (u->Nom != ANet.Nom || u->Prenom != ANet.Prenom)) return;
    }
    AArticle.NumeroOriginal = n;
}

void TNetCopieUtilisateur::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                            const TypeCopieUtilisateur &AArticle,
                                            TypeNetCopieUtilisateur &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.Prenom = AArticle.Prenom;
    const TBaseViVur *b = BaseViVur();
    ANet.IdentCopieGroupe =
        TraduireNumeroEnIdent(b ? b->XiCopieGroupeUtilisateur : nullptr, AArticle.NumeroCopieGroupe,
                              false, this, AErreurs);
    const TXiUtilisateur *utilisateurs = Utilisateurs(*this);
    // A user gone from the users base leaves the copy unlinked in the file.
    ANet.IdentOriginal = utilisateurs && utilisateurs->Get(AArticle.NumeroOriginal)
                             ? utilisateurs->IdentDeNumero(AArticle.NumeroOriginal)
                             : 0;
}

TNetXi *TInstanciateurCopieUtilisateur::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetCopieUtilisateur>(),
                               TXiCopieUtilisateur::ClassType(), QStringLiteral("COPIEUTILISATEUR"),
                               {}, ATaille, AOption, false);
}
