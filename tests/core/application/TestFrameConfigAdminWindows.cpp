/*
 * Exercises a tool that manages services and the proxy setting, from its text parameter up to the
 * running application. The parameter is written as one text and read back by the application,
 * which gives it to a frame; the frame runs the requested action, lists the services and shows or
 * queues messages. A fake unit manager plays the services and captured message boxes replace the
 * real ones, so each outcome can be compared as text. The unit manager, the message handling and
 * the default proxy outlive a single object, so the tests install them first and put them back.
 */
#include "core/application/ApplicationConfigAdminWindows.h"
#include "core/application/FrameConfigAdminWindows.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/EnvironnementTemporaire.h"
#include "core/systeme/FichierPrive.h"
#include "core/systeme/InformationApplicationTest.h"
#include "core/systeme/PersistanceParametresApplicatif.h"

#include "core/application/GestionnaireUnitesEssai.h"
#include "core/application/PompeTest.h"
#include "core/objets/MessagesTest.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Gives the message of the Exception thrown by the action, or an empty string when nothing is
// thrown. Exceptions of other types pass through and fail the test.
QString Message(const std::function<void()> &AAction) {
    try {
        AAction();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}

// The title and one dependency contain the separator and the backslash, so a round trip fails if
// either is not escaped.
TypeParamConfigAdminWindows ParamComplet() {
    TypeParamConfigAdminWindows p;
    p.ModeSilencieux = true;
    p.Affichages = {cawProxyWinhttp, cawServices};
    p.Titre = QStringLiteral("Admin; \\outil");
    p.DossierConfig = QStringLiteral("/tmp/cfg");
    p.InfoProxyHttp = {3, QStringLiteral("proxy:8080"), QStringLiteral("<local>")};
    p.ServiceWindows.Action = GASW_CreationDemarrage;
    p.ServiceWindows.Identifiant = QStringLiteral("orlek-srv");
    p.ServiceWindows.Dependances = {QStringLiteral("reseau"), QStringLiteral("a;b\\c")};
    return p;
}

} // namespace

TEST(ParamConfigAdminWindows, AllerRetour) {
    const TypeParamConfigAdminWindows p = ParamComplet();
    const QString texte = p.VersTexte();
    // The title "Admin; \outil" is written as "Admin\; \\outil": a backslash goes before each
    // separator and each backslash that belongs to the value.
    EXPECT_TRUE(texte.startsWith(QStringLiteral("CAW2;-1;0;06;Admin\\; \\\\outil;0;")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral(";GASW_CreationDemarrage;")));
    EXPECT_EQ(TypeParamConfigAdminWindows::DepuisTexte(texte), p);
}

TEST(ParamConfigAdminWindows, TextesRefuses) {
    const QString bon = ParamComplet().VersTexte();
    QString affichages8 = bon;
    // The written value for the two tabs, 06, is accepted, while 08 in the same place must be
    // refused.
    affichages8.replace(QStringLiteral(";06;"), QStringLiteral(";08;"));
    QString action = bon;
    action.replace(QStringLiteral("GASW_CreationDemarrage"), QStringLiteral("GASW_Autre"));
    // The other bad texts have an unknown action name, another header (mid(4) drops the original
    // one), one field too many, and a header with nothing after it.
    for (const QString &texte : {affichages8, action, QStringLiteral("CAW1") + bon.mid(4),
                                 bon + QStringLiteral("x;"), QStringLiteral("CAW2;")})
        EXPECT_EQ(Message([&] { TypeParamConfigAdminWindows::DepuisTexte(texte); }),
                  QStringLiteral("Paramètre incorrect"))
            << texte.toStdString();
    // A text that stops too early is told apart from a malformed one: losing its last character is
    // enough to get the other message.
    EXPECT_EQ(Message([&] { TypeParamConfigAdminWindows::DepuisTexte(bon.chopped(1)); }),
              QStringLiteral("Chaîne de caractères tronquée"));
}

namespace {

// Stands in for the visible frame: what would be posted, shown or written is recorded in public
// members instead.
class TFrameEssai : public TFrameConfigAdminWindows {
public:
    int Postes = 0;
    // Also serves as the stored setting: a read gives back the last entry written.
    QList<TypeInfoProxyHttp> Ecrits;
    bool ProxyLisible = true;
    // The program's own setting rather than the list above.
    bool ProxyReel = false;
    bool PanneauProxy = true;
    QList<TypeInfoProxyHttp> Affiches;

protected:
    void PosterMessageEnAttente() override { ++Postes; }
    TypeInfoProxyHttp LireConfigProxyParDefaut() override {
        // Plays a setting that cannot be read, which the frame has to survive.
        if (!ProxyLisible) throw Exception(QStringLiteral("illisible"));
        if (ProxyReel) return TFrameConfigAdminWindows::LireConfigProxyParDefaut();
        // On an empty list the index is -1, for which value returns a default-constructed entry
        // instead of failing.
        return Ecrits.value(Ecrits.size() - 1);
    }
    void AfficherConfigProxy(const TypeInfoProxyHttp &AInfo) override { Affiches << AInfo; }
    void EcrireConfigProxyParDefaut(const TypeInfoProxyHttp &AInfo) override {
        if (ProxyReel)
            TFrameConfigAdminWindows::EcrireConfigProxyParDefaut(AInfo);
        else
            Ecrits << AInfo;
    }
    void ActiverPanneauProxy(bool AActif) override { PanneauProxy = AActif; }
};

class FrameConfigAdminWindows : public ::testing::Test {
protected:
    THorlogeTest Horloge;
    TMessagesCaptures Boites;
    // Owns the fake manager's installation for the length of one test. Unites only borrows from it
    // and must therefore be declared after it.
    TUnitesEssaiInstallees Installees;
    TGestionnaireUnitesEssai *Unites = Installees.Unites;
};

} // namespace

TEST_F(FrameConfigAdminWindows, DemarrageEnEchecSelonLeCodeDeSortie) {
    Unites->Ajouter("srv", "Orlek - Serveur", "\"/opt/srv\" -svc");
    TFrameEssai frame;
    TypeParamGestionServiceWindows p;
    p.Action = GASW_Demarrage;
    p.Identifiant = QStringLiteral("srv");
    // Three exit codes have a message of their own; 7 stands for the others and gets the general
    // one. All four are followed by the same advice to try again later.
    const struct {
        uint32_t Code;
        const char *Texte;
    } cas[] = {
        {1000, "L'application associée au service Orlek - Serveur est en cours de mise à "
               "jour.\r\n\r\nVeuillez patienter"},
        {1001, "Le nombre maximum d'instances de cette application est atteint sur ce poste"},
        {1002, "Impossible de lancer 2 serveurs avec la même ligne de commande."},
        {7, "L'opération sur le service Orlek - Serveur n'a pas pu être effectuée !"}};
    for (const auto &c : cas) {
        // The state the fake unit takes once it is started, here a failure with the exit code of
        // the case.
        Unites->EtatApresDemarrage = TypeEtatUnite{
            QStringLiteral("failed"), QStringLiteral("failed"), QStringLiteral("enabled"), c.Code};
        Boites.Messages.clear();
        EXPECT_FALSE(frame.ExecuterActionServiceWindows(p, false, false));
        EXPECT_EQ(Boites.Messages,
                  (QStringList{QString::fromUtf8(c.Texte),
                               QStringLiteral("Veuillez renouveler l'opération plus tard.")}));
    }
    Boites.Messages.clear();
    // With the second argument at true the failure is reported by the return value alone.
    EXPECT_FALSE(frame.ExecuterActionServiceWindows(p, true, false));
    EXPECT_TRUE(Boites.Messages.isEmpty());
}

TEST_F(FrameConfigAdminWindows, InstallationEtDemarrage) {
    TFrameEssai frame;
    TypeParamGestionServiceWindows p;
    p.Action = GASW_CreationDemarrage;
    p.NomApplication = QStringLiteral("Serveur");
    p.Identifiant = QStringLiteral("srv");
    p.Titre = QStringLiteral("Serveur");
    p.Executable = QStringLiteral("/opt/srv");
    EXPECT_TRUE(frame.ExecuterActionServiceWindows(p, false, false));
    EXPECT_EQ(Boites.Messages,
              (QStringList{QStringLiteral(
                  "Le service Windows Serveur a bien été installé. Vous pouvez le démarrer.")}));
    // The test has not refreshed the list itself: the action does it, so the new service is
    // already there.
    ASSERT_EQ(frame.Services().size(), 1);
    EXPECT_EQ(frame.Services()[0].Etat, 4u);
}

TEST_F(FrameConfigAdminWindows, ActionsSurLaSelection) {
    Unites->Ajouter("a", "Orlek - A", "/opt/a");
    Unites->Ajouter("b", "Orlek - B", "/opt/b");
    Unites->Ajouter("c", "Orlek - C", "/opt/c", "active");
    TFrameEssai frame;
    frame.ActualiserServices();
    // Rows 0 and 1 are A and B, both stopped; C is the running one and stays out of the selection.
    frame.DefinirSelection(TypeEnsembleCardinal{0, 1});
    EXPECT_EQ(frame.EtatAction(TFrameConfigAdminWindows::asDemarrer).Libelle,
              QStringLiteral("Lancer les services"));
    EXPECT_EQ(frame.EtatAction(TFrameConfigAdminWindows::asSupprimer).Libelle,
              QStringLiteral("Supprimer les services"));
    const auto arreter = frame.EtatAction(TFrameConfigAdminWindows::asArreter);
    // Neither selected service is running, so there is nothing to stop: the action is disabled and
    // its label falls back to the singular.
    EXPECT_FALSE(arreter.Actif);
    EXPECT_EQ(arreter.Libelle, QStringLiteral("Arrêter le service"));
    EXPECT_EQ(frame.Details().Resume, QStringLiteral("2 services sélectionnés"));

    // Kept by display name across a refresh that moves the rows.
    Unites->Ajouter("0", "Orlek - 0", "/opt/0");
    frame.ActualiserServices();
    EXPECT_TRUE(frame.Selection().IsEqual({1, 2}));

    frame.ExecuterAction(TFrameConfigAdminWindows::asDemarrer);
    // The captured question is answered in favour of the action, since the services start right
    // after it.
    EXPECT_EQ(Boites.Messages,
              (QStringList{QStringLiteral("Voulez-vous vraiment démarrer les services ?")}));
    EXPECT_EQ(frame.TexteCellule(1, TFrameConfigAdminWindows::csEtat), QStringLiteral("Démarré"));
    EXPECT_EQ(frame.TexteCellule(2, TFrameConfigAdminWindows::csEtat), QStringLiteral("Démarré"));
    EXPECT_EQ(frame.TexteCellule(0, TFrameConfigAdminWindows::csEtat), QStringLiteral("Arrêté"));

    // The first failure stops the rest.
    Unites->EtatApresDemarrage =
        TypeEtatUnite{QStringLiteral("failed"), QStringLiteral("failed"), QString(), 1};
    // A single service this time, so the question names it. A failure here gives one message,
    // without the advice to try again later.
    frame.DefinirSelection(TypeEnsembleCardinal{0});
    Boites.Messages.clear();
    frame.ExecuterAction(TFrameConfigAdminWindows::asDemarrer);
    EXPECT_EQ(
        Boites.Messages,
        (QStringList{
            QStringLiteral("Voulez-vous vraiment démarrer le service Orlek - 0 ?"),
            QStringLiteral("L'opération sur le service Orlek - 0 n'a pas pu être effectuée !")}));
    // Started is green and the state in between is orange; a state without a colour of its own
    // gives no value, which leaves the choice to the caller.
    EXPECT_EQ(TFrameConfigAdminWindows::CouleurEtat(4), CouleurRGB(0, 128, 0));
    EXPECT_EQ(TFrameConfigAdminWindows::CouleurEtat(3), CouleurRGB(255, 128, 0));
    EXPECT_EQ(TFrameConfigAdminWindows::CouleurEtat(0), std::nullopt);
}

TEST_F(FrameConfigAdminWindows, InitialisationEtMessagesEnAttente) {
    TFrameEssai frame;
    TypeParamConfigAdminWindows p = ParamComplet();
    p.ServiceWindows.Action = GASW_Demarrage;
    // No such unit exists in the fake manager, so the action is bound to fail during Initialiser.
    p.ServiceWindows.Identifiant = QStringLiteral("absent");
    EXPECT_TRUE(frame.Initialiser(p));
    // The proxy setting is written even though the service action fails.
    EXPECT_EQ(frame.Ecrits, (QList<TypeInfoProxyHttp>{p.InfoProxyHttp}));
    // The failure of the action is queued once; a second message is dropped.
    EXPECT_EQ(frame.Postes, 1);
    // Only one message can be on hold. The first one stays, which the box shown below confirms.
    frame.MettreMessageEnAttente(3, QStringLiteral("autre"));
    EXPECT_EQ(frame.Postes, 1);
    frame.AfficherMessageEnAttente();
    ASSERT_EQ(Boites.Boites.size(), 1);
    EXPECT_TRUE(Boites.Boites[0].Message.startsWith(QStringLiteral("Erreur interne (")))
        << Boites.Boites[0].Message.toStdString();
    // Showing the message also removes it, which makes room for another.
    EXPECT_FALSE(frame.MessageEnAttente());

    // The user's manager does not answer: look, but do not change.
    Unites->Joignable = false;
    TFrameEssai consultation;
    // The frame still opens with the same parameters; the user is told that the settings can only
    // be looked at.
    EXPECT_TRUE(consultation.Initialiser(p));
    consultation.AfficherMessageEnAttente();
    EXPECT_EQ(Boites.Boites.last().Message,
              QStringLiteral("Il faut être administrateur Windows pour modifier ces paramètres, "
                             "vous ne pourrez que les consulter."));
    EXPECT_EQ(Boites.Boites.last().Genre, 3);
    // Default parameters leave the frame nothing to show, and false tells the caller so.
    EXPECT_FALSE(TFrameEssai().Initialiser(TypeParamConfigAdminWindows()));
}

TEST_F(FrameConfigAdminWindows, Proxy) {
    // A proxy without a server is refused, even when the list of exceptions is filled in.
    EXPECT_EQ(Message([] {
                  TFrameConfigAdminWindows::ConfigProxySaisie(false, QString(),
                                                              QStringLiteral("x"));
              }),
              QStringLiteral("Le serveur proxy n'est pas spécifié."));
    // The first argument asks for no proxy: it wins over a server that was typed in and gives kind
    // 1 instead of 3.
    EXPECT_EQ(
        TFrameConfigAdminWindows::ConfigProxySaisie(true, QStringLiteral("p"), QStringLiteral("b"))
            .GenreConfig,
        1u);
    EXPECT_EQ(TFrameConfigAdminWindows::ConfigProxySaisie(false, QStringLiteral("p"),
                                                          QStringLiteral("b")),
              (TypeInfoProxyHttp{3, QStringLiteral("p"), QStringLiteral("b")}));
}

TEST_F(FrameConfigAdminWindows, PanneauProxySelonLaLecture) {
    TFrameEssai frame;
    frame.ProxyLisible = false;
    // A failed read disables the panel quietly: nothing is displayed and no message box appears.
    frame.Actualiser();
    EXPECT_FALSE(frame.PanneauProxy);
    EXPECT_TRUE(frame.Affiches.isEmpty());
    EXPECT_TRUE(Boites.Messages.isEmpty());
    // Readable again: shown, and the panel comes back.
    frame.ProxyLisible = true;
    // Saving writes the setting and then reads it back. That read succeeds, which is what enables
    // the panel again and displays the value exactly once.
    frame.EnregistrerConfigProxy(false, QStringLiteral("p:3128"), QString());
    EXPECT_TRUE(frame.PanneauProxy);
    EXPECT_EQ(frame.Affiches, (QList<TypeInfoProxyHttp>{{3, QStringLiteral("p:3128"), QString()}}));
}

TEST_F(FrameConfigAdminWindows, LeProxyEstLeReglageDuProgramme) {
    // The program's default proxy is process-wide: the suites that run after this one in the
    // same process expect it untouched.
    const TypeInfoProxyHttp avant = TypeInfoProxyHttp::GetConfigProxyParDefaut();
    // A guard rather than a last line, so the old setting returns even if the test is left early
    // by an exception.
    const auto restaurer = qScopeGuard([&] { TypeInfoProxyHttp::SetConfigProxyParDefaut(avant); });
    TFrameEssai frame;
    // The stub now passes reads and writes on to the base class, so the real setting of the
    // program is used.
    frame.ProxyReel = true;
    frame.EnregistrerConfigProxy(false, QStringLiteral("p:3128"), QStringLiteral("<local>"));
    const TypeInfoProxyHttp attendu{3, QStringLiteral("p:3128"), QStringLiteral("<local>")};
    EXPECT_EQ(TypeInfoProxyHttp::GetConfigProxyParDefaut(), attendu);
    EXPECT_EQ(frame.Affiches, QList<TypeInfoProxyHttp>{attendu});
}

TEST_F(FrameConfigAdminWindows, ArretALaPremiereDefaillance) {
    Unites->Ajouter("a", "Orlek - A", "/opt/a");
    Unites->Ajouter("b", "Orlek - B", "/opt/b");
    Unites->Ajouter("c", "Orlek - C", "/opt/c");
    // Applies to this one unit only; the other two start normally.
    Unites->EtatApresDemarrageDe.insert(
        QStringLiteral("b.service"),
        TypeEtatUnite{QStringLiteral("failed"), QStringLiteral("failed"), QString(), 1});
    TFrameEssai frame;
    frame.ActualiserServices();
    frame.DefinirSelection(TypeEnsembleCardinal{0, 1, 2});
    frame.ExecuterAction(TFrameConfigAdminWindows::asDemarrer);
    // A starts, B fails and C is never tried. One question and one failure are therefore all the
    // messages, and the rows below show A started and C still stopped.
    EXPECT_EQ(
        Boites.Messages,
        (QStringList{
            QStringLiteral("Voulez-vous vraiment démarrer les services ?"),
            QStringLiteral("L'opération sur le service Orlek - B n'a pas pu être effectuée !")}));
    ASSERT_EQ(frame.Services().size(), 3);
    EXPECT_EQ(frame.TexteCellule(0, TFrameConfigAdminWindows::csEtat), QStringLiteral("Démarré"));
    EXPECT_EQ(frame.TexteCellule(2, TFrameConfigAdminWindows::csEtat), QStringLiteral("Arrêté"));
}

TEST(ApplicationConfigAdminWindows, ParametreIncorrectSansFenetre) {
    TMessagesCaptures Boites;
    TPompeTest pompe;
    // A header without its fields is refused when it is read, before a frame is created, so the
    // error message is all the user gets.
    TApplicationConfigAdminWindows application(QStringLiteral("outil"), QStringLiteral("CAW2;"));
    application.Execute();
    EXPECT_EQ(application.Frame(), nullptr);
    EXPECT_EQ(Boites.Messages, (QStringList{QStringLiteral("Paramètre incorrect")}));
}

namespace {

// Catches the messages of its own run through the handler the windows layer would draw.
class TApplicationAvecMessages : public TApplicationConfigAdminWindows {
public:
    QStringList Messages;
    using TApplicationConfigAdminWindows::TApplicationConfigAdminWindows;

protected:
    // The lambda captures this, so the handler must not stay registered once the application
    // object is gone.
    TPtr<IGestionMessageSimple> CreerGestionMessageSimple() override {
        return TPtr<IGestionMessageSimple>(
            Creer<TGestionMessageSimpleCallback>(
                [this](bool, const QString &AMessage, const QString &, uint8_t, uint16_t, QObject *,
                       uint8_t, uint8_t, uint8_t, uint8_t) {
                    Messages << AMessage;
                    // Answers at once, so no message can hold up the run.
                    return ReponseMessageOK;
                },
                nullptr, false)
                .get());
    }
};

} // namespace

TEST(ApplicationConfigAdminWindows, GestionDesMessagesLeTempsDeLExecution) {
    THorlogeTest horloge;
    // The application publishes its own wait: only the units are faked.
    auto gestionnaire = std::make_unique<TGestionnaireUnitesEssai>();
    // The fake has to be set up before it is handed over below: after std::move this pointer is
    // empty.
    gestionnaire->Ajouter("srv", "Orlek - Serveur", "/opt/srv");
    gestionnaire->EtatApresDemarrage =
        TypeEtatUnite{QStringLiteral("failed"), QStringLiteral("failed"), QString(), 1};
    DefinirGestionnaireUnites(std::move(gestionnaire));
    // No tab: the arrival action runs and the tool ends at once.
    TypeParamConfigAdminWindows p;
    p.ServiceWindows.Action = GASW_Demarrage;
    p.ServiceWindows.Identifiant = QStringLiteral("srv");
    const QStringList attendus{
        QStringLiteral("L'opération sur le service Orlek - Serveur n'a pas pu être effectuée !"),
        QStringLiteral("Veuillez renouveler l'opération plus tard.")};
    // The outcome must be the same whether or not message handling is already installed when the
    // application starts.
    for (const bool pileEnPlace : {true, false}) {
        // Optional so that the captured boxes, and the handling they install, exist in the first
        // turn only.
        std::optional<TMessagesCaptures> boites;
        if (pileEnPlace) boites.emplace();
        TPompeTest pompe;
        TApplicationAvecMessages application(QStringLiteral("outil"), p.VersTexte());
        application.Execute();
        EXPECT_EQ(application.Messages, attendus) << pileEnPlace;
        TPtr<IPileGestionMessageSimple> pile;
        // The application has to leave things as it found them: handling that was there remains,
        // and handling it brought itself is gone.
        EXPECT_EQ(TryGetExtension(pile), pileEnPlace);
        // Without the boxes there is nothing further to check, and boites must not be
        // dereferenced.
        if (!pileEnPlace) continue;
        // During the run the messages went to the application's own handler and none reached the
        // earlier one. The message sent next does reach it, which shows that it is in charge
        // again.
        EXPECT_TRUE(boites->Messages.isEmpty());
        MessageSimpleErreur(QStringLiteral("après"));
        EXPECT_EQ(boites->Messages, QStringList{QStringLiteral("après")});
    }
    // Takes the fake out again so that it does not stay in place for the tests that follow.
    DefinirGestionnaireUnites(nullptr);
}

TEST(ApplicationConfigAdminWindows, FichierDeParametresSelonLeSignalement) {
    TDossiersXdgTemporaires dossiers;
    TPompeTest pompe;
    const TPtr<IInformationApplication> info(Creer<TInformationApplicationTest>().get());
    // The case without the flag runs first, so a persistence registered by the other case cannot
    // be mistaken for its own.
    for (const bool signalement : {false, true}) {
        TypeParamConfigAdminWindows p;
        p.SignalementSvcMiseAJour = signalement;
        TApplicationConfigAdminWindows application(QStringLiteral("outil"), p.VersTexte(), info);
        application.Initialize();
        const TPtr<IPersistanceParametresApplicatif> persistance =
            GetExtension<IListePersistanceParametresApplicatif>()->GetPersistance(NDS_Application);
        // Application settings are kept in a file only when the parameter asks for it; otherwise
        // the lookup gives an empty pointer.
        EXPECT_EQ(bool(persistance), signalement);
        if (persistance) {
            EXPECT_EQ(
                dynamic_cast<TPersistanceParametresApplicatif *>(persistance.get())->NomFichier(),
                TPersistanceParametresApplicatif::NomFichierProgramme(
                    GetExtension<IDossierSpecial>().get(), NDS_Application));
        }
        // Closes what Initialize opened, before the next turn creates another application.
        application.Finalize();
    }
}

TEST(FichierPrive, CreationExclusive) {
    const QString chemin = CreerFichierPrive(QStringLiteral("TestParametresInternet.log"));
    struct stat etat {};
    // lstat looks at the entry itself, where stat would follow a link and report on its target.
    ASSERT_EQ(::lstat(QFile::encodeName(chemin).constData(), &etat), 0);
    // The mask keeps only the permission bits: the owner may read and write, nobody else has
    // access.
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    EXPECT_EQ(QFileInfo(chemin).fileName(), QStringLiteral("TestParametresInternet.log"));
    // A link left in its place is replaced, not followed.
    const QString cible = chemin + QStringLiteral(".cible");
    QFile::remove(chemin);
    // The target does not exist, so the link dangles. A creation that followed it would make the
    // target appear, which is what the check on cible rules out.
    ASSERT_TRUE(QFile::link(cible, chemin));
    EXPECT_EQ(CreerFichierPrive(QStringLiteral("TestParametresInternet.log")), chemin);
    EXPECT_FALSE(QFileInfo(chemin).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(cible));
    QFile::remove(chemin);
    // Only a plain file name is accepted; one that climbs out of the folder is refused with an
    // exception.
    EXPECT_THROW(CreerFichierPrive(QStringLiteral("../x")), Exception);
}
