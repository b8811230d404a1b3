/*
 * Declares the record for one manual change to a class's team, and the table that stores such
 * records. The base class holds the linked tables and the indexes, while the derived class adds
 * only read queries on top of them. A row says who (genre and number), in which class, and in
 * which direction the team changes.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/enseignements/PersonnalisationEquipePedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

// A teacher or staff member added to, or taken out of, a class's teaching team by hand.
struct TypeEquipePedagogiquePersonnalisee {
    uint32_t Ident;
    TypeGenreRessource GenreRessource; // Professeur or Personnel
    uint32_t NumeroRessource;          // required, in the genre's table
    uint32_t NumeroClasse;             // required
    // PEP_EnPlus for an addition, PEP_EnMoins for a removal.
    TypePersonnalisationEquipePedagogique Personnalisation;
};
// Repeats the fields by name in declaration order; a field added to the record has to be listed
// here as well.
TAV_INFO_TYPE_ENREGISTREMENT(TypeEquipePedagogiquePersonnalisee, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(NumeroRessource),
                             TAV_CHAMP(NumeroClasse), TAV_CHAMP(Personnalisation))

class TXiEquipePedagogiquePersonnalisee_Base
    : public TXiClientServeur<TypeEquipePedagogiquePersonnalisee> {
    TAV_CLASSE_XI(TXiEquipePedagogiquePersonnalisee_Base, TXiClientServeur_)
public:
    TXiEquipePedagogiquePersonnalisee_Base(TXiClasse &AClasses, TXiPersonnel &APersonnels,
                                           TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // A teacher row never names the first placeholder teacher.
    void DeclarerValeursInterdites() override;

protected:
    // The linked tables are held by reference, so they must outlive this one.
    TXiClasse &FClasses;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    // Unique on genre, resource and class; finds the single row for such a triple.
    TIndexComparaison<TypeEquipePedagogiquePersonnalisee> *FIndexRessourceClasse;
    // Starts with genre and class, which suits asking who was added to or removed from a class.
    TIndexComparaison<TypeEquipePedagogiquePersonnalisee> *FIndexClassePersonnalisation;
    // Starts with genre and resource, which suits asking what was changed for one person.
    TIndexComparaison<TypeEquipePedagogiquePersonnalisee> *FIndexRessourcePersonnalisation;
    // Needed because no other index starts with the class, so a search on the class alone could
    // not use them.
    TIndexComparaison<TypeEquipePedagogiquePersonnalisee> *FIndexClasse;
};

class TXiEquipePedagogiquePersonnalisee : public TXiEquipePedagogiquePersonnalisee_Base {
    TAV_CLASSE_XI(TXiEquipePedagogiquePersonnalisee, TXiEquipePedagogiquePersonnalisee_Base)
public:
    using TXiEquipePedagogiquePersonnalisee_Base::TXiEquipePedagogiquePersonnalisee_Base;

    // 0 when none.
    uint32_t NumeroPersonnalisation(TypeGenreRessource AGenre, uint32_t ARessource,
                                    uint32_t AClasse) const;
    TCardinalDynArray PersonnalisationsDeLaClasse(uint32_t AClasse) const;
    // Any class.
    TCardinalDynArray PersonnalisationsDeLaRessource(uint32_t ARessource,
                                                     TypeGenreRessource AGenre) const;
    // Row numbers, not class numbers; read the rows to learn the classes.
    TCardinalDynArray PersonnalisationsDuProfesseur(uint32_t AProfesseur) const;
    TCardinalDynArray PersonnalisationsDuPersonnel(uint32_t APersonnel) const;
    // Empty for a genre other than Professeur and Personnel.
    TypeEnsembleCardinal RessourcesDeLaClasse(TypeGenreRessource AGenre, uint32_t AClasse,
                                              TypePersonnalisationEquipePedagogique APerso) const;
    // Teacher numbers, unlike the Personnalisations queries, which give row numbers.
    TypeEnsembleCardinal ProfesseursAjoutesALaClasse(uint32_t AClasse) const;
    TypeEnsembleCardinal ProfesseursRetiresDeLaClasse(uint32_t AClasse) const;
};
