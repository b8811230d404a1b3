#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// A service of the product family is a unit of the user's own service manager
// (GestionnaireUnites): its name is the key, its Description the display name
// "Orlek - " + title, "X-OrlekDescription" the service's description, ExecStart the command
// line. States and start types keep the service control's numbers.
struct TypeInfosServiceNT {
    QString Ident;
    QString Titre;
    QString Description;
    // The version of this program when the command line names its own executable.
    QString Version;
    QString Executable;
    // 1 stopped, 2 starting, 3 stopping, 4 running, 5 resuming (reloading).
    uint32_t Etat = 0;
    // 2 automatic (enabled), 3 manual (disabled, static), 4 disabled (masked), 5 unknown.
    uint32_t ModeDemarrage = 5;
};

class TServiceControlManager {
public:
    // Writes the unit (the executable and the parameters, split as a Windows command line,
    // each in systemd's quoting, then -svc; the dependencies; restarts on failure, 60 s apart,
    // at most 3 in 1800 s), reloads the manager and enables the unit. A control character in
    // any text, which could add lines to the unit, is refused. False when the manager cannot
    // be reached or a step fails.
    static bool InstallerServiceNT(const QString &AIdentifiant, const QString &ATitre,
                                   const QString &ADescription, const QString &AExecutable,
                                   const QString &AParametresLigneDeCommande,
                                   const QStringList &ADependances);
    // Disables the unit, removes its file and reloads; a running unit goes on until it stops.
    static bool DesinstallerServiceNT(const QString &AIdentService);
    // Deletes every listed service; one report line per service, chosen by the state read
    // one second after its deletion was asked (0 when it is gone).
    static void DesinstallerServicesOrlek(const QString &ACritereTitre, QString &AMessage);
    static bool GetInfosServiceNT(const QString &AIdentifiantServiceNT, TypeInfosServiceNT &AInfos);
    // The family's services (display name starting with "Orlek - ", exact case) whose name or
    // display name holds ACritereTitre and whose program path starts with AFichierExe (both
    // upper-cased), sorted by display name without regard to case, an equal name first.
    static QList<TypeInfosServiceNT> ListerServicesOrlek(const QString &ACritereTitre,
                                                         const QString &AFichierExe);
    // 0 delete, 1 stop, 4 start; then waits, a second at a time through the application's
    // IAttente, while the state is pending, at most the unit's time-out. True when the state
    // obtained is the one asked; a state the manager cannot tell is a failure (0xFFFFFFFF).
    // Raises "Erreur interne ..." naming the refused step, with the manager's error.
    static bool ChangerEtatServiceNT(const QString &AIdentService, uint32_t AEtatDemande,
                                     uint32_t &AEtatObtenu, uint32_t &AExitCodeSpecifique);
    // 2 starting, 3 stopping, 5 resuming, 6 pausing: a state on its way to another.
    static bool EstEtatEnAttente(uint32_t AEtat);
    static QString EtatServiceVersTexte(const TypeInfosServiceNT &AInfos);
    static QString ModeDemarrageVersTexte(const TypeInfosServiceNT &AInfos);
    // The program path of a command line: the first quoted part when it starts with a quote.
    static QString CheminProgramme(const QString &ALigneDeCommande);
};
