#include "data/net/InfosVerrouFichier.h"

#include "data/net/NetBase.h"

#include "core/reseau/IdentiteMachine.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/Disques.h"
#include "core/texte/Encodage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {
// A name of 15 characters and its line end fit many times over: the rest of a larger file
// is not read.
constexpr qint64 TailleLueMaximale = 4096;
} // namespace

QString TInfosVerrouFichier::NomFichierInfosVerrouDe(const QString &ANomBase) {
    if (ANomBase.isEmpty()) return {};
    const QString complet = QFileInfo(ANomBase).absoluteFilePath();
    const qsizetype barre = complet.lastIndexOf(u'/');
    const qsizetype point = complet.lastIndexOf(u'.');
    return (point > barre + 1 ? complet.left(point) : complet) + QStringLiteral(".ivb");
}

QString TInfosVerrouFichier::NomPoste() {
    try {
        return NomHoteMachine().left(15);
    } catch (const Exception &) {
        RelancerSiGrave();
        return {};
    }
}

QString TInfosVerrouFichier::NomFichierInfosVerrou() const {
    return FBase ? NomFichierInfosVerrouDe(FBase->NomFichierBase()) : QString();
}

void TInfosVerrouFichier::EnregistrerPosteVerrou() {
    const QString nom = NomFichierInfosVerrou();
    if (nom.isEmpty() || TKvPartition::EstDisqueAmovible(nom, FRacineSysfs)) return;
    SupprimerFichierInfosVerrou();
    QByteArray ligne = EncodageDePageDeCode(0)->Encoder(NomPoste());
    ligne += "\r\n";
    // Written whole or not at all: a reader never sees half a name. The file is renamed over
    // the name itself, so a link planted there by someone else is replaced, never followed.
    QTemporaryFile fichier(nom + QStringLiteral(".XXXXXX"));
    if (!fichier.open() || fichier.write(ligne) != ligne.size() || !fichier.flush()) return;
    // Others read it to learn who holds the base.
    fichier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther);
    fichier.close();
    if (::rename(QFile::encodeName(fichier.fileName()).constData(),
                 QFile::encodeName(nom).constData()) != 0)
        return;
    fichier.setAutoRemove(false);
    FFichierEcrit = nom;
}

QString TInfosVerrouFichier::LirePosteVerrou(int32_t ALigne) const {
    if (ALigne < 0) return {};
    QFile fichier(NomFichierInfosVerrou());
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    const QByteArray octets = fichier.read(TailleLueMaximale);
    QList<QByteArray> lignes = octets.split('\n');
    // A final line end does not start another line.
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    if (ALigne >= lignes.size()) return {};
    QByteArray ligne = lignes[ALigne];
    if (ligne.endsWith('\r')) ligne.chop(1);
    return EncodageDePageDeCode(0)->Decoder(ligne);
}

void TInfosVerrouFichier::SupprimerFichierInfosVerrou() {
    if (FFichierEcrit.isEmpty()) return;
    QFile::remove(FFichierEcrit);
    FFichierEcrit.clear();
}
