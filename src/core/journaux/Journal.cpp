/*
 * Writes text lines to one file per period and limits the size of the journal's folder, while a
 * dictionary finds live journals by name. A traced line passes from Tracer through the virtual
 * EcrireLigne to AjouterAuFichier, which takes the lock, asks for the current file name, prepares
 * the file and appends. The purge runs only when that file does not exist yet, so the limit can be
 * exceeded while a file grows. The mutex is not recursive: code that already holds it must not
 * call AjouterAuFichier.
 */
#include "core/journaux/Journal.h"

#include "core/dates/DateHeure.h"
#include "core/serialisation/FormateurTexte.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/systeme/Directory.h"
#include "core/systeme/Path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

TAV_RESSOURCE(Journal, RS_ModeleRelatif_S,
              "Le modèle de fichier d'un journal doit être un chemin complet : \"%s\"")

namespace {

constexpr int64_t OctetsParMo = 1048576;

// The number that ends a name before its extension; -1 without one.
int64_t NumeroFinal(const QString &ANom, qsizetype ALongueurExtension) {
    const qsizetype fin = ANom.size() - ALongueurExtension;
    qsizetype debut = fin;
    while (debut > 0 && ANom[debut - 1].isDigit() && ANom[debut - 1].unicode() < 128) --debut;
    // Any 18 digits fit in an int64_t; a longer run counts as no number. With the extension
    // ".log", "Trace12.log" gives 12 and "Trace.log" gives -1, which sorts first.
    if (debut == fin || fin - debut > 18) return -1;
    return ANom.mid(debut, fin - debut).toLongLong();
}

} // namespace

TCustomJournal::TCustomJournal(const QString &ANom, const QString &AModeleFichier,
                               TypeTriFichiersJournal ATri, bool AActif, uint32_t ALimiteMo,
                               bool AAdministrable)
    : TObjetInterfacable(true), FNom(ANom), FTri(ATri), FLimiteMo(ALimiteMo), FActif(AActif),
      FAdministrable(AAdministrable),
      FCache(std::make_unique<TCacheFormateurFichierTexte>(QString())) {
    // A relative folder would be the current folder's, wherever the program was started.
    if (!AModeleFichier.startsWith(u'/'))
        throw EArgumentException(
            Format(ChargerChaineRessourceTraduite(Journal_RS_ModeleRelatif_S), AModeleFichier));
    const qsizetype separateur = AModeleFichier.lastIndexOf(u'/');
    FDossier = AModeleFichier.left(separateur + 1);
    const QString nomFichier = AModeleFichier.mid(separateur + 1);
    const qsizetype point = nomFichier.lastIndexOf(u'.');
    if (point >= 0) FExtension = nomFichier.mid(point);
    // Registration comes last, so a refused pattern leaves no pointer to a half-built journal in
    // the dictionary.
    TDictionnaireJournaux::Ajouter(this);
}

// Defined here, where TCacheFormateurFichierTexte is a complete type, which the unique_ptr needs
// to delete it.
TCustomJournal::~TCustomJournal() = default;

void TCustomJournal::Destroy() {
    // The dictionary holds bare pointers, so the journal leaves it before its parts are released.
    TDictionnaireJournaux::Enlever(this);
    FCache.reset();
    TObjetInterfacable::Destroy();
}

void TCustomJournal::Tracer(const QString &ATexte) {
    if (!FActif) return;
    try {
        EcrireLigne(ATexte);
    } catch (...) {
        // A journal never disturbs its caller: the line is lost.
        RelancerSiGrave();
    }
}

QString TCustomJournal::GetTypeContenu() { return QStringLiteral("text/plain"); }

QString TCustomJournal::GetNomFichierCourant() { return GetNomFichierPeriode(Maintenant()); }

bool TCustomJournal::EstFichierDuJournal(const QString &ANom) const {
    return ANom.endsWith(FExtension);
}

QStringList TCustomJournal::GetListeFichiers() {
    if (FDossier.isEmpty()) return {};
    QStringList noms;
    const QStringList entrees = QDir(FDossier).entryList(QDir::Files | QDir::Hidden);
    for (const QString &n : entrees)
        if (EstFichierDuJournal(n)) noms << n;
    if (FTri == tfjNumero) {
        const qsizetype ext = FExtension.size();
        std::sort(noms.begin(), noms.end(), [ext](const QString &A, const QString &B) {
            // Numbers are compared as values, so 9 comes before 10; equal numbers fall back on the
            // name, which keeps the order definite.
            const int64_t na = NumeroFinal(A, ext), nb = NumeroFinal(B, ext);
            return na != nb ? na < nb : A < B;
        });
    } else {
        std::sort(noms.begin(), noms.end());
    }
    for (QString &n : noms) n.prepend(FDossier);
    return noms;
}

void TCustomJournal::EcrireLigne(const QString &ATexte) { AjouterAuFichier(ATexte); }

void TCustomJournal::AjouterAuFichier(const QString &ATexte) {
    const std::lock_guard<std::mutex> verrou(FVerrou);
    const QString nom = GetNomFichierCourant();
    PreparerFichier(nom);
    FCache->GetFormateur(nom)->WriteString(ATexte);
}

// Must run under Verrou(): it replaces the cache and takes no lock itself.
void TCustomJournal::PreparerFichier(const QString &ANomFichier) {
    TDirectory::CreateDirectory(QFileInfo(ANomFichier).absolutePath());
    if (QFileInfo::exists(ANomFichier)) return;
    // The cache may still hold a file of that name that was deleted meanwhile.
    FCache = std::make_unique<TCacheFormateurFichierTexte>(QString());
    Purger();
}

void TCustomJournal::Purger() {
    if (FLimiteMo == 0) return;
    const int64_t limite = int64_t(FLimiteMo) * OctetsParMo;
    const QStringList fichiers = GetListeFichiers();
    int64_t total = 0;
    // With a limit of 2 MiB and files of 1, 1.5 and 1 MiB, oldest first, the total reads 1, then
    // 2.5, then 3.5: the newest stays and the other two go. The total never falls, so once the
    // limit is passed no older file is spared.
    for (qsizetype i = fichiers.size() - 1; i >= 0; --i) {
        total += QFileInfo(fichiers[i]).size();
        if (total > limite) QFile::remove(fichiers[i]);
    }
}

QHash<QString, QList<TCustomJournal *>> *TDictionnaireJournaux::FJournaux = nullptr;

TPtr<IAdministrationJournal> TDictionnaireJournaux::Journal(const QString &ANom) {
    if (!FJournaux) return {};
    const auto it = FJournaux->constFind(ANom);
    if (it == FJournaux->cend()) return {};
    // The latest journal registered under the name. The list is not empty here, as Enlever erases
    // an entry along with its last journal.
    return TPtr<IAdministrationJournal>(it->last());
}

QStringList TDictionnaireJournaux::Noms() {
    if (!FJournaux) return {};
    QStringList noms = FJournaux->keys();
    noms.sort();
    return noms;
}

void TDictionnaireJournaux::Ajouter(TCustomJournal *AJournal) {
    if (!FJournaux) {
        FJournaux = new QHash<QString, QList<TCustomJournal *>>;
        EnregistrerClasse<TDictionnaireJournaux>();
    }
    (*FJournaux)[AJournal->GetNom()].append(AJournal);
}

void TDictionnaireJournaux::Enlever(TCustomJournal *AJournal) {
    if (!FJournaux) return;
    const auto it = FJournaux->find(AJournal->GetNom());
    if (it == FJournaux->end()) return;
    it->removeOne(AJournal);
    if (it->isEmpty()) FJournaux->erase(it);
}

// The pointer is nulled as well, so a journal destroyed later finds no dictionary and Enlever
// returns at once.
void TDictionnaireJournaux::Finaliser() { delete std::exchange(FJournaux, nullptr); }
