#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/notation/OrigineCreationPeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/DatePeriode.h"
#include "school/types/PeriodeDeNotation.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

// A span of the school year over which marks and report cards are computed.
struct TypePeriodeNotation {
    uint32_t Ident;
    TypeOrigineCreationPeriodeNotation OrigineCreation;
    QString Libelle; // unique
    QString Abreviation;
    TypePeriodeDeNotation InfosPeriodeNotation;
    bool Modifiable;
    // For a period that is not official; 0 stands for the year's first and last dates.
    TDateTime DateDebut;
    TDateTime DateFin;
    bool PublicationWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePeriodeNotation, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Abreviation),
                             TAV_CHAMP(InfosPeriodeNotation), TAV_CHAMP(Modifiable),
                             TAV_CHAMP_DATE(DateDebut), TAV_CHAMP_DATE(DateFin),
                             TAV_CHAMP(PublicationWeb))

// One past the official slots: a period that holds none.
inline constexpr TypePeriodeNotationOfficielle AucunePeriodeOfficielle =
    TypePeriodeNotationOfficielle(PeriodeContinue + 1);
inline constexpr int NombrePeriodesOfficielles = PeriodeContinue + 1;

// A span over which marks are computed, as the mark queries take it.
struct TypeIntervalleNotation {
    // 1 the whole year, 2 an official period, 3 explicit dates, 4 another period.
    uint8_t Genre = 0;
    uint32_t NumeroPeriode = 0;
    TypePeriodeDeNotation InfosPeriodeNotation{};
    TDateTime DateDebut = 0.0;
    TDateTime DateFin = 0.0;
};
// The same value under the name its later readers use.
using TypeFiltrePeriodeNotation = TypeIntervalleNotation;

class TXiPeriodeNotation_Base : public TXiClientServeur<TypePeriodeNotation> {
    TAV_CLASSE_XI(TXiPeriodeNotation_Base, TXiClientServeur_)
public:
    explicit TXiPeriodeNotation_Base(TParametresAnnee &AAnnee);

    // Official periods first, by origin; then the others by label.
    static int32_t ComparerPeriodes(const TypePeriodeNotation &A, const TypePeriodeNotation &B);

protected:
    TParametresAnnee &FAnnee;
    TIndexComparaison<TypePeriodeNotation> *FIndexLibelle;
    TIndexComparaison<TypePeriodeNotation> *FIndexNonModifiableLibelle;
    TIndexComparaison<TypePeriodeNotation> *FIndexInfos;
    TIndexComparaison<TypePeriodeNotation> *FIndexOrigine;
    TIndexComparaison<TypePeriodeNotation> *FIndexModifiableLibelle;
    TIndexComparaison<TypePeriodeNotation> *FIndexOrdre;
};

// The six official slots and the two registered sets follow rollbacks and are emptied by
// Vider (the stored form registers them again after every read), so that numbers freed by
// emptying the table never come back official or protected.
class TXiPeriodeNotation : public TXiPeriodeNotation_Base {
    TAV_CLASSE_XI(TXiPeriodeNotation, TXiPeriodeNotation_Base)
public:
    // The same operations under the names their later readers use.
    template <class... A> decltype(auto) NumeroPeriodeOfficielle(A &&...AArguments) const {
        return GetPeriodeOfficielle(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) DatesDePeriode(A &&...AArguments) const {
        return IntervalleDePeriode(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) FiltreDePeriode(A &&...AArguments) const {
        return IntervalleNotation(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) NormaliserPeriodeCoefficient(A &&...AArguments) const {
        return CorrigerPeriodeOfficielle(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) PeriodeDeGenreADate(A &&...AArguments) const {
        return PeriodeOfficielleALaDate(std::forward<A>(AArguments)...);
    }
    template <class... A> decltype(auto) PremierePeriodeDeGenre(A &&...AArguments) const {
        return PremierePeriodeOfficielle(std::forward<A>(AArguments)...);
    }
    explicit TXiPeriodeNotation(TParametresAnnee &AAnnee);

    // The registered periods are not modifiable; neither they nor the make-up period are
    // deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    // Published on the web, the rest cleared.
    void ValeursParDefautDe(TypePeriodeNotation &ARecord) const override;

    void AjouterPeriodeNonModifiable(uint32_t ANumero) { FNonModifiables.Add(ANumero); }
    void AjouterPeriodePredefinie(uint32_t ANumero) { FPredefinies.Add(ANumero); }
    void SetPeriodeOfficielle(uint32_t ANumero, TypePeriodeNotationOfficielle APeriode);
    const TEnsembleNumerosArticles &PeriodesNonModifiables() const { return FNonModifiables; }
    const TEnsembleNumerosArticles &PeriodesPredefinies() const { return FPredefinies; }

    // 0 for the user's origin or when none.
    uint32_t NumeroDOrigine(TypeOrigineCreationPeriodeNotation AOrigine) const;
    uint32_t GetPeriodeOfficielle(TypePeriodeNotationOfficielle APeriode) const;
    TCardinalDynArray
    PeriodesOfficielles(std::initializer_list<TypePeriodeNotationOfficielle> APeriodes) const;
    // AucunePeriodeOfficielle for a missing number or one in no slot.
    TypePeriodeNotationOfficielle PeriodeOfficielleDe(uint32_t ANumero) const;
    bool EstPeriodeOfficielle(uint32_t ANumero) const;
    bool EstPeriodeNonOfficielle(uint32_t ANumero) const;
    // Holds the last slot of its kind.
    bool EstDernierePeriode(uint32_t ANumero) const;
    // For a registered predefined period, the slot its notation kind gives; PeriodeContinue
    // otherwise.
    TypePeriodeNotationOfficielle PeriodeOfficielleSelonInfos(uint32_t ANumero) const;
    uint32_t PremierePeriodeOfficielle(TypeGenreNotation AGenre) const;
    uint32_t DernierePeriodeOfficielle(TypeGenreNotation AGenre) const;
    // 0, or a period in no slot, becomes the first trimester.
    void CorrigerPeriodeOfficielle(uint32_t &ANumero) const;
    // In slot order; empty for the kinds without slots.
    TCardinalDynArray PeriodesOfficiellesDeGenre(TypeGenreNotation AGenre) const;
    // The official periods of that kind, by label.
    TCardinalDynArray PeriodesOfficiellesDeGenreTriees(TypeGenreNotation AGenre) const;
    // Every period whose origin is not one of the six official ones.
    TypeEnsembleCardinal PeriodesHorsOfficielles() const;
    // The official period of ACible's kind matching an official period; 0 when none.
    uint32_t PeriodeCorrespondante(TypeGenreNotation ACible, uint32_t ANumero) const;
    TypeOrigineCreationPeriodeNotation GetOrigine(uint32_t ANumero) const;
    TypeGenreNotation GetGenreNotation(uint32_t ANumero) const;
    QString GetLibelle(uint32_t ANumero) const;
    QString GetAbreviation(uint32_t ANumero, bool ALibelleSiVide) const;

    // From the year's dates; 0 for a value outside the slots.
    TDateTime DateDebutPeriodeOfficielle(TypePeriodeNotationOfficielle APeriode) const;
    TDateTime DateFinPeriodeOfficielle(TypePeriodeNotationOfficielle APeriode) const;
    // An official origin's slot dates, whatever the row holds; else the row's own, 0 read
    // as the year's bound; 0 for a missing number.
    TDateTime GetDateDebut(uint32_t ANumero) const;
    TDateTime GetDateFin(uint32_t ANumero) const;
    TDateTime DateFinNotation(uint32_t ANumero) const;
    TypeDatePeriode IntervalleDePeriode(uint32_t ANumero, bool AAnneeSiAucune) const;
    // 0 outside the year.
    uint32_t PeriodeOfficielleALaDate(TypeGenreNotation AGenre, TDateTime ADate) const;
    TypeEnsembleCardinal PeriodesALaDate(TDateTime ADate) const;
    TypeIntervalleNotation IntervalleNotation(uint8_t AGenre, uint32_t ANumero,
                                              TDateTime ADateDebut, TDateTime ADateFin) const;
    TypeIntervalleNotation IntervalleNotationDePeriode(uint32_t ANumero) const;

private:
    uint32_t Slot(TypePeriodeNotationOfficielle APeriode) const;
    TEnsembleNumerosArticles FNonModifiables;
    TEnsembleNumerosArticles FPredefinies;
    std::array<TCelluleTransactionnelle, NombrePeriodesOfficielles> FOfficielles;
};
