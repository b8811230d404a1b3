/*
 * Checks that simple messages go through a stack of handlers registered in the singleton extension
 * dictionary, where the handler on top receives the call and gives the answer. With no stack, or
 * off the main thread, a question gets the default answer 6. The fixture removes the stack after
 * each test, so one test's handlers cannot answer for the next.
 */
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/MessageSimple.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

struct TAppel {
    QString Message, Titre;
    uint8_t Genre = 0;
    uint16_t Boutons = 0;
    uint8_t Options[4] = {};
};

// The handler records into AAppels by reference, so the list must outlive the last call; AReponse
// is copied and returned each time.
TPtr<IGestionMessageSimple> Gestion(QList<TAppel> &AAppels, int32_t AReponse) {
    auto rappel = [&AAppels, AReponse](bool, const QString &m, const QString &t, uint8_t g,
                                       uint16_t b, QObject *, uint8_t o1, uint8_t o2, uint8_t o3,
                                       uint8_t o4) {
        AAppels.append({m, t, g, b, {o1, o2, o3, o4}});
        return AReponse;
    };
    return TPtr<IGestionMessageSimple>(
        Creer<TGestionMessageSimpleCallback>(rappel, nullptr, false).get());
}

class MessageSimple : public ::testing::Test {
protected:
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }
    TPtr<IPileGestionMessageSimple> Installer() {
        TPtr<IPileGestionMessageSimple> pile(Creer<TPileGestionMessageSimple>().get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                           TPtr<IInterface>(pile.get()));
        return pile;
    }
};

} // namespace

TEST_F(MessageSimple, SansPileLaReponseEstOui) {
    EXPECT_EQ(MessageSimpleQuestion(QStringLiteral("Continuer ?"), QString()), 6);
    EXPECT_EQ(AfficherMessageSimpleAvecDelai(QString(), QString(), 10, 0, 0, 0, 0, 0), 6);
}

TEST_F(MessageSimple, SeulLeSommetEstInterroge) {
    const TPtr<IPileGestionMessageSimple> pile = Installer();
    // Called directly on an empty stack, the plain form answers 6 but the delayed form answers 0,
    // unlike the delayed function with no stack at all, which gave 6.
    EXPECT_EQ(pile->Afficher(true, QString(), QString(), 0, 0, nullptr, 0, 0, 0, 0), 6);
    EXPECT_EQ(pile->AfficherAvecDelai(QString(), QString(), 1, 0, 0, 0, 0, 0), 0);

    QList<TAppel> premiers, seconds;
    pile->Empiler(Gestion(premiers, 7));
    pile->Empiler(Gestion(seconds, 2));
    // The handler pushed last answers 2; a 7 would have come from the one beneath it.
    EXPECT_EQ(MessageSimpleQuestion(QStringLiteral("Supprimer ?"), QStringLiteral("Titre"), true),
              2);
    MessageSimpleErreur(QStringLiteral("Échec"));
    EXPECT_TRUE(premiers.isEmpty());
    ASSERT_EQ(seconds.size(), 2);
    const TAppel &q = seconds[0];
    EXPECT_EQ(q.Message, QStringLiteral("Supprimer ?"));
    // Genre tells the kinds apart: 1 for the question, 3 for the error, 0 for the information
    // below.
    EXPECT_EQ(q.Genre, 1);
    EXPECT_EQ(q.Boutons, BoutonMessageOui | BoutonMessageNon);
    EXPECT_EQ(q.Options[0], 0);
    EXPECT_EQ(q.Options[1], 1);
    EXPECT_EQ(q.Options[2], 0);
    EXPECT_EQ(q.Options[3], 1);
    EXPECT_EQ(seconds[1].Genre, 3);
    EXPECT_EQ(seconds[1].Boutons, BoutonMessageOK);
    EXPECT_TRUE(seconds[1].Titre.isEmpty());

    // Removing the top makes the first handler answer again, so its list receives its first call.
    pile->Depiler();
    MessageSimpleInformation(QStringLiteral("Fait"), QStringLiteral("Info"));
    ASSERT_EQ(premiers.size(), 1);
    EXPECT_EQ(premiers[0].Genre, 0);
}

TEST_F(MessageSimple, HorsDuThreadPrincipalRienNEstMontre) {
    const TPtr<IPileGestionMessageSimple> pile = Installer();
    QList<TAppel> appels;
    pile->Empiler(Gestion(appels, 7));
    int32_t reponse = 0;
    std::thread t([&] { reponse = MessageSimpleQuestion(QStringLiteral("?"), QString()); });
    t.join();
    // The handler would have answered 7, so 6 shows it was not asked.
    EXPECT_EQ(reponse, 6);
    EXPECT_TRUE(appels.isEmpty());
}
