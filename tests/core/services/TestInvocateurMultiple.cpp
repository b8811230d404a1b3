/*
 * Drives multicast invokers from end to end: subscribers are attached, one call is made on the
 * value the invoker hands out, and shared text logs show who was reached and in what order. The
 * invokers take interface subscribers in some tests and bound methods in others. Since a
 * subscriber logs before it acts or raises, a log also proves how far a delivery got. Several
 * tests publish again from inside a delivery, with and without a call list shared between
 * invokers, because the expected order depends on that list. The last ones cover lookup through a
 * manager and an invoker destroyed while its interface is still held.
 */
#include "core/services/InterfacesEssai.h"

#include "core/services/EvenementExecutionCommandes.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/InvocateurMultiple.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A subscriber that writes what it receives into a shared log, and may raise or act.
class TAbonne : public TObjetInterfacable, public IAbonneEssai {
    TAV_INTERFACES(TAbonne, TObjetInterfacable, IAbonneEssai)
public:
    TAbonne(QStringList *AJournal, const QString &ANom)
        : TObjetInterfacable(true), FJournal(AJournal), FNom(ANom) {}

    // The order matters to the tests: the entry is written first, so a subscriber that refuses
    // still shows in the log, and the action runs before the refusal is raised.
    void SurValeur(int32_t AValeur) override {
        FJournal->append(QStringLiteral("%1:%2").arg(FNom).arg(AValeur));
        // A one-shot action.
        if (Action) std::exchange(Action, nullptr)();
        if (Refuser) throw Exception(QStringLiteral("refus de ") + FNom);
    }
    // The counter belongs to the publisher. Raising it through the reference lets a test read,
    // after the call, how many subscribers were handed the same variable.
    void SurTexte(const QString &ATexte, int32_t &ACompteur) override {
        ++ACompteur;
        FJournal->append(FNom + QStringLiteral(":") + ATexte);
    }

    bool Refuser = false;
    // Emptied before it runs, so a publication made from inside the action can come back to this
    // subscriber without starting the action again.
    std::function<void()> Action;

private:
    // Borrowed, not owned: the log has to outlive the subscriber.
    QStringList *FJournal;
    QString FNom;
};

// Owns a log and the subscribers that write to it. They hold the address of Journal, so a copy of
// this struct would still write to the first one's log. Journal is declared before Liste and is
// therefore destroyed after it.
struct TAbonnes {
    QStringList Journal;
    QList<TPtr<TAbonne>> Liste;
    // Names count from 1 while the list counts from 0: Liste[0] writes as "s1" and Liste[1] as
    // "s2".
    explicit TAbonnes(int ANombre, const QString &APrefixe = QStringLiteral("s")) {
        for (int i = 1; i <= ANombre; ++i)
            Liste.append(Creer<TAbonne>(&Journal, APrefixe + QString::number(i)));
    }
    // Subscribes in list order, which is the order the logs are expected to show. The cast goes
    // through IAbonneEssai, so the invoker gets the IInterface of that base and not the object's
    // own one.
    void AbonnerTous(IInvocateurMultiple<IInterface> *AInvocateur) {
        for (const TPtr<TAbonne> &a : Liste)
            AInvocateur->Abonner(TPtr<IInterface>(static_cast<IAbonneEssai *>(a.get())));
    }
};

// AIgnorer decides whether a subscriber's exception stops the delivery or is swallowed. With a
// null APile the invoker shares its waiting calls with no other one.
TPtr<IInvocateurMultiple<IInterface>> NouvelInvocateur(bool AIgnorer = false,
                                                       TPileInvocationsMultiples *APile = nullptr) {
    return InvocateurMultipleDe<IInterface>(TInvocateurMultiple::CreerDepuisInfo(
        InfoServiceInvocableAuto<IAbonneEssai>(), AIgnorer, APile, false));
}

} // namespace

TEST(InvocateurMultiple, OrdreDAbonnementEtSansDoublon) {
    const auto inv = NouvelInvocateur();
    TAbonnes a(2);
    a.AbonnerTous(inv.get());
    // The refusal is told by the return value and not by an exception, and the count checked below
    // stays at 2.
    EXPECT_FALSE(inv->Abonner(TPtr<IInterface>(static_cast<IAbonneEssai *>(a.Liste[0].get()))));
    // The identity of a subscriber is found again from any of its interfaces.
    EXPECT_FALSE(inv->Abonner(TPtr<IInterface>(a.Liste[1]->CommeInterface())));
    EXPECT_EQ(inv->NombreAbonnes(), 2);
    const TPtr<IAbonneEssai> evenement = InterfaceInvocateur<IAbonneEssai>(inv.get());
    ASSERT_TRUE(evenement);
    evenement->SurValeur(7);
    int32_t compteur = 0;
    evenement->SurTexte(QStringLiteral("x"), compteur);
    EXPECT_EQ(a.Journal, (QStringList{"s1:7", "s2:7", "s1:x", "s2:x"}));
    // Every subscriber received the same reference.
    EXPECT_EQ(compteur, 2);
    // Subscribed through IAbonneEssai and removed through the object's own interface: both must
    // lead to the same subscriber. The second removal finds nothing and answers false.
    EXPECT_TRUE(inv->Desabonner(TPtr<IInterface>(a.Liste[0]->CommeInterface())));
    EXPECT_FALSE(inv->Desabonner(TPtr<IInterface>(a.Liste[0]->CommeInterface())));
    evenement->SurValeur(8);
    EXPECT_EQ(a.Journal.last(), QStringLiteral("s2:8"));
    // A subscriber without the event interface is refused.
    const TPtr<TInfoServiceInvocable> autre = Creer<TInfoServiceInvocable>();
    // The refusal comes when subscribing, before any event is published to an object that could
    // not receive it.
    EXPECT_THROW(inv->Abonner(TPtr<IInterface>(autre->CommeInterface())), EIntfCastError);
}

TEST(InvocateurMultiple, LaPremiereExceptionArreteLesSuivantes) {
    for (const bool ignorer : {false, true}) {
        const auto inv = NouvelInvocateur(ignorer);
        TAbonnes a(3);
        a.AbonnerTous(inv.get());
        // The middle subscriber refuses, so there is one before it and one after it. Only the
        // entry of s3 differs between the two modes.
        a.Liste[1]->Refuser = true;
        const TPtr<IAbonneEssai> evenement = InterfaceInvocateur<IAbonneEssai>(inv.get());
        if (ignorer) {
            EXPECT_NO_THROW(evenement->SurValeur(1));
            EXPECT_EQ(a.Journal, (QStringList{"s1:1", "s2:1", "s3:1"}));
        } else {
            try {
                evenement->SurValeur(1);
                // Reached only if the call returned normally, meaning that the exception of s2 was
                // lost.
                ADD_FAILURE();
            } catch (const Exception &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("refus de s2"));
            }
            EXPECT_EQ(a.Journal, (QStringList{"s1:1", "s2:1"}));
        }
    }
}

// Suspensions are counted: after two calls to Suspendre, the first Reprendre is not enough and
// value 2 is still not delivered. Values published meanwhile are dropped and not kept for later,
// so only 3 reaches the log.
TEST(InvocateurMultiple, SuspenduPersonneNEstAppele) {
    const auto inv = NouvelInvocateur();
    TAbonnes a(1);
    a.AbonnerTous(inv.get());
    const TPtr<IAbonneEssai> evenement = InterfaceInvocateur<IAbonneEssai>(inv.get());
    inv->Suspendre();
    inv->Suspendre();
    evenement->SurValeur(1);
    inv->Reprendre();
    evenement->SurValeur(2);
    inv->Reprendre();
    evenement->SurValeur(3);
    EXPECT_EQ(a.Journal, QStringList{"s1:3"});
}

TEST(InvocateurMultiple, UneListePartageeLivreDansLOrdreDArrivee) {
    for (const bool partagee : {true, false}) {
        // Declared before the invokers that receive its address, so that it is destroyed after
        // them.
        TPileInvocationsMultiples pile;
        const auto externe = NouvelInvocateur(false, partagee ? &pile : nullptr);
        const auto interne = NouvelInvocateur(false, partagee ? &pile : nullptr);
        TAbonnes a(2, QStringLiteral("e"));
        TAbonnes b(1, QStringLiteral("i"));
        a.AbonnerTous(externe.get());
        b.AbonnerTous(interne.get());
        b.Journal.clear();
        // The first outer subscriber publishes on the inner invoker; both write to one log.
        QStringList &journal = a.Journal;
        const TPtr<IAbonneEssai> evInterne = InterfaceInvocateur<IAbonneEssai>(interne.get());
        // Copies what the inner subscriber has logged by the time the inner call returns. For
        // "i1:2" to land in the outer log, that call must have been delivered by then. With the
        // shared list, the nested call therefore serves e2 first, then i1, and only then comes
        // back to e1.
        a.Liste[0]->Action = [&] {
            evInterne->SurValeur(2);
            journal.append(b.Journal);
            b.Journal.clear();
        };
        InterfaceInvocateur<IAbonneEssai>(externe.get())->SurValeur(1);
        if (partagee)
            // The inner publication waits behind the outer one's remaining subscriber.
            EXPECT_EQ(journal, (QStringList{"e1:1", "e2:1", "i1:2"}));
        else
            EXPECT_EQ(journal, (QStringList{"e1:1", "i1:2", "e2:1"}));
    }
}

TEST(InvocateurMultiple, UnAbonneQuiSeDesabonneRecoitCeQuiEstEnFile) {
    const auto inv = NouvelInvocateur();
    TAbonnes a(2);
    a.AbonnerTous(inv.get());
    // A plain pointer on purpose: a counted one would keep the subscriber alive and hide whether
    // the queued call does so.
    IAbonneEssai *second = a.Liste[1].get();
    // Runs while value 5 is being delivered to s1, with s2 still waiting. The removal takes effect
    // for later publications only, so s2 still logs 5, and one subscriber is left at the end.
    a.Liste[0]->Action = [&] { inv->Desabonner(TPtr<IInterface>(second)); };
    // The second subscriber is released by everyone but the queued call.
    a.Liste.removeLast();
    InterfaceInvocateur<IAbonneEssai>(inv.get())->SurValeur(5);
    EXPECT_EQ(a.Journal, (QStringList{"s1:5", "s2:5"}));
    EXPECT_EQ(inv->NombreAbonnes(), 1);
}

TEST(InvocateurMultiple, UnInvocateurParGuid) {
    TGestionnaireInvocateursMultiples g;
    const auto i1 = GetInvocateur<IAbonneEssai>(g);
    ASSERT_TRUE(i1);
    // The manager keeps one invoker per interface, so publishers and subscribers that ask
    // separately meet on the same object.
    EXPECT_EQ(GetInvocateur<IAbonneEssai>(g), i1);
    // Another description of the same interface GUID.
    TInfoType autre = *InfoType<TPtr<IAbonneEssai>>();
    // The copied description lies at another address, so this would fail if the manager looked
    // invokers up by the description's address.
    EXPECT_EQ(InvocateurMultipleDe<IInterface>(g.GetInvocateur(&autre)), i1);
    EXPECT_EQ(InvocateurMultipleDe<IInterface>(
                  g.GetInvocateurDeInfo(InfoServiceInvocableAuto<IAbonneEssai>())),
              i1);
    // A type without invoker answers empty, every time.
    EXPECT_FALSE(g.GetInvocateur(InfoType<int32_t>()));
    EXPECT_FALSE(g.GetInvocateur(InfoType<int32_t>()));
    // A description of an interface the program does not declare makes no invoker.
    const TPtr<TInfoServiceInvocable> inconnue = Creer<TInfoServiceInvocable>();
    inconnue->Guid = GuidDe("{01234567-89AB-CDEF-0123-456789ABCDEF}");
    EXPECT_THROW(TInvocateurMultiple::CreerDepuisInfo(TPtr<IInfoServiceInvocable>(inconnue.get()),
                                                      false, nullptr, false),
                 Exception);
    // The interface invoker answers its description.
    const TPtr<IAvecInfoServiceInvocable> avecInfo =
        Interroger<IAvecInfoServiceInvocable>(i1.get());
    ASSERT_TRUE(avecInfo);
    EXPECT_EQ(avecInfo->GetInfoServiceInvocable()->GetGuid(), IAbonneEssai::IID);
}

namespace {
// A plain object without reference counting. A subscription holds only its address, so it must
// stay alive as long as it can be called.
struct TEcouteur {
    QStringList *Journal;
    QString Nom;
    void SurChangement(int32_t AValeur, const QString &ATexte) {
        Journal->append(QStringLiteral("%1:%2%3").arg(Nom).arg(AValeur).arg(ATexte));
        // The entry is already written here, so a negative value leaves exactly one trace before
        // the delivery stops.
        if (AValeur < 0) throw Exception(Nom);
    }
    // Same signature as SurChangement, so it can be bound to the same event type.
    void Autre(int32_t, const QString &) { Journal->append(Nom + QStringLiteral(":autre")); }
};
using TEvenementEssai = TMethode<void(int32_t, const QString &)>;
} // namespace

TEST(InvocateurMultiple, PointeursDeMethode) {
    TGestionnaireInvocateursMultiples g;
    const auto inv = GetInvocateurMethode<void(int32_t, const QString &)>(g);
    ASSERT_TRUE(inv);
    EXPECT_EQ(GetInvocateurMethode<void(int32_t, const QString &)>(g), inv);
    QStringList journal;
    TEcouteur a{&journal, QStringLiteral("a")};
    TEcouteur b{&journal, QStringLiteral("b")};
    EXPECT_TRUE(inv->Abonner(TEvenementEssai::De<&TEcouteur::SurChangement>(&a)));
    EXPECT_TRUE(inv->Abonner(TEvenementEssai::De<&TEcouteur::SurChangement>(&b)));
    // A subscriber is the pair of object and method: the same pair is refused, although &b with
    // this method was accepted.
    EXPECT_FALSE(inv->Abonner(TEvenementEssai::De<&TEcouteur::SurChangement>(&a)));
    // Another method of the same object is another subscriber.
    EXPECT_TRUE(inv->Abonner(TEvenementEssai::De<&TEcouteur::Autre>(&a)));
    // The publisher's side is itself a method value of the subscribers' type, so calling it looks
    // like calling a single handler.
    const TEvenementEssai publier = inv->Invocateur();
    publier(3, QStringLiteral("x"));
    EXPECT_EQ(journal, (QStringList{"a:3x", "b:3x", "a:autre"}));
    journal.clear();
    EXPECT_THROW(publier(-1, QStringLiteral("y")), Exception);
    // The first subscriber raised, so neither b nor the second method of a was reached.
    EXPECT_EQ(journal, QStringList{"a:-1y"});
    inv->Suspendre();
    publier(4, QString());
    inv->Reprendre();
    // Still the single entry "a:-1y": the value published while suspended is gone.
    EXPECT_EQ(journal.size(), 1);
}

namespace {
class TCacheEssai : public TObjetInterfacable, public IAbonneExecutionCommandesSurClient {
    TAV_INTERFACES(TCacheEssai, TObjetInterfacable, IAbonneExecutionCommandesSurClient)
public:
    TCacheEssai() : TObjetInterfacable(true) {}
    void SurAvantExecutionCommandes(bool AEstEmetteur) override {
        // The suffix records the flag, so one string checks both which method was called and what
        // it was given.
        Journal.append(AEstEmetteur ? "avant E" : "avant");
    }
    void SurApresExecutionCommandes(bool AEstEmetteur) override {
        Journal.append(AEstEmetteur ? "après E" : "après");
    }
    QStringList Journal;
};
} // namespace

TEST(InvocateurMultiple, ExecutionDesCommandesSurUnClient) {
    TGestionnaireInvocateursMultiples base;
    const auto invocateur = GetInvocateur<IAbonneExecutionCommandesSurClient>(base);
    const TPtr<TCacheEssai> cache = Creer<TCacheEssai>();
    invocateur->Abonner(TPtr<IInterface>(cache->CommeInterface()));
    // Asks the manager again instead of reusing the first pointer: the event must reach a
    // subscriber attached through the earlier answer.
    const auto evenement = InterfaceInvocateur<IAbonneExecutionCommandesSurClient>(
        GetInvocateur<IAbonneExecutionCommandesSurClient>(base).get());
    evenement->SurAvantExecutionCommandes(true);
    evenement->SurApresExecutionCommandes(false);
    EXPECT_EQ(cache->Journal, (QStringList{"avant E", "après"}));
}

TEST(InvocateurMultiple, LibereAlorsQueSonInterfaceEstTenue) {
    TAbonnes a(1);
    TPtr<IAbonneEssai> evenement;
    // Keeps the address past the inner block, where the counted pointer goes away. From then on
    // the invoker is held only through evenement.
    TObjInvocateurMultipleInterface *invocateur = nullptr;
    {
        const auto i = Creer<TObjInvocateurMultipleInterface>(
            InfoServiceInvocableAuto<IAbonneEssai>(), false, nullptr, false);
        invocateur = i.get();
        a.AbonnerTous(i.get());
        evenement = InterfaceInvocateur<IAbonneEssai>(i.get());
    }
    ASSERT_TRUE(evenement);
    evenement->SurValeur(1);
    // Destroys the invoker explicitly while evenement still points to its interface. The next call
    // must raise and must not reach the subscriber, whose log stays at "s1:1".
    invocateur->Free();
    EXPECT_THROW(evenement->SurValeur(2), Exception);
    EXPECT_EQ(a.Journal, QStringList{QStringLiteral("s1:1")});
    // The subscribers were let go with the invoker's destruction.
    EXPECT_EQ(a.Liste[0]->RefCount(), 1);
    evenement = nullptr;
}

namespace {
// A method subscriber that runs a one-shot action after writing what it receives.
struct TEcouteurActif {
    QStringList *Journal;
    QString Nom;
    std::function<void()> Action;
    void SurChangement(int32_t AValeur, const QString &ATexte) {
        Journal->append(QStringLiteral("%1:%2%3").arg(Nom).arg(AValeur).arg(ATexte));
        if (Action) std::exchange(Action, nullptr)();
    }
};
} // namespace

// Method-pointer calls wait in a shared list beside an interface invoker's calls, in order
// of arrival; the arguments are those of their own publication, a nested one included.
TEST(InvocateurMultiple, PointeursDeMethodeDansUneListePartagee) {
    for (const bool partagee : {true, false}) {
        TPileInvocationsMultiples pile;
        // Built directly from the method type's description, because the shared list has to be
        // passed in and NouvelInvocateur only makes interface invokers.
        const auto externe = InvocateurMultipleDe<TEvenementEssai>(TInvocateurMultiple::Creer(
            InfoType<TEvenementEssai>(), false, partagee ? &pile : nullptr, false));
        const auto interne = NouvelInvocateur(false, partagee ? &pile : nullptr);
        QStringList journal;
        // Actions start empty because the one given to a needs publier, which exists only once the
        // invoker is set up.
        TEcouteurActif a{&journal, QStringLiteral("a"), {}};
        TEcouteurActif b{&journal, QStringLiteral("b"), {}};
        TAbonnes i(1, QStringLiteral("i"));
        i.AbonnerTous(interne.get());
        externe->Abonner(TEvenementEssai::De<&TEcouteurActif::SurChangement>(&a));
        externe->Abonner(TEvenementEssai::De<&TEcouteurActif::SurChangement>(&b));
        const TPtr<IAbonneEssai> evInterne = InterfaceInvocateur<IAbonneEssai>(interne.get());
        const TEvenementEssai publier = externe->Invocateur();
        // a publishes twice more: on the interface, then on its own invoker.
        a.Action = [&] {
            evInterne->SurValeur(2);
            journal.append(i.Journal);
            i.Journal.clear();
            // By now the action of a has been emptied, so this nested publication logs "a:3z" and
            // does not recurse. Even without the shared list it waits behind b's pending "b:1x",
            // since both calls belong to the same invoker; only "i1:2" moves ahead.
            publier(3, QStringLiteral("z"));
        };
        publier(1, QStringLiteral("x"));
        if (partagee)
            EXPECT_EQ(journal, (QStringList{"a:1x", "b:1x", "i1:2", "a:3z", "b:3z"}));
        else
            EXPECT_EQ(journal, (QStringList{"a:1x", "i1:2", "b:1x", "a:3z", "b:3z"}));
        // Each call that was queued must also have been taken off, those of nested publications
        // included.
        EXPECT_TRUE(pile.EstVide());
    }
}
