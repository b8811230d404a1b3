#include "users/base/GestionBaseUtilisateurs.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/tables/Utilisateur.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/BasesUtilisateurs.h"
#include "users/base/ParametresUTISaisieMotsDePasse.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"
#include "users/tables/ServeurDonnees.h"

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
