/*
 * Writes log lines through a chain of two layers. TLogger decides what is written, puts the
 * prefixes at the start of a line and tracks whether a line is open; its TStorage decides where
 * the text goes. The ad methods add to the open line, and the adln methods end it, which makes a
 * TStringStorage flush its text. The small logger classes only choose a storage. A deaf logger,
 * the state of TNilLogger, stays inactive for good.
 */
#include "core/diagnostics/Logger.h"

#include "core/diagnostics/Debogueur.h"
#include "core/serialisation/Flux.h"
#include "core/socle/Format.h"
#include "core/texte/Conversions.h"
#include "core/texte/FluxTexte.h"

#include <QBuffer>
#include <QFileDevice>

TStorage::~TStorage() = default;

void TStringStorage::TerminerLigne() {
    // Flush needs the text of the line, so clearing comes after it.
    Flush();
    FTexte.clear();
}

// Takes ownership of both storages; neither may be null, as the calls are passed on without a
// test. The first is served before the second, and an exception from the first keeps the call from
// reaching the second.
TDualStorage::TDualStorage(std::unique_ptr<TStorage> APremier, std::unique_ptr<TStorage> ASecond)
    : FPremier(std::move(APremier)), FSecond(std::move(ASecond)) {}

TDualStorage::~TDualStorage() = default;

void TDualStorage::Ecrire(const QString &ATexte) {
    FPremier->Ecrire(ATexte);
    FSecond->Ecrire(ATexte);
}

void TDualStorage::TerminerLigne() {
    FPremier->TerminerLigne();
    FSecond->TerminerLigne();
}

void TDualStorage::Effacer() {
    FPremier->Effacer();
    FSecond->Effacer();
}

TUTF8StreamStorage::TUTF8StreamStorage(QIODevice *AFlux, bool AProprietaire)
    : FFlux(AFlux), FProprietaire(AProprietaire) {}

TUTF8StreamStorage::~TUTF8StreamStorage() {
    // A stream that is not owned is left open for its owner and must outlive the writing.
    if (FProprietaire) delete FFlux;
}

void TUTF8StreamStorage::Flush() {
    const QByteArray octets = (FTexte + QStringLiteral("\r\n")).toUtf8();
    // The count is compared in UTF-8 bytes, not characters, so a partial write raises as well as a
    // failed one.
    if (FFlux->write(octets) != octets.size()) LeverErreurEcritureFlux();
}

void TUTF8StreamStorage::Effacer() {
    TStringStorage::Effacer();
    if (auto *fichier = qobject_cast<QFileDevice *>(FFlux)) {
        // Cutting the file does not move the write position; without the seek, the next line would
        // land at the old offset behind a gap. Devices that are neither file nor buffer keep what
        // was already sent.
        if (!fichier->resize(0) || !fichier->seek(0)) LeverErreurEcritureFlux();
    } else if (auto *tampon = qobject_cast<QBuffer *>(FFlux)) {
        tampon->buffer().clear();
        tampon->seek(0);
    }
}

void TStockageSortieDebogueur::Flush() { TraceDebogueur(FTexte); }

void TStringListStorage::Effacer() {
    TStringStorage::Effacer();
    FLignes.clear();
}

TLogger::TLogger(std::unique_ptr<TStorage> AStorage) : TLogger(std::move(AStorage), false) {}

TLogger::TLogger(std::unique_ptr<TStorage> AStorage, bool ASourd)
    : FStorage(std::move(AStorage)), FActif(!ASourd), FSourd(ASourd) {}

TLogger::~TLogger() = default;

void TLogger::Free() {
    // The deaf logger is a shared instance, so callers can free whichever logger they hold without
    // destroying it for others. The others delete themselves, must come from new and must not be
    // used afterwards.
    if (FSourd) return;
    // The end of the open line may fail (a full disk): the logger goes all the same.
    try {
        // TerminerLigne is called directly because adln does nothing once the logger is inactive,
        // and an open line must still be ended.
        if (FLigneOuverte) TerminerLigne();
    } catch (...) {
        delete this;
        throw;
    }
    delete this;
}

TLogger &TLogger::ad(const QString &ATexte) {
    if (!FActif) return *this;
    if (!FLigneOuverte) {
        FLigneOuverte = true;
        // Prefixes are written once per line, at its first text, even when that text is empty.
        for (const QString &prefixe : FPrefixes) FStorage->Ecrire(prefixe);
    }
    FStorage->Ecrire(ATexte);
    return *this;
}

TLogger &TLogger::ad_(const QString &ATexte) { return ad(ATexte + u' '); }

TLogger &TLogger::ad_(int32_t AValeur) { return ad_(QString::number(AValeur)); }

TLogger &TLogger::ad_(uint32_t AValeur) { return ad_(QString::number(AValeur)); }

TLogger &TLogger::ad_(double AValeur) { return ad_(DoubleEnTexteLocale(AValeur)); }

void TLogger::TerminerLigne() {
    // Reset before the storage is called: if that call raises, the line counts as closed and Free
    // does not try to end it again.
    FLigneOuverte = false;
    FStorage->TerminerLigne();
}

TLogger &TLogger::adln() { return adln(QString()); }

TLogger &TLogger::adln(const QString &ATexte) {
    if (!FActif) return *this;
    // Even an empty text goes through ad, so a blank line still carries its prefixes.
    ad(ATexte);
    TerminerLigne();
    return *this;
}

TLogger &TLogger::adln(int32_t AValeur) { return adln(QString::number(AValeur)); }

TLogger &TLogger::adfln(const QString &AFormat, const QVariantList &AArguments) {
    // Tested here too, so that an inactive logger does not pay for the formatting.
    if (!FActif) return *this;
    return adln(Format(AFormat, AArguments));
}

TLogger &TLogger::PushPrefixe(const QString &APrefixe) {
    // An inactive logger still records prefixes, which keeps pushes and pops paired when it is
    // switched on in between. A prefix pushed while a line is open shows from the next line. The
    // deaf logger stores none, or its shared list could grow for the whole run.
    if (!FSourd) FPrefixes.append(APrefixe);
    return *this;
}

TLogger &TLogger::PopPrefixe() {
    // The test for an empty list lets a pop on the deaf logger, which stored no prefix, pass
    // without effect.
    if (!FPrefixes.isEmpty()) FPrefixes.removeLast();
    return *this;
}

TLogger &TLogger::Clear() {
    if (FSourd) return *this;
    // The open line is abandoned with the rest, so the next text starts a line with its prefixes.
    // The prefix list itself is kept, and an inactive logger is cleared too.
    FLigneOuverte = false;
    FStorage->Effacer();
    return *this;
}

void TLogger::SetActif(bool AActif) {
    if (!FSourd) FActif = AActif;
}

TDebugLogger::TDebugLogger() : TLogger(std::make_unique<TStockageSortieDebogueur>()) {}

namespace {

std::unique_ptr<TStorage> StockageFichier(bool AAjouter, const QString &ANomFichier) {
    // Appending to a file that does not exist falls back to creating it.
    const bool ajouter = AAjouter && QFile::exists(ANomFichier);
    auto fichier = std::make_unique<TFichierTexte>(ANomFichier, ajouter ? TModeFichier::Ecriture
                                                                        : TModeFichier::Creer);
    // Moves to the end so that new lines follow the existing ones. The unique_ptr still owns the
    // file here and closes it if this raises.
    if (ajouter && !fichier->seek(fichier->size())) LeverErreurEcritureFlux();
    return std::make_unique<TUTF8StreamStorage>(fichier.release(), true);
}

} // namespace

TFileLogger::TFileLogger(const QString &ANomFichier) : TFileLogger(false, ANomFichier) {}

TFileLogger::TFileLogger(bool AAjouter, const QString &ANomFichier)
    : TLogger(StockageFichier(AAjouter, ANomFichier)) {}

TStringListLogger::TStringListLogger(QStringList &ALignes)
    : TLogger(std::make_unique<TStringListStorage>(ALignes)) {}

TNilLogger::TNilLogger() : TLogger(std::make_unique<TNilStorage>(), true) {}

TNilLogger::~TNilLogger() = default;

TNilLogger *TNilLogger::Create() {
    // Never freed: a reference kept anywhere stays valid to the very end of the process.
    static TNilLogger *const instance = new TNilLogger;
    return instance;
}

TLogger *NilLogger() { return TNilLogger::Create(); }
