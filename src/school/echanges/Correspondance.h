#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/echanges/CorrespondanceRessourceTav.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include <QString>

#include <cstdint>

// A resource of a timetable exchange, known there by two labels and a kind, matched to an
// article of the base known by its identifier.
struct TypeCorrespondance {
    uint32_t Ident;
    uint32_t IdentDVN; // the Ident, not the number, in the table of Genre; never 0
    QString Libelle1Tav;
    QString Libelle2Tav;
    TypeCorrespondanceRessourceTav Genre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCorrespondance, TAV_CHAMP(Ident), TAV_CHAMP(IdentDVN),
                             TAV_CHAMP(Libelle1Tav), TAV_CHAMP(Libelle2Tav), TAV_CHAMP(Genre))

class TXiCorrespondance_Base : public TXiClientServeur<TypeCorrespondance> {
    TAV_CLASSE_XI(TXiCorrespondance_Base, TXiClientServeur_)
public:
    // The tables are reached through the genre association; they are kept for the services.
    TXiCorrespondance_Base(TXiClasse &AClasses, TXiGroupe &AGroupes, TXiMatiere &AMatieres,
                           TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                           TXiSalle &ASalles);
    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiGroupe &FGroupes;
    TXiMatiere &FMatieres;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiSalle &FSalles;
    using TIndex = TIndexComparaison<TypeCorrespondance>;
    TIndex *FIndexLibelles; // unique; labels compare with case in the user's locale
    TIndex *FIndexGenreIdent;
};

class TXiCorrespondance : public TXiCorrespondance_Base {
    TAV_CLASSE_XI(TXiCorrespondance, TXiCorrespondance_Base)
public:
    using TXiCorrespondance_Base::TXiCorrespondance_Base;

    uint32_t NumeroCorrespondance(const QString &ALibelle1, const QString &ALibelle2,
                                  TypeCorrespondanceRessourceTav AGenre) const;
    // The correspondences naming the article of that identifier.
    TCardinalDynArray CorrespondancesDe(TypeCorrespondanceRessourceTav AGenre,
                                        uint32_t AIdent) const;
};
