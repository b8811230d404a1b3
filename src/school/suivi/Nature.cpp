/*
 * Holds the natures of an orientation move, some predefined and some created by users.
 * OrigineCreation separates the two: it decides how a row is indexed, whether it can be changed or
 * deleted, and which built-in label goes with it. New rows start as the user's own, so they are
 * editable from the outset.
 */
#include "school/suivi/Nature.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_Nature, RS_Apprentissage, "Apprentissage")
TAV_RESSOURCE(TableVuz_Nature, RS_Passage, "Passage")
TAV_RESSOURCE(TableVuz_Nature, RS_Redoublement, "Redoublement")
TAV_RESSOURCE(TableVuz_Nature, RS_ReOrientation, "Réorientation")
TAV_RESSOURCE(TableVuz_Nature, RS_VieActive, "Vie active")

QString LibelleNaturePredefinie(TypeOrigineCreationNature AOrigine) {
    // The position in this table is the numeric value of the origin, so a new predefined origin
    // needs its entry at the matching place. Position 0 has no text.
    static constexpr const TChaineRessource *libelles[] = {nullptr,
                                                           &TableVuz_Nature_RS_Apprentissage,
                                                           &TableVuz_Nature_RS_Passage,
                                                           &TableVuz_Nature_RS_Redoublement,
                                                           &TableVuz_Nature_RS_ReOrientation,
                                                           &TableVuz_Nature_RS_VieActive};
    return TexteRessourceDe(libelles, size_t(AOrigine));
}

TXiNature_Base::TXiNature_Base() : TXiClientServeur(u"TXiNature"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The mode is chosen for each record through a lambda because ModeIndexOrigineCreation is pure
    // virtual in this class. The call can reach the TXiNature version only once this constructor
    // has finished.
    FIndexOrigine = CreerIndexAvecMode(AdapterModeIndex<TypeNature>([this](const TypeNature &A) {
                                           return ModeIndexOrigineCreation(A);
                                       }),
                                       {u"OrigineCreation"_s});
}

// Many user natures share the value OCN_Utilisateur, so a unique key on it would clash from the
// second one onwards. Leaving them out keeps uniqueness for the predefined origins alone.
TypeModeIndexation TXiNature::ModeIndexOrigineCreation(const TypeNature &ARecord) const {
    return ARecord.OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur
               ? TypeModeIndexation::modeNonIndexe
               : TypeModeIndexation::modeUnique;
}

void TXiNature::ValeursParDefautDe(TypeNature &ARecord) const {
    // The record is emptied before the origin is set; in the other order the origin would be lost.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = TypeOrigineCreationNature::OCN_Utilisateur;
}

// A missing number gives false, as a predefined nature does.
bool TXiNature::EstModifiable(uint32_t ANumero) const {
    const TypeNature *r = Get(ANumero);
    return r && r->OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur;
}

// Deletion follows the same rule as editing, so a change to EstModifiable affects both.
bool TXiNature::EstSupprimable(uint32_t ANumero) const { return EstModifiable(ANumero); }

uint32_t TXiNature::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeNature::Libelle, ALibelle);
}

QString TXiNature::GetLibelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNature::Libelle);
}
