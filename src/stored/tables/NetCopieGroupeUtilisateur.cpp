#include "stored/tables/NetCopieGroupeUtilisateur.h"

#include "stored/contrats/GroupesParIdentBaseUtilisateurs.h"

#include "data/net/NetBase.h"

namespace {

// The group lookup of the base's users base; nil without one.
TPtr<IGroupesParIdentBaseUtilisateurs> Groupes(const TNetViVur &ANet) {
    TPtr<IGroupesParIdentBaseUtilisateurs> r;
    const TBaseViVur *b = ANet.BaseViVur();
    if (b && b->GestionBaseUtilisateurs) Supports(b->GestionBaseUtilisateurs, r);
    return r;
}

} // namespace

void TNetCopieGroupeUtilisateur::ConvertirDepuisNet(TPtr<IErreur> &,
                                                    const TypeNetCopieGroupeUtilisateur &ANet,
                                                    TypeCopieGroupeUtilisateur &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.NumeroOriginal = 0;
    const TPtr<IGroupesParIdentBaseUtilisateurs> groupes = Groupes(*this);
    if (!groupes || !ANet.IdentOriginal) return;
    const uint32_t n = groupes->NumeroGroupeDIdent(ANet.IdentOriginal);
    if (!n) return;
    if (!Verification()) {
        QString nom;
        if (groupes->NomGroupe(n, nom) && nom != ANet.Nom) return;
    }
    AArticle.NumeroOriginal = n;
}

void TNetCopieGroupeUtilisateur::ConvertirVersNet(TPtr<IErreur> &,
                                                  const TypeCopieGroupeUtilisateur &AArticle,
                                                  TypeNetCopieGroupeUtilisateur &ANet, uint8_t,
                                                  uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    const TPtr<IGroupesParIdentBaseUtilisateurs> groupes = Groupes(*this);
    ANet.IdentOriginal =
        groupes && AArticle.NumeroOriginal ? groupes->IdentGroupe(AArticle.NumeroOriginal) : 0;
}

TNetXi *TInstanciateurCopieGroupeUtilisateur::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetCopieGroupeUtilisateur>(), TXiCopieGroupeUtilisateur::ClassType(),
        QStringLiteral("COPIEGROUPEUTILISATEUR"), {}, ATaille, AOption, false);
}
