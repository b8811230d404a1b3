/*
 * Implements the table of kinds of infirmary intervention, in which predefined rows stand beside
 * the user's own. Each row's origin sets its indexing mode, and the same test against the user's
 * origin decides whether the row may be changed or deleted.
 */
#include "school/viescolaire/TypeInterventionInfirmerie.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiTypeInterventionInfirmerie_Base::TXiTypeInterventionInfirmerie_Base()
    : TXiClientServeur(u"TXiTypeInterventionInfirmerie"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The mode is asked row by row through the lambda. The method it calls is pure virtual in this
    // class, so the index must stay empty until the derived object is built.
    FIndexOrigine = CreerIndexAvecMode(AdapterModeIndex<TypeTypeInterventionInfirmerie>(
                                           [this](const TypeTypeInterventionInfirmerie &A) {
                                               return ModeIndexOrigineCreation(A);
                                           }),
                                       {u"OrigineCreation"_s});
}

TypeModeIndexation TXiTypeInterventionInfirmerie::ModeIndexOrigineCreation(
    const TypeTypeInterventionInfirmerie &ARecord) const {
    // Any origin other than the user's falls into the default, so a new predefined value becomes
    // unique without a change here. User rows must stay out, as they repeat the same origin.
    switch (ARecord.OrigineCreation) {
    case OCTIII_Utilisateur: return TypeModeIndexation::modeNonIndexe;
    default: return TypeModeIndexation::modeUnique;
    }
}

bool TXiTypeInterventionInfirmerie::EstModifiable(uint32_t ANumero) const {
    const TypeTypeInterventionInfirmerie *r = Get(ANumero);
    return r && r->OrigineCreation == OCTIII_Utilisateur;
}

bool TXiTypeInterventionInfirmerie::EstSupprimable(uint32_t ANumero) const {
    // Deletion follows the rule for changes: false for a predefined row and for a number with no
    // row.
    return EstModifiable(ANumero);
}

uint32_t TXiTypeInterventionInfirmerie::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeTypeInterventionInfirmerie::Libelle, ALibelle);
}

uint32_t TXiTypeInterventionInfirmerie::NumeroDOrigine(
    TypeOrigineCreationTypeInterventionInfirmerie AOrigine) const {
    return ::NumeroDOrigine(*FIndexOrigine, AOrigine);
}

QString TXiTypeInterventionInfirmerie::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeTypeInterventionInfirmerie::Libelle);
}
