#pragma once

#include "data/outils/TableAnonymisable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>

// A random integer from 0 to ABorne - 1 (ABorne > 0). Given by the caller, so that a test
// fixes the draws.
using TypeAleatoire = std::function<uint32_t(uint32_t ABorne)>;

class TAnonymisateurUtils {
public:
    // A random text of AChaine's length and shape: digits for digits, vowels for vowels,
    // consonants for consonants, separators and the short words (up to three characters)
    // after them kept, upper case where AChaine was not a lower-case letter. Digits only:
    // nothing but the digits changes. APreserverPremierMot keeps what comes before the end
    // of the first word ("12 Rue des Lilas" keeps "12 rue").
    static QString VersionAleatoire(const QString &AChaine, bool AUniquementLesChiffres,
                                    bool APreserverPremierMot, const TypeAleatoire &AAleatoire);
};

// Replaces the personal data of a base, in place, through the tables' adapters. Surnames are
// permuted over the pool of every people table (a former surname gets one replacement
// everywhere), first names drawn from the base's own, other names, addresses, phones and
// web addresses replaced by random texts of their shape. An adapter that raises stops the
// run, keeping what was written.
class TAnonymisateur {
public:
    // ASetEstAnonymisee: sets the base's anonymised mark.
    TAnonymisateur(std::function<void(bool)> ASetEstAnonymisee, TypeAleatoire AAleatoire);
    virtual ~TAnonymisateur() = default;

    virtual void
    AnonymiserBase(std::span<ITableNominativeAnonymisable *const> ATablesIndividus,
                   std::span<ITableNominativeAnonymisable *const> AAutresTablesNominatives,
                   ITableCoordonneesAnonymisable *ATableCoordonnees);

    // A readable report of what was replaced.
    const QStringList &Traces() const { return FTraces; }

    // The mark a name carries between its reading and its replacement.
    static constexpr char16_t Marqueur = u'\u00A5';

private:
    void AnonymiserNomsEtPrenoms(std::span<ITableNominativeAnonymisable *const> ATables);
    void AnonymiserAutresTablesNominatives(std::span<ITableNominativeAnonymisable *const> ATables);
    void AnonymiserCoordonnees(ITableCoordonneesAnonymisable &ATable);
    uint32_t Aleatoire(qsizetype ABorne) const { return FAleatoire(uint32_t(ABorne)); }

    QStringList FTraces;
    // Sorted, case ignored, each once.
    QStringList FListeDesNoms;
    QStringList FListeDesPrenoms;
    std::function<void(bool)> FSetEstAnonymisee;
    TypeAleatoire FAleatoire;
};
