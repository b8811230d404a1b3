#include "core/reseau/InitialisationWinsock.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

// The start-up (InitialiserCore, through TIPAddress's) has made a write to a closed peer an
// error rather than the end of the process.
TEST(InitialisationWinsock, EcritureVersUnPairFermeRendEPIPE) {
    struct sigaction actuelle {};
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &actuelle), 0);
    EXPECT_EQ(actuelle.sa_handler, SIG_IGN);
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    ::close(tube[0]);
    errno = 0;
    EXPECT_EQ(::write(tube[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(tube[1]);
    TSingletonInitialisationWinsock::Initialiser(); // once only: nothing changes
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &actuelle), 0);
    EXPECT_EQ(actuelle.sa_handler, SIG_IGN);
}

TEST(InitialisationWinsock, ResoudreLocalhost) {
    const QList<TypeAdresseSocket> adresses =
        ResoudreNom(QStringLiteral("localhost"), QStringLiteral("631"), AI_NUMERICSERV, AF_UNSPEC,
                    SOCK_STREAM, 0);
    ASSERT_FALSE(adresses.isEmpty());
    for (const TypeAdresseSocket &a : adresses) {
        static_assert(sizeof(a) == 128);
        sockaddr_storage s;
        std::memcpy(&s, a.data(), sizeof s);
        size_t longueur = 0;
        if (s.ss_family == AF_INET) {
            const auto *v4 = reinterpret_cast<const sockaddr_in *>(&s);
            EXPECT_EQ(ntohl(v4->sin_addr.s_addr) >> 24, 127u);
            EXPECT_EQ(ntohs(v4->sin_port), 631);
            longueur = sizeof(sockaddr_in);
        } else {
            ASSERT_EQ(s.ss_family, AF_INET6);
            const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(&s);
            EXPECT_TRUE(IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr));
            EXPECT_EQ(ntohs(v6->sin6_port), 631);
            longueur = sizeof(sockaddr_in6);
        }
        // Each slot holds its own address only, the rest zeroed.
        for (size_t i = longueur; i < a.size(); ++i) EXPECT_EQ(a[i], 0) << i;
    }
}

// Both families asked for a numeric address give one slot each; a family filter keeps one.
TEST(InitialisationWinsock, UneAdresseParEmplacement) {
    const QList<TypeAdresseSocket> v4 =
        ResoudreNom(QStringLiteral("127.0.0.1"), QString(), AI_NUMERICHOST, AF_INET, SOCK_DGRAM, 0);
    ASSERT_EQ(v4.size(), 1);
    sockaddr_in s;
    std::memcpy(&s, v4[0].data(), sizeof s);
    EXPECT_EQ(s.sin_family, AF_INET);
    EXPECT_EQ(ntohl(s.sin_addr.s_addr), 0x7F000001u);
    EXPECT_EQ(
        ResoudreNom(QStringLiteral("::1"), QString(), AI_NUMERICHOST, AF_UNSPEC, SOCK_DGRAM, 0)
            .size(),
        1);
}

TEST(InitialisationWinsock, EchecDeResolution) {
    try {
        ResoudreNom(QStringLiteral("pas une adresse"), QString(), AI_NUMERICHOST, AF_UNSPEC, 0, 0);
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Échec de la résolution DNS du nom \"pas une "
                                              "adresse\" (GetAddrInfoW, %1) : %2")
                                   .arg(EAI_NONAME)
                                   .arg(QString::fromLocal8Bit(::gai_strerror(EAI_NONAME))));
    }
}
