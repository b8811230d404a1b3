// The reply of a peer to a call made through a proxy: the outputs and the result, read
// back into the caller's variables. Each output is then sent as an input, and the channel
// answers with the request itself: what the caller read must come back the same.
//
// Input: one byte choosing the method, then the reply.

#include "core/CibleFuzz.h"
#include "core/services/ServiceFuzz.h"

#include <tuple>
#include <utility>

namespace {

// The call with ADepart, then twice with what the call before gave back.
template <class V, class F> void Enchainer(const V &ADepart, F AAppeler) {
    // This first call reads the reply taken from the fuzz input, which may be refused, so it stays
    // outside SansRefus; an exception here skips the two calls below.
    V v = AAppeler(ADepart);
    SansRefus("sorties renvoyées", [&] {
        // The queued reply is used up by now, so the channel echoes each request. These two calls
        // therefore read data the program wrote itself, and a refusal is a failure.
        v = AAppeler(v);
        v = AAppeler(v);
    });
}

void Appeler(IServiceFuzz *s, int32_t AMethode) {
    // The case numbers follow the order of TAV_METHODES_IServiceFuzz, counted from Entier as 0; a
    // method added or moved there must be added or moved here.
    switch (AMethode) {
    case 0:
        return Enchainer(int32_t(7), [s](int32_t a) {
            int32_t aa = 0;
            s->Entier(a, aa);
            return aa;
        });
    case 1:
        return Enchainer(QStringLiteral("texte"), [s](const QString &a) {
            QString aa;
            s->Chaine(a, aa);
            return aa;
        });
    case 2:
        return Enchainer(std::pair<double, int64_t>(1.5, -2), [s](std::pair<double, int64_t> v) {
            int64_t bb = 0;
            double aa = 0;
            // The outputs are declared in reverse, BB before AA, and the pair puts them back in
            // input order for the next call.
            s->Nombres(v.first, v.second, bb, aa);
            return std::pair(aa, bb);
        });
    case 3:
        return Enchainer(QList<TypeEleveEssai>{{1, QStringLiteral("Ana"), {3}}},
                         [s](const QList<TypeEleveEssai> &a) {
                             QList<TypeEleveEssai> aa;
                             s->Eleves(a, aa);
                             return aa;
                         });
    case 4:
        return Enchainer(std::tuple(TGUID{}, TypeEnsemble12Essai{}, TypeCompacteEssai{}),
                         [s](const std::tuple<TGUID, TypeEnsemble12Essai, TypeCompacteEssai> &v) {
                             TGUID aa;
                             TypeEnsemble12Essai bb{};
                             TypeCompacteEssai cc{};
                             s->Types(std::get<0>(v), std::get<1>(v), std::get<2>(v), cc, bb, aa);
                             return std::tuple(aa, bb, cc);
                         });
    case 5:
        // Taken by value because the call overwrites its VAR parameter; the changed copy is what
        // gets returned.
        return Enchainer(QStringLiteral("variable"), [s](QString a) {
            s->Variable(a);
            return a;
        });
    case 6:
        return Enchainer(TypeTroisOctetsEssai{1, 2, 3}, [s](TypeTroisOctetsEssai a) {
            s->Trois(a);
            return a;
        });
    case 7:
        return Enchainer(TPtr<IResultat>(),
                         [s](const TPtr<IResultat> &a) { return s->Resultat(a); });
    case 8:
        return Enchainer(
            QList<TPtr<IProxyServiceInvocable>>(),
            [s](const QList<TPtr<IProxyServiceInvocable>> &a) { return s->Proxies(a); });
    case 9:
        return Enchainer(QList<QString>(), [s](const QList<QString> &a) { return s->Textes(a); });
    default: {
        // No chaining here: the reply is a sum, which cannot serve as the array of the next
        // request.
        const int32_t valeurs[] = {1, 2};
        s->Ouvert(valeurs);
    }
    }
}

void Essayer(const QByteArray &AOctets) {
    if (AOctets.isEmpty()) return;
    static TRouteFuzz *const route = new TRouteFuzz;
    // Subtracting the position of Entier leaves only the methods this interface adds, eleven of
    // them, so byte 13 gives 2, Nombres.
    const int32_t methode = uint8_t(AOctets[0]) % (TDeclarationServiceFuzz::NombreMethodes -
                                                   TDeclarationServiceFuzz::TAV_P_Entier);
    // The route outlives each input, and a refused reply leaves its request behind; without this
    // reset the count tested below would be wrong.
    route->Canal->Requetes.clear();
    route->Canal->Reponses = {AOctets.mid(1)};
    Appeler(route->Client.get(), methode);
    const QList<QByteArray> &requetes = route->Canal->Requetes;
    // Three requests mean the whole chain ran. The first carries the fixed starting value, so only
    // the second, built from the fuzzed reply, and the third, built from its echo, are compared.
    if (requetes.size() == 3)
        VerifierEgaux("sorties renvoyées, relues, renvoyées", requetes[1], requetes[2]);
}

QList<QByteArray> Graines() {
    TRouteFuzz route;
    AppelerChaqueMethodeFuzz(route);
    QList<QByteArray> graines;
    // Invoquer goes straight to the server side, not through the channel, so Requetes does not
    // grow during the loop.
    for (int32_t i = 0; i < route.Canal->Requetes.size(); ++i)
        graines.append(char(i) + route.Invoquer(TDeclarationServiceFuzz::TAV_P_Entier + i,
                                                route.Canal->Requetes[i]));
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
