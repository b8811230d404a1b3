/*
 * Fills, builds and prints dynamic arrays of numbers and strings. The Remplir functions replace
 * the whole content of the caller's array, and the Tableau ones return a new array. Each typed
 * function is a thin front for a QList constructor or for one of the two templates.
 */
#include "core/conteneurs/TableauxDynamiques.h"

namespace {
template <class T> void Remplir(QList<T> &ATableau, std::span<const T> AValeurs) {
    // The new array is complete before the assignment lets go of the old storage, so AValeurs may
    // be a view of ATableau itself.
    ATableau = QList<T>(AValeurs.begin(), AValeurs.end());
}

template <class T> QString EnTexte(std::span<const T> AValeurs) {
    QString r;
    for (size_t i = 0; i < AValeurs.size(); ++i) {
        // The separator goes before each element but the first: 4 and 7 give "4, 7", one element
        // gives no comma.
        if (i) r += QStringLiteral(", ");
        r += QString::number(AValeurs[i]);
    }
    return r;
}
} // namespace

void RemplirTableauCardinal(TCardinalDynArray &ATableau, std::span<const uint32_t> AValeurs) {
    Remplir(ATableau, AValeurs);
}
void RemplirTableauInteger(TIntegerDynArray &ATableau, std::span<const int32_t> AValeurs) {
    Remplir(ATableau, AValeurs);
}
void RemplirTableauInt64(TInt64DynArray &ATableau, std::span<const int64_t> AValeurs) {
    Remplir(ATableau, AValeurs);
}
void RemplirTableauString(TStringDynArray &ATableau, std::span<const QString> AValeurs) {
    Remplir(ATableau, AValeurs);
}

TCardinalDynArray TableauCardinal(std::initializer_list<uint32_t> AValeurs) {
    return TCardinalDynArray(AValeurs);
}
TIntegerDynArray TableauInteger(std::initializer_list<int32_t> AValeurs) {
    return TIntegerDynArray(AValeurs);
}
TInt64DynArray TableauInt64(std::initializer_list<int64_t> AValeurs) {
    return TInt64DynArray(AValeurs);
}
TStringDynArray TableauString(std::initializer_list<QString> AValeurs) {
    return TStringDynArray(AValeurs);
}

QString CardinalsEnTexte(std::span<const uint32_t> AValeurs) { return EnTexte(AValeurs); }
QString IntegersEnTexte(std::span<const int32_t> AValeurs) { return EnTexte(AValeurs); }

TIntegerDynArray TableauIdentite(int32_t AN) {
    TIntegerDynArray r;
    if (AN <= 0) return r;
    r.resize(AN);
    for (int32_t i = 0; i < AN; ++i) r[i] = i;
    return r;
}

QString TDynArray::EliminerBlancs(const QString &ATexte) {
    // Both ends move inward and stop when they meet, so a text of blanks alone gives an empty one.
    // Tabs and line breaks are below 32 and go too; blanks between words stay.
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() <= 32) ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() <= 32) --fin;
    return ATexte.mid(debut, fin - debut);
}
