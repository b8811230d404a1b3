/*
 * Manages weightings kept as fractions and computes their coefficients. A search by fraction wants
 * the exact pair, while the STS-WEB tests and the search for 1.1 compare quotients within a
 * tolerance. The reserved number and the set of protected numbers are state beside the rows,
 * consulted before a change or a deletion.
 */
#include "school/cours/Ponderation.h"

#include "core/comparaisons/OrdreDoubles.h"
#include "core/numerique/Mathematique.h"
#include "core/texte/Conversions.h"
#include "data/tables/index/ParcoursIndex.h"

using namespace Qt::StringLiterals;

TXiPonderation_Base::TXiPonderation_Base() : TXiClientServeur(u"TXiPonderation"_s) {
    // Unique on the pair, not on the quotient: 1/2 and 2/4 can both exist, with the same
    // coefficient 0.5.
    FIndexFraction = CreerIndex(true, {u"Numerateur"_s, u"Denominateur"_s});
}

TXiPonderation::TXiPonderation() : FReservee(*this), FProtegees(*this) {
    // No field holds the quotient, so this index is built from a comparison function. It cannot be
    // unique, as different fractions may tie.
    FIndexCoefficient = static_cast<TIndexComparaison<TypePonderation> *>(
        NoterIndex(TIndexComparaison<TypePonderation>::CreerDepuisComparaison(
            *this, TAuxDeclIndex::Unique(false),
            [](const TypePonderation &A, const TypePonderation &B, int32_t) {
                return ComparerDoubles(Coefficient(A), Coefficient(B));
            })));
}

bool TXiPonderation::EstModifiable(uint32_t ANumero) const {
    // Being protected does not matter here: it forbids deletion only.
    return TXiPonderation_Base::EstModifiable(ANumero) && ANumero != FReservee;
}

bool TXiPonderation::EstSupprimable(uint32_t ANumero) const {
    return TXiPonderation_Base::EstSupprimable(ANumero) && ANumero != FReservee &&
           !FProtegees.Contains(ANumero);
}

uint32_t TXiPonderation::NumeroDePonderation(double ANumerateur, double ADenominateur) const {
    TypePonderation cle{};
    cle.Numerateur = ANumerateur;
    cle.Denominateur = ADenominateur;
    return FIndexFraction->NumeroDeCle(&cle);
}

double TXiPonderation::GetCoefficient(uint32_t ANumero) const {
    const TypePonderation *r = Get(ANumero);
    // A missing row is neutral, but an existing row with a denominator of 0 gives 0.0 and so
    // cancels the value it is applied to.
    return r ? Coefficient(*r) : 1.0;
}

double TXiPonderation::AppliquerCoefficient(double AValeur, uint32_t ANumero) const {
    const TypePonderation *r = Get(ANumero);
    return r ? AValeur * Coefficient(*r) : AValeur;
}

QString TXiPonderation::ChaineCoefficient(uint32_t ANumero) const {
    const TypePonderation *r = Get(ANumero);
    if (!r) return QString();
    return DoubleEnTexteLocale(r->Numerateur) + u'/' + DoubleEnTexteLocale(r->Denominateur);
}

bool TXiPonderation::ExisteCoefficientSTSWEB(double ACoefficient) const {
    // Reads the rows one by one, because closeness within a tolerance is not an exact key.
    for (TypeIter<TypePonderation> it(*this); it.MoveNext();) {
        const TypePonderation &r = it.FArticle->Contenu;
        if (r.DepuisSTSWEB && DoublesProches(Coefficient(r), ACoefficient)) return true;
    }
    return false;
}

bool TXiPonderation::EstPonderationExportableSTSWEB(uint32_t ANumero, bool AAvecReservee,
                                                    bool &AEstNulle) const {
    // Set before the row is looked up, so the caller gets a defined value on the early return too.
    AEstNulle = false;
    const TypePonderation *r = Get(ANumero);
    if (!r) return false;
    AEstNulle = r->Numerateur == 0.0;
    // The table scan comes last and runs only when the two cheap tests fail.
    return (AAvecReservee && ANumero == FReservee) || r->DepuisSTSWEB ||
           ExisteCoefficientSTSWEB(Coefficient(*r));
}

uint32_t TXiPonderation::NumeroPonderationUnVirgule1() const {
    uint32_t resultat = 0;
    for (const uint32_t n : TousLesNumeros()) {
        const TypePonderation &r = *Get(n);
        if (!DoublesProches(Coefficient(r), 1.1)) continue;
        // Keeps a candidate and goes on looking for an STS-WEB row. If rows 4 and 7 are both at
        // 1.1, 7 replaces 4 unless 4 comes from STS-WEB, which ends the loop there.
        resultat = n;
        if (r.DepuisSTSWEB) break;
    }
    return resultat;
}
