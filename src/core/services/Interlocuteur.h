#pragma once

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/GestionnaireInvocateursMultiplesCS.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ServiceInvocable.h"

#include <QHash>
#include <QList>

#include <cstdint>

// Interlocutors: the routed correspondents of a process (a base's store, the data
// server, the in-process host of services). Each has an identifier, a set of functions,
// its list of service proxies and its invoker manager, and routes to the interlocutors it
// can reach through others. Only the in-process side is built here: no channel.

struct IInterlocuteur;
struct IAbonneInterlocuteur;

// One interlocutor that can be reached, and through which correspondent.
struct TypeInfoInterlocuteurConnecte {
    TGUID Identifiant;
    TPtr<IInterlocuteur> Cible;
    TGUID IdIsolation;
};
using TypeInfoInterlocuteursConnectes = QList<TypeInfoInterlocuteurConnecte>;
using TypeInterlocuteurs = QList<TPtr<IInterlocuteur>>;
using TypeIdInterlocuteurs = QList<TGUID>;

// The functions an interlocutor offers, one bit each (GetFonctions, and the masks that look
// interlocutors up).
constexpr uint32_t FonctionServeurDonnees = 1;
// Served by the data server when no interlocutor offers it (GetInterlocuteur).
constexpr uint32_t FonctionHoteServices = 2;
// The other server peer.
constexpr uint32_t FonctionAutreServeur = 4;
constexpr uint32_t FonctionBaseUtilisateurs = 8;
constexpr uint32_t FonctionPosteUnique = 32;
// A school base's store.
constexpr uint32_t FonctionBaseEcole = 4096;
// The single seat's host of services.
constexpr uint32_t FonctionsHotePosteUnique =
    FonctionHoteServices | FonctionBaseUtilisateurs | FonctionPosteUnique;

// The routing of an interlocutor.
struct IIntermediaire : IInterface {
    TAV_GUID("{6B2E9D41-3C7A-4F58-B1E6-0A4D8C2F7E93}")
    // Every interlocutor it can route to, itself included, leaving out those reached
    // through AVia when one is given.
    virtual TypeInfoInterlocuteursConnectes
    GetInfosInterlocuteursConnectes(const TPtr<IInterlocuteur> &AVia) = 0;
    // Records a route through AVia for each identifier it does not know yet; with
    // AVerifierCanal, one already routed through another correspondent raises EErreurRoutage
    // ("Le canal de communication utilisé précédemment n'est pas encore fermé...").
    virtual void AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes &AInfos,
                                                const TPtr<IInterlocuteur> &AVia,
                                                bool AVerifierCanal) = 0;
    // Removes the routes to those identifiers through AVia.
    virtual void SupprimerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes &AInfos,
                                                  const TPtr<IInterlocuteur> &AVia) = 0;
};

struct IInterlocuteur : IIntermediaire {
    TAV_GUID("{C9C09F2B-DEB1-4224-B008-D7852952F4A4}")
    virtual bool EstActif() = 0;
    // Active, it publishes its proxies-management service; inactive, it empties its
    // proxies, which releases the services it hosts.
    virtual void Activer(bool AActif) = 0;
    // The functions it offers (Fonction... bits).
    virtual uint32_t GetFonctions() = 0;
    // A copy of its correspondents (those its routes go through).
    virtual TypeInterlocuteurs GetInterlocuteurs() = 0;
    virtual TGUID GetIdentifiant() = 0;
    // Its list of service proxies (not counted: it lives as long as the interlocutor).
    virtual TListeProxiesServicesInvocables *GetListeProxies() = 0;
    virtual void AjouterAbonne(const TPtr<IAbonneInterlocuteur> &AAbonne) = 0;
    virtual void RetirerAbonne(const TPtr<IAbonneInterlocuteur> &AAbonne) = 0;
};

#define TAV_METHODES_IAbonneInterlocuteur(METHODE)                                                 \
    METHODE(void, SurConnexion, (ENTREE, TPtr<IInterlocuteur>, AInterlocuteur))                    \
    METHODE(void, SurDeconnexion, (ENTREE, TPtr<IInterlocuteur>, AInterlocuteur))                  \
    METHODE(void, SurAjoutIdentifiantImage, (CONST, TGUID, AIdentifiant))                          \
    METHODE(void, SurSuppressionIdentifiantImage, (CONST, TGUID, AIdentifiant))                    \
    METHODE(void, SurTrace, (CONST, QString, AMessage))                                            \
    METHODE(void, SurErreur, (ENTREE, TPtr<IInterlocuteur>, AInterlocuteur),                       \
            (CONST, QString, AMessage))
TAV_INTERFACE_DECRITE(IAbonneInterlocuteur, IInterface, "{9E81C8CE-FD73-4EB6-B124-7D4A04DD4EAD}",
                      TAV_METHODES_IAbonneInterlocuteur)

// The exchange of proxies between two endpoints: the proxies of a kind of client, for
// a peer. Its calls skip the annex-data context (AutorisationsSpeciales 0x8180).
#define TAV_METHODES_IServiceGestionProxies(METHODE)                                               \
    METHODE(QList<TPtr<IProxyServiceInvocable>>, RecupererProxies,                                 \
            (ENTREE, uint32_t, ATypeDeClient))
TAV_INTERFACE_DECRITE(IServiceGestionProxies, IInterface, "{D4A7C2E9-5B31-4F86-A0C3-7E19B6D5F248}",
                      TAV_METHODES_IServiceGestionProxies)
constexpr int32_t AutorisationsRecupererProxies = 0x8180;

// A wait for a response that can no longer come: its channel closed.
TAV_EXCEPTION_SERIALISABLE(EInterruptionAttenteReponse, EExceptionSerialisable)
// A route refused: the correspondent is still reached through a channel not yet closed.
TAV_EXCEPTION_SERIALISABLE(EErreurRoutage, EExceptionSerialisable)
// "Le canal de communication a été fermé."
QString MessageCanalFerme();

// The in-process interlocutor. AFonctions is its set of functions (FonctionsHotePosteUnique
// for the single seat's host of services, FonctionBaseEcole for a school base's store).
class TInterlocuteur : public TObjetInterfacable, public IInterlocuteur {
    TAV_INTERFACES(TInterlocuteur, TObjetInterfacable, IInterlocuteur, IIntermediaire)
    TAV_CLASSE(TInterlocuteur, TObjetInterfacable)
public:
    explicit TInterlocuteur(uint32_t AFonctions);
    void Destroy() override;

    // Active, it publishes the proxies-management service in its list; inactive, it
    // empties the invokers' proxies and its list, which releases every service there.
    void Activer(bool AActif) override;

    bool EstActif() override { return FActif; }
    uint32_t GetFonctions() override { return FFonctions; }
    TypeInterlocuteurs GetInterlocuteurs() override;
    TGUID GetIdentifiant() override { return FIdentifiant; }
    TListeProxiesServicesInvocables *GetListeProxies() override { return &FListeProxies; }
    TGestionnaireInvocateursMultiplesCS &GestionnaireInvocateurs() {
        return FGestionnaireInvocateurs;
    }
    void AjouterAbonne(const TPtr<IAbonneInterlocuteur> &AAbonne) override;
    void RetirerAbonne(const TPtr<IAbonneInterlocuteur> &AAbonne) override;

    TypeInfoInterlocuteursConnectes
    GetInfosInterlocuteursConnectes(const TPtr<IInterlocuteur> &AVia) override;
    void AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes &AInfos,
                                        const TPtr<IInterlocuteur> &AVia,
                                        bool AVerifierCanal) override;
    void SupprimerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes &AInfos,
                                          const TPtr<IInterlocuteur> &AVia) override;

    // Proxies received from a peer: registered in the list and fed to the invokers
    // (association 0). The list also dispatches the requests that arrive here, so a peer's
    // proxy never replaces the proxy of a service served here: it is refused, nothing
    // changed. It may replace a proxy the peer sent before.
    void AjouterProxy(const TPtr<IProxyServiceInvocable> &AProxy);
    // A request addressed to one of its services.
    QByteArray InvoquerService(const TGUID &AGuidService, int32_t AIndiceMethode,
                               const QByteArray &AParametres, const QByteArray &ADonneesAnnexes,
                               const TPtr<IInterface> &AContexteSerialisation,
                               uint32_t AAutorisations);

private:
    IInterlocuteur *Soi() { return this; }
    TPtr<IInvocateurMultiple<IInterface>> Abonnes();

    uint32_t FFonctions;
    TGUID FIdentifiant;
    bool FActif = false;
    TListeProxiesServicesInvocables FListeProxies;
    TGestionnaireInvocateursMultiplesCS FGestionnaireInvocateurs;
    // Identifier -> the route to it; the correspondents are held by their routes.
    QHash<TGUID, TypeInfoInterlocuteurConnecte> FRoutes;
    QList<TGUID> FOrdreRoutes;
    // The proxies the peers sent, by GUID: any other proxy of the list is a local one.
    QHash<TGUID, TPtr<IProxyServiceInvocable>> FProxiesCorrespondants;
};

// The endpoint's proxies-management service.
class TServiceGestionProxies : public TServiceInvocable, public IServiceGestionProxies {
    TAV_INTERFACES(TServiceGestionProxies, TServiceInvocable, IServiceGestionProxies)
public:
    using TServiceInvocable::TServiceInvocable;
    QList<TPtr<IProxyServiceInvocable>> RecupererProxies(uint32_t ATypeDeClient) override;

protected:
    void DefinirProxies() override;
};

// Connects two active interlocutors: each records routes, through the other, to what
// the other reaches. Nothing happens when either is inactive.
void ConnecterInterlocuteurs(const TPtr<IInterlocuteur> &A, const TPtr<IInterlocuteur> &B);
// Each removes its routes through the other.
void DeconnecterInterlocuteurs(const TPtr<IInterlocuteur> &A, const TPtr<IInterlocuteur> &B);
// The first correspondent of AInterlocuteur, in list order, that offers one of the
// functions of AMasque; empty when none does (or without interlocutor).
TPtr<IInterlocuteur> ChercherInterlocuteur(const TPtr<IInterlocuteur> &AInterlocuteur,
                                           uint32_t AMasque);
// The same, raising "Interlocuteur non trouvé." when there is none.
TPtr<IInterlocuteur> TrouverInterlocuteur(const TPtr<IInterlocuteur> &AInterlocuteur,
                                          uint32_t AMasque);
// "Interlocuteur non trouvé."
QString MessageInterlocuteurNonTrouve();

// The interlocutor manager of the process, registered in the extension registry.
struct IGestionnaireInterlocuteurs : IInterface {
    TAV_GUID("{1E5B8A3C-7D92-4B61-A4F0-C3D6E29B8F17}")
    virtual void AjouterInterlocuteur(const TPtr<IInterlocuteur> &AInterlocuteur) = 0;
    // The first interlocutor offering the function AGenre (FonctionHoteServices, when
    // none offers it, falls back on FonctionServeurDonnees); empty when none does.
    virtual TPtr<IInterlocuteur> GetInterlocuteur(uint32_t AGenre) = 0;
    // Deactivates and forgets them all (the end of the application).
    virtual void TerminerInterlocuteurs() = 0;
};

class TGestionnaireInterlocuteurs : public TObjetInterfacable, public IGestionnaireInterlocuteurs {
    TAV_INTERFACES(TGestionnaireInterlocuteurs, TObjetInterfacable, IGestionnaireInterlocuteurs)
    TAV_CLASSE(TGestionnaireInterlocuteurs, TObjetInterfacable)
public:
    TGestionnaireInterlocuteurs();
    void Destroy() override;
    void AjouterInterlocuteur(const TPtr<IInterlocuteur> &AInterlocuteur) override;
    TPtr<IInterlocuteur> GetInterlocuteur(uint32_t AGenre) override;
    void TerminerInterlocuteurs() override;

private:
    TypeInterlocuteurs FInterlocuteurs;
};

// The manager's interlocutor of that kind; empty when no manager is registered or it has
// none. The callers raise "Interlocuteur non trouvé." themselves.
TPtr<IInterlocuteur> ObtenirInterlocuteur(uint32_t AGenre);

// Declares the interlocutors' exceptions and described interfaces.
void DeclarerInterlocuteurs();
