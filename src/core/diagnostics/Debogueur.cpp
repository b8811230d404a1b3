/*
 * Detects a debugger, sends it lines of text and breaks into it. TraceDebogueur hands each text to
 * the current output, whose standard form asks the kernel again for every line.
 */
#include "core/diagnostics/Debogueur.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <mutex>

namespace {

void SortieStandard(const QString &ALigne) {
    if (!DebogueurAttache()) return;
    const QByteArray octets = (ALigne + u'\n').toUtf8();
    std::fwrite(octets.constData(), 1, size_t(octets.size()), stderr);
    std::fflush(stderr);
}

// Lines come from any thread: the output is changed and called under one lock, so that
// lines never interleave.
std::mutex GVerrouSortie;
TSortieDebogueur GSortie = &SortieStandard;

} // namespace

bool DebogueurAttacheSelonStatut(const QByteArray &AStatut) {
    static const QByteArray cle("TracerPid:");
    for (const QByteArray &ligne : AStatut.split('\n')) {
        if (!ligne.startsWith(cle)) continue;
        bool ok = false;
        // The kernel writes a tab before the number, hence the trim. "TracerPid:" followed by 0 or
        // by no number means no debugger.
        const long pid = ligne.mid(cle.size()).trimmed().toLong(&ok);
        return ok && pid != 0;
    }
    return false;
}

bool DebogueurAttache() {
    QFile statut(QStringLiteral("/proc/self/status"));
    // The pseudo-file has no size: it is read to its end.
    if (!statut.open(QIODevice::ReadOnly)) return false;
    return DebogueurAttacheSelonStatut(statut.readAll());
}

TSortieDebogueur DefinirSortieDebogueur(TSortieDebogueur ASortie) {
    std::lock_guard verrou(GVerrouSortie);
    TSortieDebogueur ancienne = std::move(GSortie);
    // An empty std::function would throw when called, so GSortie always holds a callable output.
    GSortie = ASortie ? std::move(ASortie) : TSortieDebogueur(&SortieStandard);
    return ancienne;
}

void TraceDebogueur(const QString &ATexte) {
    QString ligne = ATexte;
    // Only one final line end goes, "\r\n" counting as one; inner ones stay.
    if (ligne.endsWith(u'\n')) ligne.chop(ligne.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
    std::lock_guard verrou(GVerrouSortie);
    // The output runs with the lock held, so it must not call TraceDebogueur or
    // DefinirSortieDebogueur itself.
    GSortie(ligne);
}

void PointArretDebogueur() {
    if (DebogueurAttache()) std::raise(SIGTRAP);
}
