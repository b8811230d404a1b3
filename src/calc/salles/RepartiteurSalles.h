#pragma once

// The room distributor: gives the course-resource relations that ask for any room of a room
// group concrete members of the group. The relations are cut into clusters that overlap in
// time, each cluster is packed into lanes (one per simultaneous occupation of the group),
// each lane gets a member, and the whole result goes to the course service as one resource
// substitution. Runs on the calling thread.

#include "calc/contrats/SubstitutionRessources.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "core/socle/Exceptions.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/types/DateEffet.h"

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class TBaseViVur;
class TLogger;
struct IProgressable;
enum class TypeGenreRessource : uint8_t;

// How a cluster was solved (bit n = value n).
enum TypeValeurConditionLot : uint8_t {
    cLotNonResolu,
    cLotResoluIsole,
    cLotResoluReaffecte,
    cLotResoluFractionne,
    cLotResoluFracVar,
    cLotResoluFracNonAff,
    cLotResoluFracCal1,
    cLotResoluFracCal2,
    cLotResoluFracCal3,
    cLotResoluFracCal4,
    cLotResoluFracCal5,
    cLotNonResoluEtrange
};
using TypeConditionLot = TEnsembleDe<TypeValeurConditionLot, cLotNonResolu, cLotNonResoluEtrange>;

enum TypeVarianteTestable : uint8_t {
    cVarianteReaffecter,
    cVarianteFractionnerVar,
    cVarianteFractionnerFixe,
    cVarianteSousGroupeAvantGroupe
};
using TypeVariantesTestables =
    TEnsembleDe<TypeVarianteTestable, cVarianteReaffecter, cVarianteSousGroupeAvantGroupe>;

// One relation as the distributor sees it.
struct TypeRcr {
    uint32_t Num = 0;
    // The course's place, duration and fortnight; its domain is relation weeks x course
    // weeks x the domain given at creation.
    TypePlaceEtDuree Pos;
    // The member of the group holding the relation's resource; 0 while it asks for the group.
    uint32_t SalleAffectee = 0;
    uint32_t NumeroCal = 0;
    bool Fractionnable = false;

    // A missing relation raises the table's missing-article exception.
    static TypeRcr Create(const TBaseViVur &ABase, uint32_t ANumeroRcr, uint32_t AGroupe,
                          TypeDomaine ADomaine);
    // "RCR %u: cours %u, %s %u (%s) %s %s".
    QString ToString(const TBaseViVur &ABase, uint32_t AGroupe) const;
};

// The result for one cluster.
struct TypeSolutionLot {
    // Each lane lists relation numbers.
    QList<TypeListeCardinal> Couloirs;
    TypeConditionLot Condition;
    TypeDomaine DomaineResolu;
    TypeEnsembleCardinal CoursFractionnes;

    // The smallest place of the courses of all the cluster's relations, and the smallest
    // relation number in ARcrMin.
    uint32_t PlaceMinimale(const TBaseViVur &ABase, uint32_t &ARcrMin) const;
    // Lane after lane.
    TypeListeCardinal ToutesRcrs() const;
    // "Résolu. " or "Échec. " then the letters of the values present.
    QString StrCondition() const;
};

// Ends the relation search at once with the first working list found when nothing else had
// to be taken back.
class EReaffAnticipee : public EAbort {
public:
    explicit EReaffAnticipee(const TypeListeCardinal &AReaff);
    QString ClassName() const override { return QStringLiteral("EReaffAnticipee"); }
    TypeListeCardinal ReaffAnticipee;
};

// The lists of relations to take back; Tronquee when the entry cap cut the combination.
struct TypeRcrsReaffectables {
    QList<TypeListeCardinal> Entrees;
    bool Tronquee = false;
};

class TRepartiteurSalles {
public:
    // Above this many entries the relation search stops combining and says it was cut.
    static constexpr int32_t cMaxEntreesRcrsReaffectables = 2000;

    // Which courses of a cluster a split attempt may cut: those still asking for the group,
    // those of the calendar of rank 1 to 5, the fractionable ones; every course when empty.
    enum TypeValeurStrategieFrac : uint8_t {
        cSeulementNonAffectes,
        cSeulementCal1,
        cSeulementCal2,
        cSeulementCal3,
        cSeulementCal4,
        cSeulementCal5,
        cSeulementVariables
    };
    using TypeStrategieFrac =
        TEnsembleDe<TypeValeurStrategieFrac, cSeulementNonAffectes, cSeulementVariables>;

    TRepartiteurSalles(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                       TypeGenreRessource AGenreRef);
    ~TRepartiteurSalles();
    TRepartiteurSalles(const TRepartiteurSalles &) = delete;
    TRepartiteurSalles &operator=(const TRepartiteurSalles &) = delete;

    // A non-empty name is looked up in the logger registry; none found leaves no logger.
    void SetLogger(const QString &ALogger);
    void SetProgress(IProgressable *AProgress) { FProgress = AProgress; }
    void InhiberTrace(bool AInhiber);
    // Through the progress object's wait when it offers one, else its title.
    void WithWait(const QString &AMsg, const std::function<void()> &AProc);
    void SetLimiteBackTrack(int32_t ALimite) { FLimiteBackTrack = ALimite; }
    int32_t LimiteBackTrack() const { return FLimiteBackTrack; }

    // EArgumentException for a group of fewer than two occurrences, an empty domain, or
    // calendars whose periods cover the domain differently; after a refusal every later
    // distribution raises the same refusal.
    void Configurer(uint32_t AGroupe, int32_t ANbOccsGroupe, TypeDomaine ADomaine,
                    std::span<const uint32_t> ACalendriers);
    void ExclureCours(std::span<const uint32_t> ACours) { FCoursExclus.Add(ACours); }
    void NePlusExclureCours(std::span<const uint32_t> ACours) { FCoursExclus.Remove(ACours); }
    const TypeEnsembleCardinal &CoursExclus() const { return FCoursExclus; }

    uint32_t Groupe() const { return FGroupe; }
    int32_t NbOccsGroupe() const { return FNbOccsGroupe; }
    TypeDomaine Domaine() const { return FDomaine; }
    const TCardinalDynArray &Calendriers() const { return FCalendriers; }
    const TypeEnsembleCardinal &LotsDesCours() const { return FLotsDesCours; }

    // --- derived notions ---
    // 0 for the group itself; the room when its group is the distributed one; otherwise the
    // sub-group of the group that holds it.
    uint32_t MembreDeSalle(uint32_t ASalle) const;
    int32_t OccurrencesDeSalle(uint32_t ASalle) const;
    bool EstRcrExclue(uint32_t ANumeroRcr) const;
    // 2: not concerned; 0: to assign; 1: assigned.
    int32_t Affectabilite(uint32_t ANumeroRcr) const;

    // --- gathering and clusters ---
    bool IncoherenceRcrsExclues() const;
    QList<TypeRcr> RepererRcrs() const;
    // The clusters, as sets of positions in AToutesRcrs.
    QList<TypeEnsembleInteger> FiltrerLots(std::span<const TypeRcr> AToutesRcrs,
                                           bool ARetournerExclus) const;
    // Distinct, ascending.
    TCardinalDynArray CoursDeRcrs(std::span<const uint32_t> ARcrs) const;
    TCardinalDynArray RcrsDeCours(std::span<const uint32_t> ACours) const;
    QString StrSolution(const TypeSolutionLot &ASolution, bool ADetailler) const;

    // --- solving and assignment ---
    QList<TypeSolutionLot> ResoudreEnLots(const QList<TypeRcr> &AToutesRcrs,
                                          TypeVariantesTestables AVariantes);
    // The lanes as positions in AToutesRcrs; empty when the cluster does not fit. In
    // ARcrsReaffectables 0 stands for every relation.
    QList<TypeListeInteger> ResoudreLot(std::span<const int32_t> ALot,
                                        const QList<TypeRcr> &AToutesRcrs,
                                        std::span<const uint32_t> ARcrsReaffectables,
                                        int32_t ALimiteBackTrack, bool AProgressionInhibee);
    // A simulation, always rolled back: the candidate courses of the strategy (received in
    // AFractionnables) are cut by calendar period and the clusters of the cluster's courses
    // solved again. With AAvecDetails, ASolutions holds those results in the relations before
    // the cut (0 where none matches).
    TypeConditionLot ResoudreEnLotsFractionnes(std::span<const uint32_t> ACoursDeLotAnnuel,
                                               TypeStrategieFrac AStrategie,
                                               const QList<TypeRcr> &AParmiRcrs,
                                               TypeEnsembleCardinal &AFractionnables,
                                               bool AReaffectable, bool AAvecDetails,
                                               QList<TypeSolutionLot> &ASolutions);
    // Cuts the courses of ADontFractionnables at every open period inside the domain,
    // calendar by calendar; the new pieces join ADontFractionnables. The result maps every
    // course, old or new, to the course it was cut from (an old course to itself).
    QMap<uint32_t, uint32_t> Saucissonner(std::span<const uint32_t> ACours,
                                          TypeEnsembleCardinal &ADontFractionnables);
    // The relations left without a room.
    TypeListeCardinal Affecter(QList<TypeSolutionLot> &ASolution,
                               std::span<const uint32_t> AParmiSalles,
                               TSubstitutionRessources &ASubstitution);
    // The applied substitution, or nothing when no relation was substituted.
    std::unique_ptr<TSubstitutionRessources> RepartirCreerSubst(
        std::span<const uint32_t> ASallesPrioritaires, TypeVariantesTestables AVariantes,
        std::span<const uint32_t> AJusteLotsDesCours, QList<TypeSolutionLot> &AEchecs);
    bool Repartir(std::span<const uint32_t> ASallesPrioritaires, TypeVariantesTestables AVariantes,
                  std::span<const uint32_t> AJusteLotsDesCours, QList<TypeSolutionLot> &AEchecs);

    // --- reassignment search ---
    // The smallest sets of members (among AParmiSalles, else the group's) whose relations,
    // made free, let the cluster fit; at most ANbMaxCombinaisons combinations per size.
    // EAbort on interruption; EArgumentException for a relation foreign to the group.
    QList<TypeListeCardinal> ChercherSallesReaffectables(std::span<const uint32_t> ARcrsLot,
                                                         int32_t ANbMaxCombinaisons,
                                                         std::span<const uint32_t> AParmiSalles);
    // For the members of ASallesRestantes in order, the smallest sets of their relations to
    // take back, combined across members; empty on interruption.
    TypeRcrsReaffectables ChercherRcrsReaffectables(std::span<const uint32_t> ARcrsLot,
                                                    int32_t ANbMaxCombinaisons,
                                                    const TypeListeCardinal &ASallesRestantes,
                                                    bool AArretPremiereSolution);

    // The trace text of the last run when tracing went to a logger of the registry.
    TLogger *Logger() const { return FLogger; }

private:
    bool EstInterrompu() const;
    void Trace(const QString &ALigne) const;
    QString TexteLot(std::span<const int32_t> ALot, const QList<TypeRcr> &AToutesRcrs) const;
    uint32_t MeilleureSalle(const TypeListeCardinal &ACouloir,
                            const TCardinalDynArray &ACandidates) const;
    uint32_t MeilleureSalle_Preferee(const TypeListeCardinal &ACouloir,
                                     const TCardinalDynArray &ACandidates) const;
    // The candidate the other pieces of the lane's courses (same course identifier and
    // calendar, weeks apart) hold on the most weeks; 0 when none holds one.
    // The first candidate a course of the earliest course's resources, placed on that day
    // over its first place, holds on common weeks; 0 when a recess lies at that place.
    uint32_t MeilleureSalle_Contigue(const TypeListeCardinal &ACouloir,
                                     const TCardinalDynArray &ACandidates) const;
    uint32_t MeilleureSalle_Calendrier(const TypeListeCardinal &ACouloir,
                                       const TCardinalDynArray &ACandidates,
                                       bool ANonFractionnablesSeuls) const;
    uint32_t SalleFixe(const TypeListeCardinal &ACouloir) const;
    // For each course, the piece that still goes beyond the period after the cut; 0 when
    // nothing was cut.
    TCardinalDynArray CouperALaPeriode(const TCardinalDynArray &ACours, TypeDomaine APeriode);
    void EssayerFractionnements(TypeSolutionLot &ASolution, const QList<TypeRcr> &AToutesRcrs,
                                TypeVariantesTestables AVariantes);
    bool PasseStrategie(const TypeRcr &ARcr, TypeStrategieFrac AStrategie) const;
    // The gathered form of the relations: placed courses that are not fathers.
    QList<TypeRcr> RcrsRetenues(std::span<const uint32_t> ARcrs) const;
    QList<TypeRcr> RcrsDuLot(std::span<const uint32_t> ARcrsLot) const;
    TypeListeCardinal RcrsDuMembre(const QList<TypeRcr> &ALot, uint32_t AMembre) const;
    bool EssaiReaffectation(const QList<TypeRcr> &ALot, const TypeListeCardinal &AReaffectables,
                            int32_t ATaille);
    void RcrsReaffectablesDepuis(const QList<TypeRcr> &ALot, int32_t ANbMax,
                                 const TypeListeCardinal &AMembres, int32_t AIndice,
                                 const TypeListeCardinal &ADejaChoisies, bool AArret,
                                 TypeRcrsReaffectables &AResultat);

    TBaseViVur *FBase;
    TypeDateEffet FDateEffet;
    TypeGenreRessource FGenreRef;
    TLogger *FLogger = nullptr;
    QString FNomLogger;
    IProgressable *FProgress = nullptr;
    QString FOldLogger;
    uint32_t FGroupe = 0;
    int32_t FNbOccsGroupe = 0;
    TypeDomaine FDomaine;
    TCardinalDynArray FCalendriers;
    TypeEnsembleCardinal FLotsDesCours;
    int32_t FLimiteBackTrack = 200;
    TypeEnsembleCardinal FCoursExclus;
    // The refusal of the last Configurer, raised again by any later distribution.
    QString FRefusConfiguration;
    bool FConfigure = false;
};
