/*
 * Answers who may book a room or an item of equipment by looking for a matching detail right. A
 * resource kind and a person are first translated into the kinds used by the rights table, then
 * one look-up, which can climb the room groups, serves the single test, the list of bookable
 * resources and the list of authorised people. A separate comparison tells whether two courses
 * carry the same rights.
 */
#include "school/requetes/RequetesPrecisionDroit.h"

#include "school/classes/Materiel.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/professeurs/Professeur.h"

#include <optional>
#include <unordered_set>

namespace {
// What a right applies to and which right is wanted, kept together so that a look-up cannot mix
// the room and equipment kinds.
struct TReservation {
    TypeGenrePrecisionDroitSur Sur;
    TypeGenrePrecisionDroit Droit;
};

// An empty result marks a kind that cannot be booked here; callers test it before reading the
// pair.
std::optional<TReservation> ReservationDe(TypeGenreRessource AGenre) {
    if (AGenre == TypeGenreRessource::Salle)
        return TReservation{GPDS_Salle, GPD_ReservationSalleHebdo};
    if (AGenre == TypeGenreRessource::Materiel)
        return TReservation{GPDS_Materiel, GPD_ReservationMaterielHebdo};
    return std::nullopt;
}

// Number 0 stands for nobody and gives no beneficiary, whatever the kind.
std::optional<TypeGenrePrecisionDroitPour> BeneficiaireDe(const TypeIndividuAuteur &AIndividu) {
    if (AIndividu.Numero == 0) return std::nullopt;
    if (AIndividu.Genre == GIA_Personnel) return GPDP_Personnel;
    if (AIndividu.Genre == GIA_Professeur) return GPDP_Professeur;
    return std::nullopt;
}
} // namespace

bool TRequetesPrecisionDroit::PrecisionExiste(TypeGenrePrecisionDroitSur AGenreSur,
                                              uint32_t ANumeroSur,
                                              TypeGenrePrecisionDroitPour AGenrePour,
                                              uint32_t ANumeroPour, TypeGenrePrecisionDroit AGenre,
                                              bool AMonter) const {
    // The group links do not forbid a cycle: the rooms met end the climb.
    std::unordered_set<uint32_t> vues;
    // The insertion fails on a room already met, which ends the loop.
    for (uint32_t sur = ANumeroSur; vues.insert(sur).second;) {
        if (FPrecisions.NumeroPrecision(AGenreSur, sur, AGenrePour, ANumeroPour, AGenre))
            return true;
        // Only rooms have groups to climb; for other kinds the first miss is final.
        if (!AMonter || AGenreSur != GPDS_Salle) return false;
        sur = FGroupesSalles.GetGroupeDeSalle(sur);
        if (sur == 0) return false;
    }
    return false;
}

// The two optionals are tested before being read; the climb through the room groups is always on
// here.
bool TRequetesPrecisionDroit::EstReservableParIndividu(TypeGenreRessource AGenre,
                                                       uint32_t ARessource,
                                                       const TypeIndividuAuteur &AIndividu) const {
    const auto reservation = ReservationDe(AGenre);
    const auto beneficiaire = BeneficiaireDe(AIndividu);
    return reservation && beneficiaire &&
           PrecisionExiste(reservation->Sur, ARessource, *beneficiaire, AIndividu.Numero,
                           reservation->Droit, true);
}

TCardinalDynArray TRequetesPrecisionDroit::RessourcesReservablesParIndividu(
    TypeGenreRessource AGenre, const TypeIndividuAuteur &AIndividu) const {
    TCardinalDynArray r;
    // Besides saving the walk, this keeps other kinds from being taken for equipment by the
    // two-way choice below.
    if (!ReservationDe(AGenre) || !BeneficiaireDe(AIndividu)) return r;
    const bool salles = AGenre == TypeGenreRessource::Salle;
    const uint32_t vide = salles ? FSalles.NumeroSalleVide() : 0;
    // The reserved empty room is excluded by its number; equipment has no such entry to leave out.
    for (const uint32_t n : salles ? FSalles.TousLesNumeros() : FMateriels.TousLesNumeros())
        if ((!salles || n != vide) && EstReservableParIndividu(AGenre, n, AIndividu)) r.append(n);
    if (salles)
        FSalles.IndexOrdreNom().TrierNumeros(r, r, true);
    else
        FMateriels.IndexOrdreNom().TrierNumeros(r, r, true);
    return r;
}

namespace {
// Zero is tested first, so an empty population gives none rather than all: 0 of 0 is RPP_Aucun.
TypeReservablePar EtatReservation(int32_t AAutorises, int32_t ATous) {
    if (AAutorises == 0) return RPP_Aucun;
    return AAutorises == ATous ? RPP_Tous : RPP_Certains;
}
} // namespace

void TRequetesPrecisionDroit::IndividusAutorisesSurRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, TypeEnsembleIndividuAuteur &AIndividus,
    TypeReservablePar &AEtatProfesseurs, TypeReservablePar &AEtatPersonnels, bool AMonter) const {
    // The outputs are reset before the kind is checked, so an unsupported resource leaves an empty
    // set and two states of none.
    AIndividus.Clear();
    AEtatProfesseurs = AEtatPersonnels = RPP_Aucun;
    const auto reservation = ReservationDe(AGenre);
    if (!reservation) return;
    int32_t professeurs = 0, autorises = 0;
    for (const uint32_t p : FProfesseurs.TousLesNumeros()) {
        // Placeholders are skipped before the count; otherwise they would keep the state from ever
        // reaching all.
        if (!FProfesseurs.EstProfesseurReel(p)) continue;
        ++professeurs;
        if (PrecisionExiste(reservation->Sur, ARessource, GPDP_Professeur, p, reservation->Droit,
                            AMonter)) {
            AIndividus.Add(IndividuAuteur(p, GIA_Professeur));
            ++autorises;
        }
    }
    AEtatProfesseurs = EtatReservation(autorises, professeurs);
    const TCardinalDynArray personnels = FPersonnels.TousLesNumeros();
    // The counter is reused for the staff, so it must restart after the teachers' state has been
    // computed.
    autorises = 0;
    for (const uint32_t p : personnels)
        if (PrecisionExiste(reservation->Sur, ARessource, GPDP_Personnel, p, reservation->Droit,
                            AMonter)) {
            AIndividus.Add(IndividuAuteur(p, GIA_Personnel));
            ++autorises;
        }
    AEtatPersonnels = EtatReservation(autorises, int32_t(personnels.size()));
}

// Equal counts plus a search in one direction are enough as long as a course does not hold the
// same right twice: with 3 rights on both sides, finding the first course's 3 in the second leaves
// none over.
bool TRequetesPrecisionDroit::MemesPrecisionsDroitCours(uint32_t ACours1, uint32_t ACours2) const {
    const TCardinalDynArray premieres = FPrecisions.PrecisionsDuCours(ACours1);
    const TCardinalDynArray secondes = FPrecisions.PrecisionsDuCours(ACours2);
    if (premieres.size() != secondes.size()) return false;
    for (const uint32_t n : premieres) {
        const TypePrecisionDroit *p = FPrecisions.Get(n);
        if (!FPrecisions.NumeroPrecision(GPDS_Cours, ACours2, p->Pour.Genre, p->Pour.NumeroPour,
                                         p->Genre))
            return false;
    }
    return true;
}
