#include "core/traduction/FichierIni.h"

#include <QFile>

QString TFichierIni::TSection::Lire(const QString &ANom, const QString &ADefaut) const {
    for (const auto &[nom, valeur] : Valeurs)
        if (nom == ANom) return valeur;
    return ADefaut;
}

TFichierIni TFichierIni::Lire(const QString &ANomFichier) {
    QFile f(ANomFichier);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray octets = f.readAll();
    if (octets.startsWith("\xEF\xBB\xBF")) octets.remove(0, 3);
    return DepuisTexte(QString::fromUtf8(octets));
}

TFichierIni TFichierIni::DepuisTexte(const QString &ATexte) {
    TFichierIni r;
    for (QString ligne : ATexte.split(u'\n')) {
        ligne = ligne.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(u';')) continue;
        if (ligne.startsWith(u'[')) {
            const qsizetype fin = ligne.indexOf(u']');
            r.FSections.append({ligne.mid(1, fin < 0 ? -1 : fin - 1).trimmed(), {}});
            continue;
        }
        const qsizetype egal = ligne.indexOf(u'=');
        if (egal < 0 || r.FSections.isEmpty()) continue;
        r.FSections.last().Valeurs.append(
            {ligne.left(egal).trimmed(), ligne.mid(egal + 1).trimmed()});
    }
    return r;
}

const TFichierIni::TSection *TFichierIni::Section(const QString &ANom) const {
    for (const TSection &s : FSections)
        if (s.Nom == ANom) return &s;
    return nullptr;
}
