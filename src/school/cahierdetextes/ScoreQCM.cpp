/*
 * Scores a sheet of answers against a key in three stages. NoteDeReponsesQCM walks the answered
 * questions, ScorerQuestionQCM finds each one's key entry by position and turns it into a fraction
 * of its grade, and TAccumulateurFractionsQCM adds the fractions up. Fractions are kept as
 * integers until the end, so that thirds and sevenths do not pile up rounding errors. Unreadable
 * numbers travel as empty optionals, and each place that reads one decides what its absence means.
 */
#include "school/cahierdetextes/ScoreQCM.h"

#include "core/socle/Locale.h"
#include "core/texte/ReductionEspaces.h"
#include "core/xml/XMLUtils.h"
#include "school/cahierdetextes/GenreExerciceDeQuestionnaire.h"

#include <QList>
#include <QSet>

#include <limits>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

using TUInt128 = unsigned __int128;

namespace {
// The largest 128-bit value. Unsigned arithmetic wraps silently, so products and sums are checked
// against it before they are computed.
constexpr TUInt128 Max128 = ~TUInt128(0);

// A decimal integer within 32 bits; nothing otherwise (empty, a sign alone, other text).
std::optional<int32_t> Entier(const QString &ATexte) {
    bool ok = false;
    const qlonglong v = ATexte.toLongLong(&ok, 10);
    // The text is parsed on 64 bits and then narrowed: 2147483648 parses but is refused here
    // instead of turning negative in the cast.
    if (!ok || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(v);
}

std::optional<int32_t> AttributEntier(const TPtr<INoeudXml> &ANoeud, const QString &ANom) {
    return Entier(LireAttribut(ANoeud, ANom));
}

QList<TPtr<INoeudXml>> Enfants(const TPtr<INoeudXml> &ANoeud, const QString &ANom) {
    QList<TPtr<INoeudXml>> r;
    if (!ANoeud) return r;
    const TPtr<IListeNoeudsXml> liste = SelectionnerNoeuds(ANoeud, ANom);
    for (int32_t i = 0; liste && i < liste->length(); ++i) r.append(liste->item(i));
    return r;
}

// Euclid's algorithm: 12 and 8 give 8 and 4, then 4 and 0, so 4. With B at 0 the result is A.
TUInt128 Pgcd(TUInt128 A, TUInt128 B) {
    while (B) {
        const TUInt128 r = A % B;
        A = B;
        B = r;
    }
    return A;
}

bool Correspond(const QString &AReponse, const QString &AOption, bool AExact) {
    return AExact ? AReponse == AOption : ComparerTexteSansCasseNiAccents(AReponse, AOption) == 0;
}
} // namespace

void TAccumulateurFractionsQCM::Ajouter(const TypeFractionQCM &AFraction) {
    // Skipping these keeps EstVide true while nothing has been earned, and keeps 0 out of the
    // map's keys, by which Valeur divides.
    if (AFraction.Numerateur == 0 || AFraction.Denominateur == 0) return;
    FSommes[AFraction.Denominateur] += AFraction.Numerateur;
}

// Brings the sums to a common denominator: 1/2 and 2/3 give the multiple 6, the numerator 3 + 4 =
// 7 and the value 7/6.
double TAccumulateurFractionsQCM::Valeur() const {
    if (FSommes.empty()) return 0;
    TUInt128 multiple = 1;
    bool exact = true;
    for (const auto &[d, n] : FSommes) {
        (void)n;
        // Only the part of d that the multiple lacks is multiplied in: from 4, a denominator of 6
        // adds the factor 6 / 2 = 3 and gives 12.
        const TUInt128 facteur = d / Pgcd(multiple, d);
        if (multiple > Max128 / facteur) {
            exact = false;
            break;
        }
        multiple *= facteur;
    }
    TUInt128 numerateur = 0;
    for (const auto &[d, n] : FSommes) {
        // After an overflow the multiple is incomplete and may not be divisible by d, so this pass
        // is abandoned.
        if (!exact) break;
        const TUInt128 k = multiple / d;
        if (n != 0 && k > Max128 / n) {
            exact = false;
            break;
        }
        const TUInt128 terme = n * k;
        if (numerateur > Max128 - terme) {
            exact = false;
            break;
        }
        numerateur += terme;
    }
    if (exact) {
        // Reducing first lets more results fit the 53 bits a double holds exactly. The divisor
        // cannot be 0, since the multiple is at least 1.
        const TUInt128 g = Pgcd(numerateur, multiple);
        const TUInt128 n = numerateur / g, d = multiple / g;
        // Both exact as doubles: one division, correctly rounded.
        constexpr TUInt128 Max53 = TUInt128(1) << 53;
        if (n <= Max53 && d <= Max53) return double(uint64_t(n)) / double(uint64_t(d));
        return double(static_cast<long double>(n) / static_cast<long double>(d));
    }
    // Each quotient is rounded separately here, so the result is close but no longer exact.
    long double somme = 0;
    for (const auto &[d, n] : FSommes)
        somme += static_cast<long double>(n) / static_cast<long double>(d);
    return double(somme);
}

QString NormaliserTexteQCM(const QString &ATexte) { return ReduireEspacesMultiples(ATexte); }

QString NormaliserNombreQCM(const QString &ATexte) {
    QString r = ATexte;
    r.remove(u' ');
    // Both signs end up as the same separator, so "1,5" and "1.5" become equal. The result remains
    // text; nothing is converted to a number.
    const QChar separateur = ParametresLocale().SeparateurDecimal;
    r.replace(u',', separateur);
    r.replace(u'.', separateur);
    r.replace(u'²', u'2');
    r.replace(u'³', u'3');
    return r;
}

// Returns before Compte is set leave the question out of the score; later returns keep it counted,
// with the fraction 0/1 unless points were earned.
TypeScoreQuestionQCM ScorerQuestionQCM(const TPtr<IListeNoeudsXml> &AQuestionsCle,
                                       const TPtr<INoeudXml> &AQuestion, bool AAccepterIncompletes,
                                       bool ATolererFausses) {
    TypeScoreQuestionQCM r;
    const std::optional<int32_t> position = AttributEntier(AQuestion, u"idfichier"_s);
    if (!position) return r;
    r.Position = *position;
    const std::optional<int32_t> etat = AttributEntier(AQuestion, u"etat"_s);
    if (!etat || *etat == 0) return r;
    // A position outside the key names no question: the question is left out.
    TPtr<INoeudXml> cle;
    if (AQuestionsCle && *position >= 0 && *position < AQuestionsCle->length())
        cle = AQuestionsCle->item(*position);
    if (!cle) return r;

    const TypeGenreExerciceDeQuestionnaire genre =
        GenreExerciceDeQuestionnaire(LireAttribut(cle, u"format"_s), QString());
    // Without a readable "usecase" the comparison is exact; only an explicit 0 ignores case and
    // accents.
    const bool exact = AttributEntier(cle, u"usecase"_s).value_or(1) != 0;
    const QList<TPtr<INoeudXml>> options = Enfants(cle, u"reponse"_s);
    const std::optional<int32_t> note = AttributEntier(cle, u"grade"_s);
    // An essay may have no options: it counts, but the switch below gives it no points and leaves
    // its state at 3.
    if ((options.isEmpty() && genre != GEQ_Essay) || !note || *note <= 0) return r;
    r.Compte = true;
    r.Note = *note;
    // Widened to 64 bits because the grade is multiplied by a number of answers below.
    const uint64_t points = uint64_t(*note);

    const QList<TPtr<INoeudXml>> reponses = Enfants(AQuestion, u"reponse"_s);
    if (reponses.isEmpty()) return r;
    const auto valeurOption = [&](qsizetype AIndice) {
        return AttributEntier(options[AIndice], u"value"_s);
    };

    switch (genre) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice: {
        uint64_t justes = 0;
        for (qsizetype i = 0; i < options.size(); ++i)
            if (valeurOption(i).value_or(0) > 0) ++justes;
        // A key without a right option can earn nothing, and would put 0 in the fraction's
        // denominator.
        if (justes == 0) return r;
        QList<int32_t> items;
        for (const TPtr<INoeudXml> &item : Enfants(AQuestion, u"item"_s)) {
            const std::optional<int32_t> p = Entier(item->textContent());
            // Dropping just the unreadable item would shift the ones after it and tie later
            // answers to the wrong options, so the whole question earns nothing.
            if (!p) return r;
            items.append(*p);
        }
        uint64_t coches = 0;
        // An option ticked twice, by a repeated answer or a repeated item, counts once: the
        // score never passes the question's points.
        QSet<int32_t> choisies;
        for (const TPtr<INoeudXml> &reponse : reponses) {
            // A number that is no displayed option selects nothing.
            const std::optional<int32_t> k = Entier(reponse->textContent());
            if (!k || *k < 1 || *k > items.size()) continue;
            // Answers number the displayed options from 1, and the items translate them to key
            // positions from 0: with items 2, 0, 1 the answer "1" selects key option 2.
            const int32_t p = items[*k - 1];
            if (p < 0 || p >= options.size()) continue;
            if (choisies.contains(p)) continue;
            choisies.insert(p);
            // An option whose value is not a number is a wrong one, as in the count above.
            const int32_t valeur = valeurOption(p).value_or(0);
            // An option of negative value is passed over: it neither earns nor cancels anything,
            // even when wrong answers are not tolerated.
            if (valeur < 0) continue;
            if (valeur > 0) {
                ++coches;
            } else if (!ATolererFausses) {
                // One wrong option cancels the right ones already counted, and the loop stops so
                // that later ones cannot restore them.
                coches = 0;
                break;
            }
        }
        if (coches == justes) {
            r.Etat = 0;
        } else if (coches == 0) {
            r.Etat = 2;
        } else if (AAccepterIncompletes) {
            r.Etat = 1;
        } else {
            coches = 0;
        }
        // With a grade of 4 and two of three right options ticked, incomplete answers being
        // accepted, the fraction is 8/3.
        if (coches >= 1) r.Fraction = {points * coches, justes};
        return r;
    }
    case GEQ_ShortAnswer:
    case GEQ_SpellAnswer:
    case GEQ_NumericalAnswer: {
        if (reponses.size() != 1) return r;
        r.Etat = 2;
        const bool nombre = genre == GEQ_NumericalAnswer;
        const auto normaliser = [nombre](const QString &ATexte) {
            return nombre ? NormaliserNombreQCM(ATexte) : NormaliserTexteQCM(ATexte);
        };
        const QString reponse = normaliser(reponses.first()->textContent());
        // The options are alternative accepted answers: the first match earns the full grade.
        // Numbers are compared without regard to "usecase".
        for (const TPtr<INoeudXml> &option : options)
            if (Correspond(reponse, normaliser(LireAttribut(option, u"value"_s)),
                           exact && !nombre)) {
                r.Fraction = {points, 1};
                r.Etat = 0;
                break;
            }
        return r;
    }
    case GEQ_Matching:
    case GEQ_ClozeField:
    case GEQ_ClozeFixed:
    case GEQ_ClozeVariable: {
        uint64_t justes = 0;
        // Answers and options are paired by rank, and the loop stops at the shorter list.
        for (qsizetype i = 0; i < reponses.size() && i < options.size(); ++i)
            if (Correspond(NormaliserTexteQCM(reponses[i]->textContent()),
                           NormaliserTexteQCM(LireAttribut(options[i], u"value"_s)), exact))
                ++justes;
        if (justes == 0) {
            r.Etat = 2;
        } else {
            // Dividing by the number of options makes an unanswered one cost its share: a grade of
            // 6 with three of four right gives 18/4 = 4.5.
            r.Fraction = {points * justes, uint64_t(options.size())};
            r.Etat = justes == uint64_t(reponses.size()) ? 0 : 1;
        }
        return r;
    }
    default: return r;
    }
}

TypeNote NoteDeReponsesQCM(const TPtr<IDocumentXml> &ACle, const TPtr<IDocumentXml> &AReponses,
                           bool AAccepterIncompletes, bool ATolererFausses) {
    const TPtr<IListeNoeudsXml> questions =
        AReponses ? SelectionnerNoeuds(AReponses, u"reponses/question"_s) : nullptr;
    // Without a questionnaire nothing was handed in to score.
    if (!questions || questions->length() == 0 || !ACle) return NoteNonRendu;
    const TPtr<IListeNoeudsXml> cle = SelectionnerNoeuds(ACle, u"solutions/question"_s);
    int64_t total = 0;
    TAccumulateurFractionsQCM somme;
    // A question of the key answered twice is scored once, on its first answer.
    QSet<int32_t> notees;
    for (int32_t i = 0; i < questions->length(); ++i) {
        const TypeScoreQuestionQCM s =
            ScorerQuestionQCM(cle, questions->item(i), AAccepterIncompletes, ATolererFausses);
        if (!s.Compte) continue;
        // Tested after Compte, so an entry that was left out does not block a later, countable
        // answer to the same question.
        if (notees.contains(s.Position)) continue;
        notees.insert(s.Position);
        total += s.Note;
        somme.Ajouter(s.Fraction);
    }
    // The total only tells whether anything counted; the result is in points and is not scaled by
    // it. Fractions of 8/3 and 2/1 give 14/3, about 4.67.
    return total > 0 && !somme.EstVide() ? somme.Valeur() : 0.0;
}
