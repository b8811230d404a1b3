/*
 * Implements the table of symptoms, where predefined rows and the user's own live together. The
 * origin decides how a row is treated: a predefined row is indexed by its origin and locked, a
 * user's row is left out of that index and may be changed or deleted.
 */
#include "school/viescolaire/SymptomeMedical.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSymptomeMedical_Base::TXiSymptomeMedical_Base() : TXiClientServeur(u"TXiSymptomeMedical"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The lambda delays the virtual call, which is still pure while this constructor runs; no row
    // may be indexed before the derived object exists.
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypeSymptomeMedical>(
            [this](const TypeSymptomeMedical &A) { return ModeIndexOrigineCreation(A); }),
        {u"OrigineCreation"_s});
}

TypeModeIndexation
TXiSymptomeMedical::ModeIndexOrigineCreation(const TypeSymptomeMedical &ARecord) const {
    // All user rows share one origin, so a unique index that held them would refuse the second.
    return ARecord.OrigineCreation == OCSM_Utilisateur ? TypeModeIndexation::modeNonIndexe
                                                       : TypeModeIndexation::modeUnique;
}

bool TXiSymptomeMedical::EstModifiable(uint32_t ANumero) const {
    const TypeSymptomeMedical *r = Get(ANumero);
    return r && r->OrigineCreation == OCSM_Utilisateur;
}

bool TXiSymptomeMedical::EstSupprimable(uint32_t ANumero) const { return EstModifiable(ANumero); }

uint32_t TXiSymptomeMedical::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeSymptomeMedical::Libelle, ALibelle);
}

uint32_t TXiSymptomeMedical::NumeroDOrigine(TypeOrigineCreationSymptomeMedical AOrigine) const {
    // The leading :: selects the free function; without it the name would resolve to this
    // one-argument method.
    return ::NumeroDOrigine(*FIndexOrigine, AOrigine);
}
