/*
 * Links the generic timetable grids to a school base: it supplies their dimensions, labels, marked
 * courses, special lines and articles. Conversions rest on one number, the place, which counts the
 * rows of the cycle day after day; positions, days and courses are translated to and from it. The
 * shared models hold the base directly and copy the dimensions from its settings when built. The
 * line helpers hold just the root grid and reach the base through its shared model, so they have
 * to cope with a null base.
 */
#include "calc/grilles/GrillesVuz.h"

#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/AccesServices.h"
#include "calc/contrats/LibellesHorairesGrille.h"
#include "calc/grilles/CodageTranches.h"
#include "queries/lieux/RequetesVisuJour.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/cours/Cours.h"
#include "school/horaires/Recreation.h"
#include "school/horaires/SequenceHoraire.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/types/OutilDuree.h"

#include "core/objets/DictionnaireExtensions.h"

#include <QHash>

#include <cmath>

// --- Days ---

TInfoCommuneJours::TInfoCommuneJours(TBaseViVur &ABase, std::span<const TPtr<IInterface>> AGrilles)
    : FBase(ABase) {
    TParametresGrille &grille = *ABase.ParametresGrille;
    SetNombreHoraires(int32_t(grille.GetPlacesParJour()));
    const int32_t parSequence = int32_t(grille.GetPlacesParSequence());
    SetPlacesParSequence(parSequence);
    // An odd sequence has no whole half, so the half size is then left unset: 4 places give 2,
    // while 3 give no call.
    if (parSequence % 2 == 0) SetPlacesParMoitie(parSequence / 2);
    SetTailleSecondaire(1);
    FJoursOuvresParCycle = int32_t(grille.GetJoursOuvresParCycle());
    // Subscribing comes last, once the dimensions above are in place.
    Abonner(AGrilles);
}

// With 10 rows per day, day 2 and row 3 give place 23. PlaceEnJourEtHeure is the inverse and must
// use the same number of rows.
int32_t TInfoCommuneJours::JourEtHeureEnPlace(int32_t AJour, TypeHoraire AHeure) {
    return AHeure + AJour * NombreHoraires();
}

// Day and row are filled in whatever the answer, which just tells whether the place lies before
// the end of the cycle. With 10 rows and 5 days, 23 gives day 2, row 3 and true, while 50 gives
// day 5, row 0 and false. The limit is computed in 64 bits so that the product cannot overflow.
bool TInfoCommuneJours::PlaceEnJourEtHeure(int32_t APlace, int32_t &AJour, TypeHoraire &AHeure) {
    const int32_t n = NombreHorairesVerifie();
    AJour = APlace / n;
    AHeure = APlace % n;
    return int64_t(APlace) < int64_t(n) * FJoursOuvresParCycle;
}

// --- School shared model ---

TInfoCommuneVuz::TInfoCommuneVuz(TBaseViVur &ABase, std::span<const TPtr<IInterface>> AGrilles)
    : TInfoCommuneJours(ABase, AGrilles) {
    MettreAJourDecalageSequences();
}

// The offset is a copy of the settings, taken at construction; after a change to them this has to
// run again. It is the end of the midday break setting when afternoons use full hours, and 0
// otherwise.
void TInfoCommuneVuz::MettreAJourDecalageSequences() {
    TParametresGrille &grille = *FBase.ParametresGrille;
    SetDecalage(grille.GetAvecHeuresPleinesApresMidi() ? int32_t(grille.GetFinDemiPension()) : 0);
}

bool TInfoCommuneVuz::NoCoursEnPlaceJoursEtDuree(uint32_t ANoCours, TypePlaceEtDuree &APlaceEtDuree,
                                                 QList<int32_t> &AJours,
                                                 TypeHoraire &AHoraireDebut) {
    TypeCours cours{};
    // Reset before reading, so that a course which cannot be read leaves nothing from an earlier
    // call.
    APlaceEtDuree = {};
    if (FBase.XiCours->Lire(ANoCours, cours)) {
        APlaceEtDuree.Place = cours.Place;
        APlaceEtDuree.Duree = cours.Duree;
        APlaceEtDuree.Periode = cours.Periode;
        APlaceEtDuree.Domaine = cours.DomaineCours;
    }
    if (APlaceEtDuree.Duree != 0)
        return PlaceEnJoursEtHeure(int32_t(APlaceEtDuree.Place), AJours, AHoraireDebut);
    // Without a duration there is no place to convert, yet the outputs still get defined values:
    // day 0 alone and row 0.
    AJours = {0};
    AHoraireDebut = 0;
    return false;
}

bool TInfoCommuneVuz::NoCoursEnPlaceJourEtDuree(uint32_t ANoCours, TypePlaceEtDuree &APlaceEtDuree,
                                                int32_t &AJour, int32_t) {
    QList<int32_t> jours;
    TypeHoraire debut = 0;
    const bool r = NoCoursEnPlaceJoursEtDuree(ANoCours, APlaceEtDuree, jours, debut);
    // A course can fall on several days; the first one is kept, and an empty list gives 0.
    AJour = jours.value(0, 0);
    return r;
}

// The defaults are set first, so a position without a day leaves place 0, duration 0 and lane 2. A
// place beyond the cycle is also refused, but APlace then keeps the computed number, so callers
// must go by the answer.
bool TInfoCommuneVuz::PositionEnPlace(const TypePosition &APosition, int32_t &APlace,
                                      int32_t &ADuree, int32_t &ACouloir) {
    APlace = 0;
    ADuree = 0;
    ACouloir = 2;
    int32_t jour = 0;
    if (!PositionEnJour(APosition, jour)) return false;
    APlace = JourEtHeureEnPlace(jour, APosition.HoraireDebut);
    if (int64_t(APlace) >= int64_t(FBase.ParametresGrille->GetPlacesParCycle())) return false;
    ADuree = APosition.Duree;
    // The set must match exactly: TypeCouloirs{1} gives 0, TypeCouloirs{2} gives 1, and any other
    // set, such as one holding several lanes, gives 2.
    ACouloir = APosition.Couloirs == TypeCouloirs{1}   ? 0
               : APosition.Couloirs == TypeCouloirs{2} ? 1
                                                       : 2;
    return true;
}

bool TInfoCommuneVuz::PlaceEnPosition(int32_t APlace, int32_t A, int32_t B) {
    QList<int32_t> jours;
    TypeHoraire heure = 0;
    // A place that cannot be converted leaves the position untouched.
    if (!PlaceEnJoursEtHeure(APlace, jours, heure)) return false;
    CompleterPosition(jours.value(0, 0), heure, A, B);
    return true;
}

// Merges the marked blocks of a genre into one entry per course. Two blocks of course 12, in weeks
// 1 to 2 and in week 3, yield a single entry with weeks 1 to 3. A model without blocks yields an
// empty list.
QList<TypeCoursEtDomaine> TInfoCommuneVuz::CoursMarquesEtDomaines(TypeMarquesBloc AMarques,
                                                                  TypeGenreRef AGenre,
                                                                  TypeDomaine ADomaine) {
    const TPtr<IInfoCommuneBloc> blocs = Interroger<IInfoCommuneBloc>(this);
    if (!blocs) return {};
    const TPtr<IInfoCommuneCodageCycle> cycles = Interroger<IInfoCommuneCodageCycle>(this);
    const bool parJour = AvecDomaineParJour();
    QHash<uint32_t, TypeDomaine> domaines;
    // QHash has no stable order, so the order in which courses are first met is kept apart and
    // rules the result.
    QList<uint32_t> ordre;
    for (TInfoBloc *b : blocs->GetBlocsMarques(AMarques)) {
        const TInfoCours *c = b->FInfoCours;
        if (c->GenreRef != AGenre) continue;
        // When the model codes cycles into its bands, the block's own band decides the weeks and
        // ADomaine is not used.
        TypeDomaine d = cycles ? cycles->TrancheEnDomaine(TypeCodeTranche(b->FTranche)) : ADomaine;
        if (parJour) d = DomaineDuJour(d, b->FTranche, c->Position.Plage);
        // This test must come before the next statement, whose operator[] inserts the course.
        if (!domaines.contains(c->NumeroRef)) ordre.append(c->NumeroRef);
        domaines[c->NumeroRef].AjouterDomaine(d);
    }
    QList<TypeCoursEtDomaine> r;
    // Courses whose merged domain is empty are left out.
    for (const uint32_t n : ordre)
        if (!domaines.value(n).EstVide()) r.append({n, domaines.value(n)});
    return r;
}

TValeursPlacesAssouplies *TInfoCommuneVuz::ValeursPlacesAssouplies() {
    // The leading :: is needed: the member of the same name hides the free function that is meant
    // here.
    return &::ValeursPlacesAssouplies(FBase);
}

bool TInfoCommuneVuz::GetDiagnosticsDeCycle(int32_t, TypeEnsembleCardinal &A,
                                            TypeEnsembleCardinal &B) {
    A.Clear();
    B.Clear();
    return false;
}

// --- Labels ---

QString TInfoCommuneCoursVuz::LibelleHoraire(bool AFin, TypeHoraire AHoraire) {
    const TXiLibelleHoraire *libelles = FBase.XiLibelleHoraire;
    // The negative case is stopped before the conversion to unsigned, which would turn it into a
    // huge place number.
    if (!libelles || AHoraire < 0) return {};
    const uint32_t place = uint32_t(AHoraire);
    if (AFin) return libelles->GetStrHoraireFinPlace(place);
    // A start time whose label number is 0 is shown blank; end times do not go through this test.
    if (libelles->NumeroDeLibelleHoraire(place, H_Debut) == 0) return {};
    return libelles->GetStrHoraire(H_Debut, place);
}

QString TInfoCommuneCoursVuz::LibelleSequence(int32_t ANumero, bool AIncomplete) {
    const TXiSequenceHoraire *sequences = FBase.XiSequenceHoraire;
    // Incomplete sequences get an empty label, even when a code exists for their number.
    if (AIncomplete || !sequences || ANumero < 0) return {};
    return sequences->CodeDeSequence(uint32_t(ANumero));
}

void TInfoCommuneCoursVuz::SetLibelleHoraire(bool AAvecFin, TypeHoraire ANumero,
                                             const QString &ATexte) {
    TPtr<IOutilDuree> outil;
    if (ANumero < 0 ||
        !TAccesseurDictionnaireExtensions::TryGet(FBase.DictionnaireExtensions(), outil) || !outil)
        return;
    TypeDuree duree;
    if (outil->TryChaineEnDureeSansSequences(ATexte, duree) || !std::isfinite(duree.Valeur)) return;
    constexpr double MinutesParJour = 1440.0;
    // The value is a fraction of a day and is brought to the whole minute: 0.3542 becomes 510
    // minutes, that is 8:30.
    const double minutes = std::round(duree.Valeur * MinutesParJour);
    // Tested after rounding, so 23:59:40, which rounds to 1440 minutes, is refused just as 24:00
    // is.
    if (minutes < 0.0 || minutes >= MinutesParJour) return;
    AccesServiceDeBase<IServiceLibellesHorairesGrille>(FBase)->ModifierHoraire(
        AAvecFin ? H_Fin : H_Debut, uint32_t(ANumero), minutes / MinutesParJour);
}

void TInfoCommuneCoursVuz::SetLibelleSequence(int32_t ANumero, const QString &ATexte) {
    // Converted to unsigned, -1 would address sequence 4294967295.
    if (ANumero < 0) return;
    AccesServiceDeBase<IServiceLibellesHorairesGrille>(FBase)->ModifierCodeSequence(
        uint32_t(ANumero), ATexte);
}

// --- One column per day of the cycle ---

bool TInfoCommuneCoursVuzJoursUniques::PlaceEnJoursEtHeure(int32_t APlace, QList<int32_t> &AJours,
                                                           TypeHoraire &AHeure) {
    int32_t jour = 0;
    const bool r = PlaceEnJourEtHeure(APlace, jour, AHeure);
    // One column stands for one day here, so the list has exactly one entry, even when the place
    // lies outside the cycle.
    AJours = {jour};
    return r;
}

bool TInfoCommuneCoursVuzJoursUniques::JourEnDate(int32_t AJour, TypeDomaine ADomaine,
                                                  TDateTime &ADate) {
    // A column covers as many weeks as the domain holds but can carry one date, that of the first
    // week. JourEnJourEtCycle makes the same choice, and the two must stay in step.
    ADate = FBase.RequetesDatesCycles->DateDuJourDeCycle(ADomaine.PremierCycle(), AJour);
    return true;
}

bool TInfoCommuneCoursVuzJoursUniques::JourEnJourEtCycle(int32_t AJour, TypeDomaine ADomaine,
                                                         int32_t &AJourBase, int32_t &ACycle) {
    AJourBase = AJour;
    ACycle = ADomaine.PremierCycle();
    return true;
}

TypeInfoTranche TInfoCommuneVuzEmploi::GetInfoTranche(int32_t ATranche) {
    TypeInfoTranche r = TInfoCommuneCoursVuzJoursUniques::GetInfoTranche(ATranche);
    // Without this request object the texts of the base class remain.
    if (FBase.RequetesVisuJour) {
        r.TexteCourt = FBase.RequetesVisuJour->StrDatePlace(ATranche, false, true);
        r.TexteLong = FBase.RequetesVisuJour->StrDatePlace(ATranche, true, true);
    }
    return r;
}

// --- Lines of a school grid ---

namespace {

TBaseViVur *BaseDeRacine(TInfoGrilleDim &ARacine) { return BaseDeGrille(ARacine); }

} // namespace

// The set is empty when the grid has no school base or the base has no recreation table.
TypeEnsembleInteger TInfoGrille_ImplLignesVuz::GetRecreations() {
    TypeEnsembleInteger r;
    if (TBaseViVur *base = BaseDeRacine(*FRacine); base && base->XiRecreation)
        for (const uint32_t p : base->XiRecreation->PlacesRecreationsActives()) r.Add(int32_t(p));
    return r;
}

// The four sets are emptied first and at most one pair is filled, the first matching case winning.
// Absence display gives a single row; an active half-board puts its two limits in the DP pair;
// otherwise a day that is not continuous puts the same limits in the DJ pair. A continuous day
// leaves the four sets empty.
void TInfoGrille_ImplLignesVuz::GetLignesDJ(TypeEnsembleInteger &ATranchesDJ,
                                            TypeEnsembleInteger &AHorairesDJ,
                                            TypeEnsembleInteger &ATranchesDP,
                                            TypeEnsembleInteger &AHorairesDP) {
    ATranchesDJ.Clear();
    AHorairesDJ.Clear();
    ATranchesDP.Clear();
    AHorairesDP.Clear();
    TBaseViVur *base = BaseDeRacine(*FRacine);
    if (!base) return;
    TParametresGrille &g = *base->ParametresGrille;
    const TypeEnsembleInteger bornes{int32_t(g.GetDebutDemiPension()),
                                     int32_t(g.GetFinDemiPension())};
    if (FMontrerPlaceDJAbsence) {
        ATranchesDJ = {-1};
        AHorairesDJ = {int32_t(g.GetPlaceDemiJourneeAbsence())};
    } else if (g.GetActivationDemiPension()) {
        ATranchesDP = {-1};
        AHorairesDP = bornes;
    } else if (!g.GetJourneeContinue()) {
        ATranchesDJ = {-1};
        AHorairesDJ = bornes;
    }
}

// --- Articles ---

bool TInfoGrille_ImplArticleStd::SetArticleGrille(std::span<const uint32_t> AArticles,
                                                  TypeDomaine ADomaine) {
    // Order does not count: setting 7, 3 after 3, 7 with the same domain answers false and
    // notifies nobody, which spares the grids a needless reload.
    if (ADomaine == FDomaine && qsizetype(AArticles.size()) == FArticles.size() &&
        std::all_of(AArticles.begin(), AArticles.end(),
                    [&](uint32_t a) { return FArticles.contains(a); }))
        return false;
    FArticles = TCardinalDynArray(AArticles.begin(), AArticles.end());
    FDomaine = ADomaine;
    // Notified after both fields are stored, so that a listener reading them back finds the new
    // source.
    FRacine->Notifier(cNotifGrilleSource);
    return true;
}

TypeDomaine TInfoGrille_ImplArticleStd::GetDomaineConcerne(const TypePosition &APosition) {
    TypeDomaine r;
    // The result is the union over the bands of the position, and empty for a position without
    // bands.
    for (const int32_t t : APosition.Tranches) r.AjouterDomaine(GetDomaineTranche(t));
    return r;
}

// --- Routines ---

bool AvecBlocsMarques(IInfoCommuneDim &AInfoCommune) {
    const TPtr<IInfoCommuneBloc> blocs = Interroger<IInfoCommuneBloc>(&AInfoCommune);
    // A model that does not handle blocks counts as having none marked.
    return blocs && !blocs
                         ->GetBlocsMarques({cBlocSelectionne, cBlocSelectionAux, cBlocPermutable,
                                            cBlocPermutableAvecPb, cBlocGenant})
                         .isEmpty();
}

// Being a set, the result names a course once however many marked entries it has. Use
// CoursMarquesEtDomaines when the weeks matter too.
TypeEnsembleCardinal NumerosCoursMarques(IInfoCommuneDim &AInfoCommune, TypeMarquesBloc AMarques,
                                         TypeGenreRef AGenre) {
    TypeEnsembleCardinal r;
    if (const TPtr<IInfoCommuneBloc> blocs = Interroger<IInfoCommuneBloc>(&AInfoCommune))
        for (TInfoCours *c : blocs->GetInfoCoursMarques(AMarques))
            if (c->GenreRef == AGenre) r.Add(c->NumeroRef);
    return r;
}

TPtr<IInfoCommuneVuz> InfoCommuneVuzDeGrille(IInfoGrilleDim &AGrille) {
    return Interroger<IInfoCommuneVuz>(AGrille.GetInfoCommune());
}

// Null when the shared model of the grid is not a school one, so callers must test the result, as
// GetRecreations and GetLignesDJ do.
TBaseViVur *BaseDeGrille(IInfoGrilleDim &AGrille) {
    const TPtr<IInfoCommuneVuz> commune = InfoCommuneVuzDeGrille(AGrille);
    return commune ? commune->GetBase() : nullptr;
}
