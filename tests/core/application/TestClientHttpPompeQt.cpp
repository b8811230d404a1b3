#include "core/application/AttenteApplicationVcl.h"
#include "core/application/PompeMessagesQt.h"
#include "core/reseau/ClientHttp.h"
#include "core/reseau/ServeurHttpDeTest.h"

#include <QTimer>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

namespace {

// The request waits through the application's wait on the real pump: the server answers
// only once a Qt timer has fired, so the body comes back only if the loop kept turning.
TEST(ClientHttpPompeQt, LaBoucleTournePendantLaRequete) {
    static int argc = 1;
    static char nom[] = "tav_tests_core";
    static char *argv[] = {nom, nullptr};
    TPompeMessagesQt pompe(argc, argv);
    std::promise<void> minuterie;
    std::shared_future<void> declenchee = minuterie.get_future().share();
    QByteArray corps(300000, 'p');
    TServeurHttpDeTest serveur([&](const TRequeteRecue &) {
        if (declenchee.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            return TServeurHttpDeTest::Reponse("HTTP/1.1 503 Service Unavailable", "");
        return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", corps);
    });
    QTimer::singleShot(0, [&] { minuterie.set_value(); });
    const TPtr<IAttente> attente(Creer<TAttenteApplicationVcl>(pompe).get());
    TClientHttp client(attente, QStringLiteral("localhost"), serveur.Port());
    {
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                             QStringLiteral("HTTP/1.1"));
        requete.Executer(QByteArray(), QString(), true);
        EXPECT_EQ(requete.LireEntete(19), QStringLiteral("200"));
        EXPECT_EQ(requete.FReponse, corps);
    }
    EXPECT_FALSE(attente->EstEnAttente());
}

} // namespace
