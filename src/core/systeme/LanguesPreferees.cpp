#include "core/systeme/LanguesPreferees.h"

#include "core/texte/RestrictionsApiWindows.h"

#include <QMutex>

namespace {

constexpr uint16_t GFrancais = 0x040C;

struct TLangue {
    const char *Nom;
    uint16_t Identifiant;
};

// The languages of the countries the family is distributed in, and their neighbours; a
// language alone stands for its main country.
constexpr TLangue GLangues[] = {
    {"ar", 0x0401},    {"ar_MA", 0x1801}, {"de", 0x0407},    {"de_AT", 0x0C07}, {"de_CH", 0x0807},
    {"de_DE", 0x0407}, {"en", 0x0409},    {"en_CA", 0x1009}, {"en_GB", 0x0809}, {"en_US", 0x0409},
    {"es", 0x0C0A},    {"es_ES", 0x0C0A}, {"fr", 0x040C},    {"fr_BE", 0x080C}, {"fr_CA", 0x0C0C},
    {"fr_CH", 0x100C}, {"fr_FR", 0x040C}, {"fr_MA", 0x380C}, {"it", 0x0410},    {"it_CH", 0x0810},
    {"it_IT", 0x0410}, {"nl", 0x0413},    {"nl_BE", 0x0813}, {"nl_NL", 0x0413}, {"pt", 0x0816},
    {"pt_BR", 0x0416}, {"pt_PT", 0x0816},
};

uint16_t Chercher(const QString &ANom) {
    for (const TLangue &l : GLangues)
        if (ANom == QLatin1String(l.Nom)) return l.Identifiant;
    return 0;
}

// Written on the main thread, read by every thread.
QMutex GVerrou;
TListeLangues GLanguesProcessus;
// Where the platform lacks the process-wide setting: the process's list, each language
// followed by its primary language.
TListeLangues GPairesProcessus;

thread_local TListeLangues GLanguesThread;

void AjouterSansRepetition(TListeLangues &AListe, const TListeLangues &AAjout) {
    for (uint16_t l : AAjout)
        if (!AListe.contains(l)) AListe.append(l);
}

} // namespace

uint16_t IdentifiantLangue(const QString &ANomLocale) {
    QString nom = ANomLocale.section(u'.', 0, 0).section(u'@', 0, 0);
    nom.replace(u'-', u'_');
    const QString langue = nom.section(u'_', 0, 0).toLower();
    const QString pays = nom.section(u'_', 1, 1).toUpper();
    if (!pays.isEmpty())
        if (const uint16_t l = Chercher(langue + u'_' + pays)) return l;
    return Chercher(langue);
}

TListeLangues LanguesUtilisateur() {
    QStringList noms = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    for (const char *v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString n = qEnvironmentVariable(v);
        if (!n.isEmpty()) {
            noms << n;
            break;
        }
    }
    TListeLangues r;
    for (const QString &n : noms)
        if (const uint16_t l = IdentifiantLangue(n)) AjouterSansRepetition(r, {l});
    return r;
}

uint16_t LangueParDefautUtilisateur() {
    const TListeLangues l = LanguesUtilisateur();
    return l.isEmpty() ? GFrancais : l.first();
}

QString ListeVersMui(const TListeLangues &ALangues) {
    QString r;
    for (uint16_t l : ALangues)
        r += QStringLiteral("%1").arg(l, 4, 16, QLatin1Char('0')).toUpper() + QChar(0);
    if (ALangues.isEmpty()) r += QChar(0);
    return r + QChar(0);
}

TListeLangues MuiVersListe(const QString &ATexte, int ANombre) {
    TListeLangues r;
    for (int i = 0; i < ANombre && 5 * i + 4 <= ATexte.size(); ++i) {
        bool ok = false;
        const uint16_t l = uint16_t(ATexte.mid(5 * i, 4).toUInt(&ok, 16));
        if (ok) r.append(l);
    }
    return r;
}

void DefinirLanguesThread(const TListeLangues &ALangues) { GLanguesThread = ALangues; }

void DefinirLanguesProcessus(const TListeLangues &ALangues) {
    if (RestrictionsApiWindows.PreferencesLinguistiquesProcessus) {
        const QMutexLocker verrou(&GVerrou);
        GLanguesProcessus = ALangues;
        return;
    }
    {
        const QMutexLocker verrou(&GVerrou);
        GPairesProcessus.clear();
        for (uint16_t l : ALangues) GPairesProcessus << l << uint16_t(l & 0x3FF);
    }
    DefinirLanguesThread(ALangues);
}

TListeLangues LireLanguesThread() { return GLanguesThread; }

TListeLangues LanguesPreferees() {
    TListeLangues r = GLanguesThread;
    TListeLangues paires;
    {
        const QMutexLocker verrou(&GVerrou);
        AjouterSansRepetition(r, GLanguesProcessus);
        paires = GPairesProcessus;
    }
    AjouterSansRepetition(r, LanguesUtilisateur());
    if (r.isEmpty()) {
        const uint16_t l = LangueParDefautUtilisateur();
        r = {l, uint16_t(l & 0x3FF)};
    }
    if (!RestrictionsApiWindows.PreferencesLinguistiquesProcessus) r = paires + r;
    return r;
}
