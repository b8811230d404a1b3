#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/socle/ClasseFinalisable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The categories a password's characters fall in.
enum TypePwdChar : uint8_t {
    tcNum, // digit
    tcLet, // letter
    tcMin, // lower-case letter
    tcMaj, // upper-case letter
    tcSpe  // anything else
};
using TypesPwdChar = TEnsembleDe<TypePwdChar, tcNum, tcSpe>;

// A count per category; -1 means no limit.
using TypeOccurences = std::array<int32_t, 5>;
constexpr TypeOccurences OccurencesSansLimite{-1, -1, -1, -1, -1};

// Where TCustomCodage::TirageUniforme takes its words: the system's cryptographic source,
// unless a TSourceAleatoireImposee of the calling thread stands in for it, which is how the
// tests fix the logins, passwords and identifiers drawn.
class ISourceAleatoire {
public:
    virtual ~ISourceAleatoire() = default;
    virtual uint32_t Mot32() = 0;
};

// ASource serves the calling thread's draws while this lives (the previous one after).
class TSourceAleatoireImposee {
public:
    explicit TSourceAleatoireImposee(ISourceAleatoire &ASource);
    ~TSourceAleatoireImposee();
    TSourceAleatoireImposee(const TSourceAleatoireImposee &) = delete;
    TSourceAleatoireImposee &operator=(const TSourceAleatoireImposee &) = delete;

private:
    ISourceAleatoire *FPrecedente;
};

// Random strings for proposed passwords and login suffixes, and the check of a text against
// password rules. Every character is drawn from the system's cryptographic source, each
// position uniform over its alphabet: these strings are secrets.
class TCustomCodage : public TClasseNonInstanciable {
public:
    // The alphabets a character is recognised by (tcSpe has none: it is what the other four
    // leave out) and those it is drawn from, which leave out the easily confused 0, 1, i, l,
    // o, I, L, O.
    static QString AlphabetVerification(TypePwdChar ACategorie);
    static QString AlphabetGeneration(TypePwdChar ACategorie);

    // Without required categories: ANombreCaracteres draws from the pooled alphabets of
    // APossibles, each character taken out of the pool when ASansRepetition; the text stops
    // short when the pool runs dry. With required categories: each gets at least one
    // character when there is room for all, the last ones come one per category still
    // missing, and the text stops short once every required category has spent its count
    // (AOccurencesMax) or, without repetition, its alphabet.
    static QString GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition,
                                   TypesPwdChar APossibles, TypesPwdChar AObligatoires,
                                   const TypeOccurences &AOccurencesMax);
    static QString GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition,
                                   TypesPwdChar APossibles, TypesPwdChar AObligatoires);

    // True when AString obeys every rule. A character counts in each checking alphabet that
    // holds it (a letter in tcLet and in tcMin or tcMaj), any other in tcSpe; a category is
    // missing when required and absent, or when more of it than its AOccurencesMin entry (-1:
    // no limit) are found. The forbidden texts are compared whole, lower-cased. Never raises.
    static bool VerifierString(const QString &AString, int32_t ANbCaracteresMin,
                               bool ASansRepetition, TypesPwdChar AObligatoires,
                               const QStringList &AChainesInterdites,
                               const TypeOccurences &AOccurencesMin,
                               TypesPwdChar &AErrTypesManquants, bool &AErrTropCourt,
                               bool &AErrRepetitions, bool &AErrChaines);

    // A uniform integer in 0 .. ANombre - 1 from the thread's source (the cryptographic one
    // by default), by rejection so that no value is favoured; 0 when ANombre is 1 or less.
    static int32_t TirageUniforme(int32_t ANombre);
};
