/*
 * Writes diagnostic lines to a locked file or to a memory buffer, and returns each entry as
 * written. Paragraph titles, attributes and formatted texts all end up in the single-string
 * TracerChaine, which numbers, dates, indents, encodes and writes the entry, then calls the change
 * event. TTraceurTexte only moves the indentation around those calls. The default tracer is one
 * shared object, made on first demand and deleted by a finalizer registered at that moment.
 */
#include "core/diagnostics/Trace.h"

#include "core/socle/ClasseFinalisable.h"
#include "core/socle/Format.h"
#include "core/systeme/Directory.h"
#include "core/systeme/DossierSpecial.h"
#include "core/systeme/DossiersXdg.h"
#include "core/systeme/Path.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <sys/file.h>

namespace {

TCustomTraceur *GTraceurParDefaut = nullptr;

const QString GFinDeLigne = QStringLiteral("\r\n");

std::unique_ptr<QIODevice> EnMemoire() {
    auto b = std::make_unique<QBuffer>();
    b->open(QIODevice::ReadWrite);
    return b;
}

// Appends to the file; the lock keeps other tracers from writing it at the same time,
// readers are not stopped.
std::unique_ptr<QIODevice> OuvrirFichier(const QString &ANomFichier) {
    auto f = std::make_unique<QFile>(ANomFichier);
    // This mode creates a missing file and keeps the content of an existing one. Unbuffered: a
    // line reaches the system at once instead of waiting in the program.
    if (!f->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return nullptr;
    // LOCK_NB makes a second tracer fail at once instead of waiting for the first. Moving to the
    // end protects the earlier lines, and a non-zero position there also tells TracerChaine that
    // no byte-order mark is due.
    if (flock(f->handle(), LOCK_EX | LOCK_NB) != 0 || !f->seek(f->size())) return nullptr;
    return f;
}

} // namespace

TCustomTraceur::TCustomTraceur(const QString &ANomFichier) {
    if (!ANomFichier.isEmpty()) FStream = OuvrirFichier(ANomFichier);
    // Reached for an empty name and for a file that could not be opened or locked. FStream is
    // therefore never null afterwards, which TracerChaine and Effacer rely on.
    if (!FStream) FStream = EnMemoire();
}

TCustomTraceur::~TCustomTraceur() = default;

// ADossierSpecial counts only on the call that creates the tracer; later calls return the existing
// one whatever they pass.
TCustomTraceur *TCustomTraceur::TraceurParDefaut(IDossierSpecial *ADossierSpecial) {
    if (!GTraceurParDefaut) {
        QString nom;
        if (ADossierSpecial) {
            nom = ADossierSpecial->GetDossierApplication() + QStringLiteral("TraceurParDefaut.log");
        } else {
            const QString dossier = TPath::Make(DossierEtatUtilisateur(), NomDossierFamille);
            // Opening a file does not create its folder; without the folder the tracer would fall
            // back to memory.
            TDirectory::CreateDirectory(dossier);
            nom = TPath::Make(dossier, QFileInfo(TPath::CheminExecutable()).completeBaseName() +
                                           QStringLiteral(".log"));
        }
        GTraceurParDefaut = new TCustomTraceur(nom);
        TClasseFinalisable::EnregistrerFinaliseur(&LibererTraceurParDefaut);
    }
    return GTraceurParDefaut;
}

void TCustomTraceur::LibererTraceurParDefaut() { delete std::exchange(GTraceurParDefaut, nullptr); }

void TCustomTraceur::SetIndentation(int32_t AIndentation) {
    FIndentation = std::max(AIndentation, 0);
}

void TCustomTraceur::SetTailleIndent(int32_t ATailleIndent) {
    FTailleIndent = std::clamp(ATailleIndent, 1, 8);
}

QString TCustomTraceur::TracerDebutParagraphe(const QString &, const QString &ANomParagraphe) {
    return TracerChaine(ANomParagraphe);
}

QString TCustomTraceur::TracerChaine(const QString &AChaine) {
    if (!FActif || AChaine.isEmpty()) return {};
    // Counts entries, not physical lines: a text with inner line breaks takes one number. Effacer
    // does not restart the count.
    ++FLigneCourante;
    QString t;
    if (FAvecNumerosDeLigne) t = Format(QStringLiteral("[ %5d ] "), qint64(FLigneCourante));
    if (FAvecDateEtHeure)
        t += QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy HH:mm:ss")) +
             QStringLiteral(" | ");
    if (FIndentation > 0) {
        const QString blancs(qsizetype(FIndentation) * FTailleIndent, u' ');
        // Inner CR LF breaks are indented too, so a block stays aligned: at level 1 with 2 blanks,
        // "a" CR LF "b" becomes "  a" CR LF "  b". Only the first line carries the number and the
        // time.
        t += blancs + QString(AChaine).replace(GFinDeLigne, GFinDeLigne + blancs) + GFinDeLigne;
    } else {
        t += AChaine + GFinDeLigne;
    }
    QByteArray octets = t.toUtf8();
    // Position 0 means an empty output, new or just cleared. The mark goes to the stream only, not
    // into the text returned or given to the event.
    if (FStream->pos() == 0) octets.prepend("\xEF\xBB\xBF");
    FStream->write(octets);
    if (FOnTraceChangeEvent) FOnTraceChangeEvent(this, t);
    return t;
}

QString TCustomTraceur::TracerChaine(const QString &AFormat, const QVariantList &AArguments) {
    return TracerChaine(Format(AFormat, AArguments));
}

QString TCustomTraceur::TracerFinParagraphe(const QString &) { return {}; }

QString TCustomTraceur::TracerAttribut(const QString &ANomAttribut, const QString &AValeur) {
    return TracerChaine(ANomAttribut + QStringLiteral(" = ") + AValeur);
}

void TCustomTraceur::Effacer() {
    if (auto *f = dynamic_cast<QFile *>(FStream.get()))
        f->resize(0);
    else if (auto *b = dynamic_cast<QBuffer *>(FStream.get()))
        b->buffer().clear();
    // Clearing the byte array does not move the buffer's position. From 0 the next entry starts
    // the output again, with its byte-order mark.
    FStream->seek(0);
}

QString TTraceurTexte::TracerDebutParagraphe(const QString &ATypeParagraphe,
                                             const QString &ANomParagraphe) {
    const QString t = TCustomTraceur::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
    // Raised after the title, which stays at the outer level, and raised even when nothing was
    // written, so that each begin still matches its end.
    SetIndentation(Indentation() + 1);
    return t;
}

QString TTraceurTexte::TracerFinParagraphe(const QString &ATypeParagraphe) {
    // An end without a begin leaves the level at 0, since SetIndentation clamps it.
    SetIndentation(Indentation() - 1);
    return TCustomTraceur::TracerFinParagraphe(ATypeParagraphe);
}

QString TracerDebutParagraphe(TCustomTraceur *ATraceur, const QString &ATypeParagraphe,
                              const QString &ANomParagraphe) {
    return ATraceur ? ATraceur->TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe) : QString();
}

QString TracerChaine(TCustomTraceur *ATraceur, const QString &AChaine) {
    return ATraceur ? ATraceur->TracerChaine(AChaine) : QString();
}

QString TracerChaine(TCustomTraceur *ATraceur, const QString &AFormat,
                     const QVariantList &AArguments) {
    return ATraceur ? ATraceur->TracerChaine(AFormat, AArguments) : QString();
}

QString TracerFinParagraphe(TCustomTraceur *ATraceur, const QString &ATypeParagraphe) {
    return ATraceur ? ATraceur->TracerFinParagraphe(ATypeParagraphe) : QString();
}

QString TracerAttribut(TCustomTraceur *ATraceur, const QString &ANomAttribut,
                       const QString &AValeur) {
    return ATraceur ? ATraceur->TracerAttribut(ANomAttribut, AValeur) : QString();
}
