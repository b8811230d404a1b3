#pragma once

#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A coefficient applied to a course's hours, as a fraction.
struct TypePonderation {
    uint32_t Ident;
    double Numerateur;
    double Denominateur;
    bool DepuisSTSWEB; // read from the national STS-WEB file
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePonderation, TAV_CHAMP(Ident), TAV_CHAMP(Numerateur),
                             TAV_CHAMP(Denominateur), TAV_CHAMP(DepuisSTSWEB))

class TXiPonderation_Base : public TXiClientServeur<TypePonderation> {
    TAV_CLASSE_XI(TXiPonderation_Base, TXiClientServeur_)
public:
    TXiPonderation_Base();

    // Numerateur / Denominateur; 0.0 for a denominator of 0.
    static double Coefficient(const TypePonderation &ARecord) {
        return ARecord.Denominateur == 0 ? 0.0 : ARecord.Numerateur / ARecord.Denominateur;
    }

protected:
    TIndexComparaison<TypePonderation> *FIndexFraction;
};

class TXiPonderation : public TXiPonderation_Base {
    TAV_CLASSE_XI(TXiPonderation, TXiPonderation_Base)
public:
    TXiPonderation();

    // The reserved weighting is neither modifiable nor deletable; a protected one is not
    // deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // The unit weighting, default of new courses.
    uint32_t NumeroPonderationReservee() const { return FReservee; }
    void SetNumeroPonderationReservee(uint32_t ANumero) { FReservee = ANumero; }
    void AjouterPonderationProtegee(uint32_t ANumero) { FProtegees.Add(ANumero); }
    bool EstPonderationProtegee(uint32_t ANumero) const { return FProtegees.Contains(ANumero); }

    // Exactly that pair; 0 when none.
    uint32_t NumeroDePonderation(double ANumerateur, double ADenominateur) const;
    // 1.0 for a missing row.
    double GetCoefficient(uint32_t ANumero) const;
    // AValeur unchanged for a missing row.
    double AppliquerCoefficient(double AValeur, uint32_t ANumero) const;
    // "numerator/denominator" in the user's notation, "/1" kept; empty for a missing row.
    QString ChaineCoefficient(uint32_t ANumero) const;
    // Some STS-WEB row has that coefficient, within the default tolerance of DoublesProches.
    bool ExisteCoefficientSTSWEB(double ACoefficient) const;
    // False, AEstNulle false, for a missing row. Otherwise AEstNulle tells a numerator of 0,
    // and the row is exportable when it is the reserved one (with AAvecReservee), comes from
    // STS-WEB, or has the coefficient of a row that does.
    bool EstPonderationExportableSTSWEB(uint32_t ANumero, bool AAvecReservee,
                                        bool &AEstNulle) const;
    // In number order, the last row of coefficient 1.1 before the first such STS-WEB row, or
    // that row; 0 when none.
    uint32_t NumeroPonderationUnVirgule1() const;

private:
    // Ordered by coefficient, in the total order of doubles.
    TIndexComparaison<TypePonderation> *FIndexCoefficient;
    // Follow rollbacks; emptied by Vider, and a deleted row leaves them.
    TCelluleTransactionnelle FReservee;
    TEnsembleNumerosArticles FProtegees;
};
