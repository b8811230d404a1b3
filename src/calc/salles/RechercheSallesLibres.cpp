/*
 * Searches the rooms free at each start place of the timetable cycle, then books one for a new
 * course or adds it to an existing one. Both searches fill FListes, which holds creation ranks of
 * rooms by half (A or B weeks) and start place; RemplirGrille turns these lists into cell counts
 * and states, and ListeSallesLibres into displayable lines. Rechercher appends, so Vider has to
 * come before a new search. The Verifier methods try the operation in an abandoned transaction and
 * leave flags in FDrapeaux, from which TexteAvertissement builds the warning to show before the
 * real booking or placement.
 */
#include "calc/salles/RechercheSallesLibres.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/analyse/SelectionDomaine.h"
#include "calc/analyse/TransactionAbandonnee.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contrats/AccesServices.h"
#include "calc/contrats/OptionsPlacementManuel.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/SuitesPlacementCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/occupations/TavAnnuel.h"
#include "core/socle/ChaineRessource.h"
#include "data/tables/index/ParcoursIndex.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/RequetesDisponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGEP.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

TAV_RESSOURCE(RechercheSallesLibres, RS_PlacementPeriodeActive,
              "Le cours va être placé uniquement sur la période active.")
TAV_RESSOURCE(RechercheSallesLibres, RS_SelectionnerUnCours,
              "Sélectionnez un cours pour pouvoir rechercher une salle libre.")
TAV_RESSOURCE(RechercheSallesLibres, RS_PeriodeCloturee,
              "La recherche de salle ne peut pas être faite sur une période clôturée !")
TAV_RESSOURCE(RechercheSallesLibres, RS_ComplexeOuPose,
              "Il ne peut y avoir de recherche sur un cours verrouillé ou personnalisé.")
TAV_RESSOURCE(RechercheSallesLibres, RS_NonFractionnable,
              "La recherche de salle pour un cours fixe n'est possible que sur l'ensemble de "
              "ses périodes !")
TAV_RESSOURCE(RechercheSallesLibres, RS_PlacementPeriodesNonCloturees,
              "Le cours va être placé uniquement sur les périodes non clôturées.")
TAV_RESSOURCE(RechercheSallesLibres, RS_SuppressionCoursHebdo,
              "Certaines modifications de l'emploi du temps à la semaine vont être supprimées.")
TAV_RESSOURCE(RechercheSallesLibres, RS_SuppressionCoursCycle,
              "Certaines modifications de l'emploi du temps par cycle vont être supprimées.")

namespace {

// Soft and hard unavailability block alike in a reservation; both bits are tested together.
constexpr uint32_t MasqueBloqueTav = BitIndispoSoupleTav | BitIndispoDureTav;

// The room's courses over the weeks, counted per cell.
std::unique_ptr<TTavAnnuel> OccupationDeSalle(TBaseViVur &ABase, uint32_t ASalle,
                                              TypeDomaine ADomaine) {
    auto r = std::make_unique<TTavAnnuelRessource>(ABase, false);
    r->AjouterRessourceNumeroDuGenre(TypeGenreRessource::Salle, ASalle, false, ADomaine, 0, false,
                                     0);
    return r;
}

} // namespace

// --- holders ---

TypeEtatSallesLibres TInfosGrille_SallesLibres::Cellule(int32_t AJour, int32_t APlace,
                                                        TypeGenrePeriode AGenre) const {
    // A position outside the grid gives a default state instead of failing, which also covers a
    // grid not filled yet.
    if (AJour < 0 || APlace < 0 || AJour >= FGrille.size() || APlace >= FGrille[AJour].size())
        return {};
    switch (AGenre) {
    // A course on both halves reads half 0, because the searches run for SemaineAB put there the
    // rooms free on A and B together.
    case TypeGenrePeriode::SemaineA:
    case TypeGenrePeriode::SemaineAB: return FGrille[AJour][APlace].Moities[0];
    case TypeGenrePeriode::SemaineB: return FGrille[AJour][APlace].Moities[1];
    default: return {};
    }
}

// A room with several free occurrences is listed once per occurrence, so the result can exceed 1.
int32_t TInfoListeSalles::NombreLignesDeSalle(uint32_t ASalle) const {
    return int32_t(std::count_if(FListe.begin(), FListe.end(), [&](const TypeInfo_SallesLibre &L) {
        return L.NumeroSalle == ASalle;
    }));
}

// --- TRechercheSalleLibre ---

TRechercheSalleLibre::TRechercheSalleLibre(TBaseViVur &ABase, const TypeDateEffet &ADateEffet)
    : FBase(ABase), FDateEffet(ADateEffet),
      FPlacesParJour(ABase.ParametresGrille->GetPlacesParJour()),
      FPlacesParCycle(ABase.ParametresGrille->GetPlacesParCycle()) {
    // Both halves get a cell for every place of the cycle; the other methods index FListes by
    // place and rely on this size.
    for (std::vector<TCardinalDynArray> &l : FListes) l.resize(FPlacesParCycle);
}

TRechercheSalleLibre::~TRechercheSalleLibre() = default;

// Empties the cells but keeps their number, so that indexing by place stays valid for the next
// search.
void TRechercheSalleLibre::Vider() {
    for (std::vector<TCardinalDynArray> &l : FListes)
        for (TCardinalDynArray &p : l) p.clear();
}

bool TRechercheSalleLibre::AUneSolution() const {
    for (const std::vector<TCardinalDynArray> &l : FListes)
        for (const TCardinalDynArray &p : l)
            if (!p.isEmpty()) return true;
    return false;
}

// Half 0 is the A weeks and half 1 the B weeks, cut down to FDomaine. The result can be empty, for
// instance when the domain holds A weeks alone.
TypeDomaine TRechercheSalleLibre::SemainesDeMoitie(int32_t AMoitie) const {
    return FDomaine * FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(
                          AMoitie == 0 ? TypeGenrePeriode::SemaineA : TypeGenrePeriode::SemaineB);
}

// A capacity of 0 sets no limit. For 32 people, a room of 30 is refused and a room with 0 is
// accepted.
bool TRechercheSalleLibre::CapaciteSuffisante(uint32_t ASalle) const {
    const uint32_t c = FBase.XiSalle->GetExistant(ASalle).Capacite;
    return c == 0 || int64_t(c) >= FCapacite;
}

// Whatever the source, a room passes through retenir, which drops the reserved number, numbers
// that no longer exist and rooms too small. The result is in rank order, so lists built from it
// come out in the same order.
TCardinalDynArray TRechercheSalleLibre::SallesCandidates() const {
    const TXiSalle &salles = *FBase.XiSalle;
    const uint32_t reservee = salles.NumeroSalleVide();
    TCardinalDynArray r;
    const auto retenir = [&](uint32_t s) {
        if (s != reservee && salles.Existe(s) && CapaciteSuffisante(s)) r.append(s);
    };
    if (FSource == cSallesSelectionnees) {
        // With no callback set, the selection counts as empty and no room is offered.
        TCardinalDynArray choisies = FSelection ? FSelection() : TCardinalDynArray();
        std::sort(choisies.begin(), choisies.end(), [&](uint32_t A, uint32_t B) {
            return salles.RangDeNumero(A) < salles.RangDeNumero(B);
        });
        // std::unique removes adjacent repeats only, which the sort by rank just above provides;
        // without it a room chosen twice could be listed twice.
        choisies.erase(std::unique(choisies.begin(), choisies.end()), choisies.end());
        for (uint32_t s : choisies) retenir(s);
        return r;
    }
    for (int32_t rang = 1; rang <= salles.NombreArticles(); ++rang) {
        const uint32_t s = salles.NumeroDeRangCreation(rang);
        if (FSource == cSallesExtraites) {
            const TypeSalle &salle = salles.GetExistant(s);
            const uint32_t haut = FBase.XiRelationSalles->SalleOuGroupeRacine(s);
            // A record not extracted itself is still kept when its root group is extracted and it
            // has several occurrences. With group 5 extracted, its sub-group 8 of 3 occurrences
            // stays, while a single room 12 of that group must be extracted itself.
            if (!salle.EstExtraite &&
                !(haut != s && salles.GetExistant(haut).EstExtraite && salle.NombreDOccurences > 1))
                continue;
        }
        retenir(s);
    }
    return r;
}

// Gives each half of a cell a count and a state: 0 when a room is free for a start there, 1 when
// the cell is merely covered by an earlier possible start, 2 when neither holds. Places beyond the
// open days of the cycle are left out.
TypeInfosGrille_SallesLibres TRechercheSalleLibre::RemplirGrille() const {
    const uint32_t jours = FBase.ParametresGrille->GetJoursOuvresParCycle();
    const uint32_t ppj = FPlacesParJour;
    TypeInfosGrille_SallesLibres g(jours, QList<TypeCelluleSallesLibres>(ppj));
    for (uint32_t p = 0; p < FPlacesParCycle && p / ppj < jours; ++p)
        for (int32_t h = 0; h < 2; ++h) {
            const TCardinalDynArray &liste = FListes[h][p];
            int32_t n = int32_t(liste.size());
            // A room counts once with its group: the group listed there stands for it.
            for (uint32_t rang : liste) {
                // If the list holds group rank 4 and its rooms 7 and 9, the count is 3 - 2 = 1. A
                // group listed twice for two free occurrences gives 4 - 2 = 2.
                const uint32_t groupe = FBase.XiRelationSalles->GetGroupeDeSalle(
                    FBase.XiSalle->NumeroDeRangCreation(int32_t(rang)));
                if (groupe != 0 && liste.contains(uint32_t(FBase.XiSalle->RangDeNumero(groupe))))
                    --n;
            }
            TypeEtatSallesLibres &e = g[p / ppj][p % ppj].Moities[h];
            e.Nombre = uint32_t(std::max(n, 0));
            e.Etat = n >= 1 ? 0 : 2;
            if (e.Etat == 2) {
                const uint32_t debutJour = p - p % ppj;
                // Goes back over the earlier starts of the same day whose duration reaches p. With
                // FDuree 3 and p 5, it looks at 4, then 3, and stops: a start at 2 would end
                // before 5. The bound debutJour keeps it out of the previous day.
                for (uint32_t q = p; q > debutJour && q + FDuree > p + 1;) {
                    --q;
                    if (!FListes[h][q].isEmpty()) {
                        e.Etat = 1;
                        break;
                    }
                }
            }
        }
    return g;
}

TypeInfosListe_SallesLibres TRechercheSalleLibre::ListeSallesLibres(int32_t AJour, int32_t APlace,
                                                                    TypeGenrePeriode AGenre) const {
    TypeInfosListe_SallesLibres r;
    // Bounds are checked on the day's places as well as on the cycle: place 12 of a day of 10
    // would otherwise be read as place 2 of the next day.
    if (AJour < 0 || APlace < 0 || uint32_t(APlace) >= FPlacesParJour) return r;
    const uint32_t place = uint32_t(APlace) + uint32_t(AJour) * FPlacesParJour;
    if (place >= FPlacesParCycle) return r;
    const int32_t h = AGenre == TypeGenrePeriode::SemaineB ? 1 : 0;
    // A repeated rank gives as many lines, one per occurrence that can be taken;
    // NombreLignesDeSalle counts on this.
    for (uint32_t rang : FListes[h][place]) {
        const uint32_t s = FBase.XiSalle->NumeroDeRangCreation(int32_t(rang));
        const TypeSalle &salle = FBase.XiSalle->GetExistant(s);
        TypeInfo_SallesLibre info;
        info.NumeroSalle = s;
        info.NomSalle = salle.Nom;
        const uint32_t groupe = FBase.XiRelationSalles->GetGroupeDeSalle(s);
        if (groupe != 0)
            info.NomSalle += QStringLiteral(" (%1)").arg(FBase.XiSalle->GetExistant(groupe).Nom);
        info.Effectif = int32_t(salle.Capacite);
        // Flags a room on another site than the course. An FSite of 0 means no site to compare
        // with, so nothing is flagged.
        info.Rouge = FSite != 0 && salle.NumeroSite != FSite;
        r.append(info);
    }
    return r;
}

namespace {

TypeVerrou VerrouDeEtat(TypeEtatCours AEtat) {
    return AEtat == Impose ? VerrouilleMemePlace : NonVerrouille;
}

// An empty list of refusals counts as success, as std::all_of is true on it.
bool SansRefus(const TypeRefusMultiple &ARefus) {
    return std::all_of(ARefus.begin(), ARefus.end(),
                       [](const TypeRefusIndices &R) { return R.CodeRefus == CODE_REFUS_OK; });
}

// The course operation of the connected user, its end told also when an exception passes.
class TOperationCoursConnecte {
public:
    // FPrimaire is the same variable at both notifications, so the end is told with the value the
    // start left in it.
    TOperationCoursConnecte(TBaseViVur &ABase, TypeOperationCours AOperation)
        : FService(AccesServiceCours(ABase)), FOperation(AOperation) {
        FService->NotifierDebutOperation(AOperation, AuteurConnecteCours(ABase), FPrimaire);
    }
    ~TOperationCoursConnecte() { FService->NotifierFinOperation(FOperation, FPrimaire); }
    // A copy would notify the end of the operation a second time when destroyed.
    TOperationCoursConnecte(const TOperationCoursConnecte &) = delete;
    TOperationCoursConnecte &operator=(const TOperationCoursConnecte &) = delete;

private:
    TPtr<IServiceCours> FService;
    TypeOperationCours FOperation;
    bool FPrimaire = false;
};

} // namespace

// Places the course first, then adds the rooms, then settles the lock. The rooms are not touched
// when the placement is refused. Nothing is rolled back here on failure: a caller that wants all
// or nothing must provide the transaction.
bool TRechercheSalleLibre::PlacerCoursAvecSalles(uint32_t ACours, std::span<const uint32_t> ASalles,
                                                 uint32_t APlace, TypeGenrePeriode AGenre,
                                                 TypeDomaine ASemaines, TypeVerrou AVerrou) {
    const TPtr<IServiceCours> service = AccesServiceCours(FBase);
    bool reussi =
        !service->Placer(FDateEffet, ACours, APlace, AGenre, FDuree, ASemaines, {cConserverVerrou})
             .EstUnRefus();
    if (reussi && !ASalles.empty()) {
        TCardinalDynArray creees, supprimees;
        const uint32_t cours[] = {ACours};
        reussi =
            SansRefus(service->ModifierRessources(FDateEffet, cours, TypeGenreRessource::Salle, {},
                                                  ASalles, ASemaines, {}, creees, supprimees));
    }
    // Done before the outcome is tested, so a refused course also ends with the requested lock.
    // The call is spared when the lock already matches.
    if (VerrouDeEtat(FBase.XiCours->GetEtat(ACours)) != AVerrou)
        service->ModifierVerrouUnique(ACours, AVerrou);
    if (!reussi) return false;
    // The root group is marked, not the room itself, which brings the group into a later search
    // limited to extracted rooms.
    for (uint32_t salle : ASalles)
        FBase.XiSalle->ModifierEstExtraite(FBase.XiRelationSalles->SalleOuGroupeRacine(salle),
                                           true);
    if (!FBase.ParametresGEP->GetBaseCreeeAPartirDePROECO())
        EnleverCorrespondancesNationalesCours(FBase, ACours);
    return true;
}

// --- reservation ---

void TReservationSalle::Rechercher() {
    // Each room is checked against its own occupation and against its root group, where
    // occurrences are counted. Single rooms outside groups take a short path on week masks; the
    // others go through summaries per half and place. A start at p is kept when all the places p
    // to p + FDuree - 1 pass.
    const uint32_t ppj = FPlacesParJour;
    // The weeks of each half, ascending, listed once for every room and place.
    std::vector<int32_t> moities[2];
    for (int32_t h = 0; h < 2; ++h) {
        const TypeDomaine d = SemainesDeMoitie(h);
        // Week numbers start at 1; week 0 is left out here as it is in the masks of
        // MasquesOccupation.
        for (uint32_t w = 1; w < NombreCyclesTavAnnuel; ++w)
            if (d.Contient(w)) moities[h].push_back(int32_t(w));
    }
    // Per half and place of the cycle, over the weeks of the half: whether a cell is blocked
    // or (for the room's own table) taken, and the highest count of occurrences in use. Each
    // cell is read once, week by week; a start then combines the places of its duration.
    // A group's summary serves all its rooms of the search.
    struct TypeResume {
        // The blocking flags, the occupant bits and the highest count, each over the weeks.
        std::vector<uint32_t> Bloque, Pris, PlusHaut;
    };
    using TypeResumes = std::array<TypeResume, 2>;
    // Pris is an OR of counts and is good only for a test against zero: counts 1 and 2 on two
    // weeks give 3. The number really in use comes from PlusHaut, 2 in that case.
    const auto resumer = [&](const TTavAnnuel &AOccupation) {
        TypeResumes r;
        const uint32_t taille = std::min(FPlacesParCycle, AOccupation.Taille());
        for (int32_t h = 0; h < 2; ++h) {
            TypeResume &m = r[h];
            for (std::vector<uint32_t> *v : {&m.Bloque, &m.Pris, &m.PlusHaut})
                v->assign(FPlacesParCycle, 0);
            for (const int32_t w : moities[h]) {
                const uint32_t *cycle = AOccupation.Cycle(w);
                // A week without a table adds nothing, so it counts as free. Likewise, places
                // beyond the size of the table keep their 0.
                if (!cycle) continue;
                for (uint32_t q = 0; q < taille; ++q) {
                    const uint32_t v = cycle[q], compte = v & MasqueNumeroTavAnnuel;
                    m.Bloque[q] |= v & MasqueBloqueTav;
                    m.Pris[q] |= compte;
                    m.PlusHaut[q] = std::max(m.PlusHaut[q], compte);
                }
            }
        }
        return r;
    };
    // A room of one occurrence from its week masks: taken or blocked on a week of the half;
    // a taken place counts as all of its one occurrence in use.
    std::vector<uint64_t> pris, bloque;
    // One bit per week, bit w for week w, the layout that MasquesOccupation fills; one AND then
    // tests all the weeks of a half.
    uint64_t semainesMoities[2] = {};
    for (int32_t h = 0; h < 2; ++h)
        for (const int32_t w : moities[h]) semainesMoities[h] |= uint64_t(1) << w;
    const auto resumerSalle = [&](uint32_t ASalle) {
        // When the masks do not apply, as for a room of several occurrences, the summary is read
        // from the full occupation table.
        if (!MasquesOccupation(ASalle, FDomaine, pris, bloque))
            return resumer(*CreerOccupation(ASalle, FDomaine));
        TypeResumes r;
        for (int32_t h = 0; h < 2; ++h) {
            TypeResume &m = r[h];
            for (std::vector<uint32_t> *v : {&m.Bloque, &m.Pris, &m.PlusHaut})
                v->assign(FPlacesParCycle, 0);
            for (uint32_t q = 0; q < FPlacesParCycle && q < pris.size(); ++q) {
                m.Bloque[q] = (bloque[q] & semainesMoities[h]) ? MasqueBloqueTav : 0;
                // The count is held to 1 because the masks tell that a place is taken but not how
                // many times.
                m.Pris[q] = m.PlusHaut[q] = (pris[q] & semainesMoities[h]) ? 1 : 0;
            }
        }
        return r;
    };
    // Keyed by root group, so the summary of a large group is worked out for its first room and
    // reused for the others.
    std::map<uint32_t, TypeResumes> resumesHauts;
    // The lists fill in plain vectors, each handed over once at the end.
    for (std::vector<std::vector<uint32_t>> &tampons : FTampons) {
        tampons.resize(FPlacesParCycle);
        // clear keeps the memory of the vectors, so repeated searches avoid allocating it again.
        for (std::vector<uint32_t> &t : tampons) t.clear();
    }
    for (uint32_t salle : SallesCandidates()) {
        const uint32_t haut = FBase.XiRelationSalles->SalleOuGroupeRacine(salle);
        const int64_t n = FBase.XiSalle->GetExistant(haut).NombreDOccurences;
        // A room of one occurrence in no group: a start is free on a half when no week of
        // it is taken or blocked at its places (a room of no occurrence never is), and it
        // is listed once.
        if (haut == salle && MasquesOccupation(salle, FDomaine, pris, bloque)) {
            const uint32_t rang = uint32_t(FBase.XiSalle->RangDeNumero(salle));
            for (uint32_t p = 0; p < FPlacesParCycle && p < pris.size(); ++p) {
                // A course may not run over the end of the day. With 10 places a day and a
                // duration of 3, the last start is 7, since 8 + 3 exceeds 10. The same test keeps
                // q inside the cycle in the loop below.
                if (p % ppj + FDuree > ppj) continue;
                uint64_t occupe = 0;
                for (uint32_t q = p; q < p + FDuree; ++q) occupe |= pris[q] | bloque[q];
                bool libre[2];
                for (int32_t h = 0; h < 2; ++h)
                    libre[h] =
                        (occupe & semainesMoities[h]) == 0 && (semainesMoities[h] == 0 || n > 0);
                // Half 0 then stands for both halves; half 1 keeps its own answer.
                if (FGenrePeriode == TypeGenrePeriode::SemaineAB) libre[0] = libre[0] && libre[1];
                for (int32_t h = 0; h < 2; ++h)
                    if (libre[h]) FTampons[h][p].push_back(rang);
            }
            continue;
        }
        auto itHaut = resumesHauts.find(haut);
        if (itHaut == resumesHauts.end())
            itHaut = resumesHauts.emplace(haut, resumerSalle(haut)).first;
        const TypeResumes &resHaut = itHaut->second;
        // Built only for a room below a group. For a room that is its own root, resHaut already
        // says everything, and its count decides rather than a plain taken or free.
        const std::optional<TypeResumes> resSalle =
            haut != salle ? std::optional(resumerSalle(salle)) : std::nullopt;
        const uint32_t rang = uint32_t(FBase.XiSalle->RangDeNumero(salle));
        const int64_t propres = FBase.XiSalle->GetExistant(salle).NombreDOccurences;
        for (uint32_t p = 0; p < FPlacesParCycle; ++p) {
            if (p % ppj + FDuree > ppj) continue;
            bool libre[2];
            int64_t nombre[2];
            for (int32_t h = 0; h < 2; ++h) {
                bool l = true;
                int64_t plusHaut = 0;
                for (uint32_t q = p; q < p + FDuree; ++q) {
                    // Below a group, one week taken at one place is enough to drop the record
                    // itself, whatever the group still has to give.
                    if (resSalle)
                        l = l && (*resSalle)[h].Bloque[q] == 0 && (*resSalle)[h].Pris[q] == 0;
                    l = l && resHaut[h].Bloque[q] == 0;
                    // The peak over all places of the duration counts, since the same occurrence
                    // must be available from start to end.
                    plusHaut = std::max<int64_t>(plusHaut, resHaut[h].PlusHaut[q]);
                }
                // With 4 occurrences in the root group and a peak of 3 in use, 1 is left. At 4 in
                // use the result is 0 and the half is not free.
                nombre[h] = std::min(n, n - plusHaut);
                // A half without weeks is free with every occurrence.
                libre[h] = l && (moities[h].empty() || nombre[h] > 0);
            }
            if (FGenrePeriode == TypeGenrePeriode::SemaineAB) {
                libre[0] = libre[0] && libre[1];
                nombre[0] = std::min(nombre[0], nombre[1]);
            }
            for (int32_t h = 0; h < 2; ++h) {
                if (!libre[h]) continue;
                // One entry per occurrence that can really be taken: a sub-group of 3 under a root
                // with 2 left is listed twice. The floor of 1 still lists a free record whose own
                // count or remainder is 0, as can happen on a half without weeks.
                const int64_t k = std::max<int64_t>(1, std::min(propres, nombre[h]));
                FTampons[h][p].insert(FTampons[h][p].end(), size_t(k), rang);
            }
        }
    }
    for (int32_t h = 0; h < 2; ++h)
        for (uint32_t p = 0; p < FPlacesParCycle; ++p) {
            const std::vector<uint32_t> &t = FTampons[h][p];
            if (!t.empty()) FListes[h][p].append(TCardinalDynArray(t.begin(), t.end()));
        }
}

std::unique_ptr<TTavAnnuel> TReservationSalleAnnuelle::CreerOccupation(uint32_t ASalle,
                                                                       TypeDomaine ADomaine) {
    return OccupationDeSalle(FBase, ASalle, ADomaine);
}

// Fills one word of week bits per place of the cycle, for courses in APris and for unavailability
// in ABloque. On false the two vectors are not touched and still hold the previous room's data, so
// the caller must test the result before reading them.
bool TReservationSalleAnnuelle::MasquesOccupation(uint32_t ASalle, TypeDomaine ADomaine,
                                                  std::vector<uint64_t> &APris,
                                                  std::vector<uint64_t> &ABloque) {
    // A room of several occurrences counts them: the annual table does.
    if (FBase.XiSalle->APlusieursOccurrences(ASalle) || !FBase.XiSalle->Existe(ASalle))
        return false;
    const uint32_t taille = FPlacesParCycle;
    APris.assign(taille, 0);
    ABloque.assign(taille, 0);
    // Bits 1 up to NombreCyclesTavAnnuel - 1. With 4 cycles it would be 15 without bit 0, that is
    // 14: weeks 1, 2 and 3.
    constexpr uint64_t cycles = ((uint64_t(1) << NombreCyclesTavAnnuel) - 1) & ~uint64_t(1);
    const TXiCours &tous = *FBase.XiCours;
    const TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    // The resource index walked in place: no list of relation numbers made, each row read once.
    TypeRelationCoursRessource cle{};
    // Kind and room are the two key fields the walk is positioned on; the rest of the record stays
    // zero.
    cle.GenreRessource = TypeGenreRessource::Salle;
    cle.NumeroRessource = ASalle;
    TParcoursIndex parcours;
    parcours.InitSurCle(relations.IndexRessource(), &cle, 2);
    while (parcours.Suivant()) {
        const TypeRelationCoursRessource &relation = *relations.Get(parcours.Numero);
        // The walk does not stop by itself at the end of the key. It relies on the index keeping
        // the rows of a room together, so the first row of another room ends it.
        if (relation.GenreRessource != TypeGenreRessource::Salle ||
            relation.NumeroRessource != ASalle)
            break;
        const TypeCours *c = tous.Get(relation.NumeroCours);
        // A father course is left out because its children hold the time themselves. Courses
        // missing from the table, of another status or without duration take no place either.
        if (!c || c->StatutCours != EnseignementNormal || c->Parente == CoursPere || c->Duree < 1)
            continue;
        const uint32_t place = tous.GetPlace(relation.NumeroCours);
        // Leaves out a course whose place lies outside the cycle or which would run past its end.
        // The sum is made in 64 bits so that a very large place number cannot wrap round to a
        // small one.
        if (place >= taille || uint64_t(place) + c->Duree > taille) continue;
        // A week is taken when it belongs to the requested domain, the course and the relation at
        // once; cycles then removes week 0.
        const uint64_t d =
            ADomaine.Valeur & c->DomaineCours.Valeur & relation.DomaineRelation.Valeur & cycles;
        for (uint32_t p = place; p < place + c->Duree; ++p) APris[p] |= d;
    }
    // The unavailability may be recorded under another number than the room's own; 0 means there
    // is none to read.
    if (const uint32_t porteur = FBase.RequetesDisponibilite->NumeroPorteurDisponibilite(
            TypeGenreRessource::Salle, ASalle)) {
        const TXiDisponibilite &dispos = *FBase.XiDisponibilite;
        for (const uint32_t n : dispos.NumerosDisponibilitesSurDomaine(
                 porteur, GenreArticleDispoDeGenreRessource(TypeGenreRessource::Salle), ADomaine)) {
            const TypeDisponibilite &d = dispos.GetExistant(n);
            // The same two kinds as in MasqueBloqueTav, so that the short path and the full table
            // agree on what blocks a room.
            if (d.GenreDisponibilite != GD_IndisponibiliteSouple &&
                d.GenreDisponibilite != GD_IndisponibiliteDure)
                continue;
            const uint64_t semaines = d.DomaineDisponibilite.Valeur & ADomaine.Valeur & cycles;
            // PlaceFin is included. The bound on taille protects the vector from a record that
            // runs past the cycle.
            for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < taille; ++p)
                ABloque[p] |= semaines;
        }
    }
    return true;
}

// The rooms are attached at creation and the course is made for all its A and B weeks, not just
// the selected ones; the callers narrow the weeks when they place it. It is not placed yet on
// return, and 0 means that nothing was created.
uint32_t TReservationSalleAnnuelle::CreerCoursDeReservation(std::span<const uint32_t> ASalles,
                                                            uint32_t AMatiere,
                                                            TypeGenrePeriode AGenre) {
    const TypeDomaine potentiel =
        FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineAB);
    const TCardinalDynArray cours = AccesServiceCours(FBase)->CreerCoursSimples(
        1, AGenre, potentiel, FDuree, AMatiere, ASalles, TypeGenreRessource::Salle, FCalendrier,
        false, 0, {});
    return cours.isEmpty() ? 0 : cours.first();
}

namespace {

// Collective, historical and replacement courses in the way of the course laid there: the
// changes made week by week would go.
bool SupprimeModificationsDesSemaines(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                      uint32_t ACours, const TypePlaceEtDuree &APlacement) {
    // Asks the same superposition analysis for every obstacle, then keeps the three kinds
    // concerned; one of them is enough to answer true.
    TAnalyseurSuperposition analyseur(ABase, ADateEffet, cAnalyseAvecSubstitutsTavAnnuel,
                                      cAnnulationsModeNormal);
    const TypeObstaclesSuperposition supprimes{
        rasGenantsCollectifs, rasGenantsSimplesDontHistoriques, rasGenantsSimplesDontSubstituts};
    return !(analyseur.ChercherGenants(ACours, APlacement, {}) * supprimes).EstVide();
}

QString TexteSuppressionSemaines(TBaseViVur &ABase) {
    return ChargerChaineRessourceTraduite(ABase.ParametresGrille->GetGrillesTavEnCycle() ==
                                                  TMG_CycleHebdomadaire
                                              ? RechercheSallesLibres_RS_SuppressionCoursHebdo
                                              : RechercheSallesLibres_RS_SuppressionCoursCycle);
}

} // namespace

// True means there is something to warn about, not that the booking is possible. False also comes
// back when the trial course could not be created.
bool TReservationSalleAnnuelle::VerifierReservation(std::span<const uint32_t> ASalles,
                                                    uint32_t AMatiere, int32_t AJour,
                                                    int32_t APlace, TypeGenrePeriode AGenre) {
    FDrapeaux = 0;
    // Opened before the trial course is created, so that the creation falls inside it. Creating a
    // real course lets the analysis below work on actual records.
    const TTransactionAbandonnee essai(FBase);
    const uint32_t cours = CreerCoursDeReservation(ASalles, AMatiere, AGenre);
    if (cours == 0 || !FBase.XiCours->Existe(cours)) return false;
    // Place within the cycle: day 2, place 3, with 10 places a day, gives 23. Days and places
    // count from 0.
    const uint32_t place = uint32_t(APlace) + uint32_t(AJour) * FPlacesParJour;
    // A course without calendar answers every week: kept within the selection.
    const TypeDomaine selection = TSelectionDomaine::DeBase(FBase).DomaineDesPeriodes();
    const TypeDomaine semaines =
        FBase.RequetesCours->DomaineDuCoursPourCalcul(cours, selection, false, true) * selection;
    // The selected periods, closed weeks left out, hold part of the weeks it was made for.
    if (!(FBase.XiCours->GetDomainePotentiel(cours) - semaines).EstVide())
        FDrapeaux |= cDrapeauPeriodesPartielles;
    if (SupprimeModificationsDesSemaines(FBase, FDateEffet, cours,
                                         TypePlaceEtDuree::Create(place, FDuree, AGenre, semaines)))
        FDrapeaux |= cDrapeauSuppressionSemaines;
    return FDrapeaux != 0;
}

// Creates the course and places it as one operation of the connected user. The number is returned
// once the course exists, whatever the placement answered, so a caller that needs a placed course
// must check its state.
uint32_t TReservationSalleAnnuelle::Reserver(std::span<const uint32_t> ASalles, uint32_t AMatiere,
                                             int32_t AJour, int32_t APlace,
                                             TypeGenrePeriode AGenre) {
    const TOperationCoursConnecte operation(FBase, opcCreation);
    const uint32_t cours = CreerCoursDeReservation(ASalles, AMatiere, AGenre);
    if (cours == 0 || !FBase.XiCours->Existe(cours)) return 0;
    const TypeVerrou verrou =
        VerrouDeEtat(OptionsPlacementManuelDeBase(FBase).EtatCoursPosesALaMain);
    const TypeDomaine selection = TSelectionDomaine::DeBase(FBase).DomaineDesPeriodes();
    const TypeDomaine semaines =
        FBase.RequetesCours->DomaineDuCoursPourCalcul(cours, selection, false, true) * selection;
    // The room list is empty because the rooms came with the course; passing them again would ask
    // for them a second time.
    PlacerCoursAvecSalles(cours, {}, uint32_t(APlace) + uint32_t(AJour) * FPlacesParJour, AGenre,
                          semaines, verrou);
    return cours;
}

// Reads the flags left by VerifierReservation, which must have run for the same choice. Both
// warnings can appear, one per line; with no flag the text is empty.
QString TReservationSalleAnnuelle::TexteAvertissement() const {
    QStringList lignes;
    if (FDrapeaux & cDrapeauPeriodesPartielles)
        lignes.append(
            ChargerChaineRessourceTraduite(RechercheSallesLibres_RS_PlacementPeriodesNonCloturees));
    if (FDrapeaux & cDrapeauSuppressionSemaines) lignes.append(TexteSuppressionSemaines(FBase));
    return lignes.join(u'\n');
}

TPlacementSalleAnnuelle::TPlacementSalleAnnuelle(TBaseViVur &ABase, const TypeDateEffet &ADateEffet)
    : TRechercheSalleLibre(ABase, ADateEffet) {}

TPlacementSalleAnnuelle::~TPlacementSalleAnnuelle() = default;

// Built once and shared by two uses: Rechercher has these diagnostics tolerated when looking for
// possible places, and RemplirGrille marks the cells where one of them applies. Adding an entry
// therefore opens new places and colours them at the same time.
const TypeDiagnostics &TPlacementSalleAnnuelle::DiagnosticsSouples() {
    // The subject rules, and the rules of resources and courses a user may overrule.
    static const TypeDiagnostics r =
        DiagnosticsMatiere() + TypeDiagnostics{DiagRepartitionQuinzaine,
                                               DiagMaximumHoraireRessourceJourneeAB,
                                               DiagMaximumHoraireRessourceMatinAB,
                                               DiagMaximumHoraireRessourceSoirAB,
                                               DiagMaximumHoraireRessourceMatinOuSoirAB,
                                               DiagMaximumHoraireRessourceJourneeQ,
                                               DiagMaximumHoraireRessourceMatinQ,
                                               DiagMaximumHoraireRessourceSoirQ,
                                               DiagMaximumHoraireRessourceMatinOuSoirQ,
                                               DiagPlageHoraireGarantie,
                                               DiagDemiJourneeTravaillee,
                                               DiagIndisponibiliteSoupleClasse,
                                               DiagIndisponibiliteSoupleProf,
                                               DiagIndisponibiliteSoupleSalle,
                                               DiagIndisponibiliteSoupleCours,
                                               DiagPoidsPedagogiquesJournee,
                                               DiagPoidsPedagogiquesMatin,
                                               DiagPoidsPedagogiquesSoir,
                                               DiagPoidsPedagogiquesMatinOuSoir,
                                               DiagIndisponibiliteCours,
                                               DiagChoixSemaineCours,
                                               DiagJoursEcourtesGarantis,
                                               DiagIndisponibiliteSouplePersonnel,
                                               DiagIndisponibiliteSoupleMateriel};
    return r;
}

void TPlacementSalleAnnuelle::Rechercher() {
    // A course refused by DefinirCours leaves the lists as they are; FCours and FDomaine may still
    // describe an earlier course. Otherwise, a start is kept when it suits both the course as it
    // stands and the course with the candidate room added.
    if (FStatut != 0) return;
    TJeuDeContraintesCoursAnnuel &jeu = JeuDeContraintesCoursAnnuel(FBase);
    const TypeInfoGrilleCalcul &grille = jeu.ContexteCours()->InfoBase;
    // The course as it is, the soft diagnostics tolerated; then its diagnostics per start.
    TValeursPlaces possibles(grille), avecSalle(grille);
    jeu.AppliquerContraintesCoursNumero(FDateEffet, FCours, FDomaine, meEvaluerCoursPlacesPossibles,
                                        nullptr, nullptr, DiagnosticsSouples(), possibles,
                                        cModeManuel);
    const TypeDomaine periodes = TSelectionDomaine::DeBase(FBase).DomaineDesPeriodes();
    // Kept after the search because RemplirGrille reads it; its absence there means that no search
    // was run.
    if (!FDiagnostics) FDiagnostics = std::make_unique<TDiagnostics>(FBase, periodes);
    {
        TValeursPlaces valeurs(grille);
        // This second pass tolerates nothing, so that the soft diagnostics are recorded too. Its
        // own places are not used, hence the local valeurs.
        jeu.AppliquerContraintesCoursNumero(FDateEffet, FCours, FDomaine,
                                            meEvaluerCoursPlacesPossibles, FDiagnostics.get(),
                                            nullptr, {}, valeurs, cModeManuel);
    }
    const TypeDomaine moities[2] = {SemainesDeMoitie(0), SemainesDeMoitie(1)};
    const TypeCours cours = FBase.XiCours->GetExistant(FCours);
    // A course without a place holds no cell yet; its Place must then not be compared with the
    // cells below.
    const bool place = cours.Etat == Impose || cours.Etat == Pose;
    const TypeDomaine semainesTenues = cours.DomaineCours * FDomaine;
    const uint32_t ppj = FPlacesParJour;
    for (uint32_t salle : SallesCandidates()) {
        const TypeSalle &s = FBase.XiSalle->GetExistant(salle);
        // A single room the course already has over these weeks cannot be added again. A record of
        // several occurrences can, as the course may need a second one.
        if (s.NombreDOccurences <= 1 &&
            FBase.RequetesCoursDeRessource->NombreCoursDeRessourceSurPlace(
                TypeGenreRessource::Salle, salle, FCours, FDomaine, {}) > 0)
            continue;
        jeu.ChercherPlacesPossiblesPourCoursAvecAjoutRessourceDuGenre(
            FCours, TypeGenreRessource::Salle, salle, avecSalle, FDomaine,
            TypeGenreRessource::Salle, 0, nullptr, nullptr);
        const uint32_t haut = FBase.XiRelationSalles->SalleOuGroupeRacine(salle);
        const int64_t n = FBase.XiSalle->GetExistant(haut).NombreDOccurences;
        // The course's own relations to the group move with it: every cell but those it
        // holds now needs them free as well.
        int64_t k0 = 0;
        for (uint32_t r : FBase.XiRelationCoursRessource->RelationsDuCoursDeGenre(
                 FCours, TypeGenreRessource::Salle)) {
            // Relations to the root group count if they share at least one week with FDomaine;
            // relations to a precise room of the group do not.
            const TypeRelationCoursRessource &l = FBase.XiRelationCoursRessource->GetExistant(r);
            k0 += l.NumeroRessource == haut && !(l.DomaineRelation * FDomaine).EstVide();
        }
        // The table is loaded only when the course already draws on the group. Otherwise nombre
        // stays at n and the constraints alone have decided whether the room fits.
        const std::unique_ptr<TTavAnnuel> occupation =
            k0 > 0 ? OccupationDeSalle(FBase, haut, FDomaine) : nullptr;
        const auto compte = [&](int32_t ASemaine, uint32_t AQ) -> int64_t {
            const uint32_t *cycle = occupation->Cycle(ASemaine);
            const int64_t v =
                cycle && AQ < occupation->Taille() ? int64_t(cycle[AQ] & MasqueNumeroTavAnnuel) : 0;
            // Take a group of 4 with one relation of this course. At another hour with 2 in use,
            // the course would bring its own: 2 + 1 = 3, so 1 is left. At its present hour its
            // relation is already in the count, and adding k0 would count it twice.
            const bool propre = place && semainesTenues.Contient(uint32_t(ASemaine)) &&
                                AQ >= cours.Place && AQ < cours.Place + cours.Duree;
            return propre ? v : v + k0;
        };
        const uint32_t rang = uint32_t(FBase.XiSalle->RangDeNumero(salle));
        for (uint32_t p = 0; p < FPlacesParCycle; ++p) {
            if (p % ppj + FDuree > ppj) continue;
            bool libre[2];
            int64_t nombre[2];
            for (int32_t h = 0; h < 2; ++h) {
                libre[h] = possibles.Possible(moities[h], int32_t(p)) &&
                           avecSalle.Possible(moities[h], int32_t(p));
                // Lowered by each week and place of the duration, so the result is what remains at
                // the tightest moment.
                nombre[h] = n;
                if (occupation && libre[h])
                    for (uint32_t w = 1; w < NombreCyclesTavAnnuel; ++w)
                        if (moities[h].Contient(w))
                            for (uint32_t q = p; q < p + FDuree; ++q)
                                nombre[h] = std::min(nombre[h], n - compte(int32_t(w), q));
            }
            if (FGenrePeriode == TypeGenrePeriode::SemaineAB) {
                // As in the reservation, half 0 must hold for both halves, with the smaller of the
                // two remainders.
                libre[0] = libre[0] && libre[1];
                nombre[0] = std::min(nombre[0], nombre[1]);
            }
            for (int32_t h = 0; h < 2; ++h) {
                if (!libre[h]) continue;
                // Unlike the reservation there is no floor of 1: with nothing left in the group, k
                // is 0 or less and the room is not listed even though the constraints allowed the
                // start.
                const int64_t k = std::min<int64_t>(s.NombreDOccurences, nombre[h]);
                for (int64_t i = 0; i < k; ++i) FListes[h][p].append(rang);
            }
        }
    }
}

// Refines the states of the base method where a soft diagnostic applies: 0 becomes 3 and 1 becomes
// 4. State 2 stays, as there is no possible start to qualify. The counts do not change.
TypeInfosGrille_SallesLibres TPlacementSalleAnnuelle::RemplirGrille() const {
    TypeInfosGrille_SallesLibres g = TRechercheSalleLibre::RemplirGrille();
    if (!FDiagnostics) return g;
    for (qsizetype j = 0; j < g.size(); ++j)
        for (qsizetype x = 0; x < g[j].size(); ++x)
            for (int32_t h = 0; h < 2; ++h) {
                TypeEtatSallesLibres &e = g[j][x].Moities[h];
                if (e.Etat == 2) continue;
                const uint32_t p = uint32_t(j) * FPlacesParJour + uint32_t(x);
                if ((FDiagnostics->GetDiagnosticsPlace(SemainesDeMoitie(h), p) *
                     DiagnosticsSouples())
                        .EstVide())
                    continue;
                e.Etat = e.Etat == 0 ? 3 : 4;
            }
    return g;
}

// The tests run in order and the first that fails gives the message: no course, then a closed or
// empty selection, then the kind of course or its lock, then the split. 0 means the search may
// run.
uint8_t TPlacementSalleAnnuelle::Statut(uint32_t ACours) const {
    if (ACours == 0 || !FBase.XiCours->Existe(ACours)) return cStatutSansCours;
    const TSelectionDomaine &selection = TSelectionDomaine::DeBase(FBase);
    if (selection.ContientPeriodeCloturee() || selection.DomaineEffectif().EstVide())
        return cStatutPeriodeCloturee;
    const TypeCours c = FBase.XiCours->GetExistant(ACours);
    // Fathers and children are refused along with other non-simple courses; an imposed course
    // passes if the preference lets locked courses be moved.
    if (c.Parente != CoursSimple ||
        (c.Etat == Impose && !OptionsPlacementManuelDeBase(FBase).DeplacementCoursVerrouilles))
        return cStatutComplexeOuVerrouille;
    // A course without calendar answers every week: kept within the selection.
    const TypeDomaine periodes = selection.DomaineDesPeriodes();
    // A course that cannot be split must have all its weeks covered. With potential weeks 1 to 30
    // and a selection of 1 to 15, weeks 16 to 30 remain and it is refused.
    if (!c.Fractionnable &&
        !(c.DomainePotentiel -
          FBase.RequetesCours->DomaineDuCoursPourCalcul(c, periodes, false, false) * periodes)
             .EstVide())
        return cStatutNonFractionnable;
    return 0;
}

// To be called before Rechercher, VerifierPlacement and PlacerCours, which all test FStatut. On a
// refusal the other fields keep their previous values, so they mean something only when FStatut is
// 0.
void TPlacementSalleAnnuelle::DefinirCours(uint32_t ACours) {
    FStatut = Statut(ACours);
    if (FStatut != 0) return;
    const TypeCours c = FBase.XiCours->GetExistant(ACours);
    FCours = ACours;
    FDuree = c.Duree;
    FGenrePeriode = c.Periode;
    FPlace = FBase.XiCours->GetPlace(ACours);
    const TypeDomaine periodes = TSelectionDomaine::DeBase(FBase).DomaineDesPeriodes();
    // Three limits at once: the weeks answered for the course, the selected periods and the weeks
    // the course may have at all.
    FDomaine = FBase.RequetesCours->DomaineDuCoursPourCalcul(c, periodes, false, true) * periodes *
               c.DomainePotentiel;
    bool plusieurs = false;
    FSite = FBase.RequetesCours->SiteDuCours(ACours, FDomaine, plusieurs);
}

// Status 0 gives an empty text, so a caller can show the result without testing the status first.
QString TPlacementSalleAnnuelle::TexteStatut() const {
    switch (FStatut) {
    case cStatutSansCours:
        return ChargerChaineRessourceTraduite(RechercheSallesLibres_RS_SelectionnerUnCours);
    case cStatutComplexeOuVerrouille:
        return ChargerChaineRessourceTraduite(RechercheSallesLibres_RS_ComplexeOuPose);
    case cStatutNonFractionnable:
        return ChargerChaineRessourceTraduite(RechercheSallesLibres_RS_NonFractionnable);
    case cStatutPeriodeCloturee:
        return ChargerChaineRessourceTraduite(RechercheSallesLibres_RS_PeriodeCloturee);
    default: return {};
    }
}

// As for a reservation, true means that a warning is due. It is also false for a refused course,
// so the status has to be looked at separately.
bool TPlacementSalleAnnuelle::VerifierPlacement(std::span<const uint32_t> ASalles, int32_t AJour,
                                                int32_t APlace, TypeGenrePeriode AGenre) {
    FDrapeaux = 0;
    if (FStatut != 0) return false;
    const TTransactionAbandonnee essai(FBase);
    // Some of the course's weeks lie outside FDomaine, so the placement will cover just a part of
    // them.
    if (!(FBase.XiCours->GetDomainePotentiel(FCours) - FDomaine).EstVide())
        FDrapeaux |= cDrapeauPeriodesPartielles;
    const TPtr<IServiceCoursBasNiveau> service = AccesServiceDeBase<IServiceCoursBasNiveau>(FBase);
    // The chosen rooms are attached inside the trial so that the analysis also finds the courses
    // in the way through those rooms, not only through the resources the course has now.
    for (uint32_t salle : ASalles) {
        TypeRelationCoursRessource r;
        FBase.XiRelationCoursRessource->ValeursParDefautDe(r);
        r.NumeroCours = FCours;
        r.GenreRessource = TypeGenreRessource::Salle;
        r.NumeroRessource = salle;
        // Limited to the weeks being placed; the course's other weeks must not raise obstacles.
        r.DomaineRelation = FDomaine;
        service->DoCreerRelationCoursRessource(r);
    }
    const uint32_t place =
        uint32_t(APlace) + uint32_t(AJour) * FBase.ParametresGrille->GetPlacesParJour();
    if (SupprimeModificationsDesSemaines(FBase, FDateEffet, FCours,
                                         TypePlaceEtDuree::Create(place, FDuree, AGenre, FDomaine)))
        FDrapeaux |= cDrapeauSuppressionSemaines;
    return FDrapeaux != 0;
}

bool TPlacementSalleAnnuelle::PlacerCours(std::span<const uint32_t> ASalles, int32_t AJour,
                                          int32_t APlace, TypeGenrePeriode AGenre) {
    if (FStatut != 0) return false;
    // An imposed course stays imposed; a posed one takes the preference's state.
    const TypeEtatCours etat = FBase.XiCours->GetEtat(FCours);
    const TypeEtatCours prefere = OptionsPlacementManuelDeBase(FBase).EtatCoursPosesALaMain;
    // An imposed course with Pose preferred stays locked, a posed one with Impose preferred
    // becomes locked, and an unplaced one follows the preference. The < compares the declaration
    // order of TypeEtatCours, so reordering that enumeration would change which state wins.
    const TypeVerrou verrou =
        VerrouDeEtat((etat == Impose || etat == Pose) && etat < prefere ? etat : prefere);
    // Here the rooms are passed along, since the course already exists without them; FDomaine is
    // the one set by DefinirCours.
    return PlacerCoursAvecSalles(FCours, ASalles,
                                 uint32_t(APlace) + uint32_t(AJour) * FPlacesParJour, AGenre,
                                 FDomaine, verrou);
}

QString TPlacementSalleAnnuelle::TexteAvertissement() const {
    QStringList lignes;
    if (FDrapeaux & cDrapeauPeriodesPartielles) {
        // Two wordings for the same flag: with the predefined period among those selected, the
        // text speaks of the periods that are not closed; otherwise, of the active period.
        const uint32_t reference = FBase.XiPeriodeCalendrier->NumeroPeriodePredefinie();
        const bool avecReference =
            TSelectionDomaine::DeBase(FBase).GetPeriodes().contains(reference);
        lignes.append(ChargerChaineRessourceTraduite(
            avecReference ? RechercheSallesLibres_RS_PlacementPeriodesNonCloturees
                          : RechercheSallesLibres_RS_PlacementPeriodeActive));
    }
    if (FDrapeaux & cDrapeauSuppressionSemaines) lignes.append(TexteSuppressionSemaines(FBase));
    return lignes.join(u'\n');
}
