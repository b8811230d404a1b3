#include "users/base/BasesUtilisateurs.h"

#include <algorithm>

#include "school/tables/Utilisateur.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"

using namespace Qt::StringLiterals;

TBasesUtilisateurs *TBasesUtilisateurs::FInstance = nullptr;
TInfoUtilisateurLogue *TBasesUtilisateurs::FInfoParDefaut = nullptr;

// --- TInfoUtilisateurLogue ---

TInfoUtilisateurLogue::TInfoUtilisateurLogue(TBaseUtilisateur *ABase,
                                             const TypeInfosLoginUtilisateur &AInfos)
    : TObjetInterfacable(false), FInfos(AInfos),
      FIndex(ABase ? ABase->Index() : TBasesUtilisateurs::KIndexApplication) {}

TInfoUtilisateurLogue::TInfoUtilisateurLogue(TBaseUtilisateur *ABase, uint8_t ACas)
    : TObjetInterfacable(false),
      FIndex(ABase ? ABase->Index() : TBasesUtilisateurs::KIndexApplication) {
    InitialiserInfosLogin(ACas, FInfos);
}

bool TInfoUtilisateurLogue::AttacherABase(TBaseUtilisateur *ABase) {
    if (!ABase) return false;
    ABase->SetInfoUtilisateurLogue(this);
    return true;
}

void TInfoUtilisateurLogue::BasculerConsultation(bool AEnConsultation) {
    const bool enConsultation = FInfos.ConnexionObtenue == AutoriseConsult;
    if (AEnConsultation != enConsultation) return;
    if (enConsultation) {
        FInfos.ConnexionObtenue = FConnexionMemorisee;
    } else {
        FConnexionMemorisee = FInfos.ConnexionObtenue;
        FInfos.ConnexionObtenue = AutoriseConsult;
    }
}

void TInfoUtilisateurLogue::InitialiserInfosLogin(uint8_t ACas, TypeInfosLoginUtilisateur &AInfos) {
    AInfos = TypeInfosLoginUtilisateur{};
    AInfos.ConnexionLocale = true;
    // The login layer selects the supervisor by this login; it carries no password.
    AInfos.Login = TypeLoginChiffre::Create(u"SPR"_s);
    AInfos.MotDePasse = TypeMotDePasseChiffre::Create(QString());
    AInfos.StatutDemande = DemandeModif;
    AInfos.ModeDeLogin = ML_ModeAdministratif;
    AInfos.ConnexionObtenue = NonAutorise;
    AInfos.NumeroAccesBaseConsult = -1;
    AInfos.GenreBaseDemandee = GBD_Nul;
    if (ACas == 0)
        AInfos.Login = TypeLoginChiffre::Create(QString());
    else if (ACas == 2)
        AInfos.ConnexionLocale = false;
}

TInfoUtilisateurLogue *
TInfoUtilisateurLogue::CreerInfoUtilisateurLogue(uint8_t ACas, TBaseUtilisateur *ABase,
                                                 TypeStatutConnexion AConnexion) {
    TypeInfosLoginUtilisateur infos;
    InitialiserInfosLogin(ACas, infos);
    infos.ConnexionObtenue = AConnexion;
    TInfoUtilisateurLogue *r = Creer<TInfoUtilisateurLogue>(ABase, infos).get();
    r->AttacherABase(ABase);
    return r;
}

bool TInfoUtilisateurLogue::EstLogue() const {
    if (FInfos.ConnexionObtenue == NonAutorise) return false;
    return !FInfos.Login.FValeurChiffree.isEmpty() && !FInfos.Login.ValeurEnClair().isEmpty();
}

bool TInfoUtilisateurLogue::EstLoginSuperUtilisateur() const {
    return !FInfos.Login.FValeurChiffree.isEmpty() && FInfos.Login.MemeValeurQue(u"SPR"_s);
}

bool TInfoUtilisateurLogue::LireGroupeSurServeur(uint32_t AServeur,
                                                 TypeGroupeUtilisateurs &AGroupe) const {
    AGroupe = TypeGroupeUtilisateurs{};
    if (!EstLogue()) return false;
    TXiUtilisateur *utilisateurs = DonnerTableUtilisateurs();
    TXiAffectationUtilisateur *affectations = DonnerTableAffectationsUtilisateurs();
    if (!utilisateurs || !affectations) return false;
    const uint32_t u = utilisateurs->NumeroDeLogin(FInfos.Login);
    if (u == 0) return false;
    return affectations->LireGroupeDeUtilisateurSurServeur(u, AServeur, AGroupe) != 0;
}

// --- TBaseUtilisateur ---

TBaseUtilisateur::TBaseUtilisateur(uint32_t AIndex) : TObjetInterfacable(false), FIndex(AIndex) {}

void TBaseUtilisateur::Destroy() {
    if (FInfo) {
        TInfoUtilisateurLogue *info = FInfo;
        FInfo = nullptr;
        info->Free();
    }
    TBasesUtilisateurs::Retirer(FIndex);
    TObjetInterfacable::Destroy();
}

TInfoUtilisateurLogue *TBaseUtilisateur::GetInfoUtilisateurLogue() const {
    return FInfo ? FInfo : TBasesUtilisateurs::InfoParDefaut();
}

void TBaseUtilisateur::SetInfoUtilisateurLogue(TInfoUtilisateurLogue *AInfo) {
    if (AInfo == FInfo) return;
    TInfoUtilisateurLogue *ancienne = FInfo;
    FInfo = AInfo;
    if (AInfo) AInfo->SetIndexBaseUtilisateur(FIndex);
    if (ancienne) ancienne->Free();
}

TypeStatutConnexion TBaseUtilisateur::StatutConnexionLogin(const TypeLoginChiffre &ALogin,
                                                           const TypeMotDePasseChiffre &AMotDePasse,
                                                           bool ADemandeConsultation) const {
    TXiUtilisateur *utilisateurs = DonnerTableUtilisateurs();
    if (!utilisateurs) return NonAutorise;
    const uint32_t n = utilisateurs->NumeroDeLogin(ALogin);
    if (n == 0) return NonAutorise;
    // A known login alone grants nothing: the password typed must be the user's.
    if (TypeMotDePasseChiffre::Comparer(utilisateurs->Get(n)->MotDePasse, AMotDePasse, 0) != 0)
        return NonAutorise;
    return ADemandeConsultation ? AutoriseConsult : AutoriseModif;
}

TBaseUtilisateurDApplication::TBaseUtilisateurDApplication(TClasseInfoUtilisateurLogue AClasseInfo)
    : TBaseUtilisateur(TBasesUtilisateurs::KIndexApplication), FClasseInfo(AClasseInfo) {}

void TBaseUtilisateurDApplication::AfterConstruction() {
    TBaseUtilisateur::AfterConstruction();
    TInfoUtilisateurLogue *defaut = FClasseInfo
                                        ? FClasseInfo(nullptr, 0)
                                        : Creer<TInfoUtilisateurLogue>(nullptr, uint8_t(0)).get();
    if (TInfoUtilisateurLogue *ancienne = TBasesUtilisateurs::InfoParDefaut()) ancienne->Free();
    TBasesUtilisateurs::SetInfoParDefaut(defaut);
    TBasesUtilisateurs::Enregistrer(this);
}

void TBaseUtilisateurDApplication::Destroy() {
    if (TInfoUtilisateurLogue *defaut = TBasesUtilisateurs::InfoParDefaut()) {
        TBasesUtilisateurs::SetInfoParDefaut(nullptr);
        defaut->Free();
    }
    TBaseUtilisateur::Destroy();
}

void TBaseUtilisateurDeBase::AfterConstruction() {
    TBaseUtilisateur::AfterConstruction();
    TBasesUtilisateurs::Enregistrer(this);
}

// --- TBasesUtilisateurs ---

TBasesUtilisateurs &TBasesUtilisateurs::Instance() {
    if (!FInstance) FInstance = new TBasesUtilisateurs();
    return *FInstance;
}

void TBasesUtilisateurs::Liberer() {
    delete FInstance;
    FInstance = nullptr;
}

TBasesUtilisateurs::~TBasesUtilisateurs() {
    for (uint32_t i = 0; i < KNombreBases; ++i)
        if (TBaseUtilisateur *b = FTabBaseUtilisateur[i]) b->Free(); // Retirer clears the entry
    FInstance = nullptr;
}

TBaseUtilisateur *TBasesUtilisateurs::GetBaseUtilisateurS(uint32_t AIxBaseUtilisateur) {
    return Instance().FTabBaseUtilisateur[std::min(AIxBaseUtilisateur, KIndexApplication)];
}

TInfoUtilisateurLogue *TBasesUtilisateurs::GetInfoUtilisateurLogue(uint32_t AIxBaseUtilisateur) {
    if (TBaseUtilisateur *b = GetBaseUtilisateurS(AIxBaseUtilisateur))
        return b->GetInfoUtilisateurLogue();
    return FInfoParDefaut;
}

TypeLoginChiffre TBasesUtilisateurs::GetLoginUtilisateur(uint32_t AIxBaseUtilisateur) {
    TInfoUtilisateurLogue *info = GetInfoUtilisateurLogue(AIxBaseUtilisateur);
    return info ? info->GetLogin() : TypeLoginChiffre();
}

void TBasesUtilisateurs::Enregistrer(TBaseUtilisateur *ABase) {
    if (!ABase || ABase->Index() >= KNombreBases) return;
    TBaseUtilisateur *&entree = Instance().FTabBaseUtilisateur[ABase->Index()];
    if (entree == ABase) return;
    if (TBaseUtilisateur *ancienne = entree) {
        entree = nullptr;
        ancienne->Free();
    }
    Instance().FTabBaseUtilisateur[ABase->Index()] = ABase;
}

void TBasesUtilisateurs::Retirer(uint32_t AIndex) {
    if (!FInstance || AIndex >= KNombreBases) return;
    auto &tab = FInstance->FTabBaseUtilisateur;
    if (!tab[AIndex]) return;
    if (AIndex != KIndexApplication) {
        TBaseUtilisateur *enCharge = AIndex != 0 && tab[0] ? tab[0] : tab[KIndexApplication];
        if (TInfoUtilisateurLogue *info = enCharge ? enCharge->GetInfoUtilisateurLogue() : nullptr)
            info->MemoriserConnexion();
    }
    tab[AIndex] = nullptr;
}
