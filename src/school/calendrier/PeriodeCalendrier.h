#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/calendrier/OrigineCreationPeriodeCalendrier.h"
#include "school/types/CompagnonsDomaine.h"

#include <QString>
#include <cstdint>

// A period of the school year (a term, a semester, a user's period): a set of weeks.
struct TypePeriodeCalendrier {
    uint32_t Ident;
    TypeOrigineCreationPeriodeCalendrier OrigineCreation;
    QString Libelle;
    TypeDomaine DomainePeriode;
    QString Abreviation;
    QString LibelleRacine;
    TColor Couleur;
    bool EstCloturee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePeriodeCalendrier, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(DomainePeriode), TAV_CHAMP(Abreviation),
                             TAV_CHAMP(LibelleRacine), TAV_CHAMP(Couleur), TAV_CHAMP(EstCloturee))

class TXiPeriodeCalendrier_Base : public TXiClientServeur<TypePeriodeCalendrier> {
    TAV_CLASSE_XI(TXiPeriodeCalendrier_Base, TXiClientServeur_)
public:
    TXiPeriodeCalendrier_Base();

    // The whole year once, the examples any number, user periods left out.
    static TypeModeIndexation ModeIndexOrigine(const TypePeriodeCalendrier &ARecord);

protected:
    TIndexComparaison<TypePeriodeCalendrier> *FIndexDomaineLibelle;
    TIndexComparaison<TypePeriodeCalendrier> *FIndexDomaine;
    TIndexComparaison<TypePeriodeCalendrier> *FIndexLibelle;
    TIndexComparaison<TypePeriodeCalendrier> *FIndexOrigine;
};

class TXiPeriodeCalendrier : public TXiPeriodeCalendrier_Base {
    TAV_CLASSE_XI(TXiPeriodeCalendrier, TXiPeriodeCalendrier_Base)
public:
    static constexpr TColor CouleurParDefaut = CouleurRGB(204, 102, 0);

    TXiPeriodeCalendrier() : FPredefinie(*this) {}

    // The whole-year period is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    void ValeursParDefautDe(TypePeriodeCalendrier &ARecord) const override;

    // The whole-year period; follows rollbacks, 0 after Vider.
    uint32_t NumeroPeriodePredefinie() const { return FPredefinie; }
    // By domain: the calendar-period queries walk the periods in this order.
    const TIndexComparaison<TypePeriodeCalendrier> &IndexDomaine() const { return *FIndexDomaine; }
    void SetNumeroPeriodePredefinie(uint32_t ANumero) { FPredefinie = ANumero; }

    uint32_t NumeroPeriodeDeDomaineEtLibelle(TypeDomaine ADomaine, const QString &ALibelle) const;
    TCardinalDynArray PeriodesDeDomaine(TypeDomaine ADomaine) const;
    // Ascending numbers.
    TCardinalDynArray PeriodesNonPredefinies() const;
    // A missing period counts as closed.
    bool EstCloturee(uint32_t APeriode) const;
    // Ascending numbers.
    TCardinalDynArray PeriodesCloturees() const;
    // In the given order; whether there is any.
    bool PeriodesClotureesParmi(const TCardinalDynArray &APeriodes,
                                TCardinalDynArray &AListe) const;
    bool UnePeriodeEstCloturee(const TCardinalDynArray &APeriodes) const;
    bool PeriodeRencontreDomaine(uint32_t APeriode, TypeDomaine ADomaine) const;
    bool PeriodeContientCycle(uint32_t APeriode, uint32_t ACycle) const;
    // Meets ADomaine and lies wholly inside it.
    bool PeriodeIncluseDansDomaine(uint32_t APeriode, TypeDomaine ADomaine) const;
    TypeDomaine DomaineDePeriode(uint32_t APeriode) const;
    // The union over the periods that exist.
    TypeDomaine DomaineDesPeriodes(const TCardinalDynArray &APeriodes) const;
    TypeDomaine DomaineDesPeriodesTriees(const TCardinalDynArray &APeriodes) const;
    // "Année Complète" / "AC" for the whole-year period, whatever its row holds.
    QString LibellePeriode(uint32_t APeriode) const;
    QString AbreviationPeriode(uint32_t APeriode) const;
    // The labels in domain-and-label order, joined by ", "; once AMaximum (0: no limit)
    // labels are written while more periods were given, ", ..." ends the text.
    QString ChaineLibellesPeriodes(const TCardinalDynArray &APeriodes, int32_t AMaximum) const;
    // The abbreviations in domain order, trimmed, the empty ones left out, joined by ", ".
    QString ChaineAbreviationsPeriodes(const TCardinalDynArray &APeriodes) const;

private:
    bool EstPredefinie(uint32_t APeriode) const { return APeriode != 0 && APeriode == FPredefinie; }
    TCelluleTransactionnelle FPredefinie;
};
