#include "core/text/Format.h"

#include "core/objects/Exceptions.h"
#include "core/text/ChaineRessource.h"

TAV_RESSOURCE(Format, RS_FormatIncorrect, "Format '%1' incorrect ou incompatible avec ses arguments")

namespace {

[[noreturn]] void Echec(const QString &AFormat) {
    throw EConvertError(
        ChargerChaineRessourceTraduite(Format_RS_FormatIncorrect).arg(AFormat));
}

QString Aligner(QString ATexte, int ALargeur, bool AGauche) {
    if (ATexte.size() >= ALargeur) return ATexte;
    const QString espaces(ALargeur - ATexte.size(), QLatin1Char(' '));
    return AGauche ? ATexte + espaces : espaces + ATexte;
}

} // namespace

QString Format(const QString &AFormat, const QVariantList &AArguments) {
    QString r;
    r.reserve(AFormat.size() + 16);
    qsizetype suivant = 0;
    const qsizetype n = AFormat.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = AFormat[i];
        if (c != QLatin1Char('%')) {
            r += c;
            continue;
        }
        if (++i >= n) Echec(AFormat);
        if (AFormat[i] == QLatin1Char('%')) {
            r += QLatin1Char('%');
            continue;
        }
        auto lireNombre = [&](int &AValeur) {
            bool lu = false;
            AValeur = 0;
            while (i < n && AFormat[i].isDigit()) {
                AValeur = AValeur * 10 + AFormat[i].digitValue();
                ++i;
                lu = true;
            }
            return lu;
        };
        int nombre = 0;
        const qsizetype debut = i;
        if (lireNombre(nombre) && i < n && AFormat[i] == QLatin1Char(':')) {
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
        switch (AFormat[i].toLower().unicode()) {
        case u'd': {
            bool ok = false;
            const qlonglong v = arg.toLongLong(&ok);
            if (!ok) Echec(AFormat);
            texte = QString::number(v < 0 ? -v : v);
            if (precision > texte.size()) texte = QString(precision - texte.size(), u'0') + texte;
            if (v < 0) texte.prepend(QLatin1Char('-'));
            break;
        }
        case u'u':
        case u'x': {
            bool ok = false;
            const qulonglong v = arg.toULongLong(&ok);
            if (!ok) Echec(AFormat);
            const bool hexa = AFormat[i].toLower() == QLatin1Char('x');
            texte = hexa ? QString::number(v, 16).toUpper() : QString::number(v);
            if (precision > texte.size()) texte = QString(precision - texte.size(), u'0') + texte;
            break;
        }
        case u's':
            if (!arg.canConvert<QString>()) Echec(AFormat);
            texte = arg.toString();
            if (precision >= 0 && precision < texte.size()) texte.truncate(precision);
            break;
        default:
            Echec(AFormat);
        }
        r += Aligner(texte, largeur, gauche);
    }
    return r;
}
