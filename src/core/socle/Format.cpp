#include "core/socle/Format.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"

#include <charconv>
#include <cmath>
#include <cstring>

TAV_RESSOURCE(Format, RS_FormatIncorrect,
              "Format '%1' incorrect ou incompatible avec ses arguments")

namespace {

// The largest width, precision or argument index a template may give.
constexpr int LargeurMaximale = 4096;

[[noreturn]] void Echec(const QString &AFormat) {
    throw EConvertError(ChargerChaineRessourceTraduite(Format_RS_FormatIncorrect).arg(AFormat));
}

QString Aligner(QString ATexte, int ALargeur, bool AGauche) {
    if (ATexte.size() >= ALargeur) return ATexte;
    const QString espaces(ALargeur - ATexte.size(), QLatin1Char(' '));
    return AGauche ? ATexte + espaces : espaces + ATexte;
}

QString ZerosDevant(QString ATexte, int APrecision) {
    if (APrecision > ATexte.size()) ATexte.prepend(QString(APrecision - ATexte.size(), u'0'));
    return ATexte;
}

// An integer argument as the runtime sees it: its value and whether it is held on 32 bits
// or less, since a negative 32-bit value prints in hexadecimal or unsigned as 32 bits.
struct TEntier {
    bool Signe;
    bool Court;
    int64_t Valeur;
    uint64_t ValeurNaturelle;
};

bool LireEntier(const QVariant &AArgument, TEntier &AEntier) {
    const QMetaType type = AArgument.metaType();
    const void *d = AArgument.constData();
    const auto signe = [&](int64_t AValeur, bool ACourt) {
        AEntier = {true, ACourt, AValeur, uint64_t(AValeur)};
        return true;
    };
    const auto naturel = [&](uint64_t AValeur, bool ACourt) {
        AEntier = {false, ACourt, int64_t(AValeur), AValeur};
        return true;
    };
    switch (type.id()) {
    case QMetaType::Int: return signe(*static_cast<const int *>(d), true);
    case QMetaType::Short: return signe(*static_cast<const short *>(d), true);
    case QMetaType::SChar: return signe(*static_cast<const signed char *>(d), true);
    case QMetaType::Char: return signe(*static_cast<const char *>(d), true);
    case QMetaType::Long: return signe(*static_cast<const long *>(d), sizeof(long) <= 4);
    case QMetaType::LongLong: return signe(*static_cast<const qlonglong *>(d), false);
    case QMetaType::UInt: return naturel(*static_cast<const uint *>(d), true);
    case QMetaType::UShort: return naturel(*static_cast<const ushort *>(d), true);
    case QMetaType::UChar: return naturel(*static_cast<const uchar *>(d), true);
    case QMetaType::ULong: return naturel(*static_cast<const ulong *>(d), sizeof(ulong) <= 4);
    case QMetaType::ULongLong: return naturel(*static_cast<const qulonglong *>(d), false);
    default: break;
    }
    if (!(type.flags() & QMetaType::IsEnumeration)) return false;
    const bool nonSigne = type.flags() & QMetaType::IsUnsignedEnumeration;
    switch (type.sizeOf()) {
    case 1:
        return nonSigne ? naturel(*static_cast<const uint8_t *>(d), true)
                        : signe(*static_cast<const int8_t *>(d), true);
    case 2:
        return nonSigne ? naturel(*static_cast<const uint16_t *>(d), true)
                        : signe(*static_cast<const int16_t *>(d), true);
    case 4:
        return nonSigne ? naturel(*static_cast<const uint32_t *>(d), true)
                        : signe(*static_cast<const int32_t *>(d), true);
    case 8:
        return nonSigne ? naturel(*static_cast<const uint64_t *>(d), false)
                        : signe(*static_cast<const int64_t *>(d), false);
    default: return false;
    }
}

uint64_t ValeurNaturelle(const TEntier &AEntier) {
    return AEntier.Signe && AEntier.Court ? uint64_t(uint32_t(AEntier.Valeur))
                                          : AEntier.ValeurNaturelle;
}

// Floating types, and integers, which widen to a double exactly enough for a message.
bool LireReel(const QVariant &AArgument, double &AValeur) {
    switch (AArgument.metaType().id()) {
    case QMetaType::Double:
        AValeur = *static_cast<const double *>(AArgument.constData());
        return true;
    case QMetaType::Float:
        AValeur = *static_cast<const float *>(AArgument.constData());
        return true;
    default: break;
    }
    TEntier e;
    if (!LireEntier(AArgument, e)) return false;
    AValeur = e.Signe ? double(e.Valeur) : double(e.ValeurNaturelle);
    return true;
}

bool LireTexte(const QVariant &AArgument, QString &ATexte) {
    switch (AArgument.metaType().id()) {
    case QMetaType::QString: ATexte = AArgument.toString(); return true;
    case QMetaType::QChar: ATexte = QString(AArgument.toChar()); return true;
    case QMetaType::Char16:
        ATexte = QString(QChar(*static_cast<const char16_t *>(AArgument.constData())));
        return true;
    default: return false;
    }
}

bool LirePointeur(const QVariant &AArgument, quintptr &AValeur) {
    const QMetaType type = AArgument.metaType();
    if (type.id() == QMetaType::Nullptr) {
        AValeur = 0;
        return true;
    }
    if (!(type.flags() & (QMetaType::IsPointer | QMetaType::PointerToQObject)) &&
        type.id() != QMetaType::VoidStar)
        return false;
    void *p;
    std::memcpy(&p, AArgument.constData(), sizeof p);
    AValeur = quintptr(p);
    return true;
}

// The decimal digits of a finite non-negative value: 0.Chiffres x 10^Exposant. Seventeen
// significant digits tell every double apart; rounding is then done on these digits, half
// away from zero, as the runtime does (0.125 gives 0,13 with two decimals).
struct TDecimal {
    QByteArray Chiffres;
    int Exposant = 0;
};

TDecimal Decimaliser(double AValeur) {
    TDecimal d;
    if (AValeur == 0) return d;
    char tampon[40];
    const auto fin =
        std::to_chars(tampon, tampon + sizeof tampon, AValeur, std::chars_format::scientific, 16)
            .ptr;
    const char *e = std::find(tampon, fin, 'e');
    d.Chiffres.append(tampon[0]);
    d.Chiffres.append(tampon + 2, e - tampon - 2);
    int exposant = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fin, exposant);
    d.Exposant = exposant + 1;
    return d;
}

// Keeps ANombre significant digits (none when ANombre < 0: the value rounds to 0).
void Arrondir(TDecimal &ADecimal, int ANombre) {
    QByteArray &c = ADecimal.Chiffres;
    if (ANombre >= c.size()) return;
    const bool monter = ANombre >= 0 && c[ANombre] >= '5';
    c.truncate(std::max(ANombre, 0));
    if (monter) {
        int i = int(c.size()) - 1;
        while (i >= 0 && c[i] == '9') c[i--] = '0';
        if (i >= 0) {
            ++c[i];
        } else {
            c.prepend('1');
            ++ADecimal.Exposant;
        }
    }
    while (!c.isEmpty() && c.back() == '0') c.chop(1);
    if (c.isEmpty()) ADecimal.Exposant = 0;
}

char Chiffre(const TDecimal &ADecimal, int AIndice) {
    return AIndice >= 0 && AIndice < ADecimal.Chiffres.size() ? ADecimal.Chiffres[AIndice] : '0';
}

QString NonFini(double AValeur) {
    if (std::isnan(AValeur)) return QStringLiteral("NAN");
    return AValeur < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString Fixe(double AValeur, int ADecimales, bool AMilliers) {
    if (!std::isfinite(AValeur)) return NonFini(AValeur);
    const TParametresLocale &l = ParametresLocale();
    TDecimal d = Decimaliser(std::fabs(AValeur));
    Arrondir(d, d.Exposant + ADecimales);
    QString entiere;
    const int chiffresEntiers = std::max(d.Exposant, 1);
    for (int i = 0; i < chiffresEntiers; ++i) {
        if (AMilliers && i > 0 && (chiffresEntiers - i) % 3 == 0) entiere += l.SeparateurMilliers;
        entiere += QLatin1Char(Chiffre(d, i - chiffresEntiers + d.Exposant));
    }
    QString r = entiere;
    if (ADecimales > 0) {
        r += l.SeparateurDecimal;
        for (int i = 0; i < ADecimales; ++i) r += QLatin1Char(Chiffre(d, d.Exposant + i));
    }
    if (AValeur < 0 && !d.Chiffres.isEmpty()) r.prepend(u'-');
    return r;
}

QString Scientifique(double AValeur, int AChiffres) {
    if (!std::isfinite(AValeur)) return NonFini(AValeur);
    const int chiffres = std::clamp(AChiffres, 1, 18);
    TDecimal d = Decimaliser(std::fabs(AValeur));
    Arrondir(d, chiffres);
    QString r;
    if (AValeur < 0 && !d.Chiffres.isEmpty()) r += u'-';
    r += QLatin1Char(Chiffre(d, 0));
    if (chiffres > 1) {
        r += ParametresLocale().SeparateurDecimal;
        for (int i = 1; i < chiffres; ++i) r += QLatin1Char(Chiffre(d, i));
    }
    const int exposant = d.Chiffres.isEmpty() ? 0 : d.Exposant - 1;
    r += exposant < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    return r + ZerosDevant(QString::number(std::abs(exposant)), 3);
}

} // namespace

QString Format(const QString &AFormat, const QVariantList &AArguments) {
    QString r;
    r.reserve(AFormat.size() + 16);
    qsizetype suivant = 0;
    const qsizetype n = AFormat.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (AFormat[i] != QLatin1Char('%')) {
            // The text up to the next directive in one append.
            qsizetype fin = AFormat.indexOf(QLatin1Char('%'), i);
            if (fin < 0) fin = n;
            r += QStringView(AFormat).sliced(i, fin - i);
            i = fin - 1;
            continue;
        }
        if (++i >= n) Echec(AFormat);
        if (AFormat[i] == QLatin1Char('%')) {
            r += QLatin1Char('%');
            continue;
        }
        // A number, or "*" for the next argument (which must be an integer; a negative one
        // asks for nothing). Bounded, as a template or an argument could otherwise ask for
        // gigabytes of padding or overflow.
        auto lireNombre = [&](int &AValeur) {
            if (i < n && AFormat[i] == QLatin1Char('*')) {
                ++i;
                TEntier e;
                if (suivant >= AArguments.size() || !LireEntier(AArguments[suivant++], e))
                    Echec(AFormat);
                if (e.Signe && e.Valeur < 0) {
                    AValeur = -1;
                    return true;
                }
                if (e.ValeurNaturelle > LargeurMaximale) Echec(AFormat);
                AValeur = int(e.ValeurNaturelle);
                return true;
            }
            bool lu = false;
            AValeur = 0;
            while (i < n && AFormat[i].isDigit()) {
                AValeur = AValeur * 10 + AFormat[i].digitValue();
                if (AValeur > LargeurMaximale) Echec(AFormat);
                ++i;
                lu = true;
            }
            return lu;
        };
        int nombre = 0;
        const qsizetype debut = i;
        if (AFormat[i] != QLatin1Char('*') && lireNombre(nombre) && i < n &&
            AFormat[i] == QLatin1Char(':')) {
            suivant = nombre;
            ++i;
        } else {
            i = debut;
        }
        bool gauche = false;
        if (i < n && AFormat[i] == QLatin1Char('-')) {
            gauche = true;
            ++i;
        }
        int largeur = 0;
        lireNombre(largeur);
        int precision = -1;
        if (i < n && AFormat[i] == QLatin1Char('.')) {
            ++i;
            if (!lireNombre(precision)) precision = 0;
        }
        if (i >= n || suivant >= AArguments.size()) Echec(AFormat);
        const QVariant &arg = AArguments[suivant++];
        QString texte;
        TEntier entier;
        double reel = 0;
        quintptr pointeur = 0;
        switch (AFormat[i].toLower().unicode()) {
        case u'd':
            if (!LireEntier(arg, entier)) Echec(AFormat);
            if (entier.Signe && entier.Valeur < 0)
                texte = u'-' + ZerosDevant(QString::number(uint64_t(0) - uint64_t(entier.Valeur)),
                                           precision);
            else
                texte = ZerosDevant(QString::number(entier.ValeurNaturelle), precision);
            break;
        case u'u':
            if (!LireEntier(arg, entier)) Echec(AFormat);
            texte = ZerosDevant(QString::number(ValeurNaturelle(entier)), precision);
            break;
        case u'x':
            if (!LireEntier(arg, entier)) Echec(AFormat);
            texte = ZerosDevant(QString::number(ValeurNaturelle(entier), 16).toUpper(), precision);
            break;
        case u'f':
        case u'n':
            if (!LireReel(arg, reel)) Echec(AFormat);
            texte = Fixe(reel, precision < 0 ? 2 : std::min(precision, 18),
                         AFormat[i].toLower() == QLatin1Char('n'));
            break;
        case u'e':
            if (!LireReel(arg, reel)) Echec(AFormat);
            texte = Scientifique(reel, precision < 0 ? 15 : precision);
            break;
        case u'p':
            if (!LirePointeur(arg, pointeur)) Echec(AFormat);
            texte = ZerosDevant(QString::number(pointeur, 16).toUpper(), int(2 * sizeof(void *)));
            break;
        case u's':
            if (!LireTexte(arg, texte)) Echec(AFormat);
            if (precision >= 0 && precision < texte.size()) texte.truncate(precision);
            break;
        default: Echec(AFormat);
        }
        r += Aligner(texte, largeur, gauche);
    }
    return r;
}
