#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreParcoursEducatif.h"
#include "school/types/GenreRessource.h"

#include <QString>
#include <cstdint>

// One dated entry of one educational path of a pupil, a class or a group, written by an
// individual. One entry per resource, path and date.
struct TypeParcoursEducatif {
    uint32_t Ident;
    TypeGenreRessource GenreRessourceParcours;
    uint32_t NumeroRessource; // in the table of GenreRessourceParcours; required
    TypeGenreParcoursEducatif GenreParcours;
    TDateTime Date;
    QString Description;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // in the table of GenreIndividu; 0 allowed
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeParcoursEducatif, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRessourceParcours), TAV_CHAMP(NumeroRessource),
                             TAV_CHAMP(GenreParcours), TAV_CHAMP_DATE(Date), TAV_CHAMP(Description),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(NumeroIndividu))

class TXiParcoursEducatif_Base : public TXiClientServeur<TypeParcoursEducatif> {
    TAV_CLASSE_XI(TXiParcoursEducatif_Base, TXiClientServeur_)
public:
    // The resources' and authors' tables are reached through the genre associations.
    TXiParcoursEducatif_Base(TXiClasse &AClasses, TXiEleve &AEleves, TXiGroupe &AGroupes,
                             TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiEleve &FEleves;
    TXiGroupe &FGroupes;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeParcoursEducatif> *FIndexRessourceParcoursDate; // unique
    TIndexComparaison<TypeParcoursEducatif> *FIndexRessourceDate;
    TIndexComparaison<TypeParcoursEducatif> *FIndexIndividu;
};

class TXiParcoursEducatif : public TXiParcoursEducatif_Base {
    TAV_CLASSE_XI(TXiParcoursEducatif, TXiParcoursEducatif_Base)
public:
    using TXiParcoursEducatif_Base::TXiParcoursEducatif_Base;

    // Every path of the resource, by date.
    TCardinalDynArray ParcoursDeRessource(uint32_t ANumeroRessource,
                                          TypeGenreRessource AGenreRessource) const;
    TCardinalDynArray ParcoursDIndividu(uint32_t ANumeroIndividu,
                                        TypeGenreIndividuAuteur AGenreIndividu) const;
    // (first genre, 0) for a number holding no entry.
    TypeGenreRessourceEtNumero RessourceDeParcours(uint32_t ANumero) const;
    QString DescriptionDeParcours(uint32_t ANumero) const;
};
