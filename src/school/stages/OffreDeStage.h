/*
 * Declares the offer row and the table that queries it. An offer belongs to a company and a type
 * of internship, may name a subject, and records who entered it as a genre plus a number. The base
 * class holds the related tables and the indexes, and the derived class adds default values and
 * lookups. The periods of an offer are not in this row: they are kept in the dates table, under
 * the genre GNS_Offre.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/familles/Entreprise.h"
#include "school/familles/MaitreDeStage.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/SujetDeStage.h"
#include "school/stages/TypeDeStage.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/InfoTypeDuree.h"

#include <QString>
#include <cstdint>

// Internship places a company offers.
struct TypeOffreDeStage {
    uint32_t Ident;
    uint32_t NumeroEntreprise;   // never 0
    uint32_t NumeroTypeDeStage;  // never 0
    uint32_t NumeroSujetDeStage; // 0: none
    QString SujetDetaille;
    QString Commentaire;
    int32_t Nombre; // places offered
    bool PublicationWeb;
    TDateTime DateCreation;
    // Must be read together with NumeroIndividu, since the same number can exist in several author
    // tables.
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // who entered it, in the table of GenreIndividu; 0: none
    TypeDuree Duree;
};
// The index and reference declarations name these fields by strings, so renaming a field means
// changing those strings too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeOffreDeStage, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEntreprise),
                             TAV_CHAMP(NumeroTypeDeStage), TAV_CHAMP(NumeroSujetDeStage),
                             TAV_CHAMP(SujetDetaille), TAV_CHAMP(Commentaire), TAV_CHAMP(Nombre),
                             TAV_CHAMP(PublicationWeb), TAV_CHAMP_DATE(DateCreation),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(NumeroIndividu), TAV_CHAMP(Duree))

class TXiOffreDeStage_Base : public TXiClientServeur<TypeOffreDeStage> {
    TAV_CLASSE_XI(TXiOffreDeStage_Base, TXiClientServeur_)
public:
    // The internship masters and teachers are reached through the authors' genre association.
    TXiOffreDeStage_Base(TXiEntreprise &AEntreprises, TXiMaitreDeStage &AMaitresDeStage,
                         TXiProfesseur &AProfesseurs, TXiSujetDeStage &ASujets,
                         TXiTypeDeStage &ATypes);
    void DeclarerReferencements() override;

protected:
    // The related tables are held by reference and not owned, so they must outlive this one.
    TXiEntreprise &FEntreprises;
    TXiMaitreDeStage &FMaitresDeStage;
    TXiProfesseur &FProfesseurs;
    TXiSujetDeStage &FSujets;
    TXiTypeDeStage &FTypes;
    TIndexComparaison<TypeOffreDeStage> *FIndexEntrepriseTypePublication;
    // Serves both all offers of a company, by its first column, and just the published ones, by
    // both columns.
    TIndexComparaison<TypeOffreDeStage> *FIndexEntreprisePublication;
    TIndexComparaison<TypeOffreDeStage> *FIndexTypeEntreprise;
    TIndexComparaison<TypeOffreDeStage> *FIndexTypePublication;
    // Genre comes before number, as a number alone does not identify an author.
    TIndexComparaison<TypeOffreDeStage> *FIndexIndividu;
    TIndexComparaison<TypeOffreDeStage> *FIndexSujet;
};

class TXiOffreDeStage : public TXiOffreDeStage_Base {
    TAV_CLASSE_XI(TXiOffreDeStage, TXiOffreDeStage_Base)
public:
    using TXiOffreDeStage_Base::TXiOffreDeStage_Base;

    // One place, published on the web.
    void ValeursParDefautDe(TypeOffreDeStage &ARecord) const override;

    // Includes unpublished offers; OffresPublieesDeEntreprise gives the others alone.
    TCardinalDynArray OffresDeEntreprise(uint32_t AEntreprise) const;
    TCardinalDynArray OffresDeSujet(uint32_t ASujet) const;
    TCardinalDynArray OffresDeTypeDeStage(uint32_t AType) const;
    TCardinalDynArray OffresPublieesDeEntreprise(uint32_t AEntreprise) const;
    // The number of places in one offer, not a count of offers.
    int32_t GetNombre(uint32_t ANumero) const;
    bool EstPublieeWeb(uint32_t ANumero) const;
    // The company takes trainees and publishes at least one offer.
    bool EntrepriseAOffrePubliee(uint32_t AEntreprise) const;
};
