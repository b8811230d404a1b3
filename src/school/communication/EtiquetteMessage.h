#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/OrigineCreationEtiquetteMessage.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <array>
#include <cstdint>

class TXiEleve;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;

// A label messages are filed under: a system folder of the base, a colour label or a label
// of its owner's.
struct TypeEtiquetteMessage {
    uint32_t Ident;
    TypeOrigineCreationEtiquetteMessage OrigineCreation;
    QString Libelle;
    uint32_t NumeroIndividu; // in the table of GenreIndividu; 0: none
    TypeGenreIndividuAuteur GenreIndividu;
    TColor Couleur;
    QString Abreviation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEtiquetteMessage, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(NumeroIndividu),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(Couleur), TAV_CHAMP(Abreviation))

// The label of a system folder, from the messaging glossary; empty for any other origin.
QString LibelleEtiquettePredefinie(TypeOrigineCreationEtiquetteMessage AOrigine);

class TXiEtiquetteMessage_Base : public TXiClientServeur<TypeEtiquetteMessage> {
    TAV_CLASSE_XI(TXiEtiquetteMessage_Base, TXiClientServeur_)
public:
    // The owners' tables are reached through the authors' genre association; they are only
    // kept.
    TXiEtiquetteMessage_Base(TXiEleve &AEleves, TXiMaitreDeStage &AMaitresDeStage,
                             TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                             TXiResponsable &AResponsables);
    void DeclarerReferencements() override;

    // Unique for a system folder or a colour label, left out for a person's label.
    virtual TypeModeIndexation ModeIndexOrigineIndividu(const TypeEtiquetteMessage &ARecord) const;
    // Unique for a system folder, left out otherwise.
    virtual TypeModeIndexation ModeIndexOrigine(const TypeEtiquetteMessage &ARecord) const;

protected:
    TXiEleve &FEleves;
    TXiMaitreDeStage &FMaitresDeStage;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiResponsable &FResponsables;
    // Unique: an owner holds one label of a text.
    TIndexComparaison<TypeEtiquetteMessage> *FIndexIndividuLibelle;
    // Each colour once per owner, each system folder once per owner.
    TIndexComparaison<TypeEtiquetteMessage> *FIndexOrigineIndividu;
    // Each system folder once in the base, whoever owns it.
    TIndexComparaison<TypeEtiquetteMessage> *FIndexOrigine;
    TIndexComparaison<TypeEtiquetteMessage> *FIndexLibelle;
};

class TXiEtiquetteMessage : public TXiEtiquetteMessage_Base {
    TAV_CLASSE_XI(TXiEtiquetteMessage, TXiEtiquetteMessage_Base)
public:
    TXiEtiquetteMessage(TXiEleve &AEleves, TXiMaitreDeStage &AMaitresDeStage,
                        TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                        TXiResponsable &AResponsables);

    // False for the registered system folders.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // By text, whoever owns the label: the messaging queries sort a possession's labels by it.
    const TIndexComparaison<TypeEtiquetteMessage> &IndexLibelle() const { return *FIndexLibelle; }

    uint32_t NumeroEtiquetteDeLibelle(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre,
                                      const QString &ALibelle) const;
    // 0 for a person's label, whose origin picks no single row.
    uint32_t NumeroEtiquetteDOrigine(TypeOrigineCreationEtiquetteMessage AOrigine,
                                     uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) const;
    // By text.
    TCardinalDynArray EtiquettesDeIndividu(uint32_t AIndividu,
                                           TypeGenreIndividuAuteur AGenre) const;
    TCardinalDynArray EtiquettesDOrigineDeIndividu(TypeOrigineCreationEtiquetteMessage AOrigine,
                                                   uint32_t AIndividu,
                                                   TypeGenreIndividuAuteur AGenre) const;
    // The owner's labels but the system folders.
    TypeEnsembleCardinal EtiquettesUtilisateurDeIndividu(uint32_t AIndividu,
                                                         TypeGenreIndividuAuteur AGenre) const;
    QString LibelleEtiquette(uint32_t ANumero) const;
    // False for a missing label and for a system folder.
    bool EstEtiquetteNonSysteme(uint32_t ANumero) const;
    // Protects the label and, for a system folder, names it in its origin's number. Raises
    // EExceptionArticleInexistant for a missing label.
    void EnregistrerEtiquettePredefinie(uint32_t ANumero);

    const TEnsembleNumerosArticles &EtiquettesPredefinies() const { return FEtiquettesPredefinies; }
    uint32_t NumeroEtiquetteReception() const { return NumeroDossierSysteme(OCEM_Pre_Reception); }
    uint32_t NumeroEtiquetteArchive() const { return NumeroDossierSysteme(OCEM_Pre_Archive); }
    uint32_t NumeroEtiquetteEnvoye() const { return NumeroDossierSysteme(OCEM_Pre_Envoye); }
    uint32_t NumeroEtiquetteBrouillon() const { return NumeroDossierSysteme(OCEM_Pre_Brouillon); }
    uint32_t NumeroEtiquettePoubelle() const { return NumeroDossierSysteme(OCEM_Pre_Poubelle); }
    uint32_t NumeroEtiquetteSignalement() const {
        return NumeroDossierSysteme(OCEM_Pre_Signalement);
    }

private:
    // The registered folder of a system origin, 0 until registered. Like the protected set,
    // the numbers follow rollbacks, go with Vider and leave with their row.
    uint32_t NumeroDossierSysteme(TypeOrigineCreationEtiquetteMessage AOrigine) const {
        return FDossiersSysteme[size_t(AOrigine) - OCEM_Pre_Reception];
    }

    TEnsembleNumerosArticles FEtiquettesPredefinies;
    std::array<TCelluleTransactionnelle, 6> FDossiersSysteme;
};
