#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/etablissement/FichierExterne.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/Responsable.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/LienExterne.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// A document attached to a pupil's file, with who deposited it.
struct TypeDocJointEleve {
    uint32_t Ident;
    TypeLienExterne LienExterne;
    uint32_t NumeroEleve; // never 0
    TypeGenreIndividuAuteur GenreProprietaire;
    uint32_t NumeroProprietaire; // in the table of GenreProprietaire; 0 allowed
    TDateTime DateCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDocJointEleve, TAV_CHAMP(Ident), TAV_CHAMP(LienExterne),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(GenreProprietaire),
                             TAV_CHAMP(NumeroProprietaire), TAV_CHAMP_DATE(DateCreation))

class TXiDocJointEleve_Base : public TXiClientServeur<TypeDocJointEleve> {
    TAV_CLASSE_XI(TXiDocJointEleve_Base, TXiClientServeur_)
public:
    // The depositors' tables are reached through the authors' genre association.
    TXiDocJointEleve_Base(TXiEleve &AEleves, TXiFichierExterne &AFichiers,
                          TXiMaitreDeStage &AMaitresDeStage, TXiPersonnel &APersonnels,
                          TXiProfesseur &AProfesseurs, TXiResponsable &AResponsables);
    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiFichierExterne &FFichiers;
    TXiMaitreDeStage &FMaitresDeStage;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiResponsable &FResponsables;
    TIndexComparaison<TypeDocJointEleve> *FIndexDateCreation;
    TIndexComparaison<TypeDocJointEleve> *FIndexEleve;
    TIndexComparaison<TypeDocJointEleve> *FIndexFichier;
    TIndexComparaison<TypeDocJointEleve> *FIndexProprietaire;
};

class TXiDocJointEleve : public TXiDocJointEleve_Base {
    TAV_CLASSE_XI(TXiDocJointEleve, TXiDocJointEleve_Base)
public:
    using TXiDocJointEleve_Base::TXiDocJointEleve_Base;

    TCardinalDynArray DocumentsDeEleve(uint32_t AEleve) const;
    TCardinalDynArray DocumentsDeProprietaire(uint32_t AProprietaire,
                                              TypeGenreIndividuAuteur AGenre) const;
    // The pupil's documents of that depositor whose label is ALibelle exactly, case
    // included, in the pupil's order.
    TCardinalDynArray DocumentsDeEleveParProprietaireEtLibelle(uint32_t AEleve,
                                                               TypeGenreIndividuAuteur AGenre,
                                                               uint32_t AProprietaire,
                                                               const QString &ALibelle) const;
    // The stored relative path of a file document, as the external files give it (a
    // pending move included); empty for another kind of link or a missing document. It is
    // never joined to a folder here.
    QString GetCheminRelatifFichier(uint32_t ANumero) const;
    // The pupil's sub-folder of the attached documents: its Ident and a backslash. Raises
    // EExceptionArticleInexistant for a missing pupil.
    QString NomDossierEleve(uint32_t AEleve) const;
    QString GetLibellePublie(uint32_t ANumero) const;
    // DJ_Fichier for a missing document.
    TypeNatureLienExterne GetNatureDocument(uint32_t ANumero) const;
    // ALien unchanged for a missing document.
    void GetLienExterne(uint32_t ANumero, TypeLienExterne &ALien) const;
};
