/*
 * Keeps the outcomes of infirmary visits, where predefined rows are locked and the user's own rows
 * can be edited. The constructor builds one index on the label and one on the origin, and the
 * lookups read them. The origin decides both whether a row enters its index and whether it may be
 * changed or deleted.
 */
#include "school/viescolaire/IssueInterventionInfirmerie.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiIssueInterventionInfirmerie_Base::TXiIssueInterventionInfirmerie_Base()
    : TXiClientServeur(u"TXiIssueInterventionInfirmerie"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The mode is chosen for each record through a virtual method that is pure in this base class,
    // so the index must not ask for it before the derived object is built.
    FIndexOrigine = CreerIndexAvecMode(AdapterModeIndex<TypeIssueInterventionInfirmerie>(
                                           [this](const TypeIssueInterventionInfirmerie &A) {
                                               return ModeIndexOrigineCreation(A);
                                           }),
                                       {u"OrigineCreation"_s});
}

TypeModeIndexation TXiIssueInterventionInfirmerie::ModeIndexOrigineCreation(
    const TypeIssueInterventionInfirmerie &ARecord) const {
    switch (ARecord.OrigineCreation) {
    // Several user rows share this same origin, so they stay out of an index that must be unique.
    case OCIII_Utilisateur: return TypeModeIndexation::modeNonIndexe;
    default: return TypeModeIndexation::modeUnique;
    }
}

bool TXiIssueInterventionInfirmerie::EstModifiable(uint32_t ANumero) const {
    const TypeIssueInterventionInfirmerie *r = Get(ANumero);
    // A number with no row gives a null record, and so false.
    return r && r->OrigineCreation == OCIII_Utilisateur;
}

bool TXiIssueInterventionInfirmerie::EstSupprimable(uint32_t ANumero) const {
    return EstModifiable(ANumero);
}

uint32_t TXiIssueInterventionInfirmerie::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeIssueInterventionInfirmerie::Libelle, ALibelle);
}

uint32_t TXiIssueInterventionInfirmerie::NumeroDOrigine(
    TypeOrigineCreationIssueInterventionInfirmerie AOrigine) const {
    return ::NumeroDOrigine(*FIndexOrigine, AOrigine);
}

QString TXiIssueInterventionInfirmerie::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeIssueInterventionInfirmerie::Libelle);
}
