/*
 * Sets up the exam table, decides which exams may be edited or deleted, and leads from an exam to
 * the base series behind it. That last path runs through the row's origin: the option is stripped
 * from it, and the index of origins gives the matching row. Protection is a separate set of row
 * numbers, independent of the origin.
 */
#include "school/etablissement/ExamenScolaire.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiExamenScolaire_Base::TXiExamenScolaire_Base() : TXiClientServeur(u"TXiExamenScolaire"_s) {
    FIndexAbreviationLibelle = CreerIndex(true, {u"Abreviation"_s, u"LibelleLong"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

void TXiExamenScolaire::ValeursParDefautDe(TypeExamenScolaire &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCES_Utilisateur;
}

bool TXiExamenScolaire::EstModifiable(uint32_t ANumero) const {
    const TPtr<IInformationApplication> information = ObtenirInformationApplication(*this);
    // Tested before the protected set, so an Italian distribution may edit a protected exam;
    // EstSupprimable has no such exception and still refuses its deletion.
    if (information && information->PaysDistribution() == ITALIE) return true;
    return !FExamensProteges.Contains(ANumero);
}

bool TXiExamenScolaire::EstSupprimable(uint32_t ANumero) const {
    return !FExamensProteges.Contains(ANumero);
}

uint32_t TXiExamenScolaire::NumeroExamenDOrigine(TypeOrigineCreationExamenScolaire AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

TypeOrigineCreationExamenScolaire
TXiExamenScolaire::OrigineSansOption(TypeOrigineCreationExamenScolaire AOrigine) {
    switch (AOrigine) {
    case OCES_Pre_SerieGeneraleOptionFacultative: return OCES_Pre_SerieGenerale;
    case OCES_Pre_SerieProfessionnelleOptionAgricole: return OCES_Pre_SerieProfessionnelle;
    default: return AOrigine;
    }
}

uint32_t TXiExamenScolaire::NumeroExamenDeBase(uint32_t AExamen) const {
    const TypeExamenScolaire *r = Get(AExamen);
    // A row of origin OCES_Pre_SerieGeneraleOptionFacultative gives the number of the
    // OCES_Pre_SerieGenerale row, while a row already of that origin is looked up under its own
    // origin.
    return r ? NumeroExamenDOrigine(OrigineSansOption(r->OrigineCreation)) : 0;
}

bool TXiExamenScolaire::EstExamenDeBase(uint32_t AExamen) const {
    const TypeExamenScolaire *r = Get(AExamen);
    return r && (r->OrigineCreation == OCES_Pre_SerieGenerale ||
                 r->OrigineCreation == OCES_Pre_SerieProfessionnelle);
}

TCardinalDynArray TXiExamenScolaire::ExamensDeBase() const {
    TCardinalDynArray examens;
    for (const uint32_t n : *this)
        if (EstExamenDeBase(n)) examens.append(n);
    return examens;
}
