/*
 * Checks how table change notices and base events pass through TPublisherBaseXi, and when they are
 * held back. The tests play the part of a table: a fixture helper asks whether there are
 * listeners, then sends a kind, record numbers and, for some kinds, a block of records. Table
 * listeners and an every-event listener append lines to one shared journal, so a single string
 * list shows both the content and the order of deliveries. The subscription tests compare return
 * values and counts instead, since repeating a subscription or a removal has to report false.
 */
#include "data/publication/PublisherBaseXi.h"

#include "data/publication/EcouteursEssai.h"
#include "data/tables/coeur/TablesEssai.h"
#include "data/tables/references/TablesClientServeurEssai.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A table listener: "name:table kind numbers", and the carried records' Indice.
struct TEcouteurTable {
    QString Nom;
    QStringList *Journal;

    // Builds the whole line before appending it, so one delivery gives one journal entry. A notice
    // without numbers leaves the last field empty, hence the trailing space in "A:TXiJourDeCycle 1
    // ".
    void Sur(const TypeOperationXi &AOperation) {
        QStringList numeros;
        for (uint32_t n : AOperation.Numeros) {
            QString texte = QString::number(n);
            // A null result means that the notice carries no record for this number, which then
            // stands alone: "2=7,1=9" with records, "1,2" without.
            if (const auto *r = AOperation.ArticleDe<TypeJourDeCycle>(n))
                texte += u'=' + QString::number(r->Indice);
            numeros << texte;
        }
        Journal->append(QStringLiteral("%1:%2 %3 %4")
                            .arg(Nom, AOperation.Table->NomClasse())
                            .arg(AOperation.Operation)
                            .arg(numeros.join(u',')));
    }
    TypeCallbackNotificationXi Callback() {
        return TypeCallbackNotificationXi::De<&TEcouteurTable::Sur>(this);
    }
};

// Decodes the every-event deliveries of table notices.
struct TEcouteurTout {
    QStringList *Journal;
    void Sur(TPublisher *, const TCheminEvenement &AEvenement, const void *AArgument) {
        TypeOperation operation = 0;
        uint32_t article = 0;
        TPublisherStd::OpEtArticle(AEvenement, operation, article);
        // The argument arrives untyped, so this cast holds for table notices alone; publishing
        // another kind of argument to this listener would make it read the wrong type.
        const auto *notification = static_cast<const TypeOperationXi *>(AArgument);
        // A path of fewer than two segments gives an empty name here, because value(1) does not
        // fail out of range. -1 marks a missing argument and differs from 0, a notice whose number
        // list is empty.
        Journal->append(QStringLiteral("tout:%1 %2 %3")
                            .arg(AEvenement.Segments().value(1))
                            .arg(operation)
                            .arg(notification ? notification->Numeros.size() : -1));
    }
    TypeCallbackNotification Callback() {
        return TypeCallbackNotification::De<&TEcouteurTout::Sur>(this);
    }
};

class PublisherBaseXiTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the tables and listeners go before the publisher
    // that still holds their callbacks; nothing may be published during teardown.
    TPtr<TPublisherBaseXi> FPublisher = Creer<TPublisherBaseXi>();
    TXiJourDeCycle FJours;
    TXiDateDeJourCycle FDates;
    QStringList FJournal;
    TEcouteurTable FA{QStringLiteral("A"), &FJournal};
    TEcouteurTable FB{QStringLiteral("B"), &FJournal};
    TEcouteurTout FTout{&FJournal};

    // Asks AEcouteurs before sending, through the interface that a table is given. A test that has
    // to reach the publisher's Notifier without this guard calls FPublisher directly.
    void Notifier(TCustomXi &ATable, TypeOperation AOperation, const TCardinalDynArray &ANumeros,
                  const void *ARecords = nullptr) {
        INotificationXi &sink = *FPublisher;
        if (sink.AEcouteurs(ATable)) sink.Notifier(ATable, AOperation, ANumeros, ARecords);
    }
};

TEST_F(PublisherBaseXiTest, AbonnementsParTable) {
    EXPECT_FALSE(FPublisher->AEcouteurs(FJours));
    EXPECT_TRUE(FPublisher->AbonnerTable(FA.Callback(), FJours));
    // A subscription is the pair of callback and table: the same pair is refused, while the same
    // callback on FDates just below is accepted.
    EXPECT_FALSE(FPublisher->AbonnerTable(FA.Callback(), FJours));
    EXPECT_TRUE(FPublisher->AbonnerTable(FA.Callback(), FDates));
    EXPECT_TRUE(FPublisher->AbonnerTable(FB.Callback(), FJours));
    // An empty callback is refused and adds nothing, so the count below stays at 2, for A and B.
    EXPECT_FALSE(FPublisher->AbonnerTable(TypeCallbackNotificationXi(), FJours));
    EXPECT_EQ(FPublisher->NombreAbonnesTable(FJours), 2);
    EXPECT_TRUE(FPublisher->AEcouteurs(FJours));

    EXPECT_TRUE(FPublisher->DesabonnerTable(FA.Callback(), FJours));
    EXPECT_FALSE(FPublisher->DesabonnerTable(FA.Callback(), FJours));
    EXPECT_TRUE(FPublisher->DesabonnerTable(FB.Callback(), FJours));
    EXPECT_FALSE(FPublisher->TableAbonnee(FJours)) << "an empty list is dropped";
    EXPECT_FALSE(FPublisher->AEcouteurs(FJours));
    EXPECT_TRUE(FPublisher->TableAbonnee(FDates));

    // An every-event subscriber listens to every table.
    FPublisher->AbonnerATout(FTout.Callback());
    // FJours has no list of its own at this point, so the true answer comes from the every-event
    // subscriber alone.
    EXPECT_TRUE(FPublisher->AEcouteurs(FJours));
    FPublisher->Desabonner(FTout.Callback());
    EXPECT_FALSE(FPublisher->AEcouteurs(FJours));
}

TEST_F(PublisherBaseXiTest, UneTableQuiPartEmporteSesAbonnements) {
    auto matieres = std::make_unique<TXiMatiereEssai>();
    // This link is how the table's destruction reaches the publisher. FJours is not linked in this
    // test, and its entry has to remain when the count drops from 2 to 1.
    matieres->SetNotification(FPublisher.get());
    FPublisher->AbonnerTable(FA.Callback(), FJours);
    FPublisher->AbonnerTable(FA.Callback(), *matieres);
    EXPECT_EQ(FPublisher->NombreTablesAbonnees(), 2);
    matieres.reset();
    EXPECT_EQ(FPublisher->NombreTablesAbonnees(), 1);
    EXPECT_TRUE(FPublisher->TableAbonnee(FJours));
}

// The notices of one change sequence, as a checked write sends them: each table's
// listeners in subscription order, then the every-event subscribers; the records of kinds
// 1 and 3 are found by number.
TEST_F(PublisherBaseXiTest, NotificationsDansLOrdreAvecLesArticles) {
    FPublisher->AbonnerTable(FA.Callback(), FJours);
    FPublisher->AbonnerTable(FB.Callback(), FJours);
    FPublisher->AbonnerTable(FB.Callback(), FDates);
    FPublisher->AbonnerATout(FTout.Callback());

    TypeJourDeCycle nouveaux[2]{};
    nouveaux[0].Indice = 7;
    nouveaux[1].Indice = 9;
    // Before a creation there are no numbers yet: the records travel with an empty list, and the
    // every-event listener writes a size of 0.
    Notifier(FJours, cNotifAvantCreation, {}, nouveaux);
    Notifier(FJours, cNotifApresCreation, {1, 2});
    // Records pair with numbers by position, not by value: number 2 gets nouveaux[0] and number 1
    // gets nouveaux[1], which gives "2=7,1=9".
    Notifier(FJours, cNotifAvantModification, {2, 1}, nouveaux);
    Notifier(FDates, cNotifAvantSuppression, {5});
    Notifier(FJours, cNotifApresSuppression, {1});

    // Four notices on FJours reach A, B and the every-event listener, 12 lines; the one on FDates
    // reaches B and the every-event listener, 2 more.
    const QStringList attendu{
        QStringLiteral("A:TXiJourDeCycle 1 "),         QStringLiteral("B:TXiJourDeCycle 1 "),
        QStringLiteral("tout:TXiJourDeCycle 1 0"),     QStringLiteral("A:TXiJourDeCycle 2 1,2"),
        QStringLiteral("B:TXiJourDeCycle 2 1,2"),      QStringLiteral("tout:TXiJourDeCycle 2 2"),
        QStringLiteral("A:TXiJourDeCycle 3 2=7,1=9"),  QStringLiteral("B:TXiJourDeCycle 3 2=7,1=9"),
        QStringLiteral("tout:TXiJourDeCycle 3 2"),     QStringLiteral("B:TXiDateDeJourCycle 5 5"),
        QStringLiteral("tout:TXiDateDeJourCycle 5 1"), QStringLiteral("A:TXiJourDeCycle 6 1"),
        QStringLiteral("B:TXiJourDeCycle 6 1"),        QStringLiteral("tout:TXiJourDeCycle 6 1")};
    EXPECT_EQ(FJournal, attendu);
}

// While the base's notifications are suspended (a file being loaded) no table notice
// goes out and AEcouteurs lets the table build nothing; the API block and the display
// counter hold none back.
TEST_F(PublisherBaseXiTest, RienPendantLaSuspension) {
    FPublisher->AbonnerTable(FA.Callback(), FJours);
    FPublisher->AbonnerATout(FTout.Callback());
    FPublisher->SuspendreNotifications();
    FPublisher->SuspendreNotifications();
    EXPECT_FALSE(FPublisher->AEcouteurs(FJours));
    // Called without the AEcouteurs guard, so the publisher itself has to drop the notice. After
    // one resume out of two the level is still 1, and number 2 is dropped as well.
    FPublisher->Notifier(FJours, cNotifApresCreation, {1}, nullptr);
    FPublisher->ReprendreNotifications();
    FPublisher->Notifier(FJours, cNotifApresCreation, {2}, nullptr);
    EXPECT_TRUE(FJournal.isEmpty());

    FPublisher->ReprendreNotifications();
    // One resume too many: it must not push the counter below 0, and notice 3 has to go out.
    FPublisher->ReprendreNotifications();
    EXPECT_FALSE(FPublisher->NotificationsSuspendues());
    FPublisher->BloquerApi();
    FPublisher->InhiberAffichage();
    Notifier(FJours, cNotifApresCreation, {3});
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("A:TXiJourDeCycle 2 3"),
                                     QStringLiteral("tout:TXiJourDeCycle 2 1")}));
    FPublisher->DesinhiberAffichage();
    FPublisher->DebloquerApi();
}

// A listener that leaves during a notice, taking the table's list with it.
TEST_F(PublisherBaseXiTest, DesabonnementPendantUneNotification) {
    struct TPartant {
        TPublisherBaseXi *Publisher;
        TCustomXi *Table;
        int Appels = 0;
        void Sur(const TypeOperationXi &) {
            ++Appels;
            // Rebuilding the callback from the same method and object gives an equal one, so the
            // listener can remove itself without keeping the original. It is the sole subscriber,
            // so the table's list goes away while it is being delivered.
            Publisher->DesabonnerTable(TypeCallbackNotificationXi::De<&TPartant::Sur>(this),
                                       *Table);
        }
    } partant{FPublisher.get(), &FJours};
    FPublisher->AbonnerTable(TypeCallbackNotificationXi::De<&TPartant::Sur>(&partant), FJours);

    Notifier(FJours, cNotifApresModification, {1});
    // Nobody listens any more, so the helper sends nothing and the call count stays at 1.
    Notifier(FJours, cNotifApresModification, {1});
    EXPECT_EQ(partant.Appels, 1);
    EXPECT_FALSE(FPublisher->TableAbonnee(FJours));
}

TEST_F(PublisherBaseXiTest, EvenementsDeLaBase) {
    struct TRecepteur {
        QList<TypeEvenementNetBase> Recus;
        void Sur(TypeEvenementNetBase AEvenement) { Recus << AEvenement; }
    } recepteur;
    const auto handler = TypeCallbackEvenementBase::De<&TRecepteur::Sur>(&recepteur);
    EXPECT_TRUE(FPublisher->AbonnerEvenementsBase(handler));
    // Had this duplicate been accepted, each event would appear twice in Recus.
    EXPECT_FALSE(FPublisher->AbonnerEvenementsBase(handler));
    FPublisher->NotifierEvenementBase(evt_FinLectureBase);
    FPublisher->NotifierEvenementBase(evt_DestructionBase);
    EXPECT_TRUE(FPublisher->DesabonnerEvenementsBase(handler));
    FPublisher->NotifierEvenementBase(evt_DestructionBase);
    EXPECT_EQ(recepteur.Recus,
              (QList<TypeEvenementNetBase>{evt_FinLectureBase, evt_DestructionBase}));
    // Pins the numeric value, so an enumerator inserted before this one makes the test fail.
    EXPECT_EQ(int(evt_DestructionBase), 15);
}

} // namespace
