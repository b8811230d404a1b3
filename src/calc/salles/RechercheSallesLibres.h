#pragma once

// The free-room search of the annual timetable: at which places of the week a course of a
// given duration could start, in which rooms, over the weeks searched, week A and week B
// apart. The result is kept per place as lists of room ranks (a room with several free
// occurrences listed that many times), from which the week grid and the room list of one
// cell are built for the window.

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/cours/EtatCours.h"
#include "school/types/DateEffet.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenrePeriode.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class TBaseViVur;
class TDiagnostics;
class TTavAnnuel;

struct TypeInfo_SallesLibre {
    uint32_t NumeroSalle = 0;
    // The room's name, then " (group)" when it belongs to a group.
    QString NomSalle;
    int32_t Effectif = 0;
    // A site is searched and the room is on another.
    bool Rouge = false;
};
using TypeInfosListe_SallesLibres = QList<TypeInfo_SallesLibre>;

// 0: a course can start here in Nombre rooms; 1: no start, inside a course started earlier
// the same day; 2: nothing; 3 and 4: 0 and 1 with a soft diagnostic (placement only).
struct TypeEtatSallesLibres {
    uint8_t Etat = 2;
    uint32_t Nombre = 0;
};
struct TypeCelluleSallesLibres {
    TypeEtatSallesLibres Moities[2];
};
// Days, each of the places of the day.
using TypeInfosGrille_SallesLibres = QList<QList<TypeCelluleSallesLibres>>;

class TInfosGrille_SallesLibres {
public:
    explicit TInfosGrille_SallesLibres(TypeInfosGrille_SallesLibres AGrille)
        : FGrille(std::move(AGrille)) {}
    // Week A or B reads its half, SemaineAB the week-A half; SemaineQ and any cell out of
    // the grid answer state 2, count 0.
    TypeEtatSallesLibres Cellule(int32_t AJour, int32_t APlace, TypeGenrePeriode AGenre) const;

private:
    TypeInfosGrille_SallesLibres FGrille;
};

class TInfoListeSalles {
public:
    explicit TInfoListeSalles(TypeInfosListe_SallesLibres AListe) : FListe(std::move(AListe)) {}
    int32_t Nombre() const { return int32_t(FListe.size()); }
    int32_t NombreLignesDeSalle(uint32_t ASalle) const;
    bool Contient(uint32_t ASalle) const { return NombreLignesDeSalle(ASalle) > 0; }
    // 1-based.
    uint32_t NumeroSalle(int32_t ALigne) const { return Ligne(ALigne).NumeroSalle; }
    const TypeInfo_SallesLibre &Ligne(int32_t ALigne) const { return FListe.at(ALigne - 1); }

private:
    TypeInfosListe_SallesLibres FListe;
};

// Where the candidate rooms come from.
enum TypeSourceSalles : uint8_t { cSallesSelectionnees, cSallesExtraites, cToutesLesSalles };

class TRechercheSalleLibre {
public:
    TRechercheSalleLibre(TBaseViVur &ABase, const TypeDateEffet &ADateEffet);
    virtual ~TRechercheSalleLibre();
    TRechercheSalleLibre(const TRechercheSalleLibre &) = delete;
    TRechercheSalleLibre &operator=(const TRechercheSalleLibre &) = delete;

    // 0 accepts any capacity.
    void SetCapacite(int32_t ACapacite) { FCapacite = ACapacite; }
    void SetSource(TypeSourceSalles ASource) { FSource = ASource; }
    // The rooms selected in the room list, for the source of the selected rooms.
    void SetSelection(std::function<TCardinalDynArray()> ASelection) {
        FSelection = std::move(ASelection);
    }
    void SetDuree(uint32_t ADuree) { FDuree = ADuree; }
    // SemaineAB: both halves must be free; SemaineQ: each half on its own.
    void SetGenrePeriode(TypeGenrePeriode AGenre) { FGenrePeriode = AGenre; }
    void SetDomaine(TypeDomaine ADomaine) { FDomaine = ADomaine; }
    void SetSite(uint32_t ASite) { FSite = ASite; }

    void Vider();
    virtual void Rechercher() = 0;
    virtual TypeInfosGrille_SallesLibres RemplirGrille() const;
    TypeInfosListe_SallesLibres ListeSallesLibres(int32_t AJour, int32_t APlace,
                                                  TypeGenrePeriode AGenre) const;
    bool AUneSolution() const;
    // In the room table's order, the reserved room left out, each passing the capacity test.
    TCardinalDynArray SallesCandidates() const;
    // The ranks listed at a place for a half (0: week A).
    const TCardinalDynArray &Liste(int32_t AMoitie, uint32_t APlace) const {
        return FListes[AMoitie][APlace];
    }

protected:
    bool CapaciteSuffisante(uint32_t ASalle) const;
    // Lays the course at the place for the weeks (keeping its lock), then adds the rooms for
    // those weeks; whatever comes of it, the course is given AVerrou. On success every
    // room's top group is marked extracted and, unless the base was created from the
    // national administration's import, the course loses its links to national teaching
    // services. True on success; refusals and exceptions of the services reach the caller.
    bool PlacerCoursAvecSalles(uint32_t ACours, std::span<const uint32_t> ASalles, uint32_t APlace,
                               TypeGenrePeriode AGenre, TypeDomaine ASemaines, TypeVerrou AVerrou);
    // The weeks of a half: the searched weeks of frequency A or B.
    TypeDomaine SemainesDeMoitie(int32_t AMoitie) const;

    TBaseViVur &FBase;
    TypeDateEffet FDateEffet;
    int32_t FCapacite = 0;
    TypeSourceSalles FSource = cToutesLesSalles;
    std::function<TCardinalDynArray()> FSelection;
    uint32_t FDuree = 1;
    TypeGenrePeriode FGenrePeriode = TypeGenrePeriode::SemaineAB;
    TypeDomaine FDomaine;
    uint32_t FSite = 0;
    uint32_t FPlacesParJour;
    uint32_t FPlacesParCycle;
    std::vector<TCardinalDynArray> FListes[2];
    // The lists of a search as they fill, kept from one search to the next with their room.
    std::vector<std::vector<uint32_t>> FTampons[2];
};

// The search for a room to book, with no course yet.
class TReservationSalle : public TRechercheSalleLibre {
public:
    using TRechercheSalleLibre::TRechercheSalleLibre;
    void Rechercher() override;
    // What occupies the room over the weeks: counts of occurrences in use for a room of
    // several, the course number otherwise, availability flags in bits 24-30.
    virtual std::unique_ptr<TTavAnnuel> CreerOccupation(uint32_t ASalle, TypeDomaine ADomaine) = 0;
    // For a room of one occurrence, the same occupation as week masks per place of the
    // cycle (the weeks a course holds it, the weeks it is unavailable); false to have it
    // read from CreerOccupation.
    virtual bool MasquesOccupation(uint32_t ASalle, TypeDomaine ADomaine,
                                   std::vector<uint64_t> &APris, std::vector<uint64_t> &ABloque) {
        (void)ASalle, (void)ADomaine, (void)APris, (void)ABloque;
        return false;
    }
};

// The occupation read from the base's courses and availability rows; the trial of a
// booking of the chosen rooms as a new course.
class TReservationSalleAnnuelle : public TReservationSalle {
public:
    using TReservationSalle::TReservationSalle;
    std::unique_ptr<TTavAnnuel> CreerOccupation(uint32_t ASalle, TypeDomaine ADomaine) override;
    // Read from the room's course relations and availability rows as the annual table reads
    // them, without making one.
    bool MasquesOccupation(uint32_t ASalle, TypeDomaine ADomaine, std::vector<uint64_t> &APris,
                           std::vector<uint64_t> &ABloque) override;

    // The calendar a booked course is made in: the window's current one.
    void SetCalendrier(uint32_t ACalendrier) { FCalendrier = ACalendrier; }
    // Makes the course of the booking and asks what laying it at the cell would do, inside a
    // transaction that is rolled back whatever happens (an exception of the course service
    // goes on after it). True when there is something to warn about (Drapeaux); false
    // without warning when the service made no course.
    bool VerifierReservation(std::span<const uint32_t> ASalles, uint32_t AMatiere, int32_t AJour,
                             int32_t APlace, TypeGenrePeriode AGenre);
    // Makes the course of the booking and lays it at the cell, locked as the manual-placement
    // preference asks, inside a course operation of the connected user; the number of the
    // course made, 0 when the service made none.
    uint32_t Reserver(std::span<const uint32_t> ASalles, uint32_t AMatiere, int32_t AJour,
                      int32_t APlace, TypeGenrePeriode AGenre);
    // Of the last check: cDrapeauSuppressionSemaines, cDrapeauPeriodesPartielles.
    uint8_t Drapeaux() const { return FDrapeaux; }
    static constexpr uint8_t cDrapeauSuppressionSemaines = 1;
    static constexpr uint8_t cDrapeauPeriodesPartielles = 2;
    // The lines of the last check's warnings, joined by line breaks.
    QString TexteAvertissement() const;

private:
    uint32_t CreerCoursDeReservation(std::span<const uint32_t> ASalles, uint32_t AMatiere,
                                     TypeGenrePeriode AGenre);

    uint32_t FCalendrier = 0;
    uint8_t FDrapeaux = 0;
};

// The free-room search for a course already made: whether its rooms may be searched for,
// the course's duration, week kind, place, weeks and site the search then uses, and the
// places it could be moved to with one more room.
class TPlacementSalleAnnuelle : public TRechercheSalleLibre {
public:
    TPlacementSalleAnnuelle(TBaseViVur &ABase, const TypeDateEffet &ADateEffet);
    ~TPlacementSalleAnnuelle() override;

    static constexpr uint8_t cStatutSansCours = 1;
    static constexpr uint8_t cStatutComplexeOuVerrouille = 2;
    static constexpr uint8_t cStatutNonFractionnable = 3;
    static constexpr uint8_t cStatutPeriodeCloturee = 4;

    // The status first; the course's values are kept only when it is 0.
    void DefinirCours(uint32_t ACours);
    // 0 when the course can be searched for; the first refusal of the order 1, 4, 2, 3.
    uint8_t StatutCours() const { return FStatut; }
    bool AUnStatut() const { return FStatut != 0; }
    QString TexteStatut() const;

    uint32_t Cours() const { return FCours; }
    uint32_t Duree() const { return FDuree; }
    uint32_t Place() const { return FPlace; }
    TypeGenrePeriode GenrePeriode() const { return FGenrePeriode; }
    // The course's weeks of the selected periods within its potential weeks.
    TypeDomaine Domaine() const { return FDomaine; }
    uint32_t Site() const { return FSite; }

    // Per place, the candidate rooms the course could start there with, over the weeks of
    // each half: the course's possible places with the soft diagnostics tolerated, and with
    // the room added; a room the course already holds there is not offered, and the rooms of
    // a group the course holds move with it. Nothing without a defined course. Needs the
    // base's constraint sets open.
    void Rechercher() override;
    // States 3 and 4 where the course's own evaluation of the last search finds a soft
    // diagnostic at the start.
    TypeInfosGrille_SallesLibres RemplirGrille() const override;
    // The diagnostics tolerated by the search, shown as soft states on the grid.
    static const TypeDiagnostics &DiagnosticsSouples();

    // What laying the course with the rooms at the cell would do, inside a transaction that
    // is rolled back whatever happens: true when there is something to warn about
    // (Drapeaux); false without a defined course.
    bool VerifierPlacement(std::span<const uint32_t> ASalles, int32_t AJour, int32_t APlace,
                           TypeGenrePeriode AGenre);
    // Moves the course to the cell with the rooms added; an imposed course stays imposed,
    // otherwise the manual-placement preference decides its lock. False without a defined
    // course or when the placement or the rooms are refused.
    bool PlacerCours(std::span<const uint32_t> ASalles, int32_t AJour, int32_t APlace,
                     TypeGenrePeriode AGenre);
    // Of the last check: held on part of its weeks only; week-by-week changes deleted.
    uint8_t Drapeaux() const { return FDrapeaux; }
    static constexpr uint8_t cDrapeauPeriodesPartielles = 1;
    static constexpr uint8_t cDrapeauSuppressionSemaines = 2;
    QString TexteAvertissement() const;

private:
    uint8_t Statut(uint32_t ACours) const;

    uint8_t FDrapeaux = 0;
    uint8_t FStatut = cStatutSansCours;
    uint32_t FCours = 0;
    uint32_t FPlace = 0;
    // The course's diagnostics per start, over the selected periods' weeks: made by the
    // first search, refilled by each.
    std::unique_ptr<TDiagnostics> FDiagnostics;
};
