/*
 * Filters and writes the calculation's trace lines. The values under test are pushed on stacks
 * held per kind and per category, each push or pop works out that category's bit in FNOK again,
 * and Tracable lets a kind through when the whole mask is zero. A finished line goes through
 * EcrireLigneTrace to the tracer's stream or, cut into pieces, to the debugger output. One
 * process-wide tracer holds the filters, the active kinds and the stream. A push and its pop must
 * see the same active kinds and the same inhibition, or the stacks go out of step.
 */
#include "calc/traces/TracesCalculateur.h"

#include "core/diagnostics/Debogueur.h"
#include "core/objets/MessageSimple.h"
#include "core/serialisation/InfoType.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/socle/TracerModule.h"
#include "data/base/BaseXi.h"

using namespace Qt::StringLiterals;

namespace DetailTraces {
TTracesCalculateur *GTracesCalculateur = nullptr;
}

namespace {

constexpr TypeTestsTraceCalculateur Bit(TypeTestTraceCalculateur ATest) {
    // The shift is done on an unsigned int and narrowed to eight bits, which holds the seven
    // categories: ctcTestPlace is 5 and gives 0x20.
    return TypeTestsTraceCalculateur(1u << ATest);
}
constexpr TypeTestsTraceCalculateur TestsRessources =
    Bit(ctcTestProfesseur) | Bit(ctcTestClasse) | Bit(ctcTestPartie) | Bit(ctcTestSalle);
// Bits 0 to 6, one for each category; a new category has to be added here as well as in
// NombreTestsTraceCalculateur.
constexpr TypeTestsTraceCalculateur TousTests = 0x7F;

// The categories the trace window offers for each kind.
constexpr TypeTestsTraceCalculateur TestablesDe(int32_t ATrace) {
    // The result is the mask stored in FTestables. For tcEvaluationContraintes it is 0x01 for the
    // course plus 0x1E for the four resources, so 0x1F. A kind that falls to the default offers no
    // category.
    switch (ATrace) {
    case tcPoserViolation:
    case tcPoserViolation2: return TousTests;
    case tcDemiJourneesContraintes:
    case tcEvaluationUrgence:
    case tcEvaluationProfilageManuel: return Bit(ctcTestCours);
    case tcEvaluationContraintes: return Bit(ctcTestCours) | TestsRessources;
    case tcEvaluationInterdiction:
    case tcEvaluationDecrementVI:
    case tcEvaluationIncrementVP:
    case tcEvaluationAppel: return Bit(ctcTestCours) | Bit(ctcTestPlace) | Bit(ctcTestDiagnostic);
    case tcEvaluationTavRessource: return Bit(ctcTestCours) | TestsRessources | Bit(ctcTestPlace);
    case tcPoserCoursCourant: return Bit(ctcTestCours) | Bit(ctcTestPlace);
    default: return 0;
    }
}

// Frees the tracer at the end of the program.
class TFinTracesCalculateur : public TClasseFinalisable {
public:
    static void Finaliser() {
        TracerModule(u"Finalisation du module UtilitaireTraceCalcul."_s);
        // The tracer owns its filters and its stream, so they go with it.
        delete DetailTraces::GTracesCalculateur;
        // Back to null, so that EstTracable answers false and a late EcrireLigneTrace takes the
        // debugger output instead of a freed object.
        DetailTraces::GTracesCalculateur = nullptr;
    }
};

} // namespace

void TTraceCalculateur::SetConditions(TypeTestTraceCalculateur ATest,
                                      const TypeListeCardinal &AValeurs) {
    FConditions[ATest] = AValeurs;
    // The values already on the stack are judged against the new conditions at once, without
    // waiting for the next push or pop.
    Reevaluer(ATest);
}

void TTraceCalculateur::Empiler(TypeTestTraceCalculateur ATest, uint32_t AValeur) {
    // No duplicate is looked for here: nested tests of the same value each add their own entry,
    // and each pop takes back one.
    FEnTest[ATest].Append(AValeur);
    Reevaluer(ATest);
}

void TTraceCalculateur::Depiler(TypeTestTraceCalculateur ATest) {
    TypeListeCardinal &pile = FEnTest[ATest];
    // A pop can come without its push, for instance when the kind was switched on between the two;
    // the count must not go below zero.
    if (pile.Count() == 0) return;
    pile.SetCount(pile.Count() - 1);
    Reevaluer(ATest);
}

// Works out one category's bit from scratch. With conditions 12 and 15 and a stack of 7 then 12,
// the bit stays clear; after a pop only 7 is left and the bit is set, which silences the kind.
void TTraceCalculateur::Reevaluer(TypeTestTraceCalculateur ATest) {
    // Cleared first, so that both early returns below mean the category is met.
    FNOK &= TypeTestsTraceCalculateur(~Bit(ATest));
    const TypeListeCardinal &conditions = FConditions[ATest];
    if (conditions.Count() == 0) return;
    const TypeListeCardinal &enTest = FEnTest[ATest];
    // The whole stack counts, not just its top: an outer value that matches keeps the category met
    // while inner ones are tested. An empty stack matches nothing, so a condition without a value
    // under test is unmet.
    for (int32_t i = 0; i < enTest.Count(); ++i)
        if (conditions.Contains(enTest.GetVal(i))) return;
    FNOK |= Bit(ATest);
}

TTracesCalculateur::TTracesCalculateur() {
    // Every slot is filled here, because Trace and the loops below dereference the filters without
    // a null test.
    for (int32_t k = 0; k < NombreTracesCalculateur; ++k)
        FTraces[size_t(k)] = std::make_unique<TTraceCalculateur>(TestablesDe(k));
}

// FBase must be set; Tracable tests it before calling.
bool TTracesCalculateur::BaseEnSimulation() const { return FBase->EstEnSimulation(); }

void TTracesCalculateur::Empiler(TypeTracesCalculateur ATraces, TypeTestTraceCalculateur ATest,
                                 uint32_t AValeur) {
    if (FInhibition) return;
    // Kinds that are switched off keep no stack up to date, which makes a push cheap when nothing
    // is traced. With ATraces 0x05 and active kinds 0x04, kind 2 alone receives the value.
    const TypeTracesCalculateur traces = ATraces & FTracesActives;
    if (!traces) return;
    for (int32_t k = 0; k < NombreTracesCalculateur; ++k)
        if (traces >> k & 1) FTraces[size_t(k)]->Empiler(ATest, AValeur);
}

void TTracesCalculateur::Depiler(TypeTracesCalculateur ATraces, TypeTestTraceCalculateur ATest) {
    // The same two tests as in Empiler, so that a pop reaches the kinds its push reached as long
    // as the settings have not changed in between.
    if (FInhibition) return;
    const TypeTracesCalculateur traces = ATraces & FTracesActives;
    if (!traces) return;
    for (int32_t k = 0; k < NombreTracesCalculateur; ++k)
        if (traces >> k & 1) FTraces[size_t(k)]->Depiler(ATest);
}

void TTracesCalculateur::PushRessourceEnTest(TypeTracesCalculateur ATraces,
                                             TypeGenreRessource AGenre, uint32_t ANumero) {
    // All four categories receive a value whatever the genre, so PopRessourceEnTest can pop all
    // four without knowing it. Class 42 pushes 0, 42, 0, 0; a genre outside these four pushes
    // zeros throughout.
    Empiler(ATraces, ctcTestProfesseur, AGenre == TypeGenreRessource::Professeur ? ANumero : 0);
    Empiler(ATraces, ctcTestClasse, AGenre == TypeGenreRessource::Classe ? ANumero : 0);
    Empiler(ATraces, ctcTestPartie, AGenre == TypeGenreRessource::PartieDivision ? ANumero : 0);
    Empiler(ATraces, ctcTestSalle, AGenre == TypeGenreRessource::Salle ? ANumero : 0);
}

void TTracesCalculateur::PopRessourceEnTest(TypeTracesCalculateur ATraces) {
    Depiler(ATraces, ctcTestProfesseur);
    Depiler(ATraces, ctcTestClasse);
    Depiler(ATraces, ctcTestPartie);
    Depiler(ATraces, ctcTestSalle);
}

void InitialiserTracesCalculateur() {
    // A second call changes nothing, so the tracer is not replaced and its finaliser is not
    // registered twice.
    if (DetailTraces::GTracesCalculateur) return;
    TracerModule(u"Initialisation du module UtilitaireTraceCalcul."_s);
    DetailTraces::GTracesCalculateur = new TTracesCalculateur();
    TClasseFinalisable::EnregistrerClasse<TFinTracesCalculateur>();
}

QStringList PiecesSortieDebogueur(const QString &ALigne) {
    QStringList pieces;
    QString reste = ALigne;
    // A line of 252 characters or fewer, even an empty one, skips the loop and comes back as a
    // single piece. For 300 characters with the last usable blank at index 240, k is 241: the
    // first piece has 241 characters plus the mark, and 59 remain.
    while (reste.size() >= 253) {
        // The last blank among the first 252 characters, kept in the piece.
        qsizetype k = reste.lastIndexOf(QLatin1Char(' '), 251) + 1;
        // No blank was found (-1 + 1), so the cut falls inside a word. k is thus at least 1 and
        // the loop always advances.
        if (k == 0) k = 252;
        pieces << reste.left(k) + u"[+]"_s;
        reste = reste.mid(k);
    }
    pieces << reste;
    return pieces;
}

void EcrireLigneTrace(const QString &ALigne) {
    TTracesCalculateur *t = TracesCalculateur();
    if (t && t->Stream()) {
        *t->Stream() << ALigne << '\n';
        // Flushed at each line, so that the lines already written do not wait in the text stream's
        // buffer if the program stops abruptly.
        t->Stream()->flush();
        return;
    }
    for (const QString &piece : PiecesSortieDebogueur(ALigne)) TraceDebogueur(piece);
}

void TracerCritique(const QString &ALigne, const QString &ATitre) {
    // Tested here because EcrireLigneTrace does not look at trace.actif itself.
    if (!OptionsLibrairies.trace.actif) return;
    TTracesCalculateur *t = TracesCalculateur();
    if (t && t->AvecMessageTraceCritique()) {
        const int32_t reponse = AfficherMessageSimple(
            true, ALigne, ATitre, 0, BoutonMessageOK | BoutonMessageAnnuler, nullptr, 0, 0, 0, 0);
        // The refusal is kept in the tracer and so holds for later critical lines too, until the
        // flag is set again. The current line is still written below.
        if (reponse != ReponseMessageOK) t->SetAvecMessageTraceCritique(false);
    }
    EcrireLigneTrace(ALigne);
}

namespace {
// A tracer whose lines are calculation trace lines.
class TTraceurCalcul : public TCustomTraceur {
public:
    TTraceurCalcul() : TCustomTraceur(QString()) {}
    // Sends the base tracer's text down the same path as the other trace lines and hands it back
    // unchanged. The using declaration below keeps the base's other overloads visible, which this
    // override would otherwise hide.
    QString TracerChaine(const QString &AChaine) override {
        EcrireLigneTrace(AChaine);
        return AChaine;
    }
    using TCustomTraceur::TracerChaine;
};
TTraceurCalcul *GTraceurCalcul = nullptr;
class TFinTraceurCalcul : public TClasseFinalisable {
public:
    static void Finaliser() {
        delete GTraceurCalcul;
        GTraceurCalcul = nullptr;
    }
};
} // namespace

TCustomTraceur &TraceurCalcul() {
    // Made on first use; the finaliser is registered in the same branch, so a tracer that was
    // never needed leaves nothing to free.
    if (!GTraceurCalcul) {
        GTraceurCalcul = new TTraceurCalcul();
        TClasseFinalisable::EnregistrerClasse<TFinTraceurCalcul>();
    }
    return *GTraceurCalcul;
}

TFournisseurInfosTransaction FournisseurInfosRollbackTrace() {
    return [](ITransactionBase &ATransaction) -> std::unique_ptr<TInfosTransactionSupplementaire> {
        // Tested at each call of the provider, not when it is made, so a change of trace.actif
        // takes effect without installing another provider.
        if (!OptionsLibrairies.trace.actif) return nullptr;
        return std::make_unique<TInfosRollbackTrace>(TraceurCalcul(), &ATransaction);
    };
}

QString LettreGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return u"P"_s;
    case TypeGenreRessource::Groupe: return u"G"_s;
    case TypeGenreRessource::Classe: return u"C"_s;
    case TypeGenreRessource::PartieDivision: return u"D"_s;
    case TypeGenreRessource::Salle: return u"S"_s;
    // Covers the genres without a letter, such as Materiel.
    default: return u"?"_s;
    }
}

QString LettreGenrePeriode(TypeGenrePeriode AGenre) {
    switch (AGenre) {
    case TypeGenrePeriode::SemaineA: return u"A"_s;
    case TypeGenrePeriode::SemaineB: return u"B"_s;
    case TypeGenrePeriode::SemaineAB: return u"AB"_s;
    case TypeGenrePeriode::SemaineQ: return u"Q"_s;
    default: return u"?"_s;
    }
}

QString StrEnsembleCardinal(const TypeEnsembleCardinal &AEnsemble) {
    QStringList nombres;
    for (uint32_t n : AEnsemble) nombres << QString::number(n);
    // The separator goes between numbers only: 3 and 8 give "{3, 8}", an empty set gives "{}".
    return u"{"_s + nombres.join(u", "_s) + u"}"_s;
}

QString StrGenreOption(TypeGenreOption AOption) {
    // Indexed by the numeric value of the option, so the order must follow the enumeration; a
    // value past the end answers "BUG".
    static const char16_t *const noms[] = {
        u"Esthetique",          u"Regroupement", u"TrouProf",      u"TrouClasse",
        u"DemiHeureStupide",    u"JourneeLibre", u"VoeuRessource", u"VoeuCours",
        u"RegroupementMatiere", u"CoursImpair"};
    const size_t i = size_t(AOption);
    return i < std::size(noms) ? QString::fromUtf16(noms[i]) : u"BUG"_s;
}

QString StrDiagnostic(TypeDiagnostic ADiagnostic) {
    // Indexed by the numeric value of the diagnosis. The null entries hold the place of kinds
    // without a label here; removing one would shift every label after it.
    static const char16_t *const courts[] = {u"Aucun",
                                             u"VoeuCours",
                                             u"VoeuRessource",
                                             u"Répart15aine",
                                             u"MaxHRessJh",
                                             u"MaxHRessMh",
                                             u"MaxHRessSh",
                                             u"MaxHRessMSh",
                                             u"MaxHRessJq",
                                             u"MaxHRessMq",
                                             u"MaxHRessSq",
                                             u"MaxHRessMSq",
                                             u"PLG",
                                             u"DJT",
                                             u"SuccMat",
                                             u"IncompMatJ",
                                             u"IncompMatM",
                                             u"IncompMatS",
                                             u"IncompMatMS",
                                             u"IncompMat2J",
                                             u"Récré",
                                             u"MaxHMatJh",
                                             u"MaxHMatMh",
                                             u"MaxHMatSh",
                                             u"MaxHMatMSh",
                                             u"MaxHMatJq",
                                             u"MaxHMatMq",
                                             u"MaxHMatSq",
                                             u"MaxHMatMSq",
                                             u"IndispoSoupleClasse",
                                             u"IndispoSoupleProf",
                                             u"IndispoSoupleSalle",
                                             u"IndispoSoupleCours",
                                             u"PoidsPédagJ",
                                             u"PoidsPédagM",
                                             u"PoidsPédagS",
                                             u"PoidsPédagMS",
                                             u"SitesHeureTransit",
                                             u"SitesDureeTrajet",
                                             u"SitesNbTransitsJour",
                                             u"DemiPensionPasService",
                                             u"DemiPensionMaxima",
                                             u"IndispoCours",
                                             u"ChoixSemaineCours",
                                             u"IndispoRessource",
                                             u"PicOccupation",
                                             u"OccupéCoursPrioritaire",
                                             u"Occupé",
                                             u"VerrouRouge",
                                             nullptr,
                                             nullptr,
                                             u"OrdreHebdo",
                                             u"ProblèmeSurSalle",
                                             u"Clôture",
                                             nullptr,
                                             u"HorsGrille",
                                             u"JEG"};
    const size_t i = size_t(ADiagnostic);
    // The null test lets a gap in the table go on to the cases below, like a value past its end.
    if (i < std::size(courts) && courts[i]) return QString::fromUtf16(courts[i]);
    // These two kinds are matched by name and do not depend on a position in the table.
    if (ADiagnostic == DiagSitesIncompatiblesNbTransitionsHebdo) return u"SitesNbTransitsHebdo"_s;
    if (ADiagnostic == DiagDemiPensionPasDeServiceSeul) return u"DemiPensionPasServiceSeul"_s;
    // A kind without a short label: its identifier, so that the line stays readable.
    return InfoType<TypeDiagnostic>()->NomsValeurs.value(qsizetype(i));
}
