#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/familles/Entreprise.h"
#include "school/familles/FonctionEntreprise.h"
#include "school/lieux/Coordonnees.h"

#include <QString>
#include <cstdint>

// A person known in a company: a contact, some of them internship supervisors, one of them
// possibly the company's head.
struct TypeMaitreDeStage {
    uint32_t Ident;
    QString Nom; // with the company and Prenoms, unique
    QString Prenoms;
    bool DestinataireBulletin;
    bool DestinataireLettre;
    bool EstResponsableEntreprise;
    bool EstMaitreDeStage;
    bool EstExtrait;
    uint32_t NumeroAuthentifiant;      // never 0
    uint32_t NumeroAuthentifiantENT;   // never 0
    uint32_t NumeroAuthentifiantCAS;   // 0 allowed
    uint32_t NumeroCivilite;           // 0 allowed
    uint32_t NumeroCoordonnees;        // 0 allowed
    uint32_t NumeroFonctionEntreprise; // 0 allowed
    uint32_t NumeroEntreprise;         // never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMaitreDeStage, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenoms), TAV_CHAMP(DestinataireBulletin),
                             TAV_CHAMP(DestinataireLettre), TAV_CHAMP(EstResponsableEntreprise),
                             TAV_CHAMP(EstMaitreDeStage), TAV_CHAMP(EstExtrait),
                             TAV_CHAMP(NumeroAuthentifiant), TAV_CHAMP(NumeroAuthentifiantENT),
                             TAV_CHAMP(NumeroAuthentifiantCAS), TAV_CHAMP(NumeroCivilite),
                             TAV_CHAMP(NumeroCoordonnees), TAV_CHAMP(NumeroFonctionEntreprise),
                             TAV_CHAMP(NumeroEntreprise))

class TXiMaitreDeStage_Base : public TXiClientServeur<TypeMaitreDeStage> {
    TAV_CLASSE_XI(TXiMaitreDeStage_Base, TXiClientServeur_)
public:
    TXiMaitreDeStage_Base(TXiAuthentifiant &AAuthentifiants, TXiCivilite &ACivilites,
                          TXiCoordonnees &ACoordonnees, TXiEntreprise &AEntreprises,
                          TXiFonctionEntreprise &AFonctions);

    void DeclarerReferencements() override;

protected:
    TXiAuthentifiant &FAuthentifiants;
    TXiCivilite &FCivilites;
    TXiCoordonnees &FCoordonnees;
    TXiEntreprise &FEntreprises;
    TXiFonctionEntreprise &FFonctions;
    TIndexComparaison<TypeMaitreDeStage> *FIndexEntrepriseNomPrenoms;
    TIndexComparaison<TypeMaitreDeStage> *FIndexNomPrenoms;
    TIndexComparaison<TypeMaitreDeStage> *FIndexEntrepriseNomPrenomsSansCasse;
    TIndexComparaison<TypeMaitreDeStage> *FIndexEntrepriseMaitreDeStage;
    TIndexComparaison<TypeMaitreDeStage> *FIndexAuthentifiant;
    TIndexComparaison<TypeMaitreDeStage> *FIndexAuthentifiantCAS;
    TIndexComparaison<TypeMaitreDeStage> *FIndexAuthentifiantENT;
    TIndexComparaison<TypeMaitreDeStage> *FIndexCivilite;
    TIndexComparaison<TypeMaitreDeStage> *FIndexCoordonnees;
    TIndexComparaison<TypeMaitreDeStage> *FIndexFonctionEntreprise;
};

class TXiMaitreDeStage : public TXiMaitreDeStage_Base {
    TAV_CLASSE_XI(TXiMaitreDeStage, TXiMaitreDeStage_Base)
public:
    using TXiMaitreDeStage_Base::TXiMaitreDeStage_Base;

    // In the order of the name index (name, first names).
    TCardinalDynArray MaitresDeStageParNom() const { return FIndexNomPrenoms->Numeros(); }

    // Receives report cards and letters and is extracted; neither supervisor nor head.
    void ValeursParDefautDe(TypeMaitreDeStage &ARecord) const override;

    uint32_t NumeroDeEntrepriseNomPrenoms(uint32_t AEntreprise, const QString &ANom,
                                          const QString &APrenoms) const;
    uint32_t NumeroDeEntrepriseNomPrenomsSansCasse(uint32_t AEntreprise, const QString &ANom,
                                                   const QString &APrenoms,
                                                   bool ASansCasseNiAccents) const;
    // In index order: within a company, the contacts who supervise no intern come first.
    TCardinalDynArray MaitresDeStageDeEntreprise(uint32_t AEntreprise) const;
    TCardinalDynArray MaitresDeStageDeAuthentifiant(uint32_t AAuthentifiant) const;
    TCardinalDynArray MaitresDeStageDeAuthentifiantCAS(uint32_t AAuthentifiant) const;
    TCardinalDynArray MaitresDeStageDeAuthentifiantENT(uint32_t AAuthentifiant) const;
    TCardinalDynArray MaitresDeStageDeCivilite(uint32_t ACivilite) const;
    TCardinalDynArray MaitresDeStageDeFonctionEntreprise(uint32_t AFonction) const;
    // The first of the company's contacts, in the order above, who is its head.
    bool TrouverResponsableEntreprise(uint32_t AEntreprise, TypeMaitreDeStage &AContact) const;
    // The contact-details table's default record for a missing contact or record.
    TypeCoordonnees GetCoordonnees(uint32_t ANumero) const;
    bool GetEmailAutorise(uint32_t ANumero) const;
    uint32_t GetNumeroEntreprise(uint32_t ANumero) const;
};
