#include "data/base/BaseEssai.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/Exceptions.h"
#include "data/base/GestionnaireArticlesInitiaux.h"
#include "data/publication/PublisherBaseXi.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/AssocParGenreValeurEtTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct IServiceEssai : IInterface {
    TAV_GUID("{AE3096C3-C9CE-493A-8C7A-72610939BA45}")
    virtual int32_t Valeur() = 0;

protected:
    ~IServiceEssai() = default;
};

class TServiceEssai : public TObjetInterfacable, public IServiceEssai {
    TAV_INTERFACES(TServiceEssai, TObjetInterfacable, IServiceEssai)
public:
    TServiceEssai() : TObjetInterfacable(true) {}
    int32_t Valeur() override { return 7; }
    void Destroy() override {
        JournalBase().append(u"~service"_s);
        TObjetInterfacable::Destroy();
    }
};

class TObjetEssaiA : public TObjetInterfacable {
    TAV_CLASSE(TObjetEssaiA, TObjetInterfacable)
public:
    TObjetEssaiA() : TObjetInterfacable(false) {}
    void Destroy() override {
        JournalBase().append(ClassName());
        TObjetInterfacable::Destroy();
    }
};
class TObjetEssaiB : public TObjetEssaiA {
    TAV_CLASSE(TObjetEssaiB, TObjetEssaiA)
};

// Writes each hook into the journal; creates a class row in CreerArticlesInitiaux unless
// only checking.
class TGestionnaireEssai : public TGestionnaireArticlesInitiaux {
public:
    TGestionnaireEssai(QString ANom, TXiClasseRef *AClasses = nullptr)
        : FNom(std::move(ANom)), FClasses(AClasses) {}
    void CreerArticlesReferences(bool AVerificationSeule) override {
        JournalBase().append(FNom + u" references "_s + QString::number(AVerificationSeule));
    }
    void CreerArticlesInitiaux(bool AVerificationSeule) override {
        JournalBase().append(FNom + u" initiaux "_s + QString::number(AVerificationSeule));
        if (FClasses && !AVerificationSeule) FClasses->Creer(TypeClasseRef{0, u"fixe"_s});
    }
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override {
        JournalBase().append(FNom + u" apres "_s + QString::number(ANombreArticlesAvant));
    }
    void Destroy() override {
        JournalBase().append(u"~"_s + FNom);
        TGestionnaireArticlesInitiaux::Destroy();
    }

private:
    QString FNom;
    TXiClasseRef *FClasses;
};

class TSuiviEssai : public TObjetInterfacable, public ISuiviArticlesInitiaux {
    TAV_INTERFACES(TSuiviEssai, TObjetInterfacable, ISuiviArticlesInitiaux)
public:
    TSuiviEssai() : TObjetInterfacable(true) {}
    void TableCompletee(TClass AClasseTable) override {
        JournalBase().append(u"completee "_s + AClasseTable->ClassName());
    }
};

class TNotifieurEssai : public TObjetInterfacable, public INotifieurCompactage {
    TAV_INTERFACES(TNotifieurEssai, TObjetInterfacable, INotifieurCompactage)
public:
    explicit TNotifieurEssai(QString ANom) : TObjetInterfacable(true), FNom(std::move(ANom)) {}
    void AvantCompactageDe(uint32_t ACoursDisparu, uint32_t ACoursReceveur) override {
        JournalBase().append(
            QStringLiteral("%1 %2>%3").arg(FNom).arg(ACoursDisparu).arg(ACoursReceveur));
    }

private:
    QString FNom;
};

class TXiDocumentEssai : public TXiDocumentRef {
    TAV_CLASSE_XI(TXiDocumentEssai, TXiDocumentRef)
public:
    using TXiDocumentRef::TXiDocumentRef;
};
class TXiDocumentEssaiBis : public TXiDocumentEssai {
    TAV_CLASSE_XI(TXiDocumentEssaiBis, TXiDocumentEssai)
public:
    using TXiDocumentEssai::TXiDocumentEssai;
};

class TBaseXiTest : public ::testing::Test {
protected:
    void SetUp() override { JournalBase().clear(); }
    void TearDown() override { JournalBase().clear(); }
};

} // namespace

// Every step in order; the association reaches every table before any declares its
// references; each object is registered as it is made, and linked to the base.
TEST_F(TBaseXiTest, ConstructionEtEnregistrement) {
    const TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>(3u);
    EXPECT_EQ(JournalBase(),
              (QStringList{
                  u"CreerParametres"_s, u"CreerTables"_s, u"TXiClasseEssai"_s, u"TXiEleveRef"_s,
                  u"DeclarerTablesParGenre"_s, u"Referencements TXiClasseEssai"_s,
                  u"Referencements TXiEleveRef"_s, u"Referencements TXiPublicationRef"_s,
                  u"Referencements TXiDocumentRef"_s, u"CreerRequetes"_s, u"CreerRequetesVisu"_s}));
    EXPECT_EQ(base->Numero(), 3u);

    ASSERT_EQ(base->NombreTables(), 4);
    const QList<TXiClientServeur_ *> ordre{base->XiClasse, base->XiEleve, base->XiPublication,
                                           base->XiDocument};
    for (int32_t i = 0; i < 4; ++i) {
        TXiClientServeur_ *t = base->Tables(i);
        EXPECT_EQ(t, ordre[i]);
        EXPECT_EQ(t->BaseXi(), base.get());
        EXPECT_EQ(t->Notification(), static_cast<INotificationXi *>(&base->Publisher()));
        EXPECT_EQ(t->Association(), &base->Association());
    }
    ASSERT_EQ(base->NombreParametres(), 1);
    EXPECT_EQ(base->Parametres(0), base->ParametresHoraire);
    EXPECT_EQ(base->ParametresHoraire->Publisher().get(), &base->Publisher());
    EXPECT_EQ(base->ParametresHoraire->DictionnaireExtensions(), &base->DictionnaireExtensions());
    ASSERT_EQ(base->NombreRequetes(), 2);
    EXPECT_EQ(base->Requetes(0), base->RequetesEleve);
    EXPECT_EQ(base->Requetes(1), base->RequetesVisuEleve);
    EXPECT_EQ(base->RequetesEleve->DictionnaireExtensions(), &base->DictionnaireExtensions());
    EXPECT_EQ(base->ObjetsTransactionnels(),
              (std::vector<TObjetTransactionnel *>{&base->RequetesEleve->Compteur,
                                                   &base->RequetesVisuEleve->Compteur}));

    // The references by genre resolve through the association filled before them.
    const uint32_t c = base->XiClasse->Creer(TypeClasseRef{0, u"6A"_s});
    EXPECT_NE(base->XiDocument->Creer(TypeDocumentRef{0, TypeGenreRessourceRef::grClasse, c, {}}),
              0u);
    EXPECT_THROW(base->XiDocument->Creer(TypeDocumentRef{0, TypeGenreRessourceRef::grEleve, c, {}}),
                 EExceptionReferencementInvalide);
    // Forbidden values, declared once the content exists.
    base->XiDocument->ClasseVide = c;
    base->DeclarerValeursInterdites();
    EXPECT_THROW(
        base->XiDocument->Creer(TypeDocumentRef{0, TypeGenreRessourceRef::grClasse, c, {}}),
        EExceptionReferencementInvalide);
}

struct TEcouteurEvenementsBase {
    TBaseXiEssai *Base = nullptr;
    void Sur(TypeEvenementNetBase AEvenement) {
        // Told before anything goes.
        JournalBase().append(
            QStringLiteral("evenement %1 tables %2").arg(AEvenement).arg(Base->NombreTables()));
    }
};

// The destruction is announced first, then frees the services, the objects (last registered first),
// the managers, the query objects, the tables and the blocks, in that order, newest first in each
// list.
TEST_F(TBaseXiTest, OrdreDeDestruction) {
    TEcouteurEvenementsBase ecouteur;
    {
        const TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>();
        base->DictionnaireExtensions().AjouterExtension(
            IServiceEssai::IID, TPtr<IInterface>(Creer<TServiceEssai>()->CommeInterface()));
        base->EnregistrerObjet(TObjetEssaiA::ClassType(), Creer<TObjetEssaiA>().get(), true);
        base->EnregistrerObjet(TObjetEssaiB::ClassType(), Creer<TObjetEssaiB>().get(), true);
        base->DeclarerGestionnaireArticlesInitiaux(TXiEleveRef::ClassType(),
                                                   Creer<TGestionnaireEssai>(u"gestionnaire"_s));
        ecouteur.Base = base.get();
        base->Publisher().AbonnerEvenementsBase(
            TypeCallbackEvenementBase::De<&TEcouteurEvenementsBase::Sur>(&ecouteur));
        JournalBase().clear();
    }
    EXPECT_EQ(JournalBase(),
              (QStringList{u"evenement 15 tables 4"_s, u"~service"_s, u"TObjetEssaiB"_s,
                           u"TObjetEssaiA"_s, u"~gestionnaire"_s, u"~RequetesVisuEleve"_s,
                           u"~RequetesEleve"_s, u"~TXiDocumentRef"_s, u"~TXiPublicationRef"_s,
                           u"~TXiEleveRef"_s, u"~TXiClasseEssai"_s, u"~TParametresHoraire"_s}));
}

// A step that raises ends the construction: what exists is freed in the same order, and
// the exception reaches the creator.
TEST_F(TBaseXiTest, EchecDeConstruction) {
    struct TCas {
        const char16_t *Echec;
        QStringList Liberes;
    };
    const TCas cas[] = {
        {u"CreerParametres", {}},
        {u"CreerTables", {u"~TParametresHoraire"_s}},
        {u"TXiEleveRef", {u"~TXiEleveRef"_s, u"~TXiClasseEssai"_s, u"~TParametresHoraire"_s}},
        {u"CreerRequetesVisu",
         {u"~RequetesEleve"_s, u"~TXiDocumentRef"_s, u"~TXiPublicationRef"_s, u"~TXiEleveRef"_s,
          u"~TXiClasseEssai"_s, u"~TParametresHoraire"_s}},
    };
    for (const TCas &c : cas) {
        JournalBase().clear();
        const QString echec = QString::fromUtf16(c.Echec);
        try {
            Creer<TBaseXiEssai>(0u, echec);
            ADD_FAILURE() << echec.toStdString();
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), u"échec "_s + echec);
        }
        const qsizetype debut = JournalBase().indexOf(echec) + 1;
        EXPECT_EQ(JournalBase().mid(debut), c.Liberes) << echec.toStdString();
    }
}

// Exact class, then the first table whose class derives from it; answers are kept until
// a table is added. A later table of a class takes the exact entry.
TEST_F(TBaseXiTest, TablesParClasse) {
    const TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>();
    EXPECT_EQ(base->TableDeClasse<TXiEleveRef>(), base->XiEleve);
    EXPECT_EQ(base->TableDeClasse(TXiClasseEssai::ClassType()), base->XiClasse);
    EXPECT_EQ(base->TableDeClasse(TXiClasseRef::ClassType()), nullptr);

    EXPECT_EQ(base->TableDeClasseOuDerivee(TXiClasseRef::ClassType()), base->XiClasse);
    EXPECT_EQ(base->TableDeClasseOuDerivee(TXiDocumentRef::ClassType()), base->XiDocument);
    // Every table derives from the client-server class: the first one answers.
    EXPECT_EQ(base->DonnerTableParClasse(TXiClientServeur_::ClassType()), base->XiClasse);

    // Unanswered, then a table of a derived class comes: the kept answer does not hide it.
    EXPECT_EQ(base->TableDeClasseOuDerivee(TXiDocumentEssai::ClassType()), nullptr);
    TXiDocumentEssaiBis *bis =
        base->AjouterTable(std::make_unique<TXiDocumentEssaiBis>(*base->XiPublication));
    EXPECT_EQ(base->ChercherTableDeClasse(TXiDocumentEssai::ClassType()), bis);
    EXPECT_EQ(base->TableDeClasse<TXiDocumentEssaiBis>(), bis);
    // The exact table wins over a derived one registered before it.
    EXPECT_EQ(base->TableDeClasseOuDerivee(TXiDocumentRef::ClassType()), base->XiDocument);

    TXiDocumentRef *documents =
        base->AjouterTable(std::make_unique<TXiDocumentRef>(*base->XiPublication));
    EXPECT_EQ(base->TableDeClasse<TXiDocumentRef>(), documents);
    EXPECT_EQ(base->NombreTables(), 6);
    EXPECT_EQ(base->Tables(5), documents);
    EXPECT_EQ(documents->BaseXi(), base.get());
}

// One object per class; a second raises; an absent class is named unless tolerated.
TEST_F(TBaseXiTest, ObjetsParClasse) {
    const TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>();
    // Not self-freeing: their owner frees them.
    const TPtr<TObjetEssaiA> a = Creer<TObjetEssaiA>();
    const TPtr<TObjetEssaiB> b = Creer<TObjetEssaiB>();
    base->EnregistrerObjet(TObjetEssaiA::ClassType(), a.get(), false);
    EXPECT_EQ(base->Get<TObjetEssaiA>(), a.get());
    EXPECT_THROW(base->EnregistrerObjet(TObjetEssaiA::ClassType(), b.get(), false), EListError);
    EXPECT_EQ(base->Get<TObjetEssaiA>(), a.get());
    try {
        base->Get<TObjetEssaiB>();
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Classe non recensée TObjetEssaiB"_s);
    }
    EXPECT_EQ(base->PrmGet(TObjetEssaiB::ClassType(), true), nullptr);

    base->DeEnregistrerObjet(TObjetEssaiB::ClassType(), true);
    base->DeEnregistrerObjet(TObjetEssaiA::ClassType(), true);
    EXPECT_EQ(base->Get<TObjetEssaiA>(true), nullptr);
    // Not owned: still alive, and free to be registered again.
    EXPECT_FALSE(a->EnDestruction());
    base->EnregistrerObjet(TObjetEssaiA::ClassType(), a.get(), false);
    EXPECT_EQ(base->Get<TObjetEssaiA>(), a.get());
    base->DeEnregistrerObjet(TObjetEssaiA::ClassType(), false);
    a->Free();
    b->Free();
}

// With a class: its manager's hooks, when it has both a manager and a table; without:
// every table in table order. The completion only when creating, with the count noted
// before; the tracker hears of the tables that grew.
TEST_F(TBaseXiTest, ArticlesInitiaux) {
    const TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>();
    base->XiClasse->Creer(TypeClasseRef{0, u"6A"_s});
    base->DeclarerGestionnaireArticlesInitiaux(TXiDocumentRef::ClassType(),
                                               Creer<TGestionnaireEssai>(u"doc"_s));
    base->DeclarerGestionnaireArticlesInitiaux(
        TXiClasseEssai::ClassType(), Creer<TGestionnaireEssai>(u"remplace"_s, base->XiClasse));
    base->DeclarerGestionnaireArticlesInitiaux(
        TXiClasseEssai::ClassType(), Creer<TGestionnaireEssai>(u"classe"_s, base->XiClasse));
    // A manager of a class the base has no table of is never run.
    base->DeclarerGestionnaireArticlesInitiaux(TXiClasseRef::ClassType(),
                                               Creer<TGestionnaireEssai>(u"absente"_s));
    base->SetSuiviArticlesInitiaux(Creer<TSuiviEssai>());

    struct TCas {
        TClass Classe;
        bool VerificationSeule;
        QStringList Journal;
    };
    const TCas cas[] = {
        {TXiClasseEssai::ClassType(), true, {u"classe references 1"_s, u"classe initiaux 1"_s}},
        {TXiClasseEssai::ClassType(),
         false,
         {u"classe references 0"_s, u"classe initiaux 0"_s, u"classe apres 1"_s,
          u"completee TXiClasseEssai"_s}},
        {TXiEleveRef::ClassType(), false, {}},
        {TXiClasseRef::ClassType(), false, {}},
        {nullptr,
         false,
         {u"classe references 0"_s, u"classe initiaux 0"_s, u"classe apres 2"_s,
          u"completee TXiClasseEssai"_s, u"doc references 0"_s, u"doc initiaux 0"_s,
          u"doc apres 0"_s}},
        {nullptr,
         true,
         {u"classe references 1"_s, u"classe initiaux 1"_s, u"doc references 1"_s,
          u"doc initiaux 1"_s}},
    };
    for (const TCas &c : cas) {
        JournalBase().clear();
        base->TraiterArticlesInitiaux(c.Classe, c.VerificationSeule);
        EXPECT_EQ(JournalBase(), c.Journal)
            << (c.Classe ? c.Classe->ClassName().toStdString() : "toutes");
    }
    EXPECT_EQ(base->XiClasse->NombreArticles(), 3);

    // Every manager keeps the context handed to them.
    const TPtr<TSuiviEssai> contexte = Creer<TSuiviEssai>();
    base->AffecterContexteArticlesInitiaux(TPtr<IInterface>(contexte->CommeInterface()));
    EXPECT_EQ(contexte->RefCount(), 4);
    base->AffecterContexteArticlesInitiaux(nullptr);
    EXPECT_EQ(contexte->RefCount(), 1);
}

// Only the rows no other table refers to go, table by table in the order given; a row
// its own table still refers to stays, since deleting it would be refused.
TEST_F(TBaseXiTest, PurgeDesArticlesNonReferences) {
    const TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>();
    TBaseXiEssai &b = *base;
    const uint32_t c1 = b.XiClasse->Creer(TypeClasseRef{0, u"par eleve"_s});
    const uint32_t c2 = b.XiClasse->Creer(TypeClasseRef{0, u"precedente"_s});
    const uint32_t c3 = b.XiClasse->Creer(TypeClasseRef{0, u"par document"_s});
    b.XiClasse->Creer(TypeClasseRef{0, u"seule"_s});
    b.XiEleve->Creer(TypeEleveRef{0, c1, c2, u"Lina"_s});
    const uint32_t e2 = b.XiEleve->Creer(TypeEleveRef{0, c1, 0, u"Marc"_s});
    const uint32_t p1 = b.XiPublication->Creer(TypePublicationRef{0, 0, u"pere"_s});
    b.XiPublication->Creer(TypePublicationRef{0, b.XiPublication->IdentDeNumero(p1), u"fils"_s});
    const uint32_t p3 = b.XiPublication->Creer(TypePublicationRef{0, 0, u"liee"_s});
    b.XiDocument->Creer(TypeDocumentRef{0, TypeGenreRessourceRef::grClasse, c3, {p3, {}}});
    b.XiDocument->Creer(TypeDocumentRef{0, TypeGenreRessourceRef::grEleve, e2, {}});

    b.APurger = {TXiPublicationRef::ClassType(), TXiClasseEssai::ClassType(),
                 TXiEleveRef::ClassType(), TXiClasseRef::ClassType()};
    b.PurgerArticlesNonReferences();
    EXPECT_EQ(b.XiClasse->TousLesNumeros(), (TCardinalDynArray{c1, c2, c3}));
    EXPECT_EQ(b.XiEleve->TousLesNumeros(), (TCardinalDynArray{e2}));
    EXPECT_EQ(b.XiPublication->TousLesNumeros(), (TCardinalDynArray{p1, p3}));
    EXPECT_EQ(b.XiDocument->NombreArticles(), 2);
}

// Services registered in the base's dictionary are found by interface.
TEST_F(TBaseXiTest, Extensions) {
    const TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>();
    EXPECT_FALSE(base->Supporte<IServiceEssai>());
    base->DictionnaireExtensions().AjouterExtension(
        IServiceEssai::IID, TPtr<IInterface>(Creer<TServiceEssai>()->CommeInterface()));
    TPtr<IServiceEssai> s;
    ASSERT_TRUE(base->TryGetExtension(s));
    EXPECT_EQ(s->Valeur(), 7);
}

// Each notifier once, in subscription order, until it unsubscribes.
TEST_F(TBaseXiTest, NotifieursCompactage) {
    const TPtr<TBaseXiEssai> base = Creer<TBaseXiEssai>();
    const TPtr<TNotifieurEssai> a = Creer<TNotifieurEssai>(u"a"_s);
    const TPtr<TNotifieurEssai> b = Creer<TNotifieurEssai>(u"b"_s);
    base->AbonnerNotifieurCompactage(TPtr<INotifieurCompactage>(a.get()));
    base->AbonnerNotifieurCompactage(TPtr<INotifieurCompactage>(b.get()));
    base->AbonnerNotifieurCompactage(TPtr<INotifieurCompactage>(a.get()));
    JournalBase().clear();
    base->AvantCompactageDe(4, 2);
    base->DesabonnerNotifieurCompactage(TPtr<INotifieurCompactage>(a.get()));
    base->AvantCompactageDe(5, 1);
    EXPECT_EQ(JournalBase(), (QStringList{u"a 4>2"_s, u"b 4>2"_s, u"b 5>1"_s}));
}
