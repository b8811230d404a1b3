/*
 * These tests run the service control functions against a unit manager kept in memory, which the
 * fixture installs for each test. A test adds units, may set a switch that makes the manager fail,
 * calls the static functions, then reads back the unit files, the journal of operations or the
 * reported state. In the state codes checked here, 0 is deleted, 1 stopped, 2 starting and 4
 * running. An expected failure shows either as a false result or as an exception whose message
 * names the failed operation.
 */
#include "core/application/ServiceControlManager.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/AttenteBloquante.h"
#include "core/systeme/GestionnaireUnites.h"

#include "core/application/GestionnaireUnitesEssai.h"
#include "core/application/PompeTest.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

class ServiceControlManager : public ::testing::Test {
protected:
    QStringList Titres(const QList<TypeInfosServiceNT> &AListe) {
        QStringList t;
        for (const auto &s : AListe) t << s.Titre;
        return t;
    }

    THorlogeTest Horloge;
    TUnitesEssaiInstallees Installees;
    // Copied from Installees, so it must stay declared after it: members are initialised in
    // declaration order.
    TGestionnaireUnitesEssai *Unites = Installees.Unites;
};

} // namespace

TEST_F(ServiceControlManager, ListeFiltreeEtTriee) {
    Unites->Ajouter("svc-b", "Orlek - beta", "\"/opt/orlek/serveur\" -svc");
    Unites->Ajouter("svc-a", "Orlek - Alpha", "\"/opt/orlek/Serveur\" -svc", "active");
    Unites->Ajouter("svc-c", "orlek - gamma", "\"/opt/orlek/serveur\" -svc");
    Unites->Ajouter("autre", "Autre", "/usr/bin/autre");
    Unites->Ajouter("zeta-maj", "Orlek - ALPHA", "\"/opt/autre\" -svc");
    // Three of the five units remain. "Autre" lacks the "Orlek - " prefix and "orlek - gamma"
    // fails on its lower-case o, while zeta-maj stays although its program lies elsewhere. The
    // order follows the titles, not the insertion: svc-b was added first and comes last.
    EXPECT_EQ(Titres(TServiceControlManager::ListerServicesOrlek(QString(), QString())),
              (QStringList{"Orlek - ALPHA", "Orlek - Alpha", "Orlek - beta"}));
    // The criterion matches the unit's name as well as its display name.
    EXPECT_EQ(
        Titres(TServiceControlManager::ListerServicesOrlek(QStringLiteral("svc-"), QString())),
        (QStringList{"Orlek - Alpha", "Orlek - beta"}));
    EXPECT_EQ(
        Titres(TServiceControlManager::ListerServicesOrlek(QStringLiteral("beta"), QString())),
        (QStringList{"Orlek - beta"}));
    // The program filter ignores case and looks past the quotes and the -svc argument, so both
    // "serveur" and "Serveur" match. svc-c has the same path but is still dropped for its title.
    EXPECT_EQ(Titres(TServiceControlManager::ListerServicesOrlek(
                  QString(), QStringLiteral("/OPT/ORLEK/SERVEUR"))),
              (QStringList{"Orlek - Alpha", "Orlek - beta"}));
    const auto liste =
        TServiceControlManager::ListerServicesOrlek(QStringLiteral("Alpha"), QString());
    // The text criterion, unlike the program path, respects case: "Orlek - ALPHA" is not found.
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(TServiceControlManager::EtatServiceVersTexte(liste[0]), QStringLiteral("Démarré"));
    EXPECT_EQ(TServiceControlManager::ModeDemarrageVersTexte(liste[0]),
              QStringLiteral("Automatique"));
    EXPECT_EQ(liste[0].Executable, QStringLiteral("\"/opt/orlek/Serveur\" -svc"));
    // With the manager out of reach, listing gives an empty list and does not throw, whereas a
    // change of state throws in the same situation.
    Unites->Joignable = false;
    EXPECT_TRUE(TServiceControlManager::ListerServicesOrlek(QString(), QString()).isEmpty());
}

TEST_F(ServiceControlManager, Installation) {
    // The argument string holds three words: a quoted one with a space, one with an escaped quote,
    // and one with a dollar sign. One dependency has the .service suffix and the other lacks it.
    ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
        QStringLiteral("orlek-maj"), QStringLiteral("Mise à jour"),
        QStringLiteral("Met 100% à jour"), QStringLiteral("/opt/or lek/maj"),
        QStringLiteral(R"("a b" c\"d $HOME)"),
        {QStringLiteral("reseau"), QStringLiteral("journal.service")}));
    const QString unite = Unites->Fichiers.value(QStringLiteral("orlek-maj.service"));
    // Each line is searched with its line break, so a longer value such as RestartSec=600 would
    // not pass for RestartSec=60. The percent and dollar signs are doubled because systemd expands
    // both in a unit. The arguments are split, then quoted one by one, with -svc added at the end.
    // "reseau" gains its suffix and "journal.service" keeps the one it has.
    for (const char *ligne :
         {"Description=Orlek - Mise à jour", "X-OrlekDescription=Met 100%% à jour",
          R"(ExecStart="/opt/or lek/maj" "a b" "c\"d" "$$HOME" -svc)",
          "After=reseau.service journal.service", "Wants=reseau.service journal.service",
          "Restart=on-failure", "RestartSec=60", "StartLimitIntervalSec=1800", "StartLimitBurst=3",
          "WantedBy=default.target"})
        EXPECT_TRUE(unite.contains(QString::fromUtf8(ligne) + u'\n')) << ligne << "\n"
                                                                      << unite.toStdString();
    // The order matters: systemd knows a new unit file only after a reload, so enabling comes
    // last. Nothing starts the service here.
    EXPECT_EQ(Unites->Journal,
              (QStringList{"ecrire orlek-maj.service", "recharger", "activer orlek-maj.service"}));
    TypeInfosServiceNT infos;
    ASSERT_TRUE(TServiceControlManager::GetInfosServiceNT(QStringLiteral("orlek-maj"), infos));
    // Reading back shows the prefix that installation put before the title, and the description
    // with its single percent sign, so the escaping is undone.
    EXPECT_EQ(infos.Titre, QStringLiteral("Orlek - Mise à jour"));
    EXPECT_EQ(infos.Description, QStringLiteral("Met 100% à jour"));
    // The path contains a space, so it has to be taken from between the quotes and not cut at the
    // first blank.
    EXPECT_EQ(TServiceControlManager::CheminProgramme(infos.Executable),
              QStringLiteral("/opt/or lek/maj"));
    EXPECT_TRUE(infos.Version.isEmpty());
    // A line break would add lines to the unit.
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(
        QStringLiteral("x"), QStringLiteral("t"), QString(), QStringLiteral("/bin/x"),
        QStringLiteral("\"a\nExecStartPre=/bin/mal\""), {}));
    // The refusal comes before any writing: no unit file is left behind.
    EXPECT_FALSE(Unites->Fichiers.contains(QStringLiteral("x.service")));
    Unites->Joignable = false;
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(
        QStringLiteral("y"), QStringLiteral("t"), QString(), QStringLiteral("/bin/y"), QString(),
        {}));
}

TEST_F(ServiceControlManager, ChangementsDEtat) {
    Unites->Ajouter("srv", "Orlek - Serveur", "\"/opt/srv\" -svc");
    uint32_t etat = 0, code = 0;
    try {
        // The unit was added without the "active" state, so asking it to stop is an error and
        // throws. ADD_FAILURE catches the case where the call returns normally.
        TServiceControlManager::ChangerEtatServiceNT(QStringLiteral("srv"), 1, etat, code);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Erreur interne (ControlService, 0x00000426) : ")))
            << e.Message().toStdString();
    }
    // On success the third argument receives the state actually reached, here the one requested.
    EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT(QStringLiteral("srv"), 4, etat, code));
    EXPECT_EQ(etat, 4u);
    EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT(QStringLiteral("srv"), 1, etat, code));
    EXPECT_EQ(etat, 1u);
    // A start that ends with the service's own exit code.
    Unites->EtatApresDemarrage = TypeEtatUnite{QStringLiteral("failed"), QStringLiteral("failed"),
                                               QStringLiteral("enabled"), 1002};
    EXPECT_FALSE(
        TServiceControlManager::ChangerEtatServiceNT(QStringLiteral("srv"), 4, etat, code));
    // A failed start reads as stopped, and the service's exit code 1002 comes back through the
    // last argument. The caller gets false, not an exception.
    EXPECT_EQ(etat, 1u);
    EXPECT_EQ(code, 1002u);
    // Still starting after its time-out: the wait gives up.
    Unites->EtatApresDemarrage =
        TypeEtatUnite{QStringLiteral("activating"), QString(), QString(), 0, 3000};
    EXPECT_FALSE(
        TServiceControlManager::ChangerEtatServiceNT(QStringLiteral("srv"), 4, etat, code));
    // The state stays at "starting", so the caller can tell a slow start from one that failed and
    // reads as 1.
    EXPECT_EQ(etat, 2u);
    // Deleted: reads as 0, which is what was asked.
    EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT(QStringLiteral("srv"), 0, etat, code));
    EXPECT_EQ(etat, 0u);
    // The unit was deleted just above, so a start has nothing to act on and throws.
    EXPECT_THROW(TServiceControlManager::ChangerEtatServiceNT(QStringLiteral("srv"), 4, etat, code),
                 Exception);
    Unites->Joignable = false;
    try {
        TServiceControlManager::ChangerEtatServiceNT(QStringLiteral("srv"), 4, etat, code);
        ADD_FAILURE();
    } catch (const Exception &e) {
        // The message names OpenSCManager, not ControlService: the failure lies in reaching the
        // manager, before any service is touched. The error code after the comma is left
        // unchecked.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erreur interne (OpenSCManager, ")))
            << e.Message().toStdString();
    }
}

// A change whose outcome the manager cannot tell, or that it refuses, is a failure.
TEST_F(ServiceControlManager, EtatIlisibleEtSuppressionRefusee) {
    Unites->Ajouter("srv", "Orlek - Serveur", "\"/opt/srv\" -svc", "active");
    Unites->EtatIlisibleApresChangement = true;
    uint32_t etat = 0, code = 0;
    EXPECT_FALSE(
        TServiceControlManager::ChangerEtatServiceNT(QStringLiteral("srv"), 1, etat, code));
    // An unreadable state must be neither the target nor a pending state, or the caller could take
    // it for success or for a change still under way.
    EXPECT_NE(etat, 1u);
    EXPECT_FALSE(TServiceControlManager::EstEtatEnAttente(etat));

    Unites->Ajouter("autre", "Orlek - Autre", "\"/opt/autre\" -svc");
    Unites->ErreurSuppression = {5, QStringLiteral("Permission non accordée")};
    try {
        TServiceControlManager::ChangerEtatServiceNT(QStringLiteral("autre"), 0, etat, code);
        ADD_FAILURE();
    } catch (const Exception &e) {
        // The code 5 is printed as eight hexadecimal digits, followed by the manager's own text.
        // The whole message can be compared because the test supplies that text.
        EXPECT_EQ(e.Message().toStdString(),
                  "Erreur interne (DeleteService, 0x00000005) : Permission non accordée");
    }
    // A refused deletion leaves the unit file where it was.
    EXPECT_TRUE(Unites->Fichiers.contains(QStringLiteral("autre.service")));
}

TEST_F(ServiceControlManager, EtatLuUneFoisParVerification) {
    Unites->Ajouter("srv", "Orlek - Serveur", "\"/opt/srv\" -svc");
    uint32_t etat = 0, code = 0;
    // The state before the change, then once after it: a start that settles at once.
    EXPECT_TRUE(TServiceControlManager::ChangerEtatServiceNT(QStringLiteral("srv"), 4, etat, code));
    EXPECT_EQ(etat, 4u);
    // One read before the change and one after it. Reading the state again for each value needed
    // from it would raise this count.
    EXPECT_EQ(Unites->LecturesEtat, 2);
}

TEST_F(ServiceControlManager, DesinstallationDesServicesOrlek) {
    Unites->Ajouter("a", "Orlek - A", "\"/opt/a\" -svc");
    Unites->Ajouter("b", "Orlek - B", "\"/opt/b\" -svc", "active");
    QString message;
    // An empty criterion selects both services, and the running one is removed as well as the
    // stopped one. The message has one sentence per service, in title order, with a line break
    // between them and none at the end.
    TServiceControlManager::DesinstallerServicesOrlek(QString(), message);
    EXPECT_EQ(message, QStringLiteral("Le service Orlek - A a été supprimé, il n'est plus "
                                      "enregistré comme service Windows.\r\n"
                                      "Le service Orlek - B a été supprimé, il n'est plus "
                                      "enregistré comme service Windows."));
    EXPECT_TRUE(Unites->Fichiers.isEmpty());
}
