/*
 * Keeps the commitments and tells the predefined ones from the others by their origin. Rows with
 * an origin other than tOCEAutre enter FIndexOrigine, and being in that index is what protects
 * them from change and deletion.
 */
#include "school/familles/Engagement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiEngagement_Base::TXiEngagement_Base() : TXiClientServeur(u"TXiEngagement"_s) {
    FIndexOrigine = CreerIndexAvecMode(AdapterModeIndex<TypeEngagement>(ModeIndexOrigine),
                                       {u"OrigineCreation"_s});
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
}

// Each indexed origin belongs to one row at most, while rows of origin tOCEAutre may be many.
TypeModeIndexation TXiEngagement_Base::ModeIndexOrigine(const TypeEngagement &ARecord) {
    return ARecord.OrigineCreation == tOCEAutre ? TypeModeIndexation::modeNonIndexe
                                                : TypeModeIndexation::modeUnique;
}

bool TXiEngagement::EstModifiable(uint32_t ANumero) const {
    return Existe(ANumero) && !FIndexOrigine->Contient(ANumero);
}

bool TXiEngagement::EstSupprimable(uint32_t ANumero) const { return EstModifiable(ANumero); }

uint32_t TXiEngagement::NumeroDOrigine(TypeOrigineCreationEngagement AOrigine) const {
    // The leading :: reaches the free function; without it the name would mean this method. Asking
    // for tOCEAutre finds no row, as that origin is not indexed.
    return ::NumeroDOrigine(*FIndexOrigine, AOrigine);
}

TypeOrigineCreationEngagement TXiEngagement::GetOrigine(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEngagement::OrigineCreation, tOCEAutre);
}

QString TXiEngagement::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEngagement::Libelle);
}

TypeEnsembleCardinal TXiEngagement::EngagementsUtilises() const {
    TypeEnsembleCardinal r;
    // Keeps the numbers that the referencing service reports as referenced.
    for (const uint32_t n : TousLesNumeros())
        if (Referencements().EstReference(n)) r.Add(n);
    return r;
}
