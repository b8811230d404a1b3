/*
 * Describes a missed meal in French by joining its day and the meals concerned. StrAbsence checks
 * the row, then relies on StrDate and StrRepas, which look it up again by the same number and can
 * also be called alone.
 */
#include "queries/viescolaire/RequetesVisuAbsenceRepas.h"

#include "queries/viescolaire/DatesVieScolaireVisu.h"

using namespace Qt::StringLiterals;

QString TRequetesVisuAbsenceRepas::StrAbsence(uint32_t AAbsence, bool AAvecAnnee,
                                              bool AAnneeSurQuatreChiffres,
                                              bool AEntreParentheses) const {
    if (!FAbsences.Get(AAbsence)) return QString();
    return u"le %1 %2"_s.arg(StrDate(AAbsence, AAvecAnnee, AAnneeSurQuatreChiffres),
                             StrRepas(AAbsence, AEntreParentheses));
}

QString TRequetesVisuAbsenceRepas::StrDate(uint32_t AAbsence, bool AAvecAnnee,
                                           bool AAnneeSurQuatreChiffres) const {
    const TypeAbsenceRepas *a = FAbsences.Get(AAbsence);
    return a ? StrDateVieScolaireVisu(a->DateRepas, AAvecAnnee, AAnneeSurQuatreChiffres)
             : QString();
}

QString TRequetesVisuAbsenceRepas::StrRepas(uint32_t AAbsence, bool AEntreParentheses) const {
    const TypeAbsenceRepas *a = FAbsences.Get(AAbsence);
    if (!a) return QString();
    // A meal is covered whatever its state: expected, effective or validated.
    QString r;
    if (!a->GenreAbsenceRepas[RepasMidi].EstVide())
        r = (AEntreParentheses ? u"("_s : QString()) + u"Midi"_s;
    // With both meals and parentheses the text grows from "(Midi" to "(Midi, Soir" to "(Midi,
    // Soir)"; the evening opens the parenthesis itself only when midday wrote nothing.
    if (!a->GenreAbsenceRepas[RepasSoir].EstVide()) {
        if (!r.isEmpty())
            r += u", Soir"_s;
        else
            r = AEntreParentheses ? u"(Soir"_s : u"Soir"_s;
    }
    r = r.trimmed();
    // The empty test keeps a row without meals from giving a lone ")".
    if (AEntreParentheses && !r.isEmpty()) r += u')';
    return r;
}
