#pragma once

#include "core/communication/InterlocuteurCanal.h"
#include "core/communication/IntfSvcMaj.h"
#include "core/journaux/JournalOperations.h"
#include "core/objets/Attente.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/ListePersistanceParametresApplicatif.h"

class TServicesClientSvcMaj;

// Where the update service listens unless the settings say otherwise.
extern const QString CheminServiceMiseAJourParDefaut;

// What the application answers when the update service asks it to stop for an update.
struct IGestionArretPourMajSvcMaj : IInterface {
    TAV_GUID("{5C0E7A3D-2B64-4F1E-9D83-6A1F0B4C7E25}")
    // False, with the reason, when the program cannot stop now.
    virtual bool ArretPossiblePourMaj(QString &ARaisonRefus) = 0;
    // The program stops; ARelancer: it wants to be started again after the update.
    virtual void ArretPourMaj(bool &ARelancer) = 0;
};

// The program's client of the local update service, over its socket (message mode). It
// serves the service's notifications and questions on the channel and calls the service
// through a proxy. When there is no service (no socket, a refusing peer, a peer of another
// user), it stays inactive without a word, keeps its settings, and the program goes on.
//
// Settings: the section "ClientSvcMaj" of the persisted parameters, its attributes
// "CheminService" (the socket) and "TailleMaximaleMessage" (bytes), its child
// "TypeParamClientSvcMajV1"; what is absent or unreadable keeps its default, and all is
// written back.
class TClientBasNiveauSvcMaj : public TObjetInterfacable, public ISourceJournalEvenements {
    TAV_INTERFACES(TClientBasNiveauSvcMaj, TObjetInterfacable, ISourceJournalEvenements)
public:
    // AIdentite: the application's identity for GetInfoMaj (the process number and the
    // options are the client's own). APersistance and AAttente may be empty.
    TClientBasNiveauSvcMaj(const TPtr<IPersistanceParametresApplicatif> &APersistance,
                           const TypeParamClientSvcMaj &ADefauts,
                           const TypeInfoMajSvcMaj &AIdentite, const TPtr<IAttente> &AAttente);
    void Destroy() override;

    // Looks for the service; the channel opens in the background.
    void Demarrer();
    void Arreter();
    // A channel to the service is open.
    bool EstActif() const;
    // The service has said it is ready.
    bool EstPretAServir() const { return FPretAServir; }
    // The channel's attempt is over (open, or given up).
    bool ConnexionTentee() const;

    const TypeParamClientSvcMaj &Parametres() const { return FParametres; }
    const QString &CheminService() const { return FCheminService; }
    uint32_t TailleMaximaleMessage() const { return FTailleMaximaleMessage; }
    // The service, through the channel; its calls raise EInterruptionAttenteReponse
    // without one.
    TPtr<IServiceServeurSvcMaj> GetServeur() const { return FServeur; }
    // Registered by the application layer; without one, the program never stops.
    void SetGestionArret(const TPtr<IGestionArretPourMajSvcMaj> &AGestion) {
        FGestionArret = AGestion;
    }
    TInterlocuteurCanal *Interlocuteur() const { return FInterlocuteur.get(); }

    // What the service told.
    QByteArray DerniereVersionAnnoncee;
    int32_t Telecharge = 0;
    int32_t TailleTotale = 0;

    // The service's journal of category "HIST", block ABloc (ACategories is the service's
    // own filter, not this one's); empty when there is no service or its text does not read.
    void LireEvenements(TPtr<IDocumentXml> &ADocument, const QStringList &ACategories,
                        int32_t ABloc) override;

protected:
    virtual TPtr<IPointDAttacheCanauxCommunication> CreerPointDAttache();

private:
    friend class TServicesClientSvcMaj;

    void LireParametres();
    TypeInfoMajSvcMaj GetInfoMaj() const;

    TPtr<IPersistanceParametresApplicatif> FPersistance;
    TypeParamClientSvcMaj FParametres;
    TypeInfoMajSvcMaj FIdentite;
    TPtr<IAttente> FAttente;
    QString FCheminService;
    uint32_t FTailleMaximaleMessage;
    TPtr<TInterlocuteurCanal> FInterlocuteur;
    TPtr<IServiceServeurSvcMaj> FServeur;
    // Held by its proxies in the interlocutor's list; FServices keeps it while it is used.
    TServicesClientSvcMaj *FServicesClient = nullptr;
    TPtr<IInterface> FServices;
    TPtr<IGestionArretPourMajSvcMaj> FGestionArret;
    bool FPretAServir = false;
};
