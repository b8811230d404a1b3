#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

// Dynamic arrays are Qt's shared arrays: copies share the elements until one of them is
// written, so an array handed out by reference never changes under its holder.
using TCardinalDynArray = QList<uint32_t>;
using TIntegerDynArray = QList<int32_t>;
using TInt64DynArray = QList<int64_t>;
using TStringDynArray = QList<QString>;
using TBooleanDynArray = QList<bool>;
using TDoubleDynArray = QList<double>;
using TBytes = QByteArray;

// Open arrays are spans: a literal list, a QList or a plain array all convert to them.
void RemplirTableauCardinal(TCardinalDynArray &ATableau, std::span<const uint32_t> AValeurs);
void RemplirTableauInteger(TIntegerDynArray &ATableau, std::span<const int32_t> AValeurs);
void RemplirTableauInt64(TInt64DynArray &ATableau, std::span<const int64_t> AValeurs);
void RemplirTableauString(TStringDynArray &ATableau, std::span<const QString> AValeurs);
TCardinalDynArray TableauCardinal(std::initializer_list<uint32_t> AValeurs);
TIntegerDynArray TableauInteger(std::initializer_list<int32_t> AValeurs);
TInt64DynArray TableauInt64(std::initializer_list<int64_t> AValeurs);
TStringDynArray TableauString(std::initializer_list<QString> AValeurs);

// The numbers in decimal joined by ", ".
QString CardinalsEnTexte(std::span<const uint32_t> AValeurs);
QString IntegersEnTexte(std::span<const int32_t> AValeurs);

// 0, 1, ..., n - 1.
TIntegerDynArray TableauIdentite(int32_t AN);

// 0 for an empty array, 1 for an array that no one else holds, 2 for a shared one: Qt
// does not tell how many hold an array, only whether it is shared, which is what the
// copy-on-write tests need.
template <class T> int32_t CompteurReferencesTableau(const QList<T> &ATableau) {
    if (ATableau.isEmpty()) return 0;
    return ATableau.isDetached() ? 1 : 2;
}

// Drops the storage of an empty array. Qt's equality of two empty arrays hands memcmp a null
// pointer when only one of them holds storage (one emptied, the other never filled), which is
// undefined: an array handed out empty after filtering goes through here first.
template <class T> void LibererSiVide(QList<T> &ATableau) {
    if (ATableau.isEmpty()) ATableau = QList<T>();
}

// Static helpers over arrays.
class TDynArray : public TClasseNonInstanciable {
public:
    // The function's value for each element, in order.
    template <class TEntree, class TSortie, class F>
    static QList<TSortie> Map(std::span<const TEntree> AElements, F &&AFonction) {
        QList<TSortie> r;
        r.reserve(qsizetype(AElements.size()));
        for (const TEntree &e : AElements) r.append(AFonction(e));
        return r;
    }

    template <class T, class F> static void ForEach(std::span<const T> AElements, F &&AProcedure) {
        for (const T &e : AElements) AProcedure(e);
    }

    // The texts of the elements joined by the separator. With AIgnorerVides each text is
    // trimmed of characters up to the blank at both ends and the empty ones are skipped;
    // without it every text goes in untrimmed, empty ones included.
    template <class T, class F>
    static QString ChaineDesLibellesArticles(std::span<const T> AElements, F &&ATexte,
                                             const QString &ASeparateur, bool AIgnorerVides) {
        QString r;
        bool premier = true;
        for (const T &e : AElements) {
            QString t = ATexte(e);
            if (AIgnorerVides) {
                t = EliminerBlancs(t);
                if (t.isEmpty()) continue;
            }
            if (!premier) r += ASeparateur;
            r += t;
            premier = false;
        }
        return r;
    }

private:
    static QString EliminerBlancs(const QString &ATexte);
};
