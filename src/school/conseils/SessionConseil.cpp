/*
 * Stores the sessions in which class councils are planned and finds them by label, end date or
 * grading period. Getters read the row through Get and let ChampOu answer for an absent one, so
 * callers need no prior check. DureeEnPlaces also depends on the timetable grid, whose sequence
 * length converts a duration into session places.
 */
#include "school/conseils/SessionConseil.h"

#include "core/numerique/Mathematique.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeSession = TypeSessionConseil;

TXiSessionConseil_Base::TXiSessionConseil_Base(TParametresAnnee &AAnnee, TParametresGrille &AGrille,
                                               TXiPeriodeNotation &APeriodes)
    : TXiClientServeur(u"TXiSessionConseil"_s), FAnnee(AAnnee), FGrille(AGrille),
      FPeriodes(APeriodes) {
    // The layer's text comparison ignores case; two labels differing by case are two
    // sessions, and a search by label must tell them apart.
    DefinirComparateurChamp(*this, u"Libelle"_s, ComparerTexteAvecCasse);
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The "!" sorts this index in descending order, which SessionsNonTermineesAu needs in order to
    // stop early.
    FIndexDateFin = CreerIndex(false, {u"!DateFin"_s});
    FIndexPeriode = CreerIndex(false, {u"NumeroPeriodeNotation"_s});
}

void TXiSessionConseil_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, false);
}

TCardinalDynArray TXiSessionConseil::SessionsDeLaPeriodeNotation(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeSession::NumeroPeriodeNotation, APeriode);
}

QString TXiSessionConseil::GetLibelle(uint32_t ASession) const {
    return ChampOu(Get(ASession), &TypeSession::Libelle);
}

uint32_t TXiSessionConseil::GetPlacesDansSession(uint32_t ASession) const {
    return ChampOu(Get(ASession), &TypeSession::PlacesDansSession);
}

// ASession is overwritten even when nothing is found: it then holds 0, not the caller's earlier
// value.
bool TXiSessionConseil::ChercherParLibelle(const QString &ALibelle, uint32_t &ASession) const {
    ASession = NumeroDeChamp(*FIndexLibelle, &TypeSession::Libelle, ALibelle);
    return ASession != 0;
}

// Walks the end dates from the latest, with ranks starting at 1. For sessions ending on days 30,
// 20 and 10 and an ADate of 20, it keeps the first two and stops at the third, since those after
// it end no later.
TypeEnsembleCardinal TXiSessionConseil::SessionsNonTermineesAu(TDateTime ADate) const {
    TypeEnsembleCardinal r;
    const int32_t n = FIndexDateFin->Nombre();
    for (int32_t rang = 1; rang <= n; ++rang) {
        const uint32_t session = FIndexDateFin->NumeroDeRang(rang);
        if (GetExistant(session).DateFin < ADate) break;
        r.Add(session);
    }
    return r;
}

TypeEnsembleCardinal TXiSessionConseil::ToutesLesSessions() const {
    const TCardinalDynArray n = TousLesNumeros();
    return TypeEnsembleCardinal(std::span<const uint32_t>(n.data(), n.size()));
}

// The row is fetched once and may be null; ChampOu then gives 0 for both bounds.
TypeDateEffet TXiSessionConseil::GetIntervalleDates(uint32_t ASession) const {
    const TypeSession *s = Get(ASession);
    return TypeDateEffet::MakeEntre(ChampOu(s, &TypeSession::DateDebut),
                                    ChampOu(s, &TypeSession::DateFin));
}

int32_t TXiSessionConseil::DureeEnPlaces(double ADuree, uint32_t ASession) const {
    const double sequence = FGrille.GetDureeSequence();
    // The test on the sequence also prevents a division by zero below.
    if (ADuree <= 0 || sequence <= 0) return 0;
    const uint32_t parSequence = ChampOu(Get(ASession), &TypeSession::PlacesParSequence);
    return TMethodesMathematique::DoubleEnEntier(parSequence * ADuree / sequence, rmUp);
}

uint32_t TXiSessionConseil::GetNumeroPeriodeNotation(uint32_t ASession) const {
    return ChampOu(Get(ASession), &TypeSession::NumeroPeriodeNotation);
}

TDateTime TXiSessionConseil::GetDatePublicationDorvane(uint32_t ASession) const {
    return ChampOu(Get(ASession), &TypeSession::DatePublicationDorvane);
}
