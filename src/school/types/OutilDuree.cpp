/*
 * Writes, reads, rounds and sorts durations, held as a double that counts days. Text work goes to
 * formatters that the private accessors build on demand and keep: calls by notation pick one
 * through SelonFormat, which reads FFormat each time, while the calls that name a notation go
 * straight to theirs. The sequence length lives in the sequence formatter, not in the tool. The
 * arithmetic needs no formatter; it works on Valeur, and the step counts of NombreDeFois are
 * clamped to the int32_t range.
 */
#include "school/types/OutilDuree.h"

#include "core/comparaisons/OrdreDoubles.h"
#include "core/dates/Times.h"
#include "core/numerique/Mathematique.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"

#include <algorithm>
#include <cmath>

namespace {

QString SeparateurMilliers() { return ParametresLocale().SeparateurMilliers; }

// NaN is caught first because it fails both comparisons and would reach the int32_t conversion,
// which is undefined for it. The bounds are tested before converting for the same reason: 3e9
// gives EntierPlusInfini.
int32_t Saturer(double AValeur) {
    if (std::isnan(AValeur)) LeverOperationFlottanteIncorrecte();
    if (AValeur >= double(EntierPlusInfini)) return EntierPlusInfini;
    if (AValeur <= double(EntierMoinsInfini)) return EntierMoinsInfini;
    return int32_t(AValeur);
}

// Default-constructs the formatter once, then hands back the same object; the two formatters that
// take constructor arguments have accessors of their own.
template <class F> F &Paresseux(std::unique_ptr<F> &AFormateur) {
    if (!AFormateur) AFormateur = std::make_unique<F>();
    return *AFormateur;
}

} // namespace

TOutilDuree::TOutilDuree() : TObjetInterfacable(true) {}

// The time abbreviations are those of the time texts: hour separator, minute and second
// suffixes.
TFormateurDureeEnHeuresEtMinutes &TOutilDuree::HeuresMinutes() {
    if (!FHeuresMinutes)
        FHeuresMinutes = std::make_unique<TFormateurDureeEnHeuresEtMinutes>(
            QString(TCustomTime::SeparateurHeure()), QString(), SeparateurMilliers());
    return *FHeuresMinutes;
}

TFormateurDureeEnHeuresEtMinutesEtSecondes &TOutilDuree::HeuresMinutesSecondes() {
    if (!FHeuresMinutesSecondes)
        FHeuresMinutesSecondes = std::make_unique<TFormateurDureeEnHeuresEtMinutesEtSecondes>(
            QString(TCustomTime::SeparateurHeure()), TCustomTime::SuffixeMinute(),
            QString(TCustomTime::SuffixeSeconde()), SeparateurMilliers());
    return *FHeuresMinutesSecondes;
}

TFormateurDureeEnHeuresEtCentiemes &TOutilDuree::HeuresCentiemes() {
    return Paresseux(FHeuresCentiemes);
}
TFormateurDureePourDebogage &TOutilDuree::Debogage() { return Paresseux(FDebogage); }
TFormateurDureeEnHeuresEtCentiemesMinimise &TOutilDuree::CentiemesMinimise() {
    return Paresseux(FCentiemesMinimise);
}
TFormateurDureeEnSequences &TOutilDuree::Sequences() { return Paresseux(FSequences); }

// With ASansSequences, fdcSequences leaves the switch and ends in hours and minutes; hundredths
// are kept whatever the flag.
TCustomFormateurDuree &TOutilDuree::SelonFormat(bool ASansSequences) {
    switch (FFormat) {
    case fdcHeuresCentiemes: return HeuresCentiemes();
    case fdcSequences:
        if (!ASansSequences) return Sequences();
        break;
    default: break;
    }
    return HeuresMinutes();
}

void TOutilDuree::SetDureeSequence(uint32_t ADureeSequence) {
    // The accessor creates the formatter if need be, so the length can be set before any sequence
    // text is written, and it outlasts changes of FFormat.
    Sequences().FDureeSequence = ADureeSequence;
}

QString TOutilDuree::DureeEnChaine(TypeDuree ADuree) { return SelonFormat().DureeEnChaine(ADuree); }

TPtr<TErreurChaineEnDuree> TOutilDuree::TryChaineEnDuree(const QString &AChaine,
                                                         TypeDuree &ADuree) {
    return SelonFormat().TryChaineEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresMinutes(TypeDuree ADuree) {
    return HeuresMinutes().DureeEnChaine(ADuree);
}

TPtr<TErreurChaineEnDuree> TOutilDuree::TryChaineEnDureeHeuresMinutes(const QString &AChaine,
                                                                      TypeDuree &ADuree) {
    return HeuresMinutes().TryChaineEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresMinutesSecondes(TypeDuree ADuree) {
    return HeuresMinutesSecondes().DureeEnChaine(ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresCentiemes(TypeDuree ADuree) {
    return HeuresCentiemes().DureeEnChaine(ADuree);
}

TPtr<TErreurChaineEnDuree> TOutilDuree::TryChaineEnDureeHeuresCentiemes(const QString &AChaine,
                                                                        TypeDuree &ADuree) {
    return HeuresCentiemes().TryChaineEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresCentiemesMinimise(TypeDuree ADuree) {
    return CentiemesMinimise().DureeEnChaine(ADuree);
}

QString TOutilDuree::MultiplicationEnChaine(TypeDuree ADuree, double AFacteur) {
    return DureeEnChaine(Multiplier(ADuree, AFacteur));
}

QString TOutilDuree::UnitesEnChaine(double AValeur, uint32_t AUnitesParHeure) {
    return DureeEnChaine(DureeDepuisUnites(AValeur, AUnitesParHeure));
}

QString TOutilDuree::MinutesEnChaine(int32_t AMinutes) {
    // A day has 1440 minutes: 90 becomes 0.0625.
    return DureeEnChaine({double(AMinutes) / 1440});
}

int32_t TOutilDuree::ChaineEnMinutes(const QString &AChaine) {
    TypeDuree d;
    // A non-null result is an error. A text that reads as zero also gives 0, so a caller that must
    // tell the two apart needs TryChaineEnDuree.
    if (TryChaineEnDuree(AChaine, d)) return 0;
    return d.DureeEnUnites(1440);
}

QString TOutilDuree::MinutesEnChaineHeuresMinutes(int32_t AMinutes) {
    return DureeEnChaineHeuresMinutes({double(AMinutes) / 1440});
}

QString TOutilDuree::DureeEnChaineDebogage(TypeDuree ADuree) {
    return Debogage().DureeEnChaine(ADuree);
}

QString TOutilDuree::DureeEnChaineSequences(TypeDuree ADuree) {
    return Sequences().DureeEnChaine(ADuree);
}

TPtr<TErreurChaineEnDuree> TOutilDuree::TryChaineEnDureeSequences(const QString &AChaine,
                                                                  TypeDuree &ADuree) {
    return Sequences().TryChaineEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnChaineSansSequences(TypeDuree ADuree) {
    return SelonFormat(true).DureeEnChaine(ADuree);
}

TPtr<TErreurChaineEnDuree> TOutilDuree::TryChaineEnDureeSansSequences(const QString &AChaine,
                                                                      TypeDuree &ADuree) {
    return SelonFormat(true).TryChaineEnDuree(AChaine, ADuree);
}

// A quotient of 2.5 gives 2, or 3 with OptionArrondiSuperieur alone; -2.5 gives -3 by default. A
// zero step makes the quotient infinite, which Saturer clamps, but zero over zero is NaN and ends
// in its error.
int32_t TOutilDuree::NombreDeFois(TypeDuree ADuree, TypeDuree APas, uint8_t AOptions) {
    const double q = ADuree.Valeur / APas.Valeur;
    const double n = std::nearbyint(q); // halves to even
    // Multiplying the nearest integer back catches a quotient that division left a hair off a
    // whole number, which floor or ceil could push to the neighbouring count. A zero duration with
    // a non-zero step leaves here with 0, so OptionAuMoinsUn does not raise it to 1.
    if (n * APas.Valeur == ADuree.Valeur) return Saturer(n);
    if ((AOptions & OptionAuMoinsUn) && q > 0 && q < 1) return 1;
    const bool versLeHaut =
        (AOptions & OptionArrondiSuperieur) && !(AOptions & OptionArrondiInferieur);
    return Saturer(versLeHaut ? std::ceil(q) : std::floor(q));
}

TypeDuree TOutilDuree::ArrondirAuMultiple(TypeDuree ADuree, TypeDuree APas, uint8_t AOptions) {
    // With a 15-minute step, 50 minutes is 3.33 steps: 45 minutes rounded down, 60 rounded up.
    return {NombreDeFois(ADuree, APas, AOptions) * APas.Valeur};
}

int32_t TOutilDuree::NombreDeFoisMultiple(uint32_t ANombre, TypeDuree ADuree, TypeDuree APas,
                                          uint8_t AOptions) {
    // The product is taken in double, so a large ANombre cannot overflow an integer.
    return NombreDeFois({ANombre * ADuree.Valeur}, APas, AOptions);
}

TypeDuree TOutilDuree::Multiplier(TypeDuree ADuree, double AFacteur) {
    return {ADuree.Valeur * AFacteur};
}

int32_t TOutilDuree::NombreEntierDe(TypeDuree ADuree, TypeDuree APas) {
    return NombreEntierDeDurees(ADuree, APas);
}

TypeDuree TOutilDuree::DureeDepuisUnites(double AValeur, uint32_t AUnitesParHeure) {
    // At 60 units per hour, 90 units give 90 / 1440 = 0.0625 day. AUnitesParHeure must not be
    // zero.
    return {AValeur / (24.0 * AUnitesParHeure)};
}

int32_t TOutilDuree::DureeEnUnitesParHeure(TypeDuree ADuree, uint32_t AUnitesParHeure) {
    return ADuree.DureeEnUnites(24 * AUnitesParHeure);
}

int32_t TOutilDuree::NombreDeDemiPas(double AHeures, TypeDuree APas) {
    // AHeures is turned into days first. With a half-hour step, 1.25 hours is 2.5 steps, cut to 2,
    // and the result is 4; 0.2 hour is raised to one step and gives 2.
    const TypeDuree d =
        ArrondirAuMultiple({AHeures / 24}, APas, OptionArrondiInferieur | OptionAuMoinsUn);
    // The count may already be at its ceiling, hence a doubling that guards against overflow.
    return TMethodesMathematique::ProduitSansDebordement(2, NombreEntierDe(d, APas));
}

TypeDuree TOutilDuree::Somme(std::span<const TypeDuree> ADurees) {
    TypeDuree r;
    for (TypeDuree d : ADurees) r.Valeur += d.Valeur;
    return r;
}

QList<TypeDuree> TOutilDuree::TrierDurees(std::span<const TypeDuree> ADurees, bool ACroissant) {
    QList<TypeDuree> r(ADurees.begin(), ADurees.end());
    // Equal durations must compare false in both directions, as std::sort needs a strict order; a
    // negated test would break that.
    std::sort(r.begin(), r.end(), [ACroissant](TypeDuree A, TypeDuree B) {
        const int32_t c = ComparerDoubles(A.Valeur, B.Valeur);
        return ACroissant ? c < 0 : c > 0;
    });
    return r;
}
