#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

class TParametresAbsenceEleve;
class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesDatesCycles;
class TRequetesEleve;
class TRequetesPlaces;
class TXiMotifRetard;
class TXiRetard;

// Pupils' latenesses between dates, their date, and who may change one. Dates become year
// places from the first place of the first date to the last place of the last date, both
// included. No cache.
class TRequetesRetard : public TRequetesViVUR {
    TAV_CLASSE(TRequetesRetard, TRequetesViVUR)
public:
    // A filter on a Boolean field of the latenesses.
    enum TypeFiltre : int32_t { FiltreAucun = 0, FiltreVrai = 1, FiltreFaux = 2 };

    TRequetesRetard(TXiRetard &ARetards, TXiMotifRetard &AMotifs, TRequetesPlaces &APlaces,
                    TRequetesCoursDEleve &ACoursDEleve, TRequetesEleve &AEleves,
                    TParametresGrille &AGrille, TParametresAnnee &AAnnee,
                    TParametresAbsenceEleve &AParametres, TRequetesDatesCycles &ADatesCycles);

    // In place order; without the latenesses whose reason is not counted on report cards
    // when ASansNonComptabilises.
    TCardinalDynArray RetardsDEleveEntreDates(uint32_t AEleve, TDateTime APremiere,
                                              TDateTime ADerniere,
                                              bool ASansNonComptabilises) const;
    // Without a filter in table order; with one or two, in place order.
    TCardinalDynArray RetardsEntreDates(TDateTime APremiere, TDateTime ADerniere,
                                        int32_t AFiltreRecevable, int32_t AFiltreRegle) const;
    // The day and the start time of the lateness's place; 0 for a missing lateness.
    TDateTime DateDeRetard(uint32_t ARetard) const;
    // The office may change any lateness, a teacher or a staff member one entered by
    // anybody but the office, and one entered by the office when the absence parameters
    // allow it; nobody else. AParVieScolaire: the lateness was entered by the office.
    bool RetardModifiablePar(const TypeIndividuAuteur &AAuteur, uint32_t ARetard,
                             bool &AParVieScolaire) const;

private:
    // Year places of [APremiere, ADerniere], computed on 64 bits and kept within 0 ..
    // 0xFFFFFFFF, so that a last place at the top of the range does not wrap. False when the
    // range holds no place.
    bool PlacesEntreDates(TDateTime APremiere, TDateTime ADerniere, uint32_t &APlace1,
                          uint32_t &APlace2) const;

    TXiRetard &FRetards;
    TXiMotifRetard &FMotifs;
    TRequetesPlaces &FPlaces;
    TRequetesCoursDEleve &FCoursDEleve;
    TRequetesEleve &FEleves;
    TParametresGrille &FGrille;
    TParametresAnnee &FAnnee;
    TParametresAbsenceEleve &FParametres;
    TRequetesDatesCycles &FDatesCycles;
};
