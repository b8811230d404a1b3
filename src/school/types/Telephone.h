#pragma once

#include "core/types/DeclarationsType.h"

#include <QString>
#include <QStringView>

// A telephone number: a country calling code ("33", "262"...) and a national number of
// at most 12 digits, both holding digits only, possibly empty.
class TypeTelephone {
public:
    // The display mask of numbers until changed; its blank character is U+2013.
    static constexpr QStringView MasqueNumeroParDefaut = u"!99 99 99 99 99 99;0;\u2013";

    TypeTelephone() = default;
    TypeTelephone(const QString &AInd, const QString &ANum);
    static TypeTelephone Create(const QString &AInd, const QString &ANum) { return {AInd, ANum}; }

    const QString &Indicatif() const { return FIndicatif; }
    const QString &Numero() const { return FNumero; }
    // Keep only the digits; the number keeps its last 12.
    void SetIndicatif(const QString &AIndicatif);
    void SetNumero(const QString &ANumero);

    // Through the display mask, surrounding blanks trimmed.
    QString NumeroFormate() const;
    // "(+ 33)".
    QString IndicatifFormate() const;
    // A number whose value is not 0.
    bool EstComplet() const;
    // The numbers differ, or they are equal and the codes differ (an empty code differs
    // from another).
    bool EstDifferentDe(const TypeTelephone &AOriginal) const;

    // Equal numbers, and equal codes when both are given: an empty code matches any.
    friend bool operator==(const TypeTelephone &A, const TypeTelephone &B);
    // An empty number first, then the numbers as texts, then the codes (an empty code first).
    friend bool operator<(const TypeTelephone &A, const TypeTelephone &B);
    friend bool operator>(const TypeTelephone &A, const TypeTelephone &B) { return B < A; }

    // A number as typed, split into code and national number: blanks, ".", "/" and "-"
    // removed; "+" or "00" announce a code, the default code (when given) tried first,
    // then the known codes in their order. A national number keeps an empty code.
    static TypeTelephone DecoupeIndicatifEtNumero(const QString &ATelephone,
                                                  const QString &AIndicatifParDefaut);
    // The international form of text messages: the code then the number without its
    // leading 0 (kept for the codes 241 and 225), with "+" in front unless the code
    // begins with "+" or "00". Without a code or a complete number, the number as given.
    static QString NumeroTelephoneFormatePourSMS(const QString &ATelIndicatif,
                                                 const QString &ATelNumero);
    // "+" code number (ITU-T E.164), the code found in the number, else this telephone's,
    // else the default one.
    QString ToITUE164(const QString &AIndicatifParDefaut) const;

    static QString MasqueNumero();
    static void SetMasqueNumero(const QString &AMasque);

private:
    friend struct TInfoTypeDe<TypeTelephone>;
    QString FIndicatif;
    QString FNumero;
};

// -1, 0 or 1 by the order of telephones.
int32_t ComparerTelephones(const TypeTelephone &A, const TypeTelephone &B);

// Described records compare telephones by ComparerTelephones.
class TComparerTelephone : public TComparerDecl {
public:
    static int32_t Comparer(const void *A, const void *B) {
        return ComparerTelephones(*static_cast<const TypeTelephone *>(A),
                                  *static_cast<const TypeTelephone *>(B));
    }
    static TComparaisonAdresses GetComparateur() { return &Comparer; }
};
template <> struct TAttributsTypeDe<TypeTelephone> { using DefaultComparer = TComparerTelephone; };
TAV_INFO_TYPE_ENREGISTREMENT(TypeTelephone, TAV_CHAMP_NOMME(FIndicatif, "Indicatif"),
                             TAV_CHAMP_NOMME(FNumero, "Numero"))
// The telephone with the right code: an overseas mobile prefix forces its territory's
// code (when the default code is French), and an empty code becomes the default one.
// AMessage tells the user what was changed, empty when nothing was.
TypeTelephone ForcerIndicatif(const TypeTelephone &ATelephone, const QString &AIndicatifParDefaut,
                              QString &AMessage);
TypeTelephone ForcerIndicatif(const TypeTelephone &ATelephone, const QString &AIndicatifParDefaut);
