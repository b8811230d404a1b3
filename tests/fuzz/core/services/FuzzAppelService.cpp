// A call that arrives from a peer: its method's position and its parameters, unpacked by
// the endpoint onto the service's interface. The service gives back its inputs, so that
// its reply, sent again as a request, must give the same reply.
//
// Input: one control byte (bit 7: the proxy-exchange service of an interlocutor, the first
// call any peer makes; the other bits: the method's position, any of them, so that
// positions outside the interface arrive too), then the request.

#include "core/CibleFuzz.h"
#include "core/services/ServiceFuzz.h"

#include "core/services/Interlocuteur.h"

namespace {

void Essayer(const QByteArray &AOctets) {
    if (AOctets.isEmpty()) return;
    const auto controle = uint8_t(AOctets[0]);
    const QByteArray requete = AOctets.mid(1);
    if (controle & 0x80) {
        static const TPtr<TInterlocuteur> interlocuteur = [] {
            const TPtr<TInterlocuteur> i = Creer<TInterlocuteur>(FonctionsHotePosteUnique);
            i->Activer(true);
            return i;
        }();
        interlocuteur->GetListeProxies()->InvoquerService(
            IServiceGestionProxies::IID, (controle & 0x7F) % 6, requete, {}, {}, 0);
        return;
    }
    // Made once: a route per input would cost more than the call.
    static TRouteFuzz *const route = new TRouteFuzz;
    const int32_t position = controle % (TDeclarationServiceFuzz::NombreMethodes + 2);
    const QByteArray reponse = route->Invoquer(position, requete);
    if (position == TDeclarationServiceFuzz::TAV_P_Ouvert) return;
    SansRefus("réponse renvoyée comme requête", [&] {
        VerifierEgaux("réponse de la réponse", reponse, route->Invoquer(position, reponse));
    });
}

QList<QByteArray> Graines() {
    TRouteFuzz route;
    AppelerChaqueMethodeFuzz(route);
    QList<QByteArray> graines;
    for (int32_t i = 0; i < route.Canal->Requetes.size(); ++i)
        graines.append(char(TDeclarationServiceFuzz::TAV_P_Entier + i) + route.Canal->Requetes[i]);
    const uint32_t types[] = {TousTypesClients, TypesClientsServicesMetier, 0};
    for (const uint32_t t : types)
        graines.append(
            char(0x80 | TDeclarationInterface<IServiceGestionProxies>::TAV_P_RecupererProxies) +
            QByteArray(reinterpret_cast<const char *>(&t), 4));
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
