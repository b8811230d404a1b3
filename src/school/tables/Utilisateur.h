#pragma once

#include "core/types/TypesChiffres.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/tables/GenreUtilisateur.h"
#include "school/types/Telephone.h"

#include <QString>

#include <cstdint>

// A user of the users base. Logins and passwords stay enciphered in memory.
struct TypeUtilisateur {
    uint32_t Ident;
    TypeGenreUtilisateur GenreUtilisateur;
    QString Civilite;
    QString Nom;
    QString Prenom;
    TypeLoginChiffre LoginUtilisateur; // unique, case and accents ignored
    TypeMotDePasseChiffre MotDePasse;
    bool MDPModifiable;
    bool MasquerMDP;
    bool MDPTemporaire;
    bool AdminPotentiel;
    QString Email;
    TypeTelephone TelephoneFixe;
    TypeTelephone TelephonePortable;
    QString IdentifiantLDAP;
    QString IdentifiantCAS;
    uint32_t NumeroO365; // 0 allowed
    bool AutorisationAccesConsoleHebergement;
    TypeMotDePasseChiffre MotDePasseTelechargementCertificat;
    double DateGenerationMotDePasseTelechargementCertificat;
    bool Synchronise;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeUtilisateur, TAV_CHAMP(Ident), TAV_CHAMP(GenreUtilisateur),
                             TAV_CHAMP(Civilite), TAV_CHAMP(Nom), TAV_CHAMP(Prenom),
                             TAV_CHAMP(LoginUtilisateur), TAV_CHAMP(MotDePasse),
                             TAV_CHAMP(MDPModifiable), TAV_CHAMP(MasquerMDP),
                             TAV_CHAMP(MDPTemporaire), TAV_CHAMP(AdminPotentiel), TAV_CHAMP(Email),
                             TAV_CHAMP(TelephoneFixe), TAV_CHAMP(TelephonePortable),
                             TAV_CHAMP(IdentifiantLDAP), TAV_CHAMP(IdentifiantCAS),
                             TAV_CHAMP(NumeroO365), TAV_CHAMP(AutorisationAccesConsoleHebergement),
                             TAV_CHAMP(MotDePasseTelechargementCertificat),
                             TAV_CHAMP_DATE(DateGenerationMotDePasseTelechargementCertificat),
                             TAV_CHAMP(Synchronise))

class TXiUtilisateur_Base : public TXiClientServeur<TypeUtilisateur> {
    TAV_CLASSE_XI(TXiUtilisateur_Base, TXiClientServeur_)
public:
    // The Office 365 accounts table is referenced by number only.
    explicit TXiUtilisateur_Base(TXiClientServeur_ &AO365);

    void DeclarerReferencements() override;

protected:
    TXiClientServeur_ &FO365;
    // Compares enciphered logins by the sort key each login keeps of its plain text, so
    // that reading a base deciphers each login once rather than at every comparison.
    TIndexComparaison<TypeUtilisateur> *FIndexLogin;
    TIndexComparaison<TypeUtilisateur> *FIndexNomPrenom;
    TIndexComparaison<TypeUtilisateur> *FIndexGenre;
    TIndexComparaison<TypeUtilisateur> *FIndexO365;
    TIndexComparaison<TypeUtilisateur> *FIndexCAS;
};

class TXiUtilisateur : public TXiUtilisateur_Base {
    TAV_CLASSE_XI(TXiUtilisateur, TXiUtilisateur_Base)
public:
    explicit TXiUtilisateur(TXiClientServeur_ &AO365)
        : TXiUtilisateur_Base(AO365), FProteges(*this), FSecondEnsemble(*this),
          FSuperUtilisateur(*this), FInvite(*this) {}

    // A protected user is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    // A standard user, potential administrator, synchronised, with an empty login and
    // password.
    void ValeursParDefautDe(TypeUtilisateur &ARecord) const override;

    void ProtegerUtilisateur(uint32_t ANumero) { FProteges.Add(ANumero); }
    // The second set: the users whose login may not be changed.
    void AjouterAuSecondEnsemble(uint32_t ANumero) { FSecondEnsemble.Add(ANumero); }
    bool EstDansSecondEnsemble(uint32_t ANumero) const { return FSecondEnsemble.Contains(ANumero); }
    void ProtegerLogin(uint32_t ANumero) { AjouterAuSecondEnsemble(ANumero); }
    bool EstLoginProtege(uint32_t ANumero) const { return EstDansSecondEnsemble(ANumero); }
    // The two reserved users; 0 when unset.
    uint32_t NumeroSuperUtilisateur() const { return FSuperUtilisateur; }
    void SetNumeroSuperUtilisateur(uint32_t ANumero) { FSuperUtilisateur = ANumero; }
    uint32_t NumeroInvite() const { return FInvite; }
    void SetNumeroInvite(uint32_t ANumero) { FInvite = ANumero; }

    // A row filter.
    static bool EstSuperUtilisateur(const TypeUtilisateur &AUtilisateur) {
        return AUtilisateur.GenreUtilisateur == GU_SuperUtilisateur;
    }
    // The user of that login, case and accents ignored; when ALogin's own mode heeds either,
    // the stored login must also equal it under that mode ("elise" does not find "Élise").
    // 0 when none.
    uint32_t NumeroDeLogin(const TypeLoginChiffre &ALogin) const;
    // The text as a login of its own kind (trimmed, case ignored).
    uint32_t NumeroDeLogin(const QString &ALogin) const;
    // 0 when none.
    uint32_t NumeroDeNomPrenom(const QString &ANom, const QString &APrenom) const;
    // "Civilite Nom Prenom" trimmed, or the login's plain text for a user without a name;
    // empty for a missing user.
    QString NomAffiche(uint32_t ANumero) const;
    QString NomComplet(uint32_t ANumero) const { return NomAffiche(ANumero); }
    uint32_t NumeroDeLoginTexte(const QString &ALogin) const { return NumeroDeLogin(ALogin); }

private:
    // All four follow rollbacks, are emptied by Vider and let go of a deleted row, so that
    // a number freed and given to a new user never makes it protected or reserved.
    TEnsembleNumerosArticles FProteges;
    TEnsembleNumerosArticles FSecondEnsemble;
    TCelluleTransactionnelle FSuperUtilisateur;
    TCelluleTransactionnelle FInvite;
};
