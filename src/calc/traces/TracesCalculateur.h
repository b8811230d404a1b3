#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/diagnostics/Trace.h"
#include "core/options/OptionsLibrairies.h"
#include "data/base/BaseXi.h"
#include "data/transactions/InfosTransaction.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"
#include "school/types/OptionsCalcul.h"

#include <QString>
#include <QTextStream>

#include <array>
#include <cstdint>
#include <memory>

class TBaseXi;

// The calculation's trace: twenty kinds, each switched on separately and restricted by
// conditions on the values under test (course, resources, place, diagnosis), written to a
// text stream or to the debugger output. Nothing is built or written unless the libraries'
// trace.actif is set; the callers test EstTracable before they build a line.

// Bit numbers of TypeTracesCalculateur.
enum TypeTraceCalculateur : uint8_t {
    tcPoserViolation,
    tcPoserViolation2,
    tcDemiJourneesContraintes,
    tcResoluteur,
    tcProfilage,
    tcPlacementAuto,
    tcEvaluationUrgence,
    tcEvaluationContraintes,
    tcEvaluationInterdiction,
    tcEvaluationDecrementVI,
    tcEvaluationIncrementVP,
    tcEvaluationAppel,
    tcEvaluationUrgenceManuel,
    tcEvaluationProfilageManuel,
    tcEvaluationTavRessource,
    tcPoserCoursCourant,
    tcRepartitionSalles,
    tcMinimisationPermanence,
    tcCachesCliques,
    tcRepartitionCours,
};
constexpr int32_t NombreTracesCalculateur = 20;
// Bit k: kind k.
using TypeTracesCalculateur = uint32_t;
constexpr TypeTracesCalculateur MasqueTrace(TypeTraceCalculateur ATrace) {
    return TypeTracesCalculateur(1) << ATrace;
}

// The categories of conditions, in order.
enum TypeTestTraceCalculateur : uint8_t {
    ctcTestCours,
    ctcTestProfesseur,
    ctcTestClasse,
    ctcTestPartie,
    ctcTestSalle,
    ctcTestPlace,
    ctcTestDiagnostic,
};
constexpr int32_t NombreTestsTraceCalculateur = 7;
// Bit c: category c.
using TypeTestsTraceCalculateur = uint8_t;

// The filter of one kind.
class TTraceCalculateur {
public:
    explicit TTraceCalculateur(TypeTestsTraceCalculateur ATestables) : FTestables(ATestables) {}

    // No category has a condition that the values under test leave unmet.
    bool ConditionsRemplies() const { return FNOK == 0; }
    TypeTestsTraceCalculateur Testables() const { return FTestables; }
    TypeTestsTraceCalculateur NOK() const { return FNOK; }

    // The values wanted (empty: no condition), as the trace window sets them.
    const TypeListeCardinal &Conditions(TypeTestTraceCalculateur ATest) const {
        return FConditions[ATest];
    }
    void SetConditions(TypeTestTraceCalculateur ATest, const TypeListeCardinal &AValeurs);
    const TypeListeCardinal &EnTest(TypeTestTraceCalculateur ATest) const { return FEnTest[ATest]; }

    void Empiler(TypeTestTraceCalculateur ATest, uint32_t AValeur);
    // Nothing on an empty stack.
    void Depiler(TypeTestTraceCalculateur ATest);

private:
    void Reevaluer(TypeTestTraceCalculateur ATest);

    TypeTestsTraceCalculateur FNOK = 0;
    TypeTestsTraceCalculateur FTestables;
    std::array<TypeListeCardinal, NombreTestsTraceCalculateur> FConditions;
    std::array<TypeListeCardinal, NombreTestsTraceCalculateur> FEnTest;
};

// The process-wide tracer: made by the layer's start-up, freed at the end of the program.
class TTracesCalculateur {
public:
    TTracesCalculateur();

    // A few bit tests.
    bool Tracable(int32_t ATrace, bool AAussiSimulation) const {
        if (ATrace < 0 || ATrace > 31 || !(FTracesActives >> ATrace & 1) || FInhibition)
            return false;
        if (!FTraces[size_t(ATrace)]->ConditionsRemplies()) return false;
        return !FBase || AAussiSimulation || !BaseEnSimulation();
    }

    void PushCoursEnTest(TypeTracesCalculateur ATraces, uint32_t ACours) {
        Empiler(ATraces, ctcTestCours, ACours);
    }
    void PushPlaceEnTest(TypeTracesCalculateur ATraces, uint32_t APlace) {
        Empiler(ATraces, ctcTestPlace, APlace);
    }
    void PushDiagnosticEnTest(TypeTracesCalculateur ATraces, TypeDiagnostic ADiagnostic) {
        Empiler(ATraces, ctcTestDiagnostic, ADiagnostic);
    }
    // The number on the category of its genre, 0 on the three other resource categories.
    void PushRessourceEnTest(TypeTracesCalculateur ATraces, TypeGenreRessource AGenre,
                             uint32_t ANumero);
    void PopCoursEnTest(TypeTracesCalculateur ATraces) { Depiler(ATraces, ctcTestCours); }
    void PopPlaceEnTest(TypeTracesCalculateur ATraces) { Depiler(ATraces, ctcTestPlace); }
    void PopDiagnosticEnTest(TypeTracesCalculateur ATraces) { Depiler(ATraces, ctcTestDiagnostic); }
    void PopRessourceEnTest(TypeTracesCalculateur ATraces);

    // --- what the trace window sets ---
    TTraceCalculateur &Trace(TypeTraceCalculateur ATrace) { return *FTraces[ATrace]; }
    const TTraceCalculateur &Trace(TypeTraceCalculateur ATrace) const { return *FTraces[ATrace]; }
    TypeTracesCalculateur TracesActives() const { return FTracesActives; }
    void SetTracesActives(TypeTracesCalculateur ATraces) { FTracesActives = ATraces; }
    bool Inhibition() const { return FInhibition; }
    void SetInhibition(bool AInhibition) { FInhibition = AInhibition; }
    bool AvecMessageTraceCritique() const { return FAvecMessageTraceCritique; }
    void SetAvecMessageTraceCritique(bool AAvec) { FAvecMessageTraceCritique = AAvec; }
    // Owned; nil: the debugger output.
    QTextStream *Stream() const { return FStream.get(); }
    void SetStream(std::unique_ptr<QTextStream> AStream) { FStream = std::move(AStream); }
    // The base whose simulations are left out of the traces that do not ask for them
    // (nil: none); not owned.
    TBaseXi *Base() const { return FBase; }
    void SetBase(TBaseXi *ABase) { FBase = ABase; }

private:
    bool BaseEnSimulation() const;
    void Empiler(TypeTracesCalculateur ATraces, TypeTestTraceCalculateur ATest, uint32_t AValeur);
    void Depiler(TypeTracesCalculateur ATraces, TypeTestTraceCalculateur ATest);

    TBaseXi *FBase = nullptr;
    std::array<std::unique_ptr<TTraceCalculateur>, NombreTracesCalculateur> FTraces;
    TypeTracesCalculateur FTracesActives = 0;
    bool FInhibition = false;
    bool FAvecMessageTraceCritique = true;
    std::unique_ptr<QTextStream> FStream;
};

namespace DetailTraces {
extern TTracesCalculateur *GTracesCalculateur;
}

// The process-wide tracer; nil outside the layer's start-up and end.
inline TTracesCalculateur *TracesCalculateur() { return DetailTraces::GTracesCalculateur; }
// Made once by InitialiserCalc; freed by the program's end.
void InitialiserTracesCalculateur();

// False while trace.actif is clear or there is no tracer.
inline bool EstTracable(TypeTraceCalculateur ATrace, bool AAussiSimulation = false) {
    // The traces are off in every run but the developers': that path falls through.
    if (!OptionsLibrairies.trace.actif) [[likely]]
        return false;
    const TTracesCalculateur *t = DetailTraces::GTracesCalculateur;
    return t && t->Tracable(ATrace, AAussiSimulation);
}

// One line to the tracer's stream, else to the debugger output in pieces of at most 252
// characters cut after the last blank, each followed by "[+]".
void EcrireLigneTrace(const QString &ALigne);
template <class... A> void TracerLigneFormatee(const QString &AFormat, const A &...AArguments);
// With trace.actif set: while AvecMessageTraceCritique, asks first (OK or cancel; any answer
// but OK stops asking), then writes the line.
void TracerCritique(const QString &ALigne, const QString &ATitre);
// The pieces EcrireLigneTrace sends to the debugger output.
QStringList PiecesSortieDebogueur(const QString &ALigne);

// The transaction trace lines ("<Début transaction> %p", then the commit or rollback line)
// of the levels a base opens, written as calculation trace lines: the base's provider of
// transaction informations gives none while trace.actif is clear.
TCustomTraceur &TraceurCalcul();
TFournisseurInfosTransaction FournisseurInfosRollbackTrace();

// --- short labels of the trace lines ---
QString LettreGenreRessource(TypeGenreRessource AGenre);
QString LettreGenrePeriode(TypeGenrePeriode AGenre);
QString StrEnsembleCardinal(const TypeEnsembleCardinal &AEnsemble);
QString StrGenreOption(TypeGenreOption AOption);
// A kind without a short label answers its identifier.
QString StrDiagnostic(TypeDiagnostic ADiagnostic);
// The names the course constraints use.
inline QString NomTraceDiagnostic(TypeDiagnostic ADiagnostic) { return StrDiagnostic(ADiagnostic); }
inline void TracerAnomalie(const QString &ATitre, const QString &ATexte) {
    TracerCritique(ATexte, ATitre);
}

#include "core/socle/Format.h"
template <class... A> void TracerLigneFormatee(const QString &AFormat, const A &...AArguments) {
    EcrireLigneTrace(Format(AFormat, AArguments...));
}
