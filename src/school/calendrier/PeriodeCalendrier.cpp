/*
 * Manages calendar periods, each a label and abbreviation over a domain of cycles, with a closed
 * flag and an origin. Predefined periods are shielded from editing and deletion and take their
 * texts from translated resources instead of their row. The other methods find periods by domain
 * or label, test them against a domain or cycle, gather the closed ones, and build sorted,
 * comma-separated lists for display. Those lists go through LibellePeriode and AbreviationPeriode,
 * so predefined periods are translated there too.
 */
#include "school/calendrier/PeriodeCalendrier.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_PeriodeCalendrier, RS_AnneeComplete, "Année Complète")
TAV_RESSOURCE(TableVuz_PeriodeCalendrier, RS_AbreviationAnneeComplete, "AC")

namespace {
// Characters of code 32 and below off both ends, control characters included.
QString SansBlancsNiControles(const QString &ATexte) {
    // The kept text is the half-open range from debut to fin. Two spaces, AC and a tab give 2 and
    // 4, hence AC; a text of blanks alone makes the bounds meet and gives an empty string. A
    // no-break space, code 160, is kept.
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 32) ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 32) --fin;
    return ATexte.mid(debut, fin - debut);
}
} // namespace

TXiPeriodeCalendrier_Base::TXiPeriodeCalendrier_Base()
    : TXiClientServeur(u"TXiPeriodeCalendrier"_s) {
    // Two periods may share a domain or a label, but not both.
    FIndexDomaineLibelle = CreerIndex(true, {u"DomainePeriode"_s, u"Libelle"_s});
    FIndexDomaine = CreerIndex(false, {u"DomainePeriode"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    // The indexing mode is chosen for each row by ModeIndexOrigine, since uniqueness depends on
    // the origin.
    FIndexOrigine = CreerIndexAvecMode(AdapterModeIndex<TypePeriodeCalendrier>(&ModeIndexOrigine),
                                       {u"OrigineCreation"_s});
}

TypeModeIndexation
TXiPeriodeCalendrier_Base::ModeIndexOrigine(const TypePeriodeCalendrier &ARecord) {
    // User periods stay out of the index, so a search by origin cannot find them. The whole-year
    // period may exist once, while an example origin may cover several rows, such as three terms.
    switch (ARecord.OrigineCreation) {
    case OCPC_Utilisateur: return TypeModeIndexation::modeNonIndexe;
    case OCPC_Pre_AnneeComplete: return TypeModeIndexation::modeUnique;
    default: return TypeModeIndexation::modeNonUnique;
    }
}

bool TXiPeriodeCalendrier::EstModifiable(uint32_t ANumero) const {
    // Adds a condition to the base class's answer and never loosens it.
    return TXiPeriodeCalendrier_Base::EstModifiable(ANumero) && !EstPredefinie(ANumero);
}

bool TXiPeriodeCalendrier::EstSupprimable(uint32_t ANumero) const {
    return TXiPeriodeCalendrier_Base::EstSupprimable(ANumero) && !EstPredefinie(ANumero);
}

void TXiPeriodeCalendrier::ValeursParDefautDe(TypePeriodeCalendrier &ARecord) const {
    // Clearing comes first, or it would wipe the two values set below.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCPC_Utilisateur;
    ARecord.Couleur = CouleurParDefaut;
}

uint32_t TXiPeriodeCalendrier::NumeroPeriodeDeDomaineEtLibelle(TypeDomaine ADomaine,
                                                               const QString &ALibelle) const {
    TypePeriodeCalendrier cle{};
    cle.DomainePeriode = ADomaine;
    cle.Libelle = ALibelle;
    return FIndexDomaineLibelle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiPeriodeCalendrier::PeriodesDeDomaine(TypeDomaine ADomaine) const {
    return NumerosDeChamp(*FIndexDomaine, &TypePeriodeCalendrier::DomainePeriode, ADomaine);
}

TCardinalDynArray TXiPeriodeCalendrier::PeriodesNonPredefinies() const {
    TCardinalDynArray r;
    for (const uint32_t n : *this)
        if (!EstPredefinie(n)) r.append(n);
    return r;
}

bool TXiPeriodeCalendrier::EstCloturee(uint32_t APeriode) const {
    // A number without a row counts as closed, so the methods that go through here treat an
    // unknown period as locked.
    return ChampOu(Get(APeriode), &TypePeriodeCalendrier::EstCloturee, true);
}

TCardinalDynArray TXiPeriodeCalendrier::PeriodesCloturees() const {
    TCardinalDynArray r;
    // Walks existing rows only, so the closed-by-default rule for unknown numbers does not come
    // into play.
    for (const uint32_t n : *this)
        if (Get(n)->EstCloturee) r.append(n);
    return r;
}

bool TXiPeriodeCalendrier::PeriodesClotureesParmi(const TCardinalDynArray &APeriodes,
                                                  TCardinalDynArray &AListe) const {
    // Cleared before APeriodes is read, so the two arguments must be different lists.
    AListe.clear();
    for (const uint32_t n : APeriodes)
        if (EstCloturee(n)) AListe.append(n);
    return !AListe.isEmpty();
}

bool TXiPeriodeCalendrier::UnePeriodeEstCloturee(const TCardinalDynArray &APeriodes) const {
    // Stops at the first closed period; an empty list gives false.
    for (const uint32_t n : APeriodes)
        if (EstCloturee(n)) return true;
    return false;
}

bool TXiPeriodeCalendrier::PeriodeRencontreDomaine(uint32_t APeriode, TypeDomaine ADomaine) const {
    const TypePeriodeCalendrier *r = Get(APeriode);
    return r && !r->DomainePeriode.EstDisjoint(ADomaine);
}

bool TXiPeriodeCalendrier::PeriodeContientCycle(uint32_t APeriode, uint32_t ACycle) const {
    const TypePeriodeCalendrier *r = Get(APeriode);
    // Cycles from 64 up are answered here, without asking the domain.
    return r && ACycle < 64 && r->DomainePeriode.Contient(ACycle);
}

bool TXiPeriodeCalendrier::PeriodeIncluseDansDomaine(uint32_t APeriode,
                                                     TypeDomaine ADomaine) const {
    const TypePeriodeCalendrier *r = Get(APeriode);
    // Inclusion alone would accept a period with an empty domain; asking for a shared cycle rules
    // it out. Against cycles 1 to 10, a period on 3 and 4 passes, while one on 3 and 12 fails.
    return r && !r->DomainePeriode.EstDisjoint(ADomaine) && r->DomainePeriode <= ADomaine;
}

TypeDomaine TXiPeriodeCalendrier::DomaineDePeriode(uint32_t APeriode) const {
    return ChampOu(Get(APeriode), &TypePeriodeCalendrier::DomainePeriode);
}

TypeDomaine TXiPeriodeCalendrier::DomaineDesPeriodes(const TCardinalDynArray &APeriodes) const {
    TypeDomaine r;
    for (const uint32_t n : APeriodes) r.AjouterDomaine(DomaineDePeriode(n));
    return r;
}

TypeDomaine
TXiPeriodeCalendrier::DomaineDesPeriodesTriees(const TCardinalDynArray &APeriodes) const {
    TCardinalDynArray triees;
    // Feeds the same accumulation in domain order, then label order; the caller's list is left as
    // it was.
    FIndexDomaineLibelle->TrierNumeros(triees, APeriodes, false);
    return DomaineDesPeriodes(triees);
}

QString TXiPeriodeCalendrier::LibellePeriode(uint32_t APeriode) const {
    // Tested before the row is read, so the label stored in a predefined period is not shown.
    if (EstPredefinie(APeriode))
        return ChargerChaineRessourceTraduite(TableVuz_PeriodeCalendrier_RS_AnneeComplete);
    return ChampOu(Get(APeriode), &TypePeriodeCalendrier::Libelle);
}

QString TXiPeriodeCalendrier::AbreviationPeriode(uint32_t APeriode) const {
    if (EstPredefinie(APeriode))
        return ChargerChaineRessourceTraduite(
            TableVuz_PeriodeCalendrier_RS_AbreviationAnneeComplete);
    return ChampOu(Get(APeriode), &TypePeriodeCalendrier::Abreviation);
}

QString TXiPeriodeCalendrier::ChaineLibellesPeriodes(const TCardinalDynArray &APeriodes,
                                                     int32_t AMaximum) const {
    TCardinalDynArray triees;
    FIndexDomaineLibelle->TrierNumeros(triees, APeriodes, false);
    QString r;
    int32_t nombre = 0;
    for (const uint32_t n : triees) {
        const QString libelle = LibellePeriode(n);
        // A period without label adds neither text nor separator, and does not count towards the
        // maximum.
        if (!libelle.isEmpty()) {
            if (!r.isEmpty()) r += u", "_s;
            r += libelle;
            ++nombre;
        }
        // A maximum of 0 means no limit. With a maximum of 2, periods A, B and C give "A, B, ...",
        // while A and B alone give "A, B", because the count then equals the list size.
        if (AMaximum != 0 && nombre >= AMaximum && nombre < APeriodes.size()) {
            r += u", ..."_s;
            break;
        }
    }
    return r;
}

QString TXiPeriodeCalendrier::ChaineAbreviationsPeriodes(const TCardinalDynArray &APeriodes) const {
    TCardinalDynArray triees;
    // Sorted by domain alone, whereas the labels above are sorted by domain, then label.
    FIndexDomaine->TrierNumeros(triees, APeriodes, false);
    QString r;
    for (const uint32_t n : triees) {
        // Trimmed before the test, so that an abbreviation made only of blanks is skipped like an
        // empty one.
        const QString abreviation = SansBlancsNiControles(AbreviationPeriode(n));
        if (abreviation.isEmpty()) continue;
        if (!r.isEmpty()) r += u", "_s;
        r += abreviation;
    }
    return r;
}
