#pragma once

#include "core/services/InterfacesEssai.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/services/Resultat.h"
#include "core/services/ServiceInvocable.h"

#include <QList>
#include <QString>

#include <span>

// A described interface whose methods give back their inputs as outputs, the outputs
// declared in the reverse order of the inputs: the reply then has the layout of the request
// (the outputs go from the last to the first), so that a reply can be sent again as a
// request, and a request as a reply. One method per kind of parameter that a peer sends;
// the last one alone (an open array) has a reply of another layout.
#define TAV_METHODES_IServiceFuzz(METHODE)                                                         \
    METHODE(void, Entier, (ENTREE, int32_t, A), (SORTIE, int32_t, AA))                             \
    METHODE(void, Chaine, (CONST, QString, A), (SORTIE, QString, AA))                              \
    METHODE(void, Nombres, (ENTREE, double, A), (ENTREE, int64_t, B), (SORTIE, int64_t, BB),       \
            (SORTIE, double, AA))                                                                  \
    METHODE(void, Eleves, (CONST, QList<TypeEleveEssai>, A), (SORTIE, QList<TypeEleveEssai>, AA))  \
    METHODE(void, Types, (CONST, TGUID, A), (ENTREE, TypeEnsemble12Essai, B),                      \
            (CONST, TypeCompacteEssai, C), (SORTIE, TypeCompacteEssai, CC),                        \
            (SORTIE, TypeEnsemble12Essai, BB), (SORTIE, TGUID, AA))                                \
    METHODE(void, Variable, (VAR, QString, A))                                                     \
    METHODE(void, Trois, (VAR, TypeTroisOctetsEssai, A))                                           \
    METHODE(TPtr<IResultat>, Resultat, (ENTREE, TPtr<IResultat>, A))                               \
    METHODE(QList<TPtr<IProxyServiceInvocable>>, Proxies,                                          \
            (CONST, QList<TPtr<IProxyServiceInvocable>>, A))                                       \
    METHODE(QList<QString>, Textes, (CONST, QList<QString>, A))                                    \
    METHODE(int64_t, Ouvert, (OUVERT, int32_t, A))
TAV_INTERFACE_DECRITE(IServiceFuzz, IInterface, "{3D5E7A90-1B2C-4D6E-8F01-A2B3C4D5E6F7}",
                      TAV_METHODES_IServiceFuzz)

using TDeclarationServiceFuzz = TDeclarationInterface<IServiceFuzz>;

class TServiceFuzz : public TServiceInvocable, public IServiceFuzz {
    TAV_INTERFACES(TServiceFuzz, TServiceInvocable, IServiceFuzz)
public:
    using TServiceInvocable::TServiceInvocable;

    void Entier(int32_t A, int32_t &AA) override { AA = A; }
    void Chaine(const QString &A, QString &AA) override { AA = A; }
    void Nombres(double A, int64_t B, int64_t &BB, double &AA) override {
        AA = A;
        BB = B;
    }
    void Eleves(const QList<TypeEleveEssai> &A, QList<TypeEleveEssai> &AA) override { AA = A; }
    void Types(const TGUID &A, TypeEnsemble12Essai B, const TypeCompacteEssai &C,
               TypeCompacteEssai &CC, TypeEnsemble12Essai &BB, TGUID &AA) override {
        AA = A;
        BB = B;
        CC = C;
    }
    void Variable(QString &) override {}
    void Trois(TypeTroisOctetsEssai &) override {}
    TPtr<IResultat> Resultat(TPtr<IResultat> A) override { return A; }
    QList<TPtr<IProxyServiceInvocable>>
    Proxies(const QList<TPtr<IProxyServiceInvocable>> &A) override {
        return A;
    }
    QList<QString> Textes(const QList<QString> &A) override { return A; }
    int64_t Ouvert(std::span<const int32_t> A) override {
        int64_t s = 0;
        for (const int32_t v : A) s += v;
        return s;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(
            InfoServiceInvocableAuto<IServiceFuzz>(), TousTypesClients, false));
    }
};

// The channel of the calling side: it answers with the replies it is given, in turn, then
// each call with that call's own request.
class TCanalFuzz : public TObjetInterfacable, public IInvocateurService {
    TAV_INTERFACES(TCanalFuzz, TObjetInterfacable, IInvocateurService)
public:
    TCanalFuzz() : TObjetInterfacable(true) {}

    QByteArray Appeler(const TGUID &, int32_t, const QByteArray &AParametres, uint32_t,
                       bool) override {
        Requetes.append(AParametres);
        return Reponses.isEmpty() ? AParametres : Reponses.takeFirst();
    }
    TPtr<IInterface> GetContexteSerialisation() override { return {}; }

    QList<QByteArray> Reponses;
    QList<QByteArray> Requetes;
};

// A service in its endpoint's list, and the calling side's proxy of it, read from the
// bytes the endpoint writes of its proxy, as a peer receives it.
struct TRouteFuzz {
    TListeProxiesServicesInvocables Serveur;
    TPtr<TCanalFuzz> Canal = Creer<TCanalFuzz>();
    TPtr<IServiceFuzz> Client;

    TRouteFuzz() {
        Creer<TServiceFuzz>(&Serveur);
        const auto ecrivain =
            CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
        ecrivain->WriteObject(Serveur.GetProxy(IServiceFuzz::IID).get(), TFSTout::ClassType());
        const QByteArray proxy =
            static_cast<TMemoryStream *>(ecrivain->TCustomFormateur::GetStream())->Octets();
        const auto lecteur = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, proxy);
        const TPtr<IProxyServiceInvocable> client =
            Interroger<IProxyServiceInvocable>(lecteur->ReadObject(TFSTout::ClassType()));
        client->SetInvocateurService(TPtr<IInvocateurService>(Canal.get()));
        Client = Interroger<IServiceFuzz>(client);
    }

    QByteArray Invoquer(int32_t APosition, const QByteArray &AParametres) {
        return Serveur.InvoquerService(IServiceFuzz::IID, APosition, AParametres, {}, {}, 0);
    }
};

// Each method once, in their order, with values as a caller sends them.
inline void AppelerChaqueMethodeFuzz(TRouteFuzz &ARoute) {
    IServiceFuzz *s = ARoute.Client.get();
    int32_t entier = 0;
    s->Entier(-7, entier);
    QString chaine = QStringLiteral("Élève &<> 😀");
    s->Chaine(chaine, chaine);
    int64_t b = 0;
    double a = 0;
    s->Nombres(1.5, -5000000000, b, a);
    QList<TypeEleveEssai> eleves{{1, QStringLiteral("Ana"), {3, 4}},
                                 {2, QStringLiteral("Léo"), {}}};
    s->Eleves(eleves, eleves);
    TGUID guid = IServiceFuzz::IID;
    TypeEnsemble12Essai ensemble{{0x21, 0x08}};
    TypeCompacteEssai compacte{7, -1};
    s->Types(guid, ensemble, compacte, compacte, ensemble, guid);
    s->Variable(chaine);
    TypeTroisOctetsEssai trois{1, 2, 3};
    s->Trois(trois);
    const TPtr<IResultat> r = CreerResultat<TResultat>();
    r->AjouterResultatFils(CreerResultat<TErreur>(QStringLiteral("erreur")));
    s->Resultat(r);
    s->Proxies({ARoute.Serveur.GetProxy(IServiceFuzz::IID), nullptr});
    s->Textes({QStringLiteral("a"), QString(), QStringLiteral("é")});
    const int32_t valeurs[] = {1, -2, 3};
    s->Ouvert(valeurs);
}
