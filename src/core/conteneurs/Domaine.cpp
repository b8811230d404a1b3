/*
 * Implements the parts of the cycle set that walk its bits: conversions to and from arrays and
 * text, comparison, and the search for runs. The walks take the lowest set bit with countr_zero
 * and drop it with v &= v - 1, so cycles come out in increasing order. Splitting into intervals
 * repeats the first-run search on what is left of a copy. Only FromString changes an existing
 * domain; the rest return new values or fill output parameters.
 */
#include "core/conteneurs/Domaine.h"

TypeDomaine TypeDomaine::FromArray(std::span<const int32_t> ACycles) {
    TypeDomaine d;
    // A negative value becomes a huge unsigned one, which AjouterCycle ignores; 0 and 63 do get
    // set.
    for (int32_t c : ACycles) d.AjouterCycle(uint32_t(c));
    return d;
}

QList<int32_t> TypeDomaine::ToDynArray() const {
    QList<int32_t> r;
    r.reserve(std::popcount(Valeur & ~uint64_t(1)));
    for (uint64_t v = Valeur & ~uint64_t(1); v; v &= v - 1) r.append(std::countr_zero(v));
    return r;
}

bool ComparerDomaine(TypeDomaine A, TypeDomaine B, int32_t &AResultat) {
    AResultat = TypeDomaine::Comparer(A, B);
    return AResultat != 0;
}

bool ComparerDomaineChronologique(TypeDomaine A, TypeDomaine B, int32_t &AResultat) {
    // The lowest bit of the XOR decides: for {2,5} against {2,7} bits 5 and 7 differ, 5 is the
    // lowest and A holds it, so -1.
    const uint64_t d = (A.Valeur ^ B.Valeur) & TypeDomaine::MasqueCycles;
    if (d == 0)
        AResultat = 0;
    else
        AResultat = (A.Valeur >> std::countr_zero(d)) & 1 ? -1 : 1;
    return !(A == B);
}

TypeNumerosCyclesDynArray DomainesEnNumerosCycles(std::span<const TypeDomaine> ADomaines) {
    TypeNumerosCyclesDynArray r;
    r.reserve(qsizetype(ADomaines.size()));
    // The eight bytes are copied as they are, so positions 0 and 63 travel with the cycles.
    for (TypeDomaine d : ADomaines) r.append(d.Cycles());
    return r;
}

TDomaineDynArray NumerosCyclesEnDomaines(std::span<const TypeNumerosCycles> ACycles) {
    TDomaineDynArray r;
    r.reserve(qsizetype(ACycles.size()));
    for (const TypeNumerosCycles &c : ACycles) r.append(TypeDomaine(c));
    return r;
}

int32_t NiemeCycle(TypeDomaine ADomaine, int32_t AN) {
    if (AN < 1) return 0;
    // With {2,5,9} and AN = 2, the first pass brings AN to 1 and drops 2, the second reaches 0 and
    // returns 5.
    for (uint64_t v = ADomaine.Valeur & ~uint64_t(1); v; v &= v - 1)
        if (--AN == 0) return std::countr_zero(v);
    return 0;
}

void PremierIntervalle(TypeDomaine ADomaine, int32_t &ADebut, int32_t &AFin, bool &AEstIntervalle) {
    ADebut = AFin = 0;
    AEstIntervalle = false;
    const int32_t premier = ADomaine.PremierCycle();
    if (premier == 0) return;
    int32_t fin = premier;
    while (fin + 1 <= 62 && ADomaine.Contient(uint32_t(fin + 1))) ++fin;
    ADebut = premier;
    AFin = fin;
    // Rebuilding the run and comparing whole words detects anything outside it: {3,4,5,9} gives 3
    // and 5, but false.
    TypeDomaine run;
    run.AjouterIntervalle(uint32_t(premier), uint32_t(fin));
    AEstIntervalle = ADomaine == run;
}

void PremierIntervalle(TypeDomaine ADomaine, int32_t &ADebut, int32_t &AFin) {
    bool intervalle;
    PremierIntervalle(ADomaine, ADebut, AFin, intervalle);
}

TDomaineDynArray DecouperEnIntervalles(TypeDomaine ADomaine) {
    TDomaineDynArray r;
    // The mask is needed for the loop to end: with only bit 63 left, PremierIntervalle gives 0, 0
    // and nothing would ever remove that bit.
    TypeDomaine reste(ADomaine.Valeur & TypeDomaine::MasqueCycles);
    while (!reste.EstVide()) {
        int32_t debut, fin;
        PremierIntervalle(reste, debut, fin);
        TypeDomaine run;
        run.AjouterIntervalle(uint32_t(debut), uint32_t(fin));
        r.append(run);
        reste.EnleverDomaine(run);
    }
    return r;
}

QString TypeDomaine::ToString() const {
    QString r;
    int32_t longueur = 0;
    // A run is written when the first clear position after it is met, so a run that
    // reaches position 63 is never written.
    for (uint32_t p = 1; p <= 63; ++p) {
        if (Contient(p)) {
            ++longueur;
            continue;
        }
        if (longueur == 0) continue;
        if (!r.isEmpty()) r += u',';
        // Here p is one past the run: for 1 to 3, p is 4 and longueur 3, giving "1.." and then
        // "3".
        if (longueur > 1) r += QString::number(int32_t(p) - longueur) + QStringLiteral("..");
        r += QString::number(p - 1);
        longueur = 0;
    }
    return u'[' + r + u']';
}

namespace {

// A cycle written in decimal digits, optionally signed, nothing else around it.
bool LireCycle(QStringView ATexte, uint32_t &ACycle) {
    qsizetype i = 0;
    bool negatif = false;
    if (i < ATexte.size() && (ATexte[i] == u'+' || ATexte[i] == u'-'))
        negatif = ATexte[i++] == u'-';
    // Refuses an empty piece as well as a lone sign.
    if (i == ATexte.size()) return false;
    int64_t v = 0;
    for (; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i].unicode();
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c - u'0');
        if (v > 62) return false; // also bounds the accumulation
    }
    // "+5" and "007" are accepted; "0" and "-5" are not.
    if (negatif || v < 1) return false;
    ACycle = uint32_t(v);
    return true;
}

} // namespace

bool TypeDomaine::FromString(const QString &AChaine) {
    Vider();
    const qsizetype n = AChaine.size();
    if (n < 2 || AChaine.front() != u'[' || AChaine.back() != u']') return false;
    qsizetype position = 1;
    while (position < n - 1) {
        qsizetype separateur = AChaine.indexOf(u',', position);
        // The last piece stops before the closing bracket.
        if (separateur < 0) separateur = n - 1;
        const QStringView morceau = QStringView(AChaine).mid(position, separateur - position);
        const qsizetype points = morceau.indexOf(u"..");
        if (points >= 0) {
            uint32_t debut, fin;
            if (!LireCycle(morceau.left(points), debut) || !LireCycle(morceau.mid(points + 2), fin))
                return false;
            AjouterIntervalle(debut, fin);
        } else {
            uint32_t cycle;
            if (!LireCycle(morceau, cycle)) return false;
            AjouterCycle(cycle);
        }
        // After a final comma position equals n - 1 and the loop ends, so "[1,]" is accepted while
        // "[,1]" fails on its empty piece.
        position = separateur + 1;
    }
    return true;
}
