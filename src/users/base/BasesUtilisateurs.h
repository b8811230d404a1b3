#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/types/TypesChiffres.h"
#include "school/types/GenreBaseDemandee.h"
#include "school/types/StatutConnexion.h"

#include <array>
#include <cstdint>

struct TypeGroupeUtilisateurs;

enum TypeModeDeLogin : uint8_t { ML_ModeAdministratif, ML_ModeEnseignant, ML_DirIzirorar };

// Who is logged in, how, and to what.
struct TypeInfosLoginUtilisateur {
    bool ConnexionLocale = false;
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
    uint32_t IdentProfesseur = 0;
    uint32_t NumeroProfesseur = 0; // 0: not logged in as a teacher
    TypeModeDeLogin ModeDeLogin = ML_ModeAdministratif;
    TypeStatutConnexion StatutDemande = AutoriseModif; // asked for
    TypeStatutConnexion ConnexionObtenue = AutoriseModif;
    int32_t NumeroAccesBaseConsult = 0;
    TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
    QString IdentifiantBase;
};

class TBaseUtilisateur;

// The logged-in user of one users base. The program's layer derives from it to recompute
// the connected user's rights on each change.
class TInfoUtilisateurLogue : public TObjetInterfacable {
    TAV_CLASSE(TInfoUtilisateurLogue, TObjetInterfacable)
public:
    // Copies the record; the base's index, or 4 without a base.
    TInfoUtilisateurLogue(TBaseUtilisateur *ABase, const TypeInfosLoginUtilisateur &AInfos);
    // The record of InitialiserInfosLogin(ACas).
    TInfoUtilisateurLogue(TBaseUtilisateur *ABase, uint8_t ACas);

    // Frees the base's previous information and takes its place there.
    virtual bool AttacherABase(TBaseUtilisateur *ABase);
    // Acts only when AEnConsultation says the user is in consultation now: then goes back
    // to the saved status; otherwise saves the status and goes to consultation.
    virtual void BasculerConsultation(bool AEnConsultation);
    virtual void Actualiser() {}
    virtual void MemoriserConnexion() { FConnexionMemorisee = FInfos.ConnexionObtenue; }
    virtual void ReevaluerConnexion() {}

    // The built-in supervisor login "SPR", no password, nothing granted; case 0 empties
    // the login, case 2 makes the connection remote.
    static void InitialiserInfosLogin(uint8_t ACas, TypeInfosLoginUtilisateur &AInfos);
    // Attached to ABase, granted AConnexion.
    static TInfoUtilisateurLogue *CreerInfoUtilisateurLogue(uint8_t ACas, TBaseUtilisateur *ABase,
                                                            TypeStatutConnexion AConnexion);

    bool EstLogue() const;
    bool EstLoginSuperUtilisateur() const;
    bool EstProfesseur() const { return FInfos.NumeroProfesseur != 0; }
    uint32_t GetNumeroProfesseur() const { return FInfos.NumeroProfesseur; }
    const TypeLoginChiffre &GetLogin() const { return FInfos.Login; }
    TypeStatutConnexion GetConnexionObtenue() const { return FInfos.ConnexionObtenue; }
    TypeStatutConnexion GetConnexionMemorisee() const { return FConnexionMemorisee; }
    TypeStatutConnexion GetStatutDemande() const { return FInfos.StatutDemande; }
    void SetStatutDemande(TypeStatutConnexion AStatut) { FInfos.StatutDemande = AStatut; }
    const TypeInfosLoginUtilisateur &Infos() const { return FInfos; }
    uint32_t IndexBaseUtilisateur() const { return FIndex; }
    void SetIndexBaseUtilisateur(uint32_t AIndex) { FIndex = AIndex; }
    // The user's group on AServeur in the registered users base; false, the record
    // cleared, when not logged in, unknown or without a group there.
    bool LireGroupeSurServeur(uint32_t AServeur, TypeGroupeUtilisateurs &AGroupe) const;

protected:
    TypeInfosLoginUtilisateur FInfos;
    uint32_t FIndex = 4;
    TypeStatutConnexion FConnexionMemorisee = AutoriseModif;
};

// Makes the default information of a base's class (the program's own layer gives its own).
using TClasseInfoUtilisateurLogue = TInfoUtilisateurLogue *(*)(TBaseUtilisateur *ABase,
                                                               uint8_t ACas);

// One users base known to the application, under its index 0 to 4, with its logged-in user.
class TBaseUtilisateur : public TObjetInterfacable {
    TAV_CLASSE(TBaseUtilisateur, TObjetInterfacable)
public:
    explicit TBaseUtilisateur(uint32_t AIndex);
    void Destroy() override;

    uint32_t Index() const { return FIndex; }
    // The base's information, or the global default one.
    TInfoUtilisateurLogue *GetInfoUtilisateurLogue() const;
    // Frees the previous information; AInfo takes the base's index and is owned.
    void SetInfoUtilisateurLogue(TInfoUtilisateurLogue *AInfo);
    // NonAutorise for an unknown login or a wrong password; otherwise consultation when
    // asked, modification when not.
    TypeStatutConnexion StatutConnexionLogin(const TypeLoginChiffre &ALogin,
                                             const TypeMotDePasseChiffre &AMotDePasse,
                                             bool ADemandeConsultation) const;

private:
    friend class TInfoUtilisateurLogue;
    const uint32_t FIndex;
    TInfoUtilisateurLogue *FInfo = nullptr;
};

// The application's users base, index 4; it makes the global default information.
class TBaseUtilisateurDApplication : public TBaseUtilisateur {
    TAV_CLASSE(TBaseUtilisateurDApplication, TBaseUtilisateur)
public:
    explicit TBaseUtilisateurDApplication(TClasseInfoUtilisateurLogue AClasseInfo = nullptr);
    void AfterConstruction() override;
    void Destroy() override;

private:
    TClasseInfoUtilisateurLogue FClasseInfo;
};

// The users base of an open school base, under the index its opener gives.
class TBaseUtilisateurDeBase : public TBaseUtilisateur {
    TAV_CLASSE(TBaseUtilisateurDeBase, TBaseUtilisateur)
public:
    explicit TBaseUtilisateurDeBase(uint32_t AIndex) : TBaseUtilisateur(AIndex) {}
    void AfterConstruction() override;
};

// The users bases of the running application, made on first use. Runs on the
// user-interface thread only.
class TBasesUtilisateurs {
public:
    static constexpr uint32_t KNombreBases = 5;
    static constexpr uint32_t KIndexApplication = 4;

    static TBasesUtilisateurs &Instance();
    static void Liberer();

    // An index above 4 answers the application's.
    static TBaseUtilisateur *GetBaseUtilisateurS(uint32_t AIxBaseUtilisateur);
    // The global default information when the base or its information is missing (nil
    // before the application's users base exists).
    static TInfoUtilisateurLogue *GetInfoUtilisateurLogue(uint32_t AIxBaseUtilisateur);
    static TypeLoginChiffre GetLoginUtilisateur(uint32_t AIxBaseUtilisateur);
    // Ignored above index 4; frees the base registered under that index.
    static void Enregistrer(TBaseUtilisateur *ABase);
    // Called by a base as it goes: refreshes the information in charge, then clears the
    // entry without freeing it.
    static void Retirer(uint32_t AIndex);

    static TInfoUtilisateurLogue *InfoParDefaut() { return FInfoParDefaut; }
    static void SetInfoParDefaut(TInfoUtilisateurLogue *AInfo) { FInfoParDefaut = AInfo; }

private:
    TBasesUtilisateurs() = default;
    ~TBasesUtilisateurs();

    std::array<TBaseUtilisateur *, KNombreBases> FTabBaseUtilisateur{};
    static TBasesUtilisateurs *FInstance;
    static TInfoUtilisateurLogue *FInfoParDefaut;
};
