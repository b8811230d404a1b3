/*
 * Turns sets of numbers into run texts and back, and appends lists of comparison errors to a log
 * file. Both set writers go through RunsVersTexte and both set readers through
 * ParcourirTexteEnsemble, which hands each value to a callback that collects it. Arrays of sets
 * build on the cardinal pair: each group is written as positions and values, two set texts in
 * brackets, and read back the same way. No state is kept between calls; values out of bounds and
 * file errors leave as exceptions.
 */
#include "services/infobase/TextesInfoBase.h"

#include "services/infobase/ErreursInfoBase.h"

#include "core/serialisation/Flux.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QFile>

#include <limits>

TAV_RESSOURCE(TextesInfoBase, RS_ValeurHorsLimites, "la valeur %s dépasse les limites %s..%s")
TAV_RESSOURCE(TextesInfoBase, RS_EcritureImpossible, "Impossible d'écrire le fichier %s : %s")

namespace {

// AValeurs must be in ascending order, since only neighbours are compared. For 1, 2, 3, 5 the
// inner loop moves j from 0 to 2 and gives "1..3", then i restarts at 3 and gives "5". Two
// neighbours already make a range: 1, 2 is "1..2". The comparison is made in 64 bits so that
// adding 1 to the largest value of T cannot overflow or wrap to 0.
template <class T> QString RunsVersTexte(const QList<T> &AValeurs) {
    QString r;
    for (qsizetype i = 0; i < AValeurs.size();) {
        qsizetype j = i;
        while (j + 1 < AValeurs.size() && int64_t(AValeurs[j + 1]) == int64_t(AValeurs[j]) + 1) ++j;
        if (!r.isEmpty()) r += u',';
        r += QString::number(AValeurs[i]);
        if (j > i) r += QStringLiteral("..") + QString::number(AValeurs[j]);
        i = j + 1;
    }
    return r;
}

// Both bounds go into the message as text, because one helper serves the signed and the unsigned
// reader.
[[noreturn]] void LeverHorsLimites(const QString &AValeur, int64_t AMin, int64_t AMax) {
    throw ETexteEnsembleHorsLimites(
        Format(ChargerChaineRessourceTraduite(TextesInfoBase_RS_ValeurHorsLimites), AValeur,
               QString::number(AMin), QString::number(AMax)));
}

// The left-to-right scan shared by both set readers: digits build a number, ".." after a
// number opens a range, "," or the end closes the item. Each number is checked against the
// bounds as soon as it passes them, so that neither the number nor a range can grow.
template <class T, class F>
void ParcourirTexteEnsemble(const QString &ATexte, int64_t AMin, int64_t AMax, bool ASigne,
                            F &&AAjouter) {
    // aNombre tells a number that was read from none at all, which nombre cannot do, as 0 is a
    // valid value. plage means that debut holds the checked start of a range and that the digits
    // now read belong to its end.
    bool aNombre = false, negatif = false, plage = false;
    int64_t nombre = 0, debut = 0;
    // The sign is applied only here: nombre stays a magnitude while the digits come in.
    const auto valeur = [&] { return negatif ? -nombre : nombre; };
    const auto verifier = [&] {
        const int64_t v = valeur();
        if (v < AMin || v > AMax) LeverHorsLimites(QString::number(v), AMin, AMax);
    };
    // Ends an item. The check comes before the loop, so a range is expanded only once both its
    // ends are within bounds, and the conversion to T then loses nothing. An item without digits,
    // a range without an end ("3..") and a descending range ("5..3") add nothing.
    const auto fermer = [&] {
        if (aNombre) verifier();
        if (plage) {
            if (aNombre)
                for (int64_t v = debut; v <= valeur(); ++v) AAjouter(T(v));
        } else if (aNombre) {
            AAjouter(T(valeur()));
        }
        // The next item must start clean, or the sign or the range of this one would carry over.
        aNombre = negatif = plage = false;
        nombre = 0;
    };
    const qsizetype n = ATexte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = ATexte[i];
        if (c >= u'0' && c <= u'9') {
            // With AMax 31 and AMin 0, "312" goes 3, 31, 312 and is refused here, being above 32;
            // "32" gets through and is refused by verifier. Stopping this early also keeps a long
            // string of digits from overflowing the 64-bit number.
            nombre = nombre * 10 + (c.unicode() - u'0');
            aNombre = true;
            // Past the bounds already: later digits only grow it.
            if (nombre > std::max(AMax, -AMin) + 1)
                LeverHorsLimites(ATexte.mid(i - 20 > 0 ? i - 20 : 0, 21), AMin, AMax);
        } else if (c == u'.' && i + 1 < n && ATexte[i + 1] == u'.' && aNombre && !plage) {
            verifier();
            debut = valeur();
            plage = true;
            // The end of the range has its own sign: "-3..2" starts at -3 and ends at 2, giving
            // six values.
            aNombre = negatif = false;
            nombre = 0;
            // Steps over the second dot of the pair.
            ++i;
        } else if (c == u'-' && ASigne && !aNombre) {
            negatif = true;
        } else if (c == u',') {
            fermer();
        }
    }
    // The last item has no comma after it, so it is closed here.
    fermer();
}

} // namespace

QString EnsembleCardinalVersTexte(const TypeEnsembleCardinal &AEnsemble) {
    return RunsVersTexte(AEnsemble.GetItems());
}

QString EnsembleIntegerVersTexte(const TypeEnsembleInteger &AEnsemble) {
    return RunsVersTexte(AEnsemble.GetItems());
}

TypeEnsembleCardinal TexteVersEnsembleCardinal(const QString &ATexte, uint32_t AMax) {
    QList<uint32_t> valeurs;
    ParcourirTexteEnsemble<uint32_t>(ATexte, 0, AMax, false,
                                     [&](uint32_t AValeur) { valeurs.append(AValeur); });
    return TypeEnsembleCardinal(std::span<const uint32_t>(valeurs.data(), valeurs.size()));
}

TypeEnsembleInteger TexteVersEnsembleInteger(const QString &ATexte, int32_t AMin, int32_t AMax) {
    QList<int32_t> valeurs;
    ParcourirTexteEnsemble<int32_t>(ATexte, AMin, AMax, true,
                                    [&](int32_t AValeur) { valeurs.append(AValeur); });
    return TypeEnsembleInteger(std::span<const int32_t>(valeurs.data(), valeurs.size()));
}

// Empty sets are left out, so their positions are not in the text, and empty sets at the end of
// the list are lost when it is read back. For {1,2}, {}, {1,2}, {5}, position 0 takes in position
// 2 and marks it, 1 is skipped as empty, 2 as already grouped, and 3 stands alone.
QString EnsemblesCardinalVersTexte(const TEnsemblesCardinal &AEnsembles) {
    QString r;
    QList<bool> groupe(AEnsembles.size(), false);
    for (qsizetype i = 0; i < AEnsembles.size(); ++i) {
        if (groupe[i] || AEnsembles[i].Count() == 0) continue;
        TypeEnsembleCardinal positions{uint32_t(i)};
        for (qsizetype j = i + 1; j < AEnsembles.size(); ++j)
            if (!groupe[j] && AEnsembles[j] == AEnsembles[i]) {
                groupe[j] = true;
                positions.Add(uint32_t(j));
            }
        if (!r.isEmpty()) r += QStringLiteral(", ");
        r += u'(' + EnsembleCardinalVersTexte(positions) + QStringLiteral("; ") +
             EnsembleCardinalVersTexte(AEnsembles[i]) + u')';
    }
    return r;
}

// A position between two named ones becomes an empty set: "(0,2; 1..2)" gives three sets, the
// middle one empty. A position named in several groups receives the values of all of them. A group
// without ";" ends the reading, and one without ")" runs to the end of the text and is the last.
TEnsemblesCardinal TexteVersEnsemblesCardinal(const QString &ATexte, uint32_t AMaxPosition,
                                              uint32_t AMaxValeur) {
    TEnsemblesCardinal r;
    qsizetype i = 0;
    while ((i = ATexte.indexOf(u'(', i)) >= 0) {
        const qsizetype pv = ATexte.indexOf(u';', i + 1);
        if (pv < 0) break;
        const qsizetype fin = ATexte.indexOf(u')', pv + 1);
        const qsizetype bout = fin < 0 ? ATexte.size() : fin;
        const TypeEnsembleCardinal positions =
            TexteVersEnsembleCardinal(ATexte.mid(i + 1, pv - i - 1), AMaxPosition);
        const TypeEnsembleCardinal valeurs =
            TexteVersEnsembleCardinal(ATexte.mid(pv + 1, bout - pv - 1), AMaxValeur);
        for (const uint32_t p : positions.GetItems()) {
            // The list grows to the highest position met; AMaxPosition, already checked by the set
            // reader, limits that growth.
            if (r.size() <= qsizetype(p)) r.resize(qsizetype(p) + 1);
            for (const uint32_t v : valeurs.GetItems()) r[p].Add(v);
        }
        if (fin < 0) break;
        i = fin + 1;
    }
    return r;
}

// Each half of the alphabet is moved onto the other, "a" to "n" and "n" to "a", so a second call
// restores the text. Digits, accented letters and signs stay as they are.
QString Rot13(const QString &ATexte) {
    QString r = ATexte;
    for (QChar &c : r) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'm') || (u >= u'A' && u <= u'M'))
            c = QChar(u + 13);
        else if ((u >= u'n' && u <= u'z') || (u >= u'N' && u <= u'Z'))
            c = QChar(u - 13);
    }
    return r;
}

QList<uint32_t> TableauCardinalUnique(uint32_t AValeur) { return {AValeur}; }

// Members that the map sends to the same value become one, so the result may be smaller than
// AEnsemble.
TypeEnsembleCardinal TraduireEnsemble(const MappingCardinalCardinal &AMap,
                                      const TypeEnsembleCardinal &AEnsemble) {
    TypeEnsembleCardinal r;
    for (const uint32_t v : AEnsemble.GetItems()) r.Add(AMap.GetValue(v));
    return r;
}

void EcrireErreursDansFichier(const QString &ANomFichier, const QString &ATitre,
                              const TDynErreurAbs &AErreurs) {
    if (AErreurs.isEmpty() || ANomFichier.isEmpty()) return;
    QString texte;
    if (!ATitre.isEmpty()) texte += ATitre + QStringLiteral(" :\n");
    for (const TypeErreurAbs &e : AErreurs)
        texte += QStringLiteral("  ") + e.Genre + u' ' + QString::number(e.Numero) +
                 QStringLiteral("->") + QString::number(e.NumeroEcrit) + QStringLiteral(": ") +
                 e.Erreur + u'\n';
    QFile f(ANomFichier);
    // write counts bytes, not characters, so its result has to be compared with the size of the
    // UTF-8 form, where an accented letter takes more than one byte.
    const QByteArray octets = texte.toUtf8();
    // A failed open skips the write, and a short write counts as a failure too; either way
    // errorString gives the reason.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text) ||
        f.write(octets) != octets.size())
        throw EStreamError(
            Format(ChargerChaineRessourceTraduite(TextesInfoBase_RS_EcritureImpossible),
                   ANomFichier, f.errorString()));
}
