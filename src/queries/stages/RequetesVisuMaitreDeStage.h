/*
 * Declares the display query for internship masters, which also implements the interface for
 * individuals so that callers can ask for a name, title or address without knowing the kind of
 * person. Methods take a master's number and look the row up on each call; the class caches no
 * text. It works over references received at construction, delegating titles, contacts and company
 * data to other queries.
 */
#pragma once

#include "queries/base/RequetesVisuIndividu.h"
#include "queries/lieux/RequetesVisuCoordonnees.h"
#include "queries/personnes/RequetesVisuCivilite.h"
#include "queries/stages/RequetesVisuEntreprise.h"
#include "school/familles/MaitreDeStage.h"

#include <QString>

#include <cstdint>

class TXiFonctionEntreprise;
class TRequetesVisuAuthentifiantMaitreDeStage;
class TXiRelationStageMaitreDeStage;
class TXiStage;
class TRequetesVisuEleve;

// The texts of internship masters. A master is addressed at his company's address, so the
// address lines are the company's; the department and province texts are always empty.
class TRequetesVisuMaitreDeStage : public TRequetesXi, public IRequetesVisuIndividu {
    TAV_INTERFACES(TRequetesVisuMaitreDeStage, TRequetesXi, IRequetesVisuIndividu)
    TAV_CLASSE(TRequetesVisuMaitreDeStage, TRequetesXi)
public:
    // The named arguments are kept as references, so those objects must outlive this one.
    TRequetesVisuMaitreDeStage(TXiMaitreDeStage &AMaitres, TXiFonctionEntreprise &,
                               TRequetesVisuAuthentifiantMaitreDeStage &AAuthentifiants,
                               TRequetesVisuCivilite &ACivilites,
                               TRequetesVisuCoordonnees &ACoordonnees,
                               TRequetesVisuEntreprise &AEntreprises,
                               TXiRelationStageMaitreDeStage &, TRequetesStage &, TXiStage &,
                               TRequetesVisuEleve &)
        : FMaitres(AMaitres), FAuthentifiants(AAuthentifiants), FCivilites(ACivilites),
          FCoordonnees(ACoordonnees), FEntreprises(AEntreprises) {}

    // For a caller that already holds the row: it saves the lookup and is not part of the
    // interface.
    QString StrNom(const TypeMaitreDeStage &AMaitre, TypeModeNomEtPrenom AMode) const;
    // Empty when the master does not exist, as are the title and the mail.
    QString StrNom(uint32_t AMaitre, TypeModeNomEtPrenom AMode) const override;
    QString StrCivilite(uint32_t AMaitre, TypeFormatCivilite AFormat) const override;
    // Outside the interface, like StrEntreprise, so it can only be reached through this class.
    QString StrEMail(uint32_t AMaitre) const;
    QString StrEntreprise(uint32_t AMaitre) const;
    QString StrAdresse1(uint32_t AMaitre) const override;
    QString StrAdresse2(uint32_t AMaitre) const override;
    QString StrAdresse3(uint32_t AMaitre) const override;
    QString StrAdresse4(uint32_t AMaitre) const override;
    QString StrCodePostal(uint32_t AMaitre) const override;
    QString StrVille(uint32_t AMaitre) const override;
    // This and the next two answer without any lookup, so an existing and an absent master give
    // the same result.
    QString StrCodeDepartement(uint32_t) const override { return QString(); }
    QString StrCodeProvinceEntreParentheses(uint32_t) const override { return QString(); }
    QString StrProvince(uint32_t) const override { return QString(); }
    QString StrPays(uint32_t AMaitre) const override;

    // Gives callers the login queries themselves; a const object still hands out a modifiable
    // reference.
    TRequetesVisuAuthentifiantMaitreDeStage &VisuAuthentifiants() const { return FAuthentifiants; }

private:
    // The master's company; 0 for an absent master.
    uint32_t Entreprise(uint32_t AMaitre) const;

    TXiMaitreDeStage &FMaitres;
    TRequetesVisuAuthentifiantMaitreDeStage &FAuthentifiants;
    TRequetesVisuCivilite &FCivilites;
    // Read for the mail only; postal lines go through FEntreprises, so a change to a master's
    // contact row leaves his displayed address as it was unless the company shares that row.
    TRequetesVisuCoordonnees &FCoordonnees;
    TRequetesVisuEntreprise &FEntreprises;
};
