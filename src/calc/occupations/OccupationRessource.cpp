/*
 * Builds, for one resource, a table of days per evaluated cycle with the courses counted by zone
 * of the day, the places taken, the wishes and the unavailabilities, and derives free half-days,
 * idle time and penalties for similar courses. Construction maps cycles to rows, copies the grid
 * settings, then loads availabilities and, on request, courses. These loads end in Marquer or
 * AjouterOccupation, which cut the domain to the evaluated one, write the day records and raise
 * FGeneration. A second class holds such tables for the resources of a course, leaving that course
 * out, and tells which are unavailable or occupied at a place.
 */
#include "calc/occupations/OccupationRessource.h"

#include "calc/contrats/ExceptionsServices.h"
#include "core/numerique/Mathematique.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/ListesRessources.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreArticleDispo.h"

#include <algorithm>

TAV_RESSOURCE(OccupationRessource, RS_GrillePlacesParJour,
              "La grille compte %u places par jour : l'occupation d'une ressource en admet de "
              "1 à %u.")
TAV_RESSOURCE(OccupationRessource, RS_GrilleJoursParCycle,
              "La grille compte %u jours par cycle : l'occupation d'une ressource en admet au "
              "plus %u.")

namespace {

// Shared answer of OccupationJour when the table has no such day; being static, the reference
// handed out stays valid.
const TypeOccupationParJour JourVideOccupation{};

bool EstCoursPlaceOuImpose(const TypeCours &ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

// The cycles 1 to 62 of a domain: bits 0 and 63 never stand for a stored cycle.
TypeDomaine CyclesStockables(TypeDomaine ADomaine) { return ADomaine * DomainePlein; }

// Calls AFaire on the cycles in increasing order, taking the lowest set bit and clearing it each
// turn: bits 3 and 5 give 3, then 5. The constructor relies on this order to number its rows, and
// c - 1 stays within 0 to 61.
template <class F> void PourChaqueCycleDuDomaine(TypeDomaine ADomaine, F &&AFaire) {
    uint64_t bits = uint64_t(CyclesStockables(ADomaine));
    while (bits) {
        const uint32_t c = uint32_t(std::countr_zero(bits));
        bits &= bits - 1;
        AFaire(c);
    }
}

TypeDiagnostic DiagnosticSoupleDuGenre(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return DiagIndisponibiliteSoupleProf;
    case TypeGenreRessource::Salle: return DiagIndisponibiliteSoupleSalle;
    case TypeGenreRessource::Personnel: return DiagIndisponibiliteSouplePersonnel;
    case TypeGenreRessource::Materiel: return DiagIndisponibiliteSoupleMateriel;
    // Every other genre, class parts included, shares the diagnostic of classes.
    default: return DiagIndisponibiliteSoupleClasse;
    }
}

// The penalty of one day set: scanned in increasing order, a day apart adds 1, a day after
// the previous one 2, or 3 when that one also followed its predecessor.
int32_t PenaliteJoursSemblables(TypeJoursCycle AJours) {
    // Days 0, 1, 2 and 4 cost 0 + 2 + 3 + 1 = 6. Days 0, 2 and 3 cost 0 + 1 + 2 = 3, since the gap
    // ends the run and the next adjacent day starts again at 2.
    int32_t total = 0, precedent = -1;
    bool suite = false;
    for (int32_t j = 0; j < int32_t(NombreJoursOccupation); ++j) {
        if (!((AJours >> j) & 1)) continue;
        if (precedent < 0) {
            // The first day alone costs nothing.
        } else if (j == precedent + 1) {
            total += suite ? 3 : 2;
            suite = true;
        } else {
            total += 1;
            suite = false;
        }
        precedent = j;
    }
    return total;
}

} // namespace

// --- TypeOccupationParJour ---

int32_t TypeOccupationParJour::GetDJLibres(bool AMatinNonTravaille,
                                           bool AApresMidiNonTravaille) const {
    // A half-day counts as free only if it is normally worked and no course touches it.
    const int32_t matin = !AMatinNonTravaille && !_Occupe(ZMatin) ? 1 : 0;
    const int32_t soir = !AApresMidiNonTravaille && !_Occupe(ZApresMidi) ? 1 : 0;
    // A course in the half-board zone alone leaves morning and afternoon empty, yet the day then
    // yields one free half-day, not two.
    if (matin + soir == 2 && _Occupe(ZDemiPension)) return 1;
    return matin + soir;
}

// Starts from the whole day, takes off the full length of each zone without a course, then one for
// each taken place in the other zones. With 10 places, half-board from 4 to 6 and a course on
// places 0 and 1: 10 - 4 - 2 = 4, less 2 taken places, leaves 2 idle ones.
int32_t TypeOccupationParJour::GetDureeInutile(TParametresGrille &AParametresGrille) const {
    const int32_t p = int32_t(AParametresGrille.GetPlacesParJour());
    const int32_t d = int32_t(AParametresGrille.GetDebutDemiPension());
    const int32_t f = int32_t(AParametresGrille.GetFinDemiPension());
    int32_t r = p;
    if (!_Occupe(ZMatin)) r -= d;
    if (!_Occupe(ZApresMidi)) r -= p - f;
    if (!_Occupe(ZDemiPension)) r -= f - d;
    TypeEnsemble256 pris = PlacesPrises();
    for (int32_t q = 0; q < int32_t(NombrePlacesJourOccupation); ++q) {
        if (!pris.Contient(uint32_t(q))) continue;
        const TypeZoneJournee z = q < d ? ZMatin : (q < f ? ZDemiPension : ZApresMidi);
        // A taken place in a zone without a course is not subtracted, as the zone's whole length
        // has already gone.
        if (_Occupe(z)) --r;
    }
    return r;
}

// --- TOccupationRessource ---

TOccupationRessource::TOccupationRessource(TBaseViVur &ABase, uint32_t ANombrePlaces,
                                           TypeDomaine ADomaine, TypeGenreRessource AGenre,
                                           uint32_t ANumero, bool AAvecCours,
                                           bool ACompterRepetitions)
    : FBase(ABase), FNumeroRessource(ANumero), FGenreRessource(AGenre),
      FDomaineEvaluation(CyclesStockables(ADomaine)), FNombrePlaces(ANombrePlaces),
      FCompterRepetitions(ACompterRepetitions) {
    // -1 marks a cycle outside the evaluated domain. The others get consecutive rows, so the table
    // holds no row for unused cycles: cycles 3 and 7 give FIndiceCycle[2] = 0 and FIndiceCycle[6]
    // = 1.
    FIndiceCycle.fill(-1);
    int8_t i = 0;
    PourChaqueCycleDuDomaine(FDomaineEvaluation, [&](uint32_t c) { FIndiceCycle[c - 1] = i++; });
    FTable.resize(size_t(i));
    // Must precede the loads, which divide by the places per day it reads from the grid.
    ReinitialiserTable();
    // Number 0 stands for no resource: the table keeps its rows but stays empty.
    if (FNumeroRessource == 0) return;
    // Availabilities go in before courses, because a course may strike wishes from the half-board
    // zone; wishes loaded afterwards would bring them back.
    ChargerDisponibilites();
    if (AAvecCours) ChargerCours();
}

TOccupationRessource::~TOccupationRessource() = default;

void TOccupationRessource::LireGrille() {
    TParametresGrille &g = *FBase.ParametresGrille;
    const uint32_t places = g.GetPlacesParJour();
    // Both limits are checked before a field is changed, so a refused grid leaves the former
    // settings in place. Zero places would make the later divisions fail, and too many would
    // overrun the sets of a day.
    if (places == 0 || places > NombrePlacesJourOccupation)
        throw EArgumentInvalide(
            Format(ChargerChaineRessourceTraduite(OccupationRessource_RS_GrillePlacesParJour),
                   places, NombrePlacesJourOccupation));
    const uint32_t jours = g.GetJoursOuvresParCycle();
    if (jours > NombreJoursOccupation)
        throw EArgumentInvalide(
            Format(ChargerChaineRessourceTraduite(OccupationRessource_RS_GrilleJoursParCycle),
                   jours, NombreJoursOccupation));
    FPlacesParJour = places;
    FDebutDemiPension = g.GetDebutDemiPension();
    FFinDemiPension = g.GetFinDemiPension();
    FPlacesParSequence = g.GetPlacesParSequence();
    FDemiPensionActive = g.GetActivationDemiPension();
    // One bit per day concerned by half-board; the mask stays at 0 when half-board is not active.
    FJoursDemiPension = 0;
    if (FDemiPensionActive)
        for (uint32_t j = 0; j < NombreJoursOccupation; ++j)
            if (FBase.XiJourDeCycle->ConcerneParDemiPension(int32_t(j)))
                FJoursDemiPension |= 1u << j;

    const uint32_t d = FDebutDemiPension, f = FFinDemiPension;
    // Morning and half-board bounds include their last place: half-board from 4 to 6 gives 0 to 3
    // and 4 to 5. The tests on 0 prevent an unsigned wrap when a zone starts the day.
    FPlacesZones[ZMatin] = d == 0 ? TypeBornesZone{0, 0} : TypeBornesZone{0, d - 1};
    FPlacesZones[ZDemiPension] = f == 0 ? TypeBornesZone{d, d} : TypeBornesZone{d, f - 1};
    // The afternoon's upper bound is the places per day itself, as the statistics read it.
    FPlacesZones[ZApresMidi] = TypeBornesZone{f, places};
}

// Empties the table and reads the grid again, for the same resource and cycles. Availabilities and
// courses are not reloaded: a caller who resets has to add them again.
void TOccupationRessource::ReinitialiserTable() {
    LireGrille();
    for (auto &cycle : FTable) cycle.fill(TypeOccupationParJour{});
    // One mapping per table row when repetitions are counted, otherwise none at all; this is why
    // the readers and writers of FRepetitions test FCompterRepetitions first.
    FRepetitions.clear();
    if (FCompterRepetitions)
        FRepetitions.assign(FTable.size(), TypeMappingRepetitions::CreateSimple(0));
    const TypeDiagnostics aIgnorer = FBase.ParametresCalculateur->GetIndispANePasAppliquer();
    // Tells whether soft unavailabilities apply to this genre. They are recorded in the table
    // either way.
    FAvecIndispoSouples = !aIgnorer.Contient(DiagnosticSoupleDuGenre(FGenreRessource));
    ++FGeneration;
}

const TypeOccupationParJour &TOccupationRessource::OccupationJour(uint32_t ACycle,
                                                                  uint32_t AJour) const {
    const TypeOccupationParJour *j = const_cast<TOccupationRessource *>(this)->Jour(ACycle, AJour);
    return j ? *j : JourVideOccupation;
}

void TOccupationRessource::ChargerDisponibilites() {
    uint32_t article = FNumeroRessource;
    // The availabilities of a class part are looked up under the number of its class.
    if (FGenreRessource == TypeGenreRessource::PartieDivision)
        article = FBase.XiPartieDeClasse->GetExistant(FNumeroRessource).NumeroClasse;
    const TypeGenreArticleDispo genre = GenreArticleDispoDeGenreRessource(FGenreRessource);
    const TXiDisponibilite &disponibilites = *FBase.XiDisponibilite;
    for (const uint32_t n :
         disponibilites.NumerosDisponibilitesSurDomaine(article, genre, FDomaineEvaluation)) {
        const TypeDisponibilite &d = disponibilites.GetExistant(n);
        switch (d.GenreDisponibilite) {
        case GD_Voeu: AjouterVoeu(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite); break;
        case GD_IndisponibiliteSouple:
            AjouterIndisponibiliteSouple(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
            break;
        case GD_IndisponibiliteDure:
            AjouterIndisponibilite(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
            break;
        // Priorities leave no mark in the table.
        case GD_Priorite1:
        case GD_Priorite2: break;
        }
    }
}

void TOccupationRessource::ChargerCours() {
    const TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    const TXiCours &cours = *FBase.XiCours;
    for (const uint32_t r : relations.RelationsDeRessourceParStatut(
             FGenreRessource, FNumeroRessource, TypeEnsembleStatut{EnseignementNormal},
             FDomaineEvaluation, false)) {
        const TypeRelationCoursRessource &relation = relations.GetExistant(r);
        const TypeCours &c = cours.GetExistant(relation.NumeroCours);
        // Parent courses are passed over, as are courses neither placed nor imposed, so that only
        // courses holding a place fill the table.
        if (c.Parente == CoursPere || !EstCoursPlaceOuImpose(c)) continue;
        // The course counts only on cycles common to all three domains: evaluated 1 to 10,
        // relation 5 to 20 and course 1 to 8 leave 5 to 8.
        AjouterOccupation(relation.NumeroCours,
                          FDomaineEvaluation * relation.DomaineRelation * c.DomaineCours);
    }
}

// Adds the places from APlaceDebut to APlaceFin, both included, to the set chosen by AEnsemble, on
// each evaluated cycle of ADomaine. The other sets are untouched, so a place can be both wished
// for and unavailable.
void TOccupationRessource::Marquer(uint32_t APlaceDebut, uint32_t APlaceFin, TypeDomaine ADomaine,
                                   TypeEnsemble256 TypeOccupationParJour::*AEnsemble) {
    const TypeDomaine d = ADomaine * FDomaineEvaluation;
    // Nothing to mark: leaving here keeps FGeneration unchanged.
    if (d.EstVide() || APlaceDebut > APlaceFin) return;
    // Places past the table's last day have nowhere to go.
    const uint64_t derniere =
        std::min<uint64_t>(APlaceFin, uint64_t(NombreJoursOccupation) * FPlacesParJour - 1);
    ++FGeneration;
    for (uint64_t p = APlaceDebut; p <= derniere; ++p) {
        // Places run through the cycle: with 10 per day, place 23 is place 3 of day 2.
        const uint32_t jour = uint32_t(p / FPlacesParJour), q = uint32_t(p % FPlacesParJour);
        PourChaqueCycleDuDomaine(d, [&](uint32_t c) { Inclure(Jour(c, jour)->*AEnsemble, q); });
    }
}

void TOccupationRessource::AjouterVoeu(uint32_t APlaceDebut, uint32_t APlaceFin,
                                       TypeDomaine ADomaine) {
    Marquer(APlaceDebut, APlaceFin, ADomaine, &TypeOccupationParJour::Voeu);
}

void TOccupationRessource::AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin,
                                                  TypeDomaine ADomaine) {
    Marquer(APlaceDebut, APlaceFin, ADomaine, &TypeOccupationParJour::Indisponible);
}

void TOccupationRessource::AjouterIndisponibiliteSouple(uint32_t APlaceDebut, uint32_t APlaceFin,
                                                        TypeDomaine ADomaine) {
    Marquer(APlaceDebut, APlaceFin, ADomaine, &TypeOccupationParJour::IndispoSouple);
}

// Two courses are similar when they share subject, place within the day, duration and resources.
// The day is left out on purpose of the comparison: with 10 places per day, places 23 and 43 both
// give 3, and the caller records days 2 and 4 under the same signature.
TypeSignatureCoursSemblables TOccupationRessource::Signature(uint32_t ANumeroCours,
                                                             const TypeCours &ACours,
                                                             uint32_t APlace,
                                                             TypeDomaine ADomaine) const {
    TypeEnsemblesRessources ressources;
    FBase.XiRelationCoursRessource->EnsemblesRessourcesDuCoursParGenre(ANumeroCours, ADomaine,
                                                                       ressources);
    uint32_t crc = 0xFFFFFFFFu;
    for (int32_t g = 0; g < NombreGenresRessource; ++g) {
        // Groups do not enter the comparison, so courses differing only by their group still count
        // as similar.
        if (TypeGenreRessource(g) == TypeGenreRessource::Groupe) continue;
        for (const uint32_t n : ressources[size_t(g)]) {
            // Genre and number are laid out byte by byte, lowest first, so the sum does not depend
            // on the machine's byte order. Each resource continues the previous sum, which makes
            // it depend on the order of the resources too.
            const uint8_t octets[8] = {
                uint8_t(g),      0, 0, 0, uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16),
                uint8_t(n >> 24)};
            crc = TMethodesMathematique::Crc32(octets, sizeof octets, crc);
        }
    }
    return {ACours.NumeroMatiere, APlace % FPlacesParJour, ACours.Duree, crc};
}

// Adds one course to its day on each cycle of the domain. It must come in once per cycle: a second
// call would raise NBCours again and the course would no longer pass for isolated.
void TOccupationRessource::AjouterOccupation(uint32_t ANumeroCours, TypeDomaine ADomaine) {
    const TypeDomaine d = ADomaine * FDomaineEvaluation;
    if (d.EstVide()) return;
    const TXiCours &cours = *FBase.XiCours;
    const TypeCours &c = cours.GetExistant(ANumeroCours);
    const uint32_t place = cours.GetPlace(ANumeroCours);
    const uint32_t jour = place / FPlacesParJour;
    // A place past the table's last day (a course off the grid) has no day to go to.
    if (jour >= NombreJoursOccupation) return;
    const int32_t s = int32_t(place % FPlacesParJour);
    // Last place held, included: a start at 3 and a duration of 2 give 4.
    const int32_t e = s + int32_t(c.Duree) - 1;
    const int32_t debutDP = int32_t(FDebutDemiPension), finDP = int32_t(FFinDemiPension);

    // With half-board from 4 to 6, places 3 to 4 touch morning and half-board, 5 to 6 half-board
    // and afternoon, 3 to 6 all three. Places 4 to 5 pass neither outer test and fall to
    // half-board alone.
    bool touche[NombreZonesJournee] = {false, false, false};
    if (s < debutDP) {
        touche[ZMatin] = true;
        if (e >= debutDP) touche[ZDemiPension] = true;
    }
    if (e >= finDP) {
        touche[ZApresMidi] = true;
        if (s < finDP) touche[ZDemiPension] = true;
    }
    if (!touche[ZMatin] && !touche[ZApresMidi]) touche[ZDemiPension] = true;
    // Short means under two sequences: with 2 places per sequence, at most 3 places.
    const bool court = int64_t(e) - s + 1 < 2 * int64_t(FPlacesParSequence);
    const bool demiPension = FDemiPensionActive && ((FJoursDemiPension >> jour) & 1) &&
                             FFinDemiPension != 0 && !FIgnoreDP;

    TypeEnsemble256 places;
    // A course longer than the day's set is cut at its end; nothing carries over to the next day.
    for (int32_t q = std::max(s, 0); q <= e && q < int32_t(NombrePlacesJourOccupation); ++q)
        Inclure(places, uint32_t(q));
    TypeEnsemble256 zoneDP;
    for (uint32_t q = FDebutDemiPension; q < FFinDemiPension && q < NombrePlacesJourOccupation; ++q)
        Inclure(zoneDP, q);
    // Computed once for all cycles, from the resources over the whole of d.
    TypeSignatureCoursSemblables signature;
    if (FCompterRepetitions) signature = Signature(ANumeroCours, c, place, d);

    ++FGeneration;
    PourChaqueCycleDuDomaine(d, [&](uint32_t cycle) {
        // Not tested for null: the cycle comes from the evaluated domain and the day was checked
        // above.
        TypeOccupationParJour &j = *Jour(cycle, jour);
        // Counted first, since the isolation and half-board tests below must already include this
        // course.
        for (int z = 0; z < NombreZonesJournee; ++z)
            if (touche[z]) ++j.NBCours[size_t(z)];
        for (const TypeZoneJournee z : {ZMatin, ZDemiPension, ZApresMidi}) {
            if (!touche[z]) continue;
            if (z == ZDemiPension) {
                // A course in the half-board zone leaves no half-day isolated, and the
                // afternoon is not looked at.
                j.CoursIsole[ZMatin] = j.CoursIsole[ZApresMidi] = false;
                break;
            }
            // True only for a short course alone in its half-day with none in the half-board zone.
            // A second course there brings NBCours to 2 and clears the mark.
            j.CoursIsole[z] = j.NBCours[z] == 1 && j.NBCours[ZDemiPension] == 0 && court;
        }
        UnionEnsemble256(j.PlacesOccupees, places);
        // Once morning and afternoon both have a course, the half-board places become unavailable
        // and lose their wishes. The course that fills the second half-day triggers it, whichever
        // comes first.
        if (demiPension && j._Occupe(ZMatin) && j._Occupe(ZApresMidi)) {
            UnionEnsemble256(j.Indisponible, zoneDP);
            DifferenceEnsemble256(j.Voeu, zoneDP);
        }
        if (FCompterRepetitions) {
            TypeMappingRepetitions &m = FRepetitions[size_t(FIndiceCycle[cycle - 1])];
            // One bit per day: similar courses on days 0 and 2 give 5, and two on the same day set
            // the same bit.
            m.SetValue(signature, m.GetValue(signature) | (TypeJoursCycle(1) << jour));
        }
    });
}

void TOccupationRessource::AjouterOccupationDesCoursDeRelation(std::span<const uint32_t> ARelations,
                                                               int32_t ADernier) {
    const TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    const TXiCours &cours = *FBase.XiCours;
    // ADernier is the index of the last relation to take, included. It is cut to the end of the
    // list, and a negative value or an empty list adds nothing.
    const int32_t dernier = std::min<int64_t>(ADernier, int64_t(ARelations.size()) - 1);
    for (int32_t i = 0; i <= dernier; ++i) {
        const TypeRelationCoursRessource &r = relations.GetExistant(ARelations[size_t(i)]);
        const TypeCours &c = cours.GetExistant(r.NumeroCours);
        // The status is tested here because the list comes from the caller, whereas ChargerCours
        // asks for normal courses in its query.
        if (c.Parente == CoursPere || c.StatutCours != EnseignementNormal ||
            !EstCoursPlaceOuImpose(c))
            continue;
        AjouterOccupation(r.NumeroCours, FDomaineEvaluation * r.DomaineRelation * c.DomaineCours);
    }
}

// Adds the other courses of the resource, leaving out ANumeroCours so that it does not find its
// own place occupied. Relations or courses that Get does not find are skipped.
void TOccupationRessource::AjouterOccupationDesCoursCousins(uint32_t ANumeroCours) {
    const TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    const TXiCours &cours = *FBase.XiCours;
    std::vector<uint32_t> gardees;
    for (const uint32_t r : FBase.RequetesCoursDeRessource->RelationsDeRessource(
             TypeDateEffet::MakeAnnuel, FGenreRessource, FNumeroRessource,
             TypeEnsembleStatut{EnseignementNormal}, FDomaineEvaluation, false, true, false)) {
        const TypeRelationCoursRessource *relation = relations.Get(r);
        if (!relation || relation->NumeroCours == ANumeroCours) continue;
        const TypeCours *c = cours.Get(relation->NumeroCours);
        if (!c || c->Parente == CoursPere || !EstCoursPlaceOuImpose(*c)) continue;
        gardees.push_back(r);
    }
    AjouterOccupationDesCoursDeRelation(gardees, int32_t(gardees.size()) - 1);
}

int32_t TOccupationRessource::GetDoublonsCoursSemblables(TypeDomaine ADomaine) const {
    if (!FCompterRepetitions) return 0;
    int32_t total = 0;
    // Cutting to the evaluated domain keeps out cycles whose row index is -1. Penalties add up
    // cycle by cycle: a pair on days 0 and 1 costs 2, hence 4 over two cycles.
    PourChaqueCycleDuDomaine(ADomaine * FDomaineEvaluation, [&](uint32_t c) {
        const TypeMappingRepetitions &m = FRepetitions[size_t(FIndiceCycle[c - 1])];
        for (int32_t i = 0; i < m.Count(); ++i) total += PenaliteJoursSemblables(m.ValueOfIndex(i));
    });
    return total;
}

TypeOccupationAnnuelleParZone
TOccupationRessource::OccupationAnnuelleParZone(TypeDomaine ADomaine) const {
    TypeOccupationAnnuelleParZone r{};
    PourChaqueCycleDuDomaine(ADomaine * FDomaineEvaluation, [&](uint32_t c) {
        const auto &jours = FTable[size_t(FIndiceCycle[c - 1])];
        for (uint32_t j = 0; j < NombreJoursOccupation; ++j)
            for (int z = 0; z < NombreZonesJournee; ++z)
                if (jours[j].NBCours[size_t(z)] > 0) r[c - 1][size_t(z)] |= 1u << j;
    });
    return r;
}

// --- TOccupationsRessourceDeCours ---

TOccupationsRessourceDeCours::~TOccupationsRessourceDeCours() = default;

// Replaces the previous tables with one for each child course and resource. A course without
// children stands for itself.
void TOccupationsRessourceDeCours::Initialiser(uint32_t ANumeroCours, TypeDomaine ADomaine) {
    FOccupations.clear();
    TCardinalDynArray lesCours = FBase.XiCours->CoursFilsDe(ANumeroCours);
    if (lesCours.isEmpty()) lesCours.append(ANumeroCours);
    const uint32_t places = FBase.ParametresGrille->GetPlacesParCycle();
    for (const uint32_t c : lesCours) {
        TypeEnsembleGenreRessourceEtNumero ressources;
        FBase.XiRelationCoursRessource->GenresEtNumerosDuCoursSurDomaine(c, ADomaine, ressources);
        for (const TypeGenreRessourceEtNumero &r : ressources) {
            if (r.Genre == TypeGenreRessource::Groupe) continue;
            // Availabilities are loaded by the constructor but courses are not: half-board is
            // applied while a course is added, so SetIgnoreDP has to come before the first one.
            auto o = std::make_unique<TOccupationRessource>(FBase, places, ADomaine, r.Genre,
                                                            r.Numero, false, false);
            o->SetIgnoreDP(true);
            // Only this child is left out; its placed siblings can still occupy the resource.
            o->AjouterOccupationDesCoursCousins(c);
            FOccupations.push_back(std::move(o));
        }
    }
}

// One cycle of the domain is enough to report a resource, which may land in both sets. Soft
// unavailabilities are not looked at.
void TOccupationsRessourceDeCours::RessourcesIndisposEtOccupeesALaPlace(
    uint32_t APlace, TypeEnsembleGenreRessourceEtNumero &AIndisponibles,
    TypeEnsembleGenreRessourceEtNumero &AOccupees) const {
    AIndisponibles.Clear();
    AOccupees.Clear();
    for (const auto &o : FOccupations) {
        // Read from the current grid, while the tables keep the settings of their creation: after
        // a change of grid, Initialiser has to run again.
        const uint32_t parJour = FBase.ParametresGrille->GetPlacesParJour();
        const uint32_t j = APlace / parJour, q = APlace % parJour;
        bool indisponible = false, occupee = false;
        PourChaqueCycleDuDomaine(o->DomaineEvaluation(), [&](uint32_t c) {
            const TypeOccupationParJour &jour = o->OccupationJour(c, j);
            indisponible = indisponible || jour.Indisponible.Contient(q);
            occupee = occupee || jour.PlacesOccupees.Contient(q);
        });
        const TypeGenreRessourceEtNumero r{o->GenreRessource(), o->NumeroRessource()};
        if (indisponible) AIndisponibles.Add(r);
        if (occupee) AOccupees.Add(r);
    }
}

// A resource both unavailable and occupied counts in each of the two numbers.
void TOccupationsRessourceDeCours::NombreRessourcesIndisposEtOccupeesALaPlace(
    uint32_t APlace, int32_t &ANbIndisponibles, int32_t &ANbOccupees) const {
    TypeEnsembleGenreRessourceEtNumero indisponibles, occupees;
    RessourcesIndisposEtOccupeesALaPlace(APlace, indisponibles, occupees);
    ANbIndisponibles = int32_t(indisponibles.Count());
    ANbOccupees = int32_t(occupees.Count());
}

int32_t TOccupationsRessourceDeCours::NombreRessourcesIndisposALaPlace(uint32_t APlace) const {
    int32_t indisponibles = 0, occupees = 0;
    NombreRessourcesIndisposEtOccupeesALaPlace(APlace, indisponibles, occupees);
    return indisponibles;
}
