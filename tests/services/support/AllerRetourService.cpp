/*
 * Builds a service's client end by writing its proxy to bytes and reading it back, then pointing
 * the copy at an in-process channel in front of the server's list. One serialisation context
 * serves the channel, the writing and the reading.
 */
#include "services/support/AllerRetourService.h"

#include "data/base/BaseXi.h"

TAllerRetourService::TAllerRetourService(TListeProxiesServicesInvocables &AServeur, TBaseXi &ABase,
                                         const TGUID &AGuidService, TNetBase *ANet)
    : Contexte(ANet ? TPtr<TContexteSerialisation>(
                          Creer<TContexteSerialisationNetBase>(TPtr<IInterface>(), ANet).get())
                    : Creer<TContexteSerialisation>()),
      Canal(Creer<TCanalEssai>(&AServeur)) {
    Contexte->SetObjet(QStringLiteral("BaseXi"), &ABase);
    Canal->Contexte = TPtr<IInterface>(Contexte->CommeInterface());
    QByteArray octets;
    {
        // The writer lives in this block alone; its bytes are copied out before it goes.
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
        f->SetContexte(Canal->Contexte);
        f->WriteObject(AServeur.GetProxy(AGuidService).get(), TFSTout::ClassType());
        octets = static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
    }
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, octets);
    f->SetContexte(Canal->Contexte);
    ProxyClient = Interroger<IProxyServiceInvocable>(f->ReadObject(TFSTout::ClassType()));
    // Set after the reading, so that calls on the copy go through Canal.
    ProxyClient->SetInvocateurService(TPtr<IInvocateurService>(Canal.get()));
}
