#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

class TXiCours;
class TXiEleve;
class TXiMatiere;
class TXiPersonnel;
class TXiProfesseur;
class TXiSalle;

// A pupil attached to a course outside his own timetable over the closed span of year places
// [PlaceDebut, PlaceFin]; the attaching services keep a pupil's rows from overlapping.
struct TypePresenceEleve {
    uint32_t Ident;
    uint32_t NumeroEleve; // never 0
    int32_t PlaceDebut;
    int32_t PlaceFin;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // credited with the attachment, in the table of GenreIndividu
    uint32_t NumeroSalle;    // 0 for none
    uint32_t NumeroMatiere;  // never 0
    uint32_t NumeroCours;    // 0 for none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePresenceEleve, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(PlaceDebut), TAV_CHAMP(PlaceFin), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(NumeroSalle),
                             TAV_CHAMP(NumeroMatiere), TAV_CHAMP(NumeroCours))

class TXiPresenceEleve_Base : public TXiClientServeur<TypePresenceEleve> {
    TAV_CLASSE_XI(TXiPresenceEleve_Base, TXiClientServeur_)
public:
    // The staff and teachers are only kept: the person is referenced by genre.
    TXiPresenceEleve_Base(TXiCours &ACours, TXiEleve &AEleves, TXiMatiere &AMatieres,
                          TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
                          TXiSalle &ASalles);
    void DeclarerReferencements() override;

protected:
    TXiCours &FCours;
    TXiEleve &FEleves;
    TXiMatiere &FMatieres;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiSalle &FSalles;
    TIndexComparaison<TypePresenceEleve> *FIndexEleveDebut; // unique
    TIndexComparaison<TypePresenceEleve> *FIndexIndividu;
    TIndexComparaison<TypePresenceEleve> *FIndexEleveFin;
    TIndexComparaison<TypePresenceEleve> *FIndexFinEleve;
    TIndexComparaison<TypePresenceEleve> *FIndexCours;
    TIndexComparaison<TypePresenceEleve> *FIndexMatiere;
    TIndexComparaison<TypePresenceEleve> *FIndexSalle;
};

class TXiPresenceEleve : public TXiPresenceEleve_Base {
    TAV_CLASSE_XI(TXiPresenceEleve, TXiPresenceEleve_Base)
public:
    using TXiPresenceEleve_Base::TXiPresenceEleve_Base;

    // The row starting exactly at APlaceDebut, 0 when none.
    uint32_t NumeroPresenceEleve(uint32_t AEleve, int32_t APlaceDebut) const;
    void PresencesDuCours(TCardinalDynArray &ANumeros, uint32_t ACours) const;
    // By last place.
    void PresencesDeLEleve(TCardinalDynArray &ANumeros, uint32_t AEleve) const;
    void PresencesDeLaMatiere(TCardinalDynArray &ANumeros, uint32_t AMatiere) const;
    // By first place.
    void PresencesDeLIndividu(TCardinalDynArray &ANumeros, uint32_t AIndividu,
                              TypeGenreIndividuAuteur AGenre) const;
    void PresencesDeLaSalle(TCardinalDynArray &ANumeros, uint32_t ASalle) const;
    // 0 for a missing row as for a row without a course.
    uint32_t CoursDeLaPresence(uint32_t ANumero) const;
    // The pupil's rows meeting [APlaceDebut, APlaceFin], ascending row numbers.
    void PresencesDeLElevePendantPlaces(TCardinalDynArray &ANumeros, uint32_t AEleve,
                                        int32_t APlaceDebut, int32_t APlaceFin) const;
    // The pupils whose row in the course holds the place, ascending without repeats.
    void ElevesDuCoursALaPlace(TCardinalDynArray &ANumeros, uint32_t ACours, int32_t APlace) const;
};
