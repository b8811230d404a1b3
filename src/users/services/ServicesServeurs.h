#pragma once

// The data servers of the users base, their secondary servers, and the state reports of the
// processes that run them.

#include "users/services/ServiceBaseUtilisateurs.h"
#include "users/tables/ServeurSecondaire.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <QString>

#include <cstdint>
#include <span>

#define TAV_METHODES_IServiceServeurDonnees(METHODE)                                               \
    METHODE(void, Creer, (CONST, QString, ANomSysteme), (SORTIE, uint32_t, ANumeroCree))           \
    METHODE(void, CreerSansNom, (SORTIE, uint32_t, ANumeroCree))                                   \
    METHODE(void, CreerAvecGUID, (CONST, QString, AGUID), (SORTIE, uint32_t, ANumeroCree))         \
    METHODE(void, Dupliquer, (ENTREE, uint32_t, ANumeroServeurDonnees),                            \
            (ENTREE, bool, ARecupererUtilisateurs), (SORTIE, uint32_t, ANumeroCree))               \
    METHODE(void, ModifierNomSysteme, (ENTREE, uint32_t, ANumeroServeurDonnees),                   \
            (CONST, QString, ANomSysteme))                                                         \
    METHODE(void, ModifierNomPublie, (ENTREE, uint32_t, ANumeroServeurDonnees),                    \
            (CONST, QString, ANomPublie))                                                          \
    METHODE(void, ModifierAdresseIpEcoute, (ENTREE, uint32_t, ANumeroServeurDonnees),              \
            (CONST, QString, AAdresseIp))                                                          \
    METHODE(void, ModifierPortTcpEcoute, (ENTREE, uint32_t, ANumeroServeurDonnees),                \
            (CONST, QString, APort))                                                               \
    METHODE(void, ModifierAdresseIpEcouteAdmin, (ENTREE, uint32_t, ANumeroServeurDonnees),         \
            (CONST, QString, AAdresseIp))                                                          \
    METHODE(void, ModifierPortTcpEcouteAdmin, (ENTREE, uint32_t, ANumeroServeurDonnees),           \
            (CONST, QString, APort))                                                               \
    METHODE(void, ModifierAdressesIpLocales, (ENTREE, uint32_t, ANumeroServeurDonnees),            \
            (CONST, TStringDynArray, AAdressesIp))                                                 \
    METHODE(void, ModifierNomMachineLocale, (ENTREE, uint32_t, ANumeroServeurDonnees),             \
            (CONST, QString, ANomMachine))                                                         \
    METHODE(void, ModifierAdressePublique, (ENTREE, uint32_t, ANumeroServeurDonnees),              \
            (CONST, QString, AAdresse))                                                            \
    METHODE(void, ModifierPortTcpPublic, (ENTREE, uint32_t, ANumeroServeurDonnees),                \
            (CONST, QString, APort))                                                               \
    METHODE(void, SupprimerAssociationPosteHote, (ENTREE, uint32_t, ANumeroServeurDonnees))        \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroServeurDonnees))                            \
    METHODE(void, SupprimerTableau, (OUVERT, uint32_t, ATableauServeursDonnees))                   \
    METHODE(void, AppliquerUnModele, (ENTREE, uint32_t, ANumeroServeurDonnees),                    \
            (ENTREE, uint32_t, ANumeroModeleServeurDonnees))
TAV_INTERFACE_DECRITE(IServiceServeurDonnees, IInterface, "{8A4F61C3-2D97-4B5E-A138-F06C9E7D2B41}",
                      TAV_METHODES_IServiceServeurDonnees)

#define TAV_METHODES_IServiceServeurSecondaire(METHODE)                                            \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroServeurDonnees),                                \
            (ENTREE, TypeGenreServeurSecondaire, AGenre), (CONST, QString, ANomPublie),            \
            (CONST, QString, ARacine), (SORTIE, uint32_t, ANumeroCree))                            \
    METHODE(void, CreerAvecGUID, (ENTREE, uint32_t, ANumeroServeurDonnees),                        \
            (CONST, QString, AGUID), (ENTREE, TypeGenreServeurSecondaire, AGenre),                 \
            (CONST, QString, ANomPublie), (CONST, QString, ARacine),                               \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierNomPublie, (ENTREE, uint32_t, ANumeroServeurSecondaire),                 \
            (CONST, QString, ANomPublie))                                                          \
    METHODE(void, ModifierAdresseIpEcouteDonnees, (ENTREE, uint32_t, ANumeroServeurSecondaire),    \
            (CONST, QString, AAdresseIp))                                                          \
    METHODE(void, ModifierPortTcpEcouteDonnees, (ENTREE, uint32_t, ANumeroServeurSecondaire),      \
            (CONST, QString, APort))                                                               \
    METHODE(void, ModifierAdresseIpEcouteAdminDonnees,                                             \
            (ENTREE, uint32_t, ANumeroServeurSecondaire), (CONST, QString, AAdresseIp))            \
    METHODE(void, ModifierPortTcpEcouteAdminDonnees, (ENTREE, uint32_t, ANumeroServeurSecondaire), \
            (CONST, QString, APort))                                                               \
    METHODE(void, ModifierChiffre, (ENTREE, uint32_t, ANumeroServeurSecondaire),                   \
            (ENTREE, bool, AChiffre))                                                              \
    METHODE(void, ModifierRacine, (ENTREE, uint32_t, ANumeroServeurSecondaire),                    \
            (CONST, QString, ARacine))                                                             \
    METHODE(void, ModifierAdressesIpLocalesDonnees, (ENTREE, uint32_t, ANumeroServeurSecondaire),  \
            (CONST, TStringDynArray, AAdressesIp))                                                 \
    METHODE(void, ModifierNomMachineLocaleDonnees, (ENTREE, uint32_t, ANumeroServeurSecondaire),   \
            (CONST, QString, ANomMachine))                                                         \
    METHODE(void, ModifierUrlPubliqueDonnees, (ENTREE, uint32_t, ANumeroServeurSecondaire),        \
            (CONST, QString, AUrl))                                                                \
    METHODE(void, ModifierPortTcpPublicDonnees, (ENTREE, uint32_t, ANumeroServeurSecondaire),      \
            (CONST, QString, APort))                                                               \
    METHODE(void, SupprimerAssociationPosteHote, (ENTREE, uint32_t, ANumeroServeurSecondaire))     \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroServeurSecondaire))                         \
    METHODE(void, SupprimerTableau, (OUVERT, uint32_t, ATableauServeursSecondaires))
TAV_INTERFACE_DECRITE(IServiceServeurSecondaire, IInterface,
                      "{D52B7E18-94A6-4C3F-8E71-2A0F5C9B6D83}",
                      TAV_METHODES_IServiceServeurSecondaire)

#define TAV_METHODES_IServiceServeurDonneesAsync(METHODE)                                          \
    METHODE(void, ModifierNomBaseAssociee, (ENTREE, uint32_t, ANumeroServeurDonnees),              \
            (CONST, QString, ANomBase))
TAV_INTERFACE_DECRITE(IServiceServeurDonneesAsync, IInterface,
                      "{1E8C3B95-7F24-4A6D-B9C0-65D2A7F1E438}",
                      TAV_METHODES_IServiceServeurDonneesAsync)

// The connection the program's own process calls its services under.
constexpr int32_t IdentConnexionLocale = 2147483647;

#define TAV_METHODES_IServiceEtatServeurDonnees(METHODE)                                           \
    METHODE(void, ServeurDonneesArrete, (ENTREE, uint32_t, ANumeroServeurDonnees),                 \
            (ENTREE, int32_t, AIdentConnexion))                                                    \
    METHODE(void, ServeurDonneesLance, (ENTREE, uint32_t, ANumeroServeurDonnees),                  \
            (ENTREE, int32_t, AIdentConnexion), (CONST, QString, ANomPosteHote))                   \
    METHODE(void, ServeurDonneesEnService, (ENTREE, uint32_t, ANumeroServeurDonnees),              \
            (ENTREE, int32_t, AIdentConnexion))
TAV_INTERFACE_DECRITE(IServiceEtatServeurDonnees, IInterface,
                      "{6B0E4D27-C83A-4F91-A5E6-9D17F2C8B340}",
                      TAV_METHODES_IServiceEtatServeurDonnees)

#define TAV_METHODES_IServiceEtatServeurSecondaire(METHODE)                                        \
    METHODE(void, ServeurSecondaireArrete, (ENTREE, uint32_t, ANumeroServeurSecondaire),           \
            (ENTREE, int32_t, AIdentConnexion))                                                    \
    METHODE(void, ServeurSecondaireLance, (ENTREE, uint32_t, ANumeroServeurSecondaire),            \
            (ENTREE, int32_t, AIdentConnexion), (CONST, QString, ANomPosteHote))                   \
    METHODE(void, ServeurSecondaireEnService, (ENTREE, uint32_t, ANumeroServeurSecondaire),        \
            (ENTREE, int32_t, AIdentConnexion))
TAV_INTERFACE_DECRITE(IServiceEtatServeurSecondaire, IInterface,
                      "{F3A92C64-1B7D-4E05-8C39-70E5B4D1A26F}",
                      TAV_METHODES_IServiceEtatServeurSecondaire)

struct TypeServeurDonnees;
struct TypeParametresPublication;

class TServiceServeurDonnees : public TServiceBaseUtilisateurs, public IServiceServeurDonnees {
    TAV_INTERFACES(TServiceServeurDonnees, TServiceBaseUtilisateurs, IServiceServeurDonnees)
    TAV_CLASSE(TServiceServeurDonnees, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;

    void Creer(const QString &ANomSysteme, uint32_t &ANumeroCree) override;
    void CreerSansNom(uint32_t &ANumeroCree) override;
    void CreerAvecGUID(const QString &AGUID, uint32_t &ANumeroCree) override;
    void Dupliquer(uint32_t ANumeroServeurDonnees, bool ARecupererUtilisateurs,
                   uint32_t &ANumeroCree) override;
    void ModifierNomSysteme(uint32_t ANumeroServeurDonnees, const QString &ANomSysteme) override;
    void ModifierNomPublie(uint32_t ANumeroServeurDonnees, const QString &ANomPublie) override;
    void ModifierAdresseIpEcoute(uint32_t ANumeroServeurDonnees,
                                 const QString &AAdresseIp) override;
    void ModifierPortTcpEcoute(uint32_t ANumeroServeurDonnees, const QString &APort) override;
    void ModifierAdresseIpEcouteAdmin(uint32_t ANumeroServeurDonnees,
                                      const QString &AAdresseIp) override;
    void ModifierPortTcpEcouteAdmin(uint32_t ANumeroServeurDonnees, const QString &APort) override;
    void ModifierAdressesIpLocales(uint32_t ANumeroServeurDonnees,
                                   const TStringDynArray &AAdressesIp) override;
    void ModifierNomMachineLocale(uint32_t ANumeroServeurDonnees,
                                  const QString &ANomMachine) override;
    void ModifierAdressePublique(uint32_t ANumeroServeurDonnees, const QString &AAdresse) override;
    void ModifierPortTcpPublic(uint32_t ANumeroServeurDonnees, const QString &APort) override;
    void SupprimerAssociationPosteHote(uint32_t ANumeroServeurDonnees) override;
    void Supprimer(uint32_t ANumeroServeurDonnees) override;
    void SupprimerTableau(std::span<const uint32_t> ATableauServeursDonnees) override;
    void AppliquerUnModele(uint32_t ANumeroServeurDonnees,
                           uint32_t ANumeroModeleServeurDonnees) override;

protected:
    void DefinirProxies() override;

private:
    uint32_t CreerServeur(const QString &ANom, const QString &AGUID);
    template <class F> void Changer(uint32_t ANumero, F AChanger);
};

class TServiceServeurSecondaire : public TServiceBaseUtilisateurs,
                                  public IServiceServeurSecondaire {
    TAV_INTERFACES(TServiceServeurSecondaire, TServiceBaseUtilisateurs, IServiceServeurSecondaire)
    TAV_CLASSE(TServiceServeurSecondaire, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;

    void Creer(uint32_t ANumeroServeurDonnees, TypeGenreServeurSecondaire AGenre,
               const QString &ANomPublie, const QString &ARacine, uint32_t &ANumeroCree) override;
    void CreerAvecGUID(uint32_t ANumeroServeurDonnees, const QString &AGUID,
                       TypeGenreServeurSecondaire AGenre, const QString &ANomPublie,
                       const QString &ARacine, uint32_t &ANumeroCree) override;
    void ModifierNomPublie(uint32_t ANumeroServeurSecondaire, const QString &ANomPublie) override;
    void ModifierAdresseIpEcouteDonnees(uint32_t ANumeroServeurSecondaire,
                                        const QString &AAdresseIp) override;
    void ModifierPortTcpEcouteDonnees(uint32_t ANumeroServeurSecondaire,
                                      const QString &APort) override;
    void ModifierAdresseIpEcouteAdminDonnees(uint32_t ANumeroServeurSecondaire,
                                             const QString &AAdresseIp) override;
    void ModifierPortTcpEcouteAdminDonnees(uint32_t ANumeroServeurSecondaire,
                                           const QString &APort) override;
    void ModifierChiffre(uint32_t ANumeroServeurSecondaire, bool AChiffre) override;
    void ModifierRacine(uint32_t ANumeroServeurSecondaire, const QString &ARacine) override;
    void ModifierAdressesIpLocalesDonnees(uint32_t ANumeroServeurSecondaire,
                                          const TStringDynArray &AAdressesIp) override;
    void ModifierNomMachineLocaleDonnees(uint32_t ANumeroServeurSecondaire,
                                         const QString &ANomMachine) override;
    void ModifierUrlPubliqueDonnees(uint32_t ANumeroServeurSecondaire,
                                    const QString &AUrl) override;
    void ModifierPortTcpPublicDonnees(uint32_t ANumeroServeurSecondaire,
                                      const QString &APort) override;
    void SupprimerAssociationPosteHote(uint32_t ANumeroServeurSecondaire) override;
    void Supprimer(uint32_t ANumeroServeurSecondaire) override;
    void SupprimerTableau(std::span<const uint32_t> ATableauServeursSecondaires) override;

protected:
    void DefinirProxies() override;

private:
    template <class F> void Changer(uint32_t ANumero, F AChanger);
};

class TServiceServeurDonneesAsync : public TServiceBaseUtilisateurs,
                                    public IServiceServeurDonneesAsync {
    TAV_INTERFACES(TServiceServeurDonneesAsync, TServiceBaseUtilisateurs,
                   IServiceServeurDonneesAsync)
    TAV_CLASSE(TServiceServeurDonneesAsync, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    void ModifierNomBaseAssociee(uint32_t ANumeroServeurDonnees, const QString &ANomBase) override;

protected:
    void DefinirProxies() override;
};

// A report comes from the program's own process, or from a connection the server registry
// knows; any other is refused and changes nothing.
class TServiceEtatServeurDonnees : public TServiceBaseUtilisateurs,
                                   public IServiceEtatServeurDonnees {
    TAV_INTERFACES(TServiceEtatServeurDonnees, TServiceBaseUtilisateurs, IServiceEtatServeurDonnees)
    TAV_CLASSE(TServiceEtatServeurDonnees, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    void ServeurDonneesArrete(uint32_t ANumeroServeurDonnees, int32_t AIdentConnexion) override;
    void ServeurDonneesLance(uint32_t ANumeroServeurDonnees, int32_t AIdentConnexion,
                             const QString &ANomPosteHote) override;
    void ServeurDonneesEnService(uint32_t ANumeroServeurDonnees, int32_t AIdentConnexion) override;

protected:
    void DefinirProxies() override;
};

class TServiceEtatServeurSecondaire : public TServiceBaseUtilisateurs,
                                      public IServiceEtatServeurSecondaire {
    TAV_INTERFACES(TServiceEtatServeurSecondaire, TServiceBaseUtilisateurs,
                   IServiceEtatServeurSecondaire)
    TAV_CLASSE(TServiceEtatServeurSecondaire, TServiceBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    void ServeurSecondaireArrete(uint32_t ANumeroServeurSecondaire,
                                 int32_t AIdentConnexion) override;
    void ServeurSecondaireLance(uint32_t ANumeroServeurSecondaire, int32_t AIdentConnexion,
                                const QString &ANomPosteHote) override;
    void ServeurSecondaireEnService(uint32_t ANumeroServeurSecondaire,
                                    int32_t AIdentConnexion) override;

protected:
    void DefinirProxies() override;
};

// The emitter's local addresses and user; false when the connection is unknown.
bool InfoEmetteur(int32_t AIdentConnexion, QStringList &AAdressesIpLocales,
                  uint32_t &AIdentUtilisateur);
// Bound to the first machine that launches it, then only from one holding every recorded
// address (compared as IPv4 addresses); on success the binding takes the emitter's.
bool VerifierPosteHote(TypeParametresPublication &AParametres, const QStringList &AAdressesEmetteur,
                       const QString &ANomPosteHote);
