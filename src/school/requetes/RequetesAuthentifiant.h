#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "school/eleves/Authentifiant.h"
#include "school/requetes/RequetesCPAuthentifiant.h"

#include <QString>

#include <cstdint>

class TXiCopieUtilisateur;
class TXiEleve;
class TXiInspecteurPedagogique;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;

using TypesGenreAuthentifiant = TEnsembleDe<TypeGenreAuthentifiant, GAut_Dizudo, GAut_ImportENT>;

// How a login is computed for a person.
enum TypeModeCalculLogin : uint8_t {
    MCL_Nom,
    MCL_3LettresNomEt2LettresPrenom,
    MCL_Aleatoire,
    MCL_InitialeNomEtPrenomEntier
};

// The logins of one kind of people: computing one from the person's name or at random,
// making it unique, finding the person of a login, reading a person's login and password.
// One subclass per kind of people says which field of its record holds each kind of login.
// No message of these objects holds a login or a password.
class TRequetesAuthentifiant : public TRequetesCPAuthentifiant {
    TAV_CLASSE(TRequetesAuthentifiant, TRequetesCPAuthentifiant)
public:
    TRequetesAuthentifiant(TXiAuthentifiant &AAuthentifiants,
                           const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs,
                           TypeGenreConnexion AGenreConnexion, TypesGenreAuthentifiant AGenresGeres)
        : TRequetesCPAuthentifiant(AGestionBaseUtilisateurs), FAuthentifiants(AAuthentifiants),
          FGenreConnexion(AGenreConnexion), FGenresGeres(AGenresGeres) {}

    TypeGenreConnexion GenreConnexion() const { return FGenreConnexion; }
    // The kinds of login the people have a field for.
    TypesGenreAuthentifiant GenresGeres() const { return FGenresGeres; }

    // The login row in the person's field for AGenre; 0 for a missing person or a kind
    // without a field.
    virtual uint32_t NumeroAuthentifiant(uint32_t APersonne,
                                         TypeGenreAuthentifiant AGenre) const = 0;
    // The one person whose field for AGenre holds that row; 0 when none or several.
    virtual uint32_t NumeroPersonne(uint32_t AAuthentifiant,
                                    TypeGenreAuthentifiant AGenre) const = 0;
    // Raises EExceptionArticleInexistant for a missing person (staff answer false instead).
    virtual bool NomEtPrenom(uint32_t APersonne, QString &ANom, QString &APrenom) const = 0;
    // Of the person's GAut_Dizudo login.
    virtual void LoginDePersonne(TypeLoginChiffre &ALogin, uint32_t APersonne) const;
    virtual void MotDePasseDePersonne(TypeMotDePasseChiffre &AMotDePasse, uint32_t APersonne) const;
    virtual bool EstMotDePasseMasque(uint32_t APersonne) const;
    // "*****" when the password is masked.
    virtual void MotDePasseAffiche(TypeMotDePasseChiffre &AMotDePasse, uint32_t APersonne) const;

    // 16 for GAut_ENT, 5 otherwise.
    static int32_t LongueurMinimaleLogin(TypeGenreAuthentifiant AGenre);
    // The person's row of that kind; without one, the table's default record of that kind and
    // of this object's kind of people.
    void LireAuthentifiant(TypeAuthentifiant &AAuthentifiant, uint32_t APersonne,
                           TypeGenreAuthentifiant AGenre) const;
    void LireAuthentifiantDizudo(TypeAuthentifiant &AAuthentifiant, uint32_t APersonne) const {
        LireAuthentifiant(AAuthentifiant, APersonne, GAut_Dizudo);
    }
    void LireAuthentifiantENT(TypeAuthentifiant &AAuthentifiant, uint32_t APersonne) const {
        LireAuthentifiant(AAuthentifiant, APersonne, GAut_ENT);
    }
    void LireAuthentifiantCAS(TypeAuthentifiant &AAuthentifiant, uint32_t APersonne) const {
        LireAuthentifiant(AAuthentifiant, APersonne, GAut_CAS);
    }
    void LireAuthentifiantImportENT(TypeAuthentifiant &AAuthentifiant, uint32_t APersonne) const {
        LireAuthentifiant(AAuthentifiant, APersonne, GAut_ImportENT);
    }
    void LoginDePersonneGenre(TypeLoginChiffre &ALogin, uint32_t APersonne,
                              TypeGenreAuthentifiant AGenre) const;
    void MotDePasseDePersonneGenre(TypeMotDePasseChiffre &AMotDePasse, uint32_t APersonne,
                                   TypeGenreAuthentifiant AGenre) const;
    void LoginENTDePersonne(TypeLoginChiffre &ALogin, uint32_t APersonne) const {
        LoginDePersonneGenre(ALogin, APersonne, GAut_ENT);
    }
    void LoginCASDePersonne(TypeLoginChiffre &ALogin, uint32_t APersonne) const {
        LoginDePersonneGenre(ALogin, APersonne, GAut_CAS);
    }
    void MotDePasseVelmarDePersonne(TypeMotDePasseChiffre &AMotDePasse, uint32_t APersonne) const {
        MotDePasseDePersonneGenre(AMotDePasse, APersonne, GAut_Velmar);
    }

    // The person of that login among this object's people, the login compared in its own
    // mode; 0 when none.
    uint32_t NumeroPersonneDeLogin(const TypeLoginChiffre &ALogin,
                                   TypeGenreAuthentifiant AGenre) const;
    uint32_t NumeroPersonneDeLoginENT(const TypeLoginChiffre &ALogin) const {
        return NumeroPersonneDeLogin(ALogin, GAut_ENT);
    }
    // Whether another of this object's people holds that login (case and accents ignored);
    // AAuthentifiant is the row found, 0 when none. With APersonne 0, any holder counts.
    bool EstLoginPrisParAutre(const TypeLoginChiffre &ALogin, TypeGenreAuthentifiant AGenre,
                              uint32_t APersonne, uint32_t &AAuthentifiant) const;
    bool EstLoginLibre(TypeGenreAuthentifiant AGenre, const TypeLoginChiffre &ALogin,
                       uint32_t APersonne) const;
    // Whether a row other than AAuthentifiantExclu holds that login and kind (case and accents
    // ignored), whatever its kind of people.
    bool LoginDejaUtilise(const TypeLoginChiffre &ALogin, TypeGenreAuthentifiant AGenre,
                          uint32_t AAuthentifiantExclu) const;
    // ABase, else ABase followed by 1 to 999, the first that no other row holds. Raises
    // "Impossible de générer un identifiant unique." when all are taken, ALogin unchanged.
    void RendreLoginUnique(TypeLoginChiffre &ALogin, const QString &ABase,
                           TypeGenreAuthentifiant AGenre, uint32_t APersonne) const;
    // From the person's name by AMode, or at random; raises EExceptionArticleInexistant for a
    // missing person (but a staff member) before anything is written.
    void CalculerLogin(TypeLoginChiffre &ALogin, uint32_t APersonne, TypeModeCalculLogin AMode,
                       TypeGenreAuthentifiant AGenre) const;
    // The login a new row of that kind gets: GAut_Dizudo by name, GAut_ENT at random, GAut_CAS
    // empty, GAut_Velmar by surname alone; the two other kinds leave ALogin as it was.
    void LoginParDefaut(TypeLoginChiffre &ALogin, const QString &ANom, const QString &APrenom,
                        TypeGenreAuthentifiant AGenre, uint32_t APersonne) const;
    // GAut_Dizudo drawn under the users base's rules; GAut_ENT, GAut_CAS and GAut_Velmar
    // empty; the two other kinds leave AMotDePasse as it was.
    void MotDePasseParDefaut(TypeMotDePasseChiffre &AMotDePasse,
                             TypeGenreAuthentifiant AGenre) const;

protected:
    TXiAuthentifiant &FAuthentifiants;

private:
    void CalculerLoginDeNom(TypeLoginChiffre &ALogin, QString ANom, QString APrenom,
                            uint32_t APersonne, TypeModeCalculLogin AMode,
                            TypeGenreAuthentifiant AGenre) const;
    void CalculerLoginAleatoire(TypeLoginChiffre &ALogin, TypeGenreAuthentifiant AGenre) const;

    TypeGenreConnexion FGenreConnexion;
    TypesGenreAuthentifiant FGenresGeres;
};

class TRequetesAuthentifiantEleve : public TRequetesAuthentifiant {
    TAV_CLASSE(TRequetesAuthentifiantEleve, TRequetesAuthentifiant)
public:
    TRequetesAuthentifiantEleve(TXiAuthentifiant &AAuthentifiants, TXiEleve &AEleves,
                                const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs);
    uint32_t NumeroAuthentifiant(uint32_t APersonne, TypeGenreAuthentifiant AGenre) const override;
    uint32_t NumeroPersonne(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) const override;
    bool NomEtPrenom(uint32_t APersonne, QString &ANom, QString &APrenom) const override;

private:
    TXiEleve &FEleves;
};

class TRequetesAuthentifiantInspecteur : public TRequetesAuthentifiant {
    TAV_CLASSE(TRequetesAuthentifiantInspecteur, TRequetesAuthentifiant)
public:
    TRequetesAuthentifiantInspecteur(
        TXiAuthentifiant &AAuthentifiants, TXiInspecteurPedagogique &AInspecteurs,
        const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs);
    uint32_t NumeroAuthentifiant(uint32_t APersonne, TypeGenreAuthentifiant AGenre) const override;
    uint32_t NumeroPersonne(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) const override;
    bool NomEtPrenom(uint32_t APersonne, QString &ANom, QString &APrenom) const override;

private:
    TXiInspecteurPedagogique &FInspecteurs;
};

class TRequetesAuthentifiantMaitreDeStage : public TRequetesAuthentifiant {
    TAV_CLASSE(TRequetesAuthentifiantMaitreDeStage, TRequetesAuthentifiant)
public:
    TRequetesAuthentifiantMaitreDeStage(
        TXiAuthentifiant &AAuthentifiants, TXiMaitreDeStage &AMaitresDeStage,
        const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs);
    uint32_t NumeroAuthentifiant(uint32_t APersonne, TypeGenreAuthentifiant AGenre) const override;
    uint32_t NumeroPersonne(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) const override;
    bool NomEtPrenom(uint32_t APersonne, QString &ANom, QString &APrenom) const override;

private:
    TXiMaitreDeStage &FMaitresDeStage;
};

// A staff member linked to a user of the users base (NumeroCopieUtilisateur) has that user's
// name, login and password.
class TRequetesAuthentifiantPersonnel : public TRequetesAuthentifiant {
    TAV_CLASSE(TRequetesAuthentifiantPersonnel, TRequetesAuthentifiant)
public:
    TRequetesAuthentifiantPersonnel(TXiAuthentifiant &AAuthentifiants, TXiPersonnel &APersonnels,
                                    TXiCopieUtilisateur &ACopiesUtilisateurs,
                                    const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs);
    uint32_t NumeroAuthentifiant(uint32_t APersonne, TypeGenreAuthentifiant AGenre) const override;
    uint32_t NumeroPersonne(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) const override;
    // The linked user's name when the users base holds that user; false for a missing staff
    // member, whose name is left empty.
    bool NomEtPrenom(uint32_t APersonne, QString &ANom, QString &APrenom) const override;
    // A linked staff member: the user's login (raising EExceptionArticleInexistant when the
    // user's row is gone), or an empty one when the copy names no user.
    void LoginDePersonne(TypeLoginChiffre &ALogin, uint32_t APersonne) const override;
    void MotDePasseDePersonne(TypeMotDePasseChiffre &AMotDePasse,
                              uint32_t APersonne) const override;
    bool EstMotDePasseMasque(uint32_t APersonne) const override;
    // Always empty for a linked staff member.
    void MotDePasseAffiche(TypeMotDePasseChiffre &AMotDePasse, uint32_t APersonne) const override;

private:
    // The copy of the users-base user the staff member is linked to; 0 when none.
    uint32_t CopieDePersonnel(uint32_t APersonne) const;

    TXiPersonnel &FPersonnels;
    TXiCopieUtilisateur &FCopiesUtilisateurs;
};

class TRequetesAuthentifiantProfesseur : public TRequetesAuthentifiant {
    TAV_CLASSE(TRequetesAuthentifiantProfesseur, TRequetesAuthentifiant)
public:
    TRequetesAuthentifiantProfesseur(
        TXiAuthentifiant &AAuthentifiants, TXiProfesseur &AProfesseurs,
        const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs);
    uint32_t NumeroAuthentifiant(uint32_t APersonne, TypeGenreAuthentifiant AGenre) const override;
    uint32_t NumeroPersonne(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) const override;
    bool NomEtPrenom(uint32_t APersonne, QString &ANom, QString &APrenom) const override;

private:
    TXiProfesseur &FProfesseurs;
};

class TRequetesAuthentifiantResponsable : public TRequetesAuthentifiant {
    TAV_CLASSE(TRequetesAuthentifiantResponsable, TRequetesAuthentifiant)
public:
    TRequetesAuthentifiantResponsable(
        TXiAuthentifiant &AAuthentifiants, TXiResponsable &AResponsables,
        const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs);
    uint32_t NumeroAuthentifiant(uint32_t APersonne, TypeGenreAuthentifiant AGenre) const override;
    uint32_t NumeroPersonne(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) const override;
    bool NomEtPrenom(uint32_t APersonne, QString &ANom, QString &APrenom) const override;

private:
    TXiResponsable &FResponsables;
};
