/*
 * Writes one date or a pair of dates as display text from a small layout string. LireMotCle first
 * cuts the keyword and picks the words around the dates, AnalyserFormat then counts the letters of
 * what is left, and FormaterDate turns those counts into a pattern for the global formatter. The
 * order matters: the letters are read from the start of the layout, and a keyword still in place
 * would stop the reading. For a pair, ToStrDate also drops from the first date what the second one
 * repeats.
 */
#include "queries/dates/UtilitaireDatesDomainesCustom.h"

#include "core/dates/Calendrier.h"
#include "core/dates/UtilitaireDate.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Locale.h"

#include <cmath>

TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_DomaineCycleLe, "le")
TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_DomaineCycleDu, "du")
TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_DomaineCycleAu, "au")
TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_DomaineCycleEntreLe, "entre le")
TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_DomaineCycleEtLe, "et le")

namespace {
// The words around the dates: one prefix for a single date, another for a pair, and the word
// between the two. Tiret asks ToStrDate to write both dates in full.
struct TMotCle {
    QString PrefixeUneDate, PrefixeDeuxDates, Entre;
    bool Tiret = false;
};

QString TexteOuVide(const TChaineRessource *AChaine) {
    return AChaine ? ChargerChaineRessourceTraduite(*AChaine) : QString();
}

// Reads the keyword of a lowered layout and cuts it; the keyword is looked for anywhere but
// always cut from the start, as callers put it first.
TMotCle LireMotCle(QString &AFormat) {
    struct TLigne {
        const char16_t *Mot, *Aussi;
        qsizetype Coupe;
        const TChaineRessource *UneDate, *DeuxDates, *Entre;
    };
    // The first matching row wins, so the row that needs both words must stay above the one for
    // "au" alone: "duau" contains "au" too, and would lose only two of its four letters. The rows
    // hold addresses, so the texts are loaded at each call and not once with the static table.
    static const TLigne lignes[] = {
        {u"au", u"du", 4, &RequetesVisu_DatesCycles_RS_DomaineCycleLe,
         &RequetesVisu_DatesCycles_RS_DomaineCycleDu, &RequetesVisu_DatesCycles_RS_DomaineCycleAu},
        {u"au", nullptr, 2, nullptr, nullptr, &RequetesVisu_DatesCycles_RS_DomaineCycleAu},
        {u"entrele", nullptr, 7, &RequetesVisu_DatesCycles_RS_DomaineCycleLe,
         &RequetesVisu_DatesCycles_RS_DomaineCycleEntreLe,
         &RequetesVisu_DatesCycles_RS_DomaineCycleEtLe},
        {u"tiret", nullptr, 5, nullptr, nullptr, nullptr},
    };
    TMotCle r;
    for (const TLigne &l : lignes) {
        if (!AFormat.contains(QStringView(l.Mot)) ||
            (l.Aussi && !AFormat.contains(QStringView(l.Aussi))))
            continue;
        r.PrefixeUneDate = TexteOuVide(l.UneDate);
        r.PrefixeDeuxDates = TexteOuVide(l.DeuxDates);
        r.Entre = TexteOuVide(l.Entre);
        // A row without a middle word is the dash row: the null pointer sets Tiret and selects "-"
        // at once.
        r.Tiret = l.Entre == nullptr;
        if (r.Tiret) r.Entre = QStringLiteral("-");
        AFormat = AFormat.mid(l.Coupe);
        break;
    }
    AFormat = AFormat.trimmed();
    return r;
}

// The run of ALettre at APos, and the blanks after it.
int32_t LireSuite(const QString &AFormat, qsizetype &APos, QChar ALettre) {
    int32_t n = 0;
    while (APos < AFormat.size() && AFormat[APos] == ALettre) {
        ++n;
        ++APos;
    }
    while (APos < AFormat.size() && AFormat[APos] == u' ') ++APos;
    return n;
}

QString AvecPrefixe(const QString &APrefixe, const QString &ATexte) {
    return APrefixe.isEmpty() ? ATexte : APrefixe + u' ' + ATexte;
}

// The date and what the layout left unread, a blank between.
QString EcrireDateEtReste(TDateTime ADate,
                          const TUtilitaireDatesDomainesCustom::TypeFormatDate &AFormat, int32_t AM,
                          int32_t AY) {
    // Month and year counts come from the parameters and not from AFormat, so that ToStrDate can
    // leave them out of the first date.
    QString r = TUtilitaireDatesDomainesCustom::FormaterDate(ADate, AFormat.J, AFormat.D, AM, AY);
    if (!AFormat.Reste.isEmpty()) r = r.isEmpty() ? AFormat.Reste : r + u' ' + AFormat.Reste;
    return r;
}

void AnneeEtMois(TDateTime ADate, int32_t &AAnnee, int32_t &AMois) {
    int32_t jour;
    TMethodesCalendrier::DecoderDate(ADate, AAnnee, AMois, jour);
}
} // namespace

TUtilitaireDatesDomainesCustom::TypeFormatDate
TUtilitaireDatesDomainesCustom::AnalyserFormat(const QString &AFormat) {
    TypeFormatDate r;
    qsizetype pos = 0;
    if (AFormat.contains(u'j')) r.J = LireSuite(AFormat, pos, u'j');
    r.D = LireSuite(AFormat, pos, u'd');
    r.M = LireSuite(AFormat, pos, u'm');
    // Tested before the plain year, because "fyy" contains a y as well. Y stays 0 here; ToStrDate,
    // which knows both dates, decides whether a year is written.
    if (QStringView(AFormat).mid(pos).startsWith(u"fyy")) {
        r.AnneeFlexible = true;
        pos += 3;
        while (pos < AFormat.size() && AFormat[pos] == u' ') ++pos;
    } else if (QStringView(AFormat).mid(pos).contains(u'y')) {
        r.Y = LireSuite(AFormat, pos, u'y');
    }
    // Only blanks may part the runs. "dd mmmm yyyy" gives D = 2, M = 4, Y = 4 and no remainder,
    // while "dd/mm" gives D = 2 and leaves "/mm" here.
    r.Reste = AFormat.mid(pos).trimmed();
    return r;
}

QString TUtilitaireDatesDomainesCustom::FormaterDate(TDateTime ADate, int32_t AJ, int32_t AD,
                                                     int32_t AM, int32_t AY) {
    // Weekday and day both become runs of d: J = 4, D = 2, M = 4, Y = 4 builds "dddd dd mmmm
    // yyyy". A two-letter month takes slashes instead of blanks.
    const QString separateur = AM == 2 ? QStringLiteral("/") : QStringLiteral(" ");
    QString motif = QString(AJ, u'd') + u' ' + QString(AD, u'd') + separateur + QString(AM, u'm') +
                    separateur + QString(AY, u'y');
    motif = motif.trimmed();
    // With M = 2 and no year the pattern ends as "dd/mm/", so the last slash is dropped.
    if (motif.endsWith(u'/')) motif.chop(1);
    if (motif.isEmpty()) return QString();
    // The leading :: is needed, since the plain name would find this class's own method.
    return ::FormaterDate(motif, ADate);
}

QString TUtilitaireDatesDomainesCustom::ToStrDate(TDateTime ADebut, TDateTime AFin,
                                                  TDateTime ABorneInf, TDateTime ABorneSup,
                                                  const QString &AFormat) {
    QString format = Minuscules(AFormat);
    const TMotCle mot = LireMotCle(format);
    const TypeFormatDate f = AnalyserFormat(format);
    if (ABorneInf > ADebut) ADebut = std::floor(ABorneInf);
    if (AFin > ABorneSup) AFin = std::floor(ABorneSup);
    // Bounds that leave one day of two different dates: that day once, as a single date.
    if (std::floor(ADebut) == std::floor(AFin))
        return AvecPrefixe(mot.PrefixeUneDate, EcrireDateEtReste(ADebut, f, f.M, f.Y));

    int32_t anneeD, moisD, anneeF, moisF;
    AnneeEtMois(ADebut, anneeD, moisD);
    AnneeEtMois(AFin, anneeF, moisF);
    int32_t y = f.Y;
    // The flexible year is written with two digits, on both dates: 28 December 2023 to 5 January
    // 2024 under "duau dd mmmm fyy" uses "dd mmmm yy" twice.
    if (y == 0 && f.AnneeFlexible && anneeD != anneeF) y = 2;
    const QString fin = EcrireDateEtReste(AFin, f, f.M, y);
    int32_t yDebut = y, mDebut = f.M;
    if (!mot.Tiret) {
        // Shortening applies only to months of three letters or more. For 3 to 7 March 2024, "duau
        // dd mmmm yyyy" writes the start as "dd" and the end in full; from March to April the
        // start keeps "dd mmmm". With "mm" both dates stay complete.
        if (y > 0 && f.M > 2 && anneeD == anneeF) yDebut = 0;
        if (f.M > 2 && anneeD == anneeF && moisD == moisF) mDebut = 0;
    }
    const QString debut = EcrireDateEtReste(ADebut, f, mDebut, yDebut);
    // Without a keyword the two dates stand apart by one blank.
    const QString entre = mot.Entre.isEmpty() ? QStringLiteral(" ") : u' ' + mot.Entre + u' ';
    return AvecPrefixe(mot.PrefixeDeuxDates, debut + entre + fin);
}

QString TUtilitaireDatesDomainesCustom::ToStrDatePremierCycle(TDateTime ADate, TDateTime APlancher,
                                                              const QString &AFormat) {
    QString format = Minuscules(AFormat);
    QString prefixe;
    // The later cut takes the first two characters, so "le" has to open the layout.
    if (format.contains(u"le")) {
        prefixe = ChargerChaineRessourceTraduite(RequetesVisu_DatesCycles_RS_DomaineCycleLe);
        format = format.mid(2).trimmed();
    }
    const TypeFormatDate f = AnalyserFormat(format);
    return AvecPrefixe(prefixe, EcrireDateEtReste(std::max(ADate, APlancher), f, f.M, f.Y));
}
