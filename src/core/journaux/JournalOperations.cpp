/*
 * Keeps events in numbered XML files, each holding a limited number of EVENT elements under
 * ROOT/EVENTS. Traced lines and events alike end in Ajouter, which loads the file with the highest
 * number or starts the next one, appends the event and saves the whole document again.
 * LireEvenements goes the other way, giving one file at a time, newest first, filtered by
 * category. Both take the journal's mutex and then the folder lock, the first against other
 * threads, the second against other writers of the folder.
 */
#include "core/journaux/JournalOperations.h"

#include "core/dates/DateHeure.h"
#include "core/journaux/EvenementJournal.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/Directory.h"
#include "core/systeme/VerrouFichier.h"
#include "core/xml/DomXml.h"

namespace {

const QString PrefixeFichier = QStringLiteral("JournalOperations_");
const QString ExtensionFichier = QStringLiteral(".xml");
const QChar SeparateurCategories = u';';

// The code units XML cannot carry become U+FFFD, so that the event is still written.
QString TexteXml(const QString &ATexte) {
    QString r = ATexte;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const char16_t c = r[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < r.size() &&
            QChar::isLowSurrogate(r[i + 1].unicode())) {
            // A valid pair is kept whole; a lone half falls through and is replaced. Each
            // replacement is one unit for one, so the length and the indices stand.
            ++i;
            continue;
        }
        const bool permis = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0xD800) ||
                            (c >= 0xE000 && c <= 0xFFFD);
        if (!permis) r[i] = QChar(0xFFFD);
    }
    return r;
}

// One shared category is enough: "A;B" passes the filter {B}. An event without categories passes
// only an empty filter. As ";" is the separator, a category must not contain it.
bool CategorieRetenue(const TPtr<IElementXml> &AEvenement, const QStringList &AFiltre) {
    if (AFiltre.isEmpty()) return true;
    const QStringList categories = AEvenement->getAttribute(QStringLiteral("CATEGORIE"))
                                       .split(SeparateurCategories, Qt::SkipEmptyParts);
    for (const QString &c : categories)
        if (AFiltre.contains(c)) return true;
    return false;
}

TPtr<INoeudXml> CreerDocumentVide(const TPtr<IDocumentXml> &ADocument) {
    ADocument->appendChild(ADocument->createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    const TPtr<INoeudXml> racine =
        ADocument->appendChild(ADocument->createElement(QStringLiteral("ROOT")));
    return racine->appendChild(ADocument->createElement(QStringLiteral("EVENTS")));
}

} // namespace

// The base takes only a folder and an extension from the pattern: "/x" becomes "/x/.xml". Sorting
// by number puts file 10 after file 9, on which NumeroCourant relies.
TJournalOperations::TJournalOperations(const QString &ANom, const QString &ADossier,
                                       uint32_t ALimiteMo, bool AAdministrable)
    : TCustomJournal(ANom,
                     (ADossier.endsWith(u'/') ? ADossier : ADossier + u'/') + ExtensionFichier,
                     tfjNumero, true, ALimiteMo, AAdministrable) {}

QString TJournalOperations::NomFichierNumero(int64_t ANumero) {
    return PrefixeFichier + QString::number(ANumero) + ExtensionFichier;
}

QString TJournalOperations::GetTypeContenu() { return QStringLiteral("text/xml"); }

bool TJournalOperations::EstFichierDuJournal(const QString &ANom) const {
    if (!ANom.startsWith(PrefixeFichier) || !ANom.endsWith(ExtensionFichier)) return false;
    const qsizetype longueur = ANom.size() - PrefixeFichier.size() - ExtensionFichier.size();
    // A length of 0 is a name without a number; with at most 18 digits, toLongLong cannot overflow
    // in NumeroCourant.
    if (longueur <= 0 || longueur > 18) return false;
    for (qsizetype i = 0; i < longueur; ++i) {
        const char16_t c = ANom[PrefixeFichier.size() + i].unicode();
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// The highest number present, as the list is sorted by number; 0 without a file. The folder is
// read again at each call, so files made by other writers count.
int64_t TJournalOperations::NumeroCourant() {
    const QStringList fichiers = GetListeFichiers();
    if (fichiers.isEmpty()) return 0;
    const QString nom = fichiers.last().mid(Dossier().size());
    return nom
        .mid(PrefixeFichier.size(), nom.size() - PrefixeFichier.size() - ExtensionFichier.size())
        .toLongLong();
}

QString TJournalOperations::GetNomFichierPeriode(TDateTime) {
    // The date plays no part. An empty folder gives file 1, the one Ajouter would create.
    return Dossier() + NomFichierNumero(std::max<int64_t>(NumeroCourant(), 1));
}

void TJournalOperations::AjouterEvenement(const QStringList &ACategories, int32_t AStatut,
                                          const QString &AMessage) {
    if (!GetActif()) return;
    try {
        Ajouter(ACategories, AStatut, AMessage);
    } catch (...) {
        RelancerSiGrave();
    }
}

void TJournalOperations::AjouterEvenementJournal(const QStringList &ACategories, int32_t AStatut,
                                                 const TPtr<IEvenementJournal> &AEvenement) {
    if (!GetActif() || !AEvenement) return;
    try {
        Ajouter(ACategories, AStatut, AEvenement->GetMessage(), AEvenement);
    } catch (...) {
        RelancerSiGrave();
    }
}

// The base would append bare text to an XML file; here the line becomes an information event
// without categories, which a category filter leaves out.
void TJournalOperations::EcrireLigne(const QString &ATexte) {
    Ajouter(QStringList(), StatutEvenementInformation, ATexte);
}

void TJournalOperations::Ajouter(const QStringList &ACategories, int32_t AStatut,
                                 const QString &AMessage,
                                 const TPtr<IEvenementJournal> &AEvenement) {
    const std::lock_guard<std::mutex> verrou(Verrou());
    TDirectory::CreateDirectory(Dossier());
    // Another writer of the folder that does not let go costs this event, not the caller.
    const TVerrouFichier verrouDossier(Dossier(), TVerrouFichier::vfDossier);
    if (!verrouDossier.Obtenu()) return;
    // Read under both locks: otherwise two writers could pick the same number, or one could save
    // over the other's event.
    int64_t numero = NumeroCourant();
    TPtr<IDocumentXml> document;
    TPtr<INoeudXml> evenements;
    if (numero > 0) {
        document = CreerDocumentXml();
        if (document->load(Dossier() + NomFichierNumero(numero)))
            evenements = document->selectSingleNode(QStringLiteral("/ROOT/EVENTS"));
        // A full file, or one that does not read (left as it is), passes to the next number.
        if (!evenements || evenements->selectNodes(QStringLiteral("EVENT"))->length() >=
                               EvenementsParFichierJournal) {
            // Null sends the code below to a new document: when file 4 is full, the event opens
            // file 5.
            evenements = nullptr;
            ++numero;
        }
    } else {
        numero = 1;
    }
    const QString nom = Dossier() + NomFichierNumero(numero);
    if (!evenements) {
        // Called before the save, while the file does not exist yet, since that is what triggers
        // the purge.
        PreparerFichier(nom);
        document = CreerDocumentXml();
        evenements = CreerDocumentVide(document);
    }
    const TPtr<IElementXml> e = document->createElement(QStringLiteral("EVENT"));
    e->setAttribute(QStringLiteral("CATEGORIE"), TexteXml(ACategories.join(SeparateurCategories)));
    e->setAttribute(QStringLiteral("STATUT"), QString::number(AStatut));
    e->setAttribute(QStringLiteral("MESSAGE"), TexteXml(AMessage));
    e->setAttribute(QStringLiteral("DATE"), DateTimeEnIso8601(Maintenant()));
    if (AEvenement)
        TFSSerialisationXml::SerialiserDansXml(TPtr<INoeudXml>(e.get()), AEvenement.get());
    evenements->appendChild(TPtr<INoeudXml>(e.get()));
    // Each event rewrites the whole file, so the limit on events per file also bounds the cost of
    // one addition.
    document->save(nom, QStringLiteral("UTF-8"), false);
}

void TJournalOperations::LireEvenements(TPtr<IDocumentXml> &ADocument,
                                        const QStringList &ACategories, int32_t ABloc) {
    // Stays null if anything below fails; the result is handed over only once it is complete.
    ADocument = nullptr;
    try {
        const std::lock_guard<std::mutex> verrou(Verrou());
        // Without the lock the files still read whole: each write replaces its file at once.
        const TVerrouFichier verrouDossier(Dossier(), TVerrouFichier::vfDossier);
        const QStringList fichiers = GetListeFichiers();
        const qsizetype nombre = fichiers.size();
        TPtr<IDocumentXml> document = CreerDocumentXml();
        TPtr<INoeudXml> evenements;
        // Block 0 is the newest file: with 3 files, block 0 reads index 2 and block 2 reads index
        // 0. Blocks shift by one when a new file starts between two calls.
        if (ABloc >= 0 && ABloc < nombre && document->load(fichiers[nombre - 1 - ABloc]))
            evenements = document->selectSingleNode(QStringLiteral("/ROOT/EVENTS"));
        if (evenements) {
            const TPtr<IListeNoeudsXml> liste = evenements->selectNodes(QStringLiteral("EVENT"));
            for (int32_t i = 0; i < liste->length(); ++i) {
                const TPtr<IElementXml> e = Interroger<IElementXml>(liste->item(i));
                if (!CategorieRetenue(e, ACategories)) evenements->removeChild(liste->item(i));
            }
        } else {
            // A block beyond the last, or a file that does not read: a block without events.
            document = CreerDocumentXml();
            CreerDocumentVide(document);
        }
        // Does not depend on whether this file could be read, so the caller can go on to older
        // ones. With 3 files it is true for blocks 0 and 1, false for block 2.
        const bool suivant = ABloc >= 0 && ABloc + 1 < nombre;
        const TPtr<INoeudXml> racine(document->documentElement().get());
        racine
            ->appendChild(
                TPtr<INoeudXml>(document->createElement(QStringLiteral("JOURNALSUIVANT")).get()))
            ->setTextContent(suivant ? QStringLiteral("true") : QStringLiteral("false"));
        ADocument = document;
    } catch (...) {
        RelancerSiGrave();
    }
}
