/*
 * Computes averages, deviations and hyper-notes from a table of marks. AjouterNote prepares each
 * item, with its value on a scale of 1 and whether to set it aside; CalculerMoyenneSurUn then
 * sorts the items into ordinary, optional and bonus marks, weights the extremes and lets
 * MoyenneSurUn do the sum. CalculerMoyenne brings the result to the wanted scale, rounds it and
 * caps it. Annotations travel through the same type as numbers, so the methods test for a number
 * before they calculate or compare. No state is kept between calls: the working tables are local
 * or passed in.
 */
#include "school/notation/RequetesCPCalculMoyenne.h"

#include "core/numerique/Mathematique.h"

namespace {

bool EstUneNote(TypeNote ANote) { return EstNoteNumerique(ANote); }

// CalculerMoyenneSurUn relies on NoteVide failing this test to know that no annotation has been
// found yet.
bool EstAnnotationOuNote(TypeNote ANote) {
    return EstNoteNumerique(ANote) || EstNoteSpeciale(ANote);
}

// A number strictly above half its scale.
bool AuDessusDeLaMoyenne(const TypeNoteEx &AItem) {
    return EstUneNote(AItem.NoteSurUn) && AItem.NoteSurUn > 0.5;
}

// The weight is scale times coefficient: a mark out of 20 with coefficient 2 weighs 40, or 20 when
// it is brought back to a reference scale of 10.
double Poids(const TypeNoteEx &AItem) {
    return (AItem.RamenerSurBaremeRef ? AItem.BaremeReferent : AItem.Bareme) * AItem.Coefficient;
}

// The step and the mode of a rounding; a step of 0 for none.
void PasDArrondi_(TypeArrondi AArrondi, int32_t &APas, TRoundingMode &AMode) {
    // Set for all cases first; only the upward roundings replace it. The step counts divisions of
    // a point, so 4 means quarters.
    AMode = rmNearest;
    switch (AArrondi) {
    case DixiemePointSuperieur: APas = 10, AMode = rmUp; break;
    case QuartPointSuperieur: APas = 4, AMode = rmUp; break;
    case DemiPointSuperieur: APas = 2, AMode = rmUp; break;
    case PointSuperieur: APas = 1, AMode = rmUp; break;
    case DixiemePointLePlusProche: APas = 10; break;
    case QuartPointLePlusProche: APas = 4; break;
    case DemiPointLePlusProche: APas = 2; break;
    case PointLePlusProche: APas = 1; break;
    default: APas = 0; break;
    }
}

} // namespace

TypeNote TRequetesCPCalculMoyenne::ArrondirNote(TypeNote ANote) const {
    if (!EstUneNote(ANote)) return ANote;
    // A damaged notation block's factor of 0 would make 0/0, neither a mark nor an annotation.
    const auto facteur = GetInvPrecisionNotation();
    if (!(facteur > 0)) return ANote;
    return ArrondirAuMultiple(ANote, facteur, rmNearest);
}

void TRequetesCPCalculMoyenne::AppliquerArrondi(TypeNote &ANote, TypeArrondi AArrondi,
                                                TypeNote APlafond) const {
    if (!EstUneNote(ANote)) return;
    int32_t pas;
    TRoundingMode mode;
    PasDArrondi_(AArrondi, pas, mode);
    // The order matters: the chosen rounding, then the notation precision, then the cap. Rounding
    // up to the half point takes 19.7 to 20, and a cap of 19.8 still brings it down to 19.8.
    // Capping first would let the rounding pass the cap.
    if (pas != 0) ANote = ArrondirAuMultiple(ANote, pas, mode);
    ANote = ArrondirNote(ANote);
    if (EstUneNote(APlafond) && ANote > APlafond) ANote = APlafond;
}

void TRequetesCPCalculMoyenne::AjouterNote(TypeNote ANote, TypeCoefficient ACoefficient,
                                           bool AFacultatifNote, bool AFacultatifBonus,
                                           bool ASiSuperieureA10, bool AAnnotationsZeroCommeZero,
                                           TypeNote ABareme, bool ARamenerSurBaremeRef,
                                           TypeNote ABaremeReferent, uint32_t ANumero,
                                           TypeTableauDeNotes &ATableau) const {
    TypeNoteEx r;
    r.Note = ANote;
    // Replaced before NoteSurUn is worked out, so that such an annotation counts as a real 0 in
    // the average instead of being skipped.
    if (AAnnotationsZeroCommeZero &&
        (NotesEgales(ANote, NoteAbsentZero) || NotesEgales(ANote, NoteNonRenduZero)))
        r.Note = 0;
    r.Bareme = ABareme;
    r.BaremeReferent = ABaremeReferent;
    // A number on a scale of 0 has no place on a scale of 1.
    if (EstUneNote(r.Note))
        r.NoteSurUn = NotesEgales(ABareme, 0) ? NoteVide : r.Note / ABareme;
    else
        r.NoteSurUn = r.Note;
    r.Coefficient = ACoefficient;
    r.FacultatifBonus = AFacultatifBonus;
    r.FacultatifNote = AFacultatifNote;
    r.SiSuperieureA10 = ASiSuperieureA10;
    r.RamenerSurBaremeRef = ARamenerSurBaremeRef;
    r.Numero = ANumero;
    // The item is still added, so it keeps its place in the list and counts in Count(). With
    // ASiSuperieureA10, 10 out of 20 gives 0.5 and is set aside, 11 out of 20 is not; an
    // annotation is not set aside by that test.
    r.AIgnorer = NotesEgales(ACoefficient, 0) ||
                 (ASiSuperieureA10 && EstUneNote(r.NoteSurUn) && !(r.NoteSurUn > 0.5));
    ATableau.AjouterNoteEx(r);
}

void TRequetesCPCalculMoyenne::FiltrerNotes(const TypeTableauDeNotes &ASource,
                                            TypeTableauDeNotes &ADestination, bool AToutes,
                                            bool AOrdinaires, bool AFacultativesNotes,
                                            bool AFacultativesBonus,
                                            bool AFiltreSiSuperieureA10) const {
    // Copying into an empty destination returns before AFiltreSiSuperieureA10 is looked at, so
    // that filter has no effect on a full copy. When the destination already holds items, AToutes
    // goes through the loop and the filter applies.
    if (ADestination.Liste().Count() == 0) {
        if (AToutes) {
            ADestination = TypeTableauDeNotes::Create(ASource);
            return;
        }
        ADestination.Vider();
    }
    for (auto it = ASource.Liste().GetEnumerator(); it.MoveNext();) {
        const TypeNoteEx &n = it.GetCurrent();
        // A bonus mark must be above half its scale to be retained, whatever
        // AFiltreSiSuperieureA10 says; ordinary marks are those with neither optional flag.
        bool garde = AToutes || (AOrdinaires && !n.FacultatifNote && !n.FacultatifBonus) ||
                     (AFacultativesNotes && n.FacultatifNote) ||
                     (AFacultativesBonus && n.FacultatifBonus && AuDessusDeLaMoyenne(n));
        // An annotation marked SiSuperieureA10 is dropped here, because AuDessusDeLaMoyenne is
        // false for anything but a number.
        if (garde && AFiltreSiSuperieureA10 && n.SiSuperieureA10) garde = AuDessusDeLaMoyenne(n);
        if (garde) ADestination.AjouterNoteEx(n);
    }
}

void TRequetesCPCalculMoyenne::NotesExtremes(const TypeTableauDeNotes &ATableau, int32_t &AHaute,
                                             int32_t &ABasse) const {
    AHaute = ABasse = IndiceAucuneNote;
    const TypeListeNoteEx &liste = ATableau.Liste();
    if (liste.Count() == 0) return;
    const TypeNoteEx *items = liste.Donnees();
    const bool queDesBonus = ATableau.QueDesNotesBonus();
    // Both weights start from the first item, eligible or not.
    double poidsHaut = Poids(items[0]), poidsBas = poidsHaut;
    for (int32_t j = 0; j < liste.Count(); ++j) {
        const TypeNoteEx &n = items[j];
        // Bonus marks compete only in a table made of nothing else; otherwise an extreme
        // coefficient could fall on a mark that merely adds points.
        if (n.AIgnorer || (n.FacultatifBonus && !queDesBonus) || !EstUneNote(n.NoteSurUn)) continue;
        if (AHaute == IndiceAucuneNote) {
            AHaute = ABasse = j;
            continue;
        }
        const double v = n.NoteSurUn, p = Poids(n);
        const TypeNote haute = items[AHaute].NoteSurUn, basse = items[ABasse].NoteSurUn;
        // Strict comparisons keep the first among full ties. Two marks of 0.75 with weights 20
        // then 40 give index 1 as the highest and index 0 as the lowest.
        if (!EstUneNote(haute) || v > haute || (NotesEgales(v, haute) && p > poidsHaut)) {
            AHaute = j;
            poidsHaut = p;
        }
        if (!EstUneNote(basse) || v < basse || (NotesEgales(v, basse) && p < poidsBas)) {
            ABasse = j;
            poidsBas = p;
        }
    }
}

int32_t TRequetesCPCalculMoyenne::IndiceNoteLaPlusHaute(const TypeTableauDeNotes &ATableau) const {
    // Left without a value because NotesExtremes sets both before anything else, even for an empty
    // table.
    int32_t haute, basse;
    NotesExtremes(ATableau, haute, basse);
    return haute;
}

int32_t TRequetesCPCalculMoyenne::IndiceNoteLaPlusBasse(const TypeTableauDeNotes &ATableau) const {
    int32_t haute, basse;
    NotesExtremes(ATableau, haute, basse);
    return basse;
}

void TRequetesCPCalculMoyenne::AppliquerCoefficientsNotesExtremes(
    TypeTableauDeNotes &ATableau, TypeCoefficient ACoefficientNoteHaute,
    TypeCoefficient ACoefficientNoteBasse) const {
    // A single mark would be both the highest and the lowest and would take both coefficients.
    if (ATableau.NombreNotes() <= 1) return;
    const auto appliquer = [&](int32_t AIndice, TypeCoefficient ACoefficient) {
        // IndiceAucuneNote lies beyond the end of the list, so finding no extreme changes nothing.
        if (AIndice < 0 || AIndice >= ATableau.Liste().Count()) return;
        TypeNoteEx n = ATableau.Liste().GetItem(AIndice);
        n.Coefficient *= ACoefficient;
        if (NotesEgales(n.Coefficient, 0)) n.AIgnorer = true;
        ATableau.ModifierNoteEx(AIndice, n);
    };
    // The lowest is looked up only after the highest has been rewritten, so ties for the lowest
    // are settled with the new weight. Swapping the two steps can change the result.
    if (!NotesEgales(ACoefficientNoteHaute, 1))
        appliquer(IndiceNoteLaPlusHaute(ATableau), ACoefficientNoteHaute);
    if (!NotesEgales(ACoefficientNoteBasse, 1))
        appliquer(IndiceNoteLaPlusBasse(ATableau), ACoefficientNoteBasse);
}

double TRequetesCPCalculMoyenne::MoyenneSurUn(const TypeTableauDeNotes &ATableau,
                                              bool APondere) const {
    double numerateur = 0, denominateur = 0;
    // When all marks are bonuses they are averaged like ordinary ones; treated as bonuses, they
    // would leave the denominator at 0.
    const bool queDesBonus = APondere && ATableau.QueDesNotesBonus();
    for (auto it = ATableau.Liste().GetEnumerator(); it.MoveNext();) {
        const TypeNoteEx &n = it.GetCurrent();
        if (!EstUneNote(n.Note)) continue;
        // The plain average ignores coefficients, bonus flags and AIgnorer: 15 out of 20 and 5 out
        // of 10 give 20 / 30.
        if (!APondere) {
            numerateur += n.Note;
            denominateur += n.Bareme;
            continue;
        }
        if (n.AIgnorer) continue;
        const bool bonus = n.FacultatifBonus && !queDesBonus;
        double valeur = n.Note;
        if (bonus) {
            // A bonus adds its points above half to the numerator and nothing to the denominator.
            // An ordinary 10 out of 20 with a bonus of 14 out of 20, both with coefficient 1,
            // gives (10 + 4) / 20 = 0.7.
            if (!(n.Note > n.Bareme * 0.5)) continue;
            valeur = n.Note - n.Bareme * 0.5;
        }
        valeur *= n.Coefficient;
        if (n.RamenerSurBaremeRef) {
            // A mark on a scale of 0 cannot be brought back to another scale.
            if (NotesEgales(n.Bareme, 0)) return NoteVide;
            // Matches the scale used by Poids: 15 out of 20 brought back to 10 adds 7.5 over 10,
            // so the ratio stays 0.75 and only the weight changes.
            valeur *= n.BaremeReferent / n.Bareme;
        }
        numerateur += valeur;
        if (!bonus) denominateur += Poids(n);
    }
    // Tested before the denominator, so a table where no mark counts gives 0 and not NoteVide.
    if (NotesEgales(numerateur, 0)) return 0;
    // Counted marks whose scales sum to 0 have no average.
    if (NotesEgales(denominateur, 0)) return NoteVide;
    // Bonuses can push this above 1; CalculerMoyenne applies the cap.
    return numerateur / denominateur;
}

TypeNote
TRequetesCPCalculMoyenne::CalculerMoyenneSurUn(const TypeTableauDeNotes &ATableau, bool APondere,
                                               TypeCoefficient ACoefficientNoteHaute,
                                               TypeCoefficient ACoefficientNoteBasse) const {
    const TypeListeNoteEx &liste = ATableau.Liste();
    if (liste.Count() == 0) return NoteVide;
    // A lone item skips the bonus and extreme rules: a single bonus of 8 out of 20 gives 0.4.
    if (liste.Count() == 1) {
        const TypeNoteEx &n = liste.Donnees()[0];
        return APondere && n.AIgnorer ? NoteVide : n.NoteSurUn;
    }
    const int32_t ordinaires = ATableau.NombreNotes();
    const int32_t bonus = ATableau.NombreNotesFacultativesBonus();
    const int32_t facultatives = ATableau.NombreNotesFacultativesNotes();
    if (ordinaires == 0 && bonus == 0 && facultatives == 0) {
        // Two items with the same annotation give that annotation; two different annotations give
        // NoteVide.
        TypeNote r = NoteVide;
        for (auto it = liste.GetEnumerator(); it.MoveNext();) {
            const TypeNoteEx &n = it.GetCurrent();
            if ((APondere && n.AIgnorer) || NotesEgales(n.NoteSurUn, NoteVide)) continue;
            if (NotesEgales(n.NoteSurUn, r)) continue;
            if (!EstAnnotationOuNote(r))
                r = n.NoteSurUn;
            else if (EstAnnotationOuNote(n.Note))
                return NoteVide;
        }
        return r;
    }
    if (!APondere) return MoyenneSurUn(ATableau, false);

    // Called after the extreme coefficients are applied, so the added bonuses neither receive them
    // nor influence which marks do.
    const auto ajouterBonus = [&](TypeTableauDeNotes &T) {
        FiltrerNotes(ATableau, T, false, false, false, true, true);
    };
    TypeTableauDeNotes T;
    if (ordinaires == 0 && facultatives == 0) {
        // The full copy applies no half-scale test, so a bonus below half also counts here.
        FiltrerNotes(ATableau, T, true, false, false, false, false);
        AppliquerCoefficientsNotesExtremes(T, ACoefficientNoteHaute, ACoefficientNoteBasse);
        return MoyenneSurUn(T, true);
    }
    // There is no average of ordinary marks to compare with, so optional marks are retained
    // whether or not they help.
    if (ordinaires == 0) {
        FiltrerNotes(ATableau, T, false, false, true, false, true);
        AppliquerCoefficientsNotesExtremes(T, ACoefficientNoteHaute, ACoefficientNoteBasse);
        ajouterBonus(T);
        return MoyenneSurUn(T, true);
    }
    FiltrerNotes(ATableau, T, false, true, false, false, true);
    AppliquerCoefficientsNotesExtremes(T, ACoefficientNoteHaute, ACoefficientNoteBasse);
    if (bonus > 0) ajouterBonus(T);
    const double r = MoyenneSurUn(T, true);
    if (facultatives == 0) return r;
    // Again, with the optional marks that are above that average.
    TypeTableauDeNotes T2;
    // Rebuilt from the source, because T already carries changed coefficients and bonuses, and the
    // extremes must be chosen again once optional marks have joined.
    FiltrerNotes(ATableau, T2, false, true, false, false, true);
    for (auto it = liste.GetEnumerator(); it.MoveNext();) {
        const TypeNoteEx &n = it.GetCurrent();
        if (!n.FacultatifNote || n.AIgnorer) continue;
        if (n.SiSuperieureA10 && !AuDessusDeLaMoyenne(n)) continue;
        // With an ordinary 12 out of 20 the first average is 0.6: an optional 15 out of 20 joins
        // and gives 27 / 40 = 0.675 at equal coefficients, while 11 out of 20 is left out. If the
        // first average is not a number, this test excludes nothing.
        if (EstUneNote(r) && !(EstUneNote(n.NoteSurUn) && n.NoteSurUn > r)) continue;
        T2.AjouterNoteEx(n);
    }
    AppliquerCoefficientsNotesExtremes(T2, ACoefficientNoteHaute, ACoefficientNoteBasse);
    ajouterBonus(T2);
    return MoyenneSurUn(T2, true);
}

TypeNote TRequetesCPCalculMoyenne::CalculerMoyenne(const TypeTableauDeNotes &ATableau,
                                                   bool APondere,
                                                   TypeCoefficient ACoefficientNoteHaute,
                                                   TypeCoefficient ACoefficientNoteBasse,
                                                   TypeArrondi AArrondi, TypeNote ABareme) const {
    TypeNote r =
        CalculerMoyenneSurUn(ATableau, APondere, ACoefficientNoteHaute, ACoefficientNoteBasse);
    // An annotation or NoteVide is returned as it is; multiplying it by the scale would make no
    // sense.
    if (!EstUneNote(r)) return r;
    r *= ABareme;
    AppliquerArrondi(r, AArrondi, ABareme);
    return r;
}

TypeNote TRequetesCPCalculMoyenne::MoyenneDeDeuxNotes(TypeNote ANote1, TypeNote ANote2,
                                                      TypeCoefficient ACoefficient1,
                                                      TypeCoefficient ACoefficient2,
                                                      TypeNote ABareme1, TypeNote ABareme2,
                                                      TypeNote ABareme) const {
    TypeTableauDeNotes t;
    // Each mark is its own scale's reference, and extreme coefficients of 1 change nothing. 12 out
    // of 20 with coefficient 1 and 8 out of 10 with coefficient 2 give (12 + 16) / (20 + 20) =
    // 0.7, or 14 on a scale of 20.
    AjouterNote(ANote1, ACoefficient1, false, false, false, true, ABareme1, false, ABareme1, 0, t);
    AjouterNote(ANote2, ACoefficient2, false, false, false, true, ABareme2, false, ABareme2, 0, t);
    return CalculerMoyenne(t, true, 1, 1, PasDArrondi, ABareme);
}

void TRequetesCPCalculMoyenne::CalculerEcarts(const TypeTableauDeNotes &ATableau, double &AEcartSup,
                                              double &AEcartInf, TypeNote AMoyenne,
                                              TypeArrondi AArrondi) const {
    // Set before the early return, so the caller gets 0 for both when there is nothing to measure.
    AEcartSup = AEcartInf = 0;
    if (!EstUneNote(AMoyenne) || ATableau.Liste().Count() == 0 || ATableau.NombreNotes() == 0)
        return;
    double sommeSup = 0, sommeInf = 0;
    int32_t nombreSup = 0, nombreInf = 0;
    for (auto it = ATableau.Liste().GetEnumerator(); it.MoveNext();) {
        const TypeNoteEx &n = it.GetCurrent();
        if (n.AIgnorer || !EstUneNote(n.Note)) continue;
        // Compares raw marks, so AMoyenne must be on their scale. Marks 8, 14 and 16 around 12
        // give 3 above and 4 below; a mark equal to the average enters neither count, and
        // coefficients play no part.
        if (n.Note > AMoyenne) {
            sommeSup += n.Note - AMoyenne;
            ++nombreSup;
        } else if (n.Note < AMoyenne) {
            sommeInf += AMoyenne - n.Note;
            ++nombreInf;
        }
    }
    if (nombreSup) AEcartSup = sommeSup / nombreSup;
    if (nombreInf) AEcartInf = sommeInf / nombreInf;
    // NoteVide as the cap means no cap.
    AppliquerArrondi(AEcartSup, AArrondi, NoteVide);
    AppliquerArrondi(AEcartInf, AArrondi, NoteVide);
}

TypeNote TRequetesCPCalculMoyenne::AdditionnerNotes(TypeNote A, TypeNote B,
                                                    TypeNote APlafond) const {
    if (!EstUneNote(A) || !EstUneNote(B)) return A;
    const double s = A + B;
    // The result is held at 0 from below: 3 and -5 give 0. The upper limit exists only when
    // APlafond is a number: 18 and 5 with a cap of 20 give 20.
    if (s < 0) return 0;
    return EstUneNote(APlafond) && APlafond < s ? APlafond : s;
}

TypeNote TRequetesCPCalculMoyenne::CalculerHyperNote(TypeNote ANote, TypeNote AReference,
                                                     TypeNote AEcartSup, TypeNote AEcartInf,
                                                     TypeNote ACentre, double AAmplitudeSup,
                                                     double AAmplitudeInf,
                                                     TypeNote APlafond) const {
    if (!EstUneNote(ANote)) return ANote;
    if (!EstUneNote(AReference) || NotesEgales(ANote, AReference)) return ACentre;
    if (ANote > AReference) {
        // A deviation of 0 would divide by zero; the centre is the answer instead.
        if (!EstUneNote(AEcartSup) || NotesEgales(AEcartSup, 0)) return ACentre;
        // With centre 10, reference 12, upper deviation 3 and amplitude 5, a mark of 15 is one
        // deviation above and becomes 15.
        const double r = ACentre + (ANote - AReference) * AAmplitudeSup / AEcartSup;
        return EstUneNote(APlafond) && APlafond < r ? APlafond : r;
    }
    if (!EstUneNote(AEcartInf) || NotesEgales(AEcartInf, 0)) return ACentre;
    const double d = (AReference - ANote) * AAmplitudeInf / AEcartInf;
    // Keeps the result from going below 0 when the distance exceeds the centre.
    return d > ACentre ? 0 : ACentre - d;
}

void TRequetesCPCalculMoyenne::CalculerHyperNoteEtEcarts(
    TypeNote ANote, double AEcart1, double AEcart2, TypeNote AReference, TypeNote AEcartSup,
    TypeNote AEcartInf, TypeNote ACentre, double AAmplitudeSup, double AAmplitudeInf,
    TypeNote APlafond, TypeNote &AHyperNote, double &AHyperEcart1, double &AHyperEcart2) const {
    AHyperNote = CalculerHyperNote(ANote, AReference, AEcartSup, AEcartInf, ACentre, AAmplitudeSup,
                                   AAmplitudeInf, APlafond);
    // Deviations are only rescaled, neither centred nor capped: 1.5 with amplitude 5 and deviation
    // 3 becomes 2.5. The number test comes before the ordering, and a deviation that is missing or
    // not positive gives 0.
    AHyperEcart1 = EstUneNote(AEcartSup) && AEcartSup > 0 ? AEcart1 * AAmplitudeSup / AEcartSup : 0;
    AHyperEcart2 = EstUneNote(AEcartInf) && AEcartInf > 0 ? AEcart2 * AAmplitudeInf / AEcartInf : 0;
}
