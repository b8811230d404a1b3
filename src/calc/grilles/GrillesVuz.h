#pragma once

#include "calc/grilles/InfoCommuneStd.h"
#include "calc/grilles/InfoGrilleStd.h"
#include "school/cours/PlaceEtDuree.h"

#include <QList>

#include <cstdint>
#include <span>

class TBaseViVur;
class TValeursPlacesAssouplies;

// The school grids' shared model: the school's day (places per day, worked days per cycle,
// sequences, half-board), a day and a row as a place of the cycle and back, and the
// questions about courses; with the root of a school grid, its hour lines and its list of
// articles. Derived models (annual, cycle, multi-day, meeting, council) override what is
// left empty here.

struct IInfoCommuneVuz : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B14}")
    virtual TBaseViVur *GetBase() = 0;
};

// A course number with its weeks.
struct TypeCoursEtDomaine {
    uint32_t NumeroCours = 0;
    TypeDomaine Domaine;
    friend bool operator==(const TypeCoursEtDomaine &, const TypeCoursEtDomaine &) = default;
};

struct IInfoCommuneJoursStd : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B15}")
    virtual int32_t JourEtHeureEnPlace(int32_t AJour, TypeHoraire AHeure) = 0;
    virtual bool PlaceEnJoursEtHeure(int32_t APlace, QList<int32_t> &AJours,
                                     TypeHoraire &AHeure) = 0;
    virtual void SetDecalageSequences(TypeHoraire AHoraire) = 0;
    virtual int32_t JourEnJourBase(int32_t AJour) = 0;
    virtual bool AvecDomaineParJour() = 0;
    virtual bool JourEnDate(int32_t AJour, TypeDomaine ADomaine, TDateTime &ADate) = 0;
    virtual bool JourEnJourEtCycle(int32_t AJour, TypeDomaine ADomaine, int32_t &AJourBase,
                                   int32_t &ACycle) = 0;
    virtual bool NoCoursEnPlaceJoursEtDuree(uint32_t ANoCours, TypePlaceEtDuree &APlaceEtDuree,
                                            QList<int32_t> &AJours, TypeHoraire &AHoraireDebut) = 0;
    virtual bool NoCoursEnPlaceJourEtDuree(uint32_t ANoCours, TypePlaceEtDuree &APlaceEtDuree,
                                           int32_t &AJour, int32_t AOption) = 0;
    virtual bool PositionEnPlace(const TypePosition &APosition, int32_t &APlace, int32_t &ADuree,
                                 int32_t &ACouloir) = 0;
    virtual bool PlaceEnPosition(int32_t APlace, int32_t A, int32_t B) = 0;
    virtual void CompleterPosition(int32_t AJour, TypeHoraire AHeure, int32_t A, int32_t B) = 0;
    virtual QList<TypeCoursEtDomaine>
    CoursMarquesEtDomaines(TypeMarquesBloc AMarques, TypeGenreRef AGenre, TypeDomaine ADomaine) = 0;
    virtual bool PositionEnJour(const TypePosition &APosition, int32_t &AJour) = 0;
    virtual int32_t ValeurPosition(const TypePosition &APosition) = 0;
};

class TInfoCommuneJours : public TInfoCommuneSequenceStd, public IInfoCommuneJoursStd {
    TAV_INTERFACES(TInfoCommuneJours, TInfoCommuneSequenceStd, IInfoCommuneJoursStd)
public:
    // From the base's grid parameters: rows per day, places per sequence (0 is refused with
    // EDimensionGrilleIncorrecte), halves when even, worked days; the grids subscribe.
    TInfoCommuneJours(TBaseViVur &ABase, std::span<const TPtr<IInterface>> AGrilles);

    TBaseViVur &Base() const { return FBase; }
    int32_t JoursOuvresParCycle() const { return FJoursOuvresParCycle; }

    // Day and row of a place; true below rows x worked days.
    bool PlaceEnJourEtHeure(int32_t APlace, int32_t &AJour, TypeHoraire &AHeure);

    int32_t JourEtHeureEnPlace(int32_t AJour, TypeHoraire AHeure) override;
    void SetDecalageSequences(TypeHoraire AHoraire) override { SetDecalage(AHoraire); }

protected:
    TBaseViVur &FBase;
    int32_t FJoursOuvresParCycle = 0;
};

class TInfoCommuneVuz : public TInfoCommuneJours, public IInfoCommuneVuz {
    TAV_INTERFACES(TInfoCommuneVuz, TInfoCommuneJours, IInfoCommuneVuz)
public:
    TInfoCommuneVuz(TBaseViVur &ABase, std::span<const TPtr<IInterface>> AGrilles);

    // Sequences counted again from the end of the half-board when the afternoon keeps full
    // hours, else from 0.
    void MettreAJourDecalageSequences();
    TBaseViVur *GetBase() override { return &FBase; }

    bool NoCoursEnPlaceJoursEtDuree(uint32_t ANoCours, TypePlaceEtDuree &APlaceEtDuree,
                                    QList<int32_t> &AJours, TypeHoraire &AHoraireDebut) override;
    bool NoCoursEnPlaceJourEtDuree(uint32_t ANoCours, TypePlaceEtDuree &APlaceEtDuree,
                                   int32_t &AJour, int32_t AOption) override;
    bool PositionEnPlace(const TypePosition &APosition, int32_t &APlace, int32_t &ADuree,
                         int32_t &ACouloir) override;
    bool PlaceEnPosition(int32_t APlace, int32_t A, int32_t B) override;
    void CompleterPosition(int32_t, TypeHoraire, int32_t, int32_t) override {}
    QList<TypeCoursEtDomaine> CoursMarquesEtDomaines(TypeMarquesBloc AMarques, TypeGenreRef AGenre,
                                                     TypeDomaine ADomaine) override;
    bool PositionEnJour(const TypePosition &, int32_t &) override { return false; }
    int32_t ValeurPosition(const TypePosition &) override { return 0; }
    // The base's relaxed values; raises when the calculation objects of the base are not open.
    virtual TValeursPlacesAssouplies *ValeursPlacesAssouplies();
    // Left to the weekly-on-cycle model: false here, both outputs empty.
    virtual bool GetDiagnosticsDeCycle(int32_t ACycle, TypeEnsembleCardinal &A,
                                       TypeEnsembleCardinal &B);
    virtual TypeDomaine DomaineDuJour(TypeDomaine ADomaine, int32_t, TypePlage) { return ADomaine; }
};

// The clock labels and the sequence names of the base. The edits go through the base's
// IServiceLibellesHorairesGrille (EProxyNonRecense_GraveNePasIgnorer without one).
class TInfoCommuneCoursVuz : public TInfoCommuneVuz {
public:
    using TInfoCommuneVuz::TInfoCommuneVuz;
    QString LibelleHoraire(bool AFin, TypeHoraire AHoraire) override;
    QString LibelleSequence(int32_t ANumero, bool AIncomplete) override;
    // The time of day ATexte reads as (the base's duration notation, hours and minutes in
    // place of sequences, whole minutes) becomes the start label of row ANumero, or with
    // AAvecFin its end label; the day's end, which GetInfoHoraire gives as the end of the
    // last row, is read back from there. A text that is no time of day (no duration, below
    // 0h00 or from 24h00 on) changes nothing.
    void SetLibelleHoraire(bool AAvecFin, TypeHoraire ANumero, const QString &ATexte) override;
    void SetLibelleSequence(int32_t ANumero, const QString &ATexte) override;
};

// A column is a day of the cycle.
class TInfoCommuneCoursVuzJoursUniques : public TInfoCommuneCoursVuz {
public:
    using TInfoCommuneCoursVuz::TInfoCommuneCoursVuz;
    bool PlaceEnJoursEtHeure(int32_t APlace, QList<int32_t> &AJours, TypeHoraire &AHeure) override;
    int32_t JourEnJourBase(int32_t AJour) override { return AJour; }
    bool AvecDomaineParJour() override { return false; }
    // The date of the day in the first week of ADomaine.
    bool JourEnDate(int32_t AJour, TypeDomaine ADomaine, TDateTime &ADate) override;
    bool JourEnJourEtCycle(int32_t AJour, TypeDomaine ADomaine, int32_t &AJourBase,
                           int32_t &ACycle) override;
};

class TInfoCommuneVuzEmploi : public TInfoCommuneCoursVuzJoursUniques {
public:
    using TInfoCommuneCoursVuzJoursUniques::TInfoCommuneCoursVuzJoursUniques;
    // The framework's heading, titled with the band taken as a day of the cycle.
    TypeInfoTranche GetInfoTranche(int32_t ATranche) override;
};

// The root of a school grid.
class TInfoGrilleVuz : public TInfoGrilleDim {
public:
    using TInfoGrilleDim::TInfoGrilleDim;
    bool EstVide() { return EstGrilleVide(*this); }
};

// Recesses and half-day or half-board lines from the base of the grid's shared model.
class TInfoGrille_ImplLignesVuz : public TInfoGrille_ImplLignesStd {
public:
    TInfoGrille_ImplLignesVuz(TInfoGrilleDim *ARacine, bool AMontrerPlaceDJAbsence)
        : TInfoGrille_ImplLignesStd(ARacine), FMontrerPlaceDJAbsence(AMontrerPlaceDJAbsence) {}
    TypeEnsembleInteger GetRecreations() override;
    void GetLignesDJ(TypeEnsembleInteger &ATranchesDJ, TypeEnsembleInteger &AHorairesDJ,
                     TypeEnsembleInteger &ATranchesDP, TypeEnsembleInteger &AHorairesDP) override;

private:
    bool FMontrerPlaceDJAbsence;
};

struct IInfoGrilleArticleStd : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B16}")
    virtual bool EstSourceVide() = 0;
    virtual TCardinalDynArray GetArticles() = 0;
    // False, nothing stored, for the same weeks and the same articles in any order.
    virtual bool SetArticleGrille(std::span<const uint32_t> AArticles, TypeDomaine ADomaine) = 0;
};

class TInfoGrille_ImplArticleStd : public TInfoGrille_Impl,
                                   public IInfoGrilleArticleStd,
                                   public IInfoGrilleAvecSource {
    TAV_INTERFACES(TInfoGrille_ImplArticleStd, TInfoGrille_Impl, IInfoGrilleArticleStd,
                   IInfoGrilleAvecSource)
public:
    explicit TInfoGrille_ImplArticleStd(TInfoGrilleDim *ARacine) : TInfoGrille_Impl(ARacine) {}
    bool EstSourceVide() override { return FArticles.isEmpty(); }
    bool EstSourcePrete() override { return !EstSourceVide(); }
    TCardinalDynArray GetArticles() override { return FArticles; }
    bool SetArticleGrille(std::span<const uint32_t> AArticles, TypeDomaine ADomaine) override;

    virtual TypeDomaine GetDomaineConcerne(const TypePosition &APosition);
    virtual TypeDomaine GetDomaineGrille() { return FDomaine; }
    virtual TypeDomaine GetDomaineTranche(int32_t) { return GetDomaineGrille(); }
    virtual QList<int32_t> GetTranchesDomaine() { return {-1}; }

private:
    TCardinalDynArray FArticles;
    TypeDomaine FDomaine;
};

// --- Routines for windows ---

// A block with one of the marks a window acts on (selected, auxiliary, permutable, in the way).
bool AvecBlocsMarques(IInfoCommuneDim &AInfoCommune);
// The courses of genre AGenre whose information carries one of AMarques, ascending.
TypeEnsembleCardinal NumerosCoursMarques(IInfoCommuneDim &AInfoCommune, TypeMarquesBloc AMarques,
                                         TypeGenreRef AGenre);
TPtr<IInfoCommuneVuz> InfoCommuneVuzDeGrille(IInfoGrilleDim &AGrille);
// Nil when the grid's shared model is not a school one.
TBaseViVur *BaseDeGrille(IInfoGrilleDim &AGrille);
