/*
 * Checks the conversion of marks to text and back, and the number of decimals shown. Special marks
 * such as an absence travel as NaN bit patterns inside an ordinary floating-point value, so they
 * are compared bit by bit. Ordinary marks depend on the locale's decimal separator and on the
 * precision held in the base's grading settings.
 */
#include "queries/notation/RequetesVisuCalculMoyenne.h"
#include "queries/notation/RequetesVisuServiceNotation.h"

#include "school/BaseEcoleEssai.h"

#include "core/socle/Exceptions.h"
#include "school/parametres/ParametresNotation.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
struct TNotesVisuEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesVisuCalculMoyenne &V = *Base->RequetesVisuCalculMoyenne;
    // A NaN is unequal even to itself, so == would reject a correct special mark and could not
    // tell one from another.
    static bool MemesBits(TypeNote A, TypeNote B) {
        return std::bit_cast<uint64_t>(A) == std::bit_cast<uint64_t>(B);
    }
};
} // namespace

// Every special mark written in both forms and read back to the same bits.
TEST_F(TNotesVisuEssai, NotesSpecialesEcritesEtRelues) {
    // The second form is ambiguous: "AB" stands for both NoteAbsent and NoteAbsentZero, and "DI"
    // and "NN" are shared too. That is why the first form is the one read back.
    const struct {
        TypeNote note;
        const char16_t *texte, *idnb;
    } cas[] = {
        {NoteAbsent, u"Abs", u"AB"},          {NoteDispense, u"Disp", u"DI"},
        {NoteNonNote, u"N.Not", u"NN"},       {NoteInapte, u"Inap", u"DI"},
        {NoteNonRendu, u"N.Rdu", u"NN"},      {NoteAbsentZero, u"Abs*", u"AB"},
        {NoteNonRenduZero, u"N.Rdu*", u"NN"}, {NoteMasquee, u"xx,xx", u"xx,xx"},
    };
    for (const auto &c : cas) {
        const QString texte = QString::fromUtf16(c.texte);
        EXPECT_EQ(V.StrNote(c.note, false, false), texte);
        EXPECT_EQ(V.StrNote(c.note, true, true), QString::fromUtf16(c.idnb));
        EXPECT_TRUE(MemesBits(V.NoteDeChaine(texte), c.note)) << texte.toStdString();
        EXPECT_TRUE(MemesBits(V.NoteDeChaine(texte.toLower()), c.note)) << texte.toStdString();
    }
    // Empty input is accepted as the empty mark, not refused like junk.
    EXPECT_TRUE(MemesBits(V.NoteDeChaine(QString()), NoteVide));
    EXPECT_EQ(V.StrNote(NoteVide, false, false), QString());
    // A NaN of no special pattern, or an infinity, is no mark at all.
    EXPECT_EQ(V.StrNote(std::bit_cast<double>(uint64_t(0x7FF8000000000099)), false, false),
              QString());
    EXPECT_EQ(V.StrNote(std::numeric_limits<double>::infinity(), false, false), QString());
    EXPECT_EQ(TRequetesVisuCPCalculMoyenne::ChaineCaracteresNotes(), u"adnirzw"_s);
    // The list above holds lower-case letters, yet a capital is recognised; a letter outside the
    // list gives the empty mark.
    EXPECT_TRUE(MemesBits(TRequetesVisuCPCalculMoyenne::NoteDeCaractere(u'Z'), NoteAbsentZero));
    EXPECT_TRUE(MemesBits(TRequetesVisuCPCalculMoyenne::NoteDeCaractere(u'q'), NoteVide));
}

// A typed mark is outside input: numbers in the user's form are read, junk is refused.
TEST_F(TNotesVisuEssai, NotesTapees) {
    const QChar separateur = ParametresLocale().SeparateurDecimal;
    const QString douze = u"12"_s + separateur + u"5"_s;
    EXPECT_EQ(V.NoteDeChaine(douze), 12.5);
    EXPECT_EQ(V.NoteDeChaine(u"7"_s), 7.0);
    // Several of these, such as "nan", "1e3" and "0x10", are forms that common number parsers
    // accept.
    for (const QString &junk :
         {u"nan"_s, u"inf"_s, u"-inf"_s, u"1e3"_s, u"0x10"_s, u"douze"_s, u"12 5"_s, u"Absent"_s})
        EXPECT_THROW(V.NoteDeChaine(junk), EConvertError) << junk.toStdString();
    EXPECT_EQ(V.ValeurBorneeDeChaine(u"20"_s, 10), 20.0);
    // A value out of bounds is replaced by the second argument, not clamped: both 150 and 0.5 give
    // 10. Unreadable text gives 10 as well instead of throwing.
    EXPECT_EQ(V.ValeurBorneeDeChaine(u"150"_s, 10), 10.0);
    EXPECT_EQ(V.ValeurBorneeDeChaine(u"0"_s + separateur + u"5"_s, 10), 10.0);
    EXPECT_EQ(V.ValeurBorneeDeChaine(u"nan"_s, 10), 10.0);
    EXPECT_EQ(V.ValeurBorneeDeChaine(QString(), 10), 10.0);
}

// The decimals follow the grading precision.
TEST_F(TNotesVisuEssai, DecimalesSelonLaPrecision) {
    const QChar s = ParametresLocale().SeparateurDecimal;
    const struct {
        int32_t precision, decimales;
        const char16_t *fixe, *libre;
    } cas[] = {{1, 0, u"0.", u"0."},
               {2, 1, u"0.0", u"0.#"},
               {10, 1, u"0.0", u"0.#"},
               {11, 2, u"0.00", u"0.##"},
               {100, 2, u"0.00", u"0.##"}};
    for (const auto &c : cas) {
        // The setting outlives the loop. The last case leaves 100, so the checks after it run with
        // two decimals and 7.5 is written with "07" and "50" around the separator.
        Base->ParametresNotation->SetInvPrecisionNotation(c.precision);
        EXPECT_EQ(V.NbDecimales(), c.decimales) << c.precision;
        EXPECT_EQ(V.FormatNote(true, false), QString::fromUtf16(c.fixe));
        EXPECT_EQ(V.FormatNote(false, false), QString::fromUtf16(c.libre));
    }
    EXPECT_EQ(V.FormatNote(true, true), u"00.00"_s);
    EXPECT_EQ(V.StrNote(7.5, true, false), u"07"_s + s + u"50"_s);
    EXPECT_EQ(V.StrValeur(7.5, false), u"7"_s + s + u"5"_s);
    EXPECT_EQ(V.StrValeur(std::numeric_limits<double>::quiet_NaN(), true), QString());
}
