/*
 * Stores the meeting sessions as a table and answers simple questions about them. The base class
 * builds the indexes and ties each session to its calendar period; the derived class fills in a
 * new record and runs the lookups. Finding sessions by period goes through an index, whereas the
 * two date searches walk the whole table and compare whole days.
 */
#include "school/agenda/SessionRencontre.h"

#include "core/dates/DateHeure.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

TXiSessionRencontre_Base::TXiSessionRencontre_Base(TParametresAnnee &AAnnee,
                                                   TXiPeriodeCalendrier &APeriodes)
    : TXiClientServeur(u"TXiSessionRencontre"_s), FAnnee(AAnnee), FPeriodes(APeriodes) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexJour = CreerIndex(false, {u"Jour"_s});
    FIndexPeriode = CreerIndex(false, {u"NumeroPeriodeCalendrier"_s});
    Referencements().ProposerIndex(*FIndexPeriode);
}

void TXiSessionRencontre_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPeriodeCalendrier"_s}, &FPeriodes, false);
}

void TXiSessionRencontre::ValeursParDefautDe(TypeSessionRencontre &ARecord) const {
    // Clearing comes first, since it would wipe the values set below; fields not named here keep
    // their cleared state.
    ViderArticle(&ARecord);
    const TDateTime aujourdhui = std::trunc(Maintenant());
    // Before the school year this gives its first day, after it the last, and otherwise today at
    // midnight.
    ARecord.Jour =
        std::max(std::min(aujourdhui, FAnnee.GetDerniereDate()), FAnnee.GetPremiereDate());
    ARecord.DebutSession = 17 * 60;
    ARecord.Duree = 120;
    ARecord.DureeRencontreParDefaut = 5;
    ARecord.NumeroPeriodeCalendrier = FPeriodes.NumeroPeriodePredefinie();
    ARecord.ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
    ARecord.ChoixClasseRencontre = GCCR_SelonContexte;
}

TDateTime TXiSessionRencontre::JourDeSession(uint32_t ASession) const {
    return GetExistant(ASession).Jour;
}

QString TXiSessionRencontre::LibelleDeSession(uint32_t ASession) const {
    return ChampOu(Get(ASession), &TypeSessionRencontre::Libelle);
}

bool TXiSessionRencontre::SansProfesseurAbsent(uint32_t ASession) const {
    return ChampOu(Get(ASession), &TypeSessionRencontre::SansProfesseurAbsent, true);
}

uint32_t TXiSessionRencontre::NombreHeuresDeSession(uint32_t ASession) const {
    const TypeSessionRencontre *r = Get(ASession);
    if (!r) return 0;
    // Signed: an empty session at midnight must not wrap below zero.
    const int64_t debut = r->DebutSession, fin = debut + int64_t(r->Duree) - 1;
    // The last minute counted is the one before the end: 17:00 for 120 minutes runs from 1020 to
    // 1139, so hours 17 and 18 give 2, not 3. A zero length at 17:00 ends at 1019 and computes 0,
    // which the lower bound raises to 1.
    return uint32_t(std::max<int64_t>(1, fin / 60 - debut / 60 + 1));
}

TCardinalDynArray TXiSessionRencontre::SessionsDePeriodeCalendrier(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeSessionRencontre::NumeroPeriodeCalendrier, APeriode);
}

TCardinalDynArray TXiSessionRencontre::SessionsHorsDates(TDateTime APremiere,
                                                         TDateTime ADerniere) const {
    // Dropping the time of day keeps both bounds inclusive: a session on the last day is not
    // listed, whatever hour either date carries.
    const double premier = std::trunc(APremiere), dernier = std::trunc(ADerniere);
    TCardinalDynArray r;
    for (const uint32_t n : TousLesNumeros()) {
        const double jour = std::trunc(Get(n)->Jour);
        if (jour < premier || jour > dernier) r.append(n);
    }
    return r;
}

TCardinalDynArray TXiSessionRencontre::SessionsAPartirDe(TDateTime ADate) const {
    // A date at 15:00 still matches sessions of that same day, because both sides are cut to
    // midnight.
    const double premier = std::trunc(ADate);
    TCardinalDynArray r;
    for (const uint32_t n : TousLesNumeros())
        if (std::trunc(Get(n)->Jour) >= premier) r.append(n);
    return r;
}
