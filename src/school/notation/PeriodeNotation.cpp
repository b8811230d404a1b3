/*
 * Tells which official slot a grading period fills, which period matches it in another kind, and
 * which dates it covers. The base class indexes the table, and the derived class adds slots,
 * indexed by TypePeriodeNotationOfficielle, that hold the numbers of the official periods.
 * SetPeriodeOfficielle assigns those slots, and the queries by slot depend on them, whereas the
 * date getters go by the origin stored in the record. Official dates come from the year's settings
 * in FAnnee; other periods use their own dates, with the year's bounds as fallback. Number 0
 * stands for no period.
 */
#include "school/notation/PeriodeNotation.h"

#include "core/comparaisons/Comparaisons.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiPeriodeNotation_Base::TXiPeriodeNotation_Base(TParametresAnnee &AAnnee)
    : TXiClientServeur(u"TXiPeriodeNotation"_s), FAnnee(AAnnee) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexNonModifiableLibelle = CreerIndex(false, {u"!Modifiable"_s, u"Libelle"_s});
    // Only the three fields of InfosPeriodeNotation are compared, so periods that share them tie;
    // the index is declared non-unique to keep them all.
    FIndexInfos = static_cast<TIndexComparaison<TypePeriodeNotation> *>(
        NoterIndex(TIndexComparaison<TypePeriodeNotation>::CreerDepuisComparaison(
            *this, TAuxDeclIndex::Unique(false),
            [](const TypePeriodeNotation &A, const TypePeriodeNotation &B, int32_t) {
                return TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(
                    A.InfosPeriodeNotation, B.InfosPeriodeNotation);
            })));
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexModifiableLibelle = CreerIndex(false, {u"Modifiable"_s, u"Libelle"_s});
    // The order is computed by ComparerPeriodes rather than read from a field, so a change to that
    // function changes how this index sorts.
    FIndexOrdre = static_cast<TIndexComparaison<TypePeriodeNotation> *>(
        NoterIndex(TIndexComparaison<TypePeriodeNotation>::CreerDepuisComparaison(
            *this, TAuxDeclIndex::Unique(false),
            [](const TypePeriodeNotation &A, const TypePeriodeNotation &B, int32_t) {
                return ComparerPeriodes(A, B);
            })));
}

// Puts official periods before all others, in the order of their origins, and sorts the others by
// label. OCPN_Pre_Semestre1 (4) therefore precedes OCPN_Pre_Annuelle (6), and both precede a
// user's period whatever its label. The make-up period (11) is not official and is sorted by label
// among the rest.
int32_t TXiPeriodeNotation_Base::ComparerPeriodes(const TypePeriodeNotation &A,
                                                  const TypePeriodeNotation &B) {
    const bool a = EstOrigineOfficielle(A.OrigineCreation),
               b = EstOrigineOfficielle(B.OrigineCreation);
    if (a != b) return a ? -1 : 1;
    if (a) return (A.OrigineCreation > B.OrigineCreation) - (A.OrigineCreation < B.OrigineCreation);
    int32_t r = 0;
    ComparerTexteTri(A.Libelle, B.Libelle, r);
    return r;
}

namespace {
// Official origins start at 1 and slots at 0, so OCPN_Pre_Semestre1 (4) becomes slot 3. This holds
// only for an official origin, which callers check first, and as long as both enumerations keep
// the same order.
TypePeriodeNotationOfficielle SlotDOrigine(TypeOrigineCreationPeriodeNotation AOrigine) {
    return TypePeriodeNotationOfficielle(AOrigine - OCPN_Pre_Trimestre1);
}
} // namespace

// Each cell is built with the table itself, hence the explicit list; an official period added to
// the count needs a cell here too.
TXiPeriodeNotation::TXiPeriodeNotation(TParametresAnnee &AAnnee)
    : TXiPeriodeNotation_Base(AAnnee), FNonModifiables(*this), FPredefinies(*this),
      FOfficielles{{TCelluleTransactionnelle(*this), TCelluleTransactionnelle(*this),
                    TCelluleTransactionnelle(*this), TCelluleTransactionnelle(*this),
                    TCelluleTransactionnelle(*this), TCelluleTransactionnelle(*this)}} {}

bool TXiPeriodeNotation::EstModifiable(uint32_t ANumero) const {
    return TXiPeriodeNotation_Base::EstModifiable(ANumero) && !FNonModifiables.Contains(ANumero);
}

bool TXiPeriodeNotation::EstSupprimable(uint32_t ANumero) const {
    // The make-up period is refused here but not in EstModifiable, so it can be editable and still
    // not deletable.
    return TXiPeriodeNotation_Base::EstSupprimable(ANumero) && !FNonModifiables.Contains(ANumero) &&
           GetOrigine(ANumero) != OCPN_Pre_Rattrapage;
}

void TXiPeriodeNotation::ValeursParDefautDe(TypePeriodeNotation &ARecord) const {
    // Clearing comes first, since it would undo the defaults set after it.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCPN_Utilisateur;
    ARecord.PublicationWeb = true;
}

void TXiPeriodeNotation::SetPeriodeOfficielle(uint32_t ANumero,
                                              TypePeriodeNotationOfficielle APeriode) {
    if (APeriode < NombrePeriodesOfficielles) FOfficielles[APeriode] = ANumero;
}

// Reads a slot, giving 0 for a value outside the range instead of indexing past the array.
uint32_t TXiPeriodeNotation::Slot(TypePeriodeNotationOfficielle APeriode) const {
    return APeriode < NombrePeriodesOfficielles ? FOfficielles[APeriode].Valeur() : 0;
}

uint32_t TXiPeriodeNotation::NumeroDOrigine(TypeOrigineCreationPeriodeNotation AOrigine) const {
    // The user's origin does not identify one particular period, so no search is made.
    if (AOrigine == OCPN_Utilisateur) return 0;
    return NumeroDeChamp(*FIndexOrigine, &TypePeriodeNotation::OrigineCreation, AOrigine);
}

uint32_t TXiPeriodeNotation::GetPeriodeOfficielle(TypePeriodeNotationOfficielle APeriode) const {
    return Slot(APeriode);
}

TCardinalDynArray TXiPeriodeNotation::PeriodesOfficielles(
    std::initializer_list<TypePeriodeNotationOfficielle> APeriodes) const {
    TCardinalDynArray r;
    // A slot that holds 0 is still appended, so the result has one entry per requested slot and
    // callers must be ready to skip zeros.
    for (const auto p : APeriodes) r.append(Slot(p));
    return r;
}

TypePeriodeNotationOfficielle TXiPeriodeNotation::PeriodeOfficielleDe(uint32_t ANumero) const {
    // A number without a record is refused before the search; otherwise 0 would match the first
    // slot that holds 0.
    if (!Get(ANumero)) return AucunePeriodeOfficielle;
    for (int p = 0; p < NombrePeriodesOfficielles; ++p)
        if (FOfficielles[size_t(p)] == ANumero) return TypePeriodeNotationOfficielle(p);
    return AucunePeriodeOfficielle;
}

bool TXiPeriodeNotation::EstPeriodeOfficielle(uint32_t ANumero) const {
    return PeriodeOfficielleDe(ANumero) != AucunePeriodeOfficielle;
}

bool TXiPeriodeNotation::EstPeriodeNonOfficielle(uint32_t ANumero) const {
    return Get(ANumero) && !EstPeriodeOfficielle(ANumero);
}

bool TXiPeriodeNotation::EstDernierePeriode(uint32_t ANumero) const {
    const TypePeriodeNotationOfficielle p = PeriodeOfficielleDe(ANumero);
    // PeriodeContinue counts as last because it is the only official period of the annual kind.
    return p == TroisiemeTrimestre || p == SecondSemestre || p == PeriodeContinue;
}

TypePeriodeNotationOfficielle
TXiPeriodeNotation::PeriodeOfficielleSelonInfos(uint32_t ANumero) const {
    const TypePeriodeNotation *r = Get(ANumero);
    // The fallback is PeriodeContinue and not AucunePeriodeOfficielle, so the result alone does
    // not tell an annual period from an unknown number. A caller that needs the difference must
    // check first, as DateFinNotation does.
    if (!r || !FPredefinies.Contains(ANumero)) return PeriodeContinue;
    const TypePeriodeDeNotation &infos = r->InfosPeriodeNotation;
    switch (infos.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        return infos.NotationTrimestrielle == Trimestre1   ? PremierTrimestre
               : infos.NotationTrimestrielle == Trimestre2 ? SecondTrimestre
                                                           : TroisiemeTrimestre;
    case TypeGenreNotation::Semestrielle:
        return infos.NotationSemestrielle == Semestre1 ? PremierSemestre : SecondSemestre;
    default: return PeriodeContinue;
    }
}

uint32_t TXiPeriodeNotation::PremierePeriodeOfficielle(TypeGenreNotation AGenre) const {
    switch (AGenre) {
    case TypeGenreNotation::Semestrielle: return Slot(PremierSemestre);
    case TypeGenreNotation::Annuelle: return Slot(PeriodeContinue);
    // Any other kind is treated as trimestrial here, whereas PeriodesOfficiellesDeGenre returns an
    // empty list for it.
    default: return Slot(PremierTrimestre);
    }
}

uint32_t TXiPeriodeNotation::DernierePeriodeOfficielle(TypeGenreNotation AGenre) const {
    switch (AGenre) {
    case TypeGenreNotation::Semestrielle: return Slot(SecondSemestre);
    case TypeGenreNotation::Annuelle: return Slot(PeriodeContinue);
    default: return Slot(TroisiemeTrimestre);
    }
}

void TXiPeriodeNotation::CorrigerPeriodeOfficielle(uint32_t &ANumero) const {
    // The caller's variable is changed in place. The replacement is whatever the first trimester's
    // slot holds, which may be 0.
    if (!EstPeriodeOfficielle(ANumero)) ANumero = Slot(PremierTrimestre);
}

TCardinalDynArray TXiPeriodeNotation::PeriodesOfficiellesDeGenre(TypeGenreNotation AGenre) const {
    switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
        return PeriodesOfficielles({PremierTrimestre, SecondTrimestre, TroisiemeTrimestre});
    case TypeGenreNotation::Semestrielle:
        return PeriodesOfficielles({PremierSemestre, SecondSemestre});
    case TypeGenreNotation::Annuelle: return PeriodesOfficielles({PeriodeContinue});
    default: return {};
    }
}

TCardinalDynArray
TXiPeriodeNotation::PeriodesOfficiellesDeGenreTriees(TypeGenreNotation AGenre) const {
    TCardinalDynArray r;
    // Walking the label index gives the order by label. The kind is read from the record's own
    // infos, not deduced from its slot, and slots that hold 0 never appear, unlike in
    // PeriodesOfficiellesDeGenre.
    for (const uint32_t n : FIndexLibelle->Numeros())
        if (EstPeriodeOfficielle(n) && Get(n)->InfosPeriodeNotation.GenreNotation == AGenre)
            r.append(n);
    return r;
}

TypeEnsembleCardinal TXiPeriodeNotation::PeriodesHorsOfficielles() const {
    TypeEnsembleCardinal r;
    // Membership is decided by the stored origin, while EstPeriodeNonOfficielle goes by the slots;
    // the two agree only when the slots match the origins.
    for (const uint32_t n : *this)
        if (!EstOrigineOfficielle(Get(n)->OrigineCreation)) r.Add(n);
    return r;
}

// Finds the official period of another kind that matches the given one, or 0. The first two
// trimesters map to the first semester and the third to the second; in return, the first semester
// maps to the first trimester and the second to the third. The conversion does not always reverse:
// the second trimester gives the first semester, which gives back the first trimester.
uint32_t TXiPeriodeNotation::PeriodeCorrespondante(TypeGenreNotation ACible,
                                                   uint32_t ANumero) const {
    if (ACible != TypeGenreNotation::Trimestrielle && ACible != TypeGenreNotation::Semestrielle &&
        ACible != TypeGenreNotation::Annuelle)
        return 0;
    const TypePeriodeNotationOfficielle slot = PeriodeOfficielleDe(ANumero);
    if (slot == AucunePeriodeOfficielle) return 0;
    // Once same-kind and annual targets are settled, the switch only has to convert to trimesters
    // or semesters. Its 0 branches are reached when a period's slot and its infos disagree on the
    // kind.
    if (Get(ANumero)->InfosPeriodeNotation.GenreNotation == ACible) return ANumero;
    if (ACible == TypeGenreNotation::Annuelle) return Slot(PeriodeContinue);
    switch (slot) {
    case PremierTrimestre:
    case SecondTrimestre:
        return ACible == TypeGenreNotation::Semestrielle ? Slot(PremierSemestre) : 0;
    case TroisiemeTrimestre:
        return ACible == TypeGenreNotation::Semestrielle ? Slot(SecondSemestre) : 0;
    case PremierSemestre:
        return ACible == TypeGenreNotation::Trimestrielle ? Slot(PremierTrimestre) : 0;
    case SecondSemestre:
        return ACible == TypeGenreNotation::Trimestrielle ? Slot(TroisiemeTrimestre) : 0;
    case PeriodeContinue:
        return Slot(ACible == TypeGenreNotation::Trimestrielle ? PremierTrimestre
                                                               : PremierSemestre);
    }
    return 0;
}

TypeOrigineCreationPeriodeNotation TXiPeriodeNotation::GetOrigine(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePeriodeNotation::OrigineCreation);
}

TypeGenreNotation TXiPeriodeNotation::GetGenreNotation(uint32_t ANumero) const {
    const TypePeriodeNotation *r = Get(ANumero);
    return r ? r->InfosPeriodeNotation.GenreNotation : TypeGenreNotation::Aucun;
}

QString TXiPeriodeNotation::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypePeriodeNotation::Libelle);
}

QString TXiPeriodeNotation::GetAbreviation(uint32_t ANumero, bool ALibelleSiVide) const {
    const QString abreviation = ChampOu(Get(ANumero), &TypePeriodeNotation::Abreviation);
    // The label replaces the abbreviation only when the caller asks for it; otherwise an empty
    // abbreviation is returned as it is.
    return abreviation.isEmpty() && ALibelleSiVide ? GetLibelle(ANumero) : abreviation;
}

TDateTime
TXiPeriodeNotation::DateDebutPeriodeOfficielle(TypePeriodeNotationOfficielle APeriode) const {
    switch (APeriode) {
    case PremierTrimestre:
    case PremierSemestre:
    case PeriodeContinue: return FAnnee.GetPremiereDate();
    // The stored end date is already the next period's first day, so nothing is added. If the
    // first trimester's stored end is day 100, the second starts on day 100 and the first ends on
    // day 99.
    case SecondTrimestre: return FAnnee.GetDateFinPeriodeNotation(PremierTrimestre);
    case TroisiemeTrimestre: return FAnnee.GetDateFinPeriodeNotation(SecondTrimestre);
    case SecondSemestre: return FAnnee.GetDateFinPeriodeNotation(PremierSemestre);
    }
    return 0.0;
}

TDateTime
TXiPeriodeNotation::DateFinPeriodeOfficielle(TypePeriodeNotationOfficielle APeriode) const {
    // The end dates of the first periods of a kind are the next period's first day.
    switch (APeriode) {
    case PremierTrimestre:
    case SecondTrimestre:
    case PremierSemestre: return FAnnee.GetDateFinPeriodeNotation(APeriode) - 1.0;
    // No period of the same kind follows these, so their stored end is their own last day and
    // nothing is subtracted.
    case TroisiemeTrimestre:
    case SecondSemestre:
    case PeriodeContinue: return FAnnee.GetDateFinPeriodeNotation(APeriode);
    }
    return 0.0;
}

TDateTime TXiPeriodeNotation::GetDateDebut(uint32_t ANumero) const {
    const TypePeriodeNotation *r = Get(ANumero);
    if (!r) return 0.0;
    // For an official period, the dates in the record are ignored in favour of the year's
    // settings. For the others, 0.0 means no date was set and the year's first date is used.
    if (EstOrigineOfficielle(r->OrigineCreation))
        return DateDebutPeriodeOfficielle(SlotDOrigine(r->OrigineCreation));
    return r->DateDebut != 0.0 ? r->DateDebut : FAnnee.GetPremiereDate();
}

TDateTime TXiPeriodeNotation::GetDateFin(uint32_t ANumero) const {
    const TypePeriodeNotation *r = Get(ANumero);
    if (!r) return 0.0;
    if (EstOrigineOfficielle(r->OrigineCreation))
        return DateFinPeriodeOfficielle(SlotDOrigine(r->OrigineCreation));
    return r->DateFin != 0.0 ? r->DateFin : FAnnee.GetDerniereDate();
}

TDateTime TXiPeriodeNotation::DateFinNotation(uint32_t ANumero) const {
    // Without this test, an unknown number would get the end of the annual period, because
    // PeriodeOfficielleSelonInfos falls back to PeriodeContinue.
    if (!EstPeriodeOfficielle(ANumero)) return 0.0;
    return DateFinPeriodeOfficielle(PeriodeOfficielleSelonInfos(ANumero));
}

TypeDatePeriode TXiPeriodeNotation::IntervalleDePeriode(uint32_t ANumero,
                                                        bool AAnneeSiAucune) const {
    // Only 0 counts as no period here. A nonzero number without a record goes on to the last line,
    // where both dates are 0.0.
    if (ANumero == 0)
        return AAnneeSiAucune
                   ? TypeDatePeriode::Create(FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate())
                   : TypeDatePeriode();
    return TypeDatePeriode::Create(GetDateDebut(ANumero), GetDateFin(ANumero));
}

uint32_t TXiPeriodeNotation::PeriodeOfficielleALaDate(TypeGenreNotation AGenre,
                                                      TDateTime ADate) const {
    // Dates outside the year give 0 for every kind, including the annual one, which is not
    // compared with the period's own dates further down.
    if (ADate < FAnnee.GetPremiereDate() || ADate > FAnnee.GetDerniereDate()) return 0;
    switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
    case TypeGenreNotation::Semestrielle:
        // The slots may hold 0 or a number without a record, hence the test on Get. Both bounds
        // are inclusive and the first match wins.
        for (const uint32_t n : PeriodesOfficiellesDeGenre(AGenre))
            if (Get(n) && GetDateDebut(n) <= ADate && ADate <= GetDateFin(n)) return n;
        return 0;
    case TypeGenreNotation::Annuelle: return Slot(PeriodeContinue);
    default: return 0;
    }
}

TypeEnsembleCardinal TXiPeriodeNotation::PeriodesALaDate(TDateTime ADate) const {
    TypeEnsembleCardinal r;
    // Official and other periods are all tested, so one date can give several results, such as a
    // trimester, a semester and the annual period.
    for (const uint32_t n : *this)
        if (GetDateDebut(n) <= ADate && ADate <= GetDateFin(n)) r.Add(n);
    return r;
}

TypeIntervalleNotation TXiPeriodeNotation::IntervalleNotation(uint8_t AGenre, uint32_t ANumero,
                                                              TDateTime ADateDebut,
                                                              TDateTime ADateFin) const {
    TypeIntervalleNotation r;
    r.Genre = AGenre;
    switch (AGenre) {
    case 0:
    case 1:
        r.DateDebut = FAnnee.GetPremiereDate();
        r.DateFin = FAnnee.GetDerniereDate();
        break;
    case 3:
        r.DateDebut = ADateDebut;
        r.DateFin = ADateFin;
        break;
    case 2:
    // The result may carry another Genre than the one asked for: the period decides between 2 and
    // 4, and a missing one gives 1 with the whole year.
    case 4: return IntervalleNotationDePeriode(ANumero);
    default: break;
    }
    return r;
}

TypeIntervalleNotation TXiPeriodeNotation::IntervalleNotationDePeriode(uint32_t ANumero) const {
    TypeIntervalleNotation r;
    // The result starts as the whole year, and the code below narrows only the bounds it knows. A
    // missing period returns it unchanged.
    r.Genre = 1;
    r.DateDebut = FAnnee.GetPremiereDate();
    r.DateFin = FAnnee.GetDerniereDate();
    const TypePeriodeNotation *p = Get(ANumero);
    if (!p) return r;
    r.InfosPeriodeNotation = p->InfosPeriodeNotation;
    r.NumeroPeriode = ANumero;
    // An editable period gets Genre 4 and its own dates. Each bound is replaced separately, so a
    // period with only a start date runs from there to the year's last date.
    if (EstModifiable(ANumero)) {
        r.Genre = 4;
        if (p->DateDebut > 0.0) r.DateDebut = p->DateDebut;
        if (p->DateFin > 0.0) r.DateFin = p->DateFin;
        return r;
    }
    // From here the dates follow the infos and not the origin, unlike in GetDateDebut and
    // GetDateFin, and the record's own dates are not used.
    r.Genre = 2;
    const auto F = [&](TypePeriodeNotationOfficielle APeriode) {
        return FAnnee.GetDateFinPeriodeNotation(APeriode);
    };
    const TypePeriodeDeNotation &infos = p->InfosPeriodeNotation;
    switch (infos.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        // With stored ends of 100, 200 and 300, the first trimester runs from the year's first
        // date to 99, the second from 100 to 199 and the third from 200 to 300.
        switch (infos.NotationTrimestrielle) {
        case Trimestre1: r.DateFin = F(PremierTrimestre) - 1.0; break;
        case Trimestre2:
            r.DateDebut = F(PremierTrimestre);
            r.DateFin = F(SecondTrimestre) - 1.0;
            break;
        case Trimestre3:
            r.DateDebut = F(SecondTrimestre);
            r.DateFin = F(TroisiemeTrimestre);
            break;
        }
        break;
    case TypeGenreNotation::Semestrielle:
        // The second semester keeps the year's last date, not its own end date.
        if (infos.NotationSemestrielle == Semestre1)
            r.DateFin = F(PremierSemestre) - 1.0;
        else if (infos.NotationSemestrielle == Semestre2)
            r.DateDebut = F(PremierSemestre);
        break;
    // Annual and other kinds keep the year's full bounds, without reading the end date stored for
    // PeriodeContinue.
    default: break;
    }
    return r;
}
