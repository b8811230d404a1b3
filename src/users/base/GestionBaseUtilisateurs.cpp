#include "users/base/GestionBaseUtilisateurs.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/tables/Utilisateur.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/BasesUtilisateurs.h"
#include "users/base/ParametresUTISaisieMotsDePasse.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ServeurDonnees.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <QDir>
#include <QFileInfo>

TAV_RESSOURCE(GestionBaseUtilisateurs, RS_SansBase,
              "L'instanciateur n'a pas fait de base utilisateurs")

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(const TPtr<IInstanciateurBase> &AInstanciateur,
                                                   const QString &ADossier,
                                                   const QString &ANomFichier)
    : TObjetInterfacable(true), FBase(nullptr), FNomFichier(QDir(ADossier).filePath(ANomFichier)),
      FBases(Creer<TListeNetBases>(AInstanciateur, nullptr)) {}

void TGestionBaseUtilisateurs::Destroy() {
    Fermer();
    if (FBases) FBases->Free();
    FBases = TPtr<TListeNetBases>();
    TObjetInterfacable::Destroy();
}

TNetBase *TGestionBaseUtilisateurs::NetBase() const {
    return FBases ? FBases->GetNetBaseParNumero(0) : nullptr;
}

void TGestionBaseUtilisateurs::Ouvrir() {
    if (!FBases || NetBase()) return;
    TNetBase *net = FBases->CreerNetBase(0);
    auto *base = net ? dynamic_cast<TBaseXiUTI *>(net->BaseXi()) : nullptr;
    if (!base) {
        if (net) FBases->SupprimerNetBase(0);
        throw Exception(ChargerChaineRessourceTraduite(GestionBaseUtilisateurs_RS_SansBase));
    }
    try {
        const TPtr<IErreur> e = QFileInfo::exists(FNomFichier) ? net->LireBase(FNomFichier)
                                                               : net->CreerBase(FNomFichier);
        if (e) throw Exception(TexteErreur(e));
    } catch (...) {
        FBases->SupprimerNetBase(0);
        throw;
    }
    FBase = base;
}

void TGestionBaseUtilisateurs::Fermer() {
    if (!FBases || !NetBase()) return;
    FBase = nullptr;
    FBases->SupprimerNetBase(0);
}

uint32_t
TGestionBaseUtilisateurs::NumeroGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine) {
    return FBase ? FBase->XiGroupeUtilisateurs->NumeroGroupeDOrigine(AOrigine) : 0;
}

TCardinalDynArray TGestionBaseUtilisateurs::GroupesCreesParUtilisateur() {
    return FBase ? FBase->XiGroupeUtilisateurs->GroupesCreesParUtilisateur() : TCardinalDynArray();
}

uint32_t TGestionBaseUtilisateurs::NumeroUtilisateurConnecte() {
    if (!FBase) return 0;
    TInfoUtilisateurLogue *info =
        TBasesUtilisateurs::GetInfoUtilisateurLogue(TBasesUtilisateurs::KIndexApplication);
    if (!info || !info->EstLogue()) return 0;
    return FBase->XiUtilisateur->NumeroDeLogin(info->GetLogin());
}

TXiUtilisateur *TGestionBaseUtilisateurs::TableUtilisateurs() {
    return FBase ? FBase->XiUtilisateur : nullptr;
}

TypeGenreAutorisation TGestionBaseUtilisateurs::AutorisationsDeGroupe(uint32_t AGroupe) {
    return FBase ? FBase->XiGroupeUtilisateurs->GetAutorisations(AGroupe) : GA_Consult;
}

IParametresSaisieMotsDePasse *TGestionBaseUtilisateurs::ParametresSaisieMotsDePasse() {
    return FBase ? static_cast<IParametresSaisieMotsDePasse *>(FBase->ParametresSaisieMotsDePasse)
                 : nullptr;
}

TCardinalDynArray TGestionBaseUtilisateurs::GroupesTries() {
    if (!FBase) return {};
    const TXiGroupeUtilisateurs &groupes = *FBase->XiGroupeUtilisateurs;
    if (const TIndexComparaison_ *ordre = groupes.PremiereCleUnique()) return ordre->Numeros();
    return groupes.TousLesNumeros();
}

bool TGestionBaseUtilisateurs::LireGroupe(uint32_t AGroupe, QString &ANom,
                                          TypeOrigineCreationGroupeUtilisateur &AOrigine) {
    const TypeGroupeUtilisateurs *g = FBase ? FBase->XiGroupeUtilisateurs->Get(AGroupe) : nullptr;
    if (!g) return false;
    ANom = g->Nom;
    AOrigine = g->OrigineCreation;
    return true;
}

uint32_t TGestionBaseUtilisateurs::NumeroGroupeDIdent(uint32_t AIdent) {
    return FBase ? FBase->XiGroupeUtilisateurs->NumeroDeIdent(AIdent) : 0;
}

uint32_t TGestionBaseUtilisateurs::IdentGroupe(uint32_t ANumero) {
    const TypeGroupeUtilisateurs *g = FBase ? FBase->XiGroupeUtilisateurs->Get(ANumero) : nullptr;
    return g ? g->Ident : 0;
}

bool TGestionBaseUtilisateurs::NomGroupe(uint32_t ANumero, QString &ANom) {
    const TypeGroupeUtilisateurs *g = FBase ? FBase->XiGroupeUtilisateurs->Get(ANumero) : nullptr;
    if (!g) return false;
    ANom = g->Nom;
    return true;
}

uint32_t TGestionBaseUtilisateurs::GroupeDeUtilisateur(uint32_t AUtilisateur) {
    if (!FBase) return 0;
    return FBase->XiAffectationUtilisateur->GroupeDeUtilisateurSurServeur(
        AUtilisateur, FBase->XiServeurDonnees->GetNumeroServeurDonneesCourant());
}

bool DonnerGestionBaseUtilisateurs(TPtr<IGestionBaseUtilisateurs> &AGestion) {
    return TSingletonDictionnaireExtensions::TryGetExtension(AGestion);
}

TBaseXiUTI *DonnerBaseXiUTI() {
    TPtr<IGestionBaseUtilisateurs> gestion;
    TPtr<IGestionBaseXiUTI> uti;
    if (!DonnerGestionBaseUtilisateurs(gestion) || !Supports(gestion, uti)) return nullptr;
    return uti->GetBaseXiUTI();
}

TXiServeurDonnees *DonnerTableServeursDonnees() {
    TBaseXiUTI *b = DonnerBaseXiUTI();
    return b ? b->XiServeurDonnees : nullptr;
}

TXiGroupeUtilisateurs *DonnerTableGroupesUtilisateurs() {
    TBaseXiUTI *b = DonnerBaseXiUTI();
    return b ? b->XiGroupeUtilisateurs : nullptr;
}

TXiUtilisateur *DonnerTableUtilisateurs() {
    TBaseXiUTI *b = DonnerBaseXiUTI();
    return b ? b->XiUtilisateur : nullptr;
}

TXiAffectationUtilisateur *DonnerTableAffectationsUtilisateurs() {
    TBaseXiUTI *b = DonnerBaseXiUTI();
    return b ? b->XiAffectationUtilisateur : nullptr;
}

TRequetesUtilisateur *DonnerRequetesUtilisateur() {
    TBaseXiUTI *b = DonnerBaseXiUTI();
    return b ? b->RequetesUtilisateur : nullptr;
}
