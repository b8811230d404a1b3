#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetJournalisationEchecCAS.h"

#include "school/eleves/JournalisationEchecCAS.h"

#include <gtest/gtest.h>

namespace {

void CreerEchec(TBaseEcoleEssai &ABase, const QString &ALogin) {
    TypeJournalisationEchecCASCP e;
    ABase.XiJournalisationEchecCAS->ValeursParDefautDe(e);
    e.IdentifiantCAS = TXiJournalisationEchecCASCP::IdentifiantRecu(ALogin);
    e.MethodeValidationTicketCAS = QStringLiteral("serviceValidate");
    e.NombreEchecs = 3;
    e.DatePremierEchec = 45000.25;
    e.DateDernierEchec = 45002.5;
    e.NomCorrige = QStringLiteral("Émile 😀");
    e.GenresSignalementResolutionCAS = TypeGenresSignalementResolutionCAS{GSRC_Mail};
    ABase.XiJournalisationEchecCAS->Creer(e);
}

} // namespace

// Written, read and written again, the table's bytes are the same: the logins stay enciphered
// as they were, and never appear in the clear.
TEST(NetJournalisationEchecCAS, AllerRetourDesOctets) {
    TBasesEcole b;
    const QString login = QStringLiteral("jean.dupont.cas");
    CreerEchec(*b.Base, login);
    CreerEchec(*b.Base, QStringLiteral("autre"));
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    const QByteArray section = b.Ecrire();
    const QByteArray table = TableDeSection(section, QStringLiteral("JOURNALISATIONECHECCAS"));
    ASSERT_FALSE(table.isEmpty());
    EXPECT_FALSE(table.contains(login.toUtf8()));
    EXPECT_FALSE(table.contains(
        QByteArray(reinterpret_cast<const char *>(login.utf16()), 2 * login.size())));
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(section), QString());
    EXPECT_EQ(TableDeSection(cible.Ecrire(), QStringLiteral("JOURNALISATIONECHECCAS")), table);
}

// The server's answer and the SAML attributes an older writer may have stored are not kept.
TEST(NetJournalisationEchecCAS, ReponseDuServeurNonGardee) {
    TBasesEcole source;
    CreerEchec(*source.Base, QStringLiteral("x"));
    TypeNetJournalisationEchecCASCP n{};
    n.Ident = 1;
    n.IdentifiantCAS = TXiJournalisationEchecCASCP::IdentifiantRecu(QStringLiteral("y"));
    n.ReponseValidationServeurCAS = QStringLiteral("<cas:proxyGrantingTicket>PGT-SECRET");
    n.AttributsSAML = QStringLiteral("<saml:Assertion>SECRET");
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetJournalisationEchecCASCP>(
                  QStringLiteral("JOURNALISATIONECHECCAS"), {n})),
              QString());
    EXPECT_EQ(cible.Base->XiJournalisationEchecCAS->NombreArticles(), 1);
    EXPECT_FALSE(TableDeSection(cible.Ecrire(), QStringLiteral("JOURNALISATIONECHECCAS"))
                     .contains(QByteArrayLiteral("SECRET")));
}

TEST(NetJournalisationEchecCAS, StockeeDepuis27) {
    for (const auto &[version, stockee] :
         {std::pair{TypeVersion{26, 0, 0, 0}, false}, std::pair{TypeVersion{27, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version, PKV_DORVANE);
        EXPECT_EQ(b.Net->Table(QStringLiteral("JOURNALISATIONECHECCAS")) != nullptr, stockee);
    }
}
