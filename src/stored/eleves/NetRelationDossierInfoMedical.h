#pragma once

#include "stored/eleves/ProjetIndividuelAvant27.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "school/eleves/RelationDossierInfoMedical.h"

#include <cstdint>

// "RELATIONDOSSIERINFOMEDICAL": a piece of medical information of a pupil's medical file, its
// reminder and whether it is confidential.
struct TypeNetRelationDossierInfoMedical {
    uint32_t Ident;
    uint32_t IdentDossierMedical;
    uint32_t IdentInfoMedicale;
    TDateTime DateRappel;
    bool Confidentiel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationDossierInfoMedical, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDossierMedical), TAV_CHAMP(IdentInfoMedicale),
                             TAV_CHAMP(DateRappel), TAV_CHAMP(Confidentiel))

struct TDescriptionNetRelationDossierInfoMedical {
    static const TReferenceVuz<TypeRelationDossierInfoMedical, TypeNetRelationDossierInfoMedical>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DateRappel = ADe.DateRappel;
        AVers.Confidentiel = ADe.Confidentiel;
    }
};

class TNetRelationDossierInfoMedical
    : public TNetRelationGenreVuz<TypeRelationDossierInfoMedical, TypeNetRelationDossierInfoMedical,
                                  TDescriptionNetRelationDossierInfoMedical> {
    TAV_CLASSE(TNetRelationDossierInfoMedical, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The layout read below 27, the same record: a handicap was then a medical information, and its
// rows go to the individual-project converter (the medical file and the information) instead of
// this table.
class TNetRelationDossierInfoMedicalAvant27
    : public TNetRelationGenreAncienneVuz<TypeRelationDossierInfoMedical,
                                          TypeNetRelationDossierInfoMedical,
                                          TDescriptionNetRelationDossierInfoMedical> {
    TAV_CLASSE(TNetRelationDossierInfoMedicalAvant27, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRelationDossierInfoMedical &ANet,
                            TypeRelationDossierInfoMedical &AArticle, uint8_t AFlag) override;

private:
    THandoffProjetIndividuelAvant27 FHandoff;
};

// Stored in every base but common bases from 20, timetable bases from 16, school-management bases
// from 10.
struct TInstanciateurRelationDossierInfoMedical {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
