#pragma once

#include "queries/lieux/RequetesVisuCoordonnees.h"
#include "school/familles/Entreprise.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TRequetesVisuDomaineProfessionnel;
class TXiRelationEntrepriseMetier;
class TRequetesVisuMetier;
class TXiCompagnieAssurance;
class TRequetesVisuSiegeSocial;
class TRequetesStage;

// The name and address of the companies that take pupils for internships.
class TRequetesVisuEntreprise : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuEntreprise, TRequetesViVUR)
public:
    TRequetesVisuEntreprise(TXiEntreprise &AEntreprises, TRequetesVisuCoordonnees &ACoordonnees,
                            TRequetesVisuDomaineProfessionnel &, TXiRelationEntrepriseMetier &,
                            TRequetesVisuMetier &, TXiCompagnieAssurance &,
                            TRequetesVisuSiegeSocial &, TRequetesStage &)
        : FEntreprises(AEntreprises), FCoordonnees(ACoordonnees) {}

    // The company's name; with ADistinguer, when several companies bear it, followed by
    // " - " and its one-line address, then " - " and its town, each when not empty.
    QString StrNom(uint32_t AEntreprise, bool ADistinguer) const;
    // The four address lines, trimmed: on one line joined by blanks; on several, each
    // non-empty line ended by CR LF (every line after the first then begins with a blank).
    QString StrAdresse(uint32_t AEntreprise, bool APlusieursLignes) const;
    QString StrAdresse1(uint32_t AEntreprise) const;
    QString StrAdresse2(uint32_t AEntreprise) const;
    QString StrAdresse3(uint32_t AEntreprise) const;
    QString StrAdresse4(uint32_t AEntreprise) const;
    QString StrCodePostal(uint32_t AEntreprise) const;
    QString StrVille(uint32_t AEntreprise) const;
    QString StrPays(uint32_t AEntreprise) const;
    QString StrEMail(uint32_t AEntreprise) const;
    QString StrTelephonePortableSelonMode(uint32_t AEntreprise, int32_t AMode,
                                          const QString &APrefixeReference) const;

private:
    // The company's contact row; 0 for an absent company.
    uint32_t Coordonnees(uint32_t AEntreprise) const;

    TXiEntreprise &FEntreprises;
    TRequetesVisuCoordonnees &FCoordonnees;
};
