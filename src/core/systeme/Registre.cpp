#include "core/systeme/Registre.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/DossiersXdg.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <memory>

TAV_RESSOURCE(Registre, RS_EcritureImpossible_S, "Impossible d'enregistrer les paramètres dans %s")

namespace {

// QSettings reads "/" and "\" in a name as separators of groups: both are escaped, with
// "%" itself, so that a name (a full path, for instance) stays one name.
QString Echapper(const QString &ANom) {
    QString r;
    r.reserve(ANom.size());
    for (const QChar c : ANom) {
        if (c == u'%' || c == u'/' || c == u'\\')
            r += u'%' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            r += c;
    }
    return r;
}

QString CleQSettings(const QString &ACle, const QString &ANom) {
    QStringList parties;
    for (const QString &p : ACle.split(u'\\', Qt::SkipEmptyParts)) parties << Echapper(p);
    parties << Echapper(ANom);
    return parties.join(u'/');
}

std::unique_ptr<QSettings> Ouvrir(TypeRacineRegistre ARacine) {
    return std::make_unique<QSettings>(TRegistreOrlek::NomFichier(ARacine), QSettings::IniFormat);
}

void Enregistrer(TypeRacineRegistre ARacine, QSettings &AParametres) {
    AParametres.sync();
    if (AParametres.status() != QSettings::NoError)
        throw ERegistreErreur(
            Format(ChargerChaineRessourceTraduite(Registre_RS_EcritureImpossible_S),
                   TRegistreOrlek::NomFichier(ARacine)));
}

} // namespace

QString TRegistreOrlek::NomFichier(TypeRacineRegistre ARacine) {
    const QString dossier =
        ARacine == rrMachine ? DossierConfigurationMachine() : DossierConfigurationUtilisateur();
    return dossier + u'/' + NomDossierFamille + QStringLiteral("/Registre.ini");
}

bool TRegistreOrlek::LireChaine(TypeRacineRegistre ARacine, const QString &ACle,
                                const QString &ANom, QString &AValeur) {
    const QVariant v = Ouvrir(ARacine)->value(CleQSettings(ACle, ANom));
    if (!v.isValid()) return false;
    AValeur = v.toString();
    return true;
}

bool TRegistreOrlek::LireEntier(TypeRacineRegistre ARacine, const QString &ACle,
                                const QString &ANom, int64_t &AValeur) {
    const QVariant v = Ouvrir(ARacine)->value(CleQSettings(ACle, ANom));
    bool ok = false;
    const qlonglong n = v.toString().toLongLong(&ok);
    if (ok) AValeur = n;
    return ok;
}

void TRegistreOrlek::EcrireChaine(TypeRacineRegistre ARacine, const QString &ACle,
                                  const QString &ANom, const QString &AValeur) {
    const auto p = Ouvrir(ARacine);
    p->setValue(CleQSettings(ACle, ANom), AValeur);
    Enregistrer(ARacine, *p);
}

void TRegistreOrlek::EcrireEntier(TypeRacineRegistre ARacine, const QString &ACle,
                                  const QString &ANom, int64_t AValeur) {
    const auto p = Ouvrir(ARacine);
    p->setValue(CleQSettings(ACle, ANom), qlonglong(AValeur));
    Enregistrer(ARacine, *p);
}

bool TRegistreOrlek::SupprimerValeur(TypeRacineRegistre ARacine, const QString &ACle,
                                     const QString &ANom) {
    const auto p = Ouvrir(ARacine);
    const QString cle = CleQSettings(ACle, ANom);
    if (!p->contains(cle)) return false;
    p->remove(cle);
    Enregistrer(ARacine, *p);
    return true;
}
