#pragma once

#include "calc/conteneurs/VecteurCycleInteger.h"

#include "school/cours/Cours.h"
#include "school/cours/ObstaclesSuperposition.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

class TBaseViVur;
struct TypeRelationCoursRessource;

enum TypeModeAnalyseSuperposition : uint8_t {
    cAnalyseNormauxTavAnnuel,
    cAnalyseAvecSubstitutsTavAnnuel,
    cAnalyseTavSemaine,
    cAnalyseContraignante,
    cAnalyseNouvellesSuperpositions
};

enum TypePriseEnCompteAnnulations : uint8_t {
    cAnnulationsModeNormal,
    cAnnulationsModeIgnorer,
    cAnnulationsModeMemePlace,
    // With cAnalyseAvecSubstitutsTavAnnuel, the studied course's substitutes lose the
    // analysed weeks through the substitute service: the base changes, the caller decides.
    cAnnulationsModeReentrant
};

// Which courses would stand in the way of a course laid at an emplacement, and why. Reads
// the course, relation and substitution tables; moves nothing. Missing rows count as absent,
// except the studied course (EExceptionArticleInexistant). One analyser per question or
// batch of questions, on one thread.
class TAnalyseurSuperposition {
public:
    // The counts of one course (or father) on a multi-occurrence resource: one vector of
    // 62 counters per place of the studied emplacement, position 0 = its first place.
    class TInfoOccurrences : public TListeVecteursCycleInteger {
    public:
        explicit TInfoOccurrences(const TypePlaceEtDuree &AEmplacement);
        void Vider();
        void AjouterInfo(const TInfoOccurrences &AInfo);
        // One more on each cycle of ADomaine for the places the course at APlaceVraie
        // shares with the emplacement.
        void AjouterOccurrence(uint32_t APlaceVraie, uint32_t ADuree, TypeDomaine ADomaine);
        // The cycles where some vector holds more than ASeuil.
        TypeDomaine DomaineOuDepasse(int32_t ASeuil) const;
        // The cycles where some vector holds more than the one at its position in ASeuils.
        TypeDomaine DomaineOuDepasse(const TInfoOccurrences &ASeuils) const;

        TypeObstaclesSuperposition FObstacles;
        TypePlaceEtDuree FEmplacement;
    };
    struct TInfoRessource {
        int32_t FNbOccurrencesAutorisees = 0;
        std::map<uint32_t, std::unique_ptr<TInfoOccurrences>> FOccurrences;
    };

    TAnalyseurSuperposition(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                            TypeModeAnalyseSuperposition AMode,
                            TypePriseEnCompteAnnulations AModeCompteAnnulations);
    ~TAnalyseurSuperposition();
    TAnalyseurSuperposition(const TAnalyseurSuperposition &) = delete;
    TAnalyseurSuperposition &operator=(const TAnalyseurSuperposition &) = delete;

    // The father whose children are being personalised, and a course (with its children)
    // never to count; 0 for none. Kept across searches.
    uint32_t PereEnPersonnalisation = 0;
    uint32_t CousinAIgnorer = 0;

    // The kinds of obstacles of ANumeroCours at AEmplacement; the search stops at the first
    // union meeting AConditionsArret (empty: everything is searched).
    TypeObstaclesSuperposition ChercherGenants(uint32_t ANumeroCours,
                                               const TypePlaceEtDuree &AEmplacement,
                                               TypeObstaclesSuperposition AConditionsArret);
    bool GenantsExistent(uint32_t ANumeroCours, const TypePlaceEtDuree &AEmplacement,
                         TypeObstaclesSuperposition AConditionsArret);

    // False when no search of ANumeroCours at AEmplacement, on all its weeks or on some of
    // them, can find a course in the way (simple, collective or brother obstacles, simple
    // obstacles listed): no course but the ones examined and, through a father, their
    // brothers holds a resource associated with one of theirs on one of their places and
    // weeks. Reads the relations by day alone, not the candidates' rows. True when it cannot
    // tell: a father being personalised, the re-entrant analysis (which writes), an
    // emplacement without a day, a base whose relations name missing courses.
    // With AIgnores, the placed courses of it that are no one's child count as absent: false
    // then says that a search finds no brother and no simple obstacle outside AIgnores, though
    // it may find some of AIgnores, alone or together over-using a resource of several
    // occurrences.
    bool GenantsPossibles(uint32_t ANumeroCours, const TypePlaceEtDuree &AEmplacement,
                          const TypeEnsembleCardinal *AIgnores = nullptr) const;

    // What searches on each cycle of an emplacement alone would find, answered in one pass:
    // Genants, the simple obstacles with the cycles each stands in the way on. The cycles of
    // Incertains, where a resource of several occurrences may be over-used, are not
    // answered: a search on each of them alone tells.
    struct TGenantsParCycle {
        TypeDomaine Incertains;
        std::map<uint32_t, TypeDomaine> Genants;
        // The course the obstacles are detailed against (DetaillerGenants).
        uint32_t CoursEtudie = 0;
        bool EstVide() const { return Incertains.EstVide() && Genants.empty(); }
        TypeEnsembleCardinal GenantsDuCycle(uint32_t ACycle) const;
    };
    // For every cycle c of AEmplacement outside AResultat.Incertains, ChercherGenants on c
    // alone with no stop condition finds obstacles exactly when some course of
    // AResultat.Genants stands on c, and GetGenantsSimples then gives those courses. False,
    // answering nothing, where the pass does not hold: analyses other than of the annual
    // and weekly timetables, a father being personalised, a child laid through its father
    // of weeks A and B (whose weeks widen to whole periods). The cousins already cancelled
    // after the pass are those of the whole emplacement.
    bool ChercherGenantsParCycle(uint32_t ANumeroCours, const TypePlaceEtDuree &AEmplacement,
                                 TGenantsParCycle &AResultat);

    // The simple obstacles of the last search.
    void GetGenantsSimples(TypeEnsembleCardinal &ATabEnRetour) const;
    TCardinalDynArray GetListeGenantsSimples() const;
    // The courses of the last search in the way but already cancelled there, with the weeks
    // they are cancelled on, by course number.
    const std::map<uint32_t, TypeDomaine> &GetCousinsDejaAnnules() const {
        return FCousinsDejaAnnules;
    }
    // By status; the normal ones overlapping the studied child inside its father go to
    // AFreresNormaux. Council courses are left out.
    void GetDetailGenantsSimples(TypeEnsembleCardinal &ANormaux, TypeEnsembleCardinal &ASubstituts,
                                 TypeEnsembleCardinal &AHisto,
                                 TypeEnsembleCardinal &AFreresNormaux) const;
    // The same of AGenants against ACoursEtudie, the course a search examined last (a
    // father's last child): CoursEtudieEnDernier, or TGenantsParCycle::CoursEtudie.
    void DetaillerGenants(uint32_t ACoursEtudie, const TypeEnsembleCardinal &AGenants,
                          TypeEnsembleCardinal &ANormaux, TypeEnsembleCardinal &ASubstituts,
                          TypeEnsembleCardinal &AHisto, TypeEnsembleCardinal &AFreresNormaux) const;
    uint32_t CoursEtudieEnDernier() const { return FCoursEtudie; }

    // How many occurrences of the resource stay free during the course: 0 for a missing
    // course; a father folds its children (minimum, or maximum with AMaxDesFils).
    int32_t GetNbOccurrencesLibres(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
                                   uint32_t ANumeroRessource, TypeDomaine ADomaine,
                                   bool AMaxDesFils, bool AQuotidien);

    static QString StrObstaclesSuperposition(TypeObstaclesSuperposition AObstacles);

    TypeModeAnalyseSuperposition ModeAnalyse() const { return FModeAnalyse; }

private:
    using TypeMapRessources = std::map<uint32_t, std::unique_ptr<TInfoRessource>>;

    TypeObstaclesSuperposition ExaminerPere(const TypeCours &APere, uint32_t ANumeroPere,
                                            const TypePlaceEtDuree &AEmplacement,
                                            TypeObstaclesSuperposition AConditionsArret);
    TypeObstaclesSuperposition ExaminerCours(uint32_t ANumeroCours, const TypeCours &ACours,
                                             const TypePlaceEtDuree &AEmplacement,
                                             TypeObstaclesSuperposition AConditionsArret);
    TypeObstaclesSuperposition ExaminerCandidat(const TypeRelationCoursRessource &ARelation);
    TypeObstaclesSuperposition Classer(uint32_t ANumero, const TypeCours &ACours,
                                       TypeDomaine ADomaine) const;
    void EnregistrerOccurrences(uint32_t ANumero, const TypeCours &ACours, uint32_t APlace,
                                TypeGenreRessource AGenre, uint32_t ARessource,
                                TypeDomaine ADomaine);
    TypeObstaclesSuperposition TesterRessourceMultiple(TypeGenreRessource AGenre,
                                                       uint32_t ARessource,
                                                       TypeObstaclesSuperposition AConditionsArret,
                                                       TypeEnsembleCardinal &ABlames) const;
    TypeDomaine NarrowerPeriode(uint32_t ANumero, const TypeCours &ACours,
                                TypeDomaine ADomaine) const;
    TypeDomaine DomaineAnnuleEtudie();
    bool ResiduIllicite(uint32_t APere, const TypeCours &ARecord, TypeDomaine ADomaine) const;
    // The room and the room groups above it, bottom first.
    TCardinalDynArray SalleEtGroupes(uint32_t ASalle) const;
    void ViderOccurrences();
    TInfoRessource *InfoRessource(TypeGenreRessource AGenre, uint32_t ARessource) const;

    TBaseViVur &FBaseXi;
    TypeModeAnalyseSuperposition FModeAnalyse;
    TypePriseEnCompteAnnulations FModeCompteAnnulations;
    TypeDateEffet FDateEffet;
    uint32_t FCoursEtudie = 0;
    TypePlaceEtDuree FEmplacementEtudie;
    TypeDomaine FDomaineEtendu;
    TypeDomaine FDomaineEffet;
    uint32_t FCoursPereEtudie = 0;
    uint32_t FPlacePereEtudiee = 0;
    TypeGenrePeriode FPeriodePereEtudiee = TypeGenrePeriode::SemaineQ;
    TypeStatutCours FStatutEtudie = EnseignementNormal;
    TypeEnsembleStatut FStatutsCherches;
    std::array<TypeMapRessources, 11> FInfosParGenreRessource;
    TypeDomaine FDomaineAnnule;
    bool FDomaineAnnuleEnCache = false;
    TypeEnsembleCardinal FGenantsSimples;
    std::map<uint32_t, TypeDomaine> FCousinsDejaAnnules;
    // Scratch list of the conflict query, reused across searches.
    QList<TypeRelationCoursRessource> FRelations;
    uint32_t FPlacesParCycle = 0;
    uint32_t FPlacesParJour = 1;
    // Set during ChercherGenantsParCycle: every step then keeps the cycles it holds for,
    // where a search on one cycle keeps or drops a candidate as a whole.
    TGenantsParCycle *FParCycle = nullptr;
    // The cycles where a child of the father examined has no week (no obstacle there).
    TypeDomaine FCyclesSansFils;
};

// False for a missing or non-normal course; otherwise whether nothing in the way of kinds
// {0, 1, 2, 3, 12, 13} stands at the emplacement.
bool CoursPlacableSansGenant(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ACours,
                             uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                             TypeDomaine ADomaine);

// The simple obstacles of a course holding the resource alone at the emplacement (the
// subject table's default subject), ACoursAIgnorer left out; ACollectif tells whether a
// resource of several occurrences was over-used without a single culprit. The course is
// made in a transaction that is always rolled back. Empty for an emplacement off the
// cycle, without weeks or without duration.
TCardinalDynArray GenantsSimplesCoursHypothetique(TBaseViVur &ABase,
                                                  const TypeDateEffet &ADateEffet,
                                                  TypeGenreRessource AGenre, uint32_t ARessource,
                                                  const TypePlaceEtDuree &AEmplacement,
                                                  uint32_t ACoursAIgnorer, bool &ACollectif);

// Whether a copy of the model course (subject, alternation, weighting) holding the resource
// at the emplacement meets kinds {2, 4, 5}, the model being the father personalised; true
// too when no copy can be made. False for an emplacement off the grid, without weeks or
// duration, or for model 0. Always rolled back.
bool CoursCopieAvecRessourceEnGenant(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                     TypeGenreRessource AGenre, uint32_t ARessource,
                                     const TypePlaceEtDuree &AEmplacement, uint32_t ACoursModele);

// How long the course can become in its day (AAgrandir) or how short it can get, without
// meeting a course in the way: from its start kept (AGarderDebut) or its end kept; on the
// week-by-week timetable too with ASemaine; a father counts its children's extent unless
// ASansFils. 0 for a missing course.
int32_t DureeLimiteSansGenant(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ACours,
                              TypeDomaine ADomaine, bool AGarderDebut, bool AAgrandir,
                              bool ASemaine, bool ASansFils);

// The simple obstacles of the course at the emplacement, history courses aside, that would
// also stand in the way of a course holding one of the resources at their own place.
TCardinalDynArray
GenantsCommunsAuxRessources(TBaseViVur &ABase, uint32_t ACours, const TypeDateEffet &ADateEffet,
                            std::span<const TypeGenreRessourceEtNumero> ARessources,
                            const TypePlaceEtDuree &AEmplacement);
