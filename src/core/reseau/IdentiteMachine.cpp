/*
 * Finds the machine's short name and DNS domain from the system's host name, asking the resolver
 * only when that name has no dot. DecomposerNomMachine does the splitting on plain strings, and
 * the full-name functions join the two parts again.
 */
#include "core/reseau/IdentiteMachine.h"

#include "core/socle/ExceptionSysteme.h"

#include <climits>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

QString NomHoteMachine() {
    // The array starts zeroed and gethostname is given one byte less, so the text is terminated
    // even if the name fills the space.
    char nom[HOST_NAME_MAX + 1] = {};
    if (::gethostname(nom, sizeof nom - 1) != 0)
        throw ExceptionDerniereErreurSysteme(
            ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
            QStringLiteral("gethostname"));
    return QString::fromLocal8Bit(nom);
}

void DecomposerNomMachine(const QString &ANomHote, const QString &ANomCanonique,
                          QString &ANomMachine, QString &ADomaine) {
    const qsizetype point = ANomHote.indexOf(u'.');
    if (point >= 0) {
        ANomMachine = ANomHote.left(point);
        ADomaine = ANomHote.mid(point + 1);
        return;
    }
    ANomMachine = ANomHote;
    ADomaine.clear();
    // The length test keeps the index below in range and leaves at least one character after the
    // dot. Host "poste" with canonical "POSTE.exemple.fr" gives the domain "exemple.fr".
    if (ANomCanonique.size() > ANomHote.size() + 1 &&
        ANomCanonique.startsWith(ANomHote, Qt::CaseInsensitive) &&
        ANomCanonique[ANomHote.size()] == u'.')
        ADomaine = ANomCanonique.mid(ANomHote.size() + 1);
}

void NomMachineEtDomaine(QString &ANomMachine, QString &ADomaine) {
    const QString hote = NomHoteMachine();
    QString canonique;
    // A dotted name is split without its canonical form, so the lookup would be wasted.
    if (!hote.contains(u'.')) {
        addrinfo indications = {};
        indications.ai_flags = AI_CANONNAME;
        indications.ai_family = AF_UNSPEC;
        addrinfo *resultat = nullptr;
        if (::getaddrinfo(hote.toLocal8Bit().constData(), nullptr, &indications, &resultat) == 0) {
            // The canonical name belongs to the result list and must be copied before
            // freeaddrinfo.
            if (resultat && resultat->ai_canonname)
                canonique = QString::fromLocal8Bit(resultat->ai_canonname);
            ::freeaddrinfo(resultat);
        }
    }
    DecomposerNomMachine(hote, canonique, ANomMachine, ADomaine);
}

QString NomDNSPoste() {
    QString nom, domaine;
    NomMachineEtDomaine(nom, domaine);
    return domaine.isEmpty() ? nom : nom + u'.' + domaine;
}

QString NomCompletMachine() { return NomDNSPoste(); }
