#pragma once

#include "queries/base/RequetesVisuIndividu.h"
#include "queries/lieux/RequetesVisuCoordonnees.h"
#include "queries/personnes/RequetesVisuCivilite.h"
#include "school/familles/Entreprise.h"
#include "school/familles/MaitreDeStage.h"

#include <QString>

#include <cstdint>

class TXiFonctionEntreprise;

// A company addressed like a person: the civility and name of its person in charge (the
// first of its internship masters marked so) and the company's own postal address, which a
// company without a person in charge still gives.
class TRequetesVisuResponsableEntreprise : public TRequetesXi, public IRequetesVisuIndividu {
    TAV_INTERFACES(TRequetesVisuResponsableEntreprise, TRequetesXi, IRequetesVisuIndividu)
    TAV_CLASSE(TRequetesVisuResponsableEntreprise, TRequetesXi)
public:
    TRequetesVisuResponsableEntreprise(TXiEntreprise &AEntreprises, TXiMaitreDeStage &AMaitres,
                                       TXiFonctionEntreprise &, TRequetesVisuCivilite &ACivilites,
                                       TRequetesVisuCoordonnees &ACoordonnees)
        : FEntreprises(AEntreprises), FMaitres(AMaitres), FCivilites(ACivilites),
          FCoordonnees(ACoordonnees) {}

    QString StrCivilite(uint32_t AEntreprise, TypeFormatCivilite AFormat) const override;
    QString StrNom(uint32_t AEntreprise, TypeModeNomEtPrenom AMode) const override;
    QString StrAdresse1(uint32_t AEntreprise) const override;
    QString StrAdresse2(uint32_t AEntreprise) const override;
    QString StrAdresse3(uint32_t AEntreprise) const override;
    QString StrAdresse4(uint32_t AEntreprise) const override;
    QString StrCodePostal(uint32_t AEntreprise) const override;
    QString StrVille(uint32_t AEntreprise) const override;
    QString StrCodeDepartement(uint32_t) const override { return QString(); }
    QString StrCodeProvinceEntreParentheses(uint32_t) const override { return QString(); }
    QString StrProvince(uint32_t) const override { return QString(); }
    QString StrPays(uint32_t AEntreprise) const override;

private:
    bool Responsable(uint32_t AEntreprise, TypeMaitreDeStage &AResponsable) const;
    // The company's contact record, or the contact table's default one; false without company.
    bool Adresse(uint32_t AEntreprise, TypeCoordonnees &AAdresse) const;

    TXiEntreprise &FEntreprises;
    TXiMaitreDeStage &FMaitres;
    TRequetesVisuCivilite &FCivilites;
    TRequetesVisuCoordonnees &FCoordonnees;
};
