/*
 * Binds five table references once, at construction, and leaves them to derived classes through
 * protected members; it calls nothing on the tables, so forward declarations are enough here.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

class TXiDiscipline;
class TXiInspecteurPedagogique;
class TXiRelationProfesseurDiscipline;
class TXiRelationInspecteurDiscipline;
class TXiProfesseur;

// The tables around the inspectors, held for the services that work on them; no query of its
// own.
class TRequetesInspecteur : public TRequetesViVUR {
    TAV_CLASSE(TRequetesInspecteur, TRequetesViVUR)
public:
    TRequetesInspecteur(TXiDiscipline &ADisciplines, TXiInspecteurPedagogique &AInspecteurs,
                        TXiRelationProfesseurDiscipline &AProfesseursDisciplines,
                        TXiRelationInspecteurDiscipline &AInspecteursDisciplines,
                        TXiProfesseur &AProfesseurs)
        : FDisciplines(ADisciplines), FInspecteurs(AInspecteurs),
          FProfesseursDisciplines(AProfesseursDisciplines),
          FInspecteursDisciplines(AInspecteursDisciplines), FProfesseurs(AProfesseurs) {}

protected:
    // References, not copies: the tables must outlive this object, and it cannot be pointed at
    // other tables or assigned afterwards. The constructor initialises them in this declaration
    // order, so keep both lists aligned.
    TXiDiscipline &FDisciplines;
    TXiInspecteurPedagogique &FInspecteurs;
    TXiRelationProfesseurDiscipline &FProfesseursDisciplines;
    TXiRelationInspecteurDiscipline &FInspecteursDisciplines;
    TXiProfesseur &FProfesseurs;
};
