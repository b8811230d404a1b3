/*
 * Declares the operations that change one user or a list of users, and a second, smaller service
 * that offers six of them for asynchronous calls. The two macro lists describe each interface
 * once, with every parameter's direction, type and name, and the classes below override what those
 * lists produce. TServiceUtilisateur does the work through two private templates, one for a change
 * to a single row and one for a walk over an array of numbers. TServiceUtilisateurAsync reaches
 * that work through the IServiceUtilisateur interface. A user is designated everywhere by a
 * uint32_t number, so no row type crosses either interface.
 */
#pragma once

#include "users/services/ServiceBaseUtilisateurs.h"

#include "school/tables/GenreUtilisateur.h"

#include "core/crypto/LoginChiffre.h"
#include "core/crypto/MotDePasseChiffre.h"

#include <QString>

#include <cstdint>
#include <span>

// Every change of a user of the users base: written to the user table and announced on both
// notifiers. Refusals raise before anything is written; an array stops at its first failing
// element, the ones before it keeping their change.
#define TAV_METHODES_IServiceUtilisateur(METHODE)                                                  \
    METHODE(void, Creer, (CONST, QString, ACivilite), (CONST, QString, ANom),                      \
            (CONST, QString, APrenom), (CONST, TypeLoginChiffre, ALogin),                          \
            (ENTREE, TypeGenreUtilisateur, AGenre), (SORTIE, uint32_t, ANumeroCree))               \
    METHODE(void, ModifierCivilite, (ENTREE, uint32_t, ANumeroUtilisateur),                        \
            (CONST, QString, ACivilite))                                                           \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroUtilisateur), (CONST, QString, ANom))     \
    METHODE(void, ModifierPrenom, (ENTREE, uint32_t, ANumeroUtilisateur),                          \
            (CONST, QString, APrenom))                                                             \
    METHODE(void, ModifierLogin, (ENTREE, uint32_t, ANumeroUtilisateur),                           \
            (CONST, TypeLoginChiffre, ALogin))                                                     \
    METHODE(void, ModifierMotDePasse, (ENTREE, uint32_t, ANumeroUtilisateur),                      \
            (CONST, TypeMotDePasseChiffre, AMotDePasse), (ENTREE, bool, AMasquerMDP),              \
            (ENTREE, uint32_t, ANumeroServeurDonneesDuModifiant))                                  \
    METHODE(void, ModifierAdminPotentiel, (ENTREE, uint32_t, ANumeroUtilisateur),                  \
            (ENTREE, bool, AAdminPotentiel))                                                       \
    METHODE(void, ModifierTableauAdminPotentiel, (OUVERT, uint32_t, ATableauUtilisateurs),         \
            (ENTREE, bool, AAdminPotentiel))                                                       \
    METHODE(void, ModifierMDPModifiable, (ENTREE, uint32_t, ANumeroUtilisateur),                   \
            (ENTREE, bool, AMDPModifiable))                                                        \
    METHODE(void, ModifierTableauMDPModifiable, (OUVERT, uint32_t, ATableauUtilisateurs),          \
            (ENTREE, bool, AMDPModifiable))                                                        \
    METHODE(void, ModifierEmail, (ENTREE, uint32_t, ANumeroUtilisateur), (CONST, QString, AEmail)) \
    METHODE(void, ModifierIndicatifTelephonePortable, (ENTREE, uint32_t, ANumeroUtilisateur),      \
            (CONST, QString, AIndicatif))                                                          \
    METHODE(void, ModifierNumeroTelephonePortable, (ENTREE, uint32_t, ANumeroUtilisateur),         \
            (CONST, QString, ATelPortable))                                                        \
    METHODE(void, ModifierIndicatifTelephoneFixe, (ENTREE, uint32_t, ANumeroUtilisateur),          \
            (CONST, QString, AIndicatif))                                                          \
    METHODE(void, ModifierNumeroTelephoneFixe, (ENTREE, uint32_t, ANumeroUtilisateur),             \
            (CONST, QString, ATelFixe))                                                            \
    METHODE(void, ModifierIdentifiantLDAP, (ENTREE, uint32_t, ANumeroUtilisateur),                 \
            (CONST, QString, AIdentifiantLDAP))                                                    \
    METHODE(void, ModifierIdentifiantCAS, (ENTREE, uint32_t, ANumeroUtilisateur),                  \
            (CONST, QString, AIdentifiantCAS))                                                     \
    METHODE(void, EffacerIdentifiantCASTableau, (OUVERT, uint32_t, ATableauUtilisateurs))          \
    METHODE(void, MarquerMotDePasseTemporaire, (ENTREE, uint32_t, ANumeroUtilisateur),             \
            (ENTREE, bool, AMotDePasseTemporaire))                                                 \
    METHODE(void, ModifierTableauMotDePasseTemporaire, (OUVERT, uint32_t, ATableauUtilisateurs),   \
            (ENTREE, bool, AMotDePasseTemporaire))                                                 \
    METHODE(void, CreerO365Utilisateur, (ENTREE, uint32_t, ANumeroUtilisateur),                    \
            (CONST, QString, AEmail), (CONST, QString, AImmutableID))                              \
    METHODE(void, GenererMotDePasseTelechargementCertificat,                                       \
            (ENTREE, uint32_t, ANumeroUtilisateur), (SORTIE, TypeMotDePasseChiffre, AMotDePasse))  \
    METHODE(void, EffacerMotDePasseTelechargementCertificat,                                       \
            (ENTREE, uint32_t, ANumeroUtilisateur))                                                \
    METHODE(void, ModifierAutorisationAccesConsoleHebergement,                                     \
            (ENTREE, uint32_t, ANumeroUtilisateur), (ENTREE, bool, AAutoriser))                    \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroUtilisateur))                               \
    METHODE(void, SupprimerTableau, (OUVERT, uint32_t, ATableauUtilisateurs))
// The direction word of each parameter fixes its C++ form, as the overrides below show: ENTREE is
// passed by value, CONST as a const reference, SORTIE as a writable reference and OUVERT as a
// std::span of const elements. So (OUVERT, uint32_t, ATableauUtilisateurs) becomes std::span<const
// uint32_t>. An entry changed in the list has to be changed in the class too, or the method marked
// override no longer compiles.
TAV_INTERFACE_DECRITE(IServiceUtilisateur, IInterface, "{0C6A3E58-B1F4-4D27-92E8-5F3D7A9B1C46}",
                      TAV_METHODES_IServiceUtilisateur)

// Six of them on a proxy published for asynchronous calls; each forwards to the user service.
#define TAV_METHODES_IServiceUtilisateurAsync(METHODE)                                             \
    METHODE(void, ModifierMotDePasse, (ENTREE, uint32_t, ANumeroUtilisateur),                      \
            (CONST, TypeMotDePasseChiffre, AMotDePasse), (ENTREE, bool, AMasquerMDP),              \
            (ENTREE, uint32_t, ANumeroServeurDonneesDuModifiant))                                  \
    METHODE(void, ModifierEmail, (ENTREE, uint32_t, ANumeroUtilisateur), (CONST, QString, AEmail)) \
    METHODE(void, ModifierIndicatifTelephonePortable, (ENTREE, uint32_t, ANumeroUtilisateur),      \
            (CONST, QString, AIndicatif))                                                          \
    METHODE(void, ModifierNumeroTelephonePortable, (ENTREE, uint32_t, ANumeroUtilisateur),         \
            (CONST, QString, ATelPortable))                                                        \
    METHODE(void, ModifierIdentifiantCAS, (ENTREE, uint32_t, ANumeroUtilisateur),                  \
            (CONST, QString, AIdentifiantCAS))                                                     \
    METHODE(void, CreerO365Utilisateur, (ENTREE, uint32_t, ANumeroUtilisateur),                    \
            (CONST, QString, AEmail), (CONST, QString, AImmutableID))
TAV_INTERFACE_DECRITE(IServiceUtilisateurAsync, IInterface,
                      "{7E91B4C2-3A5D-4F06-B8D1-C24E6F0A9357}",
                      TAV_METHODES_IServiceUtilisateurAsync)

struct TypeUtilisateur;

// Implements the user interface on top of the base shared with the asynchronous service. Its
// constructors are the inherited ones and it declares no field of its own, so an instance holds no
// state between calls beyond what the base keeps. The permission and validity rules belong here,
// since the asynchronous service only forwards.
class TServiceUtilisateur : public TServiceBaseUtilisateurs, public IServiceUtilisateur {
    TAV_INTERFACES(TServiceUtilisateur, TServiceBaseUtilisateurs, IServiceUtilisateur)
    TAV_CLASSE(TServiceUtilisateur, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;

    // Takes only what a new user starts with. Password, e-mail, telephone numbers and external
    // identifiers each have their own operation, to be called afterwards with the number received
    // in ANumeroCree. That reference is the only way the number comes back, as the method returns
    // void.
    void Creer(const QString &ACivilite, const QString &ANom, const QString &APrenom,
               const TypeLoginChiffre &ALogin, TypeGenreUtilisateur AGenre,
               uint32_t &ANumeroCree) override;
    // Civility, name and first name are three separate operations, so a change of full identity
    // takes three calls and can be left half done if a later one raises.
    void ModifierCivilite(uint32_t ANumeroUtilisateur, const QString &ACivilite) override;
    void ModifierNom(uint32_t ANumeroUtilisateur, const QString &ANom) override;
    void ModifierPrenom(uint32_t ANumeroUtilisateur, const QString &APrenom) override;
    // The login has its own type, TypeLoginChiffre, where the names are plain QString. Keep that
    // type along the whole path, as in Creer, so that both entries receive the login in the same
    // form.
    void ModifierLogin(uint32_t ANumeroUtilisateur, const TypeLoginChiffre &ALogin) override;
    // The super-user, the user himself when his password is his to change, or the password
    // rights manager; then the users base's rules (never echoing the password).
    void ModifierMotDePasse(uint32_t ANumeroUtilisateur, const TypeMotDePasseChiffre &AMotDePasse,
                            bool AMasquerMDP, uint32_t ANumeroServeurDonneesDuModifiant) override;
    // This sets the flag that VerifierAdministrateurPotentiel reads when a user receives a new
    // assignment. Without it, a new assignment to a group whose Autorisations equal GA_Admin is
    // refused, so the flag has to be set before that assignment is made.
    void ModifierAdminPotentiel(uint32_t ANumeroUtilisateur, bool AAdminPotentiel) override;
    // One value of the flag serves the whole array. Giving some users true and others false takes
    // two calls.
    void ModifierTableauAdminPotentiel(std::span<const uint32_t> ATableauUtilisateurs,
                                       bool AAdminPotentiel) override;
    void ModifierMDPModifiable(uint32_t ANumeroUtilisateur, bool AMDPModifiable) override;
    // Array form of ModifierMDPModifiable, with a single value for every number in the span. The
    // span does not own its elements, so the caller's array must stay alive until the call
    // returns.
    void ModifierTableauMDPModifiable(std::span<const uint32_t> ATableauUtilisateurs,
                                      bool AMDPModifiable) override;
    // Also offered by the asynchronous service with the same parameters, so a change to this
    // signature has to be made in both macro lists and both classes.
    void ModifierEmail(uint32_t ANumeroUtilisateur, const QString &AEmail) override;
    // The dialling prefix and the number are separate operations, for the mobile as for the
    // landline below. Changing both takes two calls, and between them the user has the new prefix
    // beside the old number.
    void ModifierIndicatifTelephonePortable(uint32_t ANumeroUtilisateur,
                                            const QString &AIndicatif) override;
    void ModifierNumeroTelephonePortable(uint32_t ANumeroUtilisateur,
                                         const QString &ATelPortable) override;
    // The landline operations exist only on this interface; the asynchronous list carries just the
    // mobile pair.
    void ModifierIndicatifTelephoneFixe(uint32_t ANumeroUtilisateur,
                                        const QString &AIndicatif) override;
    void ModifierNumeroTelephoneFixe(uint32_t ANumeroUtilisateur, const QString &ATelFixe) override;
    void ModifierIdentifiantLDAP(uint32_t ANumeroUtilisateur,
                                 const QString &AIdentifiantLDAP) override;
    // Sets the identifier of one user. The array operation that follows takes no value because it
    // only clears, so giving identifiers to several users means one call here for each.
    void ModifierIdentifiantCAS(uint32_t ANumeroUtilisateur,
                                const QString &AIdentifiantCAS) override;
    void EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableauUtilisateurs) override;
    // Single form of ModifierTableauMotDePasseTemporaire, despite the different verb. It takes
    // only the flag, so the password itself is a matter for ModifierMotDePasse.
    void MarquerMotDePasseTemporaire(uint32_t ANumeroUtilisateur,
                                     bool AMotDePasseTemporaire) override;
    void ModifierTableauMotDePasseTemporaire(std::span<const uint32_t> ATableauUtilisateurs,
                                             bool AMotDePasseTemporaire) override;
    void CreerO365Utilisateur(uint32_t ANumeroUtilisateur, const QString &AEmail,
                              const QString &AImmutableID) override;
    // Hands the password back through AMotDePasse, in the same type that ModifierMotDePasse
    // accepts. Apart from ANumeroCree in Creer, it is the only output parameter of the interface.
    // It has no counterpart among the asynchronous operations, none of which returns anything.
    void GenererMotDePasseTelechargementCertificat(uint32_t ANumeroUtilisateur,
                                                   TypeMotDePasseChiffre &AMotDePasse) override;
    // Counterpart of GenererMotDePasseTelechargementCertificat. It needs only the user's number,
    // so the caller does not have to keep the generated password in order to erase it.
    void EffacerMotDePasseTelechargementCertificat(uint32_t ANumeroUtilisateur) override;
    void ModifierAutorisationAccesConsoleHebergement(uint32_t ANumeroUtilisateur,
                                                     bool AAutoriser) override;
    void Supprimer(uint32_t ANumeroUtilisateur) override;
    // If the fourth of five numbers is refused, the first three users are already gone and the
    // fifth is not attempted. Calling again with the same array would therefore start with numbers
    // that no longer exist.
    void SupprimerTableau(std::span<const uint32_t> ATableauUtilisateurs) override;

protected:
    // Ties this interface's methods and parameters to the tables of the users base. Such bindings
    // are written as text in the assignment services, so a parameter renamed in a macro list has
    // to be looked for there as well.
    void DefinirProxies() override;

private:
    // One read, AChanger on the row, the write and both notices.
    template <class F> void Changer(uint32_t ANumero, F AChanger);
    // Shared walk of the array operations: AElement is the work for one number and ASuppression
    // tells a deletion from another change. Like Changer, it is a template declared without its
    // body, so it can be used only where the definition is visible, and being private it stays
    // within this class.
    template <class F>
    void PourChaque(std::span<const uint32_t> ANumeros, bool ASuppression, F AElement);
};

// The asynchronous interface derives from IInterface and not from IServiceUtilisateur, so nothing
// makes the compiler compare the two lists. A parameter added to one of the six shared operations
// has to be added by hand to both lists and both classes.
class TServiceUtilisateurAsync : public TServiceBaseUtilisateurs, public IServiceUtilisateurAsync {
    TAV_INTERFACES(TServiceUtilisateurAsync, TServiceBaseUtilisateurs, IServiceUtilisateurAsync)
    TAV_CLASSE(TServiceUtilisateurAsync, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;

    // Carries the same four parameters as the synchronous operation, in the same order. The rules
    // on who may change a password are those of TServiceUtilisateur, and repeating them here would
    // leave two copies to keep in step.
    void ModifierMotDePasse(uint32_t ANumeroUtilisateur, const TypeMotDePasseChiffre &AMotDePasse,
                            bool AMasquerMDP, uint32_t ANumeroServeurDonneesDuModifiant) override;
    void ModifierEmail(uint32_t ANumeroUtilisateur, const QString &AEmail) override;
    void ModifierIndicatifTelephonePortable(uint32_t ANumeroUtilisateur,
                                            const QString &AIndicatif) override;
    void ModifierNumeroTelephonePortable(uint32_t ANumeroUtilisateur,
                                         const QString &ATelPortable) override;
    void ModifierIdentifiantCAS(uint32_t ANumeroUtilisateur,
                                const QString &AIdentifiantCAS) override;
    // Like the other five, it returns void and has no output parameter, so a caller that does not
    // wait for the end loses no value.
    void CreerO365Utilisateur(uint32_t ANumeroUtilisateur, const QString &AEmail,
                              const QString &AImmutableID) override;

protected:
    // Separate from the override in TServiceUtilisateur because this class publishes a different
    // interface, with fewer methods.
    void DefinirProxies() override;

private:
    // Gives the forwarding methods their target as an interface pointer, so this class does not
    // depend on how TServiceUtilisateur carries out a change. It is const because obtaining the
    // service changes nothing in this object.
    TPtr<IServiceUtilisateur> Service() const;
};
