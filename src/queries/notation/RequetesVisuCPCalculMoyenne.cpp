/*
 * Converts marks to text and back. One table of special marks serves both directions, and it is
 * searched before a value or a text is treated as a number. Ordinary marks are written with the
 * decimals that the grading precision calls for, and numbers read back are rounded by the averages
 * query. The locale's decimal separator is used for display and input, while the conversions
 * themselves work with a point.
 */
#include "queries/notation/RequetesVisuCPCalculMoyenne.h"

#include "core/numerique/Mathematique.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"
#include "school/requetes/RequetesCalculMoyenne.h"

#include <QRegularExpression>

#include <bit>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
struct TNoteSpeciale {
    TypeNote Note;
    // Two marks can share an IDNB text ("DI", "NN", "AB"), so that form can't be read back to one
    // mark; only Texte is compared on input.
    QString Texte, TexteIDNB;
    QChar Lettre;
};

// In the order the letters are listed and the texts read back.
const TNoteSpeciale NotesSpeciales[] = {
    {NoteAbsent, u"Abs"_s, u"AB"_s, u'a'},          {NoteDispense, u"Disp"_s, u"DI"_s, u'd'},
    {NoteNonNote, u"N.Not"_s, u"NN"_s, u'n'},       {NoteInapte, u"Inap"_s, u"DI"_s, u'i'},
    {NoteNonRendu, u"N.Rdu"_s, u"NN"_s, u'r'},      {NoteAbsentZero, u"Abs*"_s, u"AB"_s, u'z'},
    {NoteNonRenduZero, u"N.Rdu*"_s, u"NN"_s, u'w'},
};
// Kept out of the table, so this mark has no letter and reads the same in the IDNB form.
const QString TexteNoteMasquee = u"xx,xx"_s;

// A NaN is unequal even to itself under ==, so marks coded that way can be told apart only by
// their bits.
bool MemesBits(TypeNote A, TypeNote B) {
    return std::bit_cast<uint64_t>(A) == std::bit_cast<uint64_t>(B);
}
} // namespace

int32_t TRequetesVisuCPCalculMoyenne::NbDecimales() const {
    const int32_t precision = FMoyennes.GetInvPrecisionNotation();
    // Worked out again only when the precision changes. The initial pair 0 and 0 is already right,
    // as a precision of 0 gives no decimals.
    if (precision != FPrecision) {
        FPrecision = precision;
        // The logarithm in single precision, so that 10, 100 and 1000 give whole numbers.
        const float log = precision > 0 ? float(std::log(double(precision))) * 0.4342944819f : 0.f;
        // A precision of 20 has a logarithm of about 1.3, rounded up to 2 decimals.
        FDecimales = std::max(0, TMethodesMathematique::DoubleEnEntier(double(log), rmUp));
    }
    return FDecimales;
}

QString TRequetesVisuCPCalculMoyenne::FormatNote(bool ADecimalesFixes, bool AZeroDevant) const {
    // Two decimals give "0.00" or "0.##"; with none the point remains, as "0.".
    QString r = u"0."_s + QString(NbDecimales(), ADecimalesFixes ? u'0' : u'#');
    return AZeroDevant ? u'0' + r : r;
}

QString TRequetesVisuCPCalculMoyenne::StrValeur(double AValeur, bool ADecimalesFixes) const {
    if (!std::isfinite(AValeur)) return QString();
    // The format "0.##": the whole part on at least one digit, the decimals trimmed of their
    // trailing zeros unless fixed.
    QString r = QString::number(AValeur, 'f', NbDecimales());
    // Zeros are cut only behind a point; otherwise "10" without decimals would shrink to "1".
    // "12.50" becomes "12.5", and "12.00" becomes "12.", then "12".
    if (!ADecimalesFixes && r.contains(u'.')) {
        while (r.endsWith(u'0')) r.chop(1);
        if (r.endsWith(u'.')) r.chop(1);
    }
    // The separator is put in last, because the trimming above looks for a point.
    return r.replace(u'.', ParametresLocale().SeparateurDecimal);
}

QString TRequetesVisuCPCalculMoyenne::StrNote(TypeNote ANote, bool AZeroDevant,
                                              bool AFormeIDNB) const {
    for (const TNoteSpeciale &s : NotesSpeciales)
        if (MemesBits(ANote, s.Note)) return AFormeIDNB ? s.TexteIDNB : s.Texte;
    if (MemesBits(ANote, NoteMasquee)) return TexteNoteMasquee;
    // Must follow the special marks, since this test would blank those that are not finite.
    if (!std::isfinite(ANote)) return QString();
    QString r = StrValeur(ANote, true);
    // A leading zero writes the whole part on two digits.
    if (AZeroDevant) {
        const qsizetype signe = r.startsWith(u'-') ? 1 : 0;
        const qsizetype separateur = r.indexOf(ParametresLocale().SeparateurDecimal);
        // "-5,50" has its sign at 0 and its separator at 2, hence one whole digit, and becomes
        // "-05,50". Without a separator the length of the text marks the end of the whole part.
        if ((separateur < 0 ? r.size() : separateur) - signe < 2) r.insert(signe, u'0');
    }
    return r;
}

TypeNote TRequetesVisuCPCalculMoyenne::NoteDeChaine(const QString &ATexte) const {
    if (ATexte.isEmpty()) return NoteVide;
    for (const TNoteSpeciale &s : NotesSpeciales)
        if (ComparerTexteLocale(ATexte, s.Texte, OptionComparaisonSansCasse) == 0) return s.Note;
    if (ComparerTexteLocale(ATexte, TexteNoteMasquee, OptionComparaisonSansCasse) == 0)
        return NoteMasquee;
    // Only digits with one optional sign and decimal separator: what toDouble would also
    // take ("nan", "inf", exponents) is no mark a user types.
    const QChar separateur = ParametresLocale().SeparateurDecimal;
    // The pattern takes either separator, and the test below refuses the one that is not the
    // locale's: with a comma, "12,5" passes and "12.5" raises. "12," fails the pattern, as a digit
    // must follow.
    static const QRegularExpression nombre(u"^[+-]?[0-9]+([.,][0-9]+)?$"_s);
    const QString texte = ATexte.trimmed();
    if (!nombre.match(texte).hasMatch() || (texte.contains(u'.') && separateur != u'.') ||
        (texte.contains(u',') && separateur != u','))
        throw EConvertError(u"« %1 » n'est pas une note valide."_s.arg(ATexte));
    QString point = texte;
    point.replace(separateur, u'.');
    bool ok = false;
    const double valeur = point.toDouble(&ok);
    // A very long row of digits fits the pattern and can still overflow a double, so the result is
    // tested as well.
    if (!ok || !std::isfinite(valeur))
        throw EConvertError(u"« %1 » n'est pas une note valide."_s.arg(ATexte));
    return FMoyennes.ArrondirNote(valeur);
}

TypeNote TRequetesVisuCPCalculMoyenne::NoteDeCaractere(QChar ACaractere) {
    for (const TNoteSpeciale &s : NotesSpeciales)
        if (ACaractere.toLower() == s.Lettre) return s.Note;
    return NoteVide;
}

QString TRequetesVisuCPCalculMoyenne::ChaineCaracteresNotes() {
    QString r;
    // In the table's order this gives "adnirzw"; reordering the rows changes it.
    for (const TNoteSpeciale &s : NotesSpeciales) r += s.Lettre;
    return r;
}

double TRequetesVisuCPCalculMoyenne::ValeurBorneeDeChaine(const QString &ATexte,
                                                          double ADefaut) const {
    QString texte = ATexte.trimmed();
    // A typed point is accepted beside the locale's separator here, unlike in NoteDeChaine.
    texte.replace(ParametresLocale().SeparateurDecimal, u'.');
    static const QRegularExpression nombre(u"^[+-]?[0-9]+(\\.[0-9]+)?$"_s);
    if (!nombre.match(texte).hasMatch()) return ADefaut;
    const double valeur = texte.toDouble();
    // Both bounds are allowed, and they are tested before rounding. A number too large for a
    // double falls back to ADefaut here too.
    if (valeur < 1 || valeur > 100) return ADefaut;
    return FMoyennes.ArrondirNote(valeur);
}
