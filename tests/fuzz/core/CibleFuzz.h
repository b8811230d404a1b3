#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// One libFuzzer target: how it reads one input, and the seeds it starts from. Each
// target's source defines CibleFuzz; PrincipalFuzz.cpp gives libFuzzer its two entry
// points around it.
//
// An input that the reader refuses with one of the system's exceptions is a normal
// outcome. Anything else is a fault that libFuzzer keeps: a sanitizer report, an
// exception of another kind (std::bad_alloc...), a grave exception, or a round trip
// (read, write, read again, compare) that does not give back what was read.
struct TCibleFuzz {
    void (*Essayer)(const QByteArray &AOctets);
    // Inputs written by the program itself, so that the fuzzer starts from the forms the
    // reader meets; written into $TAV_FUZZ_GRAINES when that is set, and nothing is run.
    QList<QByteArray> (*Graines)();
    // The start-up of the layers above the core, when the target needs them.
    void (*Demarrer)() = nullptr;
};

extern const TCibleFuzz CibleFuzz;

// The run's own folder, in memory when the machine has one: the files a target writes at
// every input cost no disk writes there.
QString DossierFuzz();

// Stops the run on a round trip that went wrong, the two sides printed for the report.
[[noreturn]] void EchecFuzz(const char *AControle, const QByteArray &AAttendu,
                            const QByteArray &AObtenu);

inline void VerifierEgaux(const char *AControle, const QByteArray &AAttendu,
                          const QByteArray &AObtenu) {
    if (AAttendu != AObtenu) EchecFuzz(AControle, AAttendu, AObtenu);
}
inline void VerifierEgaux(const char *AControle, const QString &AAttendu, const QString &AObtenu) {
    if (AAttendu != AObtenu) EchecFuzz(AControle, AAttendu.toUtf8(), AObtenu.toUtf8());
}
inline void Verifier(const char *AControle, bool ACondition) {
    if (!ACondition) EchecFuzz(AControle, {}, {});
}

// Runs the steps after a first reading that succeeded: what the program has just written
// or read must go through again, so that a refusal there is a fault as well.
[[noreturn]] void EchecRefus(const char *AEtape, const std::exception &AErreur);
template <class F> decltype(auto) SansRefus(const char *AEtape, F &&AEtapes) {
    try {
        return std::forward<F>(AEtapes)();
    } catch (const std::exception &e) {
        EchecRefus(AEtape, e);
    }
}
