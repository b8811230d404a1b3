// A respondent's answers scored against a questionnaire's answer key: both are XML that
// users write (the key by its author, the answers by the pupil's client).
//
// Input: one byte of options (bit 0: incomplete answers accepted, bit 1: wrong answers
// tolerated), then the key's text, a NUL byte, and the answers' text, both UTF-8.

#include "core/CibleFuzz.h"
#include "core/xml/XMLUtils.h"

#include "school/School.h"
#include "school/cahierdetextes/ScoreQCM.h"

#include <QSet>

#include <bit>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Scores a set of answers question by question to build a ceiling, then as a whole, and holds the
// whole mark to that ceiling. Essayer splits the input into key and answers and loads both the
// same way. The result of loadXML is ignored, so a text that does not load still goes on to the
// scoring as a document.
TPtr<IDocumentXml> Document(const QByteArray &AOctets) {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    d->loadXML(QString::fromUtf8(AOctets));
    return d;
}

void Essayer(const QByteArray &AOctets) {
    if (AOctets.isEmpty()) return;
    const bool incompletes = AOctets[0] & 1, tolerer = AOctets[0] & 2;
    const QByteArray reste = AOctets.mid(1);
    // Searched after the options byte, which may itself be zero. With no NUL, the whole rest is
    // the key and the answers are an empty text; later NULs stay in the answers.
    const qsizetype separateur = reste.indexOf('\0');
    const TPtr<IDocumentXml> cle = Document(separateur < 0 ? reste : reste.left(separateur));
    const TPtr<IDocumentXml> reponses =
        Document(separateur < 0 ? QByteArray() : reste.mid(separateur + 1));

    // Each counted question earns at most its points, and a key question counts once.
    const TPtr<IListeNoeudsXml> questionsCle = SelectionnerNoeuds(cle, u"solutions/question"_s);
    const TPtr<IListeNoeudsXml> questions = SelectionnerNoeuds(reponses, u"reponses/question"_s);
    double plafond = 0;
    QSet<int32_t> comptees;
    for (int32_t i = 0; questions && i < questions->length(); ++i) {
        const TypeScoreQuestionQCM s =
            ScorerQuestionQCM(questionsCle, questions->item(i), incompletes, tolerer);
        if (!s.Compte) continue;
        Verifier("dénominateur non nul", s.Fraction.Denominateur != 0);
        // Fraction <= points, multiplied out to avoid a division; 128 bits hold products that
        // would overflow 64. For 3/2 on a question of 4 points, 3 <= 8 passes.
        Verifier("une question rapporte au plus ses points",
                 static_cast<unsigned __int128>(s.Fraction.Numerateur) <=
                     static_cast<unsigned __int128>(s.Note) * s.Fraction.Denominateur);
        // The test must come before the insert, or no points would ever be added. Two answers at
        // position 0 worth 4 points raise the ceiling by 4, not 8.
        if (!comptees.contains(s.Position)) plafond += s.Note;
        comptees.insert(s.Position);
    }

    const TypeNote note = NoteDeReponsesQCM(cle, reponses, incompletes, tolerer);
    // Bits are compared because == is false for a NaN, even against itself. Only this exact
    // pattern skips the checks below; another NaN fails the next one.
    if (std::bit_cast<uint64_t>(note) == std::bit_cast<uint64_t>(NoteNonRendu)) return;
    Verifier("note finie et positive", std::isfinite(note) && note >= 0);
    // The relative slack absorbs rounding in the sums: about 1.1e-11 for a ceiling of 11. It
    // vanishes at a ceiling of 0, where the mark must be 0.
    Verifier("note au plus la somme des points", note <= plafond * (1 + 1e-12));
    Verifier("même note à chaque calcul",
             std::bit_cast<uint64_t>(note) ==
                 std::bit_cast<uint64_t>(NoteDeReponsesQCM(cle, reponses, incompletes, tolerer)));
}

QList<QByteArray> Graines() {
    const QByteArray cle =
        "<solutions><question format=\"multichoice\" grade=\"4\"><reponse value=\"1\"/>"
        "<reponse value=\"0\"/><reponse value=\"1\"/><reponse value=\"0\"/></question>"
        "<question format=\"shortanswer\" grade=\"3\" usecase=\"0\"><reponse value=\"la "
        "tour\"/></question>"
        "<question format=\"numerical\" grade=\"2\"><reponse value=\"3.5\"/></question>"
        "<question format=\"matching\" grade=\"1\"><reponse value=\"a\"/><reponse "
        "value=\"b\"/></question>"
        "<question format=\"cloze\" grade=\"1\"><reponse value=\"x\"/><reponse "
        "value=\"y\"/></question>"
        "</solutions>";
    const QByteArray reponses =
        "<reponses><question idfichier=\"0\" etat=\"1\"><item>0</item><item>1</item><item>2</item>"
        "<item>3</item><reponse>1</reponse><reponse>3</reponse></question>"
        "<question idfichier=\"1\" etat=\"1\"><reponse> La  Tour </reponse></question>"
        "<question idfichier=\"2\" etat=\"1\"><reponse>3,5</reponse></question>"
        "<question idfichier=\"3\" etat=\"1\"><reponse>a</reponse><reponse>c</reponse></question>"
        "<question idfichier=\"4\" etat=\"1\"><reponse>x</reponse><reponse>y</reponse></question>"
        "</reponses>";
    QList<QByteArray> graines;
    // The separator is added as a char, which keeps the NUL; as a string literal it would add
    // nothing and the answers would run into the key.
    for (const char options : {'\0', '\1', '\2', '\3'})
        graines.append(QByteArray(1, options) + cle + '\0' + reponses);
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines, InitialiserSchool};
