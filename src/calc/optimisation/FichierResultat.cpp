/*
 * Turns a table of computed timetables into a little-endian binary file and back, and sorts or
 * prunes its rows. The layout is a magic number, a 64-byte header, the path of the base, nine
 * triples of bounds, then fixed-size records. Reader and writer spell out this sequence field by
 * field, so a change on one side needs the same change on the other. Reading goes through
 * TLecteur, which checks the bytes left before each value. The two sort keys are derived from a
 * row when it is read or sorted and are not part of the file.
 */
#include "calc/optimisation/FichierResultat.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

TAV_RESSOURCE(FichierResultat, RS_MauvaiseVersion, "Mauvaise version ! Lecture impossible.")
TAV_RESSOURCE(FichierResultat, RS_VersionNonLisible, "La version du fichier %s n'est plus lisible.")
TAV_RESSOURCE(FichierResultat, RS_FichierTronque, "Le fichier de résultats est tronqué.")
TAV_RESSOURCE(FichierResultat, RS_TropDeLignes, "Un fichier de résultats compte au plus %u lignes.")

namespace {

// In bytes: the header is handled as 32 words of 16 bits.
constexpr int32_t TailleEntete = 64;
// Index of the word holding the record count; reader and writer both go through it.
constexpr int32_t MotNombre = 6;

// Reads little-endian values, refusing to go past the end.
class TLecteur {
public:
    // Keeps a reference, so the byte array must outlive the reader.
    explicit TLecteur(const QByteArray &AOctets) : FOctets(AOctets) {}
    // The type asked for sets how many bytes are consumed. The position moves only after the check
    // has passed.
    template <class T> T Lire() {
        Exiger(int64_t(sizeof(T)));
        T v = qFromLittleEndian<T>(FOctets.constData() + FPosition);
        FPosition += int64_t(sizeof(T));
        return v;
    }
    void Exiger(int64_t ATaille) const {
        // Compares with what is left instead of adding ATaille to the position, a sum that a huge
        // size could overflow.
        if (ATaille < 0 || ATaille > FOctets.size() - FPosition)
            throw EArgumentInvalide(
                ChargerChaineRessourceTraduite(FichierResultat_RS_FichierTronque));
    }
    int64_t Restant() const { return FOctets.size() - FPosition; }

private:
    const QByteArray &FOctets;
    int64_t FPosition = 0;
};

// The width written is that of T, so changing the type of a field passed here changes the file
// layout.
template <class T> void Ecrire(QByteArray &AOctets, T AValeur) {
    char tampon[sizeof(T)];
    qToLittleEndian<T>(AValeur, tampon);
    AOctets.append(tampon, qsizetype(sizeof(T)));
}

// Writes 156 bytes: 3 * 4 for the failures, 9 * 8 for the first list, 4 for PlusUnDemiJour, 4 * 8
// for the second list and 9 * 4 for the criteria. TailleEnregistrementResultat has to follow any
// change here.
void EcrireEnregistrement(QByteArray &AOctets, const TypeResultat &R) {
    Ecrire(AOctets, R.Echecs);
    Ecrire(AOctets, R.EchecSimple);
    Ecrire(AOctets, R.EchecComplexe);
    for (int64_t v : {R.TrousP, R.TrousC, R.IsolesP, R.IsolesC, R.DemiJournee * 2, R.TrousDemih,
                      R.Trous1h, R.TrousPlus1h, R.UnDemiJour})
        Ecrire(AOctets, v);
    Ecrire(AOctets, R.PlusUnDemiJour);
    for (int64_t v : {R.NbSemainesP, R.NbSemainesC, R.NbProfs, R.NbClasses}) Ecrire(AOctets, v);
    for (int32_t c : R.Criteres) Ecrire(AOctets, c);
}

TypeResultat LireEnregistrement(TLecteur &ALecteur) {
    // Checks the whole record at once, so a cut one is refused before its first field is read.
    ALecteur.Exiger(TailleEnregistrementResultat);
    TypeResultat r;
    r.Echecs = ALecteur.Lire<uint32_t>();
    r.EchecSimple = ALecteur.Lire<uint32_t>();
    r.EchecComplexe = ALecteur.Lire<uint32_t>();
    // Pointers let the loop assign the fields; their order has to match the list in
    // EcrireEnregistrement.
    for (int64_t *v : {&r.TrousP, &r.TrousC, &r.IsolesP, &r.IsolesC, &r.DemiJournee, &r.TrousDemih,
                       &r.Trous1h, &r.TrousPlus1h, &r.UnDemiJour})
        *v = ALecteur.Lire<int64_t>();
    // The file keeps the fortnight count.
    r.DemiJournee /= 2;
    r.PlusUnDemiJour = ALecteur.Lire<uint32_t>();
    for (int64_t *v : {&r.NbSemainesP, &r.NbSemainesC, &r.NbProfs, &r.NbClasses})
        *v = ALecteur.Lire<int64_t>();
    for (int32_t &c : r.Criteres) c = ALecteur.Lire<int32_t>();
    return r;
}

void CalculerCles(TypeResultat &ARow, int32_t AIndiceCle1, int32_t AIndiceCle2) {
    ARow.Cle1 = ValeurCritereTri(ARow, AIndiceCle1);
    ARow.Cle2 = ValeurCritereTri(ARow, AIndiceCle2);
}

} // namespace

// The position of a name is the index ValeurCritereTri switches on, so both must be reordered
// together: IndiceDemiJournee is at position 8 and case 8 reads DemiJournee.
const QList<QString> &NomsCriteresTri() {
    static const QList<QString> noms{
        QStringLiteral("IndiceEchecs"),        QStringLiteral("IndiceEchecSimple"),
        QStringLiteral("IndiceEchecComplexe"), QStringLiteral("IndiceTrousP"),
        QStringLiteral("IndiceTrousDemih"),    QStringLiteral("IndiceTrous1h"),
        QStringLiteral("IndiceTrousPlus1h"),   QStringLiteral("IndiceIsolesP"),
        QStringLiteral("IndiceDemiJournee"),   QStringLiteral("IndiceTrousC"),
        QStringLiteral("IndiceIsolesC")};
    return noms;
}

int32_t IndiceCritereTri(const QString &ANom) { return int32_t(NomsCriteresTri().indexOf(ANom)); }

int32_t ValeurCritereTri(const TypeResultat &R, int32_t AIndice) {
    // Keeps the low 32 bits and reads them as signed: 4294967301 gives 5, and 3000000000 gives
    // -1294967296.
    const auto bas = [](int64_t v) { return int32_t(uint32_t(uint64_t(v))); };
    switch (AIndice) {
    case 0: return int32_t(R.Echecs);
    case 1: return int32_t(R.EchecSimple);
    case 2: return int32_t(R.EchecComplexe);
    case 3: return bas(R.TrousP);
    case 4: return bas(R.TrousDemih);
    case 5: return bas(R.Trous1h);
    case 6: return bas(R.TrousPlus1h);
    case 7: return bas(R.IsolesP);
    // Ten free half-days give 2147483637 and three give 2147483644, so the row with ten comes
    // first in an ascending sort.
    case 8: return bas(int64_t(std::numeric_limits<int32_t>::max()) - R.DemiJournee);
    case 9: return bas(R.TrousC);
    case 10: return bas(R.IsolesC);
    default: return 0;
    }
}

TypeFichierResultat LireFichierResultat(const QByteArray &AOctets, int32_t AIndiceCle1,
                                        int32_t AIndiceCle2) {
    TLecteur l(AOctets);
    // Under four bytes the magic number is not read, so such a file is reported as a wrong
    // version, not as truncated.
    if (l.Restant() < 4 || l.Lire<uint32_t>() != MagiqueResultat)
        throw EArgumentInvalide(ChargerChaineRessourceTraduite(FichierResultat_RS_MauvaiseVersion));
    std::array<uint16_t, TailleEntete / 2> entete{};
    // The whole header is consumed to reach the path; only words 0 and 6 are used afterwards.
    for (uint16_t &m : entete) m = l.Lire<uint16_t>();
    if (entete[0] < VersionMinimaleResultat)
        throw ExceptionVersionNonLisible(Format(
            ChargerChaineRessourceTraduite(FichierResultat_RS_VersionNonLisible), QString()));
    TypeFichierResultat f;
    // The path may not claim more bytes than the file has left.
    const int64_t longueur = l.Lire<int64_t>();
    // A character takes two bytes: with 100 bytes left, at most 50 are accepted. Halving the
    // remainder avoids doubling a length that could overflow, and the test comes before the string
    // is allocated.
    if (longueur < 0 || longueur > l.Restant() / 2)
        throw EArgumentInvalide(ChargerChaineRessourceTraduite(FichierResultat_RS_FichierTronque));
    QString chemin(qsizetype(longueur), Qt::Uninitialized);
    for (qsizetype i = 0; i < chemin.size(); ++i) chemin[i] = QChar(l.Lire<uint16_t>());
    f.CheminBaseOrigine = chemin;
    for (TypeBornesMultiCalcul &b : f.Bornes) {
        b.Debut = l.Lire<int32_t>();
        b.Fin = l.Lire<int32_t>();
        b.Pas = l.Lire<int32_t>();
    }
    // Only word 6 holds the count: at most 65535 records.
    const int32_t n = entete[MotNombre];
    // All the records must be present before memory is reserved for them.
    l.Exiger(int64_t(n) * TailleEnregistrementResultat);
    f.Resultats.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        TypeResultat r = LireEnregistrement(l);
        CalculerCles(r, AIndiceCle1, AIndiceCle2);
        f.Resultats.push_back(r);
    }
    return f;
}

QByteArray EcrireFichierResultat(const TypeFichierResultat &AFichier,
                                 std::span<const int32_t> ALignes,
                                 const TypeEnteteResultat &AEntete) {
    constexpr size_t maxi = std::numeric_limits<uint16_t>::max();
    if (ALignes.size() > maxi)
        throw EArgumentInvalide(Format(
            ChargerChaineRessourceTraduite(FichierResultat_RS_TropDeLignes), uint32_t(maxi)));
    QByteArray o;
    // 184 is the fixed part: 4 for the magic number, 64 for the header, 8 for the path length and
    // 9 * 12 for the bounds. Each path character adds 2.
    o.reserve(qsizetype(184 + 2 * AFichier.CheminBaseOrigine.size() +
                        qsizetype(ALignes.size()) * TailleEnregistrementResultat));
    Ecrire(o, MagiqueResultat);
    // Words 7 to 31 are written as zero.
    std::array<uint16_t, TailleEntete / 2> entete{};
    entete[0] = AEntete.Version[0];
    entete[1] = AEntete.Version[1];
    entete[2] = AEntete.Version[2];
    entete[3] = AEntete.PlacesParJour;
    entete[4] = AEntete.JoursParCycle;
    entete[5] = AEntete.SequencesParJour;
    entete[MotNombre] = uint16_t(ALignes.size());
    for (uint16_t m : entete) Ecrire(o, m);
    Ecrire(o, int64_t(AFichier.CheminBaseOrigine.size()));
    for (QChar c : AFichier.CheminBaseOrigine) Ecrire(o, c.unicode());
    for (const TypeBornesMultiCalcul &b : AFichier.Bornes) {
        Ecrire(o, b.Debut);
        Ecrire(o, b.Fin);
        Ecrire(o, b.Pas);
    }
    // An index may appear twice and its record is then written twice. An index out of range
    // raises, and the bytes built so far are dropped.
    for (int32_t i : ALignes) {
        if (i < 0 || size_t(i) >= AFichier.Resultats.size())
            throw EArgumentInvalide(
                ChargerChaineRessourceTraduite(FichierResultat_RS_FichierTronque));
        EcrireEnregistrement(o, AFichier.Resultats[size_t(i)]);
    }
    return o;
}

QByteArray EcrireFichierResultat(const TypeFichierResultat &AFichier,
                                 const TypeEnteteResultat &AEntete) {
    // Lists the rows 0, 1, 2 and so on, so the other overload applies its row limit here too.
    std::vector<int32_t> lignes(AFichier.Resultats.size());
    for (size_t i = 0; i < lignes.size(); ++i) lignes[i] = int32_t(i);
    return EcrireFichierResultat(AFichier, lignes, AEntete);
}

void TrierResultats(std::vector<TypeResultat> &AResultats, int32_t AIndiceCle1, int32_t AIndiceCle2,
                    int32_t AProfondeur) {
    // The keys in the rows may come from other indices, so they are computed again before they are
    // compared.
    for (TypeResultat &r : AResultats) CalculerCles(r, AIndiceCle1, AIndiceCle2);
    std::stable_sort(AResultats.begin(), AResultats.end(),
                     [AProfondeur](const TypeResultat &A, const TypeResultat &B) {
                         // Rows with keys (3,9), (3,2), (1,5) become (1,5), (3,2), (3,9); at depth
                         // 1 they become (1,5), (3,9), (3,2).
                         if (A.Cle1 != B.Cle1) return A.Cle1 < B.Cle1;
                         return AProfondeur != 1 && A.Cle2 < B.Cle2;
                     });
}

void ElaguerResultats(std::vector<TypeResultat> &AResultats, std::span<const int32_t> ARangs,
                      bool AGarder) {
    // Marking rows first makes repeated positions harmless and keeps the table's order. With four
    // rows and positions 2, 0, 2, 9, keeping gives rows 0 and 2, the opposite gives rows 1 and 3,
    // and 9 is ignored.
    std::vector<bool> choisi(AResultats.size(), false);
    for (int32_t r : ARangs)
        if (r >= 0 && size_t(r) < choisi.size()) choisi[size_t(r)] = true;
    std::vector<TypeResultat> gardes;
    for (size_t i = 0; i < AResultats.size(); ++i)
        if (choisi[i] == AGarder) gardes.push_back(AResultats[i]);
    AResultats.swap(gardes);
}
