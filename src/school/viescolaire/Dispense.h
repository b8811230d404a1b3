#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/PlagesIndexees.h"

#include <QString>
#include <cstdint>

class TXiEleve;
class TXiMatiere;
class TXiPersonnel;
class TXiProfesseur;

// A pupil excused from one subject over the closed interval of year places
// [PlaceDebut, PlaceFin].
struct TypeDispense {
    uint32_t Ident;
    uint32_t NumeroEleve;   // never 0
    uint32_t NumeroMatiere; // never 0
    uint32_t PlaceDebut;
    uint32_t PlaceFin;
    uint32_t NumeroIndividu; // the author, in the table of GenreIndividu; never 0
    TypeGenreIndividuAuteur GenreIndividu;
    QString Commentaire;
    bool PresenceEnCoursObligatoire; // the pupil still attends the lessons
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDispense, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroMatiere), TAV_CHAMP(PlaceDebut), TAV_CHAMP(PlaceFin),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(PresenceEnCoursObligatoire))

class TXiDispense : public TXiClientServeur<TypeDispense> {
    TAV_CLASSE_XI(TXiDispense, TXiClientServeur_)
public:
    // The staff and teachers are only kept: the author is referenced by genre.
    TXiDispense(TXiEleve &AEleves, TXiMatiere &AMatieres, TXiPersonnel &APersonnels,
                TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

    // By subject, then last place.
    TCardinalDynArray DispensesDEleve(uint32_t AEleve) const;
    TCardinalDynArray DispensesDeMatiere(uint32_t AMatiere) const;
    TCardinalDynArray DispensesDAuteur(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    uint32_t GetNumeroMatiere(uint32_t ANumero) const;
    // The pupil's exemptions from the subject that end at or after A and start at or before
    // B, by increasing last place. With A > B, those covering the gap between B and A.
    TCardinalDynArray DispensesDEleveEtMatiereSurPlaces(uint32_t AEleve, uint32_t AMatiere,
                                                        uint32_t APlaceDebut,
                                                        uint32_t APlaceFin) const;
    // Any subject, in the order of DispensesDEleve.
    TCardinalDynArray DispensesDEleveSurPlaces(uint32_t AEleve, uint32_t APlaceDebut,
                                               uint32_t APlaceFin) const;
    // Every exemption meeting the interval, by increasing number.
    TCardinalDynArray DispensesSurPlaces(uint32_t APlaceDebut, uint32_t APlaceFin) const;
    // Every exemption overlapping or touching another of the same pupil and subject, by
    // increasing number.
    TCardinalDynArray DispensesSuperposees() const;

private:
    TXiEleve &FEleves;
    TXiMatiere &FMatieres;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeDispense> *FIndexUnique;
    TIndexComparaison<TypeDispense> *FIndexMatiere;
    TIndexComparaison<TypeDispense> *FIndexPlaces;
    TIndexComparaison<TypeDispense> *FIndexPlaceFin;
    TIndexComparaison<TypeDispense> *FIndexAuteur;
    TIndexComparaison<TypeDispense> *FIndexEleveMatiereFin;
    TPlagesIndexees<TypeDispense> FPlages;
};
