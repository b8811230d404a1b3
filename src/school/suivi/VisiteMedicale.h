/*
 * Describes a visit row and the table class that stores it. The base class holds the indexes and
 * the reference declarations, and the derived class adds the lookups that read those indexes.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/personnels/PersonnelHistorique.h"
#include "school/suivi/AvisMedicalDerogation.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// A medical visit of a pupil by the school nurse or doctor.
struct TypeVisiteMedicale {
    uint32_t Ident;
    // Part of the unique key with NumeroEleve, so changing it can collide with another visit of
    // the same pupil.
    TDateTime Date;
    uint32_t NumeroEleve; // never 0
    // Chooses the table in which NumeroIndividu is read: changing one without the other makes the
    // row point to a different person.
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // in the table of GenreIndividu; 0 = not recorded
    double Taille;
    double Poids;
    QString Commentaire;
    TypeAvisMedicalDerogation AvisMedicalDerogation;
    QString CommentaireStage;
};
// The indexes and reference declarations name these fields by text, so renaming a member also
// means changing those strings.
TAV_INFO_TYPE_ENREGISTREMENT(TypeVisiteMedicale, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(Taille), TAV_CHAMP(Poids),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(AvisMedicalDerogation),
                             TAV_CHAMP(CommentaireStage))

class TXiVisiteMedicale_Base : public TXiClientServeur<TypeVisiteMedicale> {
    TAV_CLASSE_XI(TXiVisiteMedicale_Base, TXiClientServeur_)
public:
    // The visitors' tables are reached through the authors' genre association.
    TXiVisiteMedicale_Base(TXiEleve &AEleves, TXiPersonnel &APersonnels,
                           TXiPersonnelHistorique &APersonnelsHistorique);
    void DeclarerReferencements() override;

protected:
    // The tables are held by reference and not owned, so they must outlive this one.
    TXiEleve &FEleves;
    TXiPersonnel &FPersonnels;
    TXiPersonnelHistorique &FPersonnelsHistorique;
    TIndexComparaison<TypeVisiteMedicale> *FIndexEleveDate; // unique, the latest first
    // Not unique, as the same individual may see several pupils on one date. It starts with Date,
    // so it is not proposed for the reference searches.
    TIndexComparaison<TypeVisiteMedicale> *FIndexDate;
    TIndexComparaison<TypeVisiteMedicale> *FIndexIndividu;
};

class TXiVisiteMedicale : public TXiVisiteMedicale_Base {
    TAV_CLASSE_XI(TXiVisiteMedicale, TXiVisiteMedicale_Base)
public:
    using TXiVisiteMedicale_Base::TXiVisiteMedicale_Base;

    // The latest first.
    TCardinalDynArray VisitesDeEleve(uint32_t AEleve) const;
    TCardinalDynArray VisitesDeIndividu(uint32_t ANumeroIndividu,
                                        TypeGenreIndividuAuteur AGenre) const;
};
