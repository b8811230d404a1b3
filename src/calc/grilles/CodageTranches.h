#pragma once

#include "calc/grille/InfoGrilleDim.h"
#include "calc/grilles/InfoGrilleStd.h"
#include "core/conteneurs/Domaine.h"
#include "core/dates/Times.h"
#include "school/types/RessourceEx.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <span>

class TBaseViVur;

// How the school grids code their bands in 32 bits: a resource (genre in the top 5 bits,
// number in the low 27), a week of the cycle, or a day of a week ((week << 16) + day). The
// framework keeps TypeTrancheGrille for its signed screen index: the unsigned code has a
// name of its own. All bits set is the null band, the whole grid (-1 as a signed band).

using TypeCodeTranche = uint32_t;
constexpr TypeCodeTranche cTrancheNulle = 0xFFFFFFFFu;

struct IInfoCommuneCodageMaster : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B08}")
    virtual TypeCodeTranche RessourceExEnTranche(const TypeRessourceEx &ARessource) = 0;
    virtual TypeRessourceEx TrancheEnRessourceEx(TypeCodeTranche ATranche) = 0;
    virtual QList<TypeCodeTranche> RessourcesExEnTranches(std::span<const TypeRessourceEx> A) = 0;
    virtual TypeRessourceExDynArray TranchesEnRessourcesEx(std::span<const TypeCodeTranche> A) = 0;
};

struct IInfoCommuneCodageCycle : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B09}")
    virtual TypeCodeTranche CycleEnTranche(int32_t ACycle) = 0;
    virtual int32_t TrancheEnCycle(TypeCodeTranche ATranche) = 0;
    virtual QList<TypeCodeTranche> DomaineEnTranches(TypeDomaine ADomaine) = 0;
    virtual TypeDomaine TranchesEnDomaine(std::span<const TypeCodeTranche> ATranches) = 0;
    // Cycles 1 to 62 only; any other band gives the empty domain.
    virtual TypeDomaine TrancheEnDomaine(TypeCodeTranche ATranche) = 0;
};

struct IInfoCommuneCodageCycleEtJour : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B0A}")
    virtual TypeCodeTranche CycleEtJourEnTranche(int32_t ACycle, int32_t AJour) = 0;
    // The band's week alone (empty from week 64 on); the null band: week 1, day 0, empty.
    virtual TypeDomaine TrancheEnCycleEtJour(TypeCodeTranche ATranche, int32_t &ACycle,
                                             int32_t &AJour) = 0;
    virtual TypeDomaine TranchesEnDomaine(std::span<const TypeCodeTranche> ATranches) = 0;
    virtual TypeDomaine TrancheEnDomaine(TypeCodeTranche ATranche) = 0;
};

class TInfoCommune_ImplCodageMaster : public TInfoCommune_Impl, public IInfoCommuneCodageMaster {
    TAV_INTERFACES(TInfoCommune_ImplCodageMaster, TInfoCommune_Impl, IInfoCommuneCodageMaster)
public:
    using TInfoCommune_Impl::TInfoCommune_Impl;
    // A number of 2^27 or more loses its high bits.
    static TypeCodeTranche _RessourceExEnTranche(const TypeRessourceEx &ARessource);
    static TypeRessourceEx _TrancheEnRessourceEx(TypeCodeTranche ATranche);

    TypeCodeTranche RessourceExEnTranche(const TypeRessourceEx &ARessource) override {
        return _RessourceExEnTranche(ARessource);
    }
    TypeRessourceEx TrancheEnRessourceEx(TypeCodeTranche ATranche) override {
        return _TrancheEnRessourceEx(ATranche);
    }
    QList<TypeCodeTranche> RessourcesExEnTranches(std::span<const TypeRessourceEx> A) override;
    TypeRessourceExDynArray TranchesEnRessourcesEx(std::span<const TypeCodeTranche> A) override;
};

class TInfoCommune_ImplCodageCycle : public TInfoCommune_Impl, public IInfoCommuneCodageCycle {
    TAV_INTERFACES(TInfoCommune_ImplCodageCycle, TInfoCommune_Impl, IInfoCommuneCodageCycle)
public:
    using TInfoCommune_Impl::TInfoCommune_Impl;
    static TypeCodeTranche _CycleEnTranche(int32_t ACycle) { return TypeCodeTranche(ACycle); }
    static int32_t _TrancheEnCycle(TypeCodeTranche ATranche) { return int32_t(ATranche); }

    TypeCodeTranche CycleEnTranche(int32_t ACycle) override { return _CycleEnTranche(ACycle); }
    int32_t TrancheEnCycle(TypeCodeTranche ATranche) override { return _TrancheEnCycle(ATranche); }
    QList<TypeCodeTranche> DomaineEnTranches(TypeDomaine ADomaine) override;
    TypeDomaine TranchesEnDomaine(std::span<const TypeCodeTranche> ATranches) override;
    TypeDomaine TrancheEnDomaine(TypeCodeTranche ATranche) override;
};

class TInfoCommune_ImplCodageCycleEtJour : public TInfoCommune_Impl,
                                           public IInfoCommuneCodageCycleEtJour {
    TAV_INTERFACES(TInfoCommune_ImplCodageCycleEtJour, TInfoCommune_Impl,
                   IInfoCommuneCodageCycleEtJour)
public:
    using TInfoCommune_Impl::TInfoCommune_Impl;
    static TypeCodeTranche _CycleEtJourEnTranche(int32_t ACycle, int32_t AJour);
    static TypeDomaine _TrancheEnCycleEtJour(TypeCodeTranche ATranche, int32_t &ACycle,
                                             int32_t &AJour);

    TypeCodeTranche CycleEtJourEnTranche(int32_t ACycle, int32_t AJour) override {
        return _CycleEtJourEnTranche(ACycle, AJour);
    }
    TypeDomaine TrancheEnCycleEtJour(TypeCodeTranche ATranche, int32_t &ACycle,
                                     int32_t &AJour) override {
        return _TrancheEnCycleEtJour(ATranche, ACycle, AJour);
    }
    TypeDomaine TranchesEnDomaine(std::span<const TypeCodeTranche> ATranches) override;
    TypeDomaine TrancheEnDomaine(TypeCodeTranche ATranche) override;
    // The bands of the days from ADateDebut to ADateFin (whole days) that lie in the year and
    // have a week, in date order.
    QList<TypeCodeTranche> DatesTimesEnTranches(TBaseViVur &ABase, TDateTime ADateDebut,
                                                TDateTime ADateFin);
    // The bands of the list, in order, whose week is valid and whose day is AJour.
    QList<TypeCodeTranche> TranchesDuJour(std::span<const TypeCodeTranche> ATranches,
                                          int32_t AJour);
};

// A grid whose bands are resources: the resource of a band is the one it codes, whatever
// the holder lists.
class TRessourcesGrilleMultiEnTranche : public TRessourcesGrilleMulti {
public:
    using TRessourcesGrilleMulti::TRessourcesGrilleMulti;
    TypeRessourceEx PourTranche(int32_t ATranche) const override;
};

// --- Weekly days and the days of the cycle ---

enum TypeInfoJourCycle : uint8_t { IJC_Ferie, IJC_HorsCycle };
using TypeInfosJourCycle = TEnsembleDe<TypeInfoJourCycle, IJC_Ferie, IJC_HorsCycle>;

// One column of a weekly grid: its date, its rank in the week, its week and its day of the
// cycle as the base stores it (none when outside the cycle). The school tables already
// name their cycle-day row TypeJourDeCycle: this one has a name of its own.
struct TypeJourDeCycleGrille {
    TDateTime Date = 0.0;
    int32_t IndiceHebdo = 0;
    int32_t Cycle = 0;
    int32_t Indice = 0;
    TypeInfosJourCycle Infos;

    bool EstFerie() const { return Infos.Contient(IJC_Ferie); }
    bool EstHorsCycle() const { return Infos.Contient(IJC_HorsCycle); }
    bool EstFerieOuHorsCycle() const { return EstFerie() || EstHorsCycle(); }
};
// The position of an entry is the weekly day of the grid's columns; entries ascend by week.
using TypeJoursDeCycleGrille = QList<TypeJourDeCycleGrille>;

struct IInfoCommuneCorrespondanceJourHebdoEnJourDeCycle : IInterface {
    TAV_GUID("{9E4C1B20-7A3D-4F58-B6E2-1D0C5A8F3B0B}")
    virtual bool GetTypeJourDeCycle(int32_t AJourHebdo, TypeJourDeCycleGrille &AJourDeCycle,
                                    bool ASansLesHorsCycle) = 0;
    // [0] and false when no column shows that cycle day.
    virtual bool GetJoursHebdoDeJourCycle(int32_t AJourCycle, QList<int32_t> &AJours) = 0;
    virtual bool GetJoursCycleDeCycle(int32_t ACycle, TypeJoursDeCycleGrille &AJoursDeCycle) = 0;
    virtual QList<int32_t> FiltreJoursHebdoDuCycle(std::span<const int32_t> AJoursHebdo,
                                                   int32_t ACycle) = 0;
    virtual bool JourHebdoDeJoursHebdoPourCycle(std::span<const int32_t> AJoursHebdo,
                                                int32_t ACycle, int32_t &AJour) = 0;
    virtual bool EstJourCycleDeCycleDansJoursHebdo(int32_t AJourCycle, int32_t ACycle,
                                                   int32_t &AJourHebdo) = 0;
    virtual QList<int32_t> GetJoursHebdo(bool ASansLesHorsCycle) = 0;
};

class TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle
    : public TInfoCommune_Impl,
      public IInfoCommuneCorrespondanceJourHebdoEnJourDeCycle {
    TAV_INTERFACES(TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle, TInfoCommune_Impl,
                   IInfoCommuneCorrespondanceJourHebdoEnJourDeCycle)
public:
    TInfoCommune_ImplCorrespondanceJourHebdoEnJourDeCycle(TInfoCommuneDim *ARacine,
                                                          TBaseViVur *ABase,
                                                          const TypeJoursDeCycleGrille &AJours)
        : TInfoCommune_Impl(ARacine), FBase(ABase), FJoursDeCycle(AJours) {}

    bool GetTypeJourDeCycle(int32_t AJourHebdo, TypeJourDeCycleGrille &AJourDeCycle,
                            bool ASansLesHorsCycle) override;
    bool GetJoursHebdoDeJourCycle(int32_t AJourCycle, QList<int32_t> &AJours) override;
    bool GetJoursCycleDeCycle(int32_t ACycle, TypeJoursDeCycleGrille &AJoursDeCycle) override;
    QList<int32_t> FiltreJoursHebdoDuCycle(std::span<const int32_t> AJoursHebdo,
                                           int32_t ACycle) override;
    bool JourHebdoDeJoursHebdoPourCycle(std::span<const int32_t> AJoursHebdo, int32_t ACycle,
                                        int32_t &AJour) override;
    bool EstJourCycleDeCycleDansJoursHebdo(int32_t AJourCycle, int32_t ACycle,
                                           int32_t &AJourHebdo) override;
    QList<int32_t> GetJoursHebdo(bool ASansLesHorsCycle) override;

    // True when the array is not the one already held (identity, not content).
    bool SetJoursDeCycle(const TypeJoursDeCycleGrille &AJours);
    // The column title: day name and " dd/mm", then "(label)" of the cycle day unless the
    // day is outside the cycle; today's column is bold. Outside the columns: empty texts.
    void GetTexteCourtLong(int32_t AJourHebdo, QString &ATexteCourt, QString &ATexteLong,
                           TypeStylesPolice &AStyle);
    // The base's cycle day of each entry inside the cycle whose weekly day is listed.
    static QList<int32_t>
    JoursHebdoDeJoursCycleEnJoursBase(std::span<const int32_t> AJoursHebdo,
                                      const TypeJoursDeCycleGrille &AJoursDeCycle);

private:
    bool DuCycle(int32_t AJourHebdo, int32_t ACycle) const;

    TBaseViVur *FBase;
    // Shared with the common model that made it.
    TypeJoursDeCycleGrille FJoursDeCycle;
};
