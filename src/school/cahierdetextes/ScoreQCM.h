#pragma once

// The scoring of a respondent's answers against a questionnaire's answer key, both XML
// documents: the key "solutions/question" (each with "@format", "@usecase", "@grade" and
// "reponse" options holding "@value"), the answers "reponses/question" (each with
// "@idfichier", the question's position in the key from 0, "@etat", "item" positions of the
// displayed options and "reponse" answers).

#include "core/xml/DomXml.h"
#include "school/types/Note.h"

#include <cstdint>
#include <map>

// A score as a fraction; 0/1 when nothing was earned.
struct TypeFractionQCM {
    uint64_t Numerateur = 0;
    uint64_t Denominateur = 1;
};

// The fractions of the counted questions, summed by denominator. The sum is taken over the
// least common multiple of the denominators in 128-bit arithmetic, so that many distinct
// option counts cannot wrap the result as a product of every denominator would.
class TAccumulateurFractionsQCM {
public:
    // A fraction of numerator or denominator 0 adds nothing.
    void Ajouter(const TypeFractionQCM &AFraction);
    bool EstVide() const { return FSommes.empty(); }
    // The sum's value; 0 when empty. Exact up to the division when the common multiple
    // fits 128 bits, else summed in extended precision.
    double Valeur() const;

private:
    std::map<uint64_t, unsigned __int128> FSommes;
};

// One answered question's score. Compte is false when the question is left out of the
// total (unreadable position or state, unanswered, no key question, no option, no grade).
struct TypeScoreQuestionQCM {
    bool Compte = false;
    TypeFractionQCM Fraction;
    int32_t Note = 0;      // the question's points (its grade)
    int32_t Etat = 3;      // 0 right, 1 partly, 2 wrong, 3 not assessed
    int32_t Position = -1; // in the key
};

// AQuestionsCle: the key's "solutions/question" nodes in order.
TypeScoreQuestionQCM ScorerQuestionQCM(const TPtr<IListeNoeudsXml> &AQuestionsCle,
                                       const TPtr<INoeudXml> &AQuestion, bool AAccepterIncompletes,
                                       bool ATolererFausses);

// The respondent's points: NoteNonRendu without any answered question or without a key, 0
// when nothing counts, else the sum of the counted questions' fractions.
TypeNote NoteDeReponsesQCM(const TPtr<IDocumentXml> &ACle, const TPtr<IDocumentXml> &AReponses,
                           bool AAccepterIncompletes, bool ATolererFausses);

// The normalisations the comparisons use: ReduireEspacesMultiples for texts; for numbers
// every space removed, "," then "." made the user's decimal separator, "²" and "³" made
// "2" and "3".
QString NormaliserTexteQCM(const QString &ATexte);
QString NormaliserNombreQCM(const QString &ATexte);
