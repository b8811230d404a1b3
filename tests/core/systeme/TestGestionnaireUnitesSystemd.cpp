/*
 * Checks that writing a systemd unit file leaves it readable by its owner alone, and that it has
 * that mode from its creation. The configuration folder is redirected to a temporary one, an
 * inotify watch is set on the units folder, and the file is written twice: new, then over a wider
 * one. After each write the test looks at the attribute events, the mode, the content and the
 * folder's listing.
 */
#include "core/systeme/GestionnaireUnitesSystemd.h"

#include "core/systeme/EnvironnementTemporaire.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The files of AFd's folder whose mode, owner or link count changed since the last call.
std::string AttributsChanges(int AFd) {
    QStringList noms;
    // The records are read in place through a pointer to inotify_event, so the buffer needs that
    // type's alignment.
    alignas(inotify_event) char tampon[4096];
    // The descriptor is non-blocking: once the queue is empty, read returns -1 and the loop ends.
    // With a blocking one it would wait forever.
    for (ssize_t n; (n = ::read(AFd, tampon, sizeof tampon)) > 0;)
        for (char *p = tampon; p < tampon + n;) {
            const auto *evenement = reinterpret_cast<const inotify_event *>(p);
            if (evenement->mask & IN_ATTRIB)
                noms << QString::fromUtf8(evenement->len ? evenement->name : "");
            // Records vary in size: the name that follows the fixed part takes len bytes, padding
            // included.
            p += sizeof(inotify_event) + evenement->len;
        }
    return noms.join(u',').toStdString();
}

} // namespace

// A unit file is the owner's only, written new or over a file readable by all, whatever the
// umask; it is created so, never created wider and narrowed after.
TEST(GestionnaireUnitesSystemd, FichierDUniteReserveAuProprietaire) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    TVariablesTemporaires variables;
    variables.Definir("XDG_CONFIG_HOME", dossier.path());
    // This umask lets group and others read an ordinary new file, so the mode found later cannot
    // be owed to a strict umask.
    const mode_t masqueAvant = ::umask(022);
    TGestionnaireUnitesSystemd unites;
    const QString chemin =
        QDir(TGestionnaireUnitesSystemd::DossierUnites()).filePath(QStringLiteral("essai.service"));
    // Stops the test before anything is written if the redirection did not take, which spares the
    // user's real units.
    ASSERT_TRUE(chemin.startsWith(dossier.path()));
    // The folder has to exist before a watch can be set on it.
    ASSERT_TRUE(QDir().mkpath(TGestionnaireUnitesSystemd::DossierUnites()));
    const int surveillance = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(surveillance, 0);
    ASSERT_GE(::inotify_add_watch(surveillance,
                                  QFile::encodeName(TGestionnaireUnitesSystemd::DossierUnites()),
                                  IN_ATTRIB),
              0);
    for (const bool existant : {false, true}) {
        if (existant) ::chmod(QFile::encodeName(chemin).constData(), 0644);
        // Empties the queue, which holds the event of the chmod above in the second pass. What is
        // read after the write then comes from the write alone.
        AttributsChanges(surveillance);
        TErreurGestionnaireUnites erreur;
        EXPECT_TRUE(unites.EcrireFichier(
            QStringLiteral("essai.service"),
            QStringLiteral("[Service]\nExecStart=\"/bin/x\" \"secret\"\n"), erreur))
            << erreur.Texte.toStdString();
        EXPECT_EQ(AttributsChanges(surveillance), "") << existant;
        struct stat etat {};
        ASSERT_EQ(::stat(QFile::encodeName(chemin).constData(), &etat), 0);
        EXPECT_EQ(etat.st_mode & 07777, mode_t(0600)) << existant;
        QString contenu;
        EXPECT_TRUE(unites.LireFichier(QStringLiteral("essai.service"), contenu));
        EXPECT_TRUE(contenu.contains(QStringLiteral("\"secret\"")));
        EXPECT_EQ(unites.ListerFichiers(), QStringList{QStringLiteral("essai.service")});
        // Hidden files are listed too, so a temporary file left by the write would show.
        EXPECT_EQ(
            QDir(TGestionnaireUnitesSystemd::DossierUnites()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("essai.service")});
    }
    ::close(surveillance);
    ::umask(masqueAvant);
}
