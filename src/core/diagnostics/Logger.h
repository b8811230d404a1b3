#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <memory>

class QIODevice;

// Line loggers: a logger builds lines (prefixes, then appended texts and numbers) and hands
// them to a storage, which keeps or sends them. A logger and its storage belong to one thread
// at a time.

// Where a logger's text goes: text appended to the current line, the end of a line, and
// clearing everything kept.
class TStorage {
public:
    TStorage() = default;
    TStorage(const TStorage &) = delete;
    TStorage &operator=(const TStorage &) = delete;
    virtual ~TStorage();

    virtual void Ecrire(const QString &ATexte) = 0;
    virtual void TerminerLigne() = 0;
    virtual void Effacer() = 0;
};

// Keeps the current line (the pending text) and hands it on with Flush when it ends.
class TStringStorage : public TStorage {
public:
    void Ecrire(const QString &ATexte) override { FTexte += ATexte; }
    void TerminerLigne() override;
    void Effacer() override { FTexte.clear(); }
    const QString &Texte() const { return FTexte; }

protected:
    // Where an ended line goes; FTexte is emptied afterwards. Nowhere here.
    virtual void Flush() {}

    QString FTexte;
};

// Forwards everything to two storages, which it owns.
class TDualStorage : public TStorage {
public:
    TDualStorage(std::unique_ptr<TStorage> APremier, std::unique_ptr<TStorage> ASecond);
    ~TDualStorage() override;

    void Ecrire(const QString &ATexte) override;
    void TerminerLigne() override;
    void Effacer() override;
    TStorage &Premier() const { return *FPremier; }
    TStorage &Second() const { return *FSecond; }

private:
    std::unique_ptr<TStorage> FPremier;
    std::unique_ptr<TStorage> FSecond;
};

// Drops everything.
class TNilStorage : public TStorage {
public:
    void Ecrire(const QString &) override {}
    void TerminerLigne() override {}
    void Effacer() override {}
};

// Appends each ended line to a stream in UTF-8 without byte-order mark, with CR LF, in one
// write. A write the stream does not take whole raises EWriteError. Clearing empties a file
// or a buffer.
class TUTF8StreamStorage : public TStringStorage {
public:
    // With AProprietaire the storage frees the stream (which closes it).
    TUTF8StreamStorage(QIODevice *AFlux, bool AProprietaire);
    ~TUTF8StreamStorage() override;

    void Effacer() override;
    QIODevice *Flux() const { return FFlux; }

protected:
    void Flush() override;

private:
    QIODevice *FFlux;
    bool FProprietaire;
};

// Sends each ended line to the debugger output (TraceDebogueur).
class TStockageSortieDebogueur : public TStringStorage {
protected:
    void Flush() override;
};

// Appends each ended line to a string list that the caller keeps alive; clearing empties it.
class TStringListStorage : public TStringStorage {
public:
    explicit TStringListStorage(QStringList &ALignes) : FLignes(ALignes) {}
    void Effacer() override;

protected:
    void Flush() override { FLignes.append(FTexte); }

private:
    QStringList &FLignes;
};

// A line logger over its storage (owned). Every operation answers the logger, so that calls
// chain: L.ad_(u"suite :").ad_(42).adln(43). While the logger is inactive, nothing is
// written (prefixes are still pushed and popped).
//
// Loggers are freed with Free() (the nil logger survives it); a line still open then is
// ended first, so that no text is lost.
class TLogger {
public:
    explicit TLogger(std::unique_ptr<TStorage> AStorage);
    TLogger(const TLogger &) = delete;
    TLogger &operator=(const TLogger &) = delete;

    // Appends to the current line; a new line starts with the prefixes, in the order pushed.
    TLogger &ad(const QString &ATexte);
    // The text, or the number in decimal (a double in the general form with up to 15
    // significant digits and the locale's decimal separator), then one blank.
    TLogger &ad_(const QString &ATexte);
    TLogger &ad_(int32_t AValeur);
    TLogger &ad_(uint32_t AValeur);
    TLogger &ad_(double AValeur);
    // Appends, then ends the line (an empty line still gets the prefixes).
    TLogger &adln();
    TLogger &adln(const QString &ATexte);
    TLogger &adln(int32_t AValeur);
    // Format (core/text/Format.h) of the template and the arguments, as one ended line; the
    // template is not read while the logger is inactive.
    TLogger &adfln(const QString &AFormat, const QVariantList &AArguments);
    template <class... A> TLogger &adfln(const QString &AFormat, const A &...AArguments) {
        return adfln(AFormat, QVariantList{QVariant::fromValue(AArguments)...});
    }
    TLogger &PushPrefixe(const QString &APrefixe);
    // Nothing when no prefix is pushed.
    TLogger &PopPrefixe();
    // Empties the storage; the next text starts a new line.
    TLogger &Clear();

    bool EstActif() const { return FActif; }
    void SetActif(bool AActif);
    TStorage &Storage() const { return *FStorage; }

    // The system's destructor.
    void Free();

protected:
    // ASourd: the logger ignores every call (the nil logger).
    TLogger(std::unique_ptr<TStorage> AStorage, bool ASourd);
    virtual ~TLogger();

private:
    void TerminerLigne();

    std::unique_ptr<TStorage> FStorage;
    QStringList FPrefixes;
    bool FLigneOuverte = false;
    bool FActif = true;
    bool FSourd = false;
};

// Owned loggers are held by this pointer, which frees them with Free().
struct TLibererLogger {
    void operator()(TLogger *ALogger) const { ALogger->Free(); }
};
using TLoggerPossede = std::unique_ptr<TLogger, TLibererLogger>;

// Writes to the debugger output.
class TDebugLogger : public TLogger {
public:
    TDebugLogger();
};

// Writes its lines into a file in UTF-8 as they end; freeing the logger closes the file. The
// file is created, or emptied when it exists; with AAjouter an existing file is appended to.
// A file that cannot be opened raises EFOpenError with the system's reason.
class TFileLogger : public TLogger {
public:
    explicit TFileLogger(const QString &ANomFichier);
    TFileLogger(bool AAjouter, const QString &ANomFichier);
};

// Writes its lines into a string list that the caller keeps alive.
class TStringListLogger : public TLogger {
public:
    explicit TStringListLogger(QStringList &ALignes);
};

// Discards everything. There is one instance: Create() always answers it, Free() leaves it
// in place, and its memory is never returned. Any thread may use it.
class TNilLogger : public TLogger {
public:
    static TNilLogger *Create();

private:
    TNilLogger();
    ~TNilLogger() override;
};

// The nil logger.
TLogger *NilLogger();
