/*
 * Archives a school base into the configured directory, when due through Sauvegarder or on demand
 * through ArchiverManuellement. Both pass a list of report lines to Archiver, which builds the
 * file, logs the outcome, signals a failure to the base's subscriber and prunes old archives as it
 * leaves. What is known of existing archives comes from their file names through Archives, which
 * feeds the choice of the previous archive, the check for today and the pruning. The settings are
 * read from the block of the task, to which the object stays tied from construction until Destroy.
 */
#include "school/taches/ArchivageBaseCP.h"

#include "school/taches/OutilsTaches.h"
#include "school/taches/ServicesSauvegardeArchivage.h"
#include "school/taches/TacheArchivageCP.h"

#include "school/parametres/ParametresCPArchivage.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"

#include "core/dates/DateHeure.h"
#include "core/journaux/JournalOperations.h"
#include "core/objets/MessageSimple.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

TAV_RESSOURCE(ArchivageBaseCP, RS_TitreArchivage, "Archivage en cours")
TAV_RESSOURCE(ArchivageBaseCP, RS_RepertoireIntrouvable,
              "Le répertoire d'archivage n'a pas été trouvé : l'archivage a échoué !")
TAV_RESSOURCE(ArchivageBaseCP, RS_CreationRepertoireImpossible_S,
              "Impossible de créer ou d'accéder au sous-répertoire d'archivage '%s'.")
TAV_RESSOURCE(ArchivageBaseCP, RS_EchecArchivage, "Echec archivage")
TAV_RESSOURCE(ArchivageBaseCP, RS_SuccesArchivage, "Succès archivage")

namespace {

const QString CategorieArchivage = QStringLiteral("ARCHIVAGE");
const QString CategorieHistorique = QStringLiteral("HIST");
constexpr uint32_t DelaiMessageEchec = 5000; // ms

QString TexteDateHeure(TDateTime ADate, const QString &AFormat) {
    return DateTimeEnQDateTime(ADate).toString(AFormat);
}

// The milliseconds of a duration in days, as the format "z" writes them.
QString Millisecondes(TDateTime ADuree) {
    // Only the part below one second is kept, without its sign: a gap of 1.5 s gives 1500 ms and
    // is written "500".
    const double ms = std::round(std::fabs(ADuree) * 86400000.0);
    return QString::number(int64_t(std::fmod(ms, 1000.0)));
}

QString Aujourdhui() { return TexteDateHeure(Maintenant(), QStringLiteral("dd/MM/yyyy")); }

} // namespace

TArchivageBaseCP::TArchivageBaseCP(TTacheArchivageCP *ATache,
                                   const TPtr<IInstanciateurProgression> &AInstanciateur,
                                   const TPtr<IAdminJournalEvenement> &AJournal,
                                   bool AElaguerAutresBases)
    : TObjetInterfacable(true), FTache(ATache), FInstanciateur(AInstanciateur), FJournal(AJournal),
      FElaguerAutresBases(AElaguerAutresBases) {
    if (FTache) FTache->AjouterSauvegardable(this);
}

void TArchivageBaseCP::Destroy() {
    // The task must forget this object before it goes away. Clearing FTache then sends the other
    // methods down their early returns.
    if (FTache) FTache->RetirerSauvegardable(this);
    FTache = nullptr;
    TObjetInterfacable::Destroy();
}

void TArchivageBaseCP::Journaliser(const QString &ACategorie, int32_t AStatut,
                                   const QString &AMessage) {
    if (FJournal) FJournal->AjouterEvenement({ACategorie}, AStatut, AMessage);
}

QString TArchivageBaseCP::Repertoire() const {
    return FTache && FTache->Bloc() ? FTache->Bloc()->GetParametres().RepertoireArchivage
                                    : QString();
}

QString TArchivageBaseCP::NomBase() const {
    TNetBase *base = FTache ? FTache->NetBase() : nullptr;
    // Only the last extension is dropped: "college.nord.xyz" gives "college.nord". The result has
    // to equal the prefix found in archive names, or the base would not recognise its own
    // archives.
    return base ? QFileInfo(base->NomFichierSansRepertoire()).completeBaseName() : QString();
}

void TArchivageBaseCP::SignalerEchecArchivage(const QString &ADate) {
    TPtr<IAbonneEvenementSauvegardeArchivage> abonne;
    // A base without a subscriber is not an error: the failure then appears only in the journals
    // and the report.
    if (FTache && FTache->BaseXi() && FTache->BaseXi()->TryGetExtension(abonne))
        abonne->EchecArchivage(ADate);
}

void TArchivageBaseCP::Sauvegarder() {
    if (!FTache || !FTache->Bloc()) return;
    // Holds a reference to this object until the method returns, in case a call below releases the
    // last other one.
    const TPtr<TArchivageBaseCP> garde(this);
    QStringList rapport{QStringLiteral("TArchivageBase.Sauvegarder > ARCHIVAGE"),
                        TexteParametres(QStringLiteral("PARAMETRES DE L'ARCHIVAGE"))};
    // The report is written by a destructor so that the early return for inactive archiving, or an
    // exception, still logs it. It is declared after rapport, and so runs while the list still
    // exists.
    struct TFin {
        QStringList &Rapport;
        ~TFin() {
            Rapport << QStringLiteral("TArchivageBase.Sauvegarder > FIN");
            JournaliserEvenement(CategorieArchivage, StatutEvenementInformation,
                                 Rapport.join(QStringLiteral("\r\n")));
        }
    } fin{rapport};
    // A copy, taken before ModifierParametres is called: the due date tested at the end must be
    // the one that triggered this run, not the next one.
    const TypeParametresArchivage p = FTache->Bloc()->GetParametres();
    if (!p.ArchivageActif) return;
    const TDateTime maintenant = Maintenant();
    // This test only feeds the report. A run that comes too early is noted as a problem here, and
    // the last condition of the method keeps it from archiving.
    if (maintenant < p.DateProchainArchivage)
        rapport << QStringLiteral("(Problème) Now = DateProchainArchivage - ") +
                       Millisecondes(p.DateProchainArchivage - maintenant);
    else
        rapport << QStringLiteral("(OK) Now = DateProchainArchivage + ") +
                       Millisecondes(maintenant - p.DateProchainArchivage);
    rapport << QStringLiteral("DateProchainArchivage = ") +
                   TexteDateHeure(p.DateProchainArchivage, QStringLiteral("dd/MM/yyyy hh:mm:ss:z"));
    // Today's date plus the time of day of HeureArchivage, whose whole days are dropped. With now
    // at 45000.75 and an hour of 0.5, the first candidate 45000.5 is past and becomes 45001.5;
    // with an hour of 0.875 it stays at 45000.875. A time equal to now also moves on, so the
    // result is strictly in the future.
    TDateTime prochaine =
        std::floor(maintenant) + (p.HeureArchivage - std::floor(p.HeureArchivage));
    while (prochaine <= maintenant) prochaine += 1;
    rapport << TexteParametres(QStringLiteral("PARAMETRES DU PROCHAIN ARCHIVAGE "));
    TPtr<IServiceArchivage> service;
    // The next date is handed over before archiving starts, so an archive that fails or raises
    // does not hold back the schedule. The other settings go back as they were read.
    if (FTache->BaseXi() && FTache->BaseXi()->TryGetExtension(service))
        service->ModifierParametres(EstArchivageDodudadiv(), p.ArchivageActif, p.OptionsArchivage,
                                    p.HeureArchivage, p.NombreArchivesMax, p.RepertoireArchivage,
                                    prochaine, p.AvecPhoto, p.AvecDocJoint, p.AvecLettreEnvoyee);
    // Nothing is archived before the due date, although the next one has already been computed.
    if (p.DateProchainArchivage <= maintenant && !Archiver(rapport))
        AfficherMessageSimpleAvecDelai(
            ChargerChaineRessourceTraduite(ArchivageBaseCP_RS_RepertoireIntrouvable), QString(),
            DelaiMessageEchec, 3, BoutonMessageOK, 0, 0, 0);
}

void TArchivageBaseCP::ArchiverManuellement() {
    const TPtr<TArchivageBaseCP> garde(this);
    QStringList rapport{QStringLiteral("SauvegarderManuellement")};
    struct TFin {
        QStringList &Rapport;
        ~TFin() {
            // Logged as a warning, where the scheduled run logs its report as information.
            JournaliserEvenement(CategorieArchivage, StatutEvenementAvertissement,
                                 Rapport.join(QStringLiteral("\r\n")));
        }
    } fin{rapport};
    // Neither ArchivageActif nor the due date is consulted, and the schedule is left as it is. The
    // result is dropped because Archiver has already logged it.
    Archiver(rapport);
}

bool TArchivageBaseCP::Archiver(QStringList &ARapport) {
    if (!FTache || !FTache->Bloc() || !FTache->NetBase()) return false;
    // Pruning runs on every exit below, a failed one included. As the first of these locals it is
    // destroyed last, once the new archive is in place or the old one restored, and after the
    // waiting window is gone. The catch is needed because an exception leaving a destructor would
    // end the process.
    struct TElagage {
        TArchivageBaseCP *Archivage;
        ~TElagage() {
            try {
                Archivage->GestionAnciennesArchives();
            } catch (...) {
                // Pruning never hides the archive's own outcome.
            }
        }
    } elagage{this};
    const QString repertoire = FTache->Bloc()->GetParametres().RepertoireArchivage;
    // mkpath also succeeds when the directory already exists, so only an empty or unreachable path
    // fails.
    if (repertoire.isEmpty() || !QDir().mkpath(repertoire)) {
        const QString ligne = Format(
            ChargerChaineRessourceTraduite(ArchivageBaseCP_RS_CreationRepertoireImpossible_S),
            repertoire);
        ARapport << ligne;
        SignalerEchecArchivage(Aujourdhui());
        Journaliser(CategorieHistorique, StatutEvenementErreur, ligne);
        Journaliser(CategorieArchivage, StatutEvenementErreur, ligne);
        return false;
    }
    // Only the file name proposed by NomArchive is kept; the folder is always the configured one.
    const QString archive =
        QDir(repertoire)
            .filePath(QFileInfo(NomArchive(FTache->NetBase()->NomFichierBase())).fileName());
    // The archive's own name is excluded: a file of the same minute is about to be set aside and
    // cannot serve as the previous archive. The result is empty for a first archive.
    const QString derniere = DerniereArchive(QFileInfo(archive).fileName());
    const QString precedente = derniere.isEmpty() ? QString() : QDir(repertoire).filePath(derniere);
    const QString echec = ChargerChaineRessourceTraduite(ArchivageBaseCP_RS_EchecArchivage);
    const QString succes = ChargerChaineRessourceTraduite(ArchivageBaseCP_RS_SuccesArchivage);
    const TFenetrePatienceTemporaire patience(
        FInstanciateur.get(), ChargerChaineRessourceTraduite(ArchivageBaseCP_RS_TitreArchivage));
    QString erreur;
    // A build that fails leaves no partial archive, which pruning would count in place of a
    // good one; an archive of the same minute comes back as it was.
    const QString ecartee = archive + QStringLiteral(".ecartee");
    const bool existait = QFileInfo::exists(archive);
    if (existait) {
        // QFile::rename does not overwrite, so a file left by an interrupted run has to go first.
        QFile::remove(ecartee);
        // A refused rename fills erreur, which skips the build and so keeps the existing archive
        // from being overwritten.
        if (!QFile::rename(archive, ecartee)) erreur = archive;
    }
    const bool construite = erreur.isEmpty() && ConstruireArchive(archive, precedente, erreur);
    if (construite) {
        if (existait) QFile::remove(ecartee);
    } else if (!existait || QFileInfo::exists(ecartee)) {
        QFile::remove(archive);
        if (existait) QFile::rename(ecartee, archive);
    }
    if (!construite) {
        SignalerEchecArchivage(Aujourdhui());
        const QString ligne = Format(QStringLiteral("%s (%s) - %s)"), echec, erreur, archive);
        ARapport << ligne;
        Journaliser(CategorieHistorique, StatutEvenementErreur, ligne);
        Journaliser(CategorieArchivage, StatutEvenementErreur,
                    echec + QStringLiteral(" : ") + archive + QStringLiteral(" - ") + ligne);
    } else {
        ARapport << succes + u'-' + archive;
        Journaliser(CategorieArchivage, StatutEvenementInformation,
                    succes + QStringLiteral(" : ") + archive);
    }
    // Also true after a failed build, which has been signalled and logged above. False is kept for
    // a missing task, block or base and for an unusable directory, so the scheduled run shows its
    // directory message only then.
    return true;
}

QList<QPair<QString, TypeInfosArchive>> TArchivageBaseCP::Archives() const {
    QList<QPair<QString, TypeInfosArchive>> r;
    const QString repertoire = Repertoire();
    if (repertoire.isEmpty()) return r;
    const QDir dossier(repertoire);
    // Subfolders are not visited. A name that does not decompose is skipped, which also keeps
    // pruning from ever deleting that file.
    for (const QString &nom : dossier.entryList(QDir::Files | QDir::Hidden)) {
        QString prefixe, suffixe;
        TDateTime date = 0;
        if (DecomposerNomArchive(nom, prefixe, suffixe, date))
            r.append({prefixe, {dossier.filePath(nom), date}});
    }
    return r;
}

// The names are compared exactly: on a file system where case matters, "college_..." is
// another base's archive.
QString TArchivageBaseCP::DerniereArchive(const QString &AExclue) const {
    const QString base = NomBase();
    QString meilleure;
    TDateTime date = 0;
    for (const auto &[prefixe, infos] : Archives()) {
        const QString nom = QFileInfo(infos.NomFichierComplet).fileName();
        if (prefixe != base || nom == AExclue) continue;
        // The first match is taken whatever its date; after that only a strictly later one
        // replaces it, so among equal dates the first listed wins.
        if (meilleure.isEmpty() || infos.Date > date) {
            meilleure = nom;
            date = infos.Date;
        }
    }
    return meilleure;
}

bool TArchivageBaseCP::AucuneArchiveAujourdhui() const {
    const QString base = NomBase();
    const double aujourdhui = std::floor(Maintenant());
    // Dropping the fraction compares days alone: an archive dated 45000.1 counts as today's when
    // now is 45000.9.
    for (const auto &[prefixe, infos] : Archives())
        if (prefixe == base && std::floor(infos.Date) == aujourdhui) return false;
    return true;
}

// Only this base's archives are pruned to NombreArchivesMax; another prefix, a different
// case included, is another base's and keeps the other-bases limit (0: never pruned).
void TArchivageBaseCP::GestionAnciennesArchives() {
    if (!FTache || !FTache->Bloc()) return;
    const int32_t maximum = FTache->Bloc()->GetParametres().NombreArchivesMax;
    const QString base = NomBase();
    QHash<QString, QList<TypeInfosArchive>> groupes;
    for (const auto &[prefixe, infos] : Archives()) groupes[prefixe].append(infos);
    // Other bases are limited to their newest archive only when the option is on and this base has
    // archives of its own, at least maximum of them. With a maximum of 5 and 4 archives here, the
    // others are left whole.
    const int32_t autres =
        FElaguerAutresBases && groupes.contains(base) && groupes.value(base).size() >= maximum ? 1
                                                                                               : 0;
    for (auto it = groupes.begin(); it != groupes.end(); ++it) {
        const int32_t garder = it.key() == base ? maximum : autres;
        QList<TypeInfosArchive> &groupe = it.value();
        // A limit of 0 or less means no pruning, for this base as well as for the others.
        if (garder <= 0 || garder >= groupe.size()) continue;
        // Newest first, so the files from position garder onward are the oldest: with 7 archives
        // and a limit of 5, positions 5 and 6 are deleted.
        std::stable_sort(
            groupe.begin(), groupe.end(),
            [](const TypeInfosArchive &A, const TypeInfosArchive &B) { return A.Date > B.Date; });
        for (qsizetype i = garder; i < groupe.size(); ++i)
            QFile::remove(groupe.at(i).NomFichierComplet);
    }
}

QString TArchivageBaseCP::TexteParametres(const QString &ATitre) const {
    if (!FTache || !FTache->Bloc()) return {};
    // Read afresh from the block at each call, so the text shows the settings as they stand at
    // that moment.
    const TypeParametresArchivage p = FTache->Bloc()->GetParametres();
    const QString ligne = QStringLiteral("\r\n");
    QString texte =
        QStringLiteral("--------------") + ATitre + QStringLiteral("----------------") + ligne +
        QStringLiteral("          Heure archivage         : ") +
        TexteDateHeure(p.HeureArchivage, QStringLiteral("hh:mm:ss:z")) + ligne +
        QStringLiteral("          Date prochain archivage : ") +
        QLocale().toString(DateTimeEnQDateTime(p.DateProchainArchivage), QLocale::ShortFormat) +
        ligne + QStringLiteral("          Repertoire archivage    : ") + p.RepertoireArchivage +
        ligne + QStringLiteral("          Nombre d'archives      : ") +
        QString::number(p.NombreArchivesMax);
    // The inactive mark wraps the text built so far; the closing rule is added after it in both
    // cases.
    if (!p.ArchivageActif) texte = QStringLiteral("          ARCHIVAGE INACTIF + (") + texte + u')';
    return texte + ligne + QStringLiteral("------------------------------");
}
