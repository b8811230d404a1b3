#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/GenrePeriode.h"

#include <QString>

#include <array>
#include <cstdint>

// A week pattern a course follows: every week, a fortnight, a trimester, explicit weeks.
struct TypeAlternance {
    uint32_t Ident;
    TypeOrigineCreationAlternance OrigineCreation;
    QString Code; // unique
    // 0 for a pattern the numerator does not describe (a restricted alternance).
    uint32_t Numerateur;
    TypeChoixFrequencePlace ChoixFrequence;
    TypeDomaine DomaineAlternance;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAlternance, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Numerateur), TAV_CHAMP(ChoixFrequence),
                             TAV_CHAMP(DomaineAlternance))

class TXiAlternance_Base : public TXiClientServeur<TypeAlternance> {
    TAV_CLASSE_XI(TXiAlternance_Base, TXiClientServeur_)
public:
    TXiAlternance_Base();

    // Origins 1 to 13 one row each, the weekly examples any number, user rows left out.
    static TypeModeIndexation ModeIndexOrigine(const TypeAlternance &ARecord);

protected:
    TIndexComparaison<TypeAlternance> *FIndexCode;
    TIndexComparaison<TypeAlternance> *FIndexNumerateurCode;
    TIndexComparaison<TypeAlternance> *FIndexDomaineCode;
    TIndexComparaison<TypeAlternance> *FIndexOrigine;
};

class TXiAlternance : public TXiAlternance_Base {
    TAV_CLASSE_XI(TXiAlternance, TXiAlternance_Base)
public:
    TXiAlternance();

    // The reserved rows are neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    // Every week allowed ({H}), the rest cleared.
    void ValeursParDefautDe(TypeAlternance &ARecord) const override;

    // The reserved row of an origin; 0 when none.
    uint32_t NumeroAlternancePredefinie(TypeOrigineCreationAlternance AOrigine) const;
    void SetNumeroAlternancePredefinie(TypeOrigineCreationAlternance AOrigine, uint32_t ANumero);
    // A live row that is one of the reserved numbers.
    bool EstAlternancePredefinie(uint32_t ANumero) const;

    uint32_t NumeroDeCode(const QString &ACode) const;
    bool TrouverParCode(const QString &ACode, uint32_t &ANumero) const;
    // The row of an origin held once (1 to 13); 0 for any other origin.
    uint32_t NumeroDOrigine(TypeOrigineCreationAlternance AOrigine) const;
    // The first row of the origin in the origin index, the weekly examples included.
    uint32_t NumeroPremierDOrigine(TypeOrigineCreationAlternance AOrigine) const;
    bool TrouverParOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t &ANumero) const;
    QString CodeDeNumero(uint32_t ANumero) const;
    // The rows whose domain is ADomaine, in code order.
    TCardinalDynArray AlternancesDeDomaine(TypeDomaine ADomaine) const;
    // In decimal; empty for a missing row.
    QString NumerateurEnTexte(uint32_t ANumero) const;
    // A live row other than the empty alternance whose numerator is 0.
    bool EstAlternanceRestreinte(uint32_t ANumero) const;
    // Alternances have no label of their own.
    QString LibelleAlternance() const { return QString(); }

private:
    // Indexed by origin; each follows rollbacks, goes to 0 with its row and after Vider.
    std::array<TCelluleTransactionnelle, NombreOriginesCreationAlternance> FPredefinies;
};
