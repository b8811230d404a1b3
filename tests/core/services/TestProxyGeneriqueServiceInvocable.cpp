/*
 * Checks that a call made through a service proxy gives what a direct call gives, although its
 * arguments and results cross as bytes. The first tests use TRoute, in which a client proxy read
 * from a stream calls the server's list over an in-process channel. Others hand hand-written
 * requests to the server, or hand-written replies to the client, to check that malformed
 * positions, lengths, object classes and Boolean bytes are refused or normalised. Byte layouts and
 * method positions follow the order in which the interfaces declare their methods and parameters,
 * so reordering a declaration changes the expected values.
 */
#include "core/serialisation/OutilsSerialisation.h"
#include "core/services/InterfacesEssai.h"
#include "core/services/OutilsServices.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/services/ServiceInvocable.h"

#include <gtest/gtest.h>

namespace {

// A business service with two interfaces, as every service of the system is built.
class TServiceEssai : public TServiceInvocable, public IServiceEssai, public IServiceSecondEssai {
    TAV_INTERFACES(TServiceEssai, TServiceInvocable, IServiceEssai, IServiceSecondEssai)
public:
    using TServiceInvocable::TServiceInvocable;

    // Increments before multiplying: 5 becomes 6 in the caller's variable and 60 is returned. The
    // two outputs differ, so a swap between them would show.
    int32_t Incrementer(int32_t &AValeur) override { return ++AValeur * 10; }
    QString Saluer(const QString &ANom, int32_t AFois) override {
        return QStringLiteral("Bonjour ").repeated(AFois) + ANom;
    }
    // Empties the output first, so what the caller's list held before the call does not survive.
    // Pupils without any Parties are the ones reported.
    void Filtrer(const QList<TypeEleveEssai> &ATableauEleves,
                 QList<TypeEleveEssai> &AElevesEnErreur) override {
        AElevesEnErreur.clear();
        for (const TypeEleveEssai &e : ATableauEleves)
            if (e.Parties.isEmpty()) AElevesEnErreur.append(e);
    }
    // Code 0 gives a null result, which lets the tests check that an empty interface comes back
    // empty.
    TPtr<IResultat> Verifier(int32_t ACode) override {
        if (ACode == 0) return {};
        return CreerResultat<TErreur>(QStringLiteral("code %1").arg(ACode));
    }
    double Moyenne(std::span<const double> ANotes) override {
        double s = 0;
        for (const double n : ANotes) s += n;
        // The empty case is answered apart, which avoids dividing by zero and gives the tests a
        // value no average of their notes could produce.
        return ANotes.empty() ? -1 : s / double(ANotes.size());
    }
    // Raises one of two kinds of exception: one that can be serialised with its title, and one
    // that cannot and has to be wrapped to reach the client.
    void Refuser(const QString &AMotif, bool ASerialisable) override {
        if (ASerialisable) throw EExceptionSerialisableAvecTitre(AMotif, QStringLiteral("Titre"));
        throw EConvertError(AMotif);
    }
    // Three different values, so exchanged or shifted fields would be noticed.
    void Lire(TypeTroisOctetsEssai &ATrois) override { ATrois = {7, 8, 9}; }
    QString Nom() override { return QStringLiteral("second"); }

protected:
    // Publishes one proxy per interface. They get different client types, so a filter by type can
    // list one without the other.
    void DefinirProxies() override {
        const auto info = InfoServiceInvocableAuto<IServiceEssai>();
        // The receiver's own description decides the annex-data step.
        info->GetMethodeDeNom(QStringLiteral("Saluer"))->AutorisationsSpeciales = 0x8180;
        // Built after the description was changed, so the proxy carries the authorisations set on
        // Saluer.
        AjouterProxy(
            Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
        AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(
            InfoServiceInvocableAuto<IServiceSecondEssai>(), TousTypesClients, false));
    }
};

// Two endpoints in one process: the server's list with the service, and a client that
// got the server's proxy from a stream and calls through a channel.
struct TRoute {
    // Declared first because the channel takes its address: members are destroyed in reverse
    // order, so the list outlives the channel.
    TListeProxiesServicesInvocables Serveur;
    TPtr<TCanalEssai> Canal = Creer<TCanalEssai>(&Serveur);
    TPtr<TGestionDonneesAnnexesEssai> Annexes = Creer<TGestionDonneesAnnexesEssai>();
    TPtr<IProxyServiceInvocable> ProxyClient;
    TPtr<IServiceEssai> Client;
    TPtr<IServiceEssai> Direct;

    // Goes through a stream on purpose: the client proxy is a separate object that knows only what
    // the bytes carry. It can place calls once it has been given a channel, which is why that step
    // comes before the tests use Client.
    TRoute() {
        // The returned pointer is dropped at once; the proxies that the service puts in the list
        // keep it alive.
        Creer<TServiceEssai>(&Serveur);
        Serveur.SetGestionDonneesAnnexes(TPtr<IGestionDonneesAnnexes>(Annexes.get()));
        // Sent along with the calls; it reappears as "ouvrir jeton 0" in the log of the annex-data
        // manager.
        Canal->DonneesAnnexes = "jeton";
        const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
            f->WriteObject(Serveur.GetProxy(IServiceEssai::IID).get(), TFSTout::ClassType());
        });
        ProxyClient =
            Interroger<IProxyServiceInvocable>(Lecteur(octets)->ReadObject(TFSTout::ClassType()));
        ProxyClient->SetInvocateurService(TPtr<IInvocateurService>(Canal.get()));
        Client = Interroger<IServiceEssai>(ProxyClient);
        // The same service without the channel, used as the reference for what the proxy must
        // return.
        Direct = Serveur.GetService<IServiceEssai>();
    }
};

} // namespace

TEST(ProxyGeneriqueServiceInvocable, UnServicePublieUnProxyParInterface) {
    TListeProxiesServicesInvocables liste;
    Creer<TServiceEssai>(&liste);
    // The filter is a bit mask: both proxies match the two broad masks, a single one matches
    // 0x80000000, and a mask of 0 matches none.
    EXPECT_EQ(liste.TableauProxies(TousTypesClients).size(), 2);
    EXPECT_EQ(liste.TableauProxies(TypesClientsServicesMetier).size(), 2);
    EXPECT_EQ(liste.TableauProxies(0x80000000u).size(), 1);
    EXPECT_TRUE(liste.TableauProxies(0).isEmpty());
    ASSERT_TRUE(liste.GetService<IServiceSecondEssai>());
    EXPECT_EQ(liste.GetService<IServiceSecondEssai>()->Nom(), QStringLiteral("second"));
    const TGUID inconnu = GuidDe("{01234567-89AB-CDEF-0123-456789ABCDEF}");
    try {
        liste.GetServiceDeGuid(inconnu);
        ADD_FAILURE();
    } catch (const EProxyNonRecense_GraveNePasIgnorer &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Service non recensé {01234567-89AB-CDEF-0123-456789ABCDEF}"));
        EXPECT_TRUE(e.EstGraveNePasIgnorer());
    }
    // The service lives as long as its proxies stay in the list.
    const TPtr<IServiceSecondEssai> s = liste.GetService<IServiceSecondEssai>();
    // Emptying the list drops the proxies, but the pointer held here still keeps the service
    // usable.
    liste.Vider();
    EXPECT_EQ(s->Nom(), QStringLiteral("second"));
}

TEST(ProxyGeneriqueServiceInvocable, LeProxyRendCeQueRendLAppelDirect) {
    TRoute r;
    ASSERT_TRUE(r.Client);
    // Two variables with the same start, since each call changes its own argument.
    int32_t a = 5, b = 5;
    EXPECT_EQ(r.Client->Incrementer(a), r.Direct->Incrementer(b));
    EXPECT_EQ(a, 6);
    // Inputs in declaration order; outputs from the last to the first, the result last.
    EXPECT_EQ(r.Canal->DerniereRequete, Hex("05000000"));
    // Little-endian 32-bit integers: 06000000 is the incremented argument and 3C000000 is 60, the
    // returned value.
    EXPECT_EQ(r.Canal->DerniereReponse, Hex("06000000 3C000000"));
    EXPECT_EQ(r.Client->Saluer(QStringLiteral("Zoé"), 2), QStringLiteral("Bonjour Bonjour Zoé"));
    // The request carries the string, then the integer.
    EXPECT_EQ(r.Canal->DerniereRequete, Hex("04000000 5A6FC3A9 02000000"));
    // Only the first pupil has a Parties entry, so pupils 2 and 3 must come back, in that order.
    const QList<TypeEleveEssai> eleves{{1, QStringLiteral("Ana"), {3}},
                                       {2, QStringLiteral("Léo"), {}},
                                       {3, QStringLiteral("Max"), {}}};
    // Starts with an unrelated pupil, which must be gone after the call.
    QList<TypeEleveEssai> erreurs{{9, QStringLiteral("effacé"), {}}}, attendu;
    r.Client->Filtrer(eleves, erreurs);
    r.Direct->Filtrer(eleves, attendu);
    ASSERT_EQ(erreurs.size(), 2);
    EXPECT_EQ(erreurs[0].NumeroEleve, 2u);
    EXPECT_EQ(erreurs[1].Nom, attendu[1].Nom);
    EXPECT_TRUE(erreurs[1].Parties.isEmpty());
    EXPECT_EQ(r.Client->Verifier(3)->GetMessage(), QStringLiteral("code 3"));
    EXPECT_FALSE(r.Client->Verifier(0));
    const double notes[] = {10, 14, 18};
    // (10 + 14 + 18) / 3 = 14. The next line sends an empty array, for which the service answers
    // -1.
    EXPECT_EQ(r.Client->Moyenne(notes), 14.0);
    EXPECT_EQ(r.Client->Moyenne({}), -1.0);
    TypeTroisOctetsEssai trois{};
    r.Client->Lire(trois);
    // Gives each field its own weight: 7 + 8 * 10 + 9 * 100 = 987, so any exchange of fields
    // changes the sum.
    EXPECT_EQ(trois.A + trois.B * 10 + trois.C * 100, 987);
    // The method's own authorisations travel with the call.
    EXPECT_EQ(r.Canal->DernieresAutorisations, 0u);
    // Saluer is the method whose description was given authorisations, so the channel must now
    // report them where the calls before reported 0. An empty name and a count of 0 also pass
    // through.
    r.Client->Saluer(QString(), 0);
    EXPECT_EQ(r.Canal->DernieresAutorisations, 0x8180u);
}

TEST(ProxyGeneriqueServiceInvocable, LesExceptionsRevienentAvecLeurClasse) {
    TRoute r;
    try {
        r.Client->Refuser(QStringLiteral("Refusé"), true);
        ADD_FAILURE();
    } catch (const EExceptionSerialisableAvecTitre &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Refusé"));
        EXPECT_EQ(e.Titre(), QStringLiteral("Titre"));
    }
    try {
        r.Client->Refuser(QStringLiteral("Pas un nombre"), false);
        // Reached only if the call returned without raising.
        ADD_FAILURE();
    } catch (const EExceptionRendueSerialisable &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Pas un nombre"));
        // The original class cannot travel, so the client catches the wrapper and finds the class
        // name in it as text.
        EXPECT_EQ(e.NomClasseEnveloppee(), QStringLiteral("EConvertError"));
    }
    // The annex-data manager saw both calls fail.
    EXPECT_EQ(r.Annexes->Journal,
              (QStringList{"ouvrir jeton 0", "fermer échec", "ouvrir jeton 0", "fermer échec"}));
}

TEST(ProxyGeneriqueServiceInvocable, LesAutorisationsSontCellesDuRecepteur) {
    TRoute r;
    // Calls the server's list directly, without client or channel, so each test call chooses the
    // bytes and the authorisations that the sender claims.
    const auto invoquer = [&](int32_t AMethode, const QByteArray &AOctets,
                              uint32_t AAutorisations) {
        return r.Serveur.InvoquerService(IServiceEssai::IID, AMethode, AOctets, "j", nullptr,
                                         AAutorisations);
    };
    // The integer 5 for Incrementer, at position 3. The request for Saluer, at position 4, is an
    // empty string, written as length 0, followed by the count 1.
    const QByteArray incrementer = Hex("05000000");
    const QByteArray saluer = Hex("00000000 01000000");
    // A sender that claims 0x8000 does not skip the manager; one that claims nothing does
    // not bring it into a method that skips it.
    invoquer(3, incrementer, 0x8000);
    // The manager was opened and closed although the sender claimed 0x8000: the description held
    // by the server decides.
    EXPECT_EQ(r.Annexes->Journal, (QStringList{"ouvrir j 0", "fermer succès"}));
    r.Annexes->Journal.clear();
    invoquer(4, saluer, 0);
    EXPECT_TRUE(r.Annexes->Journal.isEmpty());
    // An unknown service calls no manager.
    EXPECT_THROW(r.Serveur.InvoquerService(GuidDe("{01234567-89AB-CDEF-0123-456789ABCDEF}"), 3,
                                           incrementer, {}, nullptr, 0),
                 EProxyNonRecense_GraveNePasIgnorer);
    EXPECT_TRUE(r.Annexes->Journal.isEmpty());
}

TEST(ProxyGeneriqueServiceInvocable, LesRequetesHostilesSontRefusees) {
    TRoute r;
    // Method positions outside the description, IInterface's own included.
    for (const int32_t position : {-1, 0, 2, 10, 1000}) {
        EXPECT_THROW(r.Serveur.InvoquerService(IServiceEssai::IID, position, {}, {}, nullptr, 0),
                     EMethodeServiceInexistante)
            << position;
        // The client proxy checks the position as well, so a wrong one is refused on either side.
        // Valid positions run from 3 to 9: three belong to IInterface and seven to the service,
        // which makes 10 the first one past the end.
        EXPECT_THROW(r.ProxyClient->Invoquer(position, nullptr, {}), EMethodeServiceInexistante);
    }
    // The position is checked before the manager is opened, so refused calls leave no trace in its
    // log.
    EXPECT_TRUE(r.Annexes->Journal.isEmpty());
    // An array length that the request cannot hold.
    const QByteArray filtrer = Hex("40420F00");
    // The bytes read as 1,000,000 elements, with nothing after them. The length must be refused as
    // a read error, without building such a list.
    try {
        r.Serveur.InvoquerService(IServiceEssai::IID, 5, filtrer, {}, nullptr, 0);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
    }
    // An open array's high bound likewise; a short request fails on reading.
    EXPECT_THROW(r.Serveur.InvoquerService(IServiceEssai::IID, 7, Hex("FFFFFF7F"), {}, nullptr, 0),
                 Exception);
    // Two bytes where Incrementer needs a four-byte integer.
    EXPECT_THROW(r.Serveur.InvoquerService(IServiceEssai::IID, 3, Hex("0500"), {}, nullptr, 0),
                 EReadError);
}

TEST(ProxyGeneriqueServiceInvocable, FormeStockeeEtRequetes) {
    TRoute r;
    const TPtr<IAvecInfoServiceInvocable> avecInfo =
        Interroger<IAvecInfoServiceInvocable>(r.ProxyClient);
    ASSERT_TRUE(avecInfo);
    const TPtr<IInfoServiceInvocable> relue = avecInfo->GetInfoServiceInvocable();
    EXPECT_EQ(relue->GetGuid(), IServiceEssai::IID);
    EXPECT_EQ(relue->GetNomService(), QStringLiteral("IServiceEssai"));
    // The three methods of IInterface are counted with the seven of the service.
    EXPECT_EQ(relue->NombreMethodes(), 10);
    // The name is given in lower case, so the search must ignore case. The value also shows that
    // authorisations are part of the stored form.
    EXPECT_EQ(relue->GetMethodeDeNom(QStringLiteral("saluer"))->AutorisationsSpeciales, 0x8180);
    // A service that has outputs.
    const auto proxy = dynamic_cast<TProxyGeneriqueServiceInvocable *>(r.ProxyClient.get());
    ASSERT_TRUE(proxy);
    EXPECT_FALSE(proxy->SansParametreSortant());
    EXPECT_EQ(proxy->GetAsynchronePossible(), false);
    // The client types do not travel.
    EXPECT_EQ(r.ProxyClient->GetTypeDeClient(), TousTypesClients);
    // A proxy read for an interface this program does not declare is kept, not callable.
    const TPtr<TInfoServiceInvocable> inconnue = Creer<TInfoServiceInvocable>();
    inconnue->Guid = GuidDe("{01234567-89AB-CDEF-0123-456789ABCDEF}");
    // Three is the number of positions taken by IInterface, so this description adds no method of
    // its own.
    inconnue->DefinirNombreMethodes(3);
    // Writes the stored form of a proxy by hand, in the order the reader expects: class name,
    // GUID, Boolean, then the description. A proxy built normally could not provide it, since the
    // constructor refuses this description.
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
        f->WriteString(QStringLiteral("TPROXYGENERIQUESERVICEINVOCABLE"));
        f->WriteGUID(inconnue->Guid);
        f->WriteBoolean(false);
        TCustomFormatSerialisation::Serialiser(TFSTout::ClassType(), inconnue->CommeInterface(), f);
    });
    const TPtr<IProxyServiceInvocable> inconnu =
        Interroger<IProxyServiceInvocable>(Lecteur(octets)->ReadObject(TFSTout::ClassType()));
    ASSERT_TRUE(inconnu);
    // The GUID survives reading although no interface of the program bears it. The query that
    // follows must not answer S_OK for it, as there would be nothing to call.
    EXPECT_EQ(inconnu->GetGuidService(), inconnue->Guid);
    EXPECT_FALSE(Supports<IInterface>(inconnu) &&
                 inconnu->QueryInterface(inconnue->Guid, TPtr<IInterface>().AdresseSortie()) ==
                     S_OK);
    // Built from such a description, the proxy is refused.
    EXPECT_THROW(Creer<TProxyGeneriqueServiceInvocable>(TPtr<IInfoServiceInvocable>(inconnue.get()),
                                                        TousTypesClients, false),
                 Exception);
}

TEST(ProxyGeneriqueServiceInvocable, LibereAlorsQueSonInterfaceEstTenue) {
    TPtr<IServiceEssai> tenue;
    // Keeps the address after the counted pointer has gone, so the test can destroy the proxy
    // itself while only tenue holds it.
    TProxyGeneriqueServiceInvocable *proxy = nullptr;
    {
        const auto p = Creer<TProxyGeneriqueServiceInvocable>(
            InfoServiceInvocableAuto<IServiceEssai>(), TousTypesClients, false);
        proxy = p.get();
        tenue = Interroger<IServiceEssai>(p);
    }
    ASSERT_TRUE(tenue);
    proxy->Free();
    // The interface still answers for its identity, and refuses every call.
    EXPECT_FALSE(Interroger<IServiceEssai>(tenue));
    int32_t valeur = 1;
    EXPECT_THROW(tenue->Incrementer(valeur), Exception);
    // The call was refused before it could write to the caller's variable.
    EXPECT_EQ(valeur, 1);
    // The last release returns the memory of the proxy and of its hub (ASan watches).
    tenue = nullptr;
}

namespace {

// A small hierarchy of serialisable objects. The service takes a TGrandEssai, whose
// values lie beyond the memory of a TPetitEssai.
int ObjetsEssaiVivants = 0;

// Root of the hierarchy and keeper of the count. The constructor adds one and Destroy takes one
// off, so the count returns to 0 only if each object made or read has been released.
class TPetitEssai : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TPetitEssai, TObjetSerialisable)
public:
    explicit TPetitEssai(bool AAutoLiberer = false) : TObjetSerialisable(AAutoLiberer) {
        ++ObjetsEssaiVivants;
    }
    // Counts down first, then lets the base class finish the destruction.
    void Destroy() override {
        --ObjetsEssaiVivants;
        TObjetSerialisable::Destroy();
    }
};

// Adds 32 values of 8 bytes, or 256 bytes. The service reads the last one, so taking a TPetitEssai
// for a TGrandEssai would read outside the object.
class TGrandEssai : public TPetitEssai {
    TAV_CLASSE_SERIALISABLE(TGrandEssai, TPetitEssai)
public:
    using TPetitEssai::TPetitEssai;
    int64_t Valeurs[32] = {};
};

// Adds nothing; it stands for a subclass, which must be accepted wherever a TGrandEssai is
// declared.
class TPlusGrandEssai : public TGrandEssai {
    TAV_CLASSE_SERIALISABLE(TPlusGrandEssai, TGrandEssai)
public:
    using TGrandEssai::TGrandEssai;
};

// Shares the base TPetitEssai but is not a TGrandEssai: fit for the two "Petit" methods and
// refused by the others.
class TVoisinEssai : public TPetitEssai {
    TAV_CLASSE_SERIALISABLE(TVoisinEssai, TPetitEssai)
public:
    using TPetitEssai::TPetitEssai;
};

} // namespace

// Each entry gives the result type, the name, then the mode, type and name of each parameter. The
// order fixes the positions, from Lire at 3 to RendrePetit at 8; the Methode enumeration in the
// test has to follow it.
#define TAV_METHODES_IServiceObjetsEssai(METHODE)                                                  \
    METHODE(int64_t, Lire, (ENTREE, TGrandEssai *, AObjet))                                        \
    METHODE(int64_t, Echanger, (VAR, TGrandEssai *, AObjet))                                       \
    METHODE(TGrandEssai *, Rendre)                                                                 \
    METHODE(void, Sortir, (SORTIE, TGrandEssai *, AObjet))                                         \
    METHODE(int64_t, LirePetit, (ENTREE, TPetitEssai *, AObjet))                                   \
    METHODE(TPetitEssai *, RendrePetit)
TAV_INTERFACE_DECRITE(IServiceObjetsEssai, IInterface, "{3F1A2B4C-5D6E-4F70-8A9B-0C1D2E3F4A58}",
                      TAV_METHODES_IServiceObjetsEssai)

namespace {

class TServiceObjetsEssai : public TServiceInvocable, public IServiceObjetsEssai {
    TAV_INTERFACES(TServiceObjetsEssai, TServiceInvocable, IServiceObjetsEssai)
public:
    using TServiceInvocable::TServiceInvocable;
    // Null is a legal argument and gets its own answer, because the tests also send the empty
    // object.
    int64_t Lire(TGrandEssai *AObjet) override { return AObjet ? AObjet->Valeurs[31] + 1 : -1; }
    int64_t Echanger(TGrandEssai *&AObjet) override {
        return AObjet ? AObjet->Valeurs[31] + 2 : -2;
    }
    // release() gives the object up: whoever receives the plain pointer has to free it.
    TGrandEssai *Rendre() override { return CreerPossede<TGrandEssai>().release(); }
    void Sortir(TGrandEssai *&AObjet) override { AObjet = CreerPossede<TGrandEssai>().release(); }
    int64_t LirePetit(TPetitEssai *AObjet) override { return AObjet ? 1 : -1; }
    TPetitEssai *RendrePetit() override { return CreerPossede<TPetitEssai>().release(); }

protected:
    void DefinirProxies() override {
        AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(
            InfoServiceInvocableAuto<IServiceObjetsEssai>(), TousTypesClients, false));
    }
};

// A channel whose other side answers what it is told.
class TCanalReponseEssai : public TObjetInterfacable, public IInvocateurService {
    TAV_INTERFACES(TCanalReponseEssai, TObjetInterfacable, IInvocateurService)
public:
    TCanalReponseEssai() : TObjetInterfacable(true) {}
    // Ignores the request and returns the prepared bytes, so a test decides exactly what the
    // client has to read.
    QByteArray Appeler(const TGUID &, int32_t, const QByteArray &, uint32_t, bool) override {
        return Reponse;
    }
    TPtr<IInterface> GetContexteSerialisation() override { return {}; }
    QByteArray Reponse;
};

// A server with the service S, and a client of its interface I whose channel answers what
// it is told.
template <class S, class I> struct TCorrespondantsEssai {
    TListeProxiesServicesInvocables Serveur;
    TPtr<TCanalReponseEssai> Canal = Creer<TCanalReponseEssai>();
    TPtr<I> Client;

    TCorrespondantsEssai() {
        Creer<S>(&Serveur);
        // Built from the interface's description, with no stream involved, since what matters here
        // is how replies are read.
        const TPtr<IProxyServiceInvocable> proxy(
            Creer<TProxyGeneriqueServiceInvocable>(InfoServiceInvocableAuto<I>(), TousTypesClients,
                                                   false)
                .get());
        proxy->SetInvocateurService(TPtr<IInvocateurService>(Canal.get()));
        Client = Interroger<I>(proxy);
    }
};

} // namespace

TEST(ProxyGeneriqueServiceInvocable, UnObjetDUneAutreClasseQueCelleDeclareeEstRefuse) {
    TPetitEssai::DeclarerMetaInfoClasse();
    TGrandEssai::DeclarerMetaInfoClasse();
    TPlusGrandEssai::DeclarerMetaInfoClasse();
    TVoisinEssai::DeclarerMetaInfoClasse();
    TCorrespondantsEssai<TServiceObjetsEssai, IServiceObjetsEssai> bouts;
    ASSERT_TRUE(bouts.Client);

    // Counts on from 3, the first position after those of IInterface, and so must keep the order
    // of the interface's declaration.
    enum Methode : int32_t { Lire = 3, Echanger, Rendre, Sortir, LirePetit, RendrePetit };
    // Requests reach the server, replies the client; by value or by reference.
    const struct {
        Methode methode;
        const char *declaree;
    } appels[] = {{Lire, "TGrandEssai"},      {Echanger, "TGrandEssai"},
                  {Rendre, "TGrandEssai"},    {Sortir, "TGrandEssai"},
                  {LirePetit, "TPetitEssai"}, {RendrePetit, "TPetitEssai"}};
    // The classes on the wire, with the classes they derive from.
    const struct {
        const char *nom;
        const char *classe;
        // Contains the class itself as well, so an exact match is accepted by the same test as a
        // subclass. It stays empty for TErreur, which no method accepts.
        QStringList ancetres;
    } cas[] = {
        {"TGRANDESSAI", "TGrandEssai", {"TGrandEssai", "TPetitEssai"}},
        {"TPLUSGRANDESSAI", "TPlusGrandEssai", {"TPlusGrandEssai", "TGrandEssai", "TPetitEssai"}},
        {"TPETITESSAI", "TPetitEssai", {"TPetitEssai"}},
        {"TVOISINESSAI", "TVoisinEssai", {"TVoisinEssai", "TPetitEssai"}},
        {"TERREUR", "TErreur", {}},
        {"NIL", nullptr, {}},
    };
    // Six forms on the wire against six methods, 36 combinations. For example TVOISINESSAI passes
    // for LirePetit and is refused for Lire, whereas NIL passes everywhere.
    for (const auto &c : cas)
        for (const auto &a : appels) {
            const Methode m = a.methode;
            const QByteArray objet = Ecrire([&](TBinaryFormatter *f) {
                f->WriteString(QString::fromUtf8(c.nom));
                // An error's own form: no sub-result, an empty message.
                if (qstrcmp(c.nom, "TERREUR") == 0) {
                    // Follows the class name, because an error is read with its own fields; the
                    // other classes here write nothing more.
                    f->WriteLongInt(0);
                    f->WriteString(QString());
                }
            });
            // The same bytes serve as request and as reply: each of these methods has one object
            // to read, either on the server or on the client.
            bouts.Canal->Reponse = objet;
            const auto appeler = [&] {
                // Methods with an input object are tried on the server and those that give one
                // back on the client. The position doubles as the switch value.
                switch (m) {
                case Lire:
                case Echanger:
                case LirePetit:
                    bouts.Serveur.InvoquerService(IServiceObjetsEssai::IID, m, objet, {}, nullptr,
                                                  0);
                    break;
                case Rendre:
                    // The caller owns what it gets back. Without Free the count checked at the end
                    // of the round would not return to 0.
                    if (TGrandEssai *rendu = bouts.Client->Rendre()) rendu->Free();
                    break;
                case Sortir: {
                    TGrandEssai *sorti = nullptr;
                    bouts.Client->Sortir(sorti);
                    if (sorti) sorti->Free();
                    break;
                }
                case RendrePetit:
                    if (TPetitEssai *rendu = bouts.Client->RendrePetit()) rendu->Free();
                    break;
                }
            };
            // Accepted when the object is null or when the declared class is among its ancestors;
            // otherwise the error must name both the class received and the class expected.
            if (!c.classe || c.ancetres.contains(QString::fromUtf8(a.declaree))) {
                EXPECT_NO_THROW(appeler()) << c.nom << ' ' << m;
            } else {
                try {
                    appeler();
                    ADD_FAILURE() << c.nom << ' ' << m;
                } catch (const EInvalidCast &e) {
                    EXPECT_EQ(e.Message(),
                              QStringLiteral("Un objet de classe %1 est arrivé où un "
                                             "objet de classe %2 est attendu")
                                  .arg(QString::fromUtf8(c.classe), QString::fromUtf8(a.declaree)))
                        << c.nom << ' ' << m;
                }
            }
            // The object read is freed whatever happened.
            EXPECT_EQ(ObjetsEssaiVivants, 0) << c.nom << ' ' << m;
        }
}

// Two Booleans next to an integer, to check that bytes inside a record are normalised like
// separate ones.
struct TypeDrapeauxEssai {
    int32_t Numero;
    bool Actif;
    bool Visible;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDrapeauxEssai, TAV_CHAMP(Numero), TAV_CHAMP(Actif),
                             TAV_CHAMP(Visible))

#define TAV_METHODES_IServiceBooleensEssai(METHODE)                                                \
    METHODE(int32_t, Compter, (ENTREE, bool, A), (VAR, bool, B), (CONST, TypeDrapeauxEssai, C),    \
            (CONST, QList<bool>, D), (OUVERT, bool, E))                                            \
    METHODE(bool, Rendre)                                                                          \
    METHODE(void, Sortir, (SORTIE, bool, A), (SORTIE, TypeDrapeauxEssai, B))
TAV_INTERFACE_DECRITE(IServiceBooleensEssai, IInterface, "{4A2B3C5D-6E7F-4081-9AAB-1C2D3E4F5A69}",
                      TAV_METHODES_IServiceBooleensEssai)

namespace {

class TServiceBooleensEssai : public TServiceInvocable, public IServiceBooleensEssai {
    TAV_INTERFACES(TServiceBooleensEssai, TServiceInvocable, IServiceBooleensEssai)
public:
    using TServiceInvocable::TServiceInvocable;
    // Adds up each Boolean as an integer. With one-element A and B, two fields in C and two
    // elements in each of D and E, a request full of true gives 8.
    int32_t Compter(bool A, bool &B, const TypeDrapeauxEssai &C, const QList<bool> &D,
                    std::span<const bool> E) override {
        int32_t n = int32_t(A) + int32_t(B) + int32_t(C.Actif) + int32_t(C.Visible);
        for (const bool d : D) n += int32_t(d);
        for (const bool e : E) n += int32_t(e);
        return n;
    }
    bool Rendre() override { return true; }
    void Sortir(bool &A, TypeDrapeauxEssai &B) override {
        A = true;
        B = {1, true, true};
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(
            InfoServiceInvocableAuto<IServiceBooleensEssai>(), TousTypesClients, false));
    }
};

} // namespace

TEST(ProxyGeneriqueServiceInvocable, UnBooleenDuCorrespondantVautVraiOuFaux) {
    TCorrespondantsEssai<TServiceBooleensEssai, IServiceBooleensEssai> bouts;
    ASSERT_TRUE(bouts.Client);
    // Only 0 and 1 are values a C++ bool may hold; the others check that any nonzero byte is
    // turned into a proper true while reading.
    for (const uint8_t octet : {0x00, 0x01, 0x02, 0x80, 0xFF}) {
        const bool vrai = octet != 0;
        // The record as it travels: the integer, then the two flags, in field order.
        const auto drapeaux = [&](TBinaryFormatter *f) {
            f->WriteLongInt(7);
            f->WriteByte(octet);
            f->WriteByte(octet);
        };
        // Every Boolean of the request holds that byte: A, B, C's two fields, D and E's two
        // elements each.
        const QByteArray requete = Ecrire([&](TBinaryFormatter *f) {
            f->WriteByte(octet);
            f->WriteByte(octet);
            drapeaux(f);
            // The list D is preceded by its number of elements, 2.
            f->WriteLongInt(2);
            f->WriteByte(octet);
            f->WriteByte(octet);
            // The open array E is preceded by its highest index and not by its length, so 1
            // announces two elements.
            f->WriteLongInt(1);
            f->WriteByte(octet);
            f->WriteByte(octet);
        });
        const QByteArray reponse =
            bouts.Serveur.InvoquerService(IServiceBooleensEssai::IID, 3, requete, {}, nullptr, 0);
        // B comes back first, as the server holds it, then the count.
        EXPECT_EQ(reponse, Ecrire([&](TBinaryFormatter *f) {
                      // B is expected as exactly 1, even when 0x80 or 0xFF was sent: the reply
                      // carries the server's normalised value and not the received byte.
                      f->WriteByte(vrai ? 1 : 0);
                      f->WriteLongInt(vrai ? 8 : 0);
                  }))
            << int(octet);

        bouts.Canal->Reponse = Ecrire([&](TBinaryFormatter *f) { f->WriteByte(octet); });
        EXPECT_EQ(bouts.Client->Rendre(), vrai) << int(octet);
        // Outputs travel from the last to the first, so the record B comes before A.
        bouts.Canal->Reponse = Ecrire([&](TBinaryFormatter *f) {
            drapeaux(f);
            f->WriteByte(octet);
        });
        // Starts as the opposite of the expected value, so the check below fails if the call
        // leaves it untouched.
        bool a = !vrai;
        TypeDrapeauxEssai b{};
        bouts.Client->Sortir(a, b);
        EXPECT_EQ(a, vrai) << int(octet);
        // The integer before the flags must stay intact, which shows that the record was read at
        // the right offsets.
        EXPECT_EQ(b.Numero, 7);
        EXPECT_EQ(b.Actif, vrai) << int(octet);
        EXPECT_EQ(b.Visible, vrai) << int(octet);
    }
}
