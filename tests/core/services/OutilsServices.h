/*
 * Stands in for the transport between two endpoints and for the manager of annex data, so that
 * service calls can be tested within one process. A request enters TCanalEssai::Appeler, goes to
 * the destination's list of proxies, and its answer or its exception comes back to the caller. The
 * last request, answer and authorisations stay readable in public fields, while the annex data and
 * the context are fields a test may set before a call.
 */
#pragma once

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyServiceInvocable.h"

#include <QList>

// A channel within the process: hands each request to an endpoint's list of proxies and
// raises again, from its bytes, what the other side raised, as a real channel does.
class TCanalEssai : public TObjetInterfacable, public IInvocateurService {
    TAV_INTERFACES(TCanalEssai, TObjetInterfacable, IInvocateurService)
public:
    // The list is held by plain pointer and not owned, so it must outlive each call made through
    // the channel.
    explicit TCanalEssai(TListeProxiesServicesInvocables *ADestination)
        : TObjetInterfacable(true), FDestination(ADestination) {}

    QByteArray Appeler(const TGUID &AGuidService, int32_t AIndiceMethode,
                       const QByteArray &AParametres, uint32_t AAutorisations, bool) override {
        // The request and its authorisations are noted before the call, so they can be read even
        // when the service raises.
        DerniereRequete = AParametres;
        DernieresAutorisations = AAutorisations;
        QByteArray erreur;
        try {
            // Assigned only when the call succeeds: after an exception this field still holds the
            // answer of the last successful call.
            DerniereReponse =
                FDestination->InvoquerService(AGuidService, AIndiceMethode, AParametres,
                                              DonneesAnnexes, Contexte, AAutorisations);
            return DerniereReponse;
        } catch (const std::exception &e) {
            // The exception is turned into bytes while it is still alive in the handler, and
            // raised again outside it, so the caller gets an object rebuilt from those bytes
            // alone.
            erreur = SerialiserException(e, Contexte);
        }
        DeserialiserException(erreur, Contexte)->Relancer();
        return {};
    }
    TPtr<IInterface> GetContexteSerialisation() override { return Contexte; }

    QByteArray DerniereRequete;
    QByteArray DerniereReponse;
    uint32_t DernieresAutorisations = 0;
    QByteArray DonneesAnnexes;
    // One context serves both ends: the destination's call, the writing and reading of exceptions,
    // and the proxies that ask the channel for it.
    TPtr<IInterface> Contexte;

private:
    TListeProxiesServicesInvocables *FDestination;
};

// An annex-data manager that writes down what it is asked.
class TGestionDonneesAnnexesEssai : public TObjetInterfacable, public IGestionDonneesAnnexes {
    TAV_INTERFACES(TGestionDonneesAnnexesEssai, TObjetInterfacable, IGestionDonneesAnnexes)
public:
    TGestionDonneesAnnexesEssai() : TObjetInterfacable(true) {}
    // Returns empty data and writes no line, so Journal holds only openings and closings, in the
    // order they happened.
    QByteArray ConstruireDonneesAnnexes(uint32_t) override { return {}; }
    TPtr<IInterface> OuvrirContexteDonneesAnnexes(const QByteArray &ADonnees,
                                                  uint32_t AAutorisations) override {
        // The authorisations are written in hexadecimal without a prefix: data "abc" with 255
        // gives "ouvrir abc ff".
        Journal.append(QStringLiteral("ouvrir %1 %2")
                           .arg(QString::fromLatin1(ADonnees))
                           .arg(AAutorisations, 0, 16));
        return {};
    }
    void FermerContexteDonneesAnnexes(const TPtr<IInterface> &, bool ASucces) override {
        Journal.append(ASucces ? QStringLiteral("fermer succès") : QStringLiteral("fermer échec"));
    }
    QStringList Journal;
};
