/*
 * Keeps the display settings of planning, timetable and courses-on-hold grids as named, typed
 * values in a bag. A getter falls back to a default when the name is absent or holds another type,
 * so a setter compares with the value in effect, not with what is stored, to decide whether to
 * mark a name as modified. The questions by kind of grid pass the value out by reference and
 * return whether it differs from an untouched setting. Days and rows then go through a filter on
 * the domain's dated days before they size a grid. One program-wide bag is read from and written
 * to a stream, and is reset when it does not fit the base it is read for.
 */
#include "calc/grille/ProprietesGrille.h"

#include "calc/grille/SauvegardeurTLV.h"
#include "core/serialisation/Flux.h"
#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"

#include <algorithm>
#include <limits>

namespace {

// These texts are the keys of the bag. The lists below repeat them as literals, so a key that
// changes here must change there too, or SontPropsModifieesDe looks for a name that no setter
// marks.
const QString TrancheVerticalePlanning = QStringLiteral("TrancheVerticalePlanning");
const QString TrancheVerticalePlanningJour = QStringLiteral("TrancheVerticalePlanningJour");
const QString AffichageHorairePlanning = QStringLiteral("AffichageHorairePlanning");
const QString AffichageHorairePlanningJour = QStringLiteral("AffichageHorairePlanningJour");
const QString NbPlagesVisiblesPlanning = QStringLiteral("NbPlagesVisiblesPlanning");
const QString NbTranchesVisiblesPlanning = QStringLiteral("NbTranchesVisiblesPlanning");
const QString PremierJourPlanning = QStringLiteral("PremierJourPlanning");
const QString DernierJourPlanning = QStringLiteral("DernierJourPlanning");
const QString JoursPlanning = QStringLiteral("JoursPlanning");
const QString PlaceDebutJourPlanning = QStringLiteral("PlaceDebutJourPlanning");
const QString PlaceFinJourPlanning = QStringLiteral("PlaceFinJourPlanning");
const QString SallesAffichees = QStringLiteral("SallesAffichees");
const QString TrancheVerticaleTav = QStringLiteral("TrancheVerticaleTav");
const QString PremierJourTav = QStringLiteral("PremierJourTav");
const QString DernierJourTav = QStringLiteral("DernierJourTav");
const QString JoursTav = QStringLiteral("JoursTav");
const QString PlaceDebutJourTav = QStringLiteral("PlaceDebutJourTav");
const QString PlaceFinJourTav = QStringLiteral("PlaceFinJourTav");
const QString NbHorairesVisibles = QStringLiteral("NbHorairesVisibles");
const QString NbTranchesVisiblesTav = QStringLiteral("NbTranchesVisiblesTav");
const QString TrancheVerticaleMEA = QStringLiteral("TrancheVerticaleMEA");
const QString PremiereColonneMEA = QStringLiteral("PremiereColonneMEA");
const QString DerniereColonneMEA = QStringLiteral("DerniereColonneMEA");
const QString LigneDebutMEA = QStringLiteral("LigneDebutMEA");
const QString LigneFinMEA = QStringLiteral("LigneFinMEA");
const QString PersoFondGrilleCouleur = QStringLiteral("PersoFondGrilleCouleur");
const QString FondGrilleCouleur = QStringLiteral("FondGrilleCouleur");
const QString PersoLigneGrilleCouleur = QStringLiteral("PersoLigneGrilleCouleur");
const QString LigneGrilleCouleur = QStringLiteral("LigneGrilleCouleur");
const QString AffichageHebdoDeBaseCycle = QStringLiteral("AffichageHebdoDeBaseCycle");
const QString PremierJourTavAHDBC = QStringLiteral("PremierJourTavAHDBC");
const QString DernierJourTavAHDBC = QStringLiteral("DernierJourTavAHDBC");
const QString JoursTavAHDBC = QStringLiteral("JoursTavAHDBC");

// The names that SontPropsModifieesDe checks for a planning. The four colour names stand in all
// three lists because the colours are shared by the three families. SallesAffichees and
// AffichageHebdoDeBaseCycle are in none of them, so a change to either does not count there.
const char16_t *const NomsPlanning[] = {u"TrancheVerticalePlanning",
                                        u"TrancheVerticalePlanningJour",
                                        u"AffichageHorairePlanning",
                                        u"AffichageHorairePlanningJour",
                                        u"NbPlagesVisiblesPlanning",
                                        u"NbTranchesVisiblesPlanning",
                                        u"PremierJourPlanning",
                                        u"DernierJourPlanning",
                                        u"JoursPlanning",
                                        u"PlaceDebutJourPlanning",
                                        u"PlaceFinJourPlanning",
                                        u"PersoFondGrilleCouleur",
                                        u"FondGrilleCouleur",
                                        u"PersoLigneGrilleCouleur",
                                        u"LigneGrilleCouleur"};
// Holds the day names of the ordinary timetable and of the AHDBC one together, so a change to the
// days of one also answers true for the other.
const char16_t *const NomsTav[] = {u"TrancheVerticaleTav",
                                   u"PremierJourTav",
                                   u"DernierJourTav",
                                   u"JoursTav",
                                   u"PlaceDebutJourTav",
                                   u"PlaceFinJourTav",
                                   u"NbHorairesVisibles",
                                   u"NbTranchesVisiblesTav",
                                   u"PersoFondGrilleCouleur",
                                   u"FondGrilleCouleur",
                                   u"PersoLigneGrilleCouleur",
                                   u"LigneGrilleCouleur",
                                   u"PremierJourTavAHDBC",
                                   u"DernierJourTavAHDBC",
                                   u"JoursTavAHDBC"};
// NbHorairesVisibles is in this list as well as in the timetable's: GetNbHorairesVisibles reads
// that same key for both.
const char16_t *const NomsMEA[] = {
    u"TrancheVerticaleMEA",    u"PremiereColonneMEA", u"DerniereColonneMEA",
    u"LigneDebutMEA",          u"LigneFinMEA",        u"NbHorairesVisibles",
    u"PersoFondGrilleCouleur", u"FondGrilleCouleur",  u"PersoLigneGrilleCouleur",
    u"LigneGrilleCouleur"};

// The timetable families (without the weekly display on a cycle base).
bool EstFamilleTav(TypePropDeGrille AProp) {
    return AProp == TPDG_Tav || AProp == TPDG_TavCreneau || AProp == TPDG_TavIndispo ||
           AProp == TPDG_TavIndispoContraintes;
}

// These kinds use the "Jour" keys for orientation and hour labels, and MajInfosDimensionnement
// gives them no day bands.
bool EstFamillePlanningJour(TypePropDeGrille AProp) {
    return AProp == TPDG_PlanningJour || AProp == TPDG_PlanningMultiCycleJour ||
           AProp == TPDG_PlanningJourAccueil;
}

// Rows from a first and a last place read from a file: never fewer than one, never wrapped.
TypeHoraire Duree(int32_t ADebut, int32_t AFin) {
    // The subtraction is done in 64 bits so that extreme values cannot overflow. Places 0 to 7
    // give 8 rows; 5 to 2 gives -2, raised to 1; the widest 32-bit span is cut to the largest
    // int32_t.
    return TypeHoraire(
        std::clamp<int64_t>(int64_t(AFin) - ADebut + 1, 1, std::numeric_limits<int32_t>::max()));
}

} // namespace

// --- The base ---

TBaseGrille::~TBaseGrille() = default;

// Both modes count, whichever way they treat holidays. The answer decides whether days are
// filtered by date and is the default of the weekly display.
bool TBaseGrille::EstEnCycleAvecFeries() {
    const TypeModeGrillesTav mode = GetGrillesTavEnCycle();
    return mode == TMG_CycleAvecferies || mode == TMG_CycleSansFeries;
}

// Like the accessors below, it asks the parameters at each call and keeps no copy, so defaults and
// limits computed from it follow a change of the parameters.
int32_t TBaseGrilleViVur::GetPlacesParJour() {
    return int32_t(FBase.ParametresGrille->GetPlacesParJour());
}
int32_t TBaseGrilleViVur::GetPlacesParSequence() {
    return int32_t(FBase.ParametresGrille->GetPlacesParSequence());
}
int32_t TBaseGrilleViVur::GetSequencesParJour() {
    return int32_t(FBase.ParametresGrille->GetSequencesParJour());
}
int32_t TBaseGrilleViVur::GetJoursOuvresParCycle() {
    return int32_t(FBase.ParametresGrille->GetJoursOuvresParCycle());
}
int32_t TBaseGrilleViVur::GetNbJoursOuvresSemaine() {
    return int32_t(FBase.ParametresGrille->GetNombreJoursOuvresParSemaine());
}
TypeModeGrillesTav TBaseGrilleViVur::GetGrillesTavEnCycle() {
    return FBase.ParametresGrille->GetGrillesTavEnCycle();
}
// A cycle outside 1 to 62 answers false before any request is made. The loops over a domain run up
// to 63, so for that last number no day has a date.
bool TBaseGrilleViVur::JourDeCycleADate(int32_t ACycle, int32_t AJour) {
    return ACycle >= 1 && ACycle <= 62 &&
           FBase.RequetesDatesCycles->JourDeSemaineUtilise(ACycle, AJour);
}

// --- Reading and writing ---

bool TProprietesGrille::LireBooleen(const QString &ANom, bool ADefaut) const {
    // The type is checked as well as the presence: an integer stored under a boolean's name, for
    // instance by a file, gives the default instead of being converted.
    const TValeurProp *v = Chercher(ANom);
    return v && v->Type() == TypeValeurProp::tvBoolean ? v->Booleen() : ADefaut;
}

int32_t TProprietesGrille::LireEntier(const QString &ANom, int32_t ADefaut) const {
    // Same rule as LireBooleen. Colours also pass through here, since they are stored as plain
    // integers.
    const TValeurProp *v = Chercher(ANom);
    return v && v->Type() == TypeValeurProp::tvInteger ? v->Entier() : ADefaut;
}

void TProprietesGrille::EcrireBooleen(const QString &ANom, bool AValeur, bool AActuelle) {
    // AActuelle must come from the matching getter, default included: storing a value equal to the
    // default leaves the name unmarked. Memoriser runs before SetValeur, while the bag still holds
    // the former value.
    if (AValeur != AActuelle) Memoriser(ANom);
    SetValeur(ANom, TValeurProp::Create(AValeur));
}

void TProprietesGrille::EcrireEntier(const QString &ANom, int32_t AValeur, int32_t AActuelle) {
    // Marks only on a real change, but stores in either case. Writing 0 over an absent count whose
    // default is 0 therefore creates the entry without marking it.
    if (AValeur != AActuelle) Memoriser(ANom);
    SetValeur(ANom, TValeurProp::Create(AValeur));
}

QList<int32_t> TProprietesGrille::LireJours(const QString &ANom, int32_t APremier,
                                            int32_t ADernier) const {
    // An explicit list wins over the first and last days, which makes gaps between days possible.
    // The two bounds only serve when no list is stored.
    const TValeurProp *v = Chercher(ANom);
    if (v && v->Type() == TypeValeurProp::tvProprietes) return GetIntegers(ANom);
    // Without a list, first 0 and last 4 give five days, 0 to 4. A last day before the first gives
    // an empty list, and the cap of 65536 keeps absurd bounds read from a file from building a
    // huge one.
    return IntegersConsecutifs(
        APremier, int32_t(std::clamp<int64_t>(int64_t(ADernier) - APremier + 1, 0, 1 << 16)));
}

void TProprietesGrille::EcrirePremierJour(const QString &ANom, const QString &ANomJours,
                                          int32_t AJour, int32_t AActuel, bool AParJours) {
    // Serves for the last day as well as the first. When the day changes on its own, the explicit
    // list must go, otherwise LireJours would keep answering with it. With days 0, 2, 4 stored, a
    // new last day of 3 drops the list, and the days read become 0, 1, 2, 3.
    if (AJour != AActuel) {
        Memoriser(ANom);
        // The list's name is marked along with the day's, because JoursOuvresModifies looks at the
        // list's name alone.
        Memoriser(ANomJours);
        // AParJours is true when the call comes from EcrireJours, which has just stored the list;
        // removing it here would lose what was written.
        if (!AParJours) Supprimer(ANomJours);
    }
    SetValeur(ANom, TValeurProp::Create(AJour));
}

void TProprietesGrille::EcrireJours(const QString &ANomJours, std::span<const int32_t> AJours,
                                    const QList<int32_t> &AActuels,
                                    const std::function<void(int32_t)> &APremier,
                                    const std::function<void(int32_t)> &ADernier) {
    // Order counts in this comparison: 0, 1 against 1, 0 is a change. AActuels is the list in
    // effect, so it may come from the first and last days rather than from a stored list.
    const bool differe = !std::ranges::equal(AJours, AActuels);
    // Stored even without a difference, which turns days implied by the two bounds into an
    // explicit list.
    AffecterIntegers(ANomJours, AJours);
    if (!differe) return;
    Memoriser(ANomJours);
    // Brings the two bounds into line with the list: 1, 3, 4 gives first 1 and last 4. This takes
    // the ends of the list, not its extremes, so the caller must pass the days in ascending order.
    // An empty list has no ends and leaves the bounds as they were.
    if (!AJours.empty()) {
        APremier(AJours.front());
        ADernier(AJours.back());
    }
}

// --- Planning ---

bool TProprietesGrille::GetPlanningTrancheVerticale() const {
    return LireBooleen(TrancheVerticalePlanning, false);
}
void TProprietesGrille::SetPlanningTrancheVerticale(bool AValeur) {
    EcrireBooleen(TrancheVerticalePlanning, AValeur, GetPlanningTrancheVerticale());
}
bool TProprietesGrille::GetPlanningTrancheVerticaleJour() const {
    // Planning by day has its own key and the opposite default, true instead of false, so the two
    // orientations can be set apart.
    return LireBooleen(TrancheVerticalePlanningJour, true);
}
void TProprietesGrille::SetPlanningTrancheVerticaleJour(bool AValeur) {
    EcrireBooleen(TrancheVerticalePlanningJour, AValeur, GetPlanningTrancheVerticaleJour());
}
bool TProprietesGrille::GetPlanningAffichageLibelleHoraire() const {
    return LireBooleen(AffichageHorairePlanning, true);
}
void TProprietesGrille::SetPlanningAffichageLibelleHoraire(bool AValeur) {
    EcrireBooleen(AffichageHorairePlanning, AValeur, GetPlanningAffichageLibelleHoraire());
}
bool TProprietesGrille::GetPlanningAffichageLibelleHoraireJour() const {
    return LireBooleen(AffichageHorairePlanningJour, true);
}
void TProprietesGrille::SetPlanningAffichageLibelleHoraireJour(bool AValeur) {
    EcrireBooleen(AffichageHorairePlanningJour, AValeur, GetPlanningAffichageLibelleHoraireJour());
}
int32_t TProprietesGrille::GetPlanningNbPlagesVisibles() const {
    return LireEntier(NbPlagesVisiblesPlanning, 0);
}
void TProprietesGrille::SetPlanningNbPlagesVisibles(int32_t AValeur) {
    EcrireEntier(NbPlagesVisiblesPlanning, AValeur, GetPlanningNbPlagesVisibles());
}
int32_t TProprietesGrille::GetPlanningNbTranchesVisibles() const {
    return LireEntier(NbTranchesVisiblesPlanning, 0);
}
void TProprietesGrille::SetPlanningNbTranchesVisibles(int32_t AValeur) {
    EcrireEntier(NbTranchesVisiblesPlanning, AValeur, GetPlanningNbTranchesVisibles());
}
int32_t TProprietesGrille::GetPlanningPremierJourOuvre() const {
    return LireEntier(PremierJourPlanning, 0);
}
void TProprietesGrille::SetPlanningPremierJourOuvre(int32_t AJour, bool AParJours) {
    EcrirePremierJour(PremierJourPlanning, JoursPlanning, AJour, GetPlanningPremierJourOuvre(),
                      AParJours);
}
int32_t TProprietesGrille::GetPlanningDernierJourOuvre(TBaseGrille &ABase) const {
    // The default comes from the base and not from a constant, so as long as nothing is stored the
    // last day follows the length of the cycle.
    return LireEntier(DernierJourPlanning, ABase.GetDernierJourCycle());
}
void TProprietesGrille::SetPlanningDernierJourOuvre(TBaseGrille &ABase, int32_t AJour,
                                                    bool AParJours) {
    // A new last day replaces an explicit day list just as a new first day does, unless AParJours
    // says that the list is the source.
    EcrirePremierJour(DernierJourPlanning, JoursPlanning, AJour, GetPlanningDernierJourOuvre(ABase),
                      AParJours);
}
QList<int32_t> TProprietesGrille::GetPlanningJoursOuvres(TBaseGrille &ABase) const {
    return LireJours(JoursPlanning, GetPlanningPremierJourOuvre(),
                     GetPlanningDernierJourOuvre(ABase));
}
void TProprietesGrille::SetPlanningJoursOuvres(TBaseGrille &ABase,
                                               std::span<const int32_t> AJours) {
    // Both callbacks pass true for AParJours, so that updating the bounds does not remove the list
    // that EcrireJours has just stored.
    EcrireJours(
        JoursPlanning, AJours, GetPlanningJoursOuvres(ABase),
        [&](int32_t J) { SetPlanningPremierJourOuvre(J, true); },
        [&](int32_t J) { SetPlanningDernierJourOuvre(ABase, J, true); });
}
int32_t TProprietesGrille::GetPlanningPlaceDebutJour() const {
    return LireEntier(PlaceDebutJourPlanning, 0);
}
void TProprietesGrille::SetPlanningPlaceDebutJour(int32_t AValeur) {
    EcrireEntier(PlaceDebutJourPlanning, AValeur, GetPlanningPlaceDebutJour());
}
int32_t TProprietesGrille::GetPlanningPlaceFinJour(TBaseGrille &ABase) const {
    // Until a value is stored, the day ends at the base's last place, which follows the number of
    // places in a day.
    return LireEntier(PlaceFinJourPlanning, ABase.GetDernierePlaceJour());
}
void TProprietesGrille::SetPlanningPlaceFinJour(TBaseGrille &ABase, int32_t AValeur) {
    EcrireEntier(PlaceFinJourPlanning, AValeur, GetPlanningPlaceFinJour(ABase));
}
TypeSallesAfficheesPlanning TProprietesGrille::GetPlanningSallesAffichees() const {
    const TValeurProp *v = Chercher(SallesAffichees);
    // No stored set means that all the rooms are shown, which differs from a stored set with no
    // bit, where none of the three choices is on.
    if (!v || v->Type() != TypeValeurProp::tvSet) return TypeSallesAfficheesPlanning::Toutes();
    // Keeps the three low bits and drops others that a file could hold: 0b1010 is read as 0b010.
    return TypeSallesAfficheesPlanning{uint8_t(v->Ensemble().Octets[0] & 0b111)};
}
void TProprietesGrille::SetPlanningSallesAffichees(TypeSallesAfficheesPlanning AValeur) {
    // The one byte of bits is handed over as it is; unlike the integer and boolean setters, no
    // comparison with the current value is made here.
    AffecterSet(SallesAffichees, &AValeur.Bits, 1);
}

// --- Timetable ---

bool TProprietesGrille::GetTavTrancheVerticale() const {
    return LireBooleen(TrancheVerticaleTav, true);
}
void TProprietesGrille::SetTavTrancheVerticale(bool AValeur) {
    EcrireBooleen(TrancheVerticaleTav, AValeur, GetTavTrancheVerticale());
}
int32_t TProprietesGrille::GetTavPremierJourOuvre() const { return LireEntier(PremierJourTav, 0); }
void TProprietesGrille::SetTavPremierJourOuvre(int32_t AJour, bool AParJours) {
    EcrirePremierJour(PremierJourTav, JoursTav, AJour, GetTavPremierJourOuvre(), AParJours);
}
int32_t TProprietesGrille::GetTavDernierJourOuvre(TBaseGrille &ABase) const {
    return LireEntier(DernierJourTav, ABase.GetDernierJourCycle());
}
void TProprietesGrille::SetTavDernierJourOuvre(TBaseGrille &ABase, int32_t AJour, bool AParJours) {
    EcrirePremierJour(DernierJourTav, JoursTav, AJour, GetTavDernierJourOuvre(ABase), AParJours);
}
// The bounds are read even when an explicit list exists; LireJours then ignores them.
QList<int32_t> TProprietesGrille::GetTavJoursOuvres(TBaseGrille &ABase) const {
    return LireJours(JoursTav, GetTavPremierJourOuvre(), GetTavDernierJourOuvre(ABase));
}
void TProprietesGrille::SetTavJoursOuvres(TBaseGrille &ABase, std::span<const int32_t> AJours) {
    EcrireJours(
        JoursTav, AJours, GetTavJoursOuvres(ABase),
        [&](int32_t J) { SetTavPremierJourOuvre(J, true); },
        [&](int32_t J) { SetTavDernierJourOuvre(ABase, J, true); });
}
int32_t TProprietesGrille::GetTavPlaceDebutJour() const { return LireEntier(PlaceDebutJourTav, 0); }
void TProprietesGrille::SetTavPlaceDebutJour(int32_t AValeur) {
    EcrireEntier(PlaceDebutJourTav, AValeur, GetTavPlaceDebutJour());
}
int32_t TProprietesGrille::GetTavPlaceFinJour(TBaseGrille &ABase) const {
    return LireEntier(PlaceFinJourTav, ABase.GetDernierePlaceJour());
}
void TProprietesGrille::SetTavPlaceFinJour(TBaseGrille &ABase, int32_t AValeur) {
    EcrireEntier(PlaceFinJourTav, AValeur, GetTavPlaceFinJour(ABase));
}
int32_t TProprietesGrille::GetTavNbHorairesVisibles(TBaseGrille &ABase) const {
    // Capped at each reading, since the number of sequences in a day may have shrunk after the
    // value was stored: 12 stored with 10 sequences a day gives 10.
    return std::min(LireEntier(NbHorairesVisibles, 0), ABase.GetSequencesParJour());
}
void TProprietesGrille::SetTavNbHorairesVisibles(TBaseGrille &ABase, int32_t AValeur) {
    // The new value gets the same cap as the getter before it is compared. Asking for 12 when the
    // day has 10 sequences and 10 are shown is thus not a change, and 10 is stored.
    EcrireEntier(NbHorairesVisibles, std::min(AValeur, ABase.GetSequencesParJour()),
                 GetTavNbHorairesVisibles(ABase));
}
int32_t TProprietesGrille::GetTavNbTranchesVisibles() const {
    return LireEntier(NbTranchesVisiblesTav, 0);
}
void TProprietesGrille::SetTavNbTranchesVisibles(int32_t AValeur) {
    EcrireEntier(NbTranchesVisiblesTav, AValeur, GetTavNbTranchesVisibles());
}

// --- Courses on hold ---

bool TProprietesGrille::GetMEATrancheVerticale() const {
    return LireBooleen(TrancheVerticaleMEA, true);
}
int32_t TProprietesGrille::GetMEAPremiereColonne() const {
    return LireEntier(PremiereColonneMEA, 0);
}
int32_t TProprietesGrille::GetMEADerniereColonne() const {
    return LireEntier(DerniereColonneMEA, 0);
}
QList<int32_t> TProprietesGrille::GetMEAColonnes() const {
    const int32_t premiere = GetMEAPremiereColonne();
    // Columns 2 to 5 give four values, 2 to 5. With nothing stored both bounds are 0 and the
    // result is the single column 0; a last column before the first gives an empty list.
    return IntegersConsecutifs(
        premiere,
        int32_t(std::clamp<int64_t>(int64_t(GetMEADerniereColonne()) - premiere + 1, 0, 1 << 16)));
}
int32_t TProprietesGrille::GetMEALigneDebut() const { return LireEntier(LigneDebutMEA, 0); }
void TProprietesGrille::SetMEALigneDebut(int32_t AValeur) {
    EcrireEntier(LigneDebutMEA, AValeur, GetMEALigneDebut());
}
int32_t TProprietesGrille::GetMEALigneFin(TBaseGrille &ABase) const {
    return LireEntier(LigneFinMEA, ABase.GetDernierePlaceJour());
}
void TProprietesGrille::SetMEALigneFin(TBaseGrille &ABase, int32_t AValeur) {
    EcrireEntier(LigneFinMEA, AValeur, GetMEALigneFin(ABase));
}

// --- Colours ---

bool TProprietesGrille::EstCouleurFondPersonnalisee() const {
    // The flag and the colour are two separate entries: this one says whether the stored colour
    // applies, and CouleurDe uses the standard colour when it does not.
    return LireBooleen(PersoFondGrilleCouleur, false);
}
TColor TProprietesGrille::GetCouleurFondPersonnalisee() const {
    return LireEntier(FondGrilleCouleur, cCouleurFondStandard);
}
void TProprietesGrille::SetCouleurFondPersonnalisee(bool APerso, TColor ACouleur) {
    EcrireBooleen(PersoFondGrilleCouleur, APerso, EstCouleurFondPersonnalisee());
    // The colour is written only when the choice is switched on. Switching it off leaves the last
    // chosen colour in the bag, ready to be offered again.
    if (APerso) EcrireEntier(FondGrilleCouleur, ACouleur, GetCouleurFondPersonnalisee());
}
bool TProprietesGrille::EstCouleurLignePersonnalisee() const {
    return LireBooleen(PersoLigneGrilleCouleur, false);
}
TColor TProprietesGrille::GetCouleurLignePersonnalisee() const {
    return LireEntier(LigneGrilleCouleur, cCouleurLigneStandard);
}
void TProprietesGrille::SetCouleurLignePersonnalisee(bool APerso, TColor ACouleur) {
    EcrireBooleen(PersoLigneGrilleCouleur, APerso, EstCouleurLignePersonnalisee());
    // Same rule as for the background: switching off keeps the stored line colour, and ACouleur is
    // then ignored.
    if (APerso) EcrireEntier(LigneGrilleCouleur, ACouleur, GetCouleurLignePersonnalisee());
}

TColor TProprietesGrille::CouleurDe(TypePropCouleurGrille AProp) const {
    TColor c = 0;
    // For callers that want the colour alone; whether it was modified is dropped.
    CouleurDe(AProp, c);
    return c;
}

bool TProprietesGrille::CouleurDe(TypePropCouleurGrille AProp, TColor &ACouleur) const {
    // A value of AProp other than TPCG_Fond is answered with the line colour.
    if (AProp == TPCG_Fond) {
        ACouleur =
            EstCouleurFondPersonnalisee() ? GetCouleurFondPersonnalisee() : cCouleurFondStandard;
        // Either mark is enough: switching the choice on or off changes the visible colour even
        // when the stored colour stays the same.
        return EstModifiee(PersoFondGrilleCouleur) || EstModifiee(FondGrilleCouleur);
    }
    ACouleur =
        EstCouleurLignePersonnalisee() ? GetCouleurLignePersonnalisee() : cCouleurLigneStandard;
    return EstModifiee(PersoLigneGrilleCouleur) || EstModifiee(LigneGrilleCouleur);
}

// --- Weekly display on a cycle base ---

bool TProprietesGrille::GetAffichageHebdoDeBaseCycle(TBaseGrille &ABase) const {
    // With nothing stored, the weekly display is on exactly in the two modes that
    // EstEnCycleAvecFeries accepts.
    return LireBooleen(AffichageHebdoDeBaseCycle, ABase.EstEnCycleAvecFeries());
}
void TProprietesGrille::SetAffichageHebdoDeBaseCycle(TBaseGrille &ABase, bool AValeur) {
    // In weekly cycle mode a request to switch the display on is silently ignored, with nothing
    // stored or marked. Switching it off is accepted in each mode.
    if (AValeur && ABase.GetGrillesTavEnCycle() == TMG_CycleHebdomadaire) return;
    EcrireBooleen(AffichageHebdoDeBaseCycle, AValeur, GetAffichageHebdoDeBaseCycle(ABase));
}
int32_t TProprietesGrille::GetTavAHDBCPremierJourOuvre() const {
    return LireEntier(PremierJourTavAHDBC, 0);
}
void TProprietesGrille::SetTavAHDBCPremierJourOuvre(int32_t AJour, bool AParJours) {
    // These days have their own three keys, so changing them leaves the ordinary timetable's days
    // and list untouched.
    EcrirePremierJour(PremierJourTavAHDBC, JoursTavAHDBC, AJour, GetTavAHDBCPremierJourOuvre(),
                      AParJours);
}
int32_t TProprietesGrille::GetTavAHDBCDernierJourOuvre(TBaseGrille &ABase) const {
    // Days are numbered from 0 within the week here, not within the cycle: five working days a
    // week give 4.
    return LireEntier(DernierJourTavAHDBC, ABase.GetNbJoursOuvresSemaine() - 1);
}
void TProprietesGrille::SetTavAHDBCDernierJourOuvre(TBaseGrille &ABase, int32_t AJour,
                                                    bool AParJours) {
    EcrirePremierJour(DernierJourTavAHDBC, JoursTavAHDBC, AJour, GetTavAHDBCDernierJourOuvre(ABase),
                      AParJours);
}
QList<int32_t> TProprietesGrille::GetTavAHDBCJoursOuvres(TBaseGrille &ABase) const {
    return LireJours(JoursTavAHDBC, GetTavAHDBCPremierJourOuvre(),
                     GetTavAHDBCDernierJourOuvre(ABase));
}
void TProprietesGrille::SetTavAHDBCJoursOuvres(TBaseGrille &ABase,
                                               std::span<const int32_t> AJours) {
    EcrireJours(
        JoursTavAHDBC, AJours, GetTavAHDBCJoursOuvres(ABase),
        [&](int32_t J) { SetTavAHDBCPremierJourOuvre(J, true); },
        [&](int32_t J) { SetTavAHDBCDernierJourOuvre(ABase, J, true); });
}

// --- Questions by family ---

bool TProprietesGrille::SontPropsModifieesDe(TypePropDeGrille AProp) const {
    // TPDG_TavFixe takes nothing from the settings, so it is never modified. The empty test spares
    // the search through the names in the common case where nothing is marked.
    if (FPropsModifiees.IsEmpty() || AProp == TPDG_TavFixe) return false;
    // The planning list is the starting choice, so a kind that neither test below recognises is
    // treated as a planning.
    std::span<const char16_t *const> noms = NomsPlanning;
    if (EstFamilleTav(AProp) || AProp == TPDG_TavAHDBC)
        noms = NomsTav;
    else if (AProp == TPDG_MiseEnAttente)
        noms = NomsMEA;
    // One marked name is enough. The literals are converted at each call because EstModifiee takes
    // a QString.
    return std::ranges::any_of(
        noms, [&](const char16_t *N) { return EstModifiee(QString::fromUtf16(N)); });
}

bool TProprietesGrille::GetTrancheVerticale(TypePropDeGrille AProp, bool &AValeur) const {
    // AValeur is set in each branch. Kinds whose orientation is fixed return false whatever is
    // stored, so a caller cannot take them for a user's choice.
    switch (AProp) {
    case TPDG_TavFixe: AValeur = true; return false;
    case TPDG_PlanningAvecCumul:
    case TPDG_PlanningCumul:
    // Handled apart from the other day plannings, although EstFamillePlanningJour includes it: its
    // orientation is fixed and the stored one is not read.
    case TPDG_PlanningJourAccueil: AValeur = false; return false;
    case TPDG_MiseEnAttente:
        AValeur = GetMEATrancheVerticale();
        return EstModifiee(TrancheVerticaleMEA);
    case TPDG_PlanningJour:
    case TPDG_PlanningMultiCycleJour:
        AValeur = GetPlanningTrancheVerticaleJour();
        return EstModifiee(TrancheVerticalePlanningJour);
    case TPDG_Planning:
    case TPDG_PlanningSemaine:
    case TPDG_PlanningMultiCycleSemaine:
        AValeur = GetPlanningTrancheVerticale();
        return EstModifiee(TrancheVerticalePlanning);
    // The timetable kinds arrive here and share one orientation, the AHDBC one included.
    default: AValeur = GetTavTrancheVerticale(); return EstModifiee(TrancheVerticaleTav);
    }
}

bool TProprietesGrille::GetNbJoursVisibles(TypePropDeGrille AProp, int32_t &AValeur) const {
    // Relies on the order of the enumeration: kinds from TPDG_Planning on count as plannings,
    // except TPDG_MiseEnAttente. Where a new kind is inserted decides how this test and its twins
    // below treat it.
    if (AProp >= TPDG_Planning && AProp != TPDG_MiseEnAttente) {
        AValeur = GetPlanningNbPlagesVisibles();
        return EstModifiee(NbPlagesVisiblesPlanning);
    }
    AValeur = 0;
    return false;
}

bool TProprietesGrille::GetNbTranchesVisibles(TypePropDeGrille AProp, int32_t &AValeur) const {
    // Narrower than EstFamilleTav: TPDG_TavIndispo and TPDG_TavIndispoContraintes do not read this
    // count.
    if (AProp == TPDG_Tav || AProp == TPDG_TavAHDBC || AProp == TPDG_TavCreneau) {
        AValeur = GetTavNbTranchesVisibles();
        return EstModifiee(NbTranchesVisiblesTav);
    }
    if (AProp >= TPDG_Planning && AProp != TPDG_MiseEnAttente) {
        AValeur = GetPlanningNbTranchesVisibles();
        return EstModifiee(NbTranchesVisiblesPlanning);
    }
    AValeur = 0;
    return false;
}

bool TProprietesGrille::GetNbHorairesVisibles(TBaseGrille &ABase, TypePropDeGrille AProp,
                                              int32_t &AValeur) const {
    if (EstFamilleTav(AProp) || AProp == TPDG_TavAHDBC || AProp == TPDG_MiseEnAttente) {
        // The setting counts sequences while the caller gets places: 8 sequences of 2 places give
        // 16. The stored count is already capped to the day by the getter.
        AValeur = GetTavNbHorairesVisibles(ABase) * ABase.GetPlacesParSequence();
        return EstModifiee(NbHorairesVisibles);
    }
    AValeur = 0;
    return false;
}

bool TProprietesGrille::GetAvecAffichageHoraire(TypePropDeGrille AProp, bool &AValeur) const {
    // Outside the plannings the hours are shown without a setting to consult, hence true and not
    // modified.
    if (AProp < TPDG_Planning || AProp == TPDG_MiseEnAttente) {
        AValeur = true;
        return false;
    }
    if (EstFamillePlanningJour(AProp)) {
        AValeur = GetPlanningAffichageLibelleHoraireJour();
        return EstModifiee(AffichageHorairePlanningJour);
    }
    AValeur = GetPlanningAffichageLibelleHoraire();
    return EstModifiee(AffichageHorairePlanning);
}

bool TProprietesGrille::TrancheVerticaleModifiee(TypePropDeGrille AProp) const {
    if (AProp == TPDG_TavFixe) return false;
    if (EstFamilleTav(AProp) || AProp == TPDG_TavAHDBC) return EstModifiee(TrancheVerticaleTav);
    if (EstFamillePlanningJour(AProp)) return EstModifiee(TrancheVerticalePlanningJour);
    return EstModifiee(TrancheVerticalePlanning);
}

bool TProprietesGrille::JoursOuvresModifies(TypePropDeGrille AProp) const {
    if (AProp == TPDG_TavFixe) return false;
    // Looking at the list's name is enough, even when only a first or last day was changed,
    // because EcrirePremierJour marks both names.
    if (EstFamilleTav(AProp)) return EstModifiee(JoursTav);
    if (AProp == TPDG_TavAHDBC) return EstModifiee(JoursTavAHDBC);
    return EstModifiee(JoursPlanning);
}

// --- Days of a domain ---

bool TProprietesGrille::JoursOuvresModifiesPourDomaine(TBaseGrille &ABase,
                                                       std::span<const int32_t> AJours,
                                                       TypeDomaine ADomaine) const {
    // Collects the days that have a date in at least one cycle of the domain and compares them
    // with AJours. If one cycle dates days 0 to 3 and another 1 to 4, the list 0 to 4 is
    // unmodified. An empty domain collects nothing, so a list with days then counts as modified.
    TypeEnsembleInteger avecDate;
    for (int32_t cycle = 1; cycle <= 63; ++cycle) {
        if (!ADomaine.Contient(uint32_t(cycle))) continue;
        for (int32_t jour = 0; jour <= ABase.GetDernierJourCycle(); ++jour)
            if (ABase.JourDeCycleADate(cycle, jour)) avecDate.Add(jour);
    }
    return TypeEnsembleInteger(AJours) != avecDate;
}

QList<int32_t> TProprietesGrille::FiltrerJoursOuvresPourDomaine(TBaseGrille &ABase,
                                                                std::span<const int32_t> AJours,
                                                                TypeDomaine ADomaine,
                                                                bool &AFiltre) const {
    // Set before the early return, so the caller can read it on each path.
    AFiltre = false;
    const QList<int32_t> jours(AJours.begin(), AJours.end());
    // Without a domain, or outside the modes with holidays, the days come back unchanged and in
    // their given order; the filtered path below returns them sorted.
    if (ADomaine.EstVide() || !ABase.EstEnCycleAvecFeries()) return jours;
    QList<int32_t> sansDate;
    bool premier = true;
    for (int32_t cycle = 1; cycle <= 63; ++cycle) {
        if (!ADomaine.Contient(uint32_t(cycle))) continue;
        // The first cycle gives the candidates, the days without a date; each later cycle takes
        // out those it does date. What remains has no date in the whole domain. With days 0 to 4,
        // if the first cycle lacks 1 and 3 and the second lacks 3 and 4, only 3 remains and the
        // result is 0, 1, 2, 4.
        if (premier) {
            for (const int32_t j : jours)
                if (!ABase.JourDeCycleADate(cycle, j)) sansDate.append(j);
            premier = false;
        } else {
            sansDate.removeIf([&](int32_t J) { return ABase.JourDeCycleADate(cycle, J); });
        }
        // After the first cycle the candidates can only shrink, so once there are none the
        // remaining cycles cannot change the result.
        if (sansDate.isEmpty()) break;
    }
    QList<int32_t> r = jours;
    r.removeIf([&](int32_t J) { return sansDate.contains(J); });
    // Compares sizes, so the flag reports removed days and not the reordering done by the sort.
    AFiltre = r.size() != jours.size();
    std::sort(r.begin(), r.end());
    return r;
}

bool TProprietesGrille::JourOuvreValide(TBaseGrille &ABase, TypePropDeGrille AProp,
                                        TypeDomaine ADomaine, int32_t &AJour) const {
    // For this kind AJour is only checked against the cycle; it is not corrected when it falls
    // outside.
    if (AProp == TPDG_TavFixe) return AJour >= 0 && AJour <= ABase.GetDernierJourCycle();
    bool filtre = false;
    QList<int32_t> jours;
    // The ordinary timetable and the plannings are filtered by the domain's dates. The AHDBC days
    // are days of the week, so the domain does not apply to them.
    if (EstFamilleTav(AProp))
        jours = FiltrerJoursOuvresPourDomaine(ABase, GetTavJoursOuvres(ABase), ADomaine, filtre);
    else if (AProp == TPDG_TavAHDBC)
        jours = GetTavAHDBCJoursOuvres(ABase);
    else
        jours =
            FiltrerJoursOuvresPourDomaine(ABase, GetPlanningJoursOuvres(ABase), ADomaine, filtre);
    if (jours.contains(AJour)) return true;
    // AJour is corrected in place while the result still says false, so the caller knows it moved:
    // with days 1, 3, 4, asking for 2 gives 1. With no day at all AJour keeps its value.
    if (!jours.isEmpty()) AJour = *std::min_element(jours.cbegin(), jours.cend());
    return false;
}

bool TProprietesGrille::MajInfosDimensionnement(TBaseGrille &ABase,
                                                IFournisseurTranchesPlanning *ASourceTranches,
                                                TypePropDeGrille AProp, TypeDomaine ADomaine,
                                                TypeInfosDimensionnementGrille &AInfos) const {
    // Grids other than plannings have a single band, numbered 0.
    const QList<TypePlage> plageUnique{0};
    // Ignores the settings: the full day and each working day of the cycle, so the result can
    // never count as modified.
    if (AProp == TPDG_TavFixe) {
        AInfos.FHoraireDebut = 0;
        AInfos.FDuree = ABase.GetPlacesParJour();
        AInfos.FPlages = plageUnique;
        AInfos.FTranches = IntegersConsecutifs(0, ABase.GetJoursOuvresParCycle());
        return false;
    }
    if (AProp == TPDG_MiseEnAttente) {
        AInfos.FHoraireDebut = 0;
        AInfos.FDuree = Duree(GetMEALigneDebut(), GetMEALigneFin(ABase));
        AInfos.FPlages = plageUnique;
        AInfos.FTranches = GetMEAColonnes();
        return false;
    }
    if (EstFamilleTav(AProp) || AProp == TPDG_TavAHDBC) {
        AInfos.FHoraireDebut = GetTavPlaceDebutJour();
        AInfos.FDuree = Duree(GetTavPlaceDebutJour(), GetTavPlaceFinJour(ABase));
        AInfos.FPlages = plageUnique;
        const bool lignes = EstModifiee(PlaceDebutJourTav) || EstModifiee(PlaceFinJourTav);
        if (AProp == TPDG_TavAHDBC) {
            // In a timetable the days are the slices; in a planning they are the bands, and the
            // slices come from the source.
            AInfos.FTranches = GetTavAHDBCJoursOuvres(ABase);
            return lignes || EstModifiee(JoursTavAHDBC);
        }
        bool filtre = false;
        AInfos.FTranches =
            FiltrerJoursOuvresPourDomaine(ABase, GetTavJoursOuvres(ABase), ADomaine, filtre);
        // Days removed by the filter count as a modification, so the answer can be true although
        // the user changed nothing.
        return lignes || EstModifiee(JoursTav) || filtre;
    }
    AInfos.FHoraireDebut = GetPlanningPlaceDebutJour();
    AInfos.FDuree = Duree(GetPlanningPlaceDebutJour(), GetPlanningPlaceFinJour(ABase));
    // A null source is accepted and gives a planning without slices.
    AInfos.FTranches = ASourceTranches ? ASourceTranches->GetValeursTranches() : QList<int32_t>();
    bool modifie = EstModifiee(PlaceDebutJourPlanning) || EstModifiee(PlaceFinJourPlanning);
    // For the day plannings FPlages is left as the caller filled it, and a change to the day list
    // does not count as a modification.
    if (!EstFamillePlanningJour(AProp)) {
        bool filtre = false;
        AInfos.FPlages =
            FiltrerJoursOuvresPourDomaine(ABase, GetPlanningJoursOuvres(ABase), ADomaine, filtre);
        modifie = modifie || EstModifiee(JoursPlanning) || filtre;
    }
    return modifie;
}

// --- Consistency and reset ---

bool TProprietesGrille::EstCoherentAvec(TBaseGrille &ABase) const {
    // Places and days are compared with the last index, but the number of visible bands with the
    // count of days: in a cycle of 5 days, day 5 is refused while 5 visible bands are accepted.
    // Absent values are read as defaults taken from the same base.
    const int32_t dernierePlace = ABase.GetDernierePlaceJour();
    const int32_t dernierJour = ABase.GetDernierJourCycle();
    auto dans = [](int32_t AValeur, int32_t AMax) { return AValeur >= 0 && AValeur <= AMax; };
    auto joursDans = [&](const QList<int32_t> &AJours, int32_t AMax) {
        // An empty list passes, since it has no day out of range.
        return std::ranges::all_of(AJours, [&](int32_t J) { return dans(J, AMax); });
    };
    // The lower bounds and the day lists are checked too: a negative first place or a day
    // past the cycle would give a grid a negative first row or a band without a day.
    return dans(GetTavPlaceDebutJour(), dernierePlace) &&
           dans(GetPlanningPlaceDebutJour(), dernierePlace) &&
           dans(GetTavPlaceFinJour(ABase), dernierePlace) &&
           dans(GetPlanningPlaceFinJour(ABase), dernierePlace) &&
           dans(GetMEALigneFin(ABase), dernierePlace) &&
           dans(GetTavPremierJourOuvre(), dernierJour) &&
           dans(GetPlanningPremierJourOuvre(), dernierJour) &&
           dans(GetTavDernierJourOuvre(ABase), dernierJour) &&
           dans(GetPlanningDernierJourOuvre(ABase), dernierJour) &&
           dans(GetPlanningNbPlagesVisibles(), ABase.GetJoursOuvresParCycle()) &&
           joursDans(GetTavJoursOuvres(ABase), dernierJour) &&
           joursDans(GetPlanningJoursOuvres(ABase), dernierJour) &&
           joursDans(GetTavAHDBCJoursOuvres(ABase), ABase.GetNbJoursOuvresSemaine() - 1);
}

void TProprietesGrille::ReinitialiserLesPropsGrilles(TBaseGrille &ABase) {
    const int32_t dernierePlace = ABase.GetDernierePlaceJour();
    const int32_t dernierJour = ABase.GetDernierJourCycle();
    // The values go through the setters before the bag is emptied, so that each name whose value
    // in effect changes is marked; emptying alone would not make that comparison.
    SetTavPlaceDebutJour(0);
    SetPlanningPlaceDebutJour(0);
    SetMEALigneDebut(0);
    SetTavPlaceFinJour(ABase, dernierePlace);
    SetPlanningPlaceFinJour(ABase, dernierePlace);
    SetMEALigneFin(ABase, dernierePlace);
    SetTavPremierJourOuvre(0);
    SetTavDernierJourOuvre(ABase, dernierJour);
    SetPlanningPremierJourOuvre(0);
    SetPlanningDernierJourOuvre(ABase, dernierJour);
    // The full lists are written after the first and last days, since changing a bound can remove
    // the list. The second argument is a count, hence the + 1: a last day of 4 gives five days.
    const QList<int32_t> tousLesJours = IntegersConsecutifs(0, dernierJour + 1);
    SetTavJoursOuvres(ABase, tousLesJours);
    SetPlanningJoursOuvres(ABase, tousLesJours);
    SetPlanningNbPlagesVisibles(0);
    SetPlanningNbTranchesVisibles(0);
    SetTavTrancheVerticale(true);
    SetPlanningTrancheVerticale(true);
    // These days are bounded by the week and not by the cycle, as in EstCoherentAvec.
    const int32_t dernierJourSemaine = ABase.GetNbJoursOuvresSemaine() - 1;
    SetTavAHDBCPremierJourOuvre(0);
    SetTavAHDBCDernierJourOuvre(ABase, dernierJourSemaine);
    SetTavAHDBCJoursOuvres(ABase, IntegersConsecutifs(0, dernierJourSemaine + 1));

    // The colours do not depend on the base, so they survive the reset. They must be read before
    // Vider, after which the getters would give the standard ones.
    const bool fondPerso = EstCouleurFondPersonnalisee();
    const TColor fond = GetCouleurFondPersonnalisee();
    const bool lignePerso = EstCouleurLignePersonnalisee();
    const TColor ligne = GetCouleurLignePersonnalisee();
    Vider();
    // A colour whose flag is off is not written back, because the setter stores the colour only
    // when the flag is on.
    SetCouleurFondPersonnalisee(fondPerso, fond);
    SetCouleurLignePersonnalisee(lignePerso, ligne);
}

// --- The program-wide bag ---

std::unique_ptr<TProprietesGrille> TPropAffVuzGrille::FPropGrille;

void TPropAffVuzGrille::Initialiser() {
    // A second call changes nothing, so existing settings are not lost and the class is registered
    // once for each bag created.
    if (FPropGrille) return;
    FPropGrille = std::make_unique<TProprietesGrille>();
    EnregistrerClasse<TPropAffVuzGrille>();
}

// References obtained from GetPropGrille are invalid after this. A later GetPropGrille builds a
// new, empty bag.
void TPropAffVuzGrille::Finaliser() { FPropGrille.reset(); }

TProprietesGrille &TPropAffVuzGrille::GetPropGrille() {
    // Creates the bag on first use, so callers need not care whether Initialiser has run. The
    // reference stays valid until Finaliser, even across a read, which assigns into the same
    // object.
    if (!FPropGrille) Initialiser();
    return *FPropGrille;
}

void TPropAffVuzGrille::InitPropGrille() {
    TProprietesGrille &p = GetPropGrille();
    // Both steps are needed to start afresh: the values go, then the marks, so nothing counts as
    // modified by the user.
    p.Vider();
    p.EffacerMemorisationPropsModifiees();
}

bool TPropAffVuzGrille::LireEcrirePropGrille(TStream &AStream, bool ALire, TBaseGrille *ABase) {
    bool r = false;
    try {
        if (!ALire) {
            TSauvegardeurTLV::EcrireTLV(GetPropGrille(), AStream);
            r = true;
        } else {
            // Reads into a local bag, so a stream that fails halfway leaves the current settings
            // as they were instead of half replaced.
            TProprietesGrille lue;
            // Zero is the success code; another result keeps the current bag and returns false
            // without an exception.
            if (TSauvegardeurTLV::LireTLV(lue, AStream) == 0) {
                GetPropGrille() = std::move(lue);
                r = true;
            }
        }
    } catch (const EExceptionSauvegardeurTLV &) {
        r = false;
    } catch (...) {
        // Must be called inside the handler, where there is a current exception to rethrow. What
        // it lets through becomes a plain false.
        RelancerSiGrave();
        r = false;
    }
    // Checked after a failed read too, since the bag kept in that case may not fit this base
    // either. A reset does not change the result: true means that the stream was read, not that
    // its values were kept. Without a base the check is skipped.
    if (ALire && ABase && !GetPropGrille().EstCoherentAvec(*ABase))
        GetPropGrille().ReinitialiserLesPropsGrilles(*ABase);
    return r;
}
