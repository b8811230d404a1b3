#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/DocumentCasier.h"
#include "school/communication/StatutDocumentCasier.h"
#include "school/types/DestinataireDocsCasiers.h"

#include <cstdint>

class TXiClasse;
class TXiGroupe;
class TXiMaitreDeStage;
class TXiNiveau;
class TXiPersonnel;
class TXiProfesseur;

// One delivery of a locker document to one recipient, with its own reading status.
struct TypeDepotDocumentCasier {
    uint32_t Ident;
    uint32_t NumeroDocumentCasier; // required
    TypeDestinataireDocsCasiers GenreDestinataire;
    uint32_t NumeroDestinataire; // required, in the table of GenreDestinataire
    TypeStatutDocumentCasier StatutDocument;
    TDateTime Date;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDepotDocumentCasier, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroDocumentCasier), TAV_CHAMP(GenreDestinataire),
                             TAV_CHAMP(NumeroDestinataire), TAV_CHAMP(StatutDocument),
                             TAV_CHAMP_DATE(Date))

class TXiDepotDocumentCasier_Base : public TXiClientServeur<TypeDepotDocumentCasier> {
    TAV_CLASSE_XI(TXiDepotDocumentCasier_Base, TXiClientServeur_)
public:
    // The recipients' tables are reached through the recipient kinds' association.
    TXiDepotDocumentCasier_Base(TXiClasse &AClasses, TXiDocumentCasier &ADocuments,
                                TXiGroupe &AGroupes, TXiMaitreDeStage &AMaitresDeStage,
                                TXiNiveau &ANiveaux, TXiPersonnel &APersonnels,
                                TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiDocumentCasier &FDocuments;
    TXiGroupe &FGroupes;
    TXiMaitreDeStage &FMaitresDeStage;
    TXiNiveau &FNiveaux;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    // Both unique: a document is delivered once to a recipient.
    TIndexComparaison<TypeDepotDocumentCasier> *FIndexDestinataire;
    TIndexComparaison<TypeDepotDocumentCasier> *FIndexDocument;
};

class TXiDepotDocumentCasier : public TXiDepotDocumentCasier_Base {
    TAV_CLASSE_XI(TXiDepotDocumentCasier, TXiDepotDocumentCasier_Base)
public:
    using TXiDepotDocumentCasier_Base::TXiDepotDocumentCasier_Base;

    uint32_t NumeroDepotDeDestinataire(TypeDestinataireDocsCasiers AGenre, uint32_t ADestinataire,
                                       uint32_t ADocument) const;
    uint32_t NumeroDepotDeDocument(uint32_t ADocument, TypeDestinataireDocsCasiers AGenre,
                                   uint32_t ADestinataire) const;
    // By document.
    TCardinalDynArray DepotsDeDestinataire(uint32_t ADestinataire,
                                           TypeDestinataireDocsCasiers AGenre) const;
    // By recipient kind, then recipient.
    TCardinalDynArray DepotsDeDocument(uint32_t ADocument) const;
    uint32_t GetNumeroDocumentCasier(uint32_t ADepot) const;
    // SDC_Supprime for a missing deposit, as for a deleted one.
    TypeStatutDocumentCasier GetStatutDocument(uint32_t ADepot) const;
    TypeListeCardinal DepotsActifsDeDocument(uint32_t ADocument) const;
    // The documents, by number.
    TypeListeCardinal DocumentsActifsDeDestinataire(TypeDestinataireDocsCasiers AGenre,
                                                    uint32_t ADestinataire) const;
    // The recipients of that kind, by number.
    TypeListeCardinal DestinatairesDeDocument(TypeDestinataireDocsCasiers AGenre,
                                              uint32_t ADocument, bool ASansSupprimes) const;
    // Stops at the first active deposit of the depositor's documents.
    bool ADepotsActifsDeDeposant(TypeGenreIndividuAuteur AGenre, uint32_t ADeposant) const;
    // In the documents table's order of that genre, each document once.
    TCardinalDynArray DocumentsDeGenreAvecDepotActif(TypeGenreDocumentCasier AGenreDocument,
                                                     TypeDestinataireDocsCasiers AGenre) const;

private:
    bool ADepotActif(uint32_t ADocument, const TypeDestinataireDocsCasiers *AGenre) const;
};
