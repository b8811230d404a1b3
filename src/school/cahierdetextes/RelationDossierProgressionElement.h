#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/GenreElementCDT.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>

class TXiContenuDeCours;
class TXiTravailAFaire;

// A course content or a work to do placed in a progression folder, in order, with the
// teacher who placed it.
struct TypeRelationDossierProgressionElement {
    uint32_t Ident;
    uint32_t NumeroDossierProgression; // required
    TypeGenreElementCDT GenreElementCDT;
    uint32_t NumeroElementCDT; // the content or the work, by GenreElementCDT; required
    int32_t Ordre;             // rank in the folder
    bool EstPublic;
    uint32_t NumeroProfesseur; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationDossierProgressionElement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroDossierProgression), TAV_CHAMP(GenreElementCDT),
                             TAV_CHAMP(NumeroElementCDT), TAV_CHAMP(Ordre), TAV_CHAMP(EstPublic),
                             TAV_CHAMP(NumeroProfesseur))

class TXiRelationDossierProgressionElement_Base
    : public TXiClientServeur<TypeRelationDossierProgressionElement> {
    TAV_CLASSE_XI(TXiRelationDossierProgressionElement_Base, TXiClientServeur_)
public:
    // The contents and works are reached through the base's genre association; the two
    // tables are kept as given.
    TXiRelationDossierProgressionElement_Base(TXiContenuDeCours &AContenus,
                                              TXiDossierProgression &ADossiers,
                                              TXiProfesseur &AProfesseurs,
                                              TXiTravailAFaire &ATravaux);

    void DeclarerReferencements() override;

protected:
    TXiContenuDeCours &FContenus;
    TXiDossierProgression &FDossiers;
    TXiProfesseur &FProfesseurs;
    TXiTravailAFaire &FTravaux;
    // Folder, genre, element: unique.
    TIndexComparaison<TypeRelationDossierProgressionElement> *FIndexDossierElement;
    TIndexComparaison<TypeRelationDossierProgressionElement> *FIndexDossierOrdre;
    TIndexComparaison<TypeRelationDossierProgressionElement> *FIndexElement; // genre, element
    TIndexComparaison<TypeRelationDossierProgressionElement> *FIndexProfesseur;
};

class TXiRelationDossierProgressionElement : public TXiRelationDossierProgressionElement_Base {
    TAV_CLASSE_XI(TXiRelationDossierProgressionElement, TXiRelationDossierProgressionElement_Base)
public:
    using TXiRelationDossierProgressionElement_Base::TXiRelationDossierProgressionElement_Base;

    uint32_t NumeroDeRelation(uint32_t ADossier, TypeGenreElementCDT AGenre,
                              uint32_t AElement) const;
    // By Ordre.
    TCardinalDynArray NumerosDuDossier(uint32_t ADossier) const;
    // The folder's contents / works, by Ordre.
    TypeListeCardinal ContenusDuDossier(uint32_t ADossier) const;
    TypeListeCardinal TravauxDuDossier(uint32_t ADossier) const;
    TypeListeCardinal NumerosDuDossierOrdreMin(uint32_t ADossier, int32_t AOrdreMin) const;
    // The last row's Ordre in index order; 0 for an empty folder (not -1, as the
    // homework-book elements answer).
    int32_t DernierOrdre(uint32_t ADossier) const;
    // By row number.
    TCardinalDynArray NumerosDeElement(uint32_t AElement, TypeGenreElementCDT AGenre) const;
    uint32_t PremiereRelationDeElement(uint32_t AElement, TypeGenreElementCDT AGenre) const;
    uint32_t DossierDeElement(uint32_t AElement, TypeGenreElementCDT AGenre) const;
    uint32_t ProgressionDeElement(uint32_t AElement, TypeGenreElementCDT AGenre) const;
    TCardinalDynArray NumerosDeProfesseur(uint32_t AProfesseur) const;
    bool EstContenu(uint32_t ARelation) const;
    bool EstTravail(uint32_t ARelation) const;
    uint32_t GetNumeroDossierProgression(uint32_t ARelation) const;
    TypeGenreElementCDT GetGenreElementCDT(uint32_t ARelation) const;
    uint32_t GetNumeroElementCDT(uint32_t ARelation) const;
    int32_t GetOrdre(uint32_t ARelation) const;

private:
    TypeListeCardinal ElementsDuDossier(uint32_t ADossier, TypeGenreElementCDT AGenre) const;
};
