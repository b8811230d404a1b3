/*
 * Declares the teaching service row, the table that stores it and the queries on that table. The
 * row links an establishment, a teacher, a subject, a modality and a group or division by their
 * numbers, and the genre says which of the last two is meant. The base class owns the structure,
 * meaning indexes and references, while the derived class adds only const lookups over those
 * indexes and holds no state of its own.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/ModaliteDElection.h"
#include "school/types/GenreGroupeServiceGEP.h"

#include <QString>

#include <cstdint>

// A teaching service as the national staff-and-services file declares it: a national teacher
// teaches a national subject, with a modality, to a national division or group.
struct TypeServiceGEP {
    uint32_t Ident;
    TypeGenreGroupeServiceGEP GenreGroupe; // the table NumeroGroupe points into
    // Second column of the establishment index, so it orders services within an establishment. It
    // is not part of the unique key.
    QString Matricule;
    QString NumeroAgent;
    uint32_t NumeroModalite;
    uint32_t NumeroMatiere;
    uint32_t NumeroProfesseur; // 0 allowed
    uint32_t NumeroGroupe;     // a division or a group, by GenreGroupe
    uint32_t NumeroDiscipline; // 0 allowed
    // The four durations belong to no index, so changing them affects neither the uniqueness of a
    // row nor the lookups.
    uint32_t DureeEnseignee;
    uint32_t DureeEnseignementGroupe;
    uint32_t DureeCoursPlaces;
    uint32_t DureePonderee;
    TypeModaliteDElection ModaliteDElection;
    bool Traite;
    uint32_t NumeroEtablissement;

    bool EstUnGroupe() const { return GenreGroupe == EstUnGroupeGEP; }
    // Changes the genre alone. NumeroGroupe keeps its value and is from then on read against the
    // other table, so a caller has to set both together.
    void SetGenreGroupe(TypeGenreGroupeServiceGEP AGenre) { GenreGroupe = AGenre; }
};
// Indexes and references name their columns by string, such as "NumeroMatiere", so renaming a
// field means changing it here and in those strings too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeServiceGEP, TAV_CHAMP(Ident), TAV_CHAMP(GenreGroupe),
                             TAV_CHAMP(Matricule), TAV_CHAMP(NumeroAgent),
                             TAV_CHAMP(NumeroModalite), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(NumeroGroupe),
                             TAV_CHAMP(NumeroDiscipline), TAV_CHAMP(DureeEnseignee),
                             TAV_CHAMP(DureeEnseignementGroupe), TAV_CHAMP(DureeCoursPlaces),
                             TAV_CHAMP(DureePonderee), TAV_CHAMP(ModaliteDElection),
                             TAV_CHAMP(Traite), TAV_CHAMP(NumeroEtablissement))

class TXiServiceGEP_Base : public TXiClientServeur<TypeServiceGEP> {
    TAV_CLASSE_XI(TXiServiceGEP_Base, TXiClientServeur_)
public:
    // The divisions and groups are reached through the genre association.
    TXiServiceGEP_Base(TXiClientServeur_ &ADisciplines, TXiClientServeur_ &AEtablissements,
                       TXiClientServeur_ &AGroupes, TXiClientServeur_ &AMatieres,
                       TXiClientServeur_ &AModalites, TXiClientServeur_ &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    // Held by reference, so these tables must outlive this one. The groups table passed to the
    // constructor is not kept.
    TXiClientServeur_ &FDisciplines, &FEtablissements, &FMatieres, &FModalites, &FProfesseurs;
    using TIndex = TIndexComparaison<TypeServiceGEP>;
    // Set once in the base constructor and read by the derived class's queries. Each index's
    // leading columns fix what it can be searched by.
    TIndex *FIndexMatiereGroupe, *FIndexCle, *FIndexEtablissementMatricule,
        *FIndexMatiereModaliteGroupe, *FIndexDiscipline, *FIndexGroupe, *FIndexModalite,
        *FIndexProfesseur;
};

class TXiServiceGEP : public TXiServiceGEP_Base {
    TAV_CLASSE_XI(TXiServiceGEP, TXiServiceGEP_Base)
public:
    using TXiServiceGEP_Base::TXiServiceGEP_Base;

    // Takes the whole unique key, so at most one service can match. AGroupe is a division or a
    // group number according to AGenreGroupe.
    uint32_t NumeroServiceGEP(uint32_t AEtablissement, uint32_t AProfesseur,
                              TypeGenreGroupeServiceGEP AGenreGroupe, uint32_t AGroupe,
                              uint32_t AMatiere, uint32_t AModalite,
                              TypeModaliteDElection AModaliteDElection) const;
    TCardinalDynArray ServicesDeDiscipline(uint32_t ADiscipline) const;
    TCardinalDynArray ServicesDeEtablissement(uint32_t AEtablissement) const;
    TCardinalDynArray ServicesDeMatiere(uint32_t AMatiere) const;
    TCardinalDynArray ServicesDeModalite(uint32_t AModalite) const;
    TCardinalDynArray ServicesDeProfesseur(uint32_t AProfesseur) const;
    // This and the division query differ only in the genre they put in the key; a number given to
    // the wrong one is looked up among the other kind.
    TCardinalDynArray ServicesDeGroupeGEP(uint32_t AGroupe) const;
    TCardinalDynArray ServicesDeDivisionGEP(uint32_t ADivision) const;
    // The discipline of the subject's first service; 0 without service.
    uint32_t DisciplineDeMatiere(uint32_t AMatiere) const;
};
