/*
 * Offers Windows-style service control on top of systemd user units. Installing composes the text
 * of a unit file, and the queries parse that same text back, so the keys, the title prefix and the
 * escaping must stay in step on both sides. The manager's state words are mapped to service
 * control numbers, which the texts, the reports and the state changes then share. A state change
 * sends one command and polls the unit until its state settles or its time-out passes. Nothing is
 * cached between calls: each one reads the unit again.
 */
#include "core/application/ServiceControlManager.h"

#include "core/conteneurs/Version.h"
#include "core/objets/Attente.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "core/systeme/AttenteBloquante.h"
#include "core/systeme/CompteurTicks.h"
#include "core/systeme/GestionnaireUnites.h"
#include "core/systeme/ProcessusExterne.h"

#include <QFileInfo>

TAV_RESSOURCE(ServiceControlManager, RS_Arrete, "Arrêté")
TAV_RESSOURCE(ServiceControlManager, RS_DemarrageEnCours, "Démarrage en cours")
TAV_RESSOURCE(ServiceControlManager, RS_ArretEnCours, "Arrêt en cours")
TAV_RESSOURCE(ServiceControlManager, RS_Demarre, "Démarré")
TAV_RESSOURCE(ServiceControlManager, RS_RedemarrageEnCours, "Redémarrage en cours")
TAV_RESSOURCE(ServiceControlManager, RS_VaEtreSuspendu, "Va être suspendu")
TAV_RESSOURCE(ServiceControlManager, RS_Suspendu, "Suspendu")
TAV_RESSOURCE(ServiceControlManager, RS_Automatique, "Automatique")
TAV_RESSOURCE(ServiceControlManager, RS_Manuel, "Manuel")
TAV_RESSOURCE(ServiceControlManager, RS_Desactive, "Désactivé")
TAV_RESSOURCE(ServiceControlManager, RS_Supprime_S,
              "Le service %s a été supprimé, il n'est plus enregistré comme service Windows.")
TAV_RESSOURCE(ServiceControlManager, RS_EstArrete_S,
              "Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et "
              "recommencer l'opération ou redémarrer Windows.")
TAV_RESSOURCE(ServiceControlManager, RS_EnDemarrage_S,
              "Le service %s est en cours de démarrage ...")
TAV_RESSOURCE(ServiceControlManager, RS_EnArret_S, "Le service %s est en cours d'arrêt ...")
TAV_RESSOURCE(ServiceControlManager, RS_Lance_S, "Le service %s est lancé ...")
TAV_RESSOURCE(ServiceControlManager, RS_EnRedemarrage_S,
              "Le service %s est en cours de redémarrage ...")
TAV_RESSOURCE(ServiceControlManager, RS_VaEtreSuspendu_S, "Le service %s va être suspendu ...")
TAV_RESSOURCE(ServiceControlManager, RS_EstSuspendu_S, "Le service %s est suspendu ...")
TAV_RESSOURCE(ServiceControlManager, RS_GestionnaireInjoignable,
              "Le gestionnaire de services de l'utilisateur est injoignable.")
TAV_RESSOURCE(ServiceControlManager, RS_ServiceInexistant,
              "Le service spécifié n'existe pas en tant que service installé.")
TAV_RESSOURCE(ServiceControlManager, RS_ServiceNonDemarre, "Le service n'a pas été démarré.")

namespace {

// Written in front of the title at installation and required by ListerServicesOrlek; changing it
// would hide the units already installed from the listing and from the group removal.
const QString PrefixeTitre = QStringLiteral("Orlek - ");
// Serves when the unit's state gives a time-out of 0.
constexpr uint32_t DelaiParDefautMs = 10000;

QString NomUnite(const QString &AIdent) { return AIdent + QStringLiteral(".service"); }

// Never returns, so callers go on after a test without an else branch. AContexte names the step
// that failed.
[[noreturn]] void Lever(uint32_t ACode, const QString &ATexte, const QString &AContexte) {
    throw Exception(Format(ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
                           ACode, ATexte, AContexte));
}

// Covers the characters below 0x20, tab and line breaks included, and 0x7F.
bool ContientControle(const QString &ATexte) {
    for (const QChar c : ATexte)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

// A value of a unit file: "%" would be a specifier.
QString ValeurUnite(const QString &ATexte) {
    return QString(ATexte).replace(QLatin1Char('%'), QStringLiteral("%%"));
}

// One word of ExecStart in systemd's quoting; "$" would expand a variable.
QString MotCommande(const QString &AMot) {
    QString mot = ValeurUnite(AMot);
    // Backslashes are doubled first: a"b becomes a\"b. In the other order the backslash added
    // before the quote would be doubled in turn, and the quote would close the word early.
    mot.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('$'), QStringLiteral("$$"));
    return u'"' + mot + u'"';
}

// Returns the first line that starts with the key and its equals sign, whatever the section, and
// an empty string when there is none. Because the match is at the start of the line, "Description"
// does not pick up the X- key that ends with the same word. The doubled percent signs are undone
// (100%% gives 100%), but the quoting of ExecStart stays, for CheminProgramme to read.
QString Valeur(const QString &AContenu, const QString &ACle) {
    for (const QString &ligne : AContenu.split(QLatin1Char('\n'))) {
        const QString l = ligne.trimmed();
        if (l.startsWith(ACle + u'='))
            return l.mid(ACle.size() + 1).replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return {};
}

// Any other word, such as "inactive" or "failed", counts as stopped, so a crashed unit reads the
// same as one stopped on request.
uint32_t EtatUnite(const TypeEtatUnite &AEtat) {
    if (AEtat.Actif == QLatin1String("active")) return 4;
    if (AEtat.Actif == QLatin1String("activating")) return 2;
    if (AEtat.Actif == QLatin1String("deactivating")) return 3;
    if (AEtat.Actif == QLatin1String("reloading")) return 5;
    return 1;
}

// A disabled or static unit can still be started by hand, hence manual; a masked one cannot be
// started at all. Words not listed here give 5, unknown.
uint32_t ModeDemarrage(const TypeEtatUnite &AEtat) {
    if (AEtat.EtatFichier == QLatin1String("enabled")) return 2;
    if (AEtat.EtatFichier == QLatin1String("disabled") ||
        AEtat.EtatFichier == QLatin1String("static"))
        return 3;
    if (AEtat.EtatFichier == QLatin1String("masked")) return 4;
    return 5;
}

void AttendreUneSeconde() {
    TPtr<IAttente> attente;
    // The wait registered by the application is preferred; the blocking one serves a process that
    // registered none.
    if (!TSingletonDictionnaireExtensions::TryGetExtension<IAttente>(attente))
        attente = TPtr<IAttente>(Creer<TAttenteBloquante>().get());
    AttendreDelai(attente, 1000);
}

// No state: never one a change asks for, nor a pending one.
constexpr uint32_t EtatIlisible = 0xFFFFFFFF;

// The state, 0 when the unit is gone, AIlisible when the manager cannot tell; one reading of
// the unit's state, without the rest of its information (its program's version among them).
uint32_t LireEtatService(const QString &AIdent, uint32_t AIlisible,
                         TypeEtatUnite *AEtat = nullptr) {
    TGestionnaireUnites &gestionnaire = GestionnaireUnites();
    QString contenu;
    // A missing file alone decides that the service is gone, before the manager is asked. AEtat is
    // then left as it was, so a caller that polls keeps the details of its previous reading.
    if (!gestionnaire.LireFichier(NomUnite(AIdent), contenu)) return 0;
    TypeEtatUnite etat;
    const bool lu = gestionnaire.LireEtat(NomUnite(AIdent), etat);
    if (AEtat) *AEtat = etat;
    return lu ? EtatUnite(etat) : AIlisible;
}

// Disables the unit, removes its file and reloads; the unit's file must exist.
bool Desinstaller(const QString &AIdent, TErreurGestionnaireUnites &AErreur) {
    TGestionnaireUnites &gestionnaire = GestionnaireUnites();
    TErreurGestionnaireUnites ignoree;
    // A failure to disable does not stop the removal, and its error goes to a separate object so
    // that AErreur describes only the steps that decide the result.
    gestionnaire.Desactiver(NomUnite(AIdent), ignoree);
    // The manager is reloaded only once the file is gone; a reload before that would read the unit
    // again.
    return gestionnaire.SupprimerFichier(NomUnite(AIdent), AErreur) &&
           gestionnaire.Recharger(AErreur);
}

} // namespace

QString TServiceControlManager::CheminProgramme(const QString &ALigneDeCommande) {
    if (!ALigneDeCommande.startsWith(u'"')) {
        // An unquoted Windows path may hold spaces, so it is cut after the first ".exe" in any
        // case: C:\My App\a.exe -x gives C:\My App\a.exe. Without that extension the first space
        // ends the path.
        const qsizetype exe =
            ALigneDeCommande.indexOf(QLatin1String(".exe"), 0, Qt::CaseInsensitive);
        if (exe >= 0) return ALigneDeCommande.left(exe + 4);
        return ALigneDeCommande.section(QLatin1Char(' '), 0, 0);
    }
    QString chemin;
    for (qsizetype i = 1; i < ALigneDeCommande.size(); ++i) {
        const QChar c = ALigneDeCommande.at(i);
        // Undoes the backslash escapes of MotCommande by taking the next character as it is, so an
        // escaped quote does not end the path: "/opt/a\"b" -svc gives /opt/a"b. A backslash that
        // ends the text is kept, and a missing closing quote makes the rest of the line the path.
        if (c == u'\\' && i + 1 < ALigneDeCommande.size())
            chemin += ALigneDeCommande.at(++i);
        else if (c == u'"')
            break;
        else
            chemin += c;
    }
    return chemin;
}

bool TServiceControlManager::InstallerServiceNT(const QString &AIdentifiant, const QString &ATitre,
                                                const QString &ADescription,
                                                const QString &AExecutable,
                                                const QString &AParametresLigneDeCommande,
                                                const QStringList &ADependances) {
    TGestionnaireUnites &gestionnaire = GestionnaireUnites();
    // Checked first, so that no file is written when the manager could not load it.
    if (!gestionnaire.EstJoignable()) return false;
    const QStringList parametres = DecouperLigneDeCommande(AParametresLigneDeCommande);
    // The parameters are checked after splitting, one by one, together with every other text that
    // reaches the unit file.
    QStringList textes{AIdentifiant, ATitre, ADescription, AExecutable};
    textes << parametres << ADependances;
    for (const QString &t : textes)
        if (ContientControle(t)) return false;
    // The identifier becomes a file name: a slash would point into another directory, and an empty
    // one would leave only the suffix.
    if (AIdentifiant.isEmpty() || AIdentifiant.contains(u'/')) return false;
    QStringList commande{MotCommande(AExecutable)};
    for (const QString &p : parametres) commande << MotCommande(p);
    // Comes after the caller's parameters and needs no quoting, having nothing to escape.
    commande << QStringLiteral("-svc");
    QStringList dependances;
    // A name that already ends with the suffix is kept; otherwise it is added, so "base" becomes
    // "base.service".
    for (const QString &d : ADependances)
        dependances << ValeurUnite(d.endsWith(QLatin1String(".service")) ? d : NomUnite(d));
    QString contenu = QStringLiteral("[Unit]\nDescription=") + ValeurUnite(PrefixeTitre + ATitre) +
                      QStringLiteral("\nX-OrlekDescription=") + ValeurUnite(ADescription) + u'\n';
    // After only sets the order of starting and Wants asks for the dependencies to be started, so
    // both are needed. Wants lets the service start even if a dependency fails. With no dependency
    // both keys are left out.
    if (!dependances.isEmpty()) {
        contenu += QStringLiteral("After=") + dependances.join(u' ') + u'\n';
        contenu += QStringLiteral("Wants=") + dependances.join(u' ') + u'\n';
    }
    // With these limits a program that fails as soon as it starts is launched at about 0, 60 and
    // 120 s, and the next attempt is refused. The [Install] section tells the manager where to
    // attach the unit when it is enabled.
    contenu +=
        QStringLiteral(
            "StartLimitIntervalSec=1800\nStartLimitBurst=3\n\n[Service]\nType=simple\nExecStart=") +
        commande.join(u' ') +
        QStringLiteral(
            "\nRestart=on-failure\nRestartSec=60\n\n[Install]\nWantedBy=default.target\n");
    TErreurGestionnaireUnites erreur;
    // The order matters: the manager must reload to know the new file before it can enable the
    // unit. The first failure stops the chain without undoing the earlier steps, so the file can
    // remain after a false result.
    return gestionnaire.EcrireFichier(NomUnite(AIdentifiant), contenu, erreur) &&
           gestionnaire.Recharger(erreur) && gestionnaire.Activer(NomUnite(AIdentifiant), erreur);
}

bool TServiceControlManager::DesinstallerServiceNT(const QString &AIdentService) {
    TGestionnaireUnites &gestionnaire = GestionnaireUnites();
    QString contenu;
    // Desinstaller needs an existing file; an unknown service gives false here instead.
    if (!gestionnaire.EstJoignable() || !gestionnaire.LireFichier(NomUnite(AIdentService), contenu))
        return false;
    TErreurGestionnaireUnites erreur;
    return Desinstaller(AIdentService, erreur);
}

void TServiceControlManager::DesinstallerServicesOrlek(const QString &ACritereTitre,
                                                       QString &AMessage) {
    // Indexed by the state number, from 0 (gone) to 7, so the order of the entries must follow the
    // numbering.
    static const TChaineRessource *const Lignes[] = {
        &ServiceControlManager_RS_Supprime_S,       &ServiceControlManager_RS_EstArrete_S,
        &ServiceControlManager_RS_EnDemarrage_S,    &ServiceControlManager_RS_EnArret_S,
        &ServiceControlManager_RS_Lance_S,          &ServiceControlManager_RS_EnRedemarrage_S,
        &ServiceControlManager_RS_VaEtreSuspendu_S, &ServiceControlManager_RS_EstSuspendu_S};
    QStringList lignes;
    // An empty criterion filters nothing: every service that carries the title prefix is then
    // removed.
    for (const TypeInfosServiceNT &service : ListerServicesOrlek(ACritereTitre, QString())) {
        // The result is not used, because the report line comes from the state read afterwards;
        // one refused removal does not stop the others.
        DesinstallerServiceNT(service.Ident);
        AttendreUneSeconde();
        // A unit still there whose state cannot be read reads as stopped, awaiting deletion.
        const uint32_t etat = LireEtatService(service.Ident, 1);
        // Keeps the index inside the eight entries of the table.
        if (etat < 8)
            lignes << Format(ChargerChaineRessourceTraduite(*Lignes[etat]), service.Titre);
    }
    // One line per service, or an empty message when none matched.
    AMessage = lignes.join(QStringLiteral("\r\n"));
}

bool TServiceControlManager::GetInfosServiceNT(const QString &AIdentifiantServiceNT,
                                               TypeInfosServiceNT &AInfos) {
    TGestionnaireUnites &gestionnaire = GestionnaireUnites();
    QString contenu;
    if (!gestionnaire.LireFichier(NomUnite(AIdentifiantServiceNT), contenu)) return false;
    // Clears what an earlier call left in the structure. When the unit does not exist, the
    // function has already returned and AInfos is untouched.
    AInfos = TypeInfosServiceNT();
    AInfos.Ident = AIdentifiantServiceNT;
    AInfos.Titre = Valeur(contenu, QStringLiteral("Description"));
    AInfos.Description = Valeur(contenu, QStringLiteral("X-OrlekDescription"));
    AInfos.Executable = Valeur(contenu, QStringLiteral("ExecStart"));
    const QString programme = CheminProgramme(AInfos.Executable);
    // The version is read from the file on disk, so it stays empty when the program is missing.
    if (!programme.isEmpty() && QFileInfo::exists(programme))
        AInfos.Version = VersionProduitEnTexte(programme);
    TypeEtatUnite etat;
    if (gestionnaire.LireEtat(NomUnite(AIdentifiantServiceNT), etat)) {
        AInfos.Etat = EtatUnite(etat);
        AInfos.ModeDemarrage = ModeDemarrage(etat);
    } else {
        // A unit whose state cannot be read is shown as stopped, and its start type keeps the
        // default 5, unknown.
        AInfos.Etat = 1;
    }
    return true;
}

QList<TypeInfosServiceNT> TServiceControlManager::ListerServicesOrlek(const QString &ACritereTitre,
                                                                      const QString &AFichierExe) {
    QList<TypeInfosServiceNT> resultat;
    TGestionnaireUnites &gestionnaire = GestionnaireUnites();
    if (!gestionnaire.EstJoignable()) return resultat;
    const QString exe = Majuscules(AFichierExe);
    for (const QString &fichier : gestionnaire.ListerFichiers()) {
        // Takes the suffix off by length, which relies on the listed names ending with ".service".
        const QString ident = fichier.chopped(QStringLiteral(".service").size());
        TypeInfosServiceNT infos;
        // Also skips a unit whose file disappeared between the listing and this reading.
        if (!GetInfosServiceNT(ident, infos) || !infos.Titre.startsWith(PrefixeTitre)) continue;
        // The criterion is case-sensitive and may match either the title, prefix included, or the
        // identifier.
        if (!ACritereTitre.isEmpty() && !infos.Titre.contains(ACritereTitre) &&
            !ident.contains(ACritereTitre))
            continue;
        // The comparison is on the start of the path, so a folder selects all the programs below
        // it; /opt/app also selects /opt/app2/x.
        if (!exe.isEmpty() && !Majuscules(CheminProgramme(infos.Executable)).startsWith(exe))
            continue;
        qsizetype position = 0;
        // Each service is inserted at its sorted place: with A and C already listed, B stops at
        // position 1. The strict comparison stops at an equal title, so the newcomer goes before
        // it.
        while (position < resultat.size() &&
               ComparerTexteLocale(resultat.at(position).Titre, infos.Titre,
                                   OptionComparaisonSansCasse) < 0)
            ++position;
        resultat.insert(position, infos);
    }
    return resultat;
}

bool TServiceControlManager::ChangerEtatServiceNT(const QString &AIdentService,
                                                  uint32_t AEtatDemande, uint32_t &AEtatObtenu,
                                                  uint32_t &AExitCodeSpecifique) {
    // Stays 0 unless a start fails to reach the running state.
    AExitCodeSpecifique = 0;
    TGestionnaireUnites &gestionnaire = GestionnaireUnites();
    if (!gestionnaire.EstJoignable())
        Lever(1722,
              ChargerChaineRessourceTraduite(ServiceControlManager_RS_GestionnaireInjoignable),
              QStringLiteral("OpenSCManager"));
    TypeInfosServiceNT infos;
    if (!GetInfosServiceNT(AIdentService, infos))
        Lever(1060, ChargerChaineRessourceTraduite(ServiceControlManager_RS_ServiceInexistant),
              QStringLiteral("OpenService"));
    TErreurGestionnaireUnites erreur;
    switch (AEtatDemande) {
    case 0:
        // The removal may fail without a code from the manager; 5 then stands in, so the message
        // does not show 0.
        if (!Desinstaller(AIdentService, erreur))
            Lever(erreur.Code ? erreur.Code : 5, erreur.Texte, QStringLiteral("DeleteService"));
        break;
    case 1:
        // Stopping a stopped service is an error for the caller, not a success without effect.
        if (infos.Etat == 1)
            Lever(1062, ChargerChaineRessourceTraduite(ServiceControlManager_RS_ServiceNonDemarre),
                  QStringLiteral("ControlService"));
        if (!gestionnaire.Arreter(NomUnite(AIdentService), erreur))
            Lever(erreur.Code, erreur.Texte, QStringLiteral("ControlService"));
        break;
    case 4:
        if (!gestionnaire.Demarrer(NomUnite(AIdentService), erreur))
            Lever(erreur.Code, erreur.Texte, QStringLiteral("StartService"));
        break;
    // Any other value sends no command; the code below still waits for a pending state to settle
    // and compares it.
    default: break;
    }
    // Gives the manager time to act before the first reading. Read at once, a service just asked
    // to start could still show as stopped, which is not a pending state, and the loop would end
    // there.
    AttendreUneSeconde();
    TypeEtatUnite etat;
    // A removed unit reads as 0, which matches the request to delete. An unreadable state is not
    // pending, so it ends the wait at once.
    AEtatObtenu = LireEtatService(AIdentService, EtatIlisible, &etat);
    const uint32_t debut = CompteurTicks();
    while (EstEtatEnAttente(AEtatObtenu)) {
        // Taken again at each turn, since every reading refreshes the details of the unit.
        const uint32_t delai = etat.DelaiMs ? etat.DelaiMs : DelaiParDefautMs;
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x100
        // it gives 512 ms. The test comes before the one-second wait, so the total can run
        // somewhat past the time-out.
        if (uint32_t(CompteurTicks() - debut) > delai) break;
        AttendreUneSeconde();
        AEtatObtenu = LireEtatService(AIdentService, EtatIlisible, &etat);
    }
    // The exit code explains a start that did not hold; for other requests, or a start that
    // succeeded, it stays 0.
    if (AEtatDemande == 4 && AEtatObtenu != 4) AExitCodeSpecifique = etat.CodeSortie;
    return AEtatObtenu == AEtatDemande;
}

bool TServiceControlManager::EstEtatEnAttente(uint32_t AEtat) {
    // EtatUnite does not produce 6, which is accepted here as part of the service control's
    // numbering.
    return AEtat == 2 || AEtat == 3 || AEtat == 5 || AEtat == 6;
}

QString TServiceControlManager::EtatServiceVersTexte(const TypeInfosServiceNT &AInfos) {
    // Ordered by state from 1 to 7, hence the index minus one: state 4 takes the fourth text. The
    // state 0 of a structure not yet filled, and any above 7, give an empty text.
    static const TChaineRessource *const Textes[] = {&ServiceControlManager_RS_Arrete,
                                                     &ServiceControlManager_RS_DemarrageEnCours,
                                                     &ServiceControlManager_RS_ArretEnCours,
                                                     &ServiceControlManager_RS_Demarre,
                                                     &ServiceControlManager_RS_RedemarrageEnCours,
                                                     &ServiceControlManager_RS_VaEtreSuspendu,
                                                     &ServiceControlManager_RS_Suspendu};
    return AInfos.Etat >= 1 && AInfos.Etat <= 7
               ? ChargerChaineRessourceTraduite(*Textes[AInfos.Etat - 1])
               : QString();
}

QString TServiceControlManager::ModeDemarrageVersTexte(const TypeInfosServiceNT &AInfos) {
    // ModeDemarrage yields 2 to 5 only; 0 and 1 are grouped with automatic, and 5, unknown, has no
    // text.
    switch (AInfos.ModeDemarrage) {
    case 0:
    case 1:
    case 2: return ChargerChaineRessourceTraduite(ServiceControlManager_RS_Automatique);
    case 3: return ChargerChaineRessourceTraduite(ServiceControlManager_RS_Manuel);
    case 4: return ChargerChaineRessourceTraduite(ServiceControlManager_RS_Desactive);
    default: return {};
    }
}
