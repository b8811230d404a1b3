/*
 * Packs a class's courses into the half-day zones of a week while holding its subject constraints.
 * Each subject has an occupation with its places, its closed zones and its hour limits.
 * PossibleEnPlus asks every subject of a course whether a zone suits it; OccupeEnPlus first turns
 * the constraints into closures and limits, then counts the course. TVZonesMatiere repeats the
 * whole packing over sets of days and keeps the best attempt, and TVContraintesMatiereClasse runs
 * that search for one kind of constraint at a time. Closures and limits only tighten as courses go
 * in, so an attempt must start from cleared occupations.
 */
#include "calc/coherence/PlacementZonalMatiere.h"

#include <algorithm>

namespace {

using G = TypeGenrePeriode;
using TypeRepartition = TVUniteDeCalculPlacementZonal::TypeRepartition;

void Abaisser(uint32_t &ALimite, uint32_t AMax) { ALimite = std::min(ALimite, AMax); }

// Lowers ALimites for a course recorded in AZone (its whole day when AbJournee) under a
// maximum-hours constraint; a maximum of 0 is no limit.
void AbaisserLimites(TypeVTabLimitesCardinaux &ALimites, uint32_t AZone,
                     const TypeContrainteZonaleMatiere &AContrainte, bool AbJournee) {
    if (AContrainte.MaxHeures == 0) return;
    if (AContrainte.Genre == MaxHJournee) {
        Abaisser(ALimites[2], AContrainte.MaxHeures);
    } else if (AContrainte.Genre == MaxHDemiJournee) {
        // Limits are held per half and not per zone: 0 for mornings, 1 for afternoons, 2 for the
        // day. A course in zone 5 gives 5 & 1 = 1 and lowers the limit of all afternoons; the
        // other half, 1 ^ 1 = 0, follows only when the course covers the day.
        Abaisser(ALimites[AZone & 1u], AContrainte.MaxHeures);
        if (AbJournee) Abaisser(ALimites[(AZone & 1u) ^ 1u], AContrainte.MaxHeures);
    }
}

bool EstMaxHoraire(TypeIncompatibiliteMatiereClasse AGenre) {
    return AGenre == MaxHDemiJournee || AGenre == MaxHJournee;
}

bool Contient(const std::vector<uint32_t> &AMatieres, uint32_t AMatiere) {
    return std::find(AMatieres.begin(), AMatieres.end(), AMatiere) != AMatieres.end();
}

// One shared subject is enough, so a course carrying several subjects can fall under constraints
// that name any of them.
bool ConcerneCours(const TypeContrainteZonaleMatiere &AContrainte, const TypeCoursZonal &ACours) {
    return Contient(ACours.Matieres, AContrainte.Matiere) ||
           Contient(ACours.Matieres, AContrainte.AutreMatiere);
}

} // namespace

TVOccupationSimple::TVOccupationSimple(const TVZones &AZones, uint32_t ANumeroXiMatiere,
                                       bool AbMaxHoraireStrict)
    : FZones(AZones), FNumeroXiMatiere(ANumeroXiMatiere),
      FMaxHoraireMatiereStrict(AbMaxHoraireStrict) {}

double TVOccupationSimple::Heures(const TypeCoursZonal &ACours) const {
    return ACours.HeuresDe(FMaxHoraireMatiereStrict, FNumeroXiMatiere);
}

bool TVOccupationSimple::Possible(uint32_t AZone, double AHeures) const {
    if (FTabZonesInterdiction[AZone]) return false;
    const uint32_t demi = FTabLimitesMaxHoraire[Demi(AZone)];
    // The maximum bears on adding to a zone, not on the first course in it. With a limit of 4, a
    // course of 3 is refused where 2 places are taken (5 > 4), yet a course of 5 may open an empty
    // zone.
    if (demi != SansLimite && FTabZonesOccupationNombre[AZone] > 0 &&
        AHeures + FTabZonesOccupationDuree[AZone] > demi)
        return false;
    const uint32_t jour = FTabLimitesMaxHoraire[2];
    // Same rule for the day: the limit counts once either half holds a course, and the places of
    // both halves are added together.
    return jour == SansLimite || !JourOccupe(AZone) || AHeures + DureeJour(AZone) <= jour;
}

bool TVOccupationSimple::PossibleCours(uint32_t AZone, const TypeCoursZonal &ACours,
                                       TypeRepartition *ARoom) const {
    const double h = Heures(ACours);
    // Possible is virtual, so for a TVOccupationMatiere this call also tests the maxima shared
    // with partner subjects.
    if (!ARoom) return Possible(AZone, h);
    // Clearing the low bit gives the morning zone of the day, and zm + 1 its afternoon. A spread
    // course needs both halves open, so one closed half refuses the day.
    const uint32_t zm = AZone & ~1u;
    if (FTabZonesInterdiction[zm] || FTabZonesInterdiction[zm + 1]) return false;
    const uint32_t jour = FTabLimitesMaxHoraire[2];
    if (jour != SansLimite && JourOccupe(zm) && h + DureeJour(zm) > jour) return false;
    std::array<uint32_t *, 2> rooms{&ARoom->Matin, &ARoom->ApresMidi};
    for (uint32_t d = 0; d < 2; ++d) {
        const uint32_t z = zm + d, limite = FTabLimitesMaxHoraire[d];
        if (limite == SansLimite || FTabZonesOccupationNombre[z] == 0) continue;
        // Refusing a full half here also keeps the unsigned subtraction below from wrapping. With
        // a limit of 4 and 3 places taken, the room of that half falls to 1 at most.
        if (FTabZonesOccupationDuree[z] >= limite) return false;
        *rooms[d] = std::min(*rooms[d], limite - FTabZonesOccupationDuree[z]);
    }
    // ARoom is passed from one subject of the course to the next, and each can only lower it, so
    // this test sees what the earlier subjects left as well. A refusal may return with the rooms
    // already lowered.
    return ACours.DureeDe(FNumeroXiMatiere) <= ARoom->Matin + ARoom->ApresMidi;
}

void TVOccupationSimple::FermerJour(uint32_t AJour) {
    Fermer(2 * AJour);
    Fermer(2 * AJour + 1);
}

// Applies one constraint to this subject after a course has been recorded in AZone. Maxima lower
// limits and incompatibilities close zones; other kinds change nothing. Nothing here reopens a
// zone or raises a limit.
void TVOccupationSimple::MiseAjourLimitesEtInterdictions(
    uint32_t AZone, const TypeContrainteZonaleMatiere &AContrainte, bool AbJournee) {
    const uint32_t jour = TVZones::GetJour(AZone);
    const uint32_t jours = FZones.NombreZones() / 2;
    switch (AContrainte.Genre) {
    case MaxHDemiJournee:
    case MaxHJournee: AbaisserLimites(FTabLimitesMaxHoraire, AZone, AContrainte, AbJournee); break;
    case MemeDemiJournee:
        Fermer(AZone);
        if (AbJournee) Fermer(TVZones::GetIndiceAutreDemiJournee(AZone));
        break;
    case MemeJournee: FermerJour(jour); break;
    // Closes the day and its neighbours. With 5 days, a course on day 0 closes days 0 and 1 in a
    // week, and day 4 too in a cycle. The test on jour > 0 comes first because jour is unsigned
    // and jour - 1 would wrap.
    case DeuxJours:
        FermerJour(jour);
        // A week's last day has no next working day; a cycle runs round.
        if (jour > 0)
            FermerJour(jour - 1);
        else if (FZones.EnCycle() && jours > 1)
            FermerJour(jours - 1);
        if (jour + 1 < jours)
            FermerJour(jour + 1);
        else if (FZones.EnCycle() && jours > 1)
            FermerJour(0);
        break;
    default: break;
    }
}

// The count is kept beside the duration because the limit tests use it, not the places, to tell an
// occupied zone from an empty one.
void TVOccupationSimple::Occuper(uint32_t AZone, uint32_t ADuree) {
    FTabZonesOccupationDuree[AZone] += ADuree;
    ++FTabZonesOccupationNombre[AZone];
}

TypeVTabLimitesCardinaux &
TVOccupationMatiere::LimitesPartagees(const TVOccupationMatiere &APartenaire) {
    // The first access creates the entry without limits; later ones find it with the limits
    // lowered so far. The partner is held by address, so both occupations must live equally long:
    // the unit owns them through pointers and clears them together.
    TypePartage &p = FAssocBiMatiereOccupation[APartenaire.NumeroXiMatiere()];
    p.Partenaire = &APartenaire;
    return p.Limites;
}

bool TVOccupationMatiere::Possible(uint32_t AZone, double AHeures) const {
    if (!TVOccupationSimple::Possible(AZone, AHeures)) return false;
    for (const auto &[numero, partage] : FAssocBiMatiereOccupation) {
        const TVOccupationMatiere &p = *partage.Partenaire;
        const auto &l = partage.Limites;
        const uint32_t demi = l[Demi(AZone)];
        // A shared maximum matters only where the partner is present. With a shared limit of 4,
        // own places 1 and partner places 2, a course of 2 is refused (5 > 4); without the partner
        // in that zone this test is skipped.
        if (demi != SansLimite && p.FTabZonesOccupationNombre[AZone] > 0 &&
            AHeures + FTabZonesOccupationDuree[AZone] + p.FTabZonesOccupationDuree[AZone] > demi)
            return false;
        if (l[2] != SansLimite && p.JourOccupe(AZone) &&
            AHeures + DureeJour(AZone) + p.DureeJour(AZone) > l[2])
            return false;
    }
    return true;
}

bool TVOccupationMatiere::PossibleCours(uint32_t AZone, const TypeCoursZonal &ACours,
                                        TypeRepartition *ARoom) const {
    if (!TVOccupationSimple::PossibleCours(AZone, ACours, ARoom)) return false;
    // Without ARoom the base call has already gone through this class's Possible, partners
    // included, so nothing remains to test.
    if (!ARoom) return true;
    const double h = Heures(ACours);
    for (const auto &[numero, partage] : FAssocBiMatiereOccupation) {
        const TVOccupationMatiere &p = *partage.Partenaire;
        if (partage.Limites[2] != SansLimite && p.JourOccupe(AZone) &&
            h + DureeJour(AZone) + p.DureeJour(AZone) > partage.Limites[2])
            return false;
    }
    return true;
}

void TVUniteDeCalculPlacementZonalMatiere::SetContraintes(
    const std::vector<TypeContrainteZonaleMatiere> *AContraintes, bool AbMaxHoraireMatiereStrict) {
    // Only the address is kept, so the list must outlive its use by this unit. The strict option
    // is copied into each occupation when it is created: set it before any is made, as existing
    // ones keep the old value.
    FContraintes = AContraintes;
    FMaxHoraireMatiereStrict = AbMaxHoraireMatiereStrict;
}

TVOccupationMatiere *
TVUniteDeCalculPlacementZonalMatiere::GetOccupationMatiere(uint32_t ANumeroXiMatiere) const {
    const auto it = FAssocMatieresOccupation.find(ANumeroXiMatiere);
    return it == FAssocMatieresOccupation.end() ? nullptr : it->second.get();
}

TVOccupationMatiere &
TVUniteDeCalculPlacementZonalMatiere::AddOccupationMatiere(uint32_t ANumeroXiMatiere) {
    auto &o = FAssocMatieresOccupation[ANumeroXiMatiere];
    if (!o)
        o = std::make_unique<TVOccupationMatiere>(FZones, ANumeroXiMatiere,
                                                  FMaxHoraireMatiereStrict);
    return *o;
}

bool TVUniteDeCalculPlacementZonalMatiere::PossibleEnPlus(uint32_t AZone,
                                                          const TypeCoursZonal &ACours,
                                                          TypeRepartition *ARoom) const {
    for (uint32_t matiere : ACours.Matieres) {
        const TVOccupationMatiere *o = GetOccupationMatiere(matiere);
        // A subject with no occupation has neither courses nor restrictions yet, so it accepts the
        // zone. The lookup does not create one, which keeps a mere test from changing the state.
        if (o && !o->PossibleCours(AZone, ACours, ARoom)) return false;
    }
    return true;
}

// Decides which subject bears the effect of a constraint: the subject itself when it names only
// one, both when they share a maximum, and otherwise the one opposite the subject of the course.
void TVUniteDeCalculPlacementZonalMatiere::Enregistrer(
    uint32_t AZone, const TypeContrainteZonaleMatiere &AContrainte, const TypeCoursZonal &ACours,
    bool AbJournee) {
    if (AContrainte.MemeMatiere()) {
        AddOccupationMatiere(AContrainte.Matiere)
            .MiseAjourLimitesEtInterdictions(AZone, AContrainte, AbJournee);
        return;
    }
    if (EstMaxHoraire(AContrainte.Genre)) {
        // Two subjects sharing a maximum: each sees the other under the shared limits.
        TVOccupationMatiere &o1 = AddOccupationMatiere(AContrainte.Matiere);
        // Adding the second subject leaves o1 valid, since each occupation is a separate
        // allocation and the map holds only its pointer.
        TVOccupationMatiere &o2 = AddOccupationMatiere(AContrainte.AutreMatiere);
        // Lowered in both directions because a subject reads only its own list of partners when
        // tested; with one side alone, the other subject could still exceed the maximum.
        AbaisserLimites(o1.LimitesPartagees(o2), AZone, AContrainte, AbJournee);
        AbaisserLimites(o2.LimitesPartagees(o1), AZone, AContrainte, AbJournee);
        return;
    }
    // An incompatibility keeps the other subject away from the zones of this course.
    if (Contient(ACours.Matieres, AContrainte.Matiere))
        AddOccupationMatiere(AContrainte.AutreMatiere)
            .MiseAjourLimitesEtInterdictions(AZone, AContrainte, AbJournee);
    if (Contient(ACours.Matieres, AContrainte.AutreMatiere))
        AddOccupationMatiere(AContrainte.Matiere)
            .MiseAjourLimitesEtInterdictions(AZone, AContrainte, AbJournee);
}

void TVUniteDeCalculPlacementZonalMatiere::OccupeEnPlus(uint32_t AZone,
                                                        const TypeCoursZonal &ACours,
                                                        const TypeRepartition *ARepartition) {
    if (ACours.Matieres.empty()) return;
    if (FContraintes)
        for (const TypeContrainteZonaleMatiere &c : *FContraintes)
            if (ConcerneCours(c, ACours)) Enregistrer(AZone, c, ACours, ARepartition != nullptr);
    const uint32_t zm = AZone & ~1u;
    for (uint32_t matiere : ACours.Matieres) {
        TVOccupationMatiere &o = AddOccupationMatiere(matiere);
        if (!ARepartition) {
            o.Occuper(AZone, ACours.DureeDe(matiere));
            continue;
        }
        // An empty half is skipped so that its course count stays at 0. A split of 3 and 0
        // occupies the morning alone, although the constraints above were applied to the whole
        // day.
        if (ARepartition->Matin) o.Occuper(zm, ARepartition->Matin);
        if (ARepartition->ApresMidi) o.Occuper(zm + 1, ARepartition->ApresMidi);
    }
}

TVZonesMatiere::TVZonesMatiere(const TVZones &AZones, const TCombi2Jours &ACombis)
    : FZones(AZones), FCombis(ACombis) {
    TVUniteDeCalculPlacementZonal::Lier(FA, FB);
}

bool TVZonesMatiere::DeuxJoursEntreMatieres(const std::vector<TypeContrainteZonaleMatiere> &AListe,
                                            uint32_t &AMatiere) {
    for (const TypeContrainteZonaleMatiere &c : AListe)
        if (c.Genre == DeuxJours && !c.MemeMatiere()) {
            AMatiere = c.Matiere;
            return true;
        }
    return false;
}

// Gives indices into the checked list, so FListe and FContraintes must be set first. The order
// matters because it is the order in which the courses are offered to the packing.
std::vector<size_t> TVZonesMatiere::ListeCoursDeuxJours(uint32_t AMode) const {
    std::vector<size_t> liste;
    for (size_t i = 0; i < FListe->size(); ++i)
        if (std::any_of(FContraintes.begin(), FContraintes.end(), [&](const auto &c) {
                return c.Genre == DeuxJours && ConcerneCours(c, (*FListe)[i]);
            }))
            liste.push_back(i);
    uint32_t matiere = 0;
    if (AMode != 1 || !DeuxJoursEntreMatieres(FContraintes, matiere)) return liste;
    std::vector<size_t> de, autres;
    // A course carrying both subjects goes to the first group only, so no index appears twice.
    for (size_t i : liste) (Contient((*FListe)[i].Matieres, matiere) ? de : autres).push_back(i);
    if (de.empty() || autres.empty()) return liste;
    // The larger group in order, the other's courses at positions 0, 2, 4...
    std::vector<size_t> &base = de.size() >= autres.size() ? de : autres;
    const std::vector<size_t> &inseres = de.size() >= autres.size() ? autres : de;
    size_t position = 0;
    // Each insertion shifts the rest by one, hence the step of 2. Courses 0, 2, 5 of one subject
    // and 1, 4 of the other become 1, 0, 2, 5 and then 1, 0, 4, 2, 5.
    for (size_t i : inseres) {
        if (position >= base.size())
            base.push_back(i);
        else
            base.insert(base.begin() + std::ptrdiff_t(position), i);
        position += 2;
    }
    return base;
}

void TVZonesMatiere::Retenir(bool AbPremier) {
    const std::array<uint32_t, 4> charges = FA.ChargesNonPlacees();
    // A weekly course weighs twice over the fortnight.
    auto poids = [](const std::array<uint32_t, 4> &A) {
        return uint64_t(A[size_t(G::SemaineA)]) + A[size_t(G::SemaineB)] +
               2 * uint64_t(A[size_t(G::SemaineAB)]) + A[size_t(G::SemaineQ)];
    };
    // On equal weight the earlier attempt stays. AbPremier skips the comparison, which would
    // otherwise be made against the charges of a previous check. Charges of 3, 2, 4 and 1 for A,
    // B, AB and Q weigh 3 + 2 + 8 + 1 = 14.
    if (!AbPremier && poids(charges) >= poids(FChargesNonPlacees)) return;
    FChargesNonPlacees = charges;
    FPlaces.assign(FListe->size(), false);
    for (size_t i = 0; i < FListe->size(); ++i) FPlaces[i] = FA.EstPlace(i);
}

bool TVZonesMatiere::PZSPlacementZonal(const TypeLimitesZonales &ALimites,
                                       const std::vector<TypeCoursZonal> &AListe,
                                       const std::vector<TypeContrainteZonaleMatiere> &AContraintes,
                                       bool AbMaxHoraireMatiereStrict) {
    // The list is kept by address and MatieresNonPlacees reads it again later, so the caller must
    // keep it alive and unchanged until the results have been read.
    FListe = &AListe;
    FContraintes = AContraintes;
    FCombinaisonsEssayees = 0;
    FA.SetContraintes(&FContraintes, AbMaxHoraireMatiereStrict);
    FB.SetContraintes(&FContraintes, AbMaxHoraireMatiereStrict);
    FA.PreInitialisation(ALimites, AListe);
    if (AListe.empty()) {
        Retenir(true);
        return true;
    }
    uint32_t matiere = 0;
    const bool alternable = AListe.size() > 2 && DeuxJoursEntreMatieres(FContraintes, matiere);
    uint32_t mode = alternable ? 1 : 0;
    std::vector<size_t> deuxJours = ListeCoursDeuxJours(mode);
    // With no course under a two-day constraint, or no set of days to try, a single ordinary
    // packing decides and the count of sets tried stays at 0.
    if (deuxJours.empty() || FCombis.DernierIndice() < 0) {
        const bool ok = FA.PlacementZonal(1);
        Retenir(true);
        return ok;
    }
    bool premier = true;
    // The first pass alternates the two subjects when that is possible, the second takes list
    // order. When alternation is impossible both modes are 0 and the loop stops after one pass.
    for (int essai = 0; essai < 2; ++essai) {
        if (essai == 1) {
            // Every set failed: the other order of the two-day courses, when there is one.
            const uint32_t autre = mode == 1 ? 0 : (alternable ? 1 : 0);
            if (autre == mode) break;
            mode = autre;
            deuxJours = ListeCoursDeuxJours(mode);
        }
        int32_t position = -1;
        while (FCombis.GetNextCombi(position)) {
            ++FCombinaisonsEssayees;
            // Wipes the previous attempt; its closures and places would otherwise weigh on this
            // set of days.
            FA.PreInitialisation(ALimites, AListe);
            FA.PlacementListeDeCours(FCombis.GetCombi(position), &deuxJours);
            FA.PlacementListeDeCours(0);
            const bool ok = FA.TousLesCoursSontPlaces();
            // A complete packing is kept without comparison. The flag premier lives outside both
            // loops, so attempts of the second order compete with the best of the first. After a
            // failure FA holds the last attempt tried, while the retained fields hold the best.
            Retenir(premier || ok);
            premier = false;
            if (ok) return true;
        }
    }
    return false;
}

// Subjects come out once each in increasing order. Before any check FPlaces is empty, so the list
// is never read and the result is empty.
std::vector<uint32_t> TVZonesMatiere::MatieresNonPlacees() const {
    std::vector<uint32_t> r;
    for (size_t i = 0; i < FPlaces.size(); ++i)
        if (!FPlaces[i])
            for (uint32_t m : (*FListe)[i].Matieres)
                if (!Contient(r, m)) r.push_back(m);
    std::sort(r.begin(), r.end());
    return r;
}

bool TVContraintesMatiereClasse::Ajouter(const TypeContrainteZonaleMatiere &AContrainte) {
    if (!GenresRetenus.Contient(AContrainte.Genre)) return false;
    // The pair matches in either order: 9 and 7 repeats 7 and 9. Comparing MemeMatiere keeps 7 and
    // 7 apart from 7 and 9, which also concerns subject 7. MaxHeures is not compared, so the first
    // maximum filed for a pair stands.
    const bool connue = std::any_of(FContraintes.begin(), FContraintes.end(), [&](const auto &c) {
        return c.Genre == AContrainte.Genre && c.Concerne(AContrainte.Matiere) &&
               c.Concerne(AContrainte.AutreMatiere) && c.MemeMatiere() == AContrainte.MemeMatiere();
    });
    if (connue) return false;
    FContraintes.push_back(AContrainte);
    // Kept in step with the list, because TesterParGenre relies on this set to skip kinds that
    // have no constraint.
    FPresentes.Inclure(AContrainte.Genre);
    return true;
}

bool TVContraintesMatiereClasse::EstMatiereContrainte(uint32_t AMatiere) const {
    return std::any_of(FContraintes.begin(), FContraintes.end(),
                       [&](const auto &c) { return c.Concerne(AMatiere); });
}

// Filing order is preserved, and it decides which two-subject constraint leads the alternation of
// two-day courses.
std::vector<TypeContrainteZonaleMatiere>
TVContraintesMatiereClasse::DuGenre(TypeIncompatibiliteMatiereClasse AGenre) const {
    std::vector<TypeContrainteZonaleMatiere> r;
    for (const TypeContrainteZonaleMatiere &c : FContraintes)
        if (c.Genre == AGenre) r.push_back(c);
    return r;
}

bool TVContraintesMatiereClasse::TesterParGenre(
    TVZonesMatiere &AZones, const TypeLimitesZonales &ALimites,
    const std::vector<TypeCoursZonal> &AListe, bool AbMaxHoraireMatiereStrict,
    TypeIncompatibiliteMatiereClasse &AGenreEchec) const {
    // Relies on the declared order of the kinds, with Rien as the end. AGenreEchec is written only
    // on failure. On success AZones holds the result of the last kind tested, or is left untouched
    // when no kind is filed.
    for (int g = MemeDemiJournee; g < Rien; ++g) {
        const auto genre = TypeIncompatibiliteMatiereClasse(g);
        if (!FPresentes.Contient(genre)) continue;
        const std::vector<TypeContrainteZonaleMatiere> contraintes = DuGenre(genre);
        if (!AZones.PZSPlacementZonal(ALimites, AListe, contraintes, AbMaxHoraireMatiereStrict)) {
            AGenreEchec = genre;
            return false;
        }
    }
    return true;
}
