#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/RessourceNumeriqueKiosque.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenresKiosque.h"

#include <cstdint>

// What an individual made of a kiosk resource in a context.
enum TypeGenreStatutPreferenceKiosque : uint8_t { GSPK_Defaut, GSPK_Choisi, GSPK_Supprime };
TAV_INFO_TYPE_ENUMERATION(TypeGenreStatutPreferenceKiosque, u"GSPK_Defaut", u"GSPK_Choisi",
                          u"GSPK_Supprime")

// The preference an individual states for a kiosk resource in a context (a course).
struct TypePreferenceRessourceKiosque {
    uint32_t Ident;
    uint32_t NumeroRessourceNumeriqueKiosque; // never 0
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // never 0
    TypeGenreContextePreferenceKiosque GenreContexte;
    uint32_t NumeroContexte; // the course; 0 allowed
    TypeGenreStatutPreferenceKiosque Statut;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePreferenceRessourceKiosque, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroRessourceNumeriqueKiosque), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(GenreContexte),
                             TAV_CHAMP(NumeroContexte), TAV_CHAMP(Statut))

class TXiPreferenceRessourceKiosque_Base : public TXiClientServeur<TypePreferenceRessourceKiosque> {
    TAV_CLASSE_XI(TXiPreferenceRessourceKiosque_Base, TXiClientServeur_)
public:
    // The courses and the individuals are reached through the genre association.
    TXiPreferenceRessourceKiosque_Base(TXiClientServeur_ &ACours, TXiClientServeur_ &AProfesseurs,
                                       TXiRessourceNumeriqueKiosque &ARessources);
    void DeclarerReferencements() override;

protected:
    TXiRessourceNumeriqueKiosque &FRessources;
    using TIndex = TIndexComparaison<TypePreferenceRessourceKiosque>;
    TIndex *FIndexRessourceIndividuContexte, *FIndexIndividuContexte, *FIndexContexte;
};

class TXiPreferenceRessourceKiosque : public TXiPreferenceRessourceKiosque_Base {
    TAV_CLASSE_XI(TXiPreferenceRessourceKiosque, TXiPreferenceRessourceKiosque_Base)
public:
    using TXiPreferenceRessourceKiosque_Base::TXiPreferenceRessourceKiosque_Base;

    uint32_t NumeroPreference(uint32_t ARessourceNumerique, TypeGenreIndividuAuteur AGenreIndividu,
                              uint32_t AIndividu, TypeGenreContextePreferenceKiosque AGenreContexte,
                              uint32_t AContexte) const;
    TCardinalDynArray
    PreferencesDeIndividuDansContexte(TypeGenreIndividuAuteur AGenreIndividu, uint32_t AIndividu,
                                      TypeGenreContextePreferenceKiosque AGenreContexte,
                                      uint32_t AContexte) const;
    TCardinalDynArray PreferencesDeContexte(TypeGenreContextePreferenceKiosque AGenreContexte,
                                            uint32_t AContexte) const;
    // Every context of the teacher.
    TCardinalDynArray PreferencesDeProfesseur(uint32_t AProfesseur) const;
    bool EstStatutDefaut(uint32_t APreference) const;
};
