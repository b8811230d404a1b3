#pragma once

#include "core/socle/Exceptions.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// A pattern that does not compile; the message names the position and PCRE2's reason.
TAV_EXCEPTION(EExpressionReguliere, Exception)

// A compiled PCRE2 regular expression (UTF mode, PCRE2's own character classes: \w is
// ASCII). Texts go to PCRE2 in UTF-8; what comes back is QString again.
class TExpressionReguliere {
public:
    enum TypeOption : uint32_t {
        erSansCasse = 0x1,   // case ignored
        erLigneUnique = 0x2, // "." also matches a line break
    };

    // Raises EExpressionReguliere when AMotif does not compile.
    explicit TExpressionReguliere(const QString &AMotif, uint32_t AOptions = 0);
    ~TExpressionReguliere();
    TExpressionReguliere(const TExpressionReguliere &) = delete;
    TExpressionReguliere &operator=(const TExpressionReguliere &) = delete;

    // A match anywhere in ATexte.
    bool Correspond(const QString &ATexte) const;
    // The text of every match, left to right, none overlapping.
    QStringList Correspondances(const QString &ATexte) const;
    // Every match replaced by ARemplacement, taken literally.
    QString Remplacer(const QString &ATexte, const QString &ARemplacement) const;

private:
    struct TDonnees;
    // Calls AAction(start, end) in bytes of AUtf8 for each match; stops when it answers false.
    template <class F> void Parcourir(const QByteArray &AUtf8, F AAction) const;

    std::unique_ptr<TDonnees> FDonnees;
};
