#pragma once

#include "users/tables/GroupeUtilisateurs.h"

#include "data/base/GestionnaireArticlesInitiaux.h"
#include "school/tables/Utilisateur.h"

#include <QString>

#include <cstdint>

class TBaseXiUTI;

// The rows a users base relies on, made when it is created or when its file lacks a table:
// the single data server, the supervisor and the guest, the administration group and their
// assignments. Every row is created through the users-base services, so it is checked and
// announced like any other change. With AVerificationSeule every creation becomes a
// look-up. Each helper answers the row found or created, 0 when none.
class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
    TAV_CLASSE(TGestionnaireArticlesInitiauxUTI, TGestionnaireArticlesInitiaux)
public:
    explicit TGestionnaireArticlesInitiauxUTI(TBaseXiUTI *ABase) : FBase(ABase) {}
    TBaseXiUTI &BaseUTI() const { return *FBase; }

private:
    TBaseXiUTI *FBase;
};

class TGestionnaireServeursDonneesInitiaux : public TGestionnaireArticlesInitiauxUTI {
    TAV_CLASSE(TGestionnaireServeursDonneesInitiaux, TGestionnaireArticlesInitiauxUTI)
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
    uint32_t CreerServeurDonnees(bool ASansCreation, const QString &ANomSysteme);
};

// "MonoServeur", recorded as the table's single data server (0 when only looked up and
// missing).
class TGestionnaireServeursDonneesInitiauxMonoServeur
    : public TGestionnaireServeursDonneesInitiaux {
    TAV_CLASSE(TGestionnaireServeursDonneesInitiauxMonoServeur,
               TGestionnaireServeursDonneesInitiaux)
public:
    using TGestionnaireServeursDonneesInitiaux::TGestionnaireServeursDonneesInitiaux;
    void CreerArticlesInitiaux(bool ASansCreation) override;
};

// The supervisor "SPR" and the guest "INV". A password the machine's settings give
// ("MotDePasseInitialSuperviseur", "MotDePasseInitialInvite", empty when unset) is given to
// the row only when it is created, enciphered, and never traced.
class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
    TAV_CLASSE(TGestionnaireUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
    void CreerArticlesInitiaux(bool ASansCreation) override;

    // The first user of that genre.
    uint32_t CreerUtilisateurDuGenre(bool ASansCreation, const QString &ACivilite,
                                     const QString &ANom, const QString &APrenom,
                                     const QString &ALogin, TypeGenreUtilisateur AGenre,
                                     const QString &AParametreMotDePasse = QString());
    // A standard user when created.
    uint32_t CreerUtilisateurDeLogin(bool ASansCreation, const QString &ACivilite,
                                     const QString &ANom, const QString &APrenom,
                                     const QString &ALogin);
};

class TGestionnaireUtilisateursInitiauxVUZ : public TGestionnaireUtilisateursInitiaux {
    TAV_CLASSE(TGestionnaireUtilisateursInitiauxVUZ, TGestionnaireUtilisateursInitiaux)
public:
    TGestionnaireUtilisateursInitiauxVUZ(TBaseXiUTI *ABase, bool AOptionVuz)
        : TGestionnaireUtilisateursInitiaux(ABase), FOptionVuz(AOptionVuz) {}
    // The school staff users, into a table that was empty.
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;

private:
    const bool FOptionVuz;
};

class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
    TAV_CLASSE(TGestionnaireGroupesUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
    // "Administration", the base's fixed administration group when it has that option.
    void CreerArticlesInitiaux(bool ASansCreation) override;

    virtual void DroitsGroupeAdministration(TypeDroitsGenreClientMetier &ADroits,
                                            TypeGenreAutorisation AAutorisation) = 0;
    // A GA_Admin group is first looked for by authorisation, then any by name.
    uint32_t CreerGroupe(bool ASansCreation, TypeGenreAutorisation AAutorisation,
                         const QString &ANom,
                         const TypeConnexionAutoriseeGenreClientMetier &AConnexion,
                         const TypeDroitsGenreClientMetier &ADroits);
    // By origin; a group of that name without it gets the origin rather than a second group.
    uint32_t CreerGroupeDOrigine(bool ASansCreation, TypeGenreAutorisation AAutorisation,
                                 TypeOrigineCreationGroupeUtilisateur AOrigine, const QString &ANom,
                                 const TypeConnexionAutoriseeGenreClientMetier &AConnexion,
                                 const TypeDroitsGenreClientMetier &ADroits);
};

// The rights come from the registered IInitialisationDroitBUDeVUZ.
class TGestionnaireGroupesUtilisateursInitiauxVUZ
    : public TGestionnaireGroupesUtilisateursInitiaux {
    TAV_CLASSE(TGestionnaireGroupesUtilisateursInitiauxVUZ,
               TGestionnaireGroupesUtilisateursInitiaux)
public:
    TGestionnaireGroupesUtilisateursInitiauxVUZ(TBaseXiUTI *ABase, bool AOptionVuz)
        : TGestionnaireGroupesUtilisateursInitiaux(ABase), FOptionVuz(AOptionVuz) {}
    // Then the school staff groups, with the option.
    void CreerArticlesInitiaux(bool ASansCreation) override;
    // "Modification" and "Consultation" into an empty table of a server's base.
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
    void DroitsGroupeAdministration(TypeDroitsGenreClientMetier &ADroits,
                                    TypeGenreAutorisation AAutorisation) override;
    void DroitsParDefautSelonOrigine(TypeDroitsGenreClientMetier &ADroits,
                                     TypeGenreAutorisation AAutorisation,
                                     TypeOrigineCreationGroupeUtilisateur AOrigine);

private:
    const bool FOptionVuz;
};

class TGestionnaireAffectationsUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
    TAV_CLASSE(TGestionnaireAffectationsUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
    // Any assignment of the user on that server counts, whatever its group.
    uint32_t CreerAffectation(bool ASansCreation, uint32_t AServeur, uint32_t AUtilisateur,
                              uint32_t AGroupe);
    // The user of that name into the group of that origin on the single data server; nothing
    // when one of the three is missing.
    void AffecterUtilisateurNomme(bool ASansCreation, const QString &ANom, const QString &APrenom,
                                  TypeOrigineCreationGroupeUtilisateur AOrigine);
};

// The supervisor and the guest into the administration group.
class TGestionnaireAffectationsUtilisateursInitiauxMonoProfil
    : public TGestionnaireAffectationsUtilisateursInitiaux {
    TAV_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxMonoProfil,
               TGestionnaireAffectationsUtilisateursInitiaux)
public:
    using TGestionnaireAffectationsUtilisateursInitiaux::
        TGestionnaireAffectationsUtilisateursInitiaux;
    void CreerArticlesInitiaux(bool ASansCreation) override;
};

class TGestionnaireAffectationsUtilisateursInitiauxVUZ
    : public TGestionnaireAffectationsUtilisateursInitiauxMonoProfil {
    TAV_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxVUZ,
               TGestionnaireAffectationsUtilisateursInitiauxMonoProfil)
public:
    TGestionnaireAffectationsUtilisateursInitiauxVUZ(TBaseXiUTI *ABase, bool AOptionVuz)
        : TGestionnaireAffectationsUtilisateursInitiauxMonoProfil(ABase), FOptionVuz(AOptionVuz) {}
    // The school staff users into their groups, into a table that was empty.
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;

private:
    const bool FOptionVuz;
};
