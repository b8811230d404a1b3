/*
 * Checks how questionnaire answers are scored against a key, from the single question up to the
 * whole paper. Small helpers build the key and the answers as XML, and an answer finds its
 * question by its position in the key. Each question yields a state and an unreduced fraction of
 * points; the fractions are added exactly and turned into a floating-point note once, at the end.
 * The tests cover the formats and tolerances through the final note, then the per-question result,
 * the accumulator and the text normalisations on their own.
 */
#include "school/cahierdetextes/ScoreQCM.h"

#include "core/socle/Locale.h"

#include <gtest/gtest.h>

#include <bit>

using namespace Qt::StringLiterals;

namespace {
// The text is printed when it does not parse, since most documents here are assembled from pieces
// and the failing one would otherwise be hard to identify.
TPtr<IDocumentXml> Document(const QString &ATexte) {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    EXPECT_TRUE(d->loadXML(ATexte)) << qPrintable(ATexte);
    return d;
}
// The root names matter: the tests that score a single question select it by the paths
// solutions/question and reponses/question.
TPtr<IDocumentXml> Cle(const QString &AQuestions) {
    return Document(u"<solutions>"_s + AQuestions + u"</solutions>"_s);
}
TPtr<IDocumentXml> Reponses(const QString &AQuestions) {
    return Document(u"<reponses>"_s + AQuestions + u"</reponses>"_s);
}
// An answered question at key position APosition with the displayed items and answers
// given as XML children.
QString Question(int APosition, const QString &AEnfants, const QString &AEtat = u"1"_s) {
    // The state and the children are passed in one arg call, which replaces both markers in a
    // single pass. A percent marker inside the children is therefore left as it is, where a chain
    // of separate calls could replace it.
    return u"<question idfichier=\"%1\" etat=\"%2\">%3</question>"_s.arg(APosition).arg(AEtat,
                                                                                        AEnfants);
}
// The order of the values is kept, and it carries meaning for items and for answers. The values go
// in without escaping, so an ampersand or an opening angle bracket in one would make the document
// unreadable.
QString Elements(const char *ANom, std::initializer_list<QString> AValeurs) {
    QString r;
    for (const QString &v : AValeurs) r += u"<%1>%2</%1>"_s.arg(QLatin1StringView(ANom), v);
    return r;
}
// A 4-point single choice whose options 0 and 2 are right, displayed in key order.
const QString ChoixUnique =
    u"<question format=\"multichoice\" grade=\"4\"><reponse value=\"1\"/><reponse value=\"0\"/>"
    "<reponse value=\"1\"/><reponse value=\"0\"/></question>"_s;
// Shown in key order, answer n stands for option n - 1: answers 1 and 3 are right, 2 and 4 wrong.
const QString Items = Elements("item", {u"0"_s, u"1"_s, u"2"_s, u"3"_s});

// Both tolerances are off by default: incomplete choices are refused and a wrong tick voids the
// question.
TypeNote Note(const QString &ACle, const QString &AReponses, bool AIncompletes = false,
              bool ATolerer = false) {
    return NoteDeReponsesQCM(Cle(ACle), Reponses(AReponses), AIncompletes, ATolerer);
}
// Comparing bits recognises the special notes, which as doubles are NaN and equal to nothing, and
// also shows a difference of one unit in the last place.
uint64_t Bits(TypeNote ANote) { return std::bit_cast<uint64_t>(ANote); }
} // namespace

TEST(ScoreQCM, SansReponseNonRendu) {
    // Two forms of an empty paper: a root without any question, then a document into which nothing
    // was loaded.
    EXPECT_EQ(Bits(Note(ChoixUnique, QString())), 0xFFF8000000000010u);
    EXPECT_EQ(Bits(NoteDeReponsesQCM(Cle(ChoixUnique), CreerDocumentXml(), false, false)),
              0xFFF8000000000010u);
    // No questionnaire: not handed in either, though the answers are there.
    EXPECT_EQ(Bits(NoteDeReponsesQCM(nullptr, Reponses(Question(0, Items)), false, false)),
              0xFFF8000000000010u);
    // Answered questions of which none counts: 0, not the special note.
    EXPECT_EQ(Note(ChoixUnique, Question(0, Items + Elements("reponse", {u"1"_s}), u"0"_s)), 0.0);
}

TEST(ScoreQCM, ChoixUnique) {
    const QString justeEtFausse = Items + Elements("reponse", {u"1"_s, u"2"_s});
    const QString fausseEtJuste = Items + Elements("reponse", {u"2"_s, u"1"_s});
    const QString uneJuste = Items + Elements("reponse", {u"3"_s});
    const QString deuxJustes = Items + Elements("reponse", {u"1"_s, u"3"_s});
    // Displayed in another order: answer 1 is the key's option 2.
    const QString melange =
        Elements("item", {u"2"_s, u"0"_s, u"1"_s, u"3"_s}) + Elements("reponse", {u"1"_s, u"2"_s});
    // Each right option is worth 4 / 2 = 2 points. A wrong tick brings 0 unless it is tolerated,
    // and a partial choice brings 0 unless incomplete answers are accepted. The two settings are
    // independent: one right and one wrong tick with only the tolerance still give 0, because one
    // right option is missing. Ticking answer 1 twice is likewise one right option of two, not a
    // complete choice.
    const struct {
        const char *nom;
        QString reponses;
        bool incompletes, tolerer;
        double attendu;
    } cas[] = {
        {"une juste, une fausse", justeEtFausse, false, false, 0},
        {"une juste, une fausse, tolérées", justeEtFausse, true, true, 2},
        {"une fausse puis une juste, tolérées", fausseEtJuste, true, true, 2},
        {"fausse tolérée, incomplète refusée", justeEtFausse, false, true, 0},
        {"une juste sur deux", uneJuste, false, false, 0},
        {"une juste sur deux, incomplète", uneJuste, true, false, 2},
        {"toutes justes", deuxJustes, false, false, 4},
        {"ordre d'affichage", melange, false, false, 4},
        // Numbers of no displayed option, or no number, select nothing.
        {"réponse 7 sur 4 items", Items + Elements("reponse", {u"7"_s, u"1"_s}), true, false, 2},
        {"réponse 0", Items + Elements("reponse", {u"0"_s, u"1"_s}), true, false, 2},
        {"réponse x", Items + Elements("reponse", {u"x"_s, u"3"_s}), true, false, 2},
        {"item hors de la clé",
         Elements("item", {u"9"_s, u"0"_s}) + Elements("reponse", {u"1"_s, u"2"_s}), true, false,
         2},
        {"item non entier", Elements("item", {u"a"_s}) + Elements("reponse", {u"1"_s}), true, true,
         0},
        // An option ticked again counts once.
        {"une juste répétée", Items + Elements("reponse", {u"1"_s, u"1"_s}), false, false, 0},
        {"une juste trois fois, incomplète", Items + Elements("reponse", {u"1"_s, u"1"_s, u"1"_s}),
         true, false, 2},
        {"item répété", Elements("item", {u"0"_s, u"0"_s}) + Elements("reponse", {u"1"_s, u"2"_s}),
         true, false, 2},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Note(ChoixUnique, Question(0, c.reponses), c.incompletes, c.tolerer), c.attendu)
            << c.nom;

    // A question answered twice is scored on its first answer only.
    const QString deuxFois = Question(0, deuxJustes) + Question(0, deuxJustes);
    // Adding both answers would give 8.
    EXPECT_EQ(Note(ChoixUnique, deuxFois), 4.0);
    // The first answer is incomplete and refused, so the complete one after it must not bring 4.
    EXPECT_EQ(Note(ChoixUnique, Question(0, uneJuste) + Question(0, deuxJustes)), 0.0);

    // An option whose value is no number is a wrong one, in the count and in the walk.
    const QString valeurTexte = u"<question format=\"multichoice\" grade=\"4\"><reponse "
                                u"value=\"1\"/><reponse value=\"faux\"/>"
                                "</question>"_s;
    const QString lesDeux =
        Elements("item", {u"0"_s, u"1"_s}) + Elements("reponse", {u"1"_s, u"2"_s});
    EXPECT_EQ(Note(valeurTexte, Question(0, lesDeux)), 0.0);
    // Incomplete answers are refused here, yet the full 4 points are earned: the key has a single
    // right option, it is ticked, and the other tick is tolerated.
    EXPECT_EQ(Note(valeurTexte, Question(0, lesDeux), false, true), 4.0);
}

TEST(ScoreQCM, ReponseCourteEtNumerique) {
    // The whole attribute is passed in, not just its value, so that an empty argument gives a
    // question without usecase.
    const auto courte = [](const char *AUseCase) {
        return u"<question format=\"shortanswer\" grade=\"3\" %1><reponse value=\"la  tour "
               u"eiffel\"/>"
               "</question>"_s.arg(QLatin1StringView(AUseCase));
    };
    // The typed text differs from the key in its capitals and in its spacing, and the key itself
    // has a double space. Spacing is evened out on both sides, so only the capitals decide between
    // the next results.
    const QString tapee = Question(0, Elements("reponse", {u"  La tour   Eiffel \t"_s}));
    EXPECT_EQ(Note(courte("usecase=\"0\""), tapee), 3.0);
    EXPECT_EQ(Note(courte("usecase=\"1\""), tapee), 0.0);
    EXPECT_EQ(Note(courte(""), tapee), 0.0); // exact by default
    // Respecting case does not mean respecting spaces: a leading space and a single inner space
    // still match the key's double one.
    EXPECT_EQ(
        Note(courte("usecase=\"1\""), Question(0, Elements("reponse", {u" la tour eiffel"_s}))),
        3.0);
    // Exactly one answer.
    EXPECT_EQ(Note(courte("usecase=\"0\""),
                   Question(0, Elements("reponse", {u"la tour eiffel"_s, u"x"_s}))),
              0.0);

    const QString numerique =
        u"<question format=\"numerical\" grade=\"2\"><reponse value=\"3.5\"/><reponse value=\"m²\"/></question>"_s;
    // Any of the key's values will do. They are compared as normalised text and not as numbers, so
    // 3.50 fails against 3.5 although the quantities are equal. Spaces are dropped, comma and
    // point count as the same separator, and M2 matches m² because case is ignored and the
    // superscript becomes a plain digit.
    const struct {
        QString reponse;
        double attendu;
    } cas[] = {{u"3,5"_s, 2}, {u" 3 .5"_s, 2}, {u"3.50"_s, 0}, {u"M2"_s, 2}, {u"4"_s, 0}};
    for (const auto &c : cas)
        EXPECT_EQ(Note(numerique, Question(0, Elements("reponse", {c.reponse}))), c.attendu)
            << qPrintable(c.reponse);
}

TEST(ScoreQCM, FractionsSommees) {
    // 1/3 of a matching question and 1/2 of a cloze, one point each: 5/6.
    const QString cle =
        u"<question format=\"matching\" grade=\"1\"><reponse value=\"a\"/><reponse value=\"b\"/>"
        "<reponse value=\"c\"/></question>"
        "<question format=\"cloze\" grade=\"1\"><reponse value=\"x\"/><reponse value=\"y\"/></question>"_s;
    // Answers are compared place by place: in a, c, b only a is where the key has it, and in z, y
    // only y is.
    const QString reponses = Question(0, Elements("reponse", {u"a"_s, u"c"_s, u"b"_s})) +
                             Question(1, Elements("reponse", {u"z"_s, u"y"_s}));
    // Bit for bit: 1.0 / 3 + 0.5 lies one unit in the last place away.
    EXPECT_EQ(Bits(Note(cle, reponses)), Bits(5.0 / 6.0));
}

TEST(ScoreQCM, QuestionsNonComptees) {
    const QString essai = u"<question format=\"essay\" grade=\"5\"/>"_s;
    // The answers come before the items here, unlike elsewhere, and the question still earns its 4
    // points: the order between the two kinds of children does not matter.
    const QString reponse = Elements("reponse", {u"1"_s, u"3"_s}) + Items;
    const struct {
        const char *nom;
        QString cle, reponses;
        double attendu;
    } cas[] = {
        {"position négative", ChoixUnique, Question(-1, reponse) + Question(0, reponse), 4},
        {"position hors de la clé", ChoixUnique, Question(1, reponse), 0},
        {"état 0", ChoixUnique, Question(0, reponse, u"0"_s), 0},
        {"état non entier", ChoixUnique, Question(0, reponse, u"a"_s), 0},
        {"note nulle",
         u"<question format=\"multichoice\" grade=\"0\"><reponse value=\"1\"/></question>"_s,
         Question(0, Items + Elements("reponse", {u"1"_s})), 0},
        // An essay counts with nothing earned.
        {"rédaction", essai, Question(0, Elements("reponse", {u"texte"_s})), 0},
        {"vrai ou faux",
         u"<question format=\"truefalse\" grade=\"1\"><reponse value=\"1\"/></question>"_s,
         Question(0, Elements("reponse", {u"1"_s})), 0},
    };
    // A total of 0 cannot tell a question left out from one that counts and earns nothing. The
    // direct calls to ScorerQuestionQCM below look at that difference.
    for (const auto &c : cas) EXPECT_EQ(Note(c.cle, c.reponses), c.attendu) << c.nom;

    const TPtr<IDocumentXml> cle = Cle(ChoixUnique);
    const TPtr<IListeNoeudsXml> k = cle->selectNodes(u"solutions/question"_s);
    // The key has one question, at position 0, so position 3 lies past its end; it is still
    // reported as it was read.
    const TPtr<IDocumentXml> r = Reponses(Question(3, reponse));
    const TypeScoreQuestionQCM s =
        ScorerQuestionQCM(k, r->selectSingleNode(u"reponses/question"_s), false, false);
    EXPECT_FALSE(s.Compte);
    EXPECT_EQ(s.Position, 3);
    // A readable position is given back even when the state leaves the question out.
    const TPtr<IDocumentXml> r0 = Reponses(Question(0, reponse, u"0"_s));
    const TypeScoreQuestionQCM s0 =
        ScorerQuestionQCM(k, r0->selectSingleNode(u"reponses/question"_s), false, false);
    EXPECT_FALSE(s0.Compte);
    EXPECT_EQ(s0.Position, 0);
}

// Each branch's count, state, fraction and position, one question at a time.
TEST(ScoreQCM, EtatsParQuestion) {
    // Positions in this key: 0 choice, 1 matching, 2 short answer, 3 true or false, 4 essay, 5 a
    // choice worth no points.
    const TPtr<IDocumentXml> cle =
        Cle(ChoixUnique +
            u"<question format=\"matching\" grade=\"3\"><reponse value=\"a\"/>"
            "<reponse value=\"b\"/><reponse value=\"c\"/></question>"
            "<question format=\"shortanswer\" grade=\"3\" usecase=\"0\">"
            "<reponse value=\"oui\"/></question>"
            "<question format=\"truefalse\" grade=\"1\"><reponse value=\"1\"/></question>"
            "<question format=\"essay\" grade=\"5\"/>"
            "<question format=\"multichoice\" grade=\"0\"><reponse value=\"1\"/></question>"_s);
    const TPtr<IListeNoeudsXml> k = cle->selectNodes(u"solutions/question"_s);
    const auto choix = [](std::initializer_list<QString> AReponses) {
        return Question(0, Items + Elements("reponse", AReponses));
    };
    // States: 0 right, 1 partly right, 2 wrong, 3 not assessed. The numerator is the grade times
    // the right answers and the denominator is the number expected, without reduction: a full
    // choice gives 4 * 2 = 8 over 2, a matching with one place right 3 * 1 = 3 over 3. When
    // nothing is earned the fraction is 0 over 1, so the denominator is never zero in these
    // results.
    const struct {
        const char *nom;
        QString question;
        bool incompletes, tolerer;
        bool compte;
        int32_t etat;
        uint64_t numerateur, denominateur;
        int32_t position;
    } cas[] = {
        {"choix juste", choix({u"1"_s, u"3"_s}), false, false, true, 0, 8, 2, 0},
        {"choix incomplet accepté", choix({u"1"_s}), true, false, true, 1, 4, 2, 0},
        {"choix faux", choix({u"2"_s}), true, true, true, 2, 0, 1, 0},
        {"choix faux non toléré", choix({u"1"_s, u"2"_s}), true, false, true, 2, 0, 1, 0},
        // Partly right but not accepted: nothing earned, not assessed.
        {"choix incomplet refusé", choix({u"1"_s}), false, false, true, 3, 0, 1, 0},
        {"association juste", Question(1, Elements("reponse", {u"a"_s, u"b"_s, u"c"_s})), false,
         false, true, 0, 9, 3, 1},
        {"association en partie", Question(1, Elements("reponse", {u"a"_s, u"c"_s, u"b"_s})), false,
         false, true, 1, 3, 3, 1},
        {"association fausse", Question(1, Elements("reponse", {u"c"_s})), false, false, true, 2, 0,
         1, 1},
        {"réponse courte juste", Question(2, Elements("reponse", {u"OUI"_s})), false, false, true,
         0, 3, 1, 2},
        {"réponse courte fausse", Question(2, Elements("reponse", {u"non"_s})), false, false, true,
         2, 0, 1, 2},
        {"vrai ou faux", Question(3, Elements("reponse", {u"1"_s})), false, false, true, 3, 0, 1,
         3},
        {"rédaction", Question(4, Elements("reponse", {u"texte"_s})), false, false, true, 3, 0, 1,
         4},
        {"sans réponse", Question(0, Items), false, false, true, 3, 0, 1, 0},
        {"note nulle", Question(5, Items + Elements("reponse", {u"1"_s})), false, false, false, 3,
         0, 1, 5},
    };
    for (const auto &c : cas) {
        const TPtr<IDocumentXml> r = Reponses(c.question);
        const TypeScoreQuestionQCM s = ScorerQuestionQCM(
            k, r->selectSingleNode(u"reponses/question"_s), c.incompletes, c.tolerer);
        // The count and the state are checked apart because state 3 occurs both for questions that
        // count, such as the essay, and for the one worth no points, which does not.
        EXPECT_EQ(s.Compte, c.compte) << c.nom;
        EXPECT_EQ(s.Etat, c.etat) << c.nom;
        EXPECT_EQ(s.Fraction.Numerateur, c.numerateur) << c.nom;
        EXPECT_EQ(s.Fraction.Denominateur, c.denominateur) << c.nom;
        EXPECT_EQ(s.Position, c.position) << c.nom;
    }
}

TEST(ScoreQCM, VingtEtUneQuestionsSansDebordement) {
    // Denominators 2 to 22: their product, 22!, passes 64 bits; their common multiple does
    // not.
    QString cle, reponses;
    long double attendu = 0;
    // The question with n pairs sits at position n - 2, since positions start at 0. Only its first
    // answer is given and it is right, so it earns 1 / n of its single point.
    for (int n = 2; n <= 22; ++n) {
        cle += u"<question format=\"matching\" grade=\"1\">"_s;
        for (int i = 0; i < n; ++i) cle += u"<reponse value=\"v%1\"/>"_s.arg(i);
        cle += u"</question>"_s;
        reponses += Question(n - 2, Elements("reponse", {u"v0"_s}));
        attendu += 1.0L / n;
    }
    // The expected sum is itself rounded at each addition, hence a comparison within a few units
    // in the last place instead of bit for bit.
    EXPECT_DOUBLE_EQ(Note(cle, reponses), double(attendu));
}

TEST(ScoreQCM, Accumulateur) {
    TAccumulateurFractionsQCM a;
    EXPECT_TRUE(a.EstVide());
    EXPECT_EQ(a.Valeur(), 0.0);
    // A zero numerator adds nothing and a zero denominator is ignored rather than divided by, so
    // the accumulator still counts as empty after both.
    a.Ajouter({0, 3});
    a.Ajouter({3, 0});
    EXPECT_TRUE(a.EstVide());
    a.Ajouter({1, 3});
    a.Ajouter({1, 3});
    a.Ajouter({1, 6});
    EXPECT_DOUBLE_EQ(a.Valeur(), 5.0 / 6.0);
    // One rounding only: 661/2079 through long double lands one bit off the double quotient.
    TAccumulateurFractionsQCM c;
    c.Ajouter({661, 2079});
    EXPECT_EQ(Bits(c.Valeur()), Bits(661.0 / 2079.0));
    // Over the common denominator 7 * 297 = 2079 the sum is 297 + 364 = 661, the same fraction as
    // above. Equal bits show that the addition itself loses nothing.
    TAccumulateurFractionsQCM d; // 1/7 + 52/297
    d.Ajouter({1, 7});
    d.Ajouter({52, 297});
    EXPECT_EQ(Bits(d.Valeur()), Bits(double(661) / double(2079)));
    // Common multiples past 128 bits still sum.
    TAccumulateurFractionsQCM b;
    long double attendu = 0;
    // The three values lie 59, 83 and 95 below 2^64 and share no factor, so the common denominator
    // is their product, close to 2^192.
    const uint64_t premiers[] = {18446744073709551557u, 18446744073709551533u,
                                 18446744073709551521u};
    for (const uint64_t p : premiers) {
        b.Ajouter({1, p});
        attendu += 1.0L / p;
    }
    EXPECT_DOUBLE_EQ(b.Valeur(), double(attendu));
}

TEST(ScoreQCM, Normalisations) {
    EXPECT_EQ(NormaliserTexteQCM(u"  a   b "_s), u"a b"_s);
    // The separator is read from the locale settings, so the expected text follows whichever one
    // is in force.
    const QChar s = ParametresLocale().SeparateurDecimal;
    // Spaces go, the point and the comma both become the separator, and the superscript 3 becomes
    // a plain 3. Two separators in one text are kept: the function rewrites characters and does
    // not check that the result is a number.
    EXPECT_EQ(NormaliserNombreQCM(u" 1 2.5,3 ³"_s), u"12"_s + s + u"5"_s + s + u"33"_s);
}
