#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/Service.h"
#include "school/notation/Annotation.h"
#include "school/notation/AvisReligionItalie.h"
#include "school/notation/PeriodeNotation.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenresVieScolaire.h"
#include "school/types/Note.h"

#include <cstdint>

// An average entered by hand for a pupil, a grading period and a teaching service or exam
// subject: the value proposed, then the one the council retained, or annotations instead.
struct TypeMoyenneEleveSaisie {
    uint32_t Ident;
    uint32_t NumeroEleve;   // required
    uint32_t NumeroPeriode; // required
    TypeGenreStructureNotation GenreStructureNotation;
    uint32_t NumeroStructureNotation; // required, in the table of its genre
    TypeNote ValeurDeliberee;
    TypeNote ValeurProposee;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // who entered it, in the table of its genre; 0 accepted
    TypeAvisReligionItalie AvisReligion;
    uint32_t NumeroAnnotationProposee;  // 0 accepted
    uint32_t NumeroAnnotationDeliberee; // 0 accepted
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMoyenneEleveSaisie, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroPeriode), TAV_CHAMP(GenreStructureNotation),
                             TAV_CHAMP(NumeroStructureNotation), TAV_CHAMP(ValeurDeliberee),
                             TAV_CHAMP(ValeurProposee), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(AvisReligion),
                             TAV_CHAMP(NumeroAnnotationProposee),
                             TAV_CHAMP(NumeroAnnotationDeliberee))

class TXiMoyenneEleveSaisie_Base : public TXiClientServeur<TypeMoyenneEleveSaisie> {
    TAV_CLASSE_XI(TXiMoyenneEleveSaisie_Base, TXiClientServeur_)
public:
    // The subject families, staff, teachers and services are reached through the genre
    // association; they are kept for the base's order only.
    TXiMoyenneEleveSaisie_Base(TXiAnnotation &AAnnotations, TXiEleve &AEleves,
                               TXiMetaMatiere &AMetaMatieres, TXiPeriodeNotation &APeriodes,
                               TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                               TXiService &AServices);

    void DeclarerReferencements() override;

protected:
    TXiAnnotation &FAnnotations;
    TXiEleve &FEleves;
    TXiPeriodeNotation &FPeriodes;
    TIndexComparaison<TypeMoyenneEleveSaisie> *FIndexCle; // unique
    TIndexComparaison<TypeMoyenneEleveSaisie> *FIndexAnnotationDeliberee;
    TIndexComparaison<TypeMoyenneEleveSaisie> *FIndexAnnotationProposee;
    TIndexComparaison<TypeMoyenneEleveSaisie> *FIndexStructure;
    TIndexComparaison<TypeMoyenneEleveSaisie> *FIndexPeriode;
    TIndexComparaison<TypeMoyenneEleveSaisie> *FIndexIndividu;
};

class TXiMoyenneEleveSaisie : public TXiMoyenneEleveSaisie_Base {
    TAV_CLASSE_XI(TXiMoyenneEleveSaisie, TXiMoyenneEleveSaisie_Base)
public:
    using TXiMoyenneEleveSaisie_Base::TXiMoyenneEleveSaisie_Base;

    // Both marks empty, religion not stated.
    void ValeursParDefautDe(TypeMoyenneEleveSaisie &ARecord) const override;

    uint32_t NumeroMoyenneSaisie(uint32_t AEleve, uint32_t APeriode,
                                 TypeGenreStructureNotation AGenre, uint32_t AStructure) const;
    uint32_t NumeroMoyenneSaisieDeService(uint32_t AEleve, uint32_t APeriode,
                                          uint32_t AService) const;
    // The row of the service's entry, with its proposed and retained values; NoteVide both
    // and 0 without one.
    uint32_t ValeursMoyenneSaisie(uint32_t AEleve, uint32_t APeriode, uint32_t AService,
                                  TypeNote &AProposee, TypeNote &ADeliberee) const;
    TCardinalDynArray NumerosMoyennesDAnnotationDeliberee(uint32_t AAnnotation) const;
    TCardinalDynArray NumerosMoyennesDAnnotationProposee(uint32_t AAnnotation) const;
    TCardinalDynArray NumerosMoyennesDeEleve(uint32_t AEleve) const;
    TCardinalDynArray NumerosMoyennesDeEleveEtPeriode(uint32_t AEleve, uint32_t APeriode,
                                                      TypeGenreStructureNotation AGenre) const;
    TCardinalDynArray NumerosMoyennesDeStructure(uint32_t AStructure,
                                                 TypeGenreStructureNotation AGenre) const;
    TCardinalDynArray NumerosMoyennesDePeriode(uint32_t APeriode) const;
    TCardinalDynArray NumerosMoyennesDIndividu(uint32_t AIndividu,
                                               TypeGenreIndividuAuteur AGenre) const;
};
