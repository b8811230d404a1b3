#include "data/publication/Publisher.h"

#include "data/publication/EcouteursEssai.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace {

TCheminEvenement Chemin(const QString &ATexte) { return TCheminEvenement(ATexte.split(u'/')); }

// However a path is made, it has the same segments, the same key and the same ancestors;
// empty segments and a number segment included.
TEST(CheminEvenement, SegmentsCleEtAncetres) {
    struct Cas {
        QStringList segments;
        TCheminEvenement construit;
    };
    const Cas cas[] = {
        {{}, TCheminEvenement()},
        {{QString()}, TCheminEvenement(QString())},
        {{QStringLiteral("COURS")}, TCheminEvenement().Ajouter(u"COURS")},
        {{QStringLiteral("COURS"), QStringLiteral("4"), QStringLiteral("0")},
         TCheminEvenement(QStringLiteral("COURS")).PlusNombre(4).PlusNombre(0)},
        {{QStringLiteral("API"), QString(), QStringLiteral("4294967295")},
         TCheminEvenement(QStringLiteral("API")).Plus(u"").PlusNombre(4294967295u)},
    };
    for (const Cas &c : cas) {
        const QString texte = c.segments.join(u'/');
        const TCheminEvenement e(c.segments);
        EXPECT_EQ(e.Segments(), c.segments) << texte.toStdString();
        EXPECT_EQ(e, c.construit) << texte.toStdString();
        EXPECT_EQ(e.Cle(), c.segments.join(QChar(0x1F))) << texte.toStdString();
        EXPECT_EQ(e.EstVide(), c.segments.isEmpty());
        for (qsizetype n = 0; n <= c.segments.size(); ++n) {
            const TCheminEvenement debut(c.segments.first(n));
            EXPECT_EQ(e.Debut(n), debut) << texte.toStdString() << " " << n;
            EXPECT_EQ(e.CleDebut(n), debut.Cle()) << texte.toStdString() << " " << n;
            EXPECT_TRUE(debut.Contient(e)) << texte.toStdString() << " " << n;
            EXPECT_EQ(e.Contient(debut), n == c.segments.size()) << texte.toStdString();
        }
    }
    // A longer segment with the same leading characters is no descendant.
    EXPECT_FALSE(Chemin(QStringLiteral("COURS/4")).Contient(Chemin(QStringLiteral("COURS/45"))));
}

class PublisherTest : public ::testing::Test {
protected:
    TPtr<TPublisher> FPublisher = Creer<TPublisher>();
    QStringList FJournal;
    TEcouteurChemin FCanal{QStringLiteral("canal"), &FJournal};
    TEcouteurChemin FOperation{QStringLiteral("operation"), &FJournal};
    TEcouteurChemin FAutre{QStringLiteral("autre"), &FJournal};
    TEcouteurChemin FTout{QStringLiteral("tout"), &FJournal};
};

TEST_F(PublisherTest, AbonnementUneFoisParCheminEtCallback) {
    const TCheminEvenement canal = Chemin(QStringLiteral("COURS"));
    EXPECT_TRUE(FPublisher->Abonner(canal, FCanal.Callback()));
    EXPECT_FALSE(FPublisher->Abonner(canal, FCanal.Callback()));
    // The same callback on another path is another subscription.
    EXPECT_TRUE(FPublisher->Abonner(Chemin(QStringLiteral("COURS/4")), FCanal.Callback()));
    EXPECT_EQ(FPublisher->NombreAbonnes(canal), 1);

    FPublisher->Notifier(canal);
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("canal:COURS")});

    EXPECT_TRUE(FPublisher->Desabonner(canal, FCanal.Callback()));
    EXPECT_FALSE(FPublisher->Desabonner(canal, FCanal.Callback()));
    EXPECT_EQ(FPublisher->NombreAbonnes(canal), 0);
    EXPECT_FALSE(FPublisher->AbonnerATout(TypeCallbackNotification()));
}

// The path's own subscribers, then its ancestors nearest first, then every-event ones;
// siblings and descendants hear nothing.
TEST_F(PublisherTest, LivraisonDuCheminPuisDesAncetresPuisATout) {
    FPublisher->AbonnerATout(FTout.Callback());
    FPublisher->Abonner(Chemin(QStringLiteral("COURS")), FCanal.Callback());
    FPublisher->Abonner(Chemin(QStringLiteral("COURS/4")), FOperation.Callback());
    FPublisher->Abonner(Chemin(QStringLiteral("COURS/3")), FAutre.Callback());

    FPublisher->Notifier(Chemin(QStringLiteral("COURS/4/12")));
    FPublisher->Notifier(Chemin(QStringLiteral("COURS")));
    FPublisher->Notifier(Chemin(QStringLiteral("SALLES/4")));

    const QStringList attendu{
        QStringLiteral("operation:COURS/4/12"), QStringLiteral("canal:COURS/4/12"),
        QStringLiteral("tout:COURS/4/12"),      QStringLiteral("canal:COURS"),
        QStringLiteral("tout:COURS"),           QStringLiteral("tout:SALLES/4")};
    EXPECT_EQ(FJournal, attendu);

    EXPECT_TRUE(FPublisher->Desabonner(FTout.Callback()));
    EXPECT_FALSE(FPublisher->AAbonnesATout());
}

TEST_F(PublisherTest, ActivationCompteeParCheminSansRejeu) {
    FPublisher->AbonnerATout(FTout.Callback());
    const TCheminEvenement coupe = Chemin(QStringLiteral("COURS/4"));
    FPublisher->ActivationEvenement(coupe, false);
    FPublisher->ActivationEvenement(coupe, false);

    struct Cas {
        const char *chemin;
        bool actif;
    };
    const Cas cas[] = {{"COURS/4", false},
                       {"COURS/4/12", false},
                       {"COURS", true},
                       {"COURS/3", true},
                       {"COURS/45", true}};
    for (const Cas &c : cas)
        EXPECT_EQ(FPublisher->EvenementActif(Chemin(QString::fromUtf8(c.chemin))), c.actif)
            << c.chemin;

    FPublisher->Notifier(Chemin(QStringLiteral("COURS/4/12")));
    FPublisher->ActivationEvenement(coupe, true);
    FPublisher->Notifier(Chemin(QStringLiteral("COURS/4/13")));
    EXPECT_TRUE(FJournal.isEmpty()) << "one switch-on is not enough for two switch-offs";

    FPublisher->ActivationEvenement(coupe, true);
    // An extra switch-on does not leave the path switched on in advance of a switch-off.
    FPublisher->ActivationEvenement(coupe, true);
    FPublisher->Notifier(Chemin(QStringLiteral("COURS/4/14")));
    FPublisher->ActivationEvenement(coupe, false);
    FPublisher->Notifier(Chemin(QStringLiteral("COURS/4/15")));
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("tout:COURS/4/14")});
}

// Lookups skip the depths and key lengths no subscription or switch-off has: keys of one
// depth with different lengths, and lengths 64 apart, are each still found after the others
// come and go; a depth emptied and filled again finds its new lengths.
TEST_F(PublisherTest, ClesDeMemeProfondeurEtDeLongueursDiverses) {
    const QString long64 = QStringLiteral("C/") + QString(62, u'x');
    const QString long128 = QStringLiteral("C/") + QString(126, u'x');
    struct Etape {
        const char *action; // +path subscribe, -path unsubscribe, !path off, ^path on
        QString chemin;
        QStringList recus;  // among the probes, the paths delivered
        QStringList coupes; // among the probes, the paths switched off
    };
    const QStringList sondes{QStringLiteral("C/4/1"), QStringLiteral("C/45/1"), long64, long128,
                             QStringLiteral("D/1")};
    const Etape etapes[] = {
        {"+", QStringLiteral("C/4"), {QStringLiteral("C/4/1")}, {}},
        {"+", QStringLiteral("C/45"), {QStringLiteral("C/4/1"), QStringLiteral("C/45/1")}, {}},
        {"+", long64, {QStringLiteral("C/4/1"), QStringLiteral("C/45/1"), long64}, {}},
        {"-", QStringLiteral("C/4"), {QStringLiteral("C/45/1"), long64}, {}},
        {"-", long64, {QStringLiteral("C/45/1")}, {}},
        {"+", long128, {QStringLiteral("C/45/1"), long128}, {}},
        {"-", QStringLiteral("C/45"), {long128}, {}},
        {"-", long128, {}, {}},
        {"+", QStringLiteral("D/1"), {QStringLiteral("D/1")}, {}},
        {"!", QStringLiteral("C/45"), {QStringLiteral("D/1")}, {QStringLiteral("C/45/1")}},
        {"!", long64, {QStringLiteral("D/1")}, {QStringLiteral("C/45/1"), long64}},
        {"^", QStringLiteral("C/45"), {QStringLiteral("D/1")}, {long64}},
        {"!", long128, {QStringLiteral("D/1")}, {long64, long128}},
        {"^", long64, {QStringLiteral("D/1")}, {long128}},
        {"^", long128, {QStringLiteral("D/1")}, {}},
        {"!", QStringLiteral("C/4"), {QStringLiteral("D/1")}, {QStringLiteral("C/4/1")}},
    };
    for (const Etape &e : etapes) {
        const TCheminEvenement chemin = Chemin(e.chemin);
        switch (e.action[0]) {
        case '+': FPublisher->Abonner(chemin, FCanal.Callback()); break;
        case '-': FPublisher->Desabonner(chemin, FCanal.Callback()); break;
        case '!': FPublisher->ActivationEvenement(chemin, false); break;
        default: FPublisher->ActivationEvenement(chemin, true); break;
        }
        const std::string nom = std::string(e.action) + e.chemin.left(8).toStdString();
        QStringList recus, coupes;
        for (const QString &s : sondes) {
            const TCheminEvenement sonde = Chemin(s);
            if (!FPublisher->EvenementActif(sonde)) coupes.append(s);
            FJournal.clear();
            FPublisher->Notifier(sonde);
            EXPECT_EQ(FPublisher->AAbonnesPour(sonde) && FPublisher->EvenementActif(sonde),
                      !FJournal.isEmpty())
                << nom << " " << s.left(8).toStdString();
            if (!FJournal.isEmpty()) recus.append(s);
        }
        EXPECT_EQ(recus, e.recus) << nom;
        EXPECT_EQ(coupes, e.coupes) << nom;
    }
}

// A path shares its key with what is kept under it (switch-offs, subscriptions): growing the
// caller's path afterwards changes neither.
TEST_F(PublisherTest, LesClesGardeesSurviventAuCheminDeLAppelant) {
    FPublisher->AbonnerATout(FTout.Callback());
    TCheminEvenement chemin = Chemin(QStringLiteral("COURS/4"));
    FPublisher->ActivationEvenement(chemin, false);
    FPublisher->Abonner(chemin, FCanal.Callback());
    chemin.Ajouter(u"12");
    EXPECT_EQ(TexteChemin(chemin), QStringLiteral("COURS/4/12"));
    EXPECT_FALSE(FPublisher->EvenementActif(Chemin(QStringLiteral("COURS/4/13"))));
    EXPECT_EQ(FPublisher->NombreAbonnes(Chemin(QStringLiteral("COURS/4"))), 1);
    // The switch-on of the grown path is not the one of the path switched off.
    FPublisher->ActivationEvenement(chemin, true);
    EXPECT_FALSE(FPublisher->EvenementActif(Chemin(QStringLiteral("COURS/4"))));
    FPublisher->ActivationEvenement(Chemin(QStringLiteral("COURS/4")), true);
    FPublisher->Notifier(chemin);
    EXPECT_EQ(FJournal,
              (QStringList{QStringLiteral("canal:COURS/4/12"), QStringLiteral("tout:COURS/4/12")}));
}

// Past the few switch-offs kept in place the others go by key: whichever store holds a path,
// its count, what it cuts below it and its switch-on behave the same. Against a model: a probe
// is off while it or one of its ancestors counts above 0.
TEST_F(PublisherTest, DesactivationsAuDelaDeLaPlaceEnPlace) {
    QStringList cours;
    for (int i = 0; i < 12; ++i) cours.append(QStringLiteral("COURS/") + QString::number(i));
    const QString racine = QStringLiteral("COURS"), petit = QStringLiteral("COURS/3/7");
    QHash<QString, int> modele;
    const auto basculer = [&](const QString &AChemin, bool AActiver) {
        FPublisher->ActivationEvenement(Chemin(AChemin), AActiver);
        int &n = modele[AChemin];
        n = AActiver ? std::max(n - 1, 0) : n + 1;
    };
    const auto verifier = [&](const char *AEtape) {
        for (const QString &c : cours + QStringList{racine, petit})
            for (const QString &sonde : QStringList{c, c + QStringLiteral("/1"), c + QChar(u'0')}) {
                bool actif = true;
                for (auto it = modele.cbegin(); it != modele.cend(); ++it)
                    if (it.value() > 0 &&
                        (sonde == it.key() || sonde.startsWith(it.key() + QChar(u'/'))))
                        actif = false;
                EXPECT_EQ(FPublisher->EvenementActif(Chemin(sonde)), actif)
                    << AEtape << " " << sonde.toStdString();
            }
    };
    // Twelve off, the fourth twice, then their ancestor while the room in place is full.
    for (const QString &c : cours) basculer(c, false);
    basculer(cours[3], false);
    basculer(racine, false);
    verifier("tous coupes");
    basculer(racine, true);
    verifier("racine remise");
    // Every other one back on frees room in place; the last ones stay where they are.
    for (int i = 0; i < 12; i += 2) basculer(cours[i], true);
    basculer(cours[3], true);
    basculer(cours[11], false);
    verifier("moitie remise");
    basculer(petit, false);
    basculer(racine, false);
    verifier("racine et petit coupes");
    basculer(cours[11], true);
    basculer(racine, true);
    verifier("racine remise encore");
    // Everything on, with one switch-on too many each: nothing stays off, nothing is owed.
    for (const QString &c : cours + QStringList{racine, petit}) {
        basculer(c, true);
        basculer(c, true);
        basculer(c, true);
    }
    verifier("tous remis");
    basculer(cours[5], false);
    verifier("un seul coupe");
}

TEST_F(PublisherTest, UnAbonneQuiLeveArreteLaLivraison) {
    const TCheminEvenement canal = Chemin(QStringLiteral("COURS"));
    FPublisher->Abonner(canal, FCanal.Callback());
    FOperation.Lever = true;
    FPublisher->Abonner(canal, FOperation.Callback());
    FPublisher->Abonner(canal, FAutre.Callback());
    FPublisher->AbonnerATout(FTout.Callback());

    EXPECT_THROW(FPublisher->Notifier(canal), std::runtime_error);
    EXPECT_EQ(FJournal,
              (QStringList{QStringLiteral("canal:COURS"), QStringLiteral("operation:COURS")}));
}

// A subscriber that unsubscribes everyone and drops the last reference to the publisher
// during a delivery: the delivery in progress ends, and nothing freed is touched.
TEST_F(PublisherTest, DesabonnementEtLiberationPendantLaLivraison) {
    const TCheminEvenement canal = Chemin(QStringLiteral("COURS"));
    const TCheminEvenement operation = Chemin(QStringLiteral("COURS/4"));
    FPublisher->Abonner(operation, FOperation.Callback());
    FPublisher->Abonner(canal, FCanal.Callback());
    FPublisher->AbonnerATout(FTout.Callback());
    TPublisher *publisher = FPublisher.get();
    FOperation.Action = [&] {
        publisher->Desabonner(operation, FOperation.Callback());
        publisher->Desabonner(canal, FCanal.Callback());
        publisher->Desabonner(FTout.Callback());
        FPublisher = nullptr;
    };

    publisher->Notifier(operation);
    EXPECT_EQ(FJournal, QStringList{QStringLiteral("operation:COURS/4")});
    EXPECT_FALSE(FPublisher);
}

} // namespace
